#pragma once
// The emulated Android device behind the Java bridge. It implements the classes the game calls: the
// engine's player class with its current activity, toasts, and the kit's web-view activity with its
// more-games and exit pages. It records every call, can be told to make calls throw, runs runnables on
// its own UI thread, and hands the Java side's callbacks to game objects by name on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/android/JavaBridge.h"
#include "platform/core/SoleInstance.h"
#include "platform/core/WorkerThread.h"

namespace eng {
class Engine;
class EngineModule;
}

namespace eng::android {

inline constexpr const char* kWebViewActivity = "com.varnik.webviewhandler.WebViewActivity";
inline constexpr const char* kPlayerClass = "com.busrace.engine.GamePlayer";
inline constexpr const char* kToastClass = "android.widget.Toast";
inline constexpr int kToastLong = 1;

struct HostObject {
  std::string className;
  std::string text;  // a toast's message
  int number = 0;    // a toast's duration
};

// The device of the running runtime (which makes it).
class AndroidHost : public SoleInstance<AndroidHost> {
 public:
  static constexpr const char* kServiceName = "Android host";

  // Fresh.
  AndroidHost();
  ~AndroidHost();

  // Back to a fresh device: every call works, nothing recorded, no page or toast, no handle open.
  void Reset();

  // --- the bridge's way in ---
  bool HasClass(const std::string& cls) const;
  JavaValue Invoke(const std::string& cls, const std::shared_ptr<HostObject>& self, std::string_view member,
                   std::vector<JavaArg>& args);
  void HandleOpened();
  void HandleReleased();
  int openHandles() const;

  // --- failure paths ---
  // Calls of CLASS.METHOD (full or short class name) throw from now on.
  void Fail(const std::string& classMethod);
  void AllOn();

  // --- what the device received ---
  struct Call {
    std::string cls, member;
    std::vector<std::string> args;  // texts and numbers; objects as their class name
  };
  std::vector<Call> calls() const;
  // A call of CLASS.METHOD with exactly these arguments (no arguments given: any call of it).
  bool Received(const std::string& classMethod, const std::vector<std::string>& args = {}) const;

  // --- UI thread ---
  void RunOnUiThread(std::function<void()> task);
  // Waits until every posted runnable has run and been destroyed (the end of each frame, tests).
  void FlushUiThread();
  bool OnUiThread() const;

  // --- what the player draws ---
  enum class Page { None, MoreGames, Exit };
  struct View {
    Page page = Page::None;
    std::string pageUrl;
    std::string toast;        // empty when none is on screen
    std::vector<std::string> notices;  // share calls, newest last
  };
  View view() const;
  // Seconds a long toast stays.
  static constexpr float kToastSeconds = 3.5f;
  void AdvanceTime(float seconds);

  // --- the Java side calling back into the game ---
  // Queued; delivered on the main thread by Deliver (each frame once installed).
  void SendMessage(const std::string& object, const std::string& method, const std::string& arg);
  void Deliver();
  // The web view's own controls, as a player would use them; each closes the page and reports it.
  void WebViewClose();
  void WebViewOpenLink(const std::string& packageId);
  void WebViewExit();

  // The game object that receives the web view's callbacks, and the running app's package name.
  std::string bridgeObject = "NativeWebViewBridge";
  std::string packageName = "com.busrace.game";

  // Advances toasts and delivers callbacks each frame; the runtime joins it to its engine.
  EngineModule& frameModule() { return *module_; }

 private:
  void Record(const std::string& cls, std::string_view member, const std::vector<JavaArg>& args);
  bool Failing(const std::string& cls, std::string_view member) const;
  // Invoke's work under the host lock; a runnable to post comes back in post.
  JavaValue InvokeLocked(const std::string& cls, const std::shared_ptr<HostObject>& self, std::string_view member,
                         std::vector<JavaArg>& args, std::function<void()>& post);

  // Guards the device's state; never held while a runnable runs or game code is called.
  mutable std::mutex m_;
  std::vector<Call> calls_;
  std::set<std::string> failing_;
  int handles_ = 0;
  View view_;
  float toastLeft_ = 0.f;
  std::string preloadExit_, preloadMoreGames_;
  std::shared_ptr<HostObject> activity_;
  struct Message {
    std::string object, method, arg;
  };
  std::vector<Message> messages_;
  std::vector<std::string> pendingLog_;
  std::vector<std::string> pendingNotices_;  // shown by Deliver on the main thread

  std::unique_ptr<EngineModule> module_;
  WorkerThread ui_;  // last: its tasks use the members above until it has joined
};

// Sets the script hooks that reach the device.
void InstallAndroidHostHooks();

}  // namespace eng::android
