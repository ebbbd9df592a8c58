// Rays: nearest hit and its fields, masks, the "Ignore Raycast" layer, triggers, moved colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

// Casts rays at boxes, spheres and capsules placed at known positions and checks which collider is
// met, where, and at what distance. Most tests place walls across the z axis and use the fixture's
// cast, which starts at the origin and looks along +z, so an expected distance follows from a
// wall's position and depth. Masks, layers and triggers decide which colliders take part in a
// query. The later tests move, resize, switch off or destroy colliders and check when the next
// query notices, with a frame, an explicit sync or nothing in between.
class PhysicsRayTest : public test::TestWorld {
 protected:
  // The z given is the centre of a wall one unit deep, so the face towards the origin is half a
  // unit nearer: a wall at 10 is hit at 9.5.
  GameObject* Wall(const std::string& name, float z, int layer = 0, bool trigger = false) {
    GameObject* g = Make(name);
    g->layer = layer;
    g->transform()->SetPosition(Vector3(0, 0, z));
    auto* b = g->AddComponent<BoxCollider>();
    b->size = Vector3(4, 4, 1);
    b->isTrigger = trigger;
    return g;
  }
  static bool Cast(RaycastHit& hit, float maxDistance = Physics::kInfinity, int mask = Physics::kDefaultRaycastLayers) {
    return Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, maxDistance, mask);
  }
};

TEST_F(PhysicsRayTest, NearestHitCarriesPointNormalDistanceAndCollider) {
  // The far wall is made first, so returning the first collider created would not pass for
  // returning the nearest.
  Wall("Far", 20);
  GameObject* near = Wall("Near", 10);
  RaycastHit hit;
  ASSERT_TRUE(Cast(hit));
  EXPECT_EQ(hit.collider->gameObject(), near);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-4f);
  EXPECT_EQ(hit.transform.get(), near->transform());
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
}

TEST_F(PhysicsRayTest, MaxDistanceAndDirectionLimitTheRay) {
  Wall("Wall", 10);
  RaycastHit hit;
  // The face is at 9.5, so a limit of 9 falls short and 9.6 reaches it.
  EXPECT_FALSE(Cast(hit, 9.f));
  EXPECT_EQ(hit.collider.get(), nullptr);  // cleared on a miss
  EXPECT_TRUE(Cast(hit, 9.6f));
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, -1)));
  // A direction of zero length is a plain miss.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 0)));
  // Unnormalised directions still measure distance in world units.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 7), hit));
  // The direction has length 7, but the distance stays 9.5 and is not divided by that length.
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsRayTest, HitsEachShapeExactly) {
  struct Case {
    const char* what;
    Vector3 origin, dir;
    float distance;
    Vector3 normal;
  };
  // A box turned 45 degrees about y at z=10, a sphere of radius 2 at x=10, a capsule along x at
  // y=10 (radius 1, height 6), and a road 50 km long.
  GameObject* box = Make("Box");
  box->transform()->SetPosition(Vector3(0, 0, 10));
  box->transform()->SetEulerAngles(Vector3(0, 45, 0));
  box->AddComponent<BoxCollider>()->size = Vector3(2, 2, 2);
  GameObject* ball = Make("Ball");
  ball->transform()->SetPosition(Vector3(10, 0, 0));
  ball->AddComponent<SphereCollider>()->radius = 2.f;
  GameObject* pill = Make("Pill");
  pill->transform()->SetPosition(Vector3(0, 10, 0));
  auto* cap = pill->AddComponent<CapsuleCollider>();
  cap->radius = 1.f;
  cap->height = 6.f;
  // Direction 0 lays the capsule along x. Its height of 6 includes the round caps, so it ends at x
  // = -3 and 3.
  cap->direction = 0;
  GameObject* road = Make("Road");
  road->transform()->SetPosition(Vector3(0, -20.5f, 20000));
  // Centred at z = 20000, the road runs from -5000 to 45000, and its top is at y = -20.
  road->AddComponent<BoxCollider>()->size = Vector3(20, 1, 50000);
  // Turned by 45 degrees, the box points an edge at the origin, sqrt(2) before its centre, at
  // about 8.586. Each face slopes back one for one, so a ray 0.3 to the side travels 0.3 further.
  const float corner = 10.f - std::sqrt(2.f);
  // For the sphere off centre, a ray one unit above the middle of radius 2 meets the surface
  // sqrt(4 - 1) = 1.732 before the centre, at 8.268. The normal is that offset divided by the
  // radius: (-1.732, 1) / 2 = (-0.866, 0.5).
  const Case cases[] = {
      {"turned box", Vector3(0.3f, 0, 0), Vector3(0, 0, 1), corner + 0.3f, Vector3(0.7071f, 0, -0.7071f)},
      {"turned box, other face", Vector3(-0.5f, 0, 0), Vector3(0, 0, 1), corner + 0.5f, Vector3(-0.7071f, 0, -0.7071f)},
      {"sphere", Vector3(0, 0, 0), Vector3(1, 0, 0), 8.f, Vector3(-1, 0, 0)},
      {"sphere off centre", Vector3(0, 1, 0), Vector3(1, 0, 0), 10.f - std::sqrt(3.f), Vector3(-0.866f, 0.5f, 0)},
      {"capsule side", Vector3(1, 0, 0), Vector3(0, 1, 0), 9.f, Vector3(0, -1, 0)},
      {"capsule cap", Vector3(-10, 10, 0), Vector3(1, 0, 0), 7.f, Vector3(-1, 0, 0)},
      {"far along the road", Vector3(3, -10, 30000), Vector3(0, -1, 0), 10.f, Vector3(0, 1, 0)},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, c.dir, hit)) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
    // The length of the difference covers all three components of the normal in one check.
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.f, 1e-3f) << c.what;
  }
  // A ray that starts inside a collider does not hit it.
  EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, 0), Vector3(0, 0, 1)));
  // None of these three rays passes another shape, so a hit could only come from the shape it
  // starts in.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 10), Vector3(1, 0, 0)));
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, 1, 0)));
}

