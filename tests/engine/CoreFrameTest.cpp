// The frame: its order, the clocks under time scale, physics steps and delayed calls by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "tests/support/TestWorld.h"

namespace eng {

namespace {
// Drives an engine through fixed time steps and checks what ran, in which order and how often.
// Order is read from this list, shared by the whole file, into which component hooks, an engine
// module and a draw hook push their names; amounts are read from counters on the probe. A test
// sets up its time scale and delayed calls first, then advances the clocks with Frames or Seconds.
// The list outlives a single test, so the fixture empties it during set-up.
std::vector<std::string> trace;

class FrameProbe : public Component {
 public:
  static void Describe(TypeInfo<FrameProbe>& t) {
    // Invoke looks methods up by these names. Arg is listed too, so its rejection comes from its
    // int parameter and not from an unknown name.
    t.method("Ping", &FrameProbe::Ping).method("Tick", &FrameProbe::Tick).method("Arg", &FrameProbe::Arg);
  }
  bool record = true;
  int ticks = 0, pings = 0, fixed = 0;
  float fixedDelta = 0;
  void Ping() {
    ++pings;
    if (record) trace.push_back("Invoke");
  }
  void Tick() { ++ticks; }
  void Arg(int) {}

  void Start() override {
    if (record) StartRoutine(Loop());
  }
  void FixedUpdate() override {
    ++fixed;
    fixedDelta = Time::deltaTime;
    if (record) trace.push_back("FixedUpdate");
  }
  void Update() override {
    if (record) trace.push_back("Update");
  }
  void LateUpdate() override {
    if (record) trace.push_back("LateUpdate");
  }
  // Pushes its word after the wait, so the frame in which Start launches it leaves no "Routine"
  // entry; the first one comes a frame later.
  Routine Loop() {
    for (;;) {
      co_await NextFrame();
      trace.push_back("Routine");
    }
  }
};

// A hook that comes from a base class, on a type made both by code and by its registered factory.
class HookBase : public Component {
 public:
  void LateUpdate() override { trace.push_back(std::string(kind) + " late"); }
  const char* kind = "";
};
// Overrides Update and takes LateUpdate from HookBase, so a trace holding both entries shows that
// the engine also calls inherited hooks.
class InheritedHooks : public HookBase {
 public:
  static void Describe(TypeInfo<InheritedHooks>&) {}
  void Update() override { trace.push_back(std::string(kind) + " update"); }
};
// The test's own types, registered by its fixture once the runtime is up.
static void RegisterTestTypes() {
  eng::TypeRegistry::Register<FrameProbe>("FrameProbe");
  eng::TypeRegistry::Register<InheritedHooks>("InheritedHooks");
}

class FrameModule : public EngineModule {
 public:
  void FixedStep(float) override { trace.push_back("FixedStep"); }
  void Animate(float, float) override { trace.push_back("Animate"); }
  void EndFrame() override { trace.push_back("EndFrame"); }
};

class Frame : public test::TestWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
  void SetUp() override {
    TestWorld::SetUp();
    trace.clear();
  }
  // With recording off, the probe counts calls but adds nothing to the trace and starts no endless
  // routine. Setting the flag after AddComponent is early enough, because Start reads it in the
  // first frame.
  FrameProbe* Probe(bool record = false) {
    auto* p = Make("Probe")->AddComponent<FrameProbe>();
    p->record = record;
    return p;
  }
  FrameModule module;
};

using Trace = std::vector<std::string>;

// The physics step is 0.02 s. One frame brings game time to 0.0167, too little for a step; the
// second brings it to 0.0333, which allows one. Ping is requested at 0.0167 with a delay of 0.01,
// so it falls due at 0.0267, inside that second frame.
TEST_F(Frame, RunsItsStepsInTheDocumentedOrder) {
  engine->AddModule(&module);
  engine->drawHook = [] { trace.push_back("Draw"); };
  FrameProbe* p = Probe(true);
  Frames(1);  // 1/60 s: no whole physics step yet
  EXPECT_EQ(trace, (Trace{"Update", "Animate", "LateUpdate", "Draw", "EndFrame"}));
  p->Invoke("Ping", 0.01f);
  trace.clear();
  Frames(1);  // 2/60 s: one physics step, the call falls due
  EXPECT_EQ(trace, (Trace{"FixedUpdate", "FixedStep", "Update", "Invoke", "Routine", "Animate", "LateUpdate", "Draw",
                          "EndFrame"}));
  EXPECT_FLOAT_EQ(p->fixedDelta, 0.02f) << "deltaTime inside FixedUpdate is the fixed step";
  // The module is a member of this fixture and is destroyed before the TestWorld base, so it is
  // taken off the engine while it still exists.
  engine->RemoveModule(&module);
}

TEST_F(Frame, HooksFromABaseClassRunWhicheverWayTheComponentWasMade) {
  Make("ByCode")->AddComponent<InheritedHooks>()->kind = "code";
  const TypeDesc* d = TypeRegistry::Find("InheritedHooks");
  ASSERT_TRUE(d && d->factory);
  auto* made = static_cast<InheritedHooks*>(Make("ByFactory")->AttachComponent(d->factory()));
  made->kind = "factory";
  // Both kinds are set by now, and no hook has run before this frame, so no entry lacks its
  // prefix. The result shows all updates before the late updates, each group in creation order.
  Frames(1);
  EXPECT_EQ(trace, (Trace{"code update", "factory update", "code late", "factory late"}));
}

// One second holds 1 / 0.02 = 50 steps. At half scale the next real second adds 0.5 s of game
// time, so 25 more steps make 75.
TEST_F(Frame, PhysicsStepsFollowGameTime) {
  FrameProbe* p = Probe();
  Seconds(1);
  EXPECT_EQ(p->fixed, 50);
  Time::timeScale = 0.5f;
  Seconds(1);
  EXPECT_EQ(p->fixed, 75);
}

TEST_F(Frame, TimeScaleZeroStopsGameTimePhysicsAndDelayedCalls) {
  FrameProbe* p = Probe();
  p->Invoke("Ping", 0.5f);
  Frames(1);
  const double gameTime = Time::time;
  const int fixedBefore = p->fixed;
  Time::timeScale = 0.f;
  Seconds(2);
  EXPECT_EQ(Time::time, gameTime);
  EXPECT_EQ(Time::deltaTime, 0.f);
  EXPECT_NEAR(Time::unscaledTime, 2.0 + TestWorld::kStep, 1e-4);
  EXPECT_NEAR(Time::unscaledDeltaTime, TestWorld::kStep, 1e-7);
  EXPECT_EQ(p->fixed, fixedBefore);
  EXPECT_EQ(p->pings, 0);
  Time::timeScale = 1.f;
  Seconds(0.5f);
  EXPECT_EQ(p->pings, 1);
}

// Due times advance by the interval and not by the frame, so one frame may make several calls and
// no time is lost to rounding up to frames.
TEST_F(Frame, RepeatsFasterThanTheFrameCatchUp) {
  FrameProbe* p = Probe();
  p->InvokeRepeating("Tick", 0.01f, 0.01f);
  Frames(1);  // t = 0.0167: the call due at 0.01
  EXPECT_EQ(p->ticks, 1);
  Frames(1);  // t = 0.0333: 0.02 and 0.03
  EXPECT_EQ(p->ticks, 3);
  Frames(118);  // t = 2
  EXPECT_EQ(p->ticks, 200) << "200 ticks take 2 s of game time";
  EXPECT_TRUE(p->IsInvoking("Tick"));
}

TEST_F(Frame, DelayedCallsRunInDueOrderAndCancel) {
  FrameProbe* p = Probe();
  p->Invoke("Tick", 0.3f);
  p->Invoke("Ping", 0.1f);
  EXPECT_TRUE(p->IsInvoking("Ping"));
  EXPECT_TRUE(p->IsInvoking());
  EXPECT_EQ(engine->pendingInvokeCount(), 2u);
  Seconds(0.2f);
  EXPECT_EQ(p->pings, 1);
  EXPECT_EQ(p->ticks, 0);
  EXPECT_FALSE(p->IsInvoking("Ping")) << "a one-shot call is over once it ran";
  p->CancelInvoke("Tick");
  Seconds(0.5f);
  EXPECT_EQ(p->ticks, 0);
  // A first delay of 0 still goes through the queue: a call made on the spot would leave ticks at
  // 1 despite the CancelInvoke below.
  p->InvokeRepeating("Tick", 0.f, 0.1f);
  p->Invoke("Ping", 0.1f);
  p->CancelInvoke();
  Seconds(0.5f);
  EXPECT_EQ(p->ticks, 0);
  EXPECT_EQ(p->pings, 1);
  EXPECT_EQ(engine->pendingInvokeCount(), 0u);
}

// Calls fall due at 0.1, 0.2 and 0.3, which gives three within 0.35 s although the object is
// inactive. Destruction, not deactivation, is what removes them from the queue.
TEST_F(Frame, DelayedCallsRunOnInactiveObjectsAndEndWithTheComponent) {
  FrameProbe* p = Probe();
  p->InvokeRepeating("Tick", 0.1f, 0.1f);
  p->gameObject()->SetActive(false);
  Seconds(0.35f);
  EXPECT_EQ(p->ticks, 3);
  Destroy(p->gameObject());
  Frames(1);
  EXPECT_EQ(engine->pendingInvokeCount(), 0u);
  Seconds(0.5f);  // nothing left to call into
}

TEST_F(Frame, UnknownOrUnfitMethodNamesLogAnErrorAndScheduleNothing) {
  FrameProbe* p = Probe();
  struct Case {
    const char* method;
  } cases[] = {{"NoSuchMethod"}, {"Arg"}};
  for (const Case& c : cases) {
    Log::Clear();
    p->Invoke(c.method, 0.1f);
    EXPECT_TRUE(Logged(std::string("'") + c.method + "' is not a method")) << c.method;
    EXPECT_FALSE(p->IsInvoking(c.method)) << c.method;
  }
  // Since repeats catch up within a frame, an interval of 0 would never move the due time forward;
  // the request is refused instead.
  p->InvokeRepeating("Tick", 0.1f, 0.f);
  EXPECT_TRUE(Logged("interval must be above 0"));
  EXPECT_EQ(engine->pendingInvokeCount(), 0u);
}

// The object is due to go at game time 0.5. It lives at 0.4, stays through a real second at scale
// 0, and is gone at 0.6. The Ptr is what is checked, as it compares equal to null once the object
// is freed.
TEST_F(Frame, DelayedDestroyFollowsGameTime) {
  GameObject* go = Make("Temp");
  Ptr<GameObject> ref(go);
  Destroy(go, 0.5f);
  Seconds(0.4f);
  EXPECT_NE(ref, nullptr);
  Time::timeScale = 0.f;
  Seconds(1.f);
  EXPECT_NE(ref, nullptr);
  Time::timeScale = 1.f;
  Seconds(0.2f);
  EXPECT_EQ(ref, nullptr);
}

}  // namespace
}  // namespace eng
