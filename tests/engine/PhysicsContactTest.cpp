// Trigger and collision callbacks: who receives them, how often, and the layer-pair switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

// Logs the trigger and collision callbacks that reach an object, then compares the logs with the
// contacts a scene should have produced. The fixture puts a recorder on static boxes and on both
// the parent and the child of a falling ball, so delivery to the collider's object and to its
// body's object can be checked apart. Tests build the scene, run fixed steps, which is when
// contacts arise, and then read the logs. Enters and exits are kept in order of arrival as text
// naming the other collider's object. Later tests change layers, enabled state or the objects
// themselves while contacts exist.
class Recorder : public Component {
 public:
  std::vector<std::string> events;  // "TriggerEnter:Other" ...
  // Stays are counted apart from the log, so tests can compare the list of enters and exits
  // exactly without knowing how many steps an overlap lasted.
  int stays = 0;
  // One entry per CollisionEnter, in the same order as those events, kept so that contacts can be
  // examined after the steps have run.
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider* c) override { events.push_back("TriggerEnter:" + c->name()); }
  void OnTriggerStay(Collider*) override { ++stays; }
  void OnTriggerExit(Collider* c) override { events.push_back("TriggerExit:" + c->name()); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("CollisionEnter:" + c.collider->name());
    collisions.push_back(c);
  }
  void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit:" + c.collider->name()); }
};

class PhysicsContactTest : public test::TestWorld {
 protected:
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      Input::BeginFrame();
      engine->Step(0.02f);
    }
  }
  // The position is the centre of the box. No Rigidbody is added, so the box is static; layers are
  // left for the test to change.
  GameObject* StaticBox(const std::string& name, const Vector3& at, const Vector3& size, bool trigger) {
    GameObject* g = Make(name);
    g->transform()->SetPosition(at);
    auto* b = g->AddComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    g->AddComponent<Recorder>();
    return g;
  }
  // A falling ball whose collider sits on a child of the body's object.
  GameObject* Ball(const Vector3& at, GameObject** childOut = nullptr) {
    GameObject* body = Make("Body");
    body->transform()->SetPosition(at);
    body->AddComponent<Rigidbody>();
    body->AddComponent<Recorder>();
    GameObject* shell = Make("Shell", body->transform());
    shell->AddComponent<SphereCollider>();
    shell->AddComponent<Recorder>();
    // The caller gets the body's object as the result and the collider's object through this
    // pointer, which may be left out when the child is not needed.
    if (childOut) *childOut = shell;
    return body;
  }
  static const std::vector<std::string>& Events(GameObject* g) { return g->GetComponent<Recorder>()->events; }
};

TEST_F(PhysicsContactTest, FallingThroughATriggerEntersAndExitsOnceOnEachSide) {
  GameObject* gate = StaticBox("Gate", Vector3(0, 5, 0), Vector3(4, 1, 4), true);
  GameObject* shell = nullptr;
  GameObject* body = Ball(Vector3(0, 8, 0), &shell);
  // The gate spans y 4.5 to 5.5 and the ball has radius 0.5, so they overlap while the centre
  // falls from 6 to 4, roughly 13 steps. The 2.4 seconds run here carry the ball far below.
  Steps(120);
  ASSERT_LT(body->transform()->position().y, 2.f);  // it fell through without being held
  // Events name the object that holds the collider, so the gate sees the shell and not the body
  // above it.
  const std::vector<std::string> seenByGate{"TriggerEnter:Shell", "TriggerExit:Shell"};
  const std::vector<std::string> seenByBall{"TriggerEnter:Gate", "TriggerExit:Gate"};
  EXPECT_EQ(Events(gate), seenByGate);
  EXPECT_EQ(Events(shell), seenByBall);
  // The rigid body's object hears about its child's contacts too.
  EXPECT_EQ(Events(body), seenByBall);
  EXPECT_GT(gate->GetComponent<Recorder>()->stays, 0);
}

