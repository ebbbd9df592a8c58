// Frame cost of the core runtime and the cost of scheduling a delayed call as the queue grows.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

class BenchMover : public Component {
 public:
  static void Describe(TypeInfo<BenchMover>& t) { t.method("Noop", &BenchMover::Noop); }
  int calls = 0;
  void Noop() { ++calls; }
  void Update() override { transform()->localPosition.x += Time::deltaTime; }
};
struct World {
  World() { TypeRegistry::Register<BenchMover>("BenchMover"); }
  Runtime runtime{test::TestRuntimeConfig()};
  Engine& engine = runtime.engine();
};

// One frame with 1,000 objects updating and 1,000 delayed calls pending (repeating every 1-2 s, so a
// dozen or so fall due in each frame).
void BM_Frame1000Objects(benchmark::State& state) {
  World w;
  std::vector<BenchMover*> movers;
  for (int i = 0; i < 1000; ++i) movers.push_back(w.engine.CreateObject("Mover")->AddComponent<BenchMover>());
  for (BenchMover* m : movers) m->InvokeRepeating("Noop", Random::Range(0.f, 2.f), Random::Range(1.f, 2.f));
  w.engine.Step(1.f / 60.f);  // Start
  for (auto _ : state) w.engine.Step(1.f / 60.f);
  state.counters["pending"] = static_cast<double>(w.engine.pendingInvokeCount());
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

// Scheduling one call with n pending. Each new call is due before every pending one, so it climbs
// the whole queue: the worst case, log n steps. It is cancelled again to keep n steady.
void BM_ScheduleInvoke(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  World w;
  Time::time = 1e6;
  std::vector<BenchMover*> holders;
  for (int i = 0; i < 1000; ++i) holders.push_back(w.engine.CreateObject("Holder")->AddComponent<BenchMover>());
  for (int i = 0; i < n; ++i) holders[static_cast<size_t>(i % 1000)]->Invoke("Noop", Random::Range(1000.f, 2000.f));
  BenchMover* c = w.engine.CreateObject("Scheduler")->AddComponent<BenchMover>();
  double delay = 999.0;
  for (auto _ : state) {
    w.engine.ScheduleInvoke(c, "Noop", delay, 0.0);
    w.engine.CancelInvokes(c, {});
    delay -= 1e-6;
  }
  state.counters["pending"] = static_cast<double>(w.engine.pendingInvokeCount());
}
BENCHMARK(BM_ScheduleInvoke)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
}  // namespace eng
