/*
 * Decides when interstitials, rewarded videos and rate or share prompts are due, and forwards
 * other requests to the kit's singletons. RunActions applies the rules of a page and schedules
 * ShowAd or a prompt after that page's delay. Two rotation lists, each with its own index, choose
 * the service for the next ad; SetInitialAdIndex must run before either is used. The outcome of a
 * video comes back through ReportVideo to VideoWatchedSuccessfully, which tells either the pending
 * callback or the RewardHandler. The object survives scene loads, so the time of the last ad and
 * the rotation carry over from scene to scene.
 */
#include "monetisation/AdManager.h"
#include "GameNames.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "monetisation/GamesServiceManager.h"
#include "monetisation/MenuAdPopup.h"
#include "monetisation/MoreGamesList.h"
#include "monetisation/NativeWebViewBridge.h"
#include "monetisation/RatePopup.h"
#include "monetisation/RewardHandler.h"
#include "monetisation/SharePopup.h"
#include "monetisation/TavroSdk.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdEmulator.h"
#include "platform/services/AdNetworkClient.h"
#include "platform/services/EngineAdService.h"
#include "shell/Saturating.h"
#include "shell/WelcomeGiftPopup.h"

using eng::Cat;
using eng::Log;
using eng::PlayerPrefs;

namespace {

// Publisher file host of the ad lists; nothing downloads them.
constexpr const char* kAdListFolder = "https://files.example.com/busrace/adlists/";
// How long the engine's ad service may take to have a video ready before the request counts as failed.
constexpr float kEngineVideoWait = 10.f;

// The manager is looked up when the outcome arrives, not when the video was requested, because it
// may be gone by then.
void ReportVideo(bool rewarded) {
  if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(rewarded);
}

// The kit's collaborators live on objects of other scenes; a step whose collaborator is not there is
// skipped, and the log says so.
template <class T>
T* Present(const eng::Ptr<T>& p, const char* type, const char* step) {
  // Only warns; the result can still be null and each caller has to test it.
  if (!p) Log::Warning(Cat("AdManager.", step, ": no ", type, " in the loaded scenes; skipped"));
  return p.get();
}

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// One rotation advance: at least one step, zero entries skipped, at most three probes.
void Advance(int& index, int& probes, const std::vector<int>& list) {
  const int n = static_cast<int>(list.size());
  // An empty list leaves the index alone. After SetInitialAdIndex that is -1, which the show
  // methods take as no ad to play.
  if (n == 0) return;
  // With the list {1, 0, 3} and index 0, the first probe lands on the zero and the second stops at
  // index 2. The count comes from the caller and must be reset to 0 beforehand, or the search ends
  // early. If three probes in a row meet zeros, the index rests on a zero entry.
  do {
    ++probes;
    ++index;
    if (index >= n) index = 0;
  } while (list[static_cast<size_t>(index)] == 0 && probes < 3);
}

// A rewarded-video client of the network for codes 1 and 2 that reports each requested video once.
class VideoPlayer {
 public:
  // The client raises its events on its own thread: each is handed to the main thread, and dropped
  // there once this player is gone.
  explicit VideoPlayer(std::string unit) : client_(std::move(unit)) {
    using eng::MainThread;
    client_.OnAdLoaded = MainThread::Handoff(alive_, [this] {
      // A loaded video is shown only if a request is still waiting for it.
      if (!wanted_) return;
      if (!client_.Show()) Finish(false);
    });
    client_.OnAdFailedToLoad = MainThread::Handoff(alive_, [this] {
      if (wanted_) Finish(false);
    });
    // The reward is only noted here and reported when the ad closes, so the game hears one result
    // per video. Closing before the reward event reports false.
    client_.OnUserEarnedReward = MainThread::Handoff(alive_, [this] { earned_ = true; });
    client_.OnAdClosed = MainThread::Handoff(alive_, [this] { Finish(earned_); });
    client_.OnAdFailedToShow = MainThread::Handoff(alive_, [this] { Finish(false); });
  }
  void Play() {
    if (wanted_) {
      // One video at a time per service: a second request fails in the next frame.
      eng::ads::AdEmulator::Get().Post([] { ReportVideo(false); });
      return;
    }
    // Set before Load because the load events are ignored while no video is wanted.
    wanted_ = true;
    earned_ = false;
    if (client_.IsLoaded()) {
      if (!client_.Show()) Finish(false);
    } else {
      // Play returns here; the OnAdLoaded handler shows the video later, or the failure handler
      // reports false.
      client_.Load();
    }
  }