TEST_F(PhysicsContactTest, LandingReportsACollisionWithContactsOnBothSides) {
  GameObject* ground = StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), false);
  GameObject* shell = nullptr;
  GameObject* body = Ball(Vector3(0, 2, 0), &shell);
  // The drop of 1.5 units takes about 0.55 s, and the remaining time is spent resting. A single
  // enter in the logs therefore also rules out repeated enters while the ball lies there.
  Steps(60);
  ASSERT_EQ(Events(ground), std::vector<std::string>{"CollisionEnter:Shell"});
  EXPECT_EQ(Events(shell), std::vector<std::string>{"CollisionEnter:Ground"});
  EXPECT_EQ(Events(body), std::vector<std::string>{"CollisionEnter:Ground"});

  const Collision& onBall = shell->GetComponent<Recorder>()->collisions.at(0);
  EXPECT_EQ(onBall.gameObject, ground);
  // The ground has no Rigidbody, so the field is null even though the collision names its game
  // object.
  EXPECT_EQ(onBall.rigidbody, nullptr);
  ASSERT_FALSE(onBall.contacts.empty());
  EXPECT_NEAR(onBall.contacts[0].normal.y, 1.f, 1e-3f);  // pushes the ball up
  EXPECT_NEAR(onBall.contacts[0].point.y, 0.f, 0.05f);
  // Velocity is the other side's minus the receiver's: the ball lands at about -5.4, so the still
  // ground approaches it at about +5.4.
  EXPECT_GT(onBall.relativeVelocity.y, 3.f);  // the ground comes up at the falling ball

  const Collision& onGround = ground->GetComponent<Recorder>()->collisions.at(0);
  EXPECT_EQ(onGround.rigidbody, body->GetComponent<Rigidbody>());
  // The transform is that of the body, while the logged name is that of the child holding the
  // collider.
  EXPECT_EQ(onGround.transform, body->transform());
  EXPECT_NEAR(onGround.contacts[0].normal.y, -1.f, 1e-3f);

  // Lifted off: one exit each.
  body->transform()->SetPosition(Vector3(0, 10, 0));
  Steps(2);
  EXPECT_EQ(Events(ground), (std::vector<std::string>{"CollisionEnter:Shell", "CollisionExit:Shell"}));
  EXPECT_EQ(Events(shell), (std::vector<std::string>{"CollisionEnter:Ground", "CollisionExit:Ground"}));
}

TEST_F(PhysicsContactTest, StaticCollidersNeverReportToEachOther) {
  GameObject* a = StaticBox("A", Vector3(0, 0, 0), Vector3(2, 2, 2), true);
  // The boxes overlap from x = -0.5 to 1 and one of them is a trigger, so the missing body on both
  // sides is what keeps them silent.
  GameObject* b = StaticBox("B", Vector3(0.5f, 0, 0), Vector3(2, 2, 2), false);
  Steps(10);
  EXPECT_TRUE(Events(a).empty());
  EXPECT_TRUE(Events(b).empty());
}

TEST_F(PhysicsContactTest, KinematicBodyInAStaticTriggerReports) {
  GameObject* zone = StaticBox("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2), true);
  GameObject* k = Make("Kin");
  k->transform()->SetPosition(Vector3(10, 0, 0));
  k->AddComponent<BoxCollider>();
  k->AddComponent<Rigidbody>()->isKinematic = true;
  k->AddComponent<Recorder>();
  // The box first spends two steps well outside the zone, so the later move into it is a real
  // entry.
  Steps(2);
  k->transform()->SetPosition(Vector3(0, 0, 0));
  Steps(2);
  // Two steps are spent inside, yet one enter is logged on each side.
  EXPECT_EQ(Events(zone), std::vector<std::string>{"TriggerEnter:Kin"});
  EXPECT_EQ(Events(k), std::vector<std::string>{"TriggerEnter:Zone"});
}

TEST_F(PhysicsContactTest, SwitchedOffLayerPairNeitherTouchesNorReports) {
  GameObject* ground = StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), false);
  GameObject* gate = StaticBox("Gate", Vector3(0, 3, 0), Vector3(4, 1, 4), true);
  ground->layer = 13;
  gate->layer = 13;
  GameObject* shell = nullptr;
  GameObject* body = Ball(Vector3(0, 5, 0), &shell);
  // Only the child with the collider changes layer. The body's object is left alone, so the
  // collider's own layer must decide the pair.
  shell->layer = 8;
  Physics::IgnoreLayerCollision(8, 13, true);
  // The pair was set as (8, 13) and is read as (13, 8): the order of the layers must not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 8));
  Steps(100);
  EXPECT_LT(body->transform()->position().y, -5.f);  // fell through the ground
  EXPECT_TRUE(Events(ground).empty());
  EXPECT_TRUE(Events(gate).empty());
  EXPECT_TRUE(Events(shell).empty());

  Physics::IgnoreLayerCollision(8, 13, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 13));
  // The ball has been falling for two seconds, so it comes back with a high downward speed and
  // must still be stopped by the ground.
  body->transform()->SetPosition(Vector3(0, 2, 0));
  Steps(60);
  EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f);
  EXPECT_EQ(Events(ground), std::vector<std::string>{"CollisionEnter:Shell"});
}

