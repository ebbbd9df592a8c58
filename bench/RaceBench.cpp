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

#include <algorithm>
#include <atomic>
#include <chrono>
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
#include "platform/vehicle/FollowCamera.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "tests/support/TestWorld.h"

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
// copied (same shapes, masses, flags, pairs and child-shape rules) into a world of its own. The race
// runs beside it, untimed, and before each frame the copy takes the poses, velocities and settings
// the race's objects have, so the two meet the same contacts. Then the copy does what the race's
// frame does with Bullet: when the race steps, a suspension ray and a spring force for each wheel
// the race has enabled, the step and its bounds; after it, the traffic cars' look-ahead rays (the
// side ones only while the centre one sees nothing close, as the cars cast them) and the camera's
// ray to the bus. Only the copy's frame is timed.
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
  // Skips the casting body, and triggers unless asked for, as the race's rays do.
  struct NotMe : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* me;
    bool triggers;
    NotMe(const btVector3& from, const btVector3& to, const btCollisionObject* self, bool hitTriggers)
        : ClosestRayResultCallback(from, to), me(self), triggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* p) const override {
      const auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
      return o != me && (triggers || !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE));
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
  };
  struct Car {
    Probe centre, left, right;
    bool hasCentre, hasLeft, hasRight;
  };

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairTable pairs;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::unordered_map<const btCollisionObject*, btCollisionObject*> copyOf;
  std::vector<char> inCopy;  // by copy index: still in the copy's world
  std::vector<char> seen;
  std::vector<Wheel> wheels;
  std::vector<Car> cars;
  std::vector<Ptr<TrafficCar>> traffic;
  Ptr<FollowCamera> camera;
  btVector3 cameraFrom{0, 0, 0}, cameraTo{0, 0, 0};
  bool cameraRay = false;
  size_t wheelRays = 0, probeRays = 0, steps = 0, reshaped = 0;
  long long contacts = 0, raceContacts = 0;  // after each step, to show the two worlds meet alike

  explicit BulletCopy(Race&) {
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
    for (int i = 0; i < n; ++i) {
      const btCollisionObject* o = src[i];
      const btBroadphaseProxy* h = o->getBroadphaseHandle();
      std::unique_ptr<btCollisionObject> c;
      if (const btRigidBody* b = btRigidBody::upcast(o)) {
        auto* r = new btRigidBody(btRigidBody::btRigidBodyConstructionInfo(
            0, nullptr, const_cast<btCollisionShape*>(b->getCollisionShape()), btVector3(0, 0, 0)));
        c.reset(r);
        r->setUserIndex(i);
        TakeSettings(*b, *r);
        r->setDamping(b->getLinearDamping(), b->getAngularDamping());
        r->setSleepingThresholds(b->getLinearSleepingThreshold(), b->getAngularSleepingThreshold());
        r->setCcdMotionThreshold(b->getCcdMotionThreshold());
        r->setCcdSweptSphereRadius(b->getCcdSweptSphereRadius());
        r->setFriction(b->getFriction());
        r->setRestitution(b->getRestitution());
        world.addRigidBody(r, h->m_collisionFilterGroup, h->m_collisionFilterMask);
        r->setGravity(b->getGravity());
        r->forceActivationState(b->getActivationState());
      } else {
        c = std::make_unique<btCollisionObject>();
        c->setCollisionShape(const_cast<btCollisionShape*>(o->getCollisionShape()));
        c->setCollisionFlags(o->getCollisionFlags());
        c->setFriction(o->getFriction());
        c->setRestitution(o->getRestitution());
        c->setUserIndex(i);
        world.addCollisionObject(c.get(), h->m_collisionFilterGroup, h->m_collisionFilterMask);
        c->forceActivationState(o->getActivationState());
      }
      copyOf[o] = c.get();
      objects.push_back(std::move(c));
    }
    inCopy.assign(objects.size(), 1);
    for (TrafficCar* car : FindObjectsOfType<TrafficCar>()) traffic.emplace_back(car);
    camera = FindObjectOfType<FollowCamera>();
    Take();
  }
  ~BulletCopy() {
    for (size_t i = 0; i < objects.size(); ++i)
      if (inCopy[i]) world.removeCollisionObject(objects[i].get());
  }

  // Mass, inertia, flags and gravity as the race has them (a traffic car turns kinematic at a red
  // signal and back).
  static void TakeSettings(const btRigidBody& b, btRigidBody& r) {
    const btVector3 inv = b.getInvInertiaDiagLocal();
    const btVector3 inertia(inv.x() ? 1 / inv.x() : 0, inv.y() ? 1 / inv.y() : 0, inv.z() ? 1 / inv.z() : 0);
    r.setCollisionFlags(b.getCollisionFlags());
    r.setMassProps(b.getInvMass() > 0 ? 1 / b.getInvMass() : 0, inertia);
    r.updateInertiaTensor();
    r.setGravity(b.getGravity());
  }

  // The copy of a race object still in both worlds; one made since has none.
  btCollisionObject* CopyOf(const btCollisionObject* o) {
    auto it = copyOf.find(o);
    if (it == copyOf.end()) return nullptr;
    btCollisionObject* c = it->second;
    return inCopy[static_cast<size_t>(c->getUserIndex())] ? c : nullptr;
  }

  // Untimed, before anything of the copy runs after the race's frame: a body the race rebuilt has
  // a new shape and its old one is freed, so its copy goes back in on the new one; an object that
  // left the race's world leaves the copy's.
  void Follow() {
    const btCollisionObjectArray& now = PhysicsWorld::Get().impl().world->getCollisionObjectArray();
    seen.assign(objects.size(), 0);
    for (int k = 0; k < now.size(); ++k) {
      const btCollisionObject* o = now[k];
      btCollisionObject* c = CopyOf(o);
      if (!c) continue;
      seen[static_cast<size_t>(c->getUserIndex())] = 1;
      if (c->getCollisionShape() == o->getCollisionShape()) continue;
      world.removeCollisionObject(c);
      c->setCollisionShape(const_cast<btCollisionShape*>(o->getCollisionShape()));
      const btBroadphaseProxy* h = o->getBroadphaseHandle();
      if (btRigidBody* r = btRigidBody::upcast(c)) {
        world.addRigidBody(r, h->m_collisionFilterGroup, h->m_collisionFilterMask);
        TakeSettings(*btRigidBody::upcast(o), *r);
      } else {
        world.addCollisionObject(c, h->m_collisionFilterGroup, h->m_collisionFilterMask);
      }
      ++reshaped;
    }
    for (size_t i = 0; i < objects.size(); ++i)
      if (inCopy[i] && !seen[i]) {
        world.removeCollisionObject(objects[i].get());
        inCopy[i] = 0;
      }
  }

  btRigidBody* BodyCopy(physics_detail::BodyRec* b) {
    if (!b || !b->inWorld) return nullptr;
    return btRigidBody::upcast(CopyOf(b->body.get()));
  }

  // Untimed, before the race's frame: the state of the race's objects, and the wheels it has on.
  void Take() {
    physics_detail::Impl& im = PhysicsWorld::Get().impl();
    Follow();
    const btCollisionObjectArray& now = im.world->getCollisionObjectArray();
    for (int k = 0; k < now.size(); ++k) {
      struct {
        const btCollisionObject* race;
        btCollisionObject* copy;
      } p{now[k], CopyOf(now[k])};
      if (!p.copy) continue;
      const btRigidBody* b = btRigidBody::upcast(p.race);
      btRigidBody* r = btRigidBody::upcast(p.copy);
      if (b && r) {
        if (b->getCollisionFlags() != r->getCollisionFlags() || b->getInvMass() != r->getInvMass())
          TakeSettings(*b, *r);
        r->setWorldTransform(b->getWorldTransform());
        r->setInterpolationWorldTransform(b->getInterpolationWorldTransform());
        r->setLinearVelocity(b->getLinearVelocity());
        r->setAngularVelocity(b->getAngularVelocity());
        r->setInterpolationLinearVelocity(b->getInterpolationLinearVelocity());
        r->setInterpolationAngularVelocity(b->getInterpolationAngularVelocity());
        r->clearForces();
      } else {
        p.copy->setWorldTransform(p.race->getWorldTransform());
      }
      if (p.copy->getActivationState() != p.race->getActivationState())
        p.copy->forceActivationState(p.race->getActivationState());
      p.copy->setDeactivationTime(p.race->getDeactivationTime());
    }
    world.setForceUpdateAllAabbs(true);
    world.updateAabbs();
    world.setForceUpdateAllAabbs(false);

    wheels.clear();
    for (WheelCollider* w : im.wheels) {
      Rigidbody* rb = w->attachedRigidbody();
      physics_detail::BodyRec* b = rb ? im.BodyOf(rb) : nullptr;
      btRigidBody* body = BodyCopy(b);
      if (!body || !w->isActiveAndEnabled()) continue;
      const btTransform inv = b->body->getWorldTransform().inverse();
      const float travel = std::max(w->suspensionDistance, 0.f);
      wheels.push_back({body, inv * physics_detail::ToBt(w->transform()->TransformPoint(w->center)),
                        inv.getBasis() * physics_detail::ToBt(glm::normalize(w->transform()->up())),
                        travel + std::max(w->radius, 0.f), travel * (1.f - w->targetPosition), w->spring});
    }
  }

  // Untimed, after the race's frame: the rays its game code cast from where the frame left things.
  void TakeRays() {
    Follow();
    physics_detail::Impl& im = PhysicsWorld::Get().impl();
    cars.clear();
    for (const Ptr<TrafficCar>& p : traffic) {
      TrafficCar* car = p.get();
      if (!car || !car->isActiveAndEnabled()) continue;
      Rigidbody* rb = car->GetComponent<Rigidbody>();
      physics_detail::BodyRec* b = rb ? im.BodyOf(rb) : nullptr;
      btRigidBody* body = BodyCopy(b);
      if (!body) continue;
      const btTransform inv = b->body->getWorldTransform().inverse();
      auto probe = [&](GameObject* eye, bool& has) {
        has = eye != nullptr;
        if (!eye) return Probe{body, btVector3(0, 0, 0), btVector3(0, 0, 1)};
        return Probe{body, inv * physics_detail::ToBt(eye->transform()->position()),
                     inv.getBasis() * physics_detail::ToBt(eye->transform()->forward())};
      };
      Car c{};
      c.centre = probe(car->Raycastobj.get(), c.hasCentre);
      c.left = probe(car->RaycastobjLeft.get(), c.hasLeft);
      c.right = probe(car->RaycastobjRight.get(), c.hasRight);
      cars.push_back(c);
    }
    cameraRay = false;
    if (FollowCamera* cam = camera.get(); cam && cam->isActiveAndEnabled() && cam->target) {
      cameraFrom = physics_detail::ToBt(cam->target->position() + Vector3(0, cam->lookHeight, 0));
      cameraTo = physics_detail::ToBt(cam->transform()->position());
      cameraRay = (cameraTo - cameraFrom).length2() > 1e-8f;
    }
  }

  static long long Contacts(btCollisionDispatcher& d) {
    long long k = 0;
    for (int i = 0; i < d.getNumManifolds(); ++i) k += d.getManifoldByIndexInternal(i)->getNumContacts();
    return k;
  }

  // Nearest hit of a probe within length, not counting its own car.
  float Cast(const Probe& p, float length) {
    const btTransform& t = p.body->getWorldTransform();
    const btVector3 o = t * p.from, to = o + t.getBasis() * p.dir * length;
    NotMe ray(o, to, p.body, true);
    world.rayTest(o, to, ray);
    ++probeRays;
    return ray.hasHit() ? ray.m_closestHitFraction * length : -1.f;
  }

  void Frame(int raceSteps) {
    for (int s = 0; s < raceSteps; ++s) {
      for (const Wheel& w : wheels) {
        const btTransform& t = w.body->getWorldTransform();
        const btVector3 o = t * w.mount, up = t.getBasis() * w.up, to = o - up * w.length;
        NotMe ray(o, to, w.body, false);
        world.rayTest(o, to, ray);
        if (ray.hasHit())
          w.body->applyForce(up * (w.spring * (w.rest - ray.m_closestHitFraction * w.length)), o - t.getOrigin());
      }
      wheelRays += wheels.size();
      ++steps;
      world.stepSimulation(0.02f, 0, 0.02f);
      world.updateAabbs();
      contacts += Contacts(dispatcher);
    }
    for (const Car& c : cars) {
      const float ahead = c.hasCentre ? Cast(c.centre, 50.f) : -1.f;
      if (ahead >= 0.f && ahead <= 5.f) continue;
      if (!(c.hasLeft && Cast(c.left, 5.f) >= 0.f) && c.hasRight) Cast(c.right, 5.f);
    }
    if (cameraRay) {
      btCollisionWorld::ClosestRayResultCallback ray(cameraFrom, cameraTo);
      world.rayTest(cameraFrom, cameraTo, ray);
      benchmark::DoNotOptimize(ray.m_closestHitFraction);
    }
  }
};

