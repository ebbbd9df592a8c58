// Transform conventions: left-handed axes, z-x-y Euler angles, parenting, paths and UI rectangles.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "tests/support/TestWorld.h"

namespace eng {

namespace {

// Compares component by component with an absolute tolerance; the text names the case that failed,
// since several cases share one loop.
void ExpectNear(const Vector3& got, const Vector3& want, const std::string& what, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST(CoreEuler, RotatesAxesTheEngineWay) {
  struct Case {
    Vector3 euler, in, out;
    const char* what;
  } cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}, "yaw right turns forward to the right"},
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}, "positive pitch looks down"},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}, "positive roll lifts the right side"},
      // z first, then x, then y: right goes up under the roll and stays up under the yaw.
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, "z before y"},
      {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}, "x before y"},
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}, "z before x"},
  };
  // The last three cases tell the orders apart. With (0, 90, 90), yaw first would take right to
  // (0, 0, -1), where the roll leaves it, instead of the expected (0, 1, 0).
  for (const Case& c : cases) ExpectNear(math::Euler(c.euler) * c.in, c.out, c.what);
}

TEST(CoreEuler, ReadsBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{30, 45, 60}, {30, 45, 60}},   {{-90, 0, 0}, {270, 0, 0}},    {{10, 370, -30}, {10, 10, 330}},
      {{0, -0.001f, 0}, {0, 359.999f, 0}}, {{0, 180, 0}, {0, 180, 0}}, {{300, 200, 100}, {300, 200, 100}},
  };
  for (const Case& c : cases) {
    const Vector3 got = math::EulerAngles(math::Euler(c.in));
    // The tolerance is wider than the default because the angles lose some precision on the way
    // into the quaternion and back.
    ExpectNear(got, c.out, "euler", 2e-3f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(got[i], 0.f);
      // The bound is strict: a tiny negative yaw such as -0.001 has to come back just below 360,
      // never as 360 itself.
      EXPECT_LT(got[i], 360.f);
    }
  }
  // Straight down: the whole turn lands in y and still describes the same rotation.
  const Quaternion q = math::Euler(90, 30, 40);
  // At a pitch of 90 yaw and roll turn about the same axis, so 30 and 40 can't be told apart and
  // only their difference, a yaw of -10, survives. That is why rotated vectors are compared here
  // and not the angles.
  ExpectNear(math::Euler(math::EulerAngles(q)) * Vector3(1, 0, 0), q * Vector3(1, 0, 0), "gimbal lock");
}

TEST(CoreMath, RoundingAndAnglesFollowTheEngine) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
  // and 4.
  EXPECT_EQ(math::RoundToInt(2.5f), 2);
  EXPECT_EQ(math::RoundToInt(3.5f), 4);
  EXPECT_EQ(math::RoundToInt(-2.5f), -2);
  // The result is the short way round with its sign: from 350 to 10 is +20 across the wrap, not
  // -340.
  EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(math::Lerp(0, 10, 1.5f), 10) << "t is clamped";
  EXPECT_FLOAT_EQ(math::MoveTowards(0, 1, 0.25f), 0.25f);
  ExpectNear(math::LookRotation({1, 0, 0}) * Vector3(0, 0, 1), {1, 0, 0}, "look right");
  EXPECT_NEAR(math::Angle({1, 0, 0}, {0, 0, 1}), 90.f, 1e-4f);
}

class Transforms : public test::TestWorld {};

TEST_F(Transforms, SetParentKeepsTheWorldPoseUnlessAskedNotTo) {
  GameObject* parent = Make("Parent");
  parent->transform()->localPosition = Vector3(10, 0, 0);
  parent->transform()->SetEulerAngles({0, 90, 0});
  parent->transform()->localScale = Vector3(2);
  GameObject* child = Make("Child");
  child->transform()->localPosition = Vector3(10, 0, 5);

  // By default the world pose is kept, so the child's local position, rotation and scale are all
  // worked out anew from a parent that is moved, turned and scaled.
  child->transform()->SetParent(parent->transform());
  ExpectNear(child->transform()->position(), {10, 0, 5}, "world position kept");
  ExpectNear(child->transform()->forward(), {0, 0, 1}, "world rotation kept");
  ExpectNear(child->transform()->lossyScale(), {1, 1, 1}, "world scale kept");
  // The child is (0, 0, 5) away from the parent in the world. Undoing the yaw of 90 turns that
  // into (-5, 0, 0), and dividing by the scale of 2 leaves -2.5.
  ExpectNear(child->transform()->localPosition, {-2.5f, 0, 0}, "local is relative to the parent");
  EXPECT_EQ(parent->transform()->GetChild(0), child->transform());

  GameObject* other = Make("Other");
  // With false the local pose is what stays: a local position of zero puts the object right on the
  // parent, at (10, 0, 0).
  other->transform()->SetParent(parent->transform(), false);
  ExpectNear(other->transform()->position(), {10, 0, 0}, "local kept");
  EXPECT_EQ(other->transform()->GetSiblingIndex(), 1);

  // A null parent makes the child a root again, with its world pose kept, and adds it at the end
  // of the active scene's roots.
  child->transform()->SetParent(nullptr);
  ExpectNear(child->transform()->position(), {10, 0, 5}, "back to a root");
  EXPECT_EQ(engine->activeScene()->roots().back(), child);
}

