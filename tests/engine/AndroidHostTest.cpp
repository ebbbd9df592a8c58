// The emulated Android host behind the Java bridge: unknown classes, methods and signatures throw as a
// device would, injected failures throw, handles are released on every path, runnables run on the UI
// thread, and the Java side's callbacks reach game objects by name on the main thread.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/android/AndroidHost.h"
#include "platform/android/JavaBridge.h"
#include "platform/app/ScriptHooks.h"
#include "platform/core/Registry.h"
#include "platform/render/GUI.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace eng::android;

class Receiver : public eng::Component {
 public:
  // Hear is the only method registered, so messages with another name find no target on this
  // component.
  static void Describe(eng::TypeInfo<Receiver>& t) { t.method("Hear", &Receiver::Hear); }
  void Hear(std::string s) { heard.push_back(s); }
  std::vector<std::string> heard;
};

class AndroidHostTest : public eng::test::TestWorld {
 protected:
  void RegisterTypes() override { eng::TypeRegistry::Register<Receiver>("Receiver"); }
  // The runtime's device, fresh for each test.
  AndroidHost& host() { return runtime->androidHost(); }
};

// One call that must throw, with a piece of text its exception message must contain.
struct ThrowCase {
  const char* what;
  void (*call)();
  const char* message;
};

// The lambdas capture nothing, so they convert to plain function pointers. Each row makes its own
// Java objects, which lets the handle count be checked after every row.
const ThrowCase kThrows[] = {
    {"unknown class", [] { JavaClass c("com.example.Missing"); }, "ClassNotFoundException: com.example.Missing"},
    {"unknown static method", [] { JavaClass(kWebViewActivity).CallStatic("openEverything"); }, "NoSuchMethodError"},
    {"too few arguments", [] { JavaClass(kWebViewActivity).CallStatic("showExitView"); }, "NoSuchMethodError"},
    {"wrong kind of argument", [] { JavaClass(kWebViewActivity).CallStatic("FBShare", 3); }, "NoSuchMethodError"},
    {"unknown static field", [] { JavaClass(kPlayerClass).GetStaticObject("mainWindow"); }, "NoSuchFieldError"},
    {"call on a null object", [] { JavaObject().Call("show"); }, "NullPointerException"},
    {"object result of a void call",
     [] { JavaClass(kWebViewActivity).CallStaticObject("hideWebView"); }, "NullPointerException"},
    {"unknown method of the activity",
     [] { JavaClass(kPlayerClass).GetStaticObject("currentActivity").Call("finishAffinity"); }, "NoSuchMethodError"},
};

