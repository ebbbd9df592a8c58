/*
 * Serves ad requests from two sources, the engine ad service and the network clients, and keeps
 * the cooldown between videos. The first Start sets up both sources behind a static flag, and the
 * clients, callbacks and cooldown are static as well, so the static calls need no component. A
 * video request tries the engine placement first and the network client second, and a stored
 * callback reports the end. Network events pass through the main-thread hand-off before they touch
 * this shared state.
 */
#include "monetisation/TavroSdk.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "monetisation/MoreGames.h"
#include "monetisation/QuitGameNormal.h"
#include "platform/android/AndroidHost.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdEmulator.h"
#include "platform/services/EngineAdService.h"

using eng::Log;
namespace ads = eng::ads;

void TavroSdk::Describe(eng::TypeInfo<TavroSdk>& t) {
  t.field("moregameObj", &TavroSdk::moregameObj)
      .field("curMoreGameObj", &TavroSdk::curMoreGameObj)
      .field("_text", &TavroSdk::_text)
      .static_field("_instance", &TavroSdk::_instance)
      .static_field("IsAdInitDone", &TavroSdk::IsAdInitDone)
      .static_field("networkVideoId", &TavroSdk::networkVideoId)
      .static_field("watchVideoTimeTag", &TavroSdk::watchVideoTimeTag)
      .static_field("collingDownTime", &TavroSdk::collingDownTime)
      .method("ShowInterstitial", &TavroSdk::ShowInterstitial)
      .method("RateApp", &TavroSdk::RateApp)
      .method("OpenMoreGame", &TavroSdk::OpenMoreGame)
      .method("OnQuitGame", &TavroSdk::OnQuitGame)
      .method("OnInit", &TavroSdk::OnInit)
      .method("ShowInterstitialAndVideoAd", &TavroSdk::ShowInterstitialAndVideoAd)
      .method("ShowBannerAd", &TavroSdk::ShowBannerAd)
      .method("HideBannerAd", &TavroSdk::HideBannerAd)
      .method("CloseBanner", &TavroSdk::CloseBanner)
      .method("LoadBannerAd", &TavroSdk::LoadBannerAd)
      .method("TestVideoSuc", &TavroSdk::TestVideoSuc)
      .method("ReleaseSdk", &TavroSdk::ReleaseSdk)
      .method("CloseMoreGame", &TavroSdk::CloseMoreGame)
      .method("CloseQuitGame", &TavroSdk::CloseQuitGame)
      .method("OnExit", &TavroSdk::OnExit)
      .method("ToastTextTest", &TavroSdk::ToastTextTest)
      .static_method("showToast", &TavroSdk::showToast)
      .static_method("SetLastWatchTime", &TavroSdk::SetLastWatchTime);
}

static bool OnAndroid() { return eng::Application::platform() == eng::RuntimePlatform::Android; }

// Callbacks go as well as clients, so nothing captured in an earlier run can be called later.
// IsAdInitDone is not changed here, and OnInit rebuilds the clients only when that flag is false.
void TavroSdk::ResetRun() {
  interstitialAd.reset();
  videoAd.reset();
  networkVideoComplete = nullptr;
  _handleFinished = _handleSkipped = _handleFailed = _onContinue = nullptr;
  nextWatchDateTime.reset();
  now = [] { return Clock::now(); };
}

