// Vehicles as scene files describe them, and copies of them placed the way a race places its buses.
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarController.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

// Builds a road and a four-wheeled bus as scene JSON, loads the text and drives the result with
// simulated keys. Wheel writes one wheel object and Scene joins four of them as children of the
// bus, so the names passed to Wheel must match the paths in the bus's CarController, such as
// Bus/FL. Both tests let the bus settle for a second before a key goes down, and release the key
// before they check.
std::string Wheel(const std::string& name, float x, float z) {
  return R"({"name": ")" + name + R"(", "layer": 14, "transform": {"position": [)" + std::to_string(x) +
         ", 0, " + std::to_string(z) +
         R"(]}, "components": [{"type": "WheelCollider", "fields": {"radius": 0.4, "suspensionDistance": 0.3,
           "spring": 35000, "damper": 4500, "forwardStiffness": 1, "sidewaysStiffness": 1}}],
         "children": [{"name": "Mesh"}]})";
}

// The road box is 1 high and centred at -0.5, so its top lies at y = 0 and heights in the tests
// are heights above the road.
std::string Scene() {
  return R"({"objects": [
    {"name": "Road", "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": [400, 1, 400]}}]},
    {"name": "Bus", "layer": 8, "transform": {"position": [0, 0.6, 0]},
     "components": [
       {"type": "Rigidbody", "fields": {"mass": 1000, "drag": 0, "angularDrag": 0.05, "interpolation": 1}},
       {"type": "BoxCollider", "fields": {"size": [2, 1, 4], "center": [0, 0.3, 0]}},
       {"type": "CarController", "fields": {"maxSpeed": 80,
         "wheels": [{"ref": "Bus/FL", "component": "WheelCollider"}, {"ref": "Bus/FR", "component": "WheelCollider"},
                    {"ref": "Bus/RL", "component": "WheelCollider"}, {"ref": "Bus/RR", "component": "WheelCollider"}],
         "wheelMeshes": [{"ref": "Bus/FL/Mesh"}, {"ref": "Bus/FR/Mesh"},
                         {"ref": "Bus/RL/Mesh"}, {"ref": "Bus/RR/Mesh"}]}}],
     "children": [)" +
         Wheel("FL", -1, 1.5f) + "," + Wheel("FR", 1, 1.5f) + "," + Wheel("RL", -1, -1.5f) + "," +
         Wheel("RR", 1, -1.5f) + R"(]}]})";
}

class VehicleSceneTest : public test::TestWorld {};

TEST_F(VehicleSceneTest, ASceneBusDrivesAndItsWheelMeshesFollow) {
  LoadSceneText(Scene());
  GameObject* bus = GameObject::Find("Bus");
  ASSERT_NE(bus, nullptr);
  auto* cc = bus->GetComponent<CarController>();
  ASSERT_NE(cc, nullptr);
  EXPECT_EQ(cc->maxSpeed, 80.f);
  Seconds(1.f);
  Input::SetKey(KeyCode::W, true);
  Seconds(3.f);
  Input::SetKey(KeyCode::W, false);
  EXPECT_GT(cc->speed(), 20.f);
  auto* fl = GameObject::Find("Bus/FL")->GetComponent<WheelCollider>();
  Vector3 p;
  Quaternion q;
  fl->GetWorldPose(p, q);
  const Vector3 mesh = GameObject::Find("Bus/FL/Mesh")->transform()->position();
  EXPECT_LT(glm::distance(mesh, p), 0.05f);  // one frame behind at most
  // With the road top at 0 and a wheel radius of 0.4, the centre of a rolling wheel stands at 0.4.
  EXPECT_NEAR(mesh.y, 0.4f, 0.03f);
}

TEST_F(VehicleSceneTest, APlacedCopyDrivesItsOwnWheels) {
  LoadSceneText(Scene());
  GameObject* original = GameObject::Find("Bus");
  GameObject* copy = Instantiate(original);
  copy->transform()->SetPosition(Vector3(20, 0.6f, 0));
  auto* cc = copy->GetComponent<CarController>();
  // The copied wheel references must point at the copy's own children; if they still led to the
  // original, the copy would drive the wrong bus.
  ASSERT_EQ(cc->wheels[0]->gameObject()->transform()->parent(), copy->transform());
  // Both controllers would read the same key, so the original's is switched off; its standing
  // still then shows that the copy does not turn its wheels.
  original->GetComponent<CarController>()->set_enabled(false);
  Seconds(1.f);
  Input::SetKey(KeyCode::Up, true);
  Seconds(2.f);
  Input::SetKey(KeyCode::Up, false);
  EXPECT_GT(copy->transform()->position().z, 3.f);
  EXPECT_NEAR(copy->transform()->position().x, 20.f, 0.5f);
  EXPECT_LT(std::abs(original->transform()->position().z), 0.2f);
}

}  // namespace
}  // namespace eng
