// The back key: the kit's exit page when online or a kit page is open and an exit address is set,
// else the game's own exit pop-up; nothing while exits are off.
#include "monetisation/ExitConfirmPopup.h"
#include "monetisation/MoreGames.h"
#include "monetisation/NativeWebViewBridge.h"
#include "platform/android/AndroidHost.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/SceneFile.h"
#include "platform/ui/Tween.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::android::AndroidHost;

class ExitConfirmTest : public AdWorld {
 protected:
  void SetUp() override {
    AdWorld::SetUp();
    MakeAdManager();
    ads->ExitLink = "https://kit.example/exit";
    bridge = Make("NativeWebViewBridge")->AddComponent<NativeWebViewBridge>();
    eng::GameObject* root = Make("Exit");
    view = MakeUi("ExitInNoNet", root->transform());
    panel = MakeUi("PopUp", view->transform());
    yes = MakeUi("Yes", panel->transform());
    no = MakeUi("No", panel->transform());
    popup = root->AddComponent<ExitConfirmPopup>();
    popup->ExitInNoNet = view;
    popup->PopUp = panel;
    popup->YesBtn = yes;
    popup->NoBtn = no;
    popup->Awake();  // fields are set after AddComponent ran Awake, as a scene file would have them
    Frames(1);
  }
  void Back() {
    eng::Input::SetKey(eng::KeyCode::Escape, true);
    Frames(1);
    eng::Input::SetKey(eng::KeyCode::Escape, false);
    Frames(1);
  }
  void Online(bool on) { eng::Application::SetInternetReachable(on); }
  NativeWebViewBridge* bridge = nullptr;
  ExitConfirmPopup* popup = nullptr;
  eng::GameObject *view = nullptr, *panel = nullptr, *yes = nullptr, *no = nullptr;
};

TEST_F(ExitConfirmTest, StartsClosedAndRegistered) {
  EXPECT_EQ(ExitConfirmPopup::instance.get(), popup);
  EXPECT_FALSE(view->activeSelf());
  EXPECT_TRUE(popup->canexit);
}

TEST_F(ExitConfirmTest, OnlineTheBackKeyOpensAndThenClosesTheKitsExitPage) {
  Online(true);
  Back();
  EXPECT_TRUE(bridge->showExitView);
  EXPECT_FALSE(view->activeSelf());
  Back();
  EXPECT_FALSE(bridge->showExitView);
  EXPECT_TRUE(AndroidHost::Get().Received("WebViewActivity.hideWebView"));
}

TEST_F(ExitConfirmTest, OfflineTheOwnPopupOpensWithItsDropInAndTheNextBackKeyClosesIt) {
  Online(false);
  Back();
  EXPECT_TRUE(view->activeSelf());
  EXPECT_TRUE(popup->isNativeExtiOpened);
  EXPECT_GT(panel->transform()->localPosition.y, 100.f);  // dropping in from 1000
  EXPECT_LT(yes->transform()->localScale.x, 0.01f);       // grows in after its delay
  EXPECT_EQ(eng::android::AndroidHost::Get().calls().size(), 0u);
  Seconds(1.2f);
  EXPECT_NEAR(panel->transform()->localPosition.y, 0.f, 1e-3f);
  EXPECT_NEAR(no->transform()->localScale.x, 1.f, 1e-3f);
  Back();
  EXPECT_FALSE(view->activeSelf());
  EXPECT_FALSE(popup->isNativeExtiOpened);
}

TEST_F(ExitConfirmTest, OfflineWithTheMoreGamesPageOpenTheBridgeClosesIt) {
  Online(false);
  bridge->ShowMoreGames();
  Back();
  EXPECT_FALSE(bridge->showWebView);
  EXPECT_FALSE(view->activeSelf());
}

TEST_F(ExitConfirmTest, AnOpenOwnPopupTakesTheBackKeyEvenOnlineThenTheKitPageDoes) {
  Online(false);
  Back();
  Online(true);
  Back();
  EXPECT_FALSE(view->activeSelf());
  EXPECT_FALSE(bridge->showExitView);
  Back();
  EXPECT_TRUE(bridge->showExitView);
}

TEST_F(ExitConfirmTest, WithoutAnExitAddressEveryBackKeyGoesToTheOwnPopup) {
  ads->ExitLink.clear();
  Online(true);
  bridge->ShowMoreGames();
  Back();
  EXPECT_TRUE(view->activeSelf());
  EXPECT_TRUE(bridge->showWebView);
}

TEST_F(ExitConfirmTest, WhileExitsAreOffTheBackKeyDoesNothing) {
  popup->canexit = false;
  Online(true);
  Back();
  Online(false);
  Back();
  EXPECT_FALSE(view->activeSelf());
  EXPECT_FALSE(bridge->showExitView);
  EXPECT_TRUE(AndroidHost::Get().calls().empty());
}

TEST_F(ExitConfirmTest, NoClosesAndTheNextBackKeyDecidesAfreshYesQuits) {
  Online(false);
  Back();
  popup->NoClick();
  EXPECT_FALSE(view->activeSelf());
  Online(true);
  Back();
  EXPECT_TRUE(bridge->showExitView);
  EXPECT_FALSE(eng::Application::quitRequested());
  popup->YesClick();
  EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(ExitConfirmTest, AFailingKitPageCallIsLoggedAndTheGameGoesOn) {
  Online(true);
  AndroidHost::Get().Fail("WebViewActivity.showExitView");
  Back();
  EXPECT_TRUE(Logged("ExitConfirmPopup: java.lang.RuntimeException"));
  EXPECT_FALSE(bridge->showExitView);
}

}  // namespace
}  // namespace adtest

namespace adtest {
namespace {

// The game's own exit pop-up is the kit's quit page with promotion: the back key opens it, and its no
// button must clear the open flag, or the next back key would only close a page already gone.
TEST_F(ExitConfirmTest, TheShippedQuitPageIsTheOwnPopupAndItsNoButtonClosesIt) {
  eng::SceneFiles::SetAssetRoot("assets");
  std::string err;
  eng::GameObject* prefab = eng::SceneFiles::Prefab("prefabs/kit/promo/KitViews", err);
  ASSERT_TRUE(prefab) << err;
  eng::GameObject* kit = eng::Instantiate(prefab);
  auto* copy = kit->GetComponent<ExitConfirmPopup>();
  auto* games = kit->GetComponent<MoreGames>();
  ASSERT_TRUE(copy && games);
  EXPECT_EQ(ExitConfirmPopup::instance.get(), copy);
  ASSERT_TRUE(copy->ExitInNoNet && copy->PopUp && copy->YesBtn && copy->NoBtn);
  EXPECT_EQ(copy->ExitInNoNet.get(), games->quitGameObj.get());
  EXPECT_FALSE(copy->ExitInNoNet->activeSelf());
  EXPECT_TRUE(copy->NoBtn->transform()->IsChildOf(copy->PopUp->transform()));

  Online(false);
  Back();
  ASSERT_TRUE(copy->ExitInNoNet->activeSelf());
  copy->NoBtn->GetComponent<eng::Button>()->Press();
  EXPECT_FALSE(copy->ExitInNoNet->activeSelf());
  EXPECT_FALSE(copy->isNativeExtiOpened);
  EXPECT_TRUE(games->popAdObj->activeSelf());  // declined: the promoted games' pop-up ad
  Back();
  EXPECT_TRUE(copy->ExitInNoNet->activeSelf());
}

}  // namespace
}  // namespace adtest
