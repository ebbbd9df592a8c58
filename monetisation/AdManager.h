#pragma once
// The monetisation controller: start-up into the menu scene, the per-page ad rules, the interstitial
// and rewarded-video rotations, the pending video reward and the forwarders to the kit's services.
// One instance lives in the first scene and survives every scene load (AdManager::instance).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Scene;
}

class AdManager : public eng::Component {
 public:
  enum class PageType { Menu = 0, LvlSelection = 1, Upgrade = 2, InGame = 3, LC = 4, LF = 5, PreLF = 6 };
  enum class RewardType { WelcomeGift = 0, Coins = 1, DoubleCoins = 2, Resume = 3, WatchVideoAgain = 4 };
  enum class RewardDescType { WelcomeGift = 0, WatchVideo = 1, Sharing = 2, Rating = 3, Notification = 4, Other = 5 };
  enum class GameCategory { Driving = 0, Simulation = 1, Action = 2, Racing = 3, Casual = 4, Tapping = 5, Match3 = 6, Other = 7 };
  using RewardVideoCallback = std::function<void(bool isRewarded)>;

  static void Describe(eng::TypeInfo<AdManager>& t);
  AdManager();
  ~AdManager() override;

  // --- editor-set and run state, in declared order ---
  eng::Ptr<eng::GameObject> Loading;
  GameCategory Game_Category = GameCategory::Driving;
  float menuAdDelay = 1.f;
  std::string AllCommonUrl;
  std::vector<int> RatingPopInLevels;
  std::vector<int> SharingPopInLevels;
  std::string ShareUrl;
  bool IsMenuAdOpened = false;
  float PopUpDelayTime = 1.f;
  int SessionCount = 0;
  int AdIndexAtRAdsList = 0;
  int AdIndexAtVideoRAdsList = 0;
  int WelcomeGiftReward = 0;
  int RewardToWatchAnotherVideo = 0;
  std::string RateDesc;
  std::string ShareDesc;
  std::array<int, 6> AdInPages{1, 0, 0, 4, 0, 6};
  std::vector<int> RotationAdsList{1, 2, 3};
  std::vector<int> RotationVideoAdsList{1, 2, 3};
  int AdDelay = 90;
  float LcAdDelay = 0.f;
  float LfAdDelay = 0.f;
  float PreLfAdDelay = 0.f;
  float LsAdDelay = 0.f;
  float UpgradeAdDelay = 0.f;
  int RateCoins = 0;
  int ShareCoins = 0;
  int VideoRewardCoins = 0;
  RewardType VideoRewardType = RewardType::WelcomeGift;
  float LastAdShownTime = 0.f;
  std::string menuAdImg;  // picture name; empty when none is set
  std::string MenuAdLinkTo;
  std::string MgLink;
  std::string ExitLink;
  bool IsMenuLoaded = false;
  std::string MenuAdUrl;
  std::vector<std::string> MgImgList;
  std::vector<std::string> MgLinkToList;
  static inline eng::Ptr<AdManager> instance;
  RewardVideoCallback RewardSuccessEvent;
  bool isPopUpOpened = false;
  int RotationAdCheckCount = 0;
  int RotationVideoAdCheckCount = 0;

  // --- start-up ---
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LoadFirstScene();
  eng::Routine OpenMenuScene(float waitTime, bool IsFromXml);
  void SetInitialAdIndex();
  void OnSceneLoaded(const eng::Scene& scene, const std::string& mode);

  // --- page rules ---
  void RunActions(PageType CurrentPage, int LvlNo, int score);
  bool CheckAndDisplayPopUp(int LvlNo);
  void ShowRatePopUp();
  void ShowSharePopUp();
  bool isWifi_OR_Data_Availble();

  // --- interstitials and rewarded videos ---
  void RequestAd();
  void RequestAdWithDelay();
  void RequestRewardVideo();
  void ShowAd();
  void setNextInterstitialAdIndex();
  void setNextVideoAdIndex();
  void ShowRewardVideo(int coins, RewardType type);
  void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
  void VideoWatchedSuccessfully(bool isRewarded);
  eng::Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);

  // --- social links and sharing (AdManagerSocial.cpp) ---
  void YoutubeSubscribe(int rewardCoins);
  void TwitterFollow(int rewardCoins);
  void FBLike(int rewardCoins);
  void InstagramFollow(int rewardCoins);
  // False when the Java share call failed (the reward step is then skipped).
  bool FacebookShare(int rewardCoins);
  void ShareIT();
  void GoToPush();
  void ShowSocialBtns();
  void HideSocialBtns();
  static void DescribeSocial(eng::TypeInfo<AdManager>& t);

  // --- forwarders ---
  void ShowLeaderBoards();
  void ShowAchievements();
  void SubmitScore(int score);
  void UnlockAchievements(int LvlNo);
  void ShowMoreGames();
  void ShowToast(std::string msg);
  void ShowLCMoreGames();
  void HideLCMoreGames();

  static const char* PageTypeName(PageType p);
  // The ad-list address for a category; empty for a value outside the list.
  static std::string AdListUrl(GameCategory c);

 private:
  // Plays a rewarded video on the emulated service of a network code and reports the result to
  // VideoWatchedSuccessfully once.
  void PlayRewardedVideo(int code);
  struct VideoClients;
  std::unique_ptr<VideoClients> videoClients_;
  int sceneLoadedId_ = -1;
};
