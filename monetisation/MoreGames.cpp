/*
 * Loads the promoted games' text into three parallel lists, then serves them by index to the views
 * and opens store pages from them. Awake reads the text and settles which copy survives; Start
 * hides the three views. Clicks on the first three games are marked in the preferences, and once
 * all three marks exist ShowLocalAd stops showing the pop-up. The developer page goes through
 * TavroSdk, while store pages are opened directly from pre_url and a package id.
 */
#include "monetisation/MoreGames.h"

#include "monetisation/GameInfo.h"
#include "monetisation/TavroSdk.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/AndroidHost.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using eng::Log;

void MoreGames::Describe(eng::TypeInfo<MoreGames>& t) {
  t.field("icon_sprite", &MoreGames::icon_sprite)
      .field("big_sprite", &MoreGames::big_sprite)
      .field("gameInfo", &MoreGames::gameInfo)
      .field("moreGameObj", &MoreGames::moreGameObj)
      .field("quitGameObj", &MoreGames::quitGameObj)
      .field("popAdObj", &MoreGames::popAdObj)
      .static_field("count", &MoreGames::count)
      .static_field("_instance", &MoreGames::_instance)
      .method("SetContents", &MoreGames::SetContents)
      .method("HideAllObjs", &MoreGames::HideAllObjs)
      .method("ShowLocalAd", &MoreGames::ShowLocalAd)
      .method("SaveClickUrlIdx", &MoreGames::SaveClickUrlIdx)
      .method("ClickUrl", &MoreGames::ClickUrl)
      .method("ClickSpecialUrl", &MoreGames::ClickSpecialUrl)
      .method("OpenMoreGames", &MoreGames::OpenMoreGames)
      .method("OpenMoreGamesFromQuit", &MoreGames::OpenMoreGamesFromQuit)
      .method("OpenQuitGame", &MoreGames::OpenQuitGame)
      .method("CloseMoreGames", &MoreGames::CloseMoreGames)
      .method("CloseQuitGame", &MoreGames::CloseQuitGame)
      .method("ClosePopAd", &MoreGames::ClosePopAd)
      .method("CloseApp", &MoreGames::CloseApp)
      .method("RateApp", &MoreGames::RateApp)
      .method("DownloadForFree", &MoreGames::DownloadForFree)
      .method("DownGame", &MoreGames::DownGame);
}

MoreGames* MoreGames::Instance() {
  // Looks the object up only while no instance is known, so callers may come before Awake; the
  // result is null when the search finds none.
  if (!_instance) _instance = eng::FindObjectOfType<MoreGames>();
  return _instance.get();
}