TEST_F(PhysicsContactTest, SwitchingAPairOffWhileTouchingReleasesWithoutAnExit) {
  GameObject* ground = StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), false);
  GameObject* shell = nullptr;
  GameObject* body = Ball(Vector3(0, 0.6f, 0), &shell);
  Steps(20);
  ASSERT_EQ(Events(ground).size(), 1u);
  // Both objects are on layer 0, so the pair to switch off is that layer with itself.
  Physics::IgnoreLayerCollision(0, 0, true);
  Steps(30);
  EXPECT_LT(body->transform()->position().y, 0.f);
  // The ball has dropped through the ground, yet the log still holds just the enter: switching a
  // pair off ends the contact without a callback.
  EXPECT_EQ(Events(ground).size(), 1u);
}

TEST_F(PhysicsContactTest, DisabledColliderLeavesTheTriggerSilently) {
  GameObject* zone = StaticBox("Zone", Vector3(0, 0, 0), Vector3(4, 4, 4), true);
  GameObject* shell = nullptr;
  GameObject* body = Ball(Vector3(0, 0, 0), &shell);
  // Without gravity the ball stays in the middle of the zone, so changes in the log come from the
  // collider's switch and not from movement.
  body->GetComponent<Rigidbody>()->useGravity = false;
  Steps(3);
  ASSERT_EQ(Events(zone), std::vector<std::string>{"TriggerEnter:Shell"});
  shell->GetComponent<SphereCollider>()->set_enabled(false);
  Steps(3);
  EXPECT_EQ(Events(zone).size(), 1u);
  // Back on, it enters again.
  shell->GetComponent<SphereCollider>()->set_enabled(true);
  Steps(3);
  EXPECT_EQ(Events(zone), (std::vector<std::string>{"TriggerEnter:Shell", "TriggerEnter:Shell"}));
}

TEST_F(PhysicsContactTest, CallbacksMayDestroyWhatTheyTouch) {
  class Eater : public Component {
   public:
    // The object is destroyed from inside the callback, while the step's contacts are still being
    // reported.
    void OnTriggerEnter(Collider* c) override { Destroy(c->gameObject()); }
  };
  GameObject* zone = StaticBox("Zone", Vector3(0, 3, 0), Vector3(4, 1, 4), true);
  zone->AddComponent<Eater>();
  GameObject* shell = nullptr;
  // These handles read as null once their object is gone, so they can be tested after the
  // destruction, unlike the raw shell pointer.
  Ptr<GameObject> body = Ball(Vector3(0, 5, 0), &shell);
  Ptr<GameObject> eaten = shell;
  Steps(60);
  EXPECT_EQ(eaten.get(), nullptr);
  ASSERT_NE(body.get(), nullptr);
  // The recorder on the same object still gets its enter although the other component destroys the
  // visitor, and the destruction brings no exit.
  EXPECT_EQ(Events(zone), std::vector<std::string>{"TriggerEnter:Shell"});
}

}  // namespace
}  // namespace eng