TEST_F(Transforms, HierarchyOrderIsPreOrderOverTheActiveSceneThenTheSurvivors) {
  GameObject* kept = Make("Kept");
  // The object was made first, yet it must sort last: surviving a scene change takes it out of the
  // active scene's order.
  DontDestroyOnLoad(kept);
  GameObject* a = Make("A");
  GameObject* a1 = Make("A1", a->transform());
  GameObject* a2 = Make("A2", a->transform());
  GameObject* a11 = Make("A11", a1->transform());
  GameObject* b = Make("B");
  struct Case {
    GameObject *x, *y;
    bool before;
    const char* what;
  } cases[] = {
      {a, a1, true, "a parent before its child"},         {a1, a, false, "a child after its parent"},
      {a11, a2, true, "a deep child before its uncle"},   {a2, b, true, "a subtree before the next root"},
      {b, kept, true, "the active scene before survivors"}, {kept, a, false, "survivors after the active scene"},
      {a1, a1, false, "not before itself"},
  };
  // The whole order here is A, A1, A11, A2, B and then Kept. An object compared with itself gives
  // false, as a strict ordering for sorting needs.
  for (const Case& c : cases) EXPECT_EQ(Transform::HierarchyBefore(c.x->transform(), c.y->transform()), c.before) << c.what;
  const uint64_t version = Transform::hierarchyVersion();
  a2->transform()->SetSiblingIndex(0);
  EXPECT_NE(Transform::hierarchyVersion(), version) << "a move among siblings is a hierarchy change";
  // A2 now stands ahead of A1 and so ahead of everything under A1, which reverses the uncle case
  // above.
  EXPECT_TRUE(Transform::HierarchyBefore(a2->transform(), a11->transform()));
}

TEST_F(Transforms, AReadPassLeavesNoStalePoseBehind) {
  GameObject* parent = Make("Parent");
  GameObject* child = Make("Child", parent->transform());
  child->transform()->localPosition = Vector3(1, 0, 0);
  {
    // The pass lasts as long as this object, so the braces end it before the parent is moved.
    const Transform::ReadPass pass;
    ExpectNear(child->transform()->position(), {1, 0, 0}, "in the pass");
  }
  // The position is written directly, with no call on the child, so a child pose remembered from
  // the pass would still say (1, 0, 0).
  parent->transform()->localPosition = Vector3(0, 5, 0);
  ExpectNear(child->transform()->position(), {1, 5, 0}, "a parent moved after the pass");
  {
    const Transform::ReadPass pass;
    ExpectNear(child->transform()->position(), {1, 5, 0}, "the next pass checks afresh");
  }
}