 private:
  void Finish(bool rewarded) {
    // The flags are cleared before the report, because the receiver may ask for the next video at
    // once and Play would otherwise turn it down as a second request.
    wanted_ = false;
    earned_ = false;
    ReportVideo(rewarded);
  }
  // The life token passed to each Handoff; it ends with the player, and that is how late events
  // are recognised.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  eng::ads::RewardedVideoClient client_;
  bool wanted_ = false;
  bool earned_ = false;
};

// Waits (on unscaled time) for the engine's ad service to have a video, then plays it. The service
// is the SDK facade's: it initialises it, and its video placement is the one played here.
eng::Routine PlayEngineVideo() {
  using eng::ads::EngineAdService;
  const double start = eng::Time::realtimeSinceStartup;
  // Asks again every 0.1 seconds and gives up after 10. Each way out of this routine makes one
  // report: false on the timeout, or the result of the show.
  while (!EngineAdService::IsReady(TavroSdk::kVideoPlacement)) {
    if (eng::Time::realtimeSinceStartup - start >= kEngineVideoWait) {
      // Changes only the log; the request fails the same way whether the service was never set up
      // or merely had no video.
      if (!EngineAdService::isInitialized())
        Log::Warning("------- The engine ad service is not initialised (no TavroSdk): no video");
      ReportVideo(false);
      co_return;
    }
    co_await eng::WaitRealtime{0.1};
  }
  EngineAdService::Show(TavroSdk::kVideoPlacement, [](eng::ads::ShowResult r) {
    // Only a video watched to its end earns the reward; any other result counts as false.
    ReportVideo(r == eng::ads::ShowResult::Finished);
  });
}

}  // namespace

// One player for each service, so a video pending on one does not block a request on the other.
struct AdManager::VideoClients {
  VideoPlayer mediation{"mediation-rewarded"};
  VideoPlayer network{"network-rewarded"};
};

AdManager::AdManager() : AllCommonUrl(std::string(kAdListFolder) + "allcomman.xml"),
                         ShareUrl("market://details?id=com.busrace.game") {}
// Defined here, where VideoClients is a complete type, because the owning pointer needs that to
// delete it.
AdManager::~AdManager() = default;