TEST_F(PhysicsRayTest, IgnoreRaycastLayerIsSkippedByTheDefaultMaskOnly) {
  // The hidden wall is the nearer one, so it must win as soon as the mask includes its layer.
  Wall("Hidden", 5, Physics::kIgnoreRaycastLayer);
  GameObject* seen = Wall("Seen", 10);
  RaycastHit hit;
  ASSERT_TRUE(Cast(hit));
  EXPECT_EQ(hit.collider->gameObject(), seen);
  ASSERT_TRUE(Cast(hit, Physics::kInfinity, Physics::kAllLayers));
  EXPECT_EQ(hit.collider->gameObject()->name, "Hidden");
}

TEST_F(PhysicsRayTest, TriggersAreHitUnlessOnIgnoreRaycast) {
  GameObject* trig = Wall("Trigger", 5, 0, true);
  // This trigger is nearer than the other, so the expected hit also shows that its layer is
  // skipped by the default mask.
  Wall("IgnoredTrigger", 3, Physics::kIgnoreRaycastLayer, true);
  RaycastHit hit;
  ASSERT_TRUE(Cast(hit));
  EXPECT_EQ(hit.collider->gameObject(), trig);
}

TEST_F(PhysicsRayTest, LayerMaskSelectsLayers) {
  Wall("Vehicle", 5, LayerMask::NameToLayer("Vehicle"));
  GameObject* road = Wall("Wheel", 10, LayerMask::NameToLayer("Wheel"));
  RaycastHit hit;
  // The vehicle wall stands in front and must be passed through. A layer in the mask that no wall
  // uses does no harm.
  ASSERT_TRUE(Cast(hit, Physics::kInfinity, LayerMask::GetMask({"Wheel", "Water"})));
  EXPECT_EQ(hit.collider->gameObject(), road);
  EXPECT_FALSE(Cast(hit, Physics::kInfinity, LayerMask::GetMask({"Traffic"})));
}

