// Events: bound calls by method name (with their argument) run in order, then code listeners; a
// missing target or method is logged and skipped without stopping the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Registry.h"
#include "support/TestWorld.h"

namespace {

std::vector<std::string> g_calls;

struct EvQuiet : eng::Component {
  static void Describe(eng::TypeInfo<EvQuiet>&) {}
};

struct EvTarget : eng::Component {
  void Ping() { g_calls.push_back(name() + ".Ping"); }
  void Take(int v) { g_calls.push_back(name() + ".Take " + std::to_string(v)); }
  static void Describe(eng::TypeInfo<EvTarget>& t) { t.method("Ping", &EvTarget::Ping).method("Take", &EvTarget::Take); }
};

}  // namespace

// The test's own types, registered by its fixture once the runtime is up.
static void RegisterTestTypes() {
  eng::TypeRegistry::Register<EvQuiet>("EvQuiet");
  eng::TypeRegistry::Register<EvTarget>("EvTarget");
}

namespace eng::test {
namespace {

class Events : public TestWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
  void SetUp() override {
    TestWorld::SetUp();
    g_calls.clear();
  }
};

TEST_F(Events, BindingsRunInOrderThenListeners) {
  GameObject* a = Make("A");
  auto* target = a->AddComponent<EvTarget>();
  GameObject* b = Make("B");
  b->AddComponent<EvQuiet>();  // has no Ping: the object's first component that has it is called
  b->AddComponent<EvTarget>();

  Event e;
  e.bindings.push_back({target, "Take", Value(5.f)});  // whole float converts to the int parameter
  e.bindings.push_back({b, "Ping", {}});
  e.AddListener([] { g_calls.push_back("listener"); });
  e.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Take 5", "B.Ping", "listener"}));
  EXPECT_FALSE(Logged("Event"));
}

TEST_F(Events, BrokenBindingsAreLoggedAndSkipped) {
  GameObject* a = Make("A");
  auto* target = a->AddComponent<EvTarget>();
  GameObject* gone = Make("Gone");
  auto* goneTarget = gone->AddComponent<EvTarget>();
  GameObject* quiet = Make("Quiet");
  quiet->AddComponent<EvQuiet>();

  Event e;
  e.bindings.push_back({goneTarget, "Ping", {}});
  e.bindings.push_back({target, "Fly", {}});
  e.bindings.push_back({quiet, "Ping", {}});
  e.bindings.push_back({target, "Take", Value(std::string("many"))});
  e.bindings.push_back({target, "Ping", {}});
  engine->DestroyImmediate(gone);
  e.Invoke();

  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Ping"}));
  EXPECT_TRUE(Logged("the target of Ping is missing"));
  EXPECT_TRUE(Logged("EvTarget has no method \"Fly\""));
  EXPECT_TRUE(Logged("no component of Quiet has a method Ping"));
  EXPECT_TRUE(Logged("EvTarget.Take: expected a whole number"));
}

TEST_F(Events, AListenerAddedDuringInvokeRunsNextTime) {
  Event e;
  int runs = 0;
  e.AddListener([&] {
    ++runs;
    e.AddListener([&] { ++runs; });
  });
  e.Invoke();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(e.listenerCount(), 2u);
}

}  // namespace
}  // namespace eng::test