void AdManager::Describe(eng::TypeInfo<AdManager>& t) {
  t.enumeration<GameCategory>("AdManager.GameCategory", {
      {"Driving", GameCategory::Driving}, {"Simulation", GameCategory::Simulation},
      {"Action", GameCategory::Action}, {"Racing", GameCategory::Racing}, {"Casual", GameCategory::Casual},
      {"Tapping", GameCategory::Tapping}, {"Match3", GameCategory::Match3}, {"Other", GameCategory::Other}})
      .enumeration<RewardType>("AdManager.RewardType", {
          {"WelcomeGift", RewardType::WelcomeGift}, {"Coins", RewardType::Coins},
          {"DoubleCoins", RewardType::DoubleCoins}, {"Resume", RewardType::Resume},
          {"WatchVideoAgain", RewardType::WatchVideoAgain}})
      .field("Loading", &AdManager::Loading)
      .field("Game_Category", &AdManager::Game_Category)
      .field("menuAdDelay", &AdManager::menuAdDelay)
      .field("AllCommonUrl", &AdManager::AllCommonUrl)
      .field("RatingPopInLevels", &AdManager::RatingPopInLevels)
      .field("SharingPopInLevels", &AdManager::SharingPopInLevels)
      .field("ShareUrl", &AdManager::ShareUrl)
      .field("IsMenuAdOpened", &AdManager::IsMenuAdOpened)
      .field("PopUpDelayTime", &AdManager::PopUpDelayTime)
      .field("SessionCount", &AdManager::SessionCount)
      .field("AdIndexAtRAdsList", &AdManager::AdIndexAtRAdsList)
      .field("AdIndexAtVideoRAdsList", &AdManager::AdIndexAtVideoRAdsList)
      .field("WelcomeGiftReward", &AdManager::WelcomeGiftReward)
      .field("RewardToWatchAnotherVideo", &AdManager::RewardToWatchAnotherVideo)
      .field("RateDesc", &AdManager::RateDesc)
      .field("ShareDesc", &AdManager::ShareDesc)
      .field("AdInPages", &AdManager::AdInPages)
      .field("RotationAdsList", &AdManager::RotationAdsList)
      .field("RotationVideoAdsList", &AdManager::RotationVideoAdsList)
      .field("AdDelay", &AdManager::AdDelay)
      .field("LcAdDelay", &AdManager::LcAdDelay)
      .field("LfAdDelay", &AdManager::LfAdDelay)
      .field("PreLfAdDelay", &AdManager::PreLfAdDelay)
      .field("LsAdDelay", &AdManager::LsAdDelay)
      .field("UpgradeAdDelay", &AdManager::UpgradeAdDelay)
      .field("RateCoins", &AdManager::RateCoins)
      .field("ShareCoins", &AdManager::ShareCoins)
      .field("VideoRewardCoins", &AdManager::VideoRewardCoins)
      .field("VideoRewardType", &AdManager::VideoRewardType)
      .field("LastAdShownTime", &AdManager::LastAdShownTime)
      .field("menuAdImg", &AdManager::menuAdImg)
      .field("MenuAdLinkTo", &AdManager::MenuAdLinkTo)
      .field("MgLink", &AdManager::MgLink)
      .field("ExitLink", &AdManager::ExitLink)
      .field("IsMenuLoaded", &AdManager::IsMenuLoaded)
      .field("MenuAdUrl", &AdManager::MenuAdUrl)
      .field("MgImgList", &AdManager::MgImgList)
      .field("MgLinkToList", &AdManager::MgLinkToList)
      .static_field("instance", &AdManager::instance)
      .field("isPopUpOpened", &AdManager::isPopUpOpened)
      .field("RotationAdCheckCount", &AdManager::RotationAdCheckCount)
      .field("RotationVideoAdCheckCount", &AdManager::RotationVideoAdCheckCount)
      .method("LoadFirstScene", &AdManager::LoadFirstScene)
      .method("SetInitialAdIndex", &AdManager::SetInitialAdIndex)
      .method("CheckAndDisplayPopUp", &AdManager::CheckAndDisplayPopUp)
      .method("ShowRatePopUp", &AdManager::ShowRatePopUp)
      .method("ShowSharePopUp", &AdManager::ShowSharePopUp)
      .method("isWifi_OR_Data_Availble", &AdManager::isWifi_OR_Data_Availble)
      .method("RequestAd", &AdManager::RequestAd)
      .method("RequestAdWithDelay", &AdManager::RequestAdWithDelay)
      .method("RequestRewardVideo", &AdManager::RequestRewardVideo)
      .method("ShowAd", &AdManager::ShowAd)
      .method("setNextInterstitialAdIndex", &AdManager::setNextInterstitialAdIndex)
      .method("setNextVideoAdIndex", &AdManager::setNextVideoAdIndex)
      .method("VideoWatchedSuccessfully", &AdManager::VideoWatchedSuccessfully)
      .method("ShowLeaderBoards", &AdManager::ShowLeaderBoards)
      .method("ShowAchievements", &AdManager::ShowAchievements)
      .method("SubmitScore", &AdManager::SubmitScore)
      .method("UnlockAchievements", &AdManager::UnlockAchievements)
      .method("ShowMoreGames", &AdManager::ShowMoreGames)
      .method("ShowToast", &AdManager::ShowToast)
      .method("ShowLCMoreGames", &AdManager::ShowLCMoreGames)
      .method("HideLCMoreGames", &AdManager::HideLCMoreGames);
  // Adds further entries to the same type description.
  DescribeSocial(t);
}

std::string AdManager::AdListUrl(GameCategory c) {
  const char* file = nullptr;
  switch (c) {
    case GameCategory::Driving: file = "Driving.xml"; break;
    case GameCategory::Simulation: file = "Simulation.xml"; break;
    case GameCategory::Action: file = "Action.xml"; break;
    case GameCategory::Racing: file = "Racing.xml"; break;
    case GameCategory::Casual: file = "Casual.xml"; break;
    case GameCategory::Tapping: file = "Tapping.xml"; break;
    case GameCategory::Match3: file = "Match3.xml"; break;
    case GameCategory::Other: file = "Innovative.xml"; break;
  }
  // A value outside the enumeration matches no case and gives an empty string instead of a broken
  // address.
  return file ? std::string(kAdListFolder) + file : std::string();
}

