/*
 * Provides the fixture behind the menu tests: a small copy of the menu scene whose pages, labels
 * and buttons are reachable as plain members. A test first stores preferences, then calls Build,
 * then drives a page and steps frames or seconds. Build creates everything under an inactive
 * parent, links the pages to each other and activates them at the end, so no page wakes half
 * wired. The asset naming the race scene is shared with the bus page and has to outlive it.
 */
#pragma once
// The pages of the menu scene built in code, wired as the scene wires them, plus a stand-in race
// scene so that a requested race load can be seen.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BetModePage.h"
#include "shell/BusSelectPanel.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "shell/MenuPageNavigator.h"
#include "shell/MultiplayerPage.h"
#include "shell/SceneNameAsset.h"
#include "shell/SelectProfilePage.h"
#include "tests/support/TestWorld.h"

namespace menutest {

using eng::GameObject;
using eng::Image;
using eng::PlayerPrefs;
using eng::Text;

class MenuWorld : public eng::test::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The race scene: any scene named by the asset loads as an empty scene.
    engine->SetBuildList({"Menu", "Theme_1"}, "");
    engine->SetSceneBuilder([](const std::string&, eng::Scene&) { return std::string(); });
    sceneName = std::make_unique<SceneNameAsset>();
    sceneName->LevelName = "Theme_1";
  }
  void TearDown() override {
    TestWorld::TearDown();
    // Released after the base teardown, because Build hands the bus page a raw pointer to this
    // asset.
    sceneName.reset();
  }

  // A page object created inactive, so that its fields are set before its Awake.
  template <class P>
  P* Page(const std::string& name, GameObject*& go) {
    // Needs the pages parent to exist already. The new object goes back through the reference
    // parameter, the component through the return value.
    go = MakeUi(name, pages->transform());
    go->SetActive(false);
    return go->template AddComponent<P>();
  }
  GameObject* Child(const std::string& name, GameObject* parent, bool active = true) {
    GameObject* g = MakeUi(name, parent->transform());
    g->SetActive(active);
    return g;
  }
  Text* Label(const std::string& name, GameObject* parent) { return Child(name, parent)->AddComponent<Text>(); }

  // Builds the six pages (levelCount entries, busCount models) and wakes them; the navigator too
  // when asked, which picks the first page in the next frame.
  void Build(int levelCount = 15, int busCount = 10, bool withNavigator = false) {
    pages = MakeUi("Pages");
    // The parent stays inactive during the whole of Build, which holds back the navigator as well
    // until its page links are set near the end.
    pages->SetActive(false);
    if (withNavigator) nav = pages->AddComponent<MenuPageNavigator>();

    menu = Page<Menu>("Menu", menuGo);
    profile = Page<SelectProfilePage>("Profile", profileGo);
    levels = Page<LevelSelectPage>("LevelSelect", levelsGo);
    buses = Page<BusSelectPanel>("BusSelect", busesGo);
    bet = Page<BetModePage>("BetMode", betGo);
    match = Page<MultiplayerPage>("RaceMatch", matchGo);

    menu->_levelselectionpage = levels;
    menu->_upgradepage = buses;

    grid = Child("Levels", levelsGo);
    grid->transform()->localPosition = eng::Vector3(55.f, -10.f, 3.f);
    // Entry names count from 1, so 15 entries run from Level1 to Level15. Each one starts out
    // looking unlocked: Level_Unlock is active and Level_Lock is not.
    for (int i = 0; i < levelCount; ++i) {
      GameObject* entry = Child("Level" + std::to_string(i + 1), grid);
      Label("Text", entry);
      Child("Level_Unlock", entry);
      Child("Level_Lock", entry, false);
      Child("Frame", entry);
    }
    levels->LevelsParent = grid;
    levels->_upgradepage = buses;
    levels->_menu = menu;

    // The models hang outside the pages parent, so closing a page does not hide them through the
    // hierarchy. Their names count from 0, so ten models run from Bus0 to Bus9.
    showroom = Make("Showroom");
    for (int i = 0; i < busCount; ++i) {
      models.push_back(Make("Bus" + std::to_string(i), showroom->transform()));
      buses->AllBuses.push_back(models.back());
    }
    for (int i = 0; i < 4; ++i) {
      bars[i] = Child("Bar" + std::to_string(i), busesGo)->AddComponent<Image>();
      buses->BusDetails[static_cast<size_t>(i)] = bars[i];
    }
    playBtn = Child("PlayBtn", busesGo);
    // Starts hidden, and hides the price text and the coin image with it, since both are its
    // children.
    priceTag = Child("PriceTag", playBtn, false);
    playText = Label("PlayText", priceTag);
    coinImg = Child("CoinImg", priceTag);
    // Made outside the pages and handed to both the bus page and the match page, so it can stay
    // visible while the page that opened it closes.
    loading = MakeUi("Loading");
    buses->snm = sceneName.get();
    buses->_levelselection = levels;
    buses->_menu = menu;
    buses->_multiplayerpage = match;
    buses->PlayText = playText;
    buses->CoinImg = coinImg;
    buses->PLAY_BTN = playBtn;
    buses->LoadingPage = loading;

    // Three avatars match the three picture names given to the match page below, so a chosen index
    // of 2 is valid in both lists.
    for (int i = 0; i < 3; ++i) {
      avatars.push_back(Child("Avatar" + std::to_string(i), profileGo));
      profile->AllPics.push_back(avatars.back());
    }
    nextBtn = Child("NextBtn", profileGo);
    nameText = Label("NameText", profileGo);
    profile->NextBtn = nextBtn;
    profile->_menu = menu;
    profile->PlayerName = nameText;

    match->AllPics = {"pic0", "pic1", "pic2"};
    strip = Child("AllAiPics", matchGo);
    stripAnim = strip->AddComponent<eng::Animation>();
    stripAnim->wrapMode = eng::Animation::Wrap::Loop;
    // The strip slides from y = 0 to y = 800 in half a second and starts over. With the 200-unit
    // steps the rival tests expect, 800 is the last of five stops: 0, 200, 400, 600, 800.
    stripAnim->keys = {
        eng::AnimationKey{0.f, true, false, false, false, eng::Vector3(0.f), eng::Vector3(1.f), true, 1.f},
        eng::AnimationKey{0.5f, true, false, false, false, eng::Vector3(0, 800, 0), eng::Vector3(1.f), true, 1.f}};
    match->AllAiPics = strip;
    match->PlayerPic = Child("PlayerPic", matchGo)->AddComponent<Image>();
    // Makes one label per text field and stores it through a pointer to member. The first entry
    // spells out std::pair because the other braced entries take their type from it.
    for (auto [field, name] : {std::pair{&MultiplayerPage::PlayerName, "PlayerName"},
                               {&MultiplayerPage::PlayerRank, "PlayerRank"},
                               {&MultiplayerPage::PlayerAmount, "PlayerAmount"},
                               {&MultiplayerPage::AiName, "AiName"},
                               {&MultiplayerPage::AiRank, "AiRank"},
                               {&MultiplayerPage::AiAmount, "AiAmount"},
                               {&MultiplayerPage::TotalBetAmount, "TotalBetAmount"}})
      match->*field = Label(name, matchGo);
    letsRace = Child("LetsRaceBtn", matchGo);
    match->LetsRaceBtn = letsRace;
    match->LoadingPage = loading;

    // The navigator exists only when Build was asked for it; otherwise this stays null and no
    // first page is picked.
    if (nav) {
      nav->_menu = menu;
      nav->_selectProfile = profile;
      nav->_levelselectionpage = levels;
      nav->_upgradepage = buses;
      nav->_selectmultilevel = bet;
    }
    // Marks the pages active while their parent is still inactive. The next statement then wakes
    // all six together, with every link above in place.
    for (GameObject* g : {menuGo, profileGo, levelsGo, busesGo, betGo, matchGo}) g->SetActive(true);
    pages->SetActive(true);
  }

  // Looks at the whole hierarchy, so a page that is active itself but sits under an inactive
  // parent counts as hidden.
  bool Shown(const GameObject* g) const { return g->activeInHierarchy(); }
  std::string Scene() const { return engine->activeScene() ? engine->activeScene()->name : std::string(); }
  // Reads the store directly, because PlayerData::GET_COINS would create the counters on a first
  // read and so change what a test observes.
  int Coins() const { return PlayerPrefs::GetInt("STORECOINS"); }

  std::unique_ptr<SceneNameAsset> sceneName;
  GameObject* pages = nullptr;
  // Stays null unless Build gets true as its third argument, so tests that use it must ask for it.
  MenuPageNavigator* nav = nullptr;
  Menu* menu = nullptr;
  SelectProfilePage* profile = nullptr;
  LevelSelectPage* levels = nullptr;
  BusSelectPanel* buses = nullptr;
  BetModePage* bet = nullptr;
  MultiplayerPage* match = nullptr;
  GameObject *menuGo = nullptr, *profileGo = nullptr, *levelsGo = nullptr, *busesGo = nullptr, *betGo = nullptr,
             *matchGo = nullptr;
  GameObject* grid = nullptr;
  GameObject* showroom = nullptr;
  // Build appends to this list and to avatars without clearing them, so it is meant to run once
  // per test.
  std::vector<GameObject*> models;
  Image* bars[4] = {};
  GameObject *playBtn = nullptr, *priceTag = nullptr, *coinImg = nullptr, *loading = nullptr;
  Text* playText = nullptr;
  std::vector<GameObject*> avatars;
  GameObject* nextBtn = nullptr;
  Text* nameText = nullptr;
  GameObject* strip = nullptr;
  eng::Animation* stripAnim = nullptr;
  GameObject* letsRace = nullptr;
};

}  // namespace menutest
