// The share pop-up and the ad manager's share calls: the flag is stored before the share, the coins
// come 2 s later, and a failed Java call stops both the pay-out and the close.
#include <string>

#include "monetisation/SharePopup.h"
#include "platform/android/AndroidHost.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/PlayerData.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::android::AndroidHost;

// Builds the share pop-up on top of the first scene. The texts and coins come from the ad manager,
// so the tests set them there and not on the pop-up.
class Share : public AdWorld {
 protected:
  void MakePopup() {
    MakeFirstScene();
    ads->ShareUrl = "https://share.example/busrace";
    eng::GameObject* root = MakeUi("SharePopup");
    panel = MakeUi("PopUp", root->transform());
    close = MakeUi("CloseBtn", panel->transform());
    descText = MakeUi("Desc", panel->transform())->AddComponent<eng::Text>();
    descText->text = "scene text";
    popup = root->AddComponent<SharePopup>();
    popup->PopUp = panel;
    popup->CloseBtn = close;
    popup->Desc = descText;
    Frames(1);
  }
  SharePopup* popup = nullptr;
  eng::GameObject *panel = nullptr, *close = nullptr;
  eng::Text* descText = nullptr;
};

TEST_F(Share, ShareClickMarksSharesClosesAndPaysLater) {
  MakePopup();
  ads->ShareCoins = 200;
  popup->Open();
  const int before = PlayerData::GET_COINS();
  popup->ShareClick();
  EXPECT_EQ(eng::PlayerPrefs::GetString("IsFBShared"), "true");
  // The host records the Java call under its full name with its arguments, so this checks both the
  // method and the address handed over.
  EXPECT_TRUE(AndroidHost::Get().Received("com.varnik.webviewhandler.WebViewActivity.FBShare",
                                          {"https://share.example/busrace"}));
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // The wait is bracketed at 1.9 s and 2.1 s, with the pop-up already closed.
  Seconds(1.9f);
  EXPECT_EQ(PlayerData::GET_COINS(), before);
  Seconds(0.2f);
  // The share itself pays nothing: only ShareCoins arrive.
  EXPECT_EQ(PlayerData::GET_COINS(), before + 200);
  EXPECT_EQ(desc->text, "Thank you for Sharing!");
  EXPECT_EQ(AndroidHost::Get().openHandles(), 0);
}

TEST_F(Share, FailedShareKeepsThePopupOpenAndUnpaid) {
  MakePopup();
  ads->ShareCoins = 200;
  popup->Open();
  // Makes this one Java call fail. The flag is written before the call and so stays "true", while
  // closing and paying come after it and are not reached.
  AndroidHost::Get().Fail("com.varnik.webviewhandler.WebViewActivity.FBShare");
  const int before = PlayerData::GET_COINS();
  popup->ShareClick();
  EXPECT_EQ(eng::PlayerPrefs::GetString("IsFBShared"), "true");
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  // The handles opened for the call are released even though it failed.
  EXPECT_EQ(AndroidHost::Get().openHandles(), 0);
  // Runs past the 2 s delay, so a payment that had been scheduled after all would be seen.
  Seconds(3.f);
  EXPECT_EQ(PlayerData::GET_COINS(), before);
}

// Calls the ad manager directly, as a page without the pop-up would. Storing the flag belongs to
// the pop-up's click, so the key stays absent, and the amount passed in is the only one paid:
// first 0, then 150.
TEST_F(Share, PageShareStoresNoFlagAndPaysOnlyItsOwnCoins) {
  MakePopup();
  const int before = PlayerData::GET_COINS();
  ads->FacebookShare(0);
  Seconds(3.f);
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("IsFBShared"));
  EXPECT_EQ(PlayerData::GET_COINS(), before);
  ads->FacebookShare(150);
  Seconds(2.1f);
  EXPECT_EQ(PlayerData::GET_COINS(), before + 150);
}

TEST_F(Share, ShareItSendsTheSharingKind) {
  MakePopup();
  ads->ShareIT();
  // The kind crosses to Java as the text "2", not as a number.
  EXPECT_TRUE(AndroidHost::Get().Received("com.varnik.webviewhandler.WebViewActivity.shareIt", {"2"}));
}

TEST_F(Share, DescriptionComesFromTheAdManagerWhenSet) {
  MakePopup();
  popup->Open();
  EXPECT_EQ(descText->text, "scene text");
  ads->ShareDesc = "Share with friends";
  // Opened again without being closed: the description is read from the ad manager on each Open,
  // and an unset one leaves the scene's text alone.
  popup->Open();
  EXPECT_EQ(descText->text, "Share with friends");
}

TEST_F(Share, CloseButtonGrowsInAfterTwoAndAHalfSeconds) {
  MakePopup();
  popup->Open();
  EXPECT_FLOAT_EQ(panel->transform()->localPosition.y, 1000.f);
  // Just before 2.5 s the button still has scale 0; at 3.1 s in total it has grown to full size in
  // x and y.
  Seconds(2.4f);
  EXPECT_FLOAT_EQ(close->transform()->localScale.x, 0.f);
  Seconds(0.7f);
  EXPECT_NEAR(close->transform()->localScale.x, 1.f, 1e-3f);
  EXPECT_NEAR(close->transform()->localScale.y, 1.f, 1e-3f);
}

TEST_F(Share, GoToPushLoadsThePushScene) {
  MakePopup();
  // Puts the target scene on the build list before GoToPush asks for it; the frame after the call
  // lets the load take effect.
  engine->SetBuildList({"Startup", "Menu", "PushController"}, "scenes");
  ads->GoToPush();
  Frames(1);
  EXPECT_EQ(SceneName(), "PushController");
}

}  // namespace
}  // namespace adtest