const char* AdManager::PageTypeName(PageType p) {
  switch (p) {
    case PageType::Menu: return "Menu";
    case PageType::LvlSelection: return "LvlSelection";
    case PageType::Upgrade: return "Upgrade";
    case PageType::InGame: return "InGame";
    case PageType::LC: return "LC";
    case PageType::LF: return "LF";
    case PageType::PreLF: return "PreLF";
  }
  // Null for a value outside the enumeration; RunActions then logs the number instead.
  return nullptr;
}

// ---------------------------------------------------------------- start-up

void AdManager::Awake() {
  instance = this;
  // Puts the last ad one full delay into the past, so the first is allowed at once: with a delay
  // of 30 this is -30, and the next ad is due at time 0.
  LastAdShownTime = -static_cast<float>(AdDelay);
  MenuAdUrl = AdListUrl(Game_Category);
  videoClients_ = std::make_unique<VideoClients>();
  // The whole object (with the loading overlay and the pop-ups under it) lives for the run.
  eng::DontDestroyOnLoad(transform()->root()->gameObject());
}

void AdManager::OnEnable() {
  // The handler captures this object, so OnDisable has to remove it; the id is kept for that.
  sceneLoadedId_ = eng::Engine::Get().AddSceneLoaded(
      [this](const eng::Scene& s, const std::string& mode) { OnSceneLoaded(s, mode); });
}

void AdManager::OnDisable() {
  // A negative id means not subscribed, so disabling twice removes nothing twice.
  if (sceneLoadedId_ >= 0) eng::Engine::Get().RemoveSceneLoaded(sceneLoadedId_);
  sceneLoadedId_ = -1;
}

void AdManager::Start() {
  if (Loading) Loading->SetActive(true);
  LoadFirstScene();
  SessionCount = PlayerPrefs::GetInt("SessionCount", 0);
  // SessionCount holds the number of earlier sessions, while the stored value already includes
  // this one: the first run keeps 0 and stores 1. The saturating addition stops at the limit
  // instead of overflowing.
  PlayerPrefs::SetInt("SessionCount", saturating::Add(SessionCount, 1));
  gameObject()->name = "AdManager";
  SetInitialAdIndex();
}

// The first run offers the gift and does not load the menu. With the key stored, a later call or a
// later run takes the other branch.
void AdManager::LoadFirstScene() {
  if (Loading) Loading->SetActive(false);
  if (!PlayerPrefs::HasKey("IsGotWelcomeGift")) {
    Log::Info("------Give welcome gift");
    // Written before the pop-up opens, so the gift is offered once even if the game is closed
    // while it shows.
    PlayerPrefs::SetString("IsGotWelcomeGift", "true");
    if (WelcomeGiftPopup::instance) WelcomeGiftPopup::instance->Open();
  } else if (!IsMenuLoaded) {
    Log::Info("------OpenMenuScene");
    if (Loading) Loading->SetActive(true);
    // Without a menu ad image the menu waits 8 seconds, which leaves time for one to arrive; with
    // an image there is no wait.
    StartRoutine(OpenMenuScene(menuAdImg.empty() ? 8.f : 0.f, false));
  }
}

eng::Routine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
  co_await eng::Wait{waitTime};
  // Tested after the wait because several of these routines may be pending; the first one through
  // loads the menu and the others end here.
  if (IsMenuLoaded) co_return;
  Log::Info(Cat("-------- CallToOpenMenuScene IsFromXml=", IsFromXml));
  CancelInvoke("OpenMenuScene");
  eng::SceneManager::LoadScene(scenes::Menu.buildIndex);
  IsMenuLoaded = true;
}

void AdManager::SetInitialAdIndex() {
  Log::Info("---- SetInitialAdIndex");
  // Starting at -1 makes the first advance land on entry 0, or on a later one if that entry is
  // zero.
  AdIndexAtRAdsList = -1;
  AdIndexAtVideoRAdsList = -1;
  // Each count goes back to 0 before its advance, which gives the search its full three probes.
  RotationAdCheckCount = 0;
  setNextInterstitialAdIndex();
  RotationVideoAdCheckCount = 0;
  setNextVideoAdIndex();
}

