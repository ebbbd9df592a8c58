/*
 * Carries out the Java calls that come through the bridge and turns them into a view to draw, log
 * lines and queued callbacks. Invoke records and checks a call under the mutex m_, changes the
 * device state, and posts a runnable to the UI thread once the mutex is free. Log lines, notices
 * and messages wait in pending lists until Deliver, run by the frame module, hands them out on the
 * main thread. A function that takes m_ must not be called with it held, since a std::mutex cannot
 * be locked twice by one thread.
 */
#include "platform/android/AndroidHost.h"


#include "platform/app/ScriptHooks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/render/GUI.h"

namespace eng::android {
namespace {

constexpr const char* kActivityClass = "android.app.Activity";
constexpr const char* kContextClass = "android.content.Context";

// Takes what follows the last dot, so "android.widget.Toast" gives "Toast"; a name without a dot
// comes back whole.
std::string ShortName(const std::string& cls) {
  size_t dot = cls.rfind('.');
  return dot == std::string::npos ? cls : cls.substr(dot + 1);
}

// Checks args against a signature of kinds: s text, i number, o object, r runnable.
void Expect(const std::string& cls, std::string_view member, const std::vector<JavaArg>& args, std::string_view sig) {
  // The sizes are compared first, and a mismatch keeps the loop from running, so args[i] stays in
  // range. The first wrong kind ends the loop.
  bool ok = args.size() == sig.size();
  for (size_t i = 0; ok && i < sig.size(); ++i) {
    switch (sig[i]) {
      case 's': ok = std::holds_alternative<std::string>(args[i]); break;
      case 'i': ok = std::holds_alternative<int>(args[i]); break;
      case 'o': ok = std::holds_alternative<const JavaObject*>(args[i]); break;
      case 'r': ok = std::holds_alternative<JavaRunnable>(args[i]); break;
      default: ok = false;
    }
  }
  if (!ok)
    throw JavaException("java.lang.NoSuchMethodError: " + cls + "." + std::string(member) + " takes (" +
                        std::string(sig) + "), got " + std::to_string(args.size()) + " argument(s) of other kinds");
}

// Call this after Expect has confirmed an 's' at i; std::get throws on another kind, and the index
// itself is not checked.
const std::string& Text(const std::vector<JavaArg>& a, size_t i) { return std::get<std::string>(a[i]); }

class HostModule : public EngineModule {
 public:
  void Animate(float, float unscaledDt) override {
    // Toasts age before the callbacks run, so a toast raised by a callback is not shortened by the
    // frame that raised it.
    AndroidHost::Get().AdvanceTime(unscaledDt);
    AndroidHost::Get().Deliver();
  }
};

}  // namespace

AndroidHost::AndroidHost() : module_(std::make_unique<HostModule>()) { Reset(); }

AndroidHost::~AndroidHost() {
  // Runs the queued tasks to the end while the device is still whole.
  FlushUiThread();
}

void AndroidHost::Reset() {
  // This comes before the lock because a running task may need m_ to call the bridge or log an
  // exception; waiting for it with m_ held would never end.
  FlushUiThread();
  std::lock_guard l(m_);
  calls_.clear();
  failing_.clear();
  handles_ = 0;
  view_ = View{};
  toastLeft_ = 0.f;
  preloadExit_.clear();
  preloadMoreGames_.clear();
  messages_.clear();
  pendingLog_.clear();
  pendingNotices_.clear();
  // A new activity object, which every currentActivity read shares until the next Reset. A handle
  // from before keeps the old one alive through its shared_ptr.
  activity_ = std::make_shared<HostObject>(HostObject{kActivityClass, {}, 0});
}

bool AndroidHost::HasClass(const std::string& cls) const {
  return cls == kWebViewActivity || cls == kPlayerClass || cls == kToastClass || cls == kActivityClass ||
         cls == kContextClass;
}

void AndroidHost::HandleOpened() {
  std::lock_guard l(m_);
  ++handles_;
}
void AndroidHost::HandleReleased() {
  std::lock_guard l(m_);
  --handles_;
}
int AndroidHost::openHandles() const {
  std::lock_guard l(m_);
  return handles_;
}

void AndroidHost::Fail(const std::string& classMethod) {
  std::lock_guard l(m_);
  failing_.insert(classMethod);
}
void AndroidHost::AllOn() {
  std::lock_guard l(m_);
  failing_.clear();
}

bool AndroidHost::Failing(const std::string& cls, std::string_view member) const {
  std::string m(member);
  // Either spelling matches, so "Toast.show" and "android.widget.Toast.show" both make the toast's
  // show throw. The caller holds m_.
  return failing_.count(cls + "." + m) || failing_.count(ShortName(cls) + "." + m);
}

// Flattens the arguments to text for later comparison, so the number 1 and the text "1" look the
// same in Received. The caller holds m_.
void AndroidHost::Record(const std::string& cls, std::string_view member, const std::vector<JavaArg>& args) {
  Call c{cls, std::string(member), {}};
  for (const JavaArg& a : args) {
    if (auto* s = std::get_if<std::string>(&a)) c.args.push_back(*s);
    else if (auto* i = std::get_if<int>(&a)) c.args.push_back(std::to_string(*i));
    else if (auto* b = std::get_if<bool>(&a)) c.args.push_back(*b ? "true" : "false");
    else if (auto* o = std::get_if<const JavaObject*>(&a)) c.args.push_back(*o ? (*o)->className() : "null");
    else c.args.push_back("Runnable");
  }
  calls_.push_back(std::move(c));
}

std::vector<AndroidHost::Call> AndroidHost::calls() const {
  std::lock_guard l(m_);
  return calls_;
}

bool AndroidHost::Received(const std::string& classMethod, const std::vector<std::string>& args) const {
  // The split is at the last dot because a full class name has dots of its own:
  // "android.widget.Toast.show" becomes "android.widget.Toast" and "show".
  size_t dot = classMethod.rfind('.');
  if (dot == std::string::npos) return false;
  std::string cls = classMethod.substr(0, dot), member = classMethod.substr(dot + 1);
  std::lock_guard l(m_);
  for (const Call& c : calls_)
    if (c.member == member && (c.cls == cls || ShortName(c.cls) == cls) && (args.empty() || c.args == args)) return true;
  return false;
}

JavaValue AndroidHost::Invoke(const std::string& cls, const std::shared_ptr<HostObject>& self, std::string_view member,
                              std::vector<JavaArg>& args) {
  // A runnable is posted once the host lock is let go: the UI thread may be releasing handles, which
  // takes that lock, while it waits for its queue.
  std::function<void()> post;
  JavaValue result;
  {
    std::lock_guard l(m_);
    // If this throws, the guard frees m_ on the way out and nothing is posted.
    result = InvokeLocked(cls, self, member, args, post);
  }
  if (post) RunOnUiThread(std::move(post));
  return result;
}

JavaValue AndroidHost::InvokeLocked(const std::string& cls, const std::shared_ptr<HostObject>& self,
                                    std::string_view member, std::vector<JavaArg>& args,
                                    std::function<void()>& post) {
  // Recording comes before the failure and signature checks, so a call that goes on to throw still
  // appears in calls and Received.
  Record(cls, member, args);
  if (Failing(cls, member))
    throw JavaException("java.lang.RuntimeException: " + cls + "." + std::string(member) + " failed");
  auto unknown = [&]() -> JavaException {
    return JavaException("java.lang.NoSuchMethodError: " + cls + "." + std::string(member));
  };
  // Keeps the text in the view's lasting list and queues it for the GUI and the log. Those two
  // wait for Deliver because a bridge call may come from the UI thread.
  auto notice = [&](std::string text) {
    view_.notices.push_back(text);
    pendingNotices_.push_back(text);
    pendingLog_.push_back("Android: " + text);
  };
  auto showToast = [&](const std::string& text, int duration) {
    view_.toast = text;
    // A duration of kToastLong stays 3.5 seconds, any other value 2. A new toast replaces the text
    // and the countdown of the one on screen.
    toastLeft_ = duration == kToastLong ? kToastSeconds : 2.f;
    pendingLog_.push_back("Android toast: " + text);
  };

  // A null self marks a static call; with an object of this class the call falls through to the
  // last throw.
  if (cls == kWebViewActivity && !self) {
    if (member == "LoadDummyExitView") {
      Expect(cls, member, args, "s");
      preloadExit_ = Text(args, 0);
    } else if (member == "LoadDummyMoreGamesView") {
      Expect(cls, member, args, "s");
      preloadMoreGames_ = Text(args, 0);
    } else if (member == "showMoreGamesView") {
      Expect(cls, member, args, "");
      view_.page = Page::MoreGames;
      // Shows the address stored by the last LoadDummyMoreGamesView, which is empty if there was
      // none since Reset. The exit page below takes its address from its own argument.
      view_.pageUrl = preloadMoreGames_;
    } else if (member == "showExitView") {
      Expect(cls, member, args, "s");
      view_.page = Page::Exit;
      view_.pageUrl = Text(args, 0);
    } else if (member == "hideWebView") {
      Expect(cls, member, args, "");
      view_.page = Page::None;
      view_.pageUrl.clear();
    } else if (member == "ShowToastMessage") {
      Expect(cls, member, args, "s");
      showToast(Text(args, 0), kToastLong);
    } else if (member == "FBShare") {
      Expect(cls, member, args, "s");
      notice("shared " + Text(args, 0));
    } else if (member == "shareIt") {
      // The kind of the share-type argument is the kit's choice: a number or its text.
      if (args.size() == 1 && std::holds_alternative<int>(args[0])) {
        notice("share sheet (" + std::to_string(std::get<int>(args[0])) + ")");
      } else {
        Expect(cls, member, args, "s");
        notice("share sheet (" + Text(args, 0) + ")");
      }
    } else {
      throw unknown();
    }
    return {};
  }
  if (cls == kPlayerClass && !self) {
    // A static field read arrives as a call without arguments, which is why the refusal below
    // speaks of a field.
    if (member == "currentActivity" && args.empty()) return activity_;
    throw JavaException("java.lang.NoSuchFieldError: " + cls + "." + std::string(member));
  }
  if (cls == kToastClass && !self) {
    if (member != "makeText") throw unknown();
    Expect(cls, member, args, "osi");
    // Building a toast shows nothing yet; text and duration travel in the object until show reads
    // them.
    return std::make_shared<HostObject>(HostObject{kToastClass, Text(args, 1), std::get<int>(args[2])});
  }
  if (cls == kToastClass && self) {
    if (member != "show") throw unknown();
    Expect(cls, member, args, "");
    showToast(self->text, self->number);
    return {};
  }
  if (cls == kActivityClass && self) {
    if (member == "runOnUiThread") {
      Expect(cls, member, args, "r");
      // The task is only copied out here; Invoke posts it after freeing m_.
      post = std::get<JavaRunnable>(args[0]).run;
      return {};
    }
    if (member == "getApplicationContext") {
      Expect(cls, member, args, "");
      return std::make_shared<HostObject>(HostObject{kContextClass, {}, 0});
    }
    if (member == "getPackageName") {
      Expect(cls, member, args, "");
      return packageName;
    }
    throw unknown();
  }
  if (cls == kContextClass && self) {
    if (member != "getPackageName") throw unknown();
    Expect(cls, member, args, "");
    return packageName;
  }
  throw unknown();
}

void AndroidHost::RunOnUiThread(std::function<void()> task) {
  ui_.Post([this, task = std::move(task)] {
    try {
      if (task) task();
    } catch (const std::exception& e) {
      // Taking m_ here cannot block on the failed call, because Invoke's guard let go of it while
      // the exception unwound. The line reaches the log at the next Deliver.
      std::lock_guard l(m_);
      pendingLog_.push_back(std::string("Android UI thread: uncaught ") + e.what());
    }
  });
}

void AndroidHost::FlushUiThread() { ui_.Flush(); }

bool AndroidHost::OnUiThread() const { return ui_.IsCurrent(); }

AndroidHost::View AndroidHost::view() const {
  std::lock_guard l(m_);
  return view_;
}

void AndroidHost::AdvanceTime(float seconds) {
  std::lock_guard l(m_);
  if (view_.toast.empty()) return;
  toastLeft_ -= seconds;
  // Clearing the text is what takes the toast off the screen. A long toast advanced by 0.5 a call
  // goes on the seventh, when 3.5 has reached 0.
  if (toastLeft_ <= 0.f) view_.toast.clear();
}

void AndroidHost::SendMessage(const std::string& object, const std::string& method, const std::string& arg) {
  std::lock_guard l(m_);
  messages_.push_back({object, method, arg});
}

void AndroidHost::WebViewClose() {
  {
    std::lock_guard l(m_);
    view_.page = Page::None;
    view_.pageUrl.clear();
  }
  // SendMessage locks m_ itself, so the block above has to end first. The message stays queued
  // until the game runs a frame again and Deliver is called.
  SendMessage(bridgeObject, "apphideWebView", "");
}
void AndroidHost::WebViewOpenLink(const std::string& packageId) { SendMessage(bridgeObject, "OpenLink", packageId); }
void AndroidHost::WebViewExit() { SendMessage(bridgeObject, "ExitApp", ""); }

void AndroidHost::Deliver() {
  std::vector<Message> messages;
  std::vector<std::string> lines, notices;
  {
    // The lists are swapped out so that the work below runs without m_. A callback may then call
    // the bridge freely, and a message it sends waits for the next Deliver instead of growing the
    // list being walked.
    std::lock_guard l(m_);
    messages.swap(messages_);
    lines.swap(pendingLog_);
    notices.swap(pendingNotices_);
  }
  for (const std::string& s : lines) Log::Info(s);
  for (const std::string& s : notices) GUI::ShowNotice(s);
  for (const Message& msg : messages) {
    GameObject* go = GameObject::Find(msg.object);
    if (!go) {
      Log::Error("Android: callback " + msg.method + " for \"" + msg.object + "\": no such object");
      continue;
    }
    bool delivered = false;
    for (const auto& c : go->components()) {
      const TypeDesc* t = TypeRegistry::Of(c.get());
      // The first component that has the method takes the message, and later ones are not tried. A
      // call that fails is logged and still counts as delivered.
      if (!t || !t->FindMethod(msg.method)) continue;
      std::string err;
      Value arg = msg.arg;
      if (!TypeRegistry::Call(c.get(), msg.method, std::span<const Value>(&arg, 1), err))
        Log::Error("Android: callback " + msg.method + " on \"" + msg.object + "\": " + err);
      delivered = true;
      break;
    }
    if (!delivered) Log::Error("Android: callback " + msg.method + " for \"" + msg.object + "\": no such method");
  }
}

void InstallAndroidHostHooks() {
  ScriptHooks& h = ScriptHooks::Get();
  // The hooks capture nothing and look the host up at each call, so they do not hold on to one
  // particular device.
  h.javaOn = [] { AndroidHost::Get().AllOn(); };
  h.javaFail = [](const std::string& classMethod) { AndroidHost::Get().Fail(classMethod); };
  h.javaReceived = [](const std::string& classMethod, const std::vector<std::string>& args) {
    return AndroidHost::Get().Received(classMethod, args);
  };
}

}  // namespace eng::android