TEST_F(Transforms, RefusesToParentUnderItsOwnSubtree) {
  GameObject* a = Make("A");
  GameObject* b = Make("B", a->transform());
  // B is already below A, so this would close a loop in the hierarchy. The call logs and leaves A
  // a root instead of throwing.
  a->transform()->SetParent(b->transform());
  EXPECT_TRUE(Logged("cannot be put under itself"));
  EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(Transforms, ReparentingUnderAnInactiveObjectDeactivates) {
  GameObject* off = Make("Off");
  off->SetActive(false);
  GameObject* x = Make("X");
  x->transform()->SetParent(off->transform());
  // X itself was never switched off; the state comes from its new parent. The search by name below
  // passes over it for the same reason.
  EXPECT_FALSE(x->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("X"), nullptr);
}

TEST_F(Transforms, FindFollowsChildPathsIncludingInactiveChildren) {
  GameObject* canvas = Make("Canvas");
  GameObject* pages = Make("Pages", canvas->transform());
  GameObject* menu = Make("Menu", pages->transform());
  // Switching Pages off makes Menu inactive in the hierarchy too, yet a path search from a
  // transform must still reach both.
  pages->SetActive(false);
  EXPECT_EQ(canvas->transform()->Find("Pages/Menu"), menu->transform());
  EXPECT_EQ(canvas->transform()->Find("Pages"), pages->transform());
  // A path that breaks off at its last step gives null, not the deepest object that matched.
  EXPECT_EQ(canvas->transform()->Find("Pages/Nope"), nullptr);
  EXPECT_EQ(canvas->transform()->Find("Menu"), nullptr) << "direct children only";
}

TEST_F(Transforms, TranslateAndRotateDefaultToSelfSpace) {
  Transform* t = Make("Car")->transform();
  t->SetEulerAngles({0, 90, 0});
  // After a yaw of 90 the object's own forward is world +x, so two units forward end at (2, 0, 0).
  t->Translate({0, 0, 2});
  ExpectNear(t->position(), {2, 0, 0}, "self forward is world right");
  // The flag switches to world axes: the same kind of step now adds to z whatever the yaw.
  t->Translate({0, 0, 1}, true);
  ExpectNear(t->position(), {2, 0, 1}, "world");
  t->Rotate({0, 90, 0});
  ExpectNear(t->forward(), {0, 0, -1}, "yawed twice");
  // The target lies straight along +z from (2, 0, 1), so the yaw of 180 must be undone completely.
  t->LookAt({2, 0, 5});
  ExpectNear(t->forward(), {0, 0, 1}, "look at");
}

TEST_F(Transforms, RectAnchoredPositionStaysInStepWithLocalPosition) {
  Input::SetScreenSize(800, 600);
  auto* canvas = MakeUi("Canvas")->rectTransform();
  canvas->sizeDelta = Vector2(800, 600);
  auto* bar = MakeUi("Bar", canvas)->rectTransform();
  // Stretched across the top: full width, anchored to the top edge, pivot at its top centre.
  bar->anchorMin = Vector2(0, 1);
  bar->anchorMax = Vector2(1, 1);
  bar->pivot = Vector2(0.5f, 1);
  bar->sizeDelta = Vector2(-20, 50);
  bar->SetAnchoredPosition({0, -10});
  ExpectNear(bar->localPosition, {0, 290, 0}, "300 to the top edge, 10 below it");
  // Width is the anchors' span plus sizeDelta, 800 - 20 = 780. The vertical anchors coincide, so
  // the height is sizeDelta alone.
  EXPECT_EQ(bar->size(), Vector2(780, 50));
  const Vector4 r = bar->rect();
  // The rectangle is x, y, width and height measured from the pivot. With the pivot at the top
  // centre, the left edge is at -390 and the bottom at -50.
  EXPECT_EQ(r, Vector4(-390, -50, 780, 50));

  bar->localPosition.y = 250;  // what a tween does
  // The anchored position is worked out from the local one when read: 250 less the 300 of the top
  // edge is -50, with no setter called.
  EXPECT_EQ(bar->anchoredPosition(), Vector2(0, -50));

  Vector2 mn, mx;
  bar->GetWorldCorners(mn, mx);
  // The pivot sits on the top edge at y 250, so the bar reaches down 50 to 200 and 390 to either
  // side.
  EXPECT_EQ(mn, Vector2(-390, 200));
  EXPECT_EQ(mx, Vector2(390, 250));
}

TEST_F(Transforms, RootRectanglesLayOutInTheInstalledRootSize) {
  // The hook is static and may already be set, so it is put back at the end. A failed EXPECT does
  // not leave the test, so the restoring line still runs.
  auto saved = RectTransform::rootSize;
  RectTransform::rootSize = nullptr;
  auto* root = MakeUi("Root")->rectTransform();
  root->anchorMin = Vector2(0);
  root->anchorMax = Vector2(1);
  // Anchors from 0 to 1 with no extra size make the root exactly as large as the area it is laid
  // out in.
  root->sizeDelta = Vector2(0);
  EXPECT_EQ(root->size(), Vector2(1280, 720)) << "the screen when nothing is installed";
  RectTransform::rootSize = [](const RectTransform*) { return Vector2(1920, 1080); };
  // Nothing asks for a new layout in between: the size follows the hook at the moment it is read.
  EXPECT_EQ(root->size(), Vector2(1920, 1080));
  RectTransform::rootSize = saved;
}

}  // namespace
}  // namespace eng