TEST_F(AndroidHostTest, CallsTheDeviceDoesNotKnowThrowAndReleaseTheirHandles) {
  for (const ThrowCase& c : kThrows) {
    // Names the failing row in the output, since all rows share the same checks.
    SCOPED_TRACE(c.what);
    try {
      c.call();
      ADD_FAILURE() << "no exception";
    } catch (const JavaException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // Unwinding destroys the temporaries made before the throw, such as the class and activity
    // objects of the last row, and each must have given its handle back.
    EXPECT_EQ(host().openHandles(), 0);
  }
}

TEST_F(AndroidHostTest, InjectedFailureThrowsUntilJavaOnAndIsStillRecorded) {
  // The failure is set by short class name and method, while the call below goes through the full
  // class name.
  eng::ScriptHooks::Get().javaFail("WebViewActivity.hideWebView");
  JavaClass c(kWebViewActivity);
  EXPECT_THROW(c.CallStatic("hideWebView"), JavaException);
  EXPECT_NO_THROW(c.CallStatic("showMoreGamesView"));  // other methods of the class still work
  // The call that threw must still show up as received, here with an empty argument list.
  EXPECT_TRUE(eng::ScriptHooks::Get().javaReceived(std::string(kWebViewActivity) + ".hideWebView", {}));
  eng::ScriptHooks::Get().javaOn();
  EXPECT_NO_THROW(c.CallStatic("hideWebView"));
}

TEST_F(AndroidHostTest, ReceivedMatchesArgumentsExactlyByFullOrShortClassName) {
  JavaClass(kWebViewActivity).CallStatic("showExitView", std::string("https://exit.example/page"));
  EXPECT_TRUE(host().Received("WebViewActivity.showExitView", {"https://exit.example/page"}));
  // Leaving out the arguments matches on the name alone: the call carried a URL and still counts.
  EXPECT_TRUE(host().Received(std::string(kWebViewActivity) + ".showExitView"));
  // A prefix of the real argument is no match.
  EXPECT_FALSE(host().Received("WebViewActivity.showExitView", {"https://exit.example"}));
  EXPECT_FALSE(host().Received("WebViewActivity.hideWebView"));
  EXPECT_EQ(host().view().page, AndroidHost::Page::Exit);
  EXPECT_EQ(host().view().pageUrl, "https://exit.example/page");
}

TEST_F(AndroidHostTest, RunnablesRunOnTheUiThreadAndAToastStaysForItsDuration) {
  JavaObject activity = JavaClass(kPlayerClass).GetStaticObject("currentActivity");
  std::atomic<bool> onUi{false};
  std::thread::id mainId = std::this_thread::get_id();
  // The runnable captures locals by reference, so the flush below must finish before they go out
  // of scope.
  activity.Call("runOnUiThread", JavaRunnable{[&] {
                  // Both halves matter: the code must be off the main thread, and the host must
                  // recognise that thread as its UI thread.
                  onUi = std::this_thread::get_id() != mainId && AndroidHost::Get().OnUiThread();
                  JavaClass toast(kToastClass);
                  toast.CallStaticObject("makeText", activity, std::string("hello"), kToastLong).Call("show");
                }});
  // Waits for the posted runnable, so its effects can be checked right after.
  host().FlushUiThread();
  EXPECT_TRUE(onUi);
  EXPECT_EQ(host().view().toast, "hello");
  // The log line is expected after a frame has run, although the view already shows the toast.
  Frames(1);
  EXPECT_TRUE(Logged("Android toast: hello"));
  // Stops about half a second short of the toast's end; the further second below then passes it by
  // about the same amount.
  Seconds(AndroidHost::kToastSeconds - 0.5f);
  EXPECT_EQ(host().view().toast, "hello");
  Seconds(1.f);
  EXPECT_EQ(host().view().toast, "");
  // The activity is still in scope here, so its handle has to be given back before the count can
  // reach zero.
  activity.Dispose();
  EXPECT_EQ(host().openHandles(), 0);
}

TEST_F(AndroidHostTest, AFailingRunnableIsLoggedOnTheMainThreadNotThrown) {
  // The exception is thrown on the UI thread, where no test code could catch it; the host has to
  // turn it into a log line.
  host().RunOnUiThread([] { JavaClass c("com.example.Missing"); });
  host().FlushUiThread();
  Frames(1);
  EXPECT_TRUE(Logged("Android UI thread: uncaught java.lang.ClassNotFoundException"));
}

TEST_F(AndroidHostTest, PackageNameComesThroughTheApplicationContext) {
  host().packageName = "com.busrace.test";
  // Walks the same chain a caller would: player class, current activity, application context,
  // package name.
  JavaObject activity = JavaClass(kPlayerClass).GetStaticObject("currentActivity");
  JavaObject context = activity.CallObject("getApplicationContext");
  EXPECT_EQ(context.CallString("getPackageName"), "com.busrace.test");
}

TEST_F(AndroidHostTest, CallbacksReachTheNamedObjectOnTheNextFrameAndUnknownOnesAreLogged) {
  Receiver* r = Make("Bridge")->AddComponent<Receiver>();
  host().SendMessage("Bridge", "Hear", "one");
  EXPECT_TRUE(r->heard.empty());  // never from inside the Java call
  // Two misses of different kinds: no object of that name, and an object without that method.
  // Neither may disturb the delivery of "one".
  host().SendMessage("Nobody", "Hear", "two");
  host().SendMessage("Bridge", "Shout", "three");
  Frames(1);
  EXPECT_EQ(r->heard, std::vector<std::string>{"one"});
  EXPECT_TRUE(Logged("callback Hear for \"Nobody\": no such object"));
  EXPECT_TRUE(Logged("callback Shout for \"Bridge\": no such method"));
}

TEST_F(AndroidHostTest, ClosingTheWebViewHidesThePageAndTellsTheBridgeObject) {
  Receiver* r = Make("Bridge")->AddComponent<Receiver>();
  // Tells the host which game object gets its own callbacks, such as the one sent when the web
  // view closes.
  host().bridgeObject = "Bridge";
  // Loading sets the address and the next call shows the page; both are checked before the close.
  JavaClass(kWebViewActivity).CallStatic("LoadDummyMoreGamesView", std::string("https://more.example"));
  JavaClass(kWebViewActivity).CallStatic("showMoreGamesView");
  EXPECT_EQ(host().view().page, AndroidHost::Page::MoreGames);
  EXPECT_EQ(host().view().pageUrl, "https://more.example");
  host().WebViewClose();
  EXPECT_EQ(host().view().page, AndroidHost::Page::None);
  Frames(1);
  EXPECT_TRUE(r->heard.empty());  // Receiver has no apphideWebView: logged, not delivered
  EXPECT_TRUE(Logged("callback apphideWebView for \"Bridge\": no such method"));
}

TEST_F(AndroidHostTest, ShareCallsAreRecordedAsNotices) {
  JavaClass c(kWebViewActivity);
  c.CallStatic("FBShare", std::string("https://share.example/busrace"));
  c.CallStatic("shareIt", 2);
  // Each of the two share calls leaves one notice. ASSERT stops the test here on a wrong count,
  // because the next line indexes the first entry.
  ASSERT_EQ(host().view().notices.size(), 2u);
  EXPECT_NE(host().view().notices[0].find("https://share.example/busrace"), std::string::npos);
  Frames(1);
  EXPECT_TRUE(Logged("Android: shared https://share.example/busrace"));
  // The shared text must also reach the on-screen notices, as an exact entry and not just a part
  // of one.
  const std::vector<std::string> shown = eng::GUI::ActiveNotices();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "shared https://share.example/busrace"), shown.end());
}

}  // namespace