void TavroSdk::Awake() {
  gameObject()->name = "TavroSdk";
  // The comparison with this matters because Instance() may already have found and stored this
  // very component before its Awake ran; it must not destroy itself then.
  if (_instance && _instance.get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  _instance = this;
  eng::DontDestroyOnLoad(gameObject());
}

void TavroSdk::Start() {
  // Without this return the copy would go on to instantiate a more-games object of its own.
  if (gameObject()->IsDestroying()) return;  // a second copy removed at creation
  OnInit();
}

TavroSdk* TavroSdk::Instance() {
  if (!_instance) _instance = eng::FindObjectOfType<TavroSdk>();
  return _instance.get();
}

// --- initialisation ---

void TavroSdk::OnInit() {
  // The flag covers the ad set-up only. The more-games object is instantiated on each call, and
  // curMoreGameObj then points to the newest one.
  if (!IsAdInitDone) {
    IsAdInitDone = true;
    InitVideoAd();
    InitAd();
  }
  InitMoreGame();
}

void TavroSdk::InitVideoAd() {
  ads::EngineAdService::Initialize(adServiceGameId, {kDefaultPlacement, kVideoPlacement});
  const Clock::time_point t = now();
  // With nothing stored, the default is the current time as text, which has whole seconds only. At
  // 12:00:00.4 it parses back as 12:00:00, already past, so a first run has no cooldown.
  const std::string stored = eng::PlayerPrefs::GetString(watchVideoTimeTag, FormatLocal(t));
  Clock::time_point parsed;
  if (ParseLocal(stored, parsed)) {
    nextWatchDateTime = parsed;
  } else {
    // A text from another date format must not stop the set-up: the cooldown counts as over.
    Log::Warning("TavroSdk: stored \"" + watchVideoTimeTag + "\" \"" + stored +
                 "\" is not a date and time of the form YYYY-MM-DD hh:mm:ss; the video cooldown is over");
    nextWatchDateTime = t;
  }
  CreateVideoAd();
}

// The first load starts here. After that, this class asks for another load only when a request
// finds no video ready.
void TavroSdk::CreateVideoAd() {
  videoAd = std::make_unique<ads::RewardedVideoClient>(networkVideoId);
  // The client raises its events on its own thread.
  videoAd->OnUserEarnedReward = eng::MainThread::Handoff(&TavroSdk::OnRewardedVideoComplete);
  LoadNetworkVideoAd();
}

void TavroSdk::LoadNetworkVideoAd() {
  if (videoAd) videoAd->Load();
}

void TavroSdk::InitAd() {
  if (OnAndroid()) CreateInterstitialAd();
}

// No load is started here; the first ShowInterstitial that finds nothing loaded does that. Once an
// ad has been shown, OnAdClosed loads the next.
void TavroSdk::CreateInterstitialAd() {
  interstitialAd = std::make_unique<ads::InterstitialClient>(_instance ? _instance->adUnitId : std::string());
  interstitialAd->OnAdClosed = eng::MainThread::Handoff(&TavroSdk::OnAdClosed);
}

void TavroSdk::InitMoreGame() {
  if (moregameObj) curMoreGameObj = eng::Instantiate(moregameObj.get());
}

// --- interstitial ---

void TavroSdk::ShowInterstitial() {
  if (OnAndroid()) ShowNetworkInterstitialAd();
}

void TavroSdk::ShowNetworkInterstitialAd() {
  if (!interstitialAd) return;
  if (interstitialAd->IsLoaded()) interstitialAd->Show();
  else LoadInterstitialAd();
}

void TavroSdk::LoadInterstitialAd() {
  if (interstitialAd) interstitialAd->Load();
}

void TavroSdk::OnAdClosed() { LoadInterstitialAd(); }

void TavroSdk::ShowInterstitialAndVideoAd() {
  // The empty callback means that a video shown this way runs nothing when it finishes.
  if (IsVideoReady()) PlayVideo({});
  else ShowInterstitial();
}

// --- rewarded video ---

void TavroSdk::PlayVideo(Callback _videoComplete) { ShowVideoAd(std::move(_videoComplete)); }

// If neither source is ready, the callback is dropped without being called; the player sees a
// toast, and a network load is started for a later attempt.
void TavroSdk::ShowVideoAd(Callback handleFinished) {
  if (IsReady(kVideoPlacement)) {
    ShowAd(kVideoPlacement, std::move(handleFinished));
    return;
  }
  if (!networkVideoId.empty() && videoAd && videoAd->IsLoaded()) {
    PlayNetworkVideoAd();
    // Stored after Show, so this relies on the hand-off delivering the reward event later than
    // this line; an earlier delivery would run the previous callback.
    networkVideoComplete = std::move(handleFinished);
    return;
  }
  if (!networkVideoId.empty()) LoadNetworkVideoAd();
  showToast("Sorry,video is not ready ,please wait !");
}

void TavroSdk::PlayNetworkVideoAd() {
  if (!videoAd) return;
  if (videoAd->IsLoaded()) videoAd->Show();
  else LoadNetworkVideoAd();
}

void TavroSdk::OnRewardedVideoComplete() {
  if (networkVideoComplete) networkVideoComplete();
}

bool TavroSdk::IsReady(const std::string& zoneID) {
  return ads::EngineAdService::IsReady(zoneID.empty() ? kDefaultPlacement : zoneID);
}

bool TavroSdk::IsVideoReady() { return IsReady(kVideoPlacement) || (videoAd && videoAd->IsLoaded()); }

// If the placement is not ready, none of the four callbacks runs, not even onContinue, so a caller
// that must go on in any case has to check IsReady first.
void TavroSdk::ShowAd(std::string zoneID, Callback handleFinished, Callback handleSkipped, Callback handleFailed,
                      Callback onContinue) {
  // Remembered because the next line overwrites the empty name, and the warning below reports it
  // as "default".
  const bool isDefault = zoneID.empty();
  if (isDefault) zoneID = kDefaultPlacement;
  // The callbacks are in place before Show, so a result that arrives during that call would still
  // find them.
  _handleFinished = std::move(handleFinished);
  _handleSkipped = std::move(handleSkipped);
  _handleFailed = std::move(handleFailed);
  _onContinue = std::move(onContinue);
  if (!ads::EngineAdService::IsReady(zoneID)) {
    Log::Warning("Unable to show ad. The ad placement zone " + (isDefault ? std::string("default") : zoneID) +
                 " is not ready.");
    return;
  }
  Log::Info("Showing ad now...");
  ads::EngineAdService::Show(zoneID, &TavroSdk::HandleShowResult);
}

void TavroSdk::HandleShowResult(ads::ShowResult result) {
  // Copies: a callback may start the next request, which replaces the stored ones.
  Callback finished = _handleFinished, skipped = _handleSkipped, failed = _handleFailed, cont = _onContinue;
  // One outcome callback runs at most, then onContinue. A skipped ad runs skipped and cont but not
  // finished, so a reward tied to finished is not paid for it.
  switch (result) {
    case ads::ShowResult::Failed:
      Log::Error("The ad failed to be shown.");
      if (failed) failed();
      break;
    case ads::ShowResult::Skipped:
      Log::Warning("The ad was skipped before reaching the end.");
      if (skipped) skipped();
      break;
    case ads::ShowResult::Finished:
      Log::Info("The ad was successfully shown.");
      if (finished) finished();
      break;
  }
  if (cont) cont();
}

bool TavroSdk::isShowing() { return ads::AdEmulator::Get().showing(); }
bool TavroSdk::isSupported() { return true; }
bool TavroSdk::isInitialized() { return ads::EngineAdService::isInitialized(); }

// --- cooldown clock ---

std::string TavroSdk::FormatLocal(Clock::time_point t) {
  std::time_t tt = Clock::to_time_t(t);
  std::tm tm{};
  // The reentrant form writes into the caller's tm, whereas localtime shares one static buffer.
  localtime_r(&tt, &tm);
  std::ostringstream s;
  s << std::put_time(&tm, "%Y-%m-%d %H:%M:%S");
  return s.str();
}

// Strict inverse of FormatLocal: a text is accepted only if formatting the result gives the same
// text again. On failure, out keeps its old value.
bool TavroSdk::ParseLocal(std::string_view text, Clock::time_point& out) {
  // Ten characters of date, one space and eight of time make 19.
  if (text.size() != 19) return false;
  std::tm tm{};
  std::istringstream s{std::string(text)};
  s >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
  if (s.fail()) return false;
  // Lets mktime work out whether daylight saving applies. With the zero from tm{}, 18:00:00 in
  // summer would be taken as standard time, come back as 19:00:00 and fail the comparison below.
  tm.tm_isdst = -1;
  std::time_t tt = std::mktime(&tm);
  // The error value is also the valid time one second before the epoch, so that single moment is
  // refused too.
  if (tt == static_cast<std::time_t>(-1)) return false;
  // The clock counts in a fixed 64-bit unit: a stored year far off (an edited store) would overflow it,
  // and within half its range any difference with now is safe too.
  constexpr std::time_t kLimit =
      std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count() / 2;
  // On a clock that counts nanoseconds, the limit lies about 146 years either side of 1970.
  if (tt > kLimit || tt < -kLimit) return false;
  Clock::time_point t = Clock::from_time_t(tt);
  // mktime quietly rolls 31 February into March; such a text is not a date.
  if (FormatLocal(t) != text) return false;
  out = t;
  return true;
}

// What is kept is the end of the cooldown, not the moment of watching: with 3600 seconds, a video
// at 14:00:00 stores 15:00:00. The cast drops any fraction of a second in collingDownTime.
void TavroSdk::SetLastWatchTime() {
  nextWatchDateTime = now() + std::chrono::seconds(static_cast<long long>(collingDownTime));
  eng::PlayerPrefs::SetString(watchVideoTimeTag, FormatLocal(*nextWatchDateTime));
}

// With no end time set, the cooldown counts as over. At the exact end moment it is still running,
// because the comparison is strict.
bool TavroSdk::IsCoolingDownOver() { return !nextWatchDateTime || now() > *nextWatchDateTime; }

// Minutes and seconds left, with whole hours left out: 3725 seconds gives "02:05". Without an end
// time the result is "00:00".
std::string TavroSdk::GetCoolingDownTime() {
  long long total = 0;
  if (nextWatchDateTime)
    total = std::chrono::duration_cast<std::chrono::seconds>(*nextWatchDateTime - now()).count();
  auto two = [](long long v) {
    // The zero is added before the sign, so -5 becomes "-05".
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, "0");
    return (v < 0 ? "-" : "") + digits;
  };
  return two((total / 60) % 60) + ":" + two(total % 60);
}

