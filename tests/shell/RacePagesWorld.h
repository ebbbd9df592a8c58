/*
 * Gives tests of the race pages a small world to act in, with no authored scene content behind it.
 * SetUp names two scenes, backed by a builder that puts nothing into them. A test then calls
 * Build, after WithAds or WithController when it needs those parts. The pages hang below an
 * inactive canvas until their fields and the hub's references are set, so waking the canvas shows
 * them finished wiring. From there a test drives the pages through the stored pointers and reads
 * the outcome from the same objects, the engine or PlayerPrefs.
 */
#pragma once
// The race pages built in code under a race hub, wired as the race scene wires them, with an
// optional race controller holding a placed bus and rival, and an optional ad manager.
#include <memory>
#include <string>

#include "gameplay/LevelManager.h"
#include "monetisation/AdManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BusSelectPanel.h"
#include "shell/GameplayUi.h"
#include "shell/LevelCompletePage.h"
#include "shell/LevelFailPage.h"
#include "shell/LoadingPage.h"
#include "shell/PausePanel.h"
#include "shell/QuitLevelPopup.h"
#include "shell/ResumePopup.h"
#include "shell/SceneNameAsset.h"
#include "tests/support/TestWorld.h"

namespace racetest {

using eng::GameObject;
using eng::PlayerPrefs;
using eng::Text;

// The pointers stay null until the helper that fills them has run: ads after WithAds, the
// controller, damage bar, bus and rival after WithController, the rest after Build. A test that
// skips a helper must not touch its pointers.
class RacePagesWorld : public eng::test::TestWorld {
 protected:
  // The base set-up has to come first, because the lines after it already use the engine.
  void SetUp() override {
    TestWorld::SetUp();
    engine->SetBuildList({"Menu", "Theme_1"}, "");
    engine->SetSceneBuilder([](const std::string&, eng::Scene&) { return std::string(); });
    // The bus selection page of an unloaded menu scene leaves only the race scene's name behind.
    raceName = std::make_unique<SceneNameAsset>();
    raceName->LevelName = "Theme_1";
    // BusSelectPanel holds this in a static member, so it is set anew for each test and points at
    // an asset the fixture owns.
    BusSelectPanel::raceScene = raceName.get();
  }
  // The base tears its world down first, so the scene name asset is still alive while objects that
  // might reach it are going away.
  void TearDown() override {
    TestWorld::TearDown();
    raceName.reset();
  }

  // The object is made first and switched afterwards. Under an inactive parent an active child is
  // still not active in the hierarchy, which Build relies on.
  GameObject* Child(const std::string& name, GameObject* parent, bool active = true) {
    GameObject* g = MakeUi(name, parent->transform());
    g->SetActive(active);
    return g;
  }
  Text* Label(const std::string& name, GameObject* parent) { return Child(name, parent)->AddComponent<Text>(); }

  // The ad manager of the first scene, awake but held before its first frame, so that it neither
  // starts up nor leaves for the menu scene.
  void WithAds() {
    ads = Make("AdManager")->AddComponent<AdManager>();
    ads->set_enabled(false);
  }

  // The race controller with a placed bus and rival (multiplayer picks a level: it has one).
  void WithController() {
    GameObject* go = Make("LevelManager");
    // Kept inactive while the component gets its damage bar and level list, so that both are in
    // place when the object is activated below.
    go->SetActive(false);
    controller = go->AddComponent<LevelManager>();
    damageBar = Child("DamageBar", Child("DamagePanel", go))->AddComponent<eng::Image>();
    controller->DamageBar = damageBar;
    controller->AllLevels.push_back(Make("Level"));
    go->SetActive(true);
    bus = Make("Bus");
    rival = Make("Rival");
    // Set after activation, so these two placed objects are what the controller holds when the
    // test starts, whatever its waking did.
    controller->_player = bus;
    controller->_ai[0] = rival;
  }