TEST_F(PhysicsRayTest, LayerNames) {
  struct Case {
    int layer;
    const char* name;
  };
  for (const Case& c : {Case{0, "Default"}, Case{1, "TransparentFX"}, Case{2, "Ignore Raycast"}, Case{4, "Water"},
                        Case{5, "UI"}, Case{8, "Vehicle"}, Case{13, "Traffic"}, Case{14, "Wheel"}}) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
    EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
  }
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  // The unknown name must add no bit: its layer number is -1, which cannot be used as a shift.
  // What remains is 1 + 8192.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Nope", "Traffic"}), 1 | (1 << 13));
}

TEST_F(PhysicsRayTest, RaycastAllListsEveryColliderNearestFirst) {
  Wall("C", 30);
  // The walls are created in the order C, A, B, so the expected order has to come from sorting by
  // distance. This one is a trigger and still belongs in the list.
  Wall("A", 10, 0, true);
  Wall("B", 20);
  const std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3(0, 0, 0), Vector3(0, 0, 1));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject()->name, "A");
  EXPECT_EQ(hits[1].collider->gameObject()->name, "B");
  EXPECT_EQ(hits[2].collider->gameObject()->name, "C");
  // The faces lie at 9.5, 19.5 and 29.5, so a limit of 15 leaves one.
  EXPECT_EQ(Physics::RaycastAll(Vector3(0, 0, 0), Vector3(0, 0, 1), 15.f).size(), 1u);
}

TEST_F(PhysicsRayTest, HitOnABodysChildNamesTheChildAndTheBody) {
  GameObject* car = Make("Car");
  car->transform()->SetPosition(Vector3(0, 0, 10));
  auto* rb = car->AddComponent<Rigidbody>();
  rb->useGravity = false;
  GameObject* nose = Make("Nose", car->transform());
  nose->transform()->localPosition = Vector3(3, 0, 0);
  nose->AddComponent<SphereCollider>();
  GameObject* tail = Make("Tail", car->transform());
  // The tail gets a layer of its own so that the last cast, whose mask of 1 holds layer 0 alone,
  // can leave it out.
  tail->layer = 13;
  tail->transform()->localPosition = Vector3(0, 0, 0);
  tail->AddComponent<CapsuleCollider>()->direction = 2;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(3, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.collider->gameObject(), nose);
  EXPECT_EQ(hit.rigidbody.get(), rb);
  // The collider tells which child was hit, while the transform is that of the object carrying the
  // body.
  EXPECT_EQ(hit.transform.get(), car->transform());
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.collider->gameObject(), tail);
  EXPECT_NEAR(hit.distance, 9.f, 1e-3f);  // capsule of height 2 along z
  // A mask without the child's layer passes through that child.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 100.f, 1));
}