// Counts the race's physics steps, so the copy steps in the same frames.
int g_raceSteps = 0;
void CountStep(btDynamicsWorld*, btScalar) { ++g_raceSteps; }

void BM_BulletAlone(benchmark::State& state) {
  Race race(static_cast<int>(state.range(0)));
  auto copy = std::make_unique<BulletCopy>(race);
  btDiscreteDynamicsWorld& raceWorld = *PhysicsWorld::Get().impl().world;
  raceWorld.setInternalTickCallback(&CountStep, raceWorld.getWorldUserInfo(), false);
  long long frames = 0;
  for (auto _ : state) {
    copy->Take();
    g_raceSteps = 0;
    race.engine->Step(kFrame);
    copy->TakeRays();
    if (g_raceSteps > 0) copy->raceContacts += BulletCopy::Contacts(*PhysicsWorld::Get().impl().dispatcher);
    const auto start = std::chrono::steady_clock::now();
    copy->Frame(g_raceSteps);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ++frames;
  }
  raceWorld.setInternalTickCallback(nullptr, raceWorld.getWorldUserInfo(), false);
  const double f = static_cast<double>(std::max(frames, 1LL));
  state.counters["bodies"] = static_cast<double>(copy->objects.size());
  state.counters["wheels"] = static_cast<double>(copy->wheels.size());
  state.counters["looking cars"] = static_cast<double>(copy->cars.size());
  state.counters["left"] = static_cast<double>(std::count(copy->inCopy.begin(), copy->inCopy.end(), 0));
  state.counters["reshaped"] = static_cast<double>(copy->reshaped);
  state.counters["steps/frame"] = static_cast<double>(copy->steps) / f;
  state.counters["contacts/step"] = static_cast<double>(copy->contacts) / static_cast<double>(std::max<size_t>(copy->steps, 1));
  state.counters["race contacts/step"] =
      static_cast<double>(copy->raceContacts) / static_cast<double>(std::max<size_t>(copy->steps, 1));
  state.counters["rays/frame"] = static_cast<double>(copy->wheelRays + copy->probeRays) / f;
  copy.reset();
}
// Timed by hand: only the copy's frame counts, not the race that leads it.
BENCHMARK(BM_BulletAlone)->Arg(0)->Arg(10)->Arg(50)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
