// One physics step of a race: the player's bus and the rival on four wheels each, eight traffic
// cars on four wheels, one road. Against the floor: Bullet stepping the same bodies on its own.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/support/TestWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {

using namespace eng;

// Both the engine run and the Bullet run advance by this step, so one iteration covers the same
// simulated time in each, and the 100 warm-up steps come to two simulated seconds.
constexpr float kStep = 0.02f;

// Holds full edge lengths, not half extents: the engine's collider takes size as it is, while
// Bullet's box shape needs it halved.
struct Vehicle {
  Vector3 size;
  float mass;
  float x, z;
};

std::vector<Vehicle> RaceVehicles() {
  std::vector<Vehicle> v{{{2.5f, 3.f, 11.f}, 9000.f, -3.f, 0.f}, {{2.5f, 3.f, 11.f}, 9000.f, 3.f, 0.f}};
  // Traffic alternates lanes, starting at x = -3, z = 20 and ending with i = 7 at x = 3, z = 104.
  // Cars in one lane are 24 apart. The two buses stay ahead of them in the list, which is what
  // makes the first body a bus for the counters.
  for (int i = 0; i < 8; ++i) v.push_back({{2.f, 1.5f, 4.5f}, 1300.f, i % 2 ? 3.f : -3.f, 20.f + 12.f * i});
  return v;
}