TEST_F(PhysicsRayTest, MovedColliderIsSeenNextFrameOrAfterSync) {
  GameObject* w = Wall("Wall", 10);
  RaycastHit hit;
  ASSERT_TRUE(Cast(hit));
  w->transform()->SetPosition(Vector3(0, 0, 5));
  // The sync makes the move visible without running a frame; the next move relies on a frame
  // instead.
  Physics::SyncTransforms();
  ASSERT_TRUE(Cast(hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  w->transform()->SetPosition(Vector3(0, 0, 30));
  Frames(1);
  ASSERT_TRUE(Cast(hit));
  EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
  // Scaled and resized colliders too.
  w->transform()->localScale = Vector3(1, 1, 3);
  Frames(1);
  ASSERT_TRUE(Cast(hit));
  // Scaled by 3, the wall is three units deep, so its face is at 30 - 1.5.
  EXPECT_NEAR(hit.distance, 28.5f, 1e-3f);
  w->GetComponent<BoxCollider>()->size = Vector3(4, 4, 5);
  Frames(1);
  ASSERT_TRUE(Cast(hit));
  // Size and scale multiply: 5 * 3 = 15 deep, half of which is 7.5, so the face is at 22.5.
  EXPECT_NEAR(hit.distance, 22.5f, 1e-3f);
}

// Moves made by code between two queries of one frame, with no step or sync in between, as a reset
// moves a car and then looks ahead of it.
TEST_F(PhysicsRayTest, MoveByCodeIsSeenByTheNextRayOfTheSameFrame) {
  // Several moves write the local fields directly, so no setter runs that could announce the
  // change; the next query has to find it.
  struct Case {
    const char* what;
    bool body;  // the box sits on a rigid body's object (else it is a static collider)
    bool child;  // the box is on a child of the object that is moved
    void (*move)(Transform* moved);
    float distance;  // of the box's face at its new pose, from x = 20
  } cases[] = {
      {"body by SetPosition", true, false, [](Transform* t) { t->SetPosition(Vector3(20, 0, 10)); }, 9.5f},
      {"body by its local field", true, false, [](Transform* t) { t->localPosition = Vector3(20, 0, 10); }, 9.5f},
      {"body moved and turned", true, false,
       [](Transform* t) {
         t->localPosition = Vector3(20, 0, 10);
         // The quarter turn brings the side of length 4 in line with the ray, so the face is at 10
         // - 2 = 8.
         t->SetLocalEulerAngles(Vector3(0, 90, 0));  // now 4 deep along the ray
       },
       8.f},
      {"static collider by its field", false, false, [](Transform* t) { t->localPosition.x = 20; }, 9.5f},
      {"parent of a static collider", false, true, [](Transform* t) { t->localPosition = Vector3(20, 0, 0); }, 9.5f},
      {"parent of a body's collider", true, true, [](Transform* t) { t->localPosition = Vector3(20, 0, 0); }, 9.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* root = Make("Root");
    GameObject* box = c.child ? Make("Box", root->transform()) : root;
    box->transform()->localPosition = Vector3(0, 0, 10);
    box->AddComponent<BoxCollider>()->size = Vector3(4, 4, 1);
    if (c.body) {
      auto* rb = (c.child ? root : box)->AddComponent<Rigidbody>();
      // Gravity would pull the box down during the frame below and blur the comparison of poses.
      rb->useGravity = false;
    }
    if (c.child && c.body) {
      // The body's own object stays put; its collider's parent is what moves.
      GameObject* mount = Make("Mount", root->transform());
      // The mount sits at the root's origin, so the box keeps its place at z = 10 while gaining a
      // parent between itself and the body.
      box->transform()->SetParent(mount->transform(), false);
    }
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Cast(hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    // Moves the direct parent where there is one, which is the mount in the last case, and
    // otherwise the box itself.
    c.move(box->transform()->parent() ? box->transform()->parent() : box->transform());
    // The moved box covers x from 18 to 22, so a ray along x = 0 can hit it only if the query
    // still uses the old pose.
    EXPECT_FALSE(Cast(hit)) << "still met at the old pose";
    ASSERT_TRUE(Physics::Raycast(Vector3(20, 0, 0), Vector3(0, 0, 1), hit, 100.f));
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_EQ(hit.collider->gameObject(), box);
    // The box must be gone before the next case, as one left at x = 20 would stand in the way of
    // that case's second ray.
    Engine::Get().DestroyImmediate(root);
  }
}

TEST_F(PhysicsRayTest, InactiveAndDestroyedCollidersAreGone) {
  GameObject* a = Wall("A", 5);
  GameObject* b = Wall("B", 10);
  RaycastHit hit;
  a->SetActive(false);
  // Switching the object off takes effect on the very next ray, without a frame.
  ASSERT_TRUE(Cast(hit));
  EXPECT_EQ(hit.collider->gameObject(), b);
  Destroy(b);
  // The frame gives the destruction time to complete before the ray checks that nothing is left.
  Frames(1);
  EXPECT_FALSE(Cast(hit));
  a->SetActive(true);
  // The wall switched back on is found again at once, with no frame in between.
  EXPECT_TRUE(Cast(hit));
}

}  // namespace
}  // namespace eng