// --- toasts, store and quit ---

void TavroSdk::showToast(std::string msg) {
  if (!OnAndroid()) return;
  namespace android = eng::android;
  try {
    android::JavaClass player(android::kPlayerClass);
    // Shared because the runnable may run on the UI thread after this function has returned; the
    // activity handle lives until the last copy goes.
    auto activity = std::make_shared<android::JavaObject>(player.GetStaticObject("currentActivity"));
    activity->Call("runOnUiThread", android::JavaRunnable{[activity, msg] {
                     // On the UI thread: the class handle is released on the way out, also on a throw.
                     android::JavaClass toast(android::kToastClass);
                     android::JavaObject t = toast.CallStaticObject("makeText", *activity, msg, android::kToastLong);
                     t.Call("show");
                   }});
  } catch (const android::JavaException& e) {
    Log::Error(std::string("TavroSdk.showToast: ") + e.what());
  }
}

// A Java failure ends here as a log line, so it does not reach the caller.
void TavroSdk::RateApp() {
  try {
    MoreGames::RateCurApp();
  } catch (const eng::android::JavaException& e) {
    Log::Error(std::string("TavroSdk.RateApp: ") + e.what());
  }
}

void TavroSdk::OpenMoreGame() { eng::Application::OpenURL(pre_url + dev_name); }

void TavroSdk::OnQuitGame() {
  if (QuitGameNormal* q = QuitGameNormal::Instance()) q->ShowUI();
}

void TavroSdk::TestVideoSuc() { Log::Info("TavroSdk: test video success"); }
void TavroSdk::ReleaseSdk() { Log::Info("TavroSdk: release"); }

// The method is looked up by name on the activity's own class. With a null activity the call does
// nothing, and a Java exception is logged with the method's name. Because the template body is in
// this source file, its callers must be here as well.
template <class... A>
void TavroSdk::CallActivityStatic(const char* method, A&&... args) {
  if (currentActivity.IsNull()) return;
  try {
    eng::android::JavaClass cls(currentActivity.className());
    cls.CallStatic(method, std::forward<A>(args)...);
  } catch (const eng::android::JavaException& e) {
    Log::Error(std::string("TavroSdk.") + method + ": " + e.what());
  }
}

void TavroSdk::OnExit() { CallActivityStatic("OnQuit"); }
void TavroSdk::ToastTextTest() { CallActivityStatic("ToastText", _text); }
