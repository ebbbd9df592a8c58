// One frame of the race scene as a player meets it at its busiest: multiplayer on level 15, the rival
// driving, five start and three end traffic cars, all physics included. Against the floor: Bullet
// stepping the same bodies on its own. Then the growth with more traffic, and the heap allocations of
// a steady frame, which must be none.
#include <benchmark/benchmark.h>
#include "GameNames.h"
#include "SourceDir.h"
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gameplay/LevelManager.h"
#include "gameplay/TrafficCar.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/AiCarController.h"
#include "tests/support/TestWorld.h"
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
  std::unique_ptr<Runtime> runtime;
  Engine* engine = nullptr;
  LevelManager* lm = nullptr;

  explicit Race(int extraTraffic) {
    runtime = std::make_unique<Runtime>(test::TestRuntimeConfig());
    engine = &runtime->engine();
    SceneFiles::SetAssetRoot(BUSRACE_SOURCE_DIR "/assets");
    if (std::string err = SceneFiles::Install(*engine); !err.empty()) std::abort();
    // The level of a multiplayer race is drawn at random: take the first seed that draws 15.
    for (uint64_t seed = 1;; ++seed) {
      Menu::isSinglePlayer = false;
      Random::Seed(seed);
      if (!engine->LoadSceneNow(scenes::Theme_1.name).empty()) std::abort();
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
};

void BM_RaceFrame(benchmark::State& state) {
  Race race(static_cast<int>(state.range(0)));
  for (auto _ : state) race.engine->Step(kFrame);
  state.counters["vehicles"] = static_cast<double>(10 + state.range(0));
}
// 0: the race as the game plays it (rival, 5 start and 3 end traffic cars); then more traffic.
BENCHMARK(BM_RaceFrame)->Arg(0)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// A steady frame allocates nothing: buffers are kept, texts built only when shown, Bullet's blocks
// pooled. Any allocation fails the run, naming the first frame that made one.
void BM_RaceFrameAllocations(benchmark::State& state) {
  Race race(0);
  // Whatever earlier benchmarks logged must not matter: the race logs a few short lines on its way,
  // and a ring that has wrapped takes them as one that has not.
  for (size_t i = 0; i < Log::kCapacity + 7; ++i) Log::Info("earlier line");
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

// Bullet alone, with the bodies of BM_RaceFrame/N: every collision object of that race's world is
// copied (same shapes, masses, poses, velocities, flags and pairs) into a world of its own, which is
// stepped as the race steps it: a suspension ray per enabled wheel and a spring force each step, and
// the traffic cars' three look-ahead rays each frame. Nothing of the engine runs while it is measured.
struct BulletCopy {
  // The race's layer and trigger rules, read once as a table of allowed pairs.
  struct PairTable : btOverlapFilterCallback {
    int n = 0;
    std::vector<char> allowed;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      const int a = static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex();
      const int b = static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex();
      return allowed[static_cast<size_t>(a * n + b)] != 0;
    }
  };
  // Skips the casting body and triggers, as a suspension ray does.
  struct NotMe : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* me;
    NotMe(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), me(self) {}
    bool needsCollision(btBroadphaseProxy* p) const override {
      const auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
      return o != me && !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
  };
  struct Wheel {
    btRigidBody* body;
    btVector3 mount, up;  // in the body's frame
    float length, rest, spring;
  };
  struct Probe {
    btRigidBody* body;
    btVector3 from, dir;  // in the body's frame
    float length;
  };

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairTable pairs;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<Wheel> wheels;
  std::vector<Probe> probes;
  double acc = 0;

  explicit BulletCopy(Race& race) {
    physics_detail::Impl& im = PhysicsWorld::Get().impl();
    btDiscreteDynamicsWorld& from = *im.world;
    world.setGravity(btVector3(0, 0, 0));
    world.setForceUpdateAllAabbs(false);
    const btCollisionObjectArray& src = from.getCollisionObjectArray();
    const int n = src.size();
    pairs.n = n;
    pairs.allowed.resize(static_cast<size_t>(n * n));
    btOverlapFilterCallback* rule = from.getPairCache()->getOverlapFilterCallback();
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        pairs.allowed[static_cast<size_t>(i * n + j)] =
            i != j && rule->needBroadphaseCollision(src[i]->getBroadphaseHandle(), src[j]->getBroadphaseHandle());
    world.getPairCache()->setOverlapFilterCallback(&pairs);
    std::unordered_map<const btCollisionObject*, btRigidBody*> copyOf;
    for (int i = 0; i < n; ++i) {
      const btCollisionObject* o = src[i];
      const btBroadphaseProxy* h = o->getBroadphaseHandle();
      std::unique_ptr<btCollisionObject> c;
      if (const btRigidBody* b = btRigidBody::upcast(o)) {
        const btVector3 inv = b->getInvInertiaDiagLocal();
        const btVector3 inertia(inv.x() ? 1 / inv.x() : 0, inv.y() ? 1 / inv.y() : 0, inv.z() ? 1 / inv.z() : 0);
        const float mass = b->getInvMass() > 0 ? 1 / b->getInvMass() : 0;
        auto* r = new btRigidBody(btRigidBody::btRigidBodyConstructionInfo(
            mass, nullptr, const_cast<btCollisionShape*>(b->getCollisionShape()), inertia));
        c.reset(r);
        copyOf[o] = r;
        r->setCollisionFlags(b->getCollisionFlags());
        r->setWorldTransform(b->getWorldTransform());
        r->setInterpolationWorldTransform(b->getInterpolationWorldTransform());
        r->setLinearVelocity(b->getLinearVelocity());
        r->setAngularVelocity(b->getAngularVelocity());
        r->setDamping(b->getLinearDamping(), b->getAngularDamping());
        r->setSleepingThresholds(b->getLinearSleepingThreshold(), b->getAngularSleepingThreshold());
        r->setCcdMotionThreshold(b->getCcdMotionThreshold());
        r->setCcdSweptSphereRadius(b->getCcdSweptSphereRadius());
        r->setFriction(b->getFriction());
        r->setRestitution(b->getRestitution());
        r->setUserIndex(i);
        world.addRigidBody(r, h->m_collisionFilterGroup, h->m_collisionFilterMask);
        r->setGravity(b->getGravity());
        r->forceActivationState(b->getActivationState());
      } else {
        c = std::make_unique<btCollisionObject>();
        c->setCollisionShape(const_cast<btCollisionShape*>(o->getCollisionShape()));
        c->setCollisionFlags(o->getCollisionFlags());
        c->setWorldTransform(o->getWorldTransform());
        c->setFriction(o->getFriction());
        c->setRestitution(o->getRestitution());
        c->setUserIndex(i);
        world.addCollisionObject(c.get(), h->m_collisionFilterGroup, h->m_collisionFilterMask);
      }
      objects.push_back(std::move(c));
    }
    for (WheelCollider* w : im.wheels) {
      Rigidbody* rb = w->attachedRigidbody();
      physics_detail::BodyRec* b = rb ? im.BodyOf(rb) : nullptr;
      if (!b || !b->inWorld || !w->isActiveAndEnabled()) continue;
      const btTransform inv = b->body->getWorldTransform().inverse();
      const float travel = std::max(w->suspensionDistance, 0.f);
      wheels.push_back({copyOf.at(b->body.get()), inv * physics_detail::ToBt(w->transform()->TransformPoint(w->center)),
                        inv.getBasis() * physics_detail::ToBt(glm::normalize(w->transform()->up())),
                        travel + std::max(w->radius, 0.f), travel * (1.f - w->targetPosition), w->spring});
    }
    for (TrafficCar* car : FindObjectsOfType<TrafficCar>()) {
      Rigidbody* rb = car->GetComponent<Rigidbody>();
      physics_detail::BodyRec* b = rb ? im.BodyOf(rb) : nullptr;
      if (!b || !b->inWorld) continue;
      const btTransform inv = b->body->getWorldTransform().inverse();
      const std::pair<GameObject*, float> eyes[] = {
          {car->Raycastobj.get(), 50.f}, {car->RaycastobjLeft.get(), 5.f}, {car->RaycastobjRight.get(), 5.f}};
      for (auto [eye, length] : eyes)
        if (eye)
          probes.push_back({copyOf.at(b->body.get()), inv * physics_detail::ToBt(eye->transform()->position()),
                            inv.getBasis() * physics_detail::ToBt(eye->transform()->forward()), length});
    }
    (void)race;
  }
  ~BulletCopy() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }

  void Frame() {
    acc += kFrame;
    while (acc + 1e-6 >= 0.02) {
      acc -= 0.02;
      for (const Wheel& w : wheels) {
        const btTransform& t = w.body->getWorldTransform();
        const btVector3 o = t * w.mount, up = t.getBasis() * w.up, to = o - up * w.length;
        NotMe ray(o, to, w.body);
        world.rayTest(o, to, ray);
        if (ray.hasHit())
          w.body->applyForce(up * (w.spring * (w.rest - ray.m_closestHitFraction * w.length)), o - t.getOrigin());
      }
      world.stepSimulation(0.02f, 0, 0.02f);
      world.updateAabbs();
    }
    for (const Probe& p : probes) {
      const btTransform& t = p.body->getWorldTransform();
      const btVector3 o = t * p.from, to = o + t.getBasis() * p.dir * p.length;
      btCollisionWorld::ClosestRayResultCallback ray(o, to);
      world.rayTest(o, to, ray);
      benchmark::DoNotOptimize(ray.m_closestHitFraction);
    }
  }
};

void BM_BulletAlone(benchmark::State& state) {
  Race race(static_cast<int>(state.range(0)));
  auto copy = std::make_unique<BulletCopy>(race);
  // The race's own compound rules stay out of it.
  auto* child = gCompoundChildShapePairCallback;
  auto* compound = gCompoundCompoundChildShapePairCallback;
  gCompoundChildShapePairCallback = nullptr;
  gCompoundCompoundChildShapePairCallback = nullptr;
  for (auto _ : state) copy->Frame();
  gCompoundChildShapePairCallback = child;
  gCompoundCompoundChildShapePairCallback = compound;
  state.counters["bodies"] = static_cast<double>(copy->objects.size());
  state.counters["wheels"] = static_cast<double>(copy->wheels.size());
  copy.reset();
}
BENCHMARK(BM_BulletAlone)->Arg(0)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