// What the kit's toast does, several times a frame: the runnable holds the activity's handle, so the UI
// thread releases a handle each time it is done with one, while the main thread keeps calling the host().
class Toaster : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<Toaster>&) {}
  void Update() override {
    for (int i = 0; i < 3; ++i) {
      JavaClass player(kPlayerClass);
      // Shared ownership lets the handle outlive this loop pass: whichever thread drops the last
      // reference releases it, and that may be the UI thread.
      auto activity = std::make_shared<JavaObject>(player.GetStaticObject("currentActivity"));
      // Numbers run on across frames: the first frame posts 0, 1 and 2, the second 3, 4 and 5.
      const std::string text = "toast " + std::to_string(sent++);
      activity->Call("runOnUiThread", JavaRunnable{[activity, text] {
                       JavaClass toast(kToastClass);
                       toast.CallStaticObject("makeText", *activity, text, kToastLong).Call("show");
                     }});
      // More calls while the UI thread finishes the toast: each takes the host lock.
      for (int k = 0; k < 8; ++k) JavaClass(kWebViewActivity).CallStatic("hideWebView");
      // An empty runnable adds one more post while the activity's handle is still held here.
      activity->Call("runOnUiThread", JavaRunnable{[] {}});
    }
    // Posted after the frame's toasts, so the counter rises by one per frame.
    AndroidHost::Get().RunOnUiThread([this] { ran.fetch_add(1); });
  }
  int sent = 0;
  // Atomic because the UI thread adds to it while the test reads it on the main thread.
  std::atomic<int> ran{0};
};

TEST_F(AndroidHostTest, RunnablesPostedEveryFrameForAThousandFramesAllRunWithinTheirFrame) {
  // Toaster is not among the types the fixture registers, so this test adds it before making the
  // component.
  eng::TypeRegistry::Register<Toaster>("Toaster");
  // A deadlock would hang the suite: fail with a message instead.
  std::mutex m;
  std::condition_variable cv;
  bool finished = false;
  std::thread watchdog([&] {
    std::unique_lock l(m);
    // The predicate covers both a spurious wake-up and a finish that comes before the wait begins;
    // false after 60 seconds means the frames never completed.
    if (!cv.wait_for(l, std::chrono::seconds(60), [&] { return finished; })) {
      std::fprintf(stderr, "the emulated device hung: main and UI thread wait for each other\n");
      // Ends the process without running destructors, which could themselves wait for the stuck
      // threads.
      std::_Exit(1);
    }
  });
  Toaster* t = Make("Toaster")->AddComponent<Toaster>();
  bool landed = true;
  for (int frame = 1; frame <= 1000 && landed; ++frame) {
    Frames(1);
    // Three toasts a frame counted from 0 make the last one 3 * frame - 1: "toast 2" after frame 1
    // and "toast 2999" after frame 1000. The loop stops at the first frame whose work came late.
    landed = t->ran.load() == frame && host().view().toast == "toast " + std::to_string(3 * frame - 1);
  }
  {
    // Set under the lock so the watchdog cannot miss the change between testing the predicate and
    // going to sleep.
    std::lock_guard l(m);
    finished = true;
  }
  cv.notify_all();
  // Joined before the checks, as a thread that is still joinable ends the program when destroyed.
  watchdog.join();
  EXPECT_TRUE(landed) << "a runnable's effect missed the frame that posted it (after " << t->ran.load() << ")";
  EXPECT_EQ(t->sent, 3000);
  // By now the toasts' activity handles must be back, whichever thread released them.
  EXPECT_EQ(host().openHandles(), 0);
}
