#pragma once
// A first scene built in code: the ad manager with its loading overlay, the reward handler, the welcome
// gift and the reward pop-up, and a build list of two empty scenes ("Startup", "Menu").
#include <string>

#include "monetisation/AdManager.h"
#include "monetisation/RewardHandler.h"
#include "monetisation/TavroSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AdServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/RewardPopup.h"
#include "shell/WelcomeGiftPopup.h"
#include "tests/support/TestWorld.h"

namespace adtest {

class AdWorld : public eng::test::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    engine->SetBuildList({"Startup", "Menu"}, "scenes");
    engine->SetSceneBuilder([](const std::string&, eng::Scene&) { return std::string(); });
  }

  // Only the ad manager (and its loading overlay), before its first frame.
  AdManager* MakeAdManager() {
    eng::GameObject* go = Make("AdObject");
    loading = Make("Loading", go->transform());
    ads = go->AddComponent<AdManager>();
    ads->Loading = loading;
    return ads;
  }

  // The SDK facade, as the first scene holds it beside the ad manager: it owns the engine's ad service.
  TavroSdk* MakeFacade() {
    return Make("TavroSdk")->AddComponent<TavroSdk>();
  }

  // The whole first scene, before its first frame.
  void MakeFirstScene() {
    MakeAdManager();
    ads->WelcomeGiftReward = 500;
    ads->RewardToWatchAnotherVideo = 1000;
    ads->menuAdImg = "ui_gradient";
    handler = ads->gameObject()->AddComponent<RewardHandler>();

    eng::GameObject* g = MakeUi("WelcomeGift", ads->transform());
    eng::GameObject* gPanel = MakeUi("PopUp", g->transform());
    eng::GameObject* claimObj = MakeUi("ClaimBtn", gPanel->transform());
    claim = claimObj->AddComponent<eng::Button>();
    gift = g->AddComponent<WelcomeGiftPopup>();
    gift->PopUp = gPanel;
    gift->ClaimBtn = claimObj;
    claim->onClick.bindings.push_back({eng::Ptr<eng::Object>(gift), "claimBtnClick", {}});

    eng::GameObject* r = MakeUi("RewardPopup", ads->transform());
    eng::GameObject* rPanel = MakeUi("PopUp", r->transform());
    closeBtn = MakeUi("CloseBtn", rPanel->transform());
    desc = MakeUi("Desc", rPanel->transform())->AddComponent<eng::Text>();
    amount = MakeUi("RewardDesc", rPanel->transform())->AddComponent<eng::Text>();
    reward = r->AddComponent<RewardPopup>();
    reward->PopUp = rPanel;
    reward->CloseBtn = closeBtn;
    reward->Desc = desc;
    reward->RewardDesc = amount;
  }

  std::string SceneName() const { return eng::SceneManager::GetActiveScene().name; }
  // Runs frames until the menu scene is the active one, at most seconds long; the time it took.
  float SecondsUntilMenu(float seconds) {
    float t = 0.f;
    while (SceneName() != "Menu" && t < seconds) {
      Frames(1);
      t += kStep;
    }
    return t;
  }

  AdManager* ads = nullptr;
  eng::GameObject* loading = nullptr;
  RewardHandler* handler = nullptr;
  WelcomeGiftPopup* gift = nullptr;
  eng::Button* claim = nullptr;
  RewardPopup* reward = nullptr;
  eng::GameObject* closeBtn = nullptr;
  eng::Text* desc = nullptr;
  eng::Text* amount = nullptr;
};

}  // namespace adtest
