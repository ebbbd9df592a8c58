// The kit frame's back key opens the kit's quit dialog in the frame the key goes down, alongside the
// game's exit handler; its buttons open the app's own store page and the developer's page.
#include "monetisation/ExitConfirmPopup.h"
#include "monetisation/NativeWebViewBridge.h"
#include "monetisation/QuitGameNormal.h"
#include "monetisation/RateMoreGame.h"
#include "monetisation/TavroSdk.h"
#include "platform/android/AndroidHost.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::android::AndroidHost;

class RateMoreGameTest : public AdWorld {
 protected:
  void SetUp() override {
    AdWorld::SetUp();
    eng::GameObject* root = Make("QuitGameNormal");
    dialog = MakeUi("QuitGameView", root->transform());
    // Hidden up front, so an active dialog in a test means that something opened it.
    dialog->SetActive(false);
    quit = root->AddComponent<QuitGameNormal>();
    quit->quitgameObj = dialog;
    sdk = Make("Kit")->AddComponent<TavroSdk>();
    rate = Make("RateMoreGame")->AddComponent<RateMoreGame>();
    Frames(1);
  }
  // Sets the key state and runs exactly one frame, so a check right after Key(true) looks at the
  // frame of the press. Key(true) followed by Key(false) is one complete press.
  void Key(bool down) {
    eng::Input::SetKey(eng::KeyCode::Escape, down);
    Frames(1);
  }
  eng::GameObject* dialog = nullptr;
  QuitGameNormal* quit = nullptr;
  TavroSdk* sdk = nullptr;
  RateMoreGame* rate = nullptr;
};

TEST_F(RateMoreGameTest, TheBackKeyOpensTheQuitDialogOnlyInTheFrameItGoesDown) {
  Frames(3);
  EXPECT_FALSE(dialog->activeSelf());
  Key(true);
  EXPECT_TRUE(dialog->activeSelf());
  // Closed while the key is still held: a held key is no new press.
  quit->UnShowUI();
  Frames(3);
  EXPECT_FALSE(dialog->activeSelf());
  // Letting go is no press either; only the next change from up to down, two lines below, opens
  // the dialog again.
  Key(false);
  EXPECT_FALSE(dialog->activeSelf());
  Key(true);
  EXPECT_TRUE(dialog->activeSelf());
  Key(false);
}

TEST_F(RateMoreGameTest, WithoutAFacadeTheBackKeyDoesNothing) {
  // The quit dialog itself stays alive, so its staying hidden shows that the back key reaches it
  // through the facade and not directly.
  eng::Destroy(sdk->gameObject());
  Frames(1);
  // Checked after a frame because destruction may be deferred; the case proves nothing while an
  // instance is still registered.
  ASSERT_EQ(TavroSdk::Instance(), nullptr);
  Key(true);
  Key(false);
  EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(RateMoreGameTest, RateUsOpensTheAppsOwnPageAndMoreGamesTheDevelopersPage) {
  AndroidHost::Get().packageName = "com.busrace.game";
  rate->RateUs();
  // Asserted because back() needs a list that isn't empty.
  ASSERT_FALSE(eng::Application::openedURLs().empty());
  EXPECT_EQ(eng::Application::openedURLs().back(),
            "https://apps.busrace-store.example/store/apps/details?id=com.busrace.game");
  rate->OpenMoreGame();
  EXPECT_EQ(eng::Application::openedURLs().back(),
            "https://apps.busrace-store.example/store/apps/developer?id=" + sdk->dev_name);
  EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(RateMoreGameTest, AFailingStoreLookupIsLoggedAndOpensNothing) {
  // Makes the package name lookup fail, so RateUs has no id to build the page address from. The
  // failure has to end inside RateUs, with a log entry that carries its name.
  AndroidHost::Get().Fail("Context.getPackageName");
  rate->RateUs();
  EXPECT_TRUE(eng::Application::openedURLs().empty());
  EXPECT_TRUE(Logged("RateMoreGame.RateUs"));
  // Java handles taken before the failure must be given back on this path too.
  EXPECT_EQ(AndroidHost::Get().openHandles(), 0);
}

TEST_F(RateMoreGameTest, OffAndroidRateUsOpensNothing) {
  eng::Application::SetPlatform(eng::RuntimePlatform::Desktop);
  rate->RateUs();
  EXPECT_TRUE(eng::Application::openedURLs().empty());
}

// One press drives both handlers of the scene: the game's exit decision and the kit's quit dialog.
TEST_F(RateMoreGameTest, OneBackKeyDrivesTheExitHandlerAndTheQuitDialog) {
  MakeAdManager();
  ads->ExitLink = "https://kit.example/exit";
  NativeWebViewBridge* bridge = Make("NativeWebViewBridge")->AddComponent<NativeWebViewBridge>();
  eng::GameObject* exitRoot = Make("Exit");
  eng::GameObject* exitView = MakeUi("ExitInNoNet", exitRoot->transform());
  ExitConfirmPopup* exit = exitRoot->AddComponent<ExitConfirmPopup>();
  exit->ExitInNoNet = exitView;
  // AddComponent came before ExitInNoNet was assigned, so Awake is called by hand once the view is
  // in place.
  exit->Awake();
  Frames(1);

  // Offline, the exit handler answers the press with its no-network view.
  eng::Application::SetInternetReachable(false);
  Key(true);
  Key(false);
  EXPECT_TRUE(exitView->activeSelf());
  EXPECT_TRUE(dialog->activeSelf());

  // Both views are closed again so that the second press has to open them itself.
  quit->UnShowUI();
  exit->NoClick();
  // Online and with ExitLink set, the same press makes the handler ask the web view bridge for the
  // exit view instead; the quit dialog opens either way.
  eng::Application::SetInternetReachable(true);
  Key(true);
  Key(false);
  EXPECT_TRUE(bridge->showExitView);
  EXPECT_TRUE(dialog->activeSelf());
}

}  // namespace
}  // namespace adtest
