#pragma once
// The one way from the game to the kit's ad services and its store and quit actions: an interstitial
// at the level-complete hand-over, a rewarded video with a completion callback, toasts, the store pages
// and the quit dialog. One instance is registered at creation and survives scene loads.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/android/JavaBridge.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/services/AdNetworkClient.h"

class TavroSdk : public eng::Component {
 public:
  using Callback = std::function<void()>;
  using Clock = std::chrono::system_clock;

  static void Describe(eng::TypeInfo<TavroSdk>& t);

  // Fixed configuration.
  std::string adUnitId = "busrace-interstitial-01";
  std::string adBannerId = "busrace-banner-01";
  std::string adServiceGameId = "busrace-game-01";
  std::string dev_name = "BusRaceStudio";
  static constexpr const char* pre_url = "https://apps.busrace-store.example/store/apps/developer?id=";

  eng::Ptr<eng::GameObject> moregameObj;
  eng::Ptr<eng::GameObject> curMoreGameObj;
  // The text ToastTextTest hands to the activity.
  std::string _text;
  // The activity that OnExit and ToastTextTest call; nothing obtains one, so it stays null.
  eng::android::JavaObject currentActivity;

  static inline eng::Ptr<TavroSdk> _instance;
  static inline bool IsAdInitDone = false;
  static inline std::unique_ptr<eng::ads::InterstitialClient> interstitialAd;
  static inline std::unique_ptr<eng::ads::RewardedVideoClient> videoAd;
  static inline std::string networkVideoId = "busrace-rewarded-01";
  static inline Callback networkVideoComplete;
  static inline Callback _handleFinished, _handleSkipped, _handleFailed, _onContinue;
  static inline std::optional<Clock::time_point> nextWatchDateTime;
  static inline std::string watchVideoTimeTag = "watchVideoTime";
  static inline float collingDownTime = 3600.f;
  // The placement the service uses for an empty name.
  static constexpr const char* kDefaultPlacement = "video";
  // The rewarded-video placement; the ad manager's engine videos play it too, so the facade's one
  // initialisation serves both.
  static constexpr const char* kVideoPlacement = "rewardedVideo";

  void Awake() override;
  void Start() override;

  static TavroSdk* Instance();

  // --- instance operations ---
  void ShowInterstitial();
  void RateApp();
  void OpenMoreGame();
  void OnQuitGame();
  void OnInit();
  void ShowInterstitialAndVideoAd();
  void ShowBannerAd() {}
  void HideBannerAd() {}
  void CloseBanner() {}
  void LoadBannerAd() {}
  void TestVideoSuc();
  void ReleaseSdk();
  void CloseMoreGame() {}
  void CloseQuitGame() {}
  // Static Java methods of the activity's class: "OnQuit", and "ToastText" with `_text`.
  void OnExit();
  void ToastTextTest();

  // --- static operations ---
  static void PlayVideo(Callback _videoComplete);
  static void ShowVideoAd(Callback handleFinished);
  static bool IsReady(const std::string& zoneID = "");
  static bool IsVideoReady();
  static void ShowAd(std::string zoneID = "", Callback handleFinished = {}, Callback handleSkipped = {},
                     Callback handleFailed = {}, Callback onContinue = {});
  static bool isShowing();
  static bool isSupported();
  static bool isInitialized();
  static void SetLastWatchTime();
  static bool IsCoolingDownOver();
  static std::string GetCoolingDownTime();
  static void showToast(std::string msg);

  // Local date and time in the stored text form, and back; false when the text is not of that form.
  static std::string FormatLocal(Clock::time_point t);
  static bool ParseLocal(std::string_view text, Clock::time_point& out);
  // The time source of the cooldown (tests replace it).
  static inline std::function<Clock::time_point()> now = [] { return Clock::now(); };
  // Drops the clients and callbacks (statics the registry does not hold).
  static void ResetRun();

 private:
  void InitVideoAd();
  void InitAd();
  void InitMoreGame();
  static void CreateVideoAd();
  static void LoadNetworkVideoAd();
  static void PlayNetworkVideoAd();
  static void CreateInterstitialAd();
  static void LoadInterstitialAd();
  static void ShowNetworkInterstitialAd();
  static void OnRewardedVideoComplete();
  static void OnAdClosed();
  static void HandleShowResult(eng::ads::ShowResult result);
  template <class... A>
  void CallActivityStatic(const char* method, A&&... args);
};