void AdManager::OnSceneLoaded(const eng::Scene& scene, const std::string& mode) {
  Log::Info(mode);
  // Only the menu scene takes the loading overlay away; other scenes leave it as it is.
  if (scene.buildIndex != scenes::Menu.buildIndex) return;
  if (Loading) Loading->SetActive(false);
  if (AdInPages[0] == 1 && !menuAdImg.empty() && !IsMenuAdOpened) {
    if (auto* popup = Present(MenuAdPopup::instance, "MenuAdPopup", "OnSceneLoaded")) popup->Open();
    // Set even when the pop-up is absent, so the menu ad is tried once per run and not at each
    // return to the menu.
    IsMenuAdOpened = true;
  }
}

// ---------------------------------------------------------------- page rules

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
  const char* name = PageTypeName(CurrentPage);
  Log::Info(name ? Cat("----- RunActions pageType=", name)
                 : Cat("----- RunActions pageType=", static_cast<int>(CurrentPage)));
  // Slot i of AdInPages switches its page on when it holds i + 1: slot 3 must hold 4 for an ad on
  // LC, slot 5 must hold 6 for LF. Any other value turns the page off. The array needs at least
  // six entries.
  switch (CurrentPage) {
    case PageType::Menu:
      if (auto* games = Present(GamesServiceManager::instance, "GamesServiceManager", "RunActions"))
        games->CheckAutoSignIn();
      // Requests run ahead of the pages that show the ad: the menu asks for level selection and
      // upgrade, and InGame asks for the three pages that end a level.
      if (AdInPages[1] == 2 || AdInPages[2] == 3) RequestAd();
      RequestRewardVideo();
      break;
    case PageType::LvlSelection:
      if (AdInPages[1] == 2) Invoke("ShowAd", LsAdDelay);
      break;
    case PageType::Upgrade:
      if (AdInPages[2] == 3) Invoke("ShowAd", UpgradeAdDelay);
      break;
    case PageType::InGame:
      if (AdInPages[3] == 4 || AdInPages[4] == 5 || AdInPages[5] == 6) RequestAd();
      break;
    case PageType::LC:
      // True as soon as a prompt is scheduled, which is PopUpDelayTime before it appears. The ad
      // below is scheduled either way.
      isPopUpOpened = CheckAndDisplayPopUp(LvlNo);
      if (AdInPages[3] == 4) Invoke("ShowAd", LcAdDelay);
      if (auto* games = Present(GamesServiceManager::instance, "GamesServiceManager", "RunActions"))
        games->Check_UnlockAchievement(LvlNo);
      // A score of zero or less is not sent.
      if (score > 0) SubmitScore(score);
      break;
    case PageType::LF:
      if (AdInPages[5] == 6) Invoke("ShowAd", LfAdDelay);
      break;
    case PageType::PreLF:
      if (AdInPages[4] == 5) Invoke("ShowAd", PreLfAdDelay);
      break;
  }
}

bool AdManager::CheckAndDisplayPopUp(int LvlNo) {
  // At most one prompt per call, rating before sharing. A level found in both lists asks for a
  // rating until IsRated no longer reads "false", and only then asks to share. A preference never
  // written counts as "false".
  if (isWifi_OR_Data_Availble() && Contains(RatingPopInLevels, LvlNo) &&
      PlayerPrefs::GetString("IsRated", "false") == "false") {
    Invoke("ShowRatePopUp", PopUpDelayTime);
    return true;
  }
  if (isWifi_OR_Data_Availble() && Contains(SharingPopInLevels, LvlNo) &&
      PlayerPrefs::GetString("IsFBShared", "false") == "false") {
    Invoke("ShowSharePopUp", PopUpDelayTime);
    return true;
  }
  return false;
}

// The pop-ups live under the first scene's kit canvas; without them the prompt is skipped.
void AdManager::ShowRatePopUp() {
  if (auto* popup = Present(RatePopup::instance, "RatePopup", "ShowRatePopUp")) popup->Open();
}
void AdManager::ShowSharePopUp() {
  if (auto* popup = Present(SharePopup::instance, "SharePopup", "ShowSharePopUp")) popup->Open();
}

bool AdManager::isWifi_OR_Data_Availble() {
  // Tells only that some network is there, not that a server can be reached.
  return eng::Application::internetReachability() != eng::NetworkReachability::NotReachable;
}

