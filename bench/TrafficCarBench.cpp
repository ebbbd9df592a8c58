// Waypoint traffic: the sensing and driving of one car (its rays and the drive step), and whole
// frames of a ring road with 0 or 50 traffic cars on it (the difference is what traffic adds).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "GameNames.h"
#include "gameplay/TrafficCar.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "tests/support/TestWorld.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"

namespace {

using namespace eng;

// A fixed step makes every run simulate the same time: 180 frames are three seconds.
constexpr float kFrame = 1.f / 60.f;
constexpr float kRing = 300.f;

// Builds the ring road once per benchmark. The runtime is declared first because the engine
// reference is taken from it, and members are initialised in the order they are declared.
struct World {
  Runtime runtime{test::TestRuntimeConfig()};
  Engine& engine = runtime.engine();
  GameObject* ring = nullptr;
  std::vector<TrafficCar*> cars;

  World() {
    GameObject* ground = engine.CreateObject("Ground");
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, level with the waypoints.
    ground->AddComponent<BoxCollider>()->size = Vector3(2000, 1, 2000);
    ring = engine.CreateObject("Ring");
    // Runs to 40 inclusive: the angle uses i % 40, so W40 lies exactly on W0 and closes the ring
    // with 41 points.
    for (int i = 0; i <= 40; ++i) {
      const float a = 2.f * 3.14159265f * static_cast<float>(i % 40) / 40.f;
      GameObject* w = engine.CreateObject("W" + std::to_string(i), ring->transform());
      w->tag = "Waypoint";
      w->transform()->SetPosition(Vector3(kRing * std::sin(a), 0, kRing * std::cos(a)));
    }
  }
  TrafficCar* Car(float angle, int target) {
    GameObject* car = engine.CreateObject("Car");
    car->tag = "AI";
    car->layer = layers::Traffic;
    car->transform()->SetPosition(Vector3(kRing * std::sin(angle), 0.3f, kRing * std::cos(angle)));
    // Converts radians to degrees and adds a quarter turn, so the car faces along the ring towards
    // growing angles. At angle 0 it stands at z = 300 and faces +x.
    car->transform()->SetEulerAngles(Vector3(0, angle * 57.2957795f + 90.f, 0));
    auto* hull = car->AddComponent<BoxCollider>();
    hull->size = Vector3(1.8f, 1.f, 4.2f);
    hull->center = Vector3(0, 0.55f, 0);
    auto* body = car->AddComponent<Rigidbody>();
    body->mass = 1100.f;
    auto* tc = car->AddComponent<TrafficCar>();
    // Front left, front right, rear left, rear right, with the front at positive z. The
    // assignments from w below rely on this order.
    const std::array<Vector3, 4> at{Vector3(-0.8f, 0.5f, 1.3f), Vector3(0.8f, 0.5f, 1.3f), Vector3(-0.8f, 0.5f, -1.3f),
                                    Vector3(0.8f, 0.5f, -1.3f)};
    std::array<WheelCollider*, 4> w{};
    for (size_t i = 0; i < 4; ++i) {
      GameObject* wo = engine.CreateObject("Wheel", car->transform());
      wo->transform()->localPosition = at[i];
      w[i] = wo->AddComponent<WheelCollider>();
    }
    tc->FrontLeftWheel = w[0];
    tc->FrontRightWheel = w[1];
    tc->RearLeftWheel = w[2];
    tc->RearRightWheel = w[3];
    // The probes sit at z = 2.4, just beyond the hull's front face at 4.2 / 2 = 2.1, and so
    // outside the car's own box.
    auto probe = [&](float x) {
      GameObject* p = engine.CreateObject("Probe", car->transform());
      p->transform()->localPosition = Vector3(x, 0.8f, 2.4f);
      return p;
    };
    tc->Raycastobj = probe(0.f);
    tc->RaycastobjLeft = probe(-0.7f);
    tc->RaycastobjRight = probe(0.7f);
    for (int i = 0; i < 2; ++i)
      tc->Brakelights.push_back(engine.CreateObject("Brake", car->transform())->AddComponent<Light>());
    tc->waypointContainer = ring;
    // Wraps past the end of the ring, so a target of 41 becomes 1.
    tc->currentWaypoint = target % 40;
    cars.push_back(tc);
    return tc;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Input::BeginFrame();
      engine.Step(kFrame);
    }
  }
};

void BM_TrafficCarSenseAndDrive(benchmark::State& state) {
  World w;
  TrafficCar* car = w.Car(0.f, 1);
  // On the ring this is 0.08 * 300 = 24 units in front.
  w.Car(0.08f, 4);  // a car ahead, so the rays have something to meet
  w.Frames(180);    // past the delayed start, driving
  for (auto _ : state) {
    // Called directly with no engine step between passes, so the rest of the frame stays out of
    // the figure.
    car->LateUpdate();
    benchmark::DoNotOptimize(car->currentWaypoint);
  }
}
BENCHMARK(BM_TrafficCarSenseAndDrive);

void BM_FrameWithTraffic(benchmark::State& state) {
  World w;
  const int n = static_cast<int>(state.range(0));
  // With n = 0 the loop body never runs, so the division by n is not reached.
  for (int i = 0; i < n; ++i) {
    const float a = 2.f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
    // Picks the waypoint after the next one. With 50 cars, car 1 is 0.8 of the way to W1, which
    // rounds up to 1 and gives target 2; car 49 gets 41, which Car wraps to 1.
    w.Car(a, static_cast<int>(std::ceil(a / (2.f * 3.14159265f) * 40.f)) + 1);
  }
  w.Frames(180);
  for (auto _ : state) w.Frames(1);
}
BENCHMARK(BM_FrameWithTraffic)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
