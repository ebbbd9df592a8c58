/*
 * Binds the monetisation classes to the text names under which the engine's type registry knows
 * them, and hooks the ad facade's reset into the runtime's teardown. The work is one flat pass
 * without conditions, so a type added to this folder needs both its include above and a Register
 * line below. Nothing is created here; the classes describe their own fields and methods in their
 * static Describe functions.
 */
#include "monetisation/RegisterMonetisation.h"

#include "monetisation/AchievementsButton.h"
#include "monetisation/AdManager.h"
#include "monetisation/ExitConfirmPopup.h"
#include "monetisation/FacebookLikeButton.h"
#include "monetisation/FacebookShareButton.h"
#include "monetisation/FreeCoinsVideoButton.h"
#include "monetisation/GamesServiceManager.h"
#include "monetisation/InstagramFollowButton.h"
#include "monetisation/LeaderboardsButton.h"
#include "monetisation/MenuAdPopup.h"
#include "monetisation/MoreGames.h"
#include "monetisation/MoreGamesList.h"
#include "monetisation/NativeWebViewBridge.h"
#include "monetisation/PanelMask.h"
#include "monetisation/QuitGameNormal.h"
#include "monetisation/RateButton.h"
#include "monetisation/RateMoreGame.h"
#include "monetisation/RatePopup.h"
#include "monetisation/RewardHandler.h"
#include "monetisation/SampleCrashContinuePopup.h"
#include "monetisation/SampleGameplayPage.h"
#include "monetisation/SampleLevelCompletePopup.h"
#include "monetisation/SampleLevelFailedPopup.h"
#include "monetisation/SampleLevelSelectPage.h"
#include "monetisation/SampleMenuPage.h"
#include "monetisation/SampleUpgradePage.h"
#include "monetisation/ScrollViewController.h"
#include "monetisation/SharePopup.h"
#include "monetisation/SocialRewardButton.h"
#include "monetisation/SocialRewardPanel.h"
#include "monetisation/SubscribeButton.h"
#include "monetisation/TavroSdk.h"
#include "monetisation/TextAsset.h"
#include "monetisation/TwitterFollowButton.h"
#include "monetisation/UISdkInterstitial.h"
#include "monetisation/UISdkMoreGame.h"
#include "monetisation/YoutubeSubscribeButton.h"
#include "platform/core/Registry.h"

// The template argument and the string must be kept in step by hand: the compiler checks the
// class, but a misspelt string still builds and registers the type under the wrong name.
void RegisterMonetisation(eng::Runtime& rt) {
  using eng::TypeRegistry;
  TypeRegistry::Register<AchievementsButton>("AchievementsButton");
  // The sample pages and pop-ups reach this type through its static instance and test that for
  // null first, so they keep working in a scene without an ad manager.
  TypeRegistry::Register<AdManager>("AdManager");
  TypeRegistry::Register<ExitConfirmPopup>("ExitConfirmPopup");
  TypeRegistry::Register<FacebookLikeButton>("FacebookLikeButton");
  TypeRegistry::Register<FacebookShareButton>("FacebookShareButton");
  TypeRegistry::Register<FreeCoinsVideoButton>("FreeCoinsVideoButton");
  TypeRegistry::Register<GamesServiceManager>("GamesServiceManager");
  TypeRegistry::Register<InstagramFollowButton>("InstagramFollowButton");
  TypeRegistry::Register<LeaderboardsButton>("LeaderboardsButton");
  TypeRegistry::Register<MenuAdPopup>("MenuAdPopup");
  TypeRegistry::Register<MoreGames>("MoreGames");
  TypeRegistry::Register<MoreGamesList>("MoreGamesList");
  TypeRegistry::Register<NativeWebViewBridge>("NativeWebViewBridge");
  TypeRegistry::Register<PanelMask>("PanelMask");
  TypeRegistry::Register<QuitGameNormal>("QuitGameNormal");
  TypeRegistry::Register<RateButton>("RateButton");
  TypeRegistry::Register<RateMoreGame>("RateMoreGame");
  // Its success event is a static member and outlives any single pop-up, so a listening component
  // has to remove itself by its owner key before it goes away.
  TypeRegistry::Register<RatePopup>("RatePopup");
  // Depends on AdManager at run time: it reads the type and amount of the video reward from there
  // and does nothing when no manager exists.
  TypeRegistry::Register<RewardHandler>("RewardHandler");
  // The Sample types form one demo flow: menu, level select, upgrade, gameplay, then the complete
  // pop-up or the crash pop-up, which leads on to the failed one. They share the chosen level
  // through SampleGameplayPage::CurrentLvl.
  TypeRegistry::Register<SampleCrashContinuePopup>("SampleCrashContinuePopup");
  TypeRegistry::Register<SampleGameplayPage>("SampleGameplayPage");
  TypeRegistry::Register<SampleLevelCompletePopup>("SampleLevelCompletePopup");
  TypeRegistry::Register<SampleLevelFailedPopup>("SampleLevelFailedPopup");
  TypeRegistry::Register<SampleLevelSelectPage>("SampleLevelSelectPage");
  TypeRegistry::Register<SampleMenuPage>("SampleMenuPage");
  TypeRegistry::Register<SampleUpgradePage>("SampleUpgradePage");
  // Works together with UISdkInterstitial, registered below: it writes that class's static _index
  // and borrows its dot painting.
  TypeRegistry::Register<ScrollViewController>("ScrollViewController");
  TypeRegistry::Register<SharePopup>("SharePopup");
  TypeRegistry::Register<SocialRewardButton>("SocialRewardButton");
  TypeRegistry::Register<SocialRewardPanel>("SocialRewardPanel");
  TypeRegistry::Register<SubscribeButton>("SubscribeButton");
  TypeRegistry::Register<TavroSdk>("TavroSdk");
  TypeRegistry::Register<TextAsset>("TextAsset");
  TypeRegistry::Register<TwitterFollowButton>("TwitterFollowButton");
  TypeRegistry::Register<UISdkInterstitial>("UISdkInterstitial");
  TypeRegistry::Register<UISdkMoreGame>("UISdkMoreGame");
  TypeRegistry::Register<YoutubeSubscribeButton>("YoutubeSubscribeButton");
  // The facade's ad clients and callbacks belong to the run that made them.
  rt.AtTeardown(&TavroSdk::ResetRun);
}
