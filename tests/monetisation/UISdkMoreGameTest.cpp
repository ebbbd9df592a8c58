/*
 * Checks a page of game tiles that fills itself from the shared game list when activated and opens
 * a game's store page when a tile or banner is tapped. A tap passes the tapped object, and the
 * number after the prefix in its name is the game's index, so the names are part of the contract.
 * The fixture makes four tiles for three games, which leaves one tile to be hidden.
 */
#include "monetisation/UISdkMoreGame.h"

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/monetisation/PromoWorld.h"

namespace {

class UISdkMoreGameTest : public promotest::PromoWorld {
 protected:
  void SetUp() override {
    PromoWorld::SetUp();
    eng::GameObject* root = MakeUi("MoreGame");
    // The page is activated by the tests, after the tiles are in its list.
    root->SetActive(false);
    page = root->AddComponent<UISdkMoreGame>();
    for (int i = 0; i < 4; ++i) {
      eng::GameObject* tile = MakeUi("Tile" + std::to_string(i), root->transform());
      // The test and the page reach these children by name, so Icon, Title and Des must match
      // exactly.
      MakeUi("Icon", tile->transform())->AddComponent<eng::RawImage>();
      MakeUi("Title", tile->transform())->AddComponent<eng::Text>();
      MakeUi("Des", tile->transform())->AddComponent<eng::Text>();
      page->allIconObj.push_back(tile);
    }
  }
  std::string TextOf(int tile, const char* child) const {
    return page->allIconObj[static_cast<size_t>(tile)]->transform()->Find(child)->gameObject()->GetComponent<eng::Text>()->text;
  }
  UISdkMoreGame* page = nullptr;
};

TEST_F(UISdkMoreGameTest, FillsOneTilePerGameAndHidesTheRest) {
  page->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(TextOf(1, "Title"), "Beta");
  EXPECT_EQ(TextOf(2, "Des"), "gamma desc");
  EXPECT_EQ(page->allIconObj[0]->transform()->Find("Icon")->gameObject()->GetComponent<eng::RawImage>()->texture, "icon_a");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(page->allIconObj[static_cast<size_t>(i)]->activeSelf());
  EXPECT_FALSE(page->allIconObj[3]->activeSelf());
}

TEST_F(UISdkMoreGameTest, NoGamesHidesEveryTile) {
  // The list is emptied before the page is activated, because the tiles are filled at that point.
  MoreGames::count = 0;
  page->gameObject()->SetActive(true);
  Frames(1);
  for (auto& tile : page->allIconObj) EXPECT_FALSE(tile->activeSelf());
}

TEST_F(UISdkMoreGameTest, TileAndBannerNamesGiveTheGame) {
  // "Tile2" gives index 2, the game Gamma, and its mark is stored as 2 + 1 = 3. "Banner1" below
  // works the same way with the longer prefix: index 1, Beta, mark 2.
  page->ClickIconURL(page->allIconObj[2]);
  ASSERT_EQ(eng::Application::openedURLs().size(), 1u);
  EXPECT_EQ(eng::Application::openedURLs().back(), std::string(MoreGames::pre_url) + "com.example.gamma");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("url_2"), 3);

  eng::GameObject* banner = MakeUi("Banner1");
  page->ClickBannerURL(banner);
  ASSERT_EQ(eng::Application::openedURLs().size(), 2u);
  EXPECT_EQ(eng::Application::openedURLs().back(), std::string(MoreGames::pre_url) + "com.example.beta");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("url_1"), 2);
}

TEST_F(UISdkMoreGameTest, NamesWithoutANumberAfterThePrefixOpenNothing) {
  // The names cover a prefix with nothing after it, a name shorter than the prefix, a letter in
  // place of the number, a letter after it and a space before it. None may be read as game 0 or 1.
  for (const char* name : {"Tile", "Til", "TileX", "Tile1a", "Tile 1", ""}) {
    eng::GameObject* go = MakeUi(name);
    page->ClickIconURL(go);
  }
  // A null object is accepted and opens nothing.
  page->ClickIconURL(nullptr);
  EXPECT_TRUE(eng::Application::openedURLs().empty());
}

}  // namespace
