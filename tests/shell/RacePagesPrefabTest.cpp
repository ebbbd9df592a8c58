// The race pages as authored: the prefab under a race scene's canvas, its pages wired to the hub and
// its buttons bound to the page operations.
#include "platform/core/SceneFile.h"
#include "platform/ui/Button.h"
#include "shell/Menu.h"
#include "tests/shell/RacePagesWorld.h"

namespace racetest {
namespace {

// Loads the authored prefab into a race scene written as JSON, then presses its buttons by path,
// so that wrong links or bindings in the data show up. LoadRaceCanvas has to run first, because it
// sets the hub that the tests use. The pages themselves are reached through their static Obj
// references.
class RacePagesPrefab : public RacePagesWorld {
 protected:
  void LoadRaceCanvas() {
    const std::string pages = "Canvas/RacePages/";
    // Writes one JSON reference to a component on a page. The paths point below the canvas into
    // the prefab that is listed later in the same text, so they must match its object names.
    auto ref = [&](const std::string& page, const std::string& type) {
      return "{\"ref\": \"" + pages + page + "\", \"component\": \"" + type + "\"}";
    };
    LoadSceneText(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [
        {"type": "Canvas"},
        {"type": "GameplayUi", "fields": {
          "_levelComplete": )" + ref("LevelComplete", "LevelCompletePage") + R"(,
          "_levelfial": )" + ref("LevelFail", "LevelFailPage") + R"(,
          "_pausepage": )" + ref("Pause", "PausePanel") + R"(,
          "_resumepage": )" + ref("Resume", "ResumePopup") + R"(,
          "_QuitPage": )" + ref("Quit", "QuitLevelPopup") + R"(,
          "_loadingpage": )" + ref("Loading", "LoadingPage") + R"(}}],
        "children": [{"prefab": "prefabs/race/RacePages"}]}]})",
                  "Theme_1");
    // The scene created the hub, so it is picked up from its static reference; the base fixture's
    // own Build is not used here.
    hub = GameplayUi::Obj.get();
  }
  // The tests read a null result as a hidden page, so this serves both as lookup and as visibility
  // check.
  GameObject* At(const std::string& path) { return GameObject::Find("Canvas/RacePages/" + path); }
  void Press(const std::string& path) {
    GameObject* go = At(path);
    // An ASSERT in a helper leaves just the helper: the failure is recorded, but the calling test
    // goes on.
    ASSERT_NE(go, nullptr) << path;
    auto* b = go->GetComponent<eng::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->Press();
  }
};

TEST_F(RacePagesPrefab, EveryPageStartsHiddenAndIsKnownToTheHub) {
  LoadRaceCanvas();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(GameObject::Find("Canvas/RacePages"), nullptr);
  for (const char* page : {"LevelComplete", "LevelFail", "Pause", "Resume", "Quit", "Loading"})
    EXPECT_EQ(At(page), nullptr) << page << " is shown";
  // Hidden pages cannot be found by path, so the links are compared with the static references
  // instead.
  EXPECT_EQ(hub->_levelComplete.get(), LevelCompletePage::Obj.get());
  EXPECT_EQ(hub->_levelfial.get(), LevelFailPage::Obj.get());
  EXPECT_EQ(hub->_pausepage.get(), PausePanel::Obj.get());
  EXPECT_EQ(hub->_resumepage.get(), ResumePopup::Obj.get());
  EXPECT_EQ(hub->_QuitPage.get(), QuitLevelPopup::Obj.get());
  EXPECT_EQ(hub->_loadingpage.get(), LoadingPage::Obj.get());
  EXPECT_EQ(eng::Time::timeScale, 1.f);
}

TEST_F(RacePagesPrefab, LevelCompleteButtonsLeaveTheRace) {
  LoadRaceCanvas();
  Frames(1);
  hub->ShowLevelComplete();
  // Gives the panel time to drop to y = 0, which is checked below.
  Seconds(0.5f);
  ASSERT_NE(At("LevelComplete/Panel/Strip1"), nullptr);
  EXPECT_EQ(At("LevelComplete/Panel/Position"), nullptr);
  // Takes the prize from the label, so the test holds for any amount. The balance equals it
  // because no coins were stored before.
  const int prize = std::stoi(LevelCompletePage::Obj->CoinsEarn_Txt->text);
  EXPECT_EQ(Coins(), prize);
  EXPECT_EQ(At("LevelComplete/Panel")->transform()->localPosition.y, 0.f) << "the panel has dropped in";
  Press("LevelComplete/Panel/ShareBtn");
  // Sharing pays nothing extra.
  EXPECT_EQ(Coins(), prize);
  Press("LevelComplete/Panel/NextBtn");
  EXPECT_NE(At("Loading"), nullptr);
  // The mark that makes the menu open on the level selection.
  EXPECT_EQ(PlayerPrefs::GetInt("next"), 1);
  Frames(1);
  EXPECT_EQ(Scene(), "Menu");
}

TEST_F(RacePagesPrefab, PauseButtons) {
  LoadRaceCanvas();
  Frames(1);
  hub->ShowPausePage();
  EXPECT_EQ(eng::Time::timeScale, 0.f);
  Press("Pause/Panel/ContinueBtn");
  EXPECT_EQ(eng::Time::timeScale, 1.f);
  EXPECT_EQ(At("Pause"), nullptr);
  hub->ShowPausePage();
  Press("Pause/Panel/RetryBtn");
  EXPECT_EQ(eng::Time::timeScale, 1.f);
  Frames(1);
  EXPECT_EQ(Scene(), "Theme_1");
}

TEST_F(RacePagesPrefab, QuitYesShowsTheFailPageWithItsButtons) {
  // In multiplayer mode the fail page is titled QUIT THE RACE after a quit.
  Menu::isSinglePlayer = false;
  LoadRaceCanvas();
  Frames(1);
  hub->ShowQuitPage();
  Press("Quit/Panel/YesBtn");
  ASSERT_NE(At("LevelFail/Panel/FailedUI"), nullptr);
  EXPECT_EQ(LevelFailPage::Obj->Tittle->text, "QUIT THE RACE");
  Press("LevelFail/Panel/HomeBtn");
  Frames(1);
  EXPECT_EQ(Scene(), "Menu");
  // Leaving by Home sets no next mark, so the menu is not sent to the level selection.
  EXPECT_FALSE(PlayerPrefs::HasKey("next"));
}

TEST_F(RacePagesPrefab, ResumeCloseButtonGivesUp) {
  LoadRaceCanvas();
  Frames(1);
  // Set before the page opens, as the title is checked right after opening.
  LevelFailPage::isTimeUP = true;
  hub->ShowResumePage();
  EXPECT_EQ(ResumePopup::Obj->Tittle->text, "TIME UP !");
  Seconds(0.5f);
  // The fill image drains while the offer stands; after half a second it has to be below full.
  EXPECT_LT(ResumePopup::Obj->FillImage->fillAmount(), 1.f);
  Press("Resume/Panel/CloseBtn");
  EXPECT_NE(At("LevelFail"), nullptr);
  EXPECT_EQ(eng::Time::timeScale, 1.f);
}

}  // namespace
}  // namespace racetest
