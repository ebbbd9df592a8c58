// One frame of the race scene as a player meets it at its busiest: multiplayer on level 15, the rival
// driving, five start and three end traffic cars, all physics included. Against the floor: Bullet
// stepping the same bodies on its own. Then the growth with more traffic, and the heap allocations of
// a steady frame, which must be none.
#include <benchmark/benchmark.h>
#include "SourceDir.h"
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "gameplay/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/AiCarController.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"

namespace {
std::atomic<long long> g_allocs{0};

void* Counted(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}

void* CountedAligned(std::size_t n, std::align_val_t a) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(a);
  return std::aligned_alloc(align, (n + align - 1) / align * align);
}

// Bullet's blocks come from the physics world's pool, whose chunks come from operator new; were they
// ever to bypass it, Bullet's own allocator would call these, so they count either way.
void* CountedBullet(std::size_t n) { return Counted(n); }
void FreeBullet(void* p) { std::free(p); }
[[maybe_unused]] const bool g_bulletCounted = [] {
  btAlignedAllocSetCustom(&CountedBullet, &FreeBullet);
  return true;
}();
}  // namespace

// Counts every allocation of the bench binary; only the difference over the measured frames is reported.
// Out of line, so the compiler pairs no inlined malloc with a free it cannot see.
[[gnu::noinline]] void* operator new(std::size_t n) {
  if (void* p = Counted(n)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = CountedAligned(n, a)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace eng;

constexpr float kFrame = 1.f / 60.f;

// The race scene of level 15 in multiplayer, past the countdown, with the traffic placed; extra
// traffic cars from the pool spread along the road.
struct Race {
  std::unique_ptr<Engine> engine;
  LevelManager* lm = nullptr;

  explicit Race(int extraTraffic) {
    Log::SetEcho(false);
    engine = std::make_unique<Engine>();
    PlayerPrefs::OpenInMemory();
    Time::Reset();
    SceneFiles::SetAssetRoot(BUSRACE_SOURCE_DIR "/assets");
    if (std::string err = SceneFiles::Install(*engine); !err.empty()) std::abort();
    // The level of a multiplayer race is drawn at random: take the first seed that draws 15.
    for (uint64_t seed = 1;; ++seed) {
      Menu::isSinglePlayer = false;
      Random::Seed(seed);
      if (!engine->LoadSceneNow("Theme_1").empty()) std::abort();
      if (LevelSelectPage::CurrentLevel == 15) break;
    }
    lm = LevelManager::Obj.get();
    // Past the countdown, with the rival on its way.
    for (int i = 0; i < 6 * 60; ++i) engine->Step(kFrame);
    // Start traffic is a single-player affair; placed here by the same operation.
    lm->StartTrafficIndex = 0;
    for (int i = 0; i < 5; ++i) lm->GenarateStartTraffic();
    for (int i = 0; i < 3; ++i) lm->GenarateEndTraffic();
    auto* waypoints = GameObject::Find("Waypoints");
    for (int i = 0; i < extraTraffic && waypoints; ++i) {
      GameObject* t = lm->AllAiTraffic[static_cast<size_t>(i) % lm->AllAiTraffic.size()].get();
      GameObject* car = Instantiate(t);
      car->SetActive(true);
      Transform* w = waypoints->transform()->GetChild((6 + i * 2) % waypoints->transform()->childCount());
      car->transform()->SetPosition(w->position() + Vector3(0, 0.6f, 0));
      car->GetComponent<AiCarController>()->speedLimit = 60.f;
    }
    for (int i = 0; i < 60; ++i) engine->Step(kFrame);
  }
  ~Race() {
    engine->Clear();
    engine.reset();
    PlayerPrefs::Close();
    TypeRegistry::ResetStatics();
  }
};

void BM_RaceFrame(benchmark::State& state) {
  TypeRegistry::SnapshotStatics();
  Race race(static_cast<int>(state.range(0)));
  for (auto _ : state) race.engine->Step(kFrame);
  state.counters["vehicles"] = static_cast<double>(10 + state.range(0));
}
// 0: the race as the game plays it (rival, 5 start and 3 end traffic cars); then more traffic.
BENCHMARK(BM_RaceFrame)->Arg(0)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// A steady frame allocates nothing: buffers are kept, texts built only when shown, Bullet's blocks
// pooled. Any allocation fails the run, naming the first frame that made one.
void BM_RaceFrameAllocations(benchmark::State& state) {
  TypeRegistry::SnapshotStatics();
  Race race(0);
  long long frames = 0, allocs = 0, first = -1;
  for (auto _ : state) {
    const long long before = g_allocs.load(std::memory_order_relaxed);
    race.engine->Step(kFrame);
    const long long n = g_allocs.load(std::memory_order_relaxed) - before;
    if (n > 0 && first < 0) first = frames;
    allocs += n;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  if (allocs > 0) {
    char why[128];
    std::snprintf(why, sizeof why, "%lld heap allocations in %lld steady frames, the first in frame %lld", allocs,
                  frames, first);
    state.SkipWithError(why);
  }
}
// A fixed 50 s of racing, so the frames checked do not depend on the machine's speed: later on the
// buses reach the track's triggers, whose log lines are events, not steady frames.
BENCHMARK(BM_RaceFrameAllocations)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Bullet alone: the same ground, ten box bodies (bus, rival, eight traffic cars) and their forty
// suspension rays per physics step. A frame of 1/60 s holds 0.83 steps of 0.02 s on average.
void BM_BulletAlone(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  btBoxShape groundShape(btVector3(1500, 0.5f, 1500));
  btDefaultMotionState groundState(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
  btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, &groundState, &groundShape));
  world.addRigidBody(&ground);
  btBoxShape busShape(btVector3(1.2f, 0.9f, 4.f)), carShape(btVector3(0.9f, 0.5f, 2.1f));
  std::vector<std::unique_ptr<btDefaultMotionState>> states;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < 10; ++i) {
    const bool bus = i < 2;
    btBoxShape* shape = bus ? &busShape : &carShape;
    const float mass = bus ? 2500.f : 1100.f;
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    states.push_back(std::make_unique<btDefaultMotionState>(
        btTransform(btQuaternion::getIdentity(), btVector3(i % 2 ? 3.f : -3.f, 1.2f, 12.f * i))));
    bodies.push_back(std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, states.back().get(), shape, inertia)));
    bodies.back()->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(bodies.back().get());
  }
  double acc = 0;
  for (auto _ : state) {
    acc += kFrame;
    while (acc >= 0.02) {
      acc -= 0.02;
      for (auto& b : bodies) {
        const btVector3 o = b->getCenterOfMassPosition();
        for (int w = 0; w < 4; ++w) {
          btCollisionWorld::ClosestRayResultCallback ray(o, o - btVector3(0, 1.5f, 0));
          world.rayTest(o, o - btVector3(0, 1.5f, 0), ray);
          if (ray.hasHit()) b->applyCentralForce(btVector3(0, 0.25f * 9.81f / b->getInvMass(), 0));
        }
      }
      world.stepSimulation(0.02f, 0);
    }
  }
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&ground);
}
BENCHMARK(BM_BulletAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
