/*
 * Checks a panel that shows one promoted game per opening and moves on to the next each time. The
 * pictures and links live in the ad manager, the entry objects in the panel, and the position in
 * the rotation in the player preferences, so it outlasts a closed panel. CreateMGList has to run
 * before the rotation advances.
 */
#include "monetisation/MoreGamesList.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "monetisation/AdManager.h"
#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

// Three entries match three pictures and three links, so an index means the same game in all of
// the lists.
class MoreGamesListTest : public eng::test::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    ads = Make("AdObject")->AddComponent<AdManager>();
    ads->MgImgList = {"pic_a", "pic_b", "pic_c"};
    ads->MgLinkToList = {"https://example.org/a", "https://example.org/b", "https://example.org/c"};
    eng::GameObject* root = MakeUi("MoreGamesList");
    list = root->AddComponent<MoreGamesList>();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* e = MakeUi("MG" + std::to_string(i), root->transform());
      e->AddComponent<eng::Image>();
      list->MGList.push_back(e);
    }
  }
  // The index of the one entry shown; -1 when none or several are.
  int Shown() const {
    // Here -1 means none found yet. A second active entry also returns -1, so a test expecting
    // index 0, 1 or 2 fails if an old entry was left showing.
    int shown = -1;
    for (size_t i = 0; i < list->MGList.size(); ++i)
      if (list->MGList[i]->activeSelf()) {
        if (shown != -1) return -1;
        shown = static_cast<int>(i);
      }
    return shown;
  }
  AdManager* ads = nullptr;
  MoreGamesList* list = nullptr;
};

// With nothing stored the first opening shows entry 0. The fourth follows stored index 2, wraps to
// 0, and writes that 0 back, which is the value checked at the end.
TEST_F(MoreGamesListTest, EachOpeningShowsTheNextEntryAndWrapsAround) {
  list->CreateMGList(3);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    list->Open();
    EXPECT_TRUE(list->gameObject()->activeSelf());
    seen.push_back(Shown());
    list->Close();
    EXPECT_FALSE(list->gameObject()->activeSelf());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(eng::PlayerPrefs::GetInt("LastShownMGIndex", -1), 0);
}

// The next entry is stored + 1 while that lies within 0 to 2: 0 gives 1, 1 gives 2, and 2 wraps to
// 0. INT_MAX is in the table because adding 1 to it would overflow a signed int. The panel is not
// closed between rounds, so Open also has to hide the entry shown before.
TEST_F(MoreGamesListTest, StoredIndexDecidesTheNextEntry) {
  struct Case { int stored; int shown; };
  // Below -1 or at the end of the range (a damaged store) starts the rotation again at entry 0.
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{7, 0}, Case{-1, 0}, Case{-2, 0}, Case{-70000, 0},
                 Case{INT_MIN, 0}, Case{INT_MAX, 0}}) {
    list->CreateMGList(3);
    eng::PlayerPrefs::SetInt("LastShownMGIndex", c.stored);
    list->Open();
    EXPECT_EQ(Shown(), c.shown) << "stored " << c.stored;
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LastShownMGIndex", -1), c.shown);
  }
}

// Opening works without CreateMGList, but the rotation stays at entry 0, and Open does not create
// the list on its own.
TEST_F(MoreGamesListTest, WithoutCreatingTheListTheFirstEntryShowsEveryTime) {
  for (int i = 0; i < 3; ++i) {
    list->Open();
    EXPECT_EQ(Shown(), 0);
  }
  EXPECT_FALSE(list->IsCreatedMGList);
}

// The count is passed in by the caller; the pictures are matched to entries by index, so entry 1
// receives "pic_b".
TEST_F(MoreGamesListTest, CreatingTheListSetsThePictures) {
  list->CreateMGList(3);
  EXPECT_TRUE(list->IsCreatedMGList);
  EXPECT_EQ(list->MgListCount, 3);
  EXPECT_EQ(list->MGList[1]->GetComponent<eng::Image>()->sprite, "pic_b");
  EXPECT_EQ(list->MGList[2]->GetComponent<eng::Image>()->sprite, "pic_c");
}

// Open gives up before it touches the stored index, so the rotation is not disturbed by an attempt
// that showed nothing.
TEST_F(MoreGamesListTest, NoPicturesNeverOpens) {
  ads->MgImgList.clear();
  list->Open();
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("LastShownMGIndex"));
}

// Differs from having no pictures: the ad manager still has three, so the panel opens, but there
// is no entry to choose. The stored 1 must survive, as there is no new index to save.
TEST_F(MoreGamesListTest, EmptyEntryListOpensWithNothingShownAndKeepsTheIndex) {
  list->MGList.clear();
  eng::PlayerPrefs::SetInt("LastShownMGIndex", 1);
  list->Open();
  EXPECT_TRUE(list->gameObject()->activeSelf());
  EXPECT_EQ(eng::PlayerPrefs::GetInt("LastShownMGIndex", -1), 1);
}

// The argument is the entry's index into the ad manager's links, and the panel need not be open
// for the click to work.
TEST_F(MoreGamesListTest, EntryButtonOpensItsLink) {
  list->MGBtnClick(2);
  ASSERT_FALSE(eng::Application::openedURLs().empty());
  EXPECT_EQ(eng::Application::openedURLs().back(), "https://example.org/c");
}

// The fixture never hands the panel to the ad manager, so the manager has to look it up itself.
// Renaming the MoreGamesList object would break both calls.
TEST_F(MoreGamesListTest, AdManagerReachesThePanelByName) {
  ads->ShowLCMoreGames();
  EXPECT_TRUE(list->gameObject()->activeSelf());
  ads->HideLCMoreGames();
  EXPECT_FALSE(list->gameObject()->activeSelf());
}

}  // namespace
