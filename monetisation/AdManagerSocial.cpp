// The ad manager's social operations: follow links, the kit's share calls, the push scene and the
// social reward panel.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameNames.h"
#include "monetisation/AdManager.h"
#include "monetisation/SocialRewardPanel.h"
#include "platform/android/AndroidHost.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using eng::Cat;
using eng::Log;

namespace {

// The maker's pages on each network.
constexpr const char* kYoutubeUrl = "https://www.youtube.com/@BusRaceStudio/videos";
// The four addresses differ in form from site to site, so each is kept whole, not built from a
// shared account name.
constexpr const char* kTwitterUrl = "https://twitter.com/BusRaceStudio";
constexpr const char* kFacebookUrl = "https://www.facebook.com/BusRaceStudio";
constexpr const char* kInstagramUrl = "https://www.instagram.com/busracestudio/";

// Opens the page and marks the channel used at once; the player is not waited for.
void Follow(AdManager& ads, const char* url, const char* usedKey, int rewardCoins) {
  eng::Application::OpenURL(url);
  // Written before any coins are due, and also when rewardCoins is 0, so the key records that the
  // page was opened, not that a reward was paid.
  eng::PlayerPrefs::SetString(usedKey, "true");
  // With 500 coins the routine gets a two-second wait and the Sharing description; with 0 or less
  // none is started. It runs on the manager, which outlives scene loads, not on the button that
  // was pressed.
  if (rewardCoins > 0) ads.StartRoutine(ads.AddCoinsWithDelay(2.f, rewardCoins, AdManager::RewardDescType::Sharing));
}

}  // namespace

// The strings are the names under which the type info knows these methods, so a social method
// added to this file needs its own entry here.
void AdManager::DescribeSocial(eng::TypeInfo<AdManager>& t) {
  t.method("YoutubeSubscribe", &AdManager::YoutubeSubscribe)
      .method("TwitterFollow", &AdManager::TwitterFollow)
      .method("FBLike", &AdManager::FBLike)
      .method("InstagramFollow", &AdManager::InstagramFollow)
      .method("FacebookShare", &AdManager::FacebookShare)
      .method("ShareIT", &AdManager::ShareIT)
      .method("GoToPush", &AdManager::GoToPush)
      .method("ShowSocialBtns", &AdManager::ShowSocialBtns)
      .method("HideSocialBtns", &AdManager::HideSocialBtns);
}


// The key strings are stored preferences: renaming one makes a channel the player has already used
// look unused.
void AdManager::YoutubeSubscribe(int rewardCoins) { Follow(*this, kYoutubeUrl, "YoutubeUsed", rewardCoins); }
void AdManager::TwitterFollow(int rewardCoins) { Follow(*this, kTwitterUrl, "TwitterUsed", rewardCoins); }
void AdManager::FBLike(int rewardCoins) { Follow(*this, kFacebookUrl, "FacebookUsed", rewardCoins); }
void AdManager::InstagramFollow(int rewardCoins) { Follow(*this, kInstagramUrl, "InstagramUsed", rewardCoins); }

// True means that the Java call returned without an exception; it does not tell whether the player
// finished the share.
bool AdManager::FacebookShare(int rewardCoins) {
  try {
    eng::android::JavaClass activity(eng::android::kWebViewActivity);
    activity.CallStatic("FBShare", ShareUrl);
  } catch (const eng::android::JavaException& e) {
    // The handle has released itself; the share did not happen, so nothing is paid.
    Log::Error(Cat("----- FacebookShare failed: ", e.what()));
    return false;
  }
  // Reached only after the call succeeded, since the handler above returns first. A reward of 0
  // still gives true.
  if (rewardCoins > 0) StartRoutine(AddCoinsWithDelay(2.f, rewardCoins, RewardDescType::Sharing));
  return true;
}

void AdManager::ShareIT() {
  try {
    eng::android::JavaClass activity(eng::android::kWebViewActivity);
    // Java receives the plain number 2 for Sharing, so renumbering RewardDescType changes what is
    // sent.
    activity.CallStatic("shareIt", static_cast<int>(RewardDescType::Sharing));
  } catch (const eng::android::JavaException& e) {
    Log::Error(Cat("----- ShareIT failed: ", e.what()));
  }
}

void AdManager::GoToPush() { eng::SceneManager::LoadScene(scenes::PushController.name); }

// The manager survives scene loads while the panel belongs to a scene, so the pointer is tested at
// each call.
void AdManager::ShowSocialBtns() {
  if (SocialRewardPanel::instance) SocialRewardPanel::instance->Open();
  else Log::Warning("AdManager.ShowSocialBtns: no SocialRewardPanel in the loaded scenes; skipped");
}
void AdManager::HideSocialBtns() {
  if (SocialRewardPanel::instance) SocialRewardPanel::instance->Close();
  else Log::Warning("AdManager.HideSocialBtns: no SocialRewardPanel in the loaded scenes; skipped");
}
