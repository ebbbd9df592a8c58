// Several pairs changing in the same step: each callback carries its own pair's contacts, whatever
// was reported before it in that step.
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

struct Seen {
  std::string what;  // "Enter:Other" / "Exit:Other"
  size_t contacts;
  float normalY;  // of the first contact, 0 when none
  const Collider* self;
};

class ContactLog : public Component {
 public:
  std::vector<Seen> seen;
  void OnCollisionEnter(const Collision& c) override { Add("Enter:", c); }
  void OnCollisionExit(const Collision& c) override { Add("Exit:", c); }

 private:
  void Add(const char* kind, const Collision& c) {
    seen.push_back({kind + c.collider->name(), c.contacts.size(), c.contacts.empty() ? 0.f : c.contacts[0].normal.y,
                    c.contacts.empty() ? nullptr : c.contacts[0].thisCollider});
  }
};

class PhysicsContactHandoverTest : public test::TestWorld {
 protected:
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      Input::BeginFrame();
      engine->Step(0.02f);
    }
  }
  GameObject* Ground() {
    GameObject* g = Make("Ground");
    g->transform()->SetPosition(Vector3(0, -0.5f, 0));
    g->AddComponent<BoxCollider>()->size = Vector3(40, 1, 40);
    g->AddComponent<ContactLog>();
    return g;
  }
  GameObject* Ball(const std::string& name, const Vector3& at) {
    GameObject* b = Make(name);
    b->transform()->SetPosition(at);
    b->AddComponent<Rigidbody>();
    b->AddComponent<SphereCollider>();
    b->AddComponent<ContactLog>();
    return b;
  }
  static const std::vector<Seen>& Log(GameObject* g) { return g->GetComponent<ContactLog>()->seen; }
};

TEST_F(PhysicsContactHandoverTest, AnExitAfterAnEnterInTheSameStepHasNoContacts) {
  GameObject* ground = Ground();
  GameObject* a = Ball("A", Vector3(-5, 0.6f, 0));
  Steps(30);
  ASSERT_EQ(Log(ground).size(), 1u);
  ASSERT_EQ(Log(ground)[0].what, "Enter:A");

  // In one step B lands and A leaves: B's enter is reported first, then A's exit.
  GameObject* b = Ball("B", Vector3(5, 0.45f, 0));
  a->transform()->SetPosition(Vector3(-5, 10, 0));
  Steps(1);
  const std::vector<Seen>& g = Log(ground);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[1].what, "Enter:B");
  EXPECT_GT(g[1].contacts, 0u);
  EXPECT_NEAR(g[1].normalY, -1.f, 1e-3f);  // towards the ground, its receiver
  EXPECT_EQ(g[1].self, ground->GetComponent<Collider>());
  EXPECT_EQ(g[2].what, "Exit:A");
  EXPECT_EQ(g[2].contacts, 0u);

  ASSERT_EQ(Log(b).size(), 1u);
  EXPECT_EQ(Log(b)[0].what, "Enter:Ground");
  EXPECT_NEAR(Log(b)[0].normalY, 1.f, 1e-3f);  // each side gets the normal towards itself
  EXPECT_EQ(Log(b)[0].self, b->GetComponent<Collider>());
  ASSERT_EQ(Log(a).size(), 2u);
  EXPECT_EQ(Log(a)[1].what, "Exit:Ground");
  EXPECT_EQ(Log(a)[1].contacts, 0u);
}

TEST_F(PhysicsContactHandoverTest, PairsStayApartAcrossSteps) {
  GameObject* ground = Ground();
  // Dropped from different heights, the balls land in different steps; then both leave together.
  GameObject* low = Ball("Low", Vector3(-5, 0.6f, 0));
  GameObject* high = Ball("High", Vector3(5, 4, 0));
  Steps(120);
  ASSERT_EQ(Log(ground).size(), 2u);
  EXPECT_EQ(Log(ground)[0].what, "Enter:Low");
  EXPECT_EQ(Log(ground)[1].what, "Enter:High");
  for (GameObject* ball : {low, high}) {
    ASSERT_EQ(Log(ball).size(), 1u);
    EXPECT_GT(Log(ball)[0].contacts, 0u);
    EXPECT_EQ(Log(ball)[0].self, ball->GetComponent<Collider>());
  }
  low->transform()->SetPosition(Vector3(-5, 10, 0));
  high->transform()->SetPosition(Vector3(5, 10, 0));
  Steps(1);
  ASSERT_EQ(Log(ground).size(), 4u);
  EXPECT_EQ(Log(ground)[2].what, "Exit:Low");
  EXPECT_EQ(Log(ground)[3].what, "Exit:High");
  // Landing again after a step apart is a new enter, with contacts.
  low->transform()->SetPosition(Vector3(-5, 0.45f, 0));
  Steps(1);
  ASSERT_EQ(Log(ground).size(), 5u);
  EXPECT_EQ(Log(ground)[4].what, "Enter:Low");
  EXPECT_GT(Log(ground)[4].contacts, 0u);
}

}  // namespace
}  // namespace eng
