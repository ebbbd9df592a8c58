// The kit's social pop-ups and buttons as authored: each prefab loads under a canvas and its buttons
// reach the operations they are bound to.
#include <string>

#include "monetisation/RatePopup.h"
#include "monetisation/SharePopup.h"
#include "monetisation/SocialRewardPanel.h"
#include "platform/android/AndroidHost.h"
#include "platform/core/SceneFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "shell/PlayerData.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

class SocialPrefabs : public AdWorld {
 protected:
  // The first scene's ad manager, then a canvas holding the prefab.
  void Load(const std::string& prefab) {
    // The prefab name is spliced between two raw strings, so Load("RatePopup") asks for
    // prefabs/kit/social/RatePopup as the one child of the canvas. Press and Shown add "Canvas/"
    // in front of their paths for this reason.
    LoadSceneText(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [{"prefab": "prefabs/kit/social/)" +
                      prefab + R"("}]}]})",
                  "Menu");
    // The ad manager is made after the scene text is loaded, and the frame that follows runs with
    // both present.
    MakeFirstScene();
    Frames(1);
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the test goes on after
  // a missing object. The streamed path tells which press failed.
  void Press(const std::string& path) {
    eng::GameObject* go = eng::GameObject::Find("Canvas/" + path);
    ASSERT_NE(go, nullptr) << path;
    auto* b = go->GetComponent<eng::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->Press();
  }
  // False means that no object was found at the path, or that it or one of its parents is
  // inactive.
  bool Shown(const std::string& path) {
    eng::GameObject* go = eng::GameObject::Find("Canvas/" + path);
    return go && go->activeInHierarchy();
  }
};

TEST_F(SocialPrefabs, RatePopupRatesWithFiveStars) {
  Load("RatePopup");
  // A known amount is set before the rating, so the payout can be checked as exactly 100.
  ads->RateCoins = 100;
  ASSERT_TRUE(RatePopup::instance);
  RatePopup::instance->Open();
  Press("RatePopup/PopUp/Stars/Star5");
  EXPECT_TRUE(Shown("RatePopup/PopUp/Stars/Star5/Fill"));
  ASSERT_TRUE(Shown("RatePopup/PopUp/RateBtn"));
  const int before = PlayerData::GET_COINS();
  Press("RatePopup/PopUp/RateBtn");
  EXPECT_EQ(eng::PlayerPrefs::GetString("IsRated"), "true");
  // The rating is stored at once, but the coins are looked for only after 2.1 s.
  Seconds(2.1f);
  EXPECT_EQ(PlayerData::GET_COINS(), before + 100);
}

TEST_F(SocialPrefabs, SharePopupShares) {
  Load("SharePopup");
  ASSERT_TRUE(SharePopup::instance);
  SharePopup::instance->Open();
  Press("SharePopup/PopUp/ShareBtn");
  EXPECT_EQ(eng::PlayerPrefs::GetString("IsFBShared"), "true");
  EXPECT_TRUE(eng::android::AndroidHost::Get().Received("com.varnik.webviewhandler.WebViewActivity.FBShare"));
  EXPECT_FALSE(Shown("SharePopup"));
}

// Nothing is pressed to open the panel: loading it already offers Facebook. Using that channel
// stores its mark and brings up YouTube in the same press, with no frame in between.
TEST_F(SocialPrefabs, SocialPanelShowsOneChannelAndMovesOn) {
  Load("SocialRewardPanel");
  EXPECT_TRUE(Shown("SocialRewardPanel/FacebookBtn"));
  EXPECT_FALSE(Shown("SocialRewardPanel/YoutubeBtn"));
  Press("SocialRewardPanel/FacebookBtn");
  EXPECT_EQ(eng::PlayerPrefs::GetString("FacebookUsed"), "true");
  EXPECT_TRUE(Shown("SocialRewardPanel/YoutubeBtn"));
  Press("SocialRewardPanel/CloseBtn");
  EXPECT_FALSE(Shown("SocialRewardPanel"));
}

TEST_F(SocialPrefabs, StandAloneButtonsReachTheAdManager) {
  Load("SocialButtons");
  Press("SocialButtons/InstagramFollowBtn");
  EXPECT_EQ(eng::PlayerPrefs::GetString("InstagramUsed"), "true");
  Press("SocialButtons/FacebookShareBtn");
  EXPECT_TRUE(eng::android::AndroidHost::Get().Received("com.varnik.webviewhandler.WebViewActivity.FBShare"));
}

TEST_F(SocialPrefabs, FreeCoinsAndGamesServicePrefabsLoad) {
  // These four are only resolved to a prefab, without a canvas or an ad manager; err carries the
  // loader's reason into the failure message.
  for (const char* p : {"FreeCoinsVideoButton", "GamesServiceButtons", "GamesServiceManager", "CoinTip"}) {
    std::string err;
    EXPECT_NE(eng::SceneFiles::Prefab(std::string("prefabs/kit/social/") + p, err), nullptr) << p << ": " << err;
  }
}

}  // namespace
}  // namespace adtest
