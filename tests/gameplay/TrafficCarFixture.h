/*
 * Builds a floor, cars, waypoints and obstacles in code, so a driving test can lay out its scene
 * in a few calls. A container has to exist before the car that uses it, because Car() stores the
 * pointer along with the wheels, probes and lights. All of this is wired before the first frame,
 * and the test then runs the car by frames or by single steps. Blocks meet the car's rays when
 * placed at the height RayY() gives.
 */
#pragma once
// A flat world with traffic cars built in code: body, four wheels, three probes at the nose, two
// brake lights; static blocks stand for signals, walls, triggers and obstacles.
#include <array>
#include <string>
#include <vector>

#include "gameplay/TrafficCar.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "tests/support/TestWorld.h"

class TrafficCarFixture : public eng::test::TestWorld {
 protected:
  using GameObject = eng::GameObject;
  using Vector3 = eng::Vector3;

  // The hull spans 0.05 to 1.05 in height, so a ray at 0.8 also meets the hull of another car on
  // the same level.
  static constexpr float kProbeHeight = 0.8f;
  // The hull's front is at 4.2 / 2 = 2.1, which leaves a gap of 0.3.
  static constexpr float kProbeZ = 2.4f;  // just ahead of the hull, so rays never start inside it

  void Ground() {
    GameObject* g = Make("Ground");
    // Half the thickness below zero, so the surface is at y = 0.
    g->transform()->SetPosition({0, -0.5f, 0});
    g->AddComponent<eng::BoxCollider>()->size = {2000, 1, 2000};
  }

  TrafficCar* Car(const std::string& name, Vector3 pos, float yaw = 0.f, GameObject* container = nullptr) {
    GameObject* car = Make(name);
    car->tag = "AI";
    car->layer = 13;
    car->transform()->SetPosition(pos);
    car->transform()->SetEulerAngles({0, yaw, 0});
    auto* hull = car->AddComponent<eng::BoxCollider>();
    hull->size = {1.8f, 1.f, 4.2f};
    hull->center = {0, 0.55f, 0};
    auto* body = car->AddComponent<eng::Rigidbody>();
    body->mass = 1100.f;
    body->drag = 0.05f;
    auto* tc = car->AddComponent<TrafficCar>();
    // Front left, front right, rear left, rear right: the assignments to the wheel fields below
    // rely on this order.
    const std::array<Vector3, 4> at{Vector3(-0.8f, 0.5f, 1.3f), Vector3(0.8f, 0.5f, 1.3f), Vector3(-0.8f, 0.5f, -1.3f),
                                    Vector3(0.8f, 0.5f, -1.3f)};
    std::array<eng::WheelCollider*, 4> w{};
    for (size_t i = 0; i < 4; ++i) {
      GameObject* wo = Make(name + "W" + std::to_string(i), car->transform());
      wo->transform()->localPosition = at[i];
      w[i] = wo->AddComponent<eng::WheelCollider>();
      w[i]->radius = 0.35f;
    }
    tc->FrontLeftWheel = w[0];
    tc->FrontRightWheel = w[1];
    tc->RearLeftWheel = w[2];
    tc->RearRightWheel = w[3];
    tc->Raycastobj = Probe(car, "Ray", 0.f);
    tc->RaycastobjLeft = Probe(car, "RayL", -0.7f);
    tc->RaycastobjRight = Probe(car, "RayR", 0.7f);
    // LightsOn and LightsOff read entries 0 and 1 without checking the size, so a car needs at
    // least two lights.
    for (int i = 0; i < 2; ++i)
      tc->Brakelights.push_back(Make("Brake" + std::to_string(i), car->transform())->AddComponent<eng::Light>());
    tc->waypointContainer = container;
    return tc;
  }

  // As a child of the car, the probe turns with it and its rays follow the car's heading.
  GameObject* Probe(GameObject* car, const std::string& name, float x) {
    GameObject* p = Make(name, car->transform());
    p->transform()->localPosition = {x, kProbeHeight, kProbeZ};
    return p;
  }

  // A static box; its centre at probe height so rays along the road meet it.
  GameObject* Block(const std::string& name, Vector3 pos, const std::string& tag = "Untagged", float yaw = 0.f,
                    Vector3 size = {2, 2, 0.5f}, bool trigger = false) {
    GameObject* b = Make(name);
    b->tag = tag;
    b->transform()->SetPosition(pos);
    b->transform()->SetEulerAngles({0, yaw, 0});
    auto* c = b->AddComponent<eng::BoxCollider>();
    // The default box is 0.5 deep, so the face a ray meets is 0.25 nearer than pos.
    c->size = size;
    c->isTrigger = trigger;
    return b;
  }

  // Children keep the order given and names may repeat. They carry the Waypoint tag but no
  // collider, so a ray cannot hit them; a test that wants a hit adds a Block of the same name.
  GameObject* Container(const std::vector<std::pair<std::string, Vector3>>& points) {
    GameObject* c = Make("Waypoints");
    for (auto& [n, p] : points) {
      GameObject* w = Make(n, c->transform());
      w->tag = "Waypoint";
      w->transform()->SetPosition(p);
    }
    return c;
  }

  static bool LightsOn(const TrafficCar* tc) {
    return tc->Brakelights[0]->enabled() && tc->Brakelights[1]->enabled();
  }
  // Not the opposite of LightsOn: with one light lit, both return false.
  static bool LightsOff(const TrafficCar* tc) {
    return !tc->Brakelights[0]->enabled() && !tc->Brakelights[1]->enabled();
  }
  // Looked up afresh on each call, so it also sees that a test has removed the body.
  static eng::Rigidbody* BodyOf(const TrafficCar* tc) { return tc->GetComponent<eng::Rigidbody>(); }
  // Probe height in world space for a car standing at y.
  static float RayY(float y) { return y + kProbeHeight; }
};