// ---------------------------------------------------------------- interstitials

void AdManager::RequestAd() {
  Log::Info("-------Gameconcontroller RequestAd");
  if (!isWifi_OR_Data_Availble()) return;
  // Drops an earlier delayed request, so repeated calls leave at most one pending.
  CancelInvoke("RequestAdWithDelay");
  const double now = eng::Time::time;
  const double due = static_cast<double>(LastAdShownTime) + AdDelay;
  if (now < due) {
    // Waits half of the remaining time: with an ad shown at 100, a delay of 60 and the clock at
    // 120, there are 40 seconds left and the call comes after 20.
    Invoke("RequestAdWithDelay", static_cast<float>((due - now) * 0.5));
    return;
  }
  // The per-network request steps have nothing to do: the interstitials players see come from the
  // publisher SDK facade.
}

void AdManager::RequestAdWithDelay() {}
// Empty, yet RunActions calls it and Describe registers it, so the name must stay.
void AdManager::RequestRewardVideo() {}

void AdManager::ShowAd() {
  Log::Info(Cat("------------ Show Ad ----------- AdIndexAtRAdsList=", AdIndexAtRAdsList));
  // Covers both the index of -1 and an empty list; without it the lookup below could read outside
  // the list.
  const bool valid = AdIndexAtRAdsList >= 0 && AdIndexAtRAdsList < static_cast<int>(RotationAdsList.size());
  const int code = valid ? RotationAdsList[static_cast<size_t>(AdIndexAtRAdsList)] : 0;
  const float now = static_cast<float>(eng::Time::time);
  const float due = LastAdShownTime + static_cast<float>(AdDelay);
  Log::Info(Cat("ShowAd time=", now, "ReqTime To AdDisplay=", due, ":::Adindex=", AdIndexAtRAdsList,
                ":::AdType=", code, ":::count=", static_cast<int>(RotationAdsList.size())));
  // Counts in game time, which stands still while the time scale is 0.
  if (valid && now >= due) {
    switch (code) {
      case 1: Log::Info("------- Interstitial of the mediation service"); break;
      case 2: Log::Info("------- Interstitial of the ad network"); break;
      case 3: Log::Info("------- Interstitial of the engine ad service"); break;
      default: Log::Error("----------- Ads Not Activated"); break;
    }
    // The delay runs from this moment, and the rotation moves on whichever branch was taken,
    // including the default one.
    LastAdShownTime = now;
    RotationAdCheckCount = 0;
    setNextInterstitialAdIndex();
  } else {
    // A call that comes too early keeps the index, so the same entry is used next time.
    Log::Error("------- Wait for addelay or Ads Not Activated");
  }
}

void AdManager::setNextInterstitialAdIndex() { Advance(AdIndexAtRAdsList, RotationAdCheckCount, RotationAdsList); }
void AdManager::setNextVideoAdIndex() { Advance(AdIndexAtVideoRAdsList, RotationVideoAdCheckCount, RotationVideoAdsList); }

// ---------------------------------------------------------------- rewarded videos

void AdManager::ShowRewardVideo(int coins, RewardType type) {
  Log::Info(Cat("------------ ShowRewardVideo Ad ----------- AdIndexAtVideoRAdsList=", AdIndexAtVideoRAdsList));
  // Kept in fields because the outcome arrives long after this call has returned. A second request
  // before then overwrites them.
  VideoRewardCoins = coins;
  VideoRewardType = type;
  if (AdIndexAtVideoRAdsList < 0 || RotationVideoAdsList.empty()) return;
  if (AdIndexAtVideoRAdsList < static_cast<int>(RotationVideoAdsList.size()))
    PlayRewardedVideo(RotationVideoAdsList[static_cast<size_t>(AdIndexAtVideoRAdsList)]);
  // The rotation advances with each request, not with each success: with {1, 2} the first request
  // goes to the mediation service and the next to the ad network, even if the first one failed.
  RotationVideoAdCheckCount = 0;
  setNextVideoAdIndex();
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
  Log::Info(Cat("------------ ShowRewardVideoWithCallback Ad ----------- AdIndexAtVideoRAdsList=",
                AdIndexAtVideoRAdsList));
  // Stored before the video starts, so it is in place when the outcome comes. There is one slot,
  // and a new request replaces a callback still waiting in it.
  RewardSuccessEvent = std::move(SuccessCallback);
  if (AdIndexAtVideoRAdsList < 0 || RotationVideoAdsList.empty()) return;
  if (AdIndexAtVideoRAdsList < static_cast<int>(RotationVideoAdsList.size()))
    PlayRewardedVideo(RotationVideoAdsList[static_cast<size_t>(AdIndexAtVideoRAdsList)]);
  RotationVideoAdCheckCount = 0;
  setNextVideoAdIndex();
}