void BM_PhysicsStep(benchmark::State& state) {
  Runtime runtime(test::TestRuntimeConfig());
  Engine& engine = runtime.engine();
  GameObject* road = engine.CreateObject("Road");
  road->transform()->SetPosition(Vector3(0, -0.5f, 2000));
  road->AddComponent<BoxCollider>()->size = Vector3(20, 1, 50000);
  // The two lists run in step: each body adds exactly four wheels, so body i owns wheels 4i to 4i
  // + 3. The drive lambda depends on this order.
  std::vector<WheelCollider*> wheels;
  std::vector<Rigidbody*> bodies;
  for (const Vehicle& v : RaceVehicles()) {
    GameObject* car = engine.CreateObject("Car");
    car->transform()->SetPosition(Vector3(v.x, 1.2f, v.z));
    auto* hull = car->AddComponent<BoxCollider>();
    hull->size = v.size;
    // Raises the box by half its height, so its underside lies at the car's origin, level with the
    // wheel mounts.
    hull->center = Vector3(0, v.size.y * 0.5f, 0);
    bodies.push_back(car->AddComponent<Rigidbody>());
    bodies.back()->mass = v.mass;
    // Insets the wheels from the hull's edges: a bus gets hx = 1.25 - 0.2 = 1.05 and hz = 5.5 -
    // 0.8 = 4.7.
    const float hx = v.size.x * 0.5f - 0.2f, hz = v.size.z * 0.5f - 0.8f;
    for (Vector3 at : {Vector3(-hx, 0, hz), Vector3(hx, 0, hz), Vector3(-hx, 0, -hz), Vector3(hx, 0, -hz)}) {
      GameObject* w = engine.CreateObject("Wheel", car->transform());
      w->transform()->localPosition = at;
      auto* wc = w->AddComponent<WheelCollider>();
      wc->radius = 0.5f;
      wc->spring = v.mass * 30.f;
      wc->damper = v.mass * 3.f;
      wc->motorTorque = v.mass * 0.3f;
      wheels.push_back(wc);
    }
  }
  PhysicsWorld& world = PhysicsWorld::Get();
  // What a driver does: throttle up to about 50 km/h, then coast.
  auto drive = [&] {
    for (size_t i = 0; i < bodies.size(); ++i) {
      // Speed is the length of the whole velocity, so vertical motion counts towards the limit
      // too.
      const bool slow = glm::length(bodies[i]->velocity()) < 14.f;
      for (size_t w = 4 * i; w < 4 * i + 4; ++w) wheels[w]->motorTorque = slow ? bodies[i]->mass * 0.3f : 0.f;
    }
  };
  for (int i = 0; i < 100; ++i) {
    drive();
    world.FixedStep(kStep);
  }
  // The throttle logic runs inside the timed loop, so its small cost is part of the result.
  for (auto _ : state) {
    drive();
    world.FixedStep(kStep);
  }
  // Two buses and eight traffic cars; a fixed number that has to follow any change to
  // RaceVehicles.
  state.counters["bodies"] = 10;
  // Shows that the scene was driving on its road, not resting or falling.
  state.counters["bus_kmh"] = glm::length(bodies.front()->velocity()) * 3.6;
  state.counters["bus_height"] = bodies.front()->transform()->position().y;
  state.counters["wheels"] = static_cast<double>(wheels.size());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// Bullet alone: the same road and hulls (resting on the road, kept awake), stepped directly, and
// with the 40 suspension rays a wheel set would cast.
void BulletFloor(benchmark::State& state, bool rays) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  // Bullet's world keeps raw pointers, so these lists own the shapes and objects. Being declared
  // after the world, they are destroyed before it.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  shapes.push_back(std::make_unique<btBoxShape>(btVector3(10, 0.5f, 2500)));
  auto road = std::make_unique<btCollisionObject>();
  road->setCollisionShape(shapes.back().get());
  road->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 2000)));
  world.addCollisionObject(road.get());
  objects.push_back(std::move(road));

  std::vector<btRigidBody*> bodies;
  for (const Vehicle& v : RaceVehicles()) {
    auto compound = std::make_unique<btCompoundShape>();
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(v.size.x, v.size.y, v.size.z) * 0.5f));
    compound->addChildShape(btTransform::getIdentity(), shapes.back().get());
    btVector3 inertia;
    compound->calculateLocalInertia(v.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo ci(v.mass, nullptr, compound.get(), inertia);
    // A Bullet box is centred on its origin, so half the height puts the underside at y = 0, the
    // road's top: 1.5 for a bus, 0.75 for a traffic car.
    ci.m_startWorldTransform.setOrigin(btVector3(v.x, v.size.y * 0.5f, v.z));
    auto body = std::make_unique<btRigidBody>(ci);
    // Friction slows the sliding hulls; once asleep they would drop out of the solver's work and
    // make later steps cheaper.
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setLinearVelocity(btVector3(0, 0, 10));
    world.addRigidBody(body.get());
    bodies.push_back(body.get());
    shapes.push_back(std::move(compound));
    objects.push_back(std::move(body));
  }
  // With zero substeps allowed, Bullet takes one step of exactly the time passed, with no
  // accumulator or interpolation.
  for (int i = 0; i < 100; ++i) world.stepSimulation(kStep, 0, kStep);
  for (auto _ : state) {
    if (rays)
      for (btRigidBody* b : bodies)
        for (int w = 0; w < 4; ++w) {
          // The offset turns with the body, w = 0 giving (-1, 0, 2) and w = 3 giving (1, 0, -2),
          // but the ray itself points straight down in world space.
          const btVector3 from = b->getWorldTransform() * btVector3(w % 2 ? 1.f : -1.f, 0, w < 2 ? 2.f : -2.f);
          btCollisionWorld::ClosestRayResultCallback cb(from, from - btVector3(0, 1, 0));
          world.rayTest(from, from - btVector3(0, 1, 0), cb);
          benchmark::DoNotOptimize(cb.m_closestHitFraction);
        }
    world.stepSimulation(kStep, 0, kStep);
  }
  // The world's destructor still visits its registered objects, so they must leave before the
  // lists free them.
  for (btRigidBody* b : bodies) world.removeRigidBody(b);
  world.removeCollisionObject(objects.front().get());
}

// The registration macro takes a function of the state alone, hence these wrappers; the difference
// between their times is the cost of the rays.
void BM_BulletFloor(benchmark::State& state) { BulletFloor(state, false); }
void BM_BulletFloorWithRays(benchmark::State& state) { BulletFloor(state, true); }
BENCHMARK(BM_BulletFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletFloorWithRays)->Unit(benchmark::kMicrosecond);

}  // namespace