void MoreGames::Awake() {
  SetContents();
  // Depends on SetContents having filled the titles just before.
  count = static_cast<int>(moregame_titles.size());
  // Instance() may already have stored this very object before its Awake, so only a different one
  // marks this copy as surplus.
  if (_instance && _instance.get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  _instance = this;
  eng::DontDestroyOnLoad(gameObject());
}

void MoreGames::Start() {
  // Without this return a copy awaiting destruction would make itself the shared instance on the
  // next line.
  if (gameObject()->IsDestroying()) return;  // a second copy removed at creation
  _instance = this;
  HideAllObjs();
}

void MoreGames::SetContents() {
  std::string text, err, source = "game info";
  if (gameInfo) {
    source = gameInfo->Source();
    // A failed read is logged and parsing goes on with whatever text holds, so the lists are still
    // replaced.
    if (!gameInfo->Read(text, err)) Log::Error(err);
  } else {
    Log::Error(name() + ": MoreGames has no game-info text");
  }
  GameInfo g = GameInfo::Parse(text, source);
  for (int i = 0; i < g.contentErrors; ++i) Log::Error("contents has error.");
  for (const std::string& p : g.problems) Log::Warning(p);
  // The lists are moved out of the local result, so g must not be read for them after this point.
  moregame_titles = std::move(g.titles);
  moregame_des = std::move(g.descriptions);
  moregame_url = std::move(g.packageIds);
}

static void SetActive(eng::Ptr<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

void MoreGames::HideAllObjs() {
  SetActive(moreGameObj, false);
  SetActive(quitGameObj, false);
  SetActive(popAdObj, false);
}

void MoreGames::ShowLocalAd() {
  // Once all three games have been opened, the call returns before touching any view, so whatever
  // is showing stays as it is.
  if (AllClickUrl()) return;
  SetActive(popAdObj, true);
  SetActive(moreGameObj, false);
  SetActive(quitGameObj, false);
}

bool MoreGames::AllClickUrl() {
  // One missing mark is enough for false; a key never written reads as 0.
  for (int i = 0; i < 3; ++i)
    if (eng::PlayerPrefs::GetInt("url_" + std::to_string(i), 0) < 1) return false;
  return true;
}

void MoreGames::SaveClickUrlIdx(int _idx) {
  // Stores index + 1, so url_0 gets 1, url_1 gets 2 and url_2 gets 3; a plain index would leave
  // game 0 looking unopened. Other indexes are ignored because AllClickUrl checks just these three
  // keys.
  if (_idx >= 0 && _idx <= 2) eng::PlayerPrefs::SetInt("url_" + std::to_string(_idx), _idx + 1);
}

void MoreGames::ClickUrl(int _idx) {
  if (_idx < 0 || static_cast<size_t>(_idx) >= moregame_url.size()) {
    // The asset is expected to pair every title with a package id; a short list opens nothing.
    // Nothing opened, so nothing is marked: the mark can switch the pop-up ad off.
    Log::Error(eng::Cat("MoreGames: no package id at index ", _idx, " (", static_cast<int>(moregame_url.size()),
                        " read)"));
    return;
  }
  // The bounds test above must stay ahead of this access, and the mark comes after the opening so
  // that a rejected index never counts as a click.
  eng::Application::OpenURL(pre_url + moregame_url[_idx]);
  SaveClickUrlIdx(_idx);
}

void MoreGames::ClickSpecialUrl(int _idx) { ClickUrl(_idx); }

static void OpenDeveloperPage() {
  if (TavroSdk* sdk = TavroSdk::Instance()) sdk->OpenMoreGame();
}
void MoreGames::OpenMoreGames() { OpenDeveloperPage(); }
void MoreGames::OpenMoreGamesFromQuit() { OpenDeveloperPage(); }
void MoreGames::OpenQuitGame() { OpenDeveloperPage(); }
// The more-games page's close button expects its view to go away, like its two neighbours.
void MoreGames::CloseMoreGames() { SetActive(moreGameObj, false); }
void MoreGames::CloseQuitGame() { SetActive(quitGameObj, false); }
void MoreGames::ClosePopAd() { SetActive(popAdObj, false); }
void MoreGames::CloseApp() { eng::Application::Quit(); }

void MoreGames::RateApp() {
  // Buttons reach this by its registered name, so a Java failure ends here as a log line;
  // RateCurApp itself lets it through to its caller.
  try {
    RateCurApp();
  } catch (const eng::android::JavaException& e) {
    Log::Error(std::string("MoreGames.RateApp: ") + e.what());
  }
}

void MoreGames::RateCurApp() {
  // On other platforms nothing happens, and no Java class is touched.
  if (eng::Application::platform() != eng::RuntimePlatform::Android) return;
  std::string package;
  {
    // Handles release in reverse order when the scope ends, also on a throw.
    eng::android::JavaClass player(eng::android::kPlayerClass);
    // The package name is reached in steps: the player class gives the current activity, the
    // activity its application context, and the context the name.
    eng::android::JavaObject activity = player.GetStaticObject("currentActivity");
    eng::android::JavaObject context = activity.CallObject("getApplicationContext");
    package = context.CallString("getPackageName");
  }
  // The name was copied into a string declared outside the scope, so it outlives the Java handles.
  eng::Application::OpenURL(pre_url + package);
}

void MoreGames::DownloadForFree() { Log::Info("download for free!"); }
void MoreGames::DownGame() { Log::Info("download game!"); }

template <class V>
static typename V::value_type Element(const V& v, int i) {
  // An index below 0 or past the end gives an empty value, so views may ask for more entries than
  // the text supplied. The negative test must come first, since the cast would turn -1 into a huge
  // number.
  if (i < 0 || static_cast<size_t>(i) >= v.size()) return {};
  return v[i];
}
std::string MoreGames::GetNormalIconTexture(int _idx) const { return Element(icon_sprite, _idx); }
std::string MoreGames::GetBannerIconTexture(int _idx) const { return Element(icon_sprite, _idx); }
std::string MoreGames::GetBannerTexture(int _idx) const { return Element(big_sprite, _idx); }
std::string MoreGames::GetMoreGameTitle(int _idx) const { return Element(moregame_titles, _idx); }
std::string MoreGames::GetBannerTitle(int _idx) const { return Element(moregame_titles, _idx); }
std::string MoreGames::GetMoreGameDes(int _idx) const { return Element(moregame_des, _idx); }