void AdManager::PlayRewardedVideo(int code) {
  switch (code) {
    case 1:
      Log::Info("------- Rewarded video of the mediation service");
      videoClients_->mediation.Play();
      break;
    case 2:
      Log::Info("------- Rewarded video of the ad network");
      videoClients_->network.Play();
      break;
    case 3:
      Log::Info("------- Rewarded video of the engine ad service");
      // Runs as a routine because the service may need several seconds to have a video ready, and
      // the game must go on meanwhile.
      StartRoutine(PlayEngineVideo());
      break;
    // A zero or unknown code plays nothing and reports nothing.
    default:
      break;
  }
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
  // A pending callback takes the outcome for itself; the RewardHandler hears of a video only when
  // there is none.
  if (RewardSuccessEvent) {
    // Run from a copy: the callback may replace the pending one while it runs. It is cleared only
    // after the call has returned.
    RewardVideoCallback cb = RewardSuccessEvent;
    cb(isRewarded);
    RewardSuccessEvent = nullptr;
    return;
  }
  if (RewardHandler::instance) RewardHandler::instance->VideoRewardCallback(isRewarded);
}

eng::Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
  co_await eng::Wait{waitTime};
  // Looked up after the wait, since the handler may have come or gone in the meantime.
  if (RewardHandler::instance) RewardHandler::instance->AddCoins(coins, TypeofDesc, RewardType::Coins);
}

// ---------------------------------------------------------------- forwarders

// Each forwarder makes its one call, or is skipped when the collaborator is absent.
void AdManager::ShowLeaderBoards() {
  if (auto* games = Present(GamesServiceManager::instance, "GamesServiceManager", "ShowLeaderBoards"))
    games->ShowLeaderBoards();
}
void AdManager::ShowAchievements() {
  if (auto* games = Present(GamesServiceManager::instance, "GamesServiceManager", "ShowAchievements"))
    games->ShowAchievements();
}
void AdManager::SubmitScore(int score) {
  // Passes on any score; the test for a positive one is made in RunActions, not here.
  if (auto* games = Present(GamesServiceManager::instance, "GamesServiceManager", "SubmitScore"))
    games->SubmitScoreToLB(score);
}
void AdManager::UnlockAchievements(int LvlNo) {
  // The same check RunActions makes on the LC page, for callers outside that flow.
  if (auto* games = Present(GamesServiceManager::instance, "GamesServiceManager", "UnlockAchievements"))
    games->Check_UnlockAchievement(LvlNo);
}
// The bridge passes a failing Java call on; the ad manager throws nothing to its pages.
void AdManager::ShowMoreGames() {
  auto* bridge = Present(NativeWebViewBridge::instance, "NativeWebViewBridge", "ShowMoreGames");
  // Only Java exceptions are caught and logged; any other exception still reaches the caller.
  try {
    if (bridge) bridge->ShowMoreGames();
  } catch (const eng::android::JavaException& e) {
    Log::Error(Cat("NativeWebViewBridge.ShowMoreGames: ", e.what()));
  }
}
void AdManager::ShowToast(std::string msg) {
  auto* bridge = Present(NativeWebViewBridge::instance, "NativeWebViewBridge", "ShowToast");
  try {
    if (bridge) bridge->ShowToastMsg(std::move(msg));
  } catch (const eng::android::JavaException& e) {
    Log::Error(Cat("NativeWebViewBridge.ShowToastMsg: ", e.what()));
  }
}
void AdManager::ShowLCMoreGames() {
  if (auto* list = Present(MoreGamesList::instance, "MoreGamesList", "ShowLCMoreGames")) list->Open();
}
void AdManager::HideLCMoreGames() {
  // If the list is absent, this call changes nothing and logs a warning, just as the opening call
  // does.
  if (auto* list = Present(MoreGamesList::instance, "MoreGamesList", "HideLCMoreGames")) list->Close();
}