  // Builds and wakes the hub and its six pages.
  void Build() {
    canvas = MakeUi("Canvas");
    // Must precede the first AddComponent. With the canvas active, each page would wake as soon as
    // it was added, before its labels and panels were assigned.
    canvas->SetActive(false);
    hub = canvas->AddComponent<GameplayUi>();
    clockPanel = Child("Clock", canvas);
    hub->GameplayTimer = Label("Time", clockPanel);

    GameObject* pages = Child("RacePages", canvas);
    completeGo = Child("LevelComplete", pages);
    complete = completeGo->AddComponent<LevelCompletePage>();
    complete->LevelScore_Txt = Label("Score", completeGo);
    complete->RaceReward_Txt = Label("RaceReward", completeGo);
    complete->CoinsEarn_Txt = Label("Coins", completeGo);
    complete->LevelPosition_Txt = Label("Position", completeGo);
    complete->Tittle = Label("Title", completeGo);
    completeLoading = Child("Loading", completeGo);
    complete->Loading = completeLoading;
    congrats = Child("Congrats", completeGo);
    complete->Congrats = congrats;
    // Names count from one and indices from zero: strips[0] is "Strip1" and strips[2] is "Strip3".
    for (int i = 0; i < 3; ++i) strips[i] = Child("Strip" + std::to_string(i + 1), completeGo);
    complete->Strip1 = strips[0];
    complete->Strip2 = strips[1];
    complete->Strip3 = strips[2];
    positionGo = Child("PositionPanel", completeGo, false);
    complete->position = positionGo;

    failGo = Child("LevelFail", pages);
    fail = failGo->AddComponent<LevelFailPage>();
    failLoading = Child("Loading", failGo);
    fail->Loading = failLoading;
    fail->Tittle = Label("Title", failGo);
    failedUI = Child("FailedUI", failGo);
    fail->failedUI = failedUI;

    pauseGo = Child("Pause", pages);
    pause = pauseGo->AddComponent<PausePanel>();
    pauseLoading = Child("Loading", pauseGo);
    pause->Loading = pauseLoading;

    resumeGo = Child("Resume", pages);
    resume = resumeGo->AddComponent<ResumePopup>();
    fill = Child("Fill", resumeGo)->AddComponent<eng::Image>();
    resume->FillImage = fill;
    resume->Tittle = Label("Title", resumeGo);

    quitGo = Child("Quit", pages);
    quit = quitGo->AddComponent<QuitLevelPopup>();

    loadingGo = Child("Loading", pages);
    loading = loadingGo->AddComponent<LoadingPage>();

    // The hub needs its pages before the canvas wakes. They are children of the same canvas, so
    // hub and pages come alive in the one activation below.
    hub->_levelComplete = complete;
    hub->_levelfial = fail;
    hub->_pausepage = pause;
    hub->_resumepage = resume;
    hub->_QuitPage = quit;
    hub->_loadingpage = loading;
    // Wakes everything at once. Pages were created active, so one that is hidden afterwards, as
    // the resume pop-up is, was switched off during this step.
    canvas->SetActive(true);
  }

  // Asks for visibility through all parents. Tests use activeSelf instead when they mean the
  // object's own switch.
  static bool Shown(const GameObject* g) { return g->activeInHierarchy(); }
  std::string Scene() const { return engine->activeScene() ? engine->activeScene()->name : std::string(); }
  static int Coins() { return PlayerPrefs::GetInt("STORECOINS"); }
  // std::stoi reads leading digits and ignores what follows, so "12 pts" gives 12; a label that
  // does not start with a number throws and fails the test.
  static int Number(const Text* t) { return std::stoi(t->text); }

  // The fixture owns this asset, unlike the objects behind the raw pointers below, which it
  // neither deletes nor resets.
  std::unique_ptr<SceneNameAsset> raceName;
  AdManager* ads = nullptr;
  LevelManager* controller = nullptr;
  eng::Image* damageBar = nullptr;
  GameObject *bus = nullptr, *rival = nullptr;
  GameObject *canvas = nullptr, *clockPanel = nullptr;
  GameplayUi* hub = nullptr;
  GameObject *completeGo = nullptr, *completeLoading = nullptr, *congrats = nullptr, *positionGo = nullptr;
  GameObject* strips[3] = {};
  LevelCompletePage* complete = nullptr;
  GameObject *failGo = nullptr, *failLoading = nullptr, *failedUI = nullptr;
  LevelFailPage* fail = nullptr;
  GameObject *pauseGo = nullptr, *pauseLoading = nullptr;
  PausePanel* pause = nullptr;
  GameObject* resumeGo = nullptr;
  ResumePopup* resume = nullptr;
  eng::Image* fill = nullptr;
  GameObject* quitGo = nullptr;
  QuitLevelPopup* quit = nullptr;
  GameObject* loadingGo = nullptr;
  LoadingPage* loading = nullptr;
};

}  // namespace racetest
