/*
 * Translates between game actions and static calls on the Android web-view activity. The public
 * methods let JavaException out to C++ callers, while the registered names lead to the Entry
 * wrappers, which log it through Guarded. Two flags, showWebView and showExitView, record which
 * page is believed open; BackPressedAction chooses by them, and the activity's apphideWebView
 * callback clears both. Links to load come from the ad manager.
 */
#include "monetisation/NativeWebViewBridge.h"

#include <cctype>

#include "monetisation/AdManager.h"
#include "platform/android/AndroidHost.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

using eng::android::JavaClass;
using eng::android::JavaException;

namespace {

// Registered entry points are reached from buttons and the Java side, which expect no exception; a
// failing Java call is logged there instead.
template <class F>
void Guarded(const char* what, F&& f) {
  // Only JavaException is caught; any other exception still passes through to the caller.
  try {
    f();
  } catch (const JavaException& e) {
    eng::Log::Error(std::string("NativeWebViewBridge.") + what + ": " + e.what());
  }
}

// Without an ad manager the link is an empty string, which is still handed to the activity.
std::string MgLink() { return AdManager::instance ? AdManager::instance->MgLink : std::string(); }
std::string ExitLink() { return AdManager::instance ? AdManager::instance->ExitLink : std::string(); }

}  // namespace

void NativeWebViewBridge::Describe(eng::TypeInfo<NativeWebViewBridge>& t) {
  // The first four actions are registered under their plain names but bound to the Entry versions;
  // binding the plain methods would let a Java failure escape into the button or Java callback.
  t.static_field("instance", &NativeWebViewBridge::instance)
      .method("LoadDummyUrls", &NativeWebViewBridge::LoadDummyUrlsEntry)
      .method("ShowMoreGames", &NativeWebViewBridge::ShowMoreGamesEntry)
      .method("ShowToastMsg", &NativeWebViewBridge::ShowToastMsgEntry)
      .method("BackPressedAction", &NativeWebViewBridge::BackPressedActionEntry)
      .method("OpenLink", &NativeWebViewBridge::OpenLink)
      .method("ExitApp", &NativeWebViewBridge::ExitApp)
      .method("apphideWebView", &NativeWebViewBridge::apphideWebView);
}

void NativeWebViewBridge::LoadDummyUrlsEntry() { Guarded("LoadDummyUrls", [&] { LoadDummyUrls(); }); }
void NativeWebViewBridge::ShowMoreGamesEntry() { Guarded("ShowMoreGames", [&] { ShowMoreGames(); }); }
void NativeWebViewBridge::ShowToastMsgEntry(std::string msg) { Guarded("ShowToastMsg", [&] { ShowToastMsg(msg); }); }
void NativeWebViewBridge::BackPressedActionEntry() { Guarded("BackPressedAction", [&] { BackPressedAction(); }); }

void NativeWebViewBridge::Awake() { instance = this; }

void NativeWebViewBridge::LoadDummyUrls() {
  JavaClass c(eng::android::kWebViewActivity);
  c.CallStatic("LoadDummyExitView", ExitLink());
  c.CallStatic("LoadDummyMoreGamesView", MgLink());
}

void NativeWebViewBridge::ShowMoreGames() {
  showWebView = true;
  JavaClass c(eng::android::kWebViewActivity);
  c.CallStatic("showMoreGamesView");
}

void NativeWebViewBridge::ShowToastMsg(std::string msg) {
  eng::Log::Info("----------- callToShowToastMsg");
  JavaClass c(eng::android::kWebViewActivity);
  c.CallStatic("ShowToastMessage", msg);
}

void NativeWebViewBridge::BackPressedAction() {
  JavaClass c(eng::android::kWebViewActivity);
  // The more-games page is tested first, then the exit page; with neither open, a press brings up
  // the exit page, and the next press hides it. Each flag changes after its Java call, so a call
  // that throws leaves the state as it was.
  if (showWebView) {
    c.CallStatic("hideWebView");
    showWebView = false;
  } else if (showExitView) {
    c.CallStatic("hideWebView");
    showExitView = false;
  } else {
    c.CallStatic("showExitView", ExitLink());
    showExitView = true;
  }
}

// The id comes from a web page; only a package name may go into the store address, so a page cannot
// smuggle other query parts or schemes into it.
static bool IsPackageName(const std::string& id) {
  // Accepts 1 to 255 letters, digits, dots and underscores: "com.a_b1" passes, "com.a&x=1" fails
  // at the ampersand. The cast to unsigned char is needed because isalnum is undefined for
  // negative char values.
  if (id.empty() || id.size() > 255) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
  return true;
}

void NativeWebViewBridge::OpenLink(std::string packageId) {
  eng::Log::Info("---------- OpenLink=" + packageId);
  if (!IsPackageName(packageId)) {
    eng::Log::Error("NativeWebViewBridge.OpenLink: \"" + packageId + "\" is not a package name; nothing opened");
    return;
  }
  eng::Application::OpenURL("market://details?id=" + packageId);
}

void NativeWebViewBridge::ExitApp(std::string) {
  eng::Log::Info("----------ExitApp---");
  eng::Application::Quit();
}

void NativeWebViewBridge::apphideWebView(std::string) {
  eng::Log::Info("---------- apphideWebView");
  // Both flags are cleared because the callback does not say which page was hidden; a stale one
  // would make the next back press hide a page already gone.
  showWebView = false;
  showExitView = false;
}
