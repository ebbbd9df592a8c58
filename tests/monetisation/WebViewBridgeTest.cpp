// The web-view bridge: which page the back key closes or opens, the flags it keeps, the Java side's
// callbacks by object name, and a failing Java call leaving the flags as they were.
#include "monetisation/NativeWebViewBridge.h"
#include "platform/android/AndroidHost.h"
#include "platform/core/Application.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::android::AndroidHost;

// The tests press the back key, call the bridge or make the host raise the Java side's callbacks,
// then compare three records: the bridge's flags showWebView and showExitView, the calls the host
// received and the page or toast it shows. The flags decide what the next back press does, so most
// tests set them up first and read them last. SetUp gives the ad manager the two page addresses
// before the bridge exists, and the bridge sends those addresses to Java.
class WebViewBridgeTest : public AdWorld {
 protected:
  void SetUp() override {
    AdWorld::SetUp();
    MakeAdManager();
    ads->MgLink = "https://kit.example/more";
    ads->ExitLink = "https://kit.example/exit";
    bridge = Make("NativeWebViewBridge")->AddComponent<NativeWebViewBridge>();
  }
  // Adds the Java class name, so Got("hideWebView") asks the host about
  // "WebViewActivity.hideWebView".
  bool Got(const std::string& method, const std::vector<std::string>& args = {}) {
    return AndroidHost::Get().Received(std::string("WebViewActivity.") + method, args);
  }
  NativeWebViewBridge* bridge = nullptr;
};

TEST_F(WebViewBridgeTest, BackKeyOpensTheExitPageThenClosesIt) {
  EXPECT_EQ(NativeWebViewBridge::instance.get(), bridge);
  bridge->BackPressedAction();
  EXPECT_TRUE(Got("showExitView", {"https://kit.example/exit"}));
  EXPECT_TRUE(bridge->showExitView);
  EXPECT_EQ(AndroidHost::Get().view().page, AndroidHost::Page::Exit);
  bridge->BackPressedAction();
  EXPECT_TRUE(Got("hideWebView"));
  EXPECT_FALSE(bridge->showExitView);
  EXPECT_EQ(AndroidHost::Get().view().page, AndroidHost::Page::None);
}

TEST_F(WebViewBridgeTest, BackKeyClosesTheMoreGamesPageFirst) {
  bridge->ShowMoreGames();
  EXPECT_TRUE(Got("showMoreGamesView"));
  // With both flags set, one press has to choose: it hides the more games page and clears only
  // that page's flag.
  bridge->showExitView = true;
  bridge->BackPressedAction();
  EXPECT_TRUE(Got("hideWebView"));
  EXPECT_FALSE(bridge->showWebView);
  EXPECT_TRUE(bridge->showExitView);
}

TEST_F(WebViewBridgeTest, TheHideCallbackFromJavaClearsBothFlagsSoTheExitPageOpensAgain) {
  bridge->ShowMoreGames();
  bridge->showExitView = true;
  AndroidHost::Get().WebViewClose();  // the player closes the page inside the web view
  Frames(1);
  EXPECT_FALSE(bridge->showWebView);
  EXPECT_FALSE(bridge->showExitView);
  bridge->BackPressedAction();
  EXPECT_TRUE(bridge->showExitView);
}

TEST_F(WebViewBridgeTest, OpenLinkAndExitAppArriveByObjectName) {
  AndroidHost::Get().WebViewOpenLink("com.busrace.towtruck");
  Frames(1);
  EXPECT_EQ(eng::Application::openedURLs().back(), "market://details?id=com.busrace.towtruck");
  EXPECT_TRUE(Logged("---------- OpenLink=com.busrace.towtruck"));
  // Checked before WebViewExit, so the quit request seen below can only come from the exit
  // callback.
  EXPECT_FALSE(eng::Application::quitRequested());
  AndroidHost::Get().WebViewExit();
  Frames(1);
  EXPECT_TRUE(Logged("----------ExitApp---"));
  EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(WebViewBridgeTest, OpenLinkRefusesAnIdThatIsNotAPackageName) {
  for (const char* id : {"", "com.x&referrer=evil", "com.x id", "javascript:alert(1)", "com.x/../y"}) {
    SCOPED_TRACE(id);
    // Counted afresh for each id, so the check holds whatever earlier calls have opened.
    size_t opened = eng::Application::openedURLs().size();
    bridge->OpenLink(id);
    EXPECT_EQ(eng::Application::openedURLs().size(), opened);
  }
  EXPECT_TRUE(Logged("is not a package name; nothing opened"));
}

TEST_F(WebViewBridgeTest, PreloadAndToastSendTheAdManagersAddresses) {
  bridge->LoadDummyUrls();
  EXPECT_TRUE(Got("LoadDummyExitView", {"https://kit.example/exit"}));
  EXPECT_TRUE(Got("LoadDummyMoreGamesView", {"https://kit.example/more"}));
  ads->ShowToast("Reward added");  // through the ad manager's forwarder
  EXPECT_TRUE(Logged("----------- callToShowToastMsg"));
  EXPECT_TRUE(Got("ShowToastMessage", {"Reward added"}));
  EXPECT_EQ(AndroidHost::Get().view().toast, "Reward added");
}

TEST_F(WebViewBridgeTest, AFailingCallIsPassedOnAndLeavesTheBackKeyFlagsButShowMoreGamesSetsItsFlagFirst) {
  AndroidHost::Get().Fail("WebViewActivity.showExitView");
  EXPECT_THROW(bridge->BackPressedAction(), eng::android::JavaException);
  // The Java call throws before the flag is set, so the next back press tries the exit page again.
  EXPECT_FALSE(bridge->showExitView);
  AndroidHost::Get().Fail("WebViewActivity.showMoreGamesView");
  EXPECT_THROW(bridge->ShowMoreGames(), eng::android::JavaException);
  // Here the flag is set ahead of the Java call and stays true although the call threw.
  EXPECT_TRUE(bridge->showWebView);
  // Both calls ended in an exception, yet no Java handle may stay open.
  EXPECT_EQ(AndroidHost::Get().openHandles(), 0);
  // The failure set for showMoreGamesView is still in force, so this call meets the same
  // exception.
  ads->ShowMoreGames();  // a scene binding or forwarder: logged, not thrown
  EXPECT_TRUE(Logged("NativeWebViewBridge.ShowMoreGames: java.lang.RuntimeException"));
}

}  // namespace
}  // namespace adtest
