// Component lifecycle: creation order, first-frame Start, activation, deferred destruction, copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "tests/support/TestWorld.h"

namespace eng {

namespace {
// Records lifecycle hooks in one shared list and compares it with the exact sequence expected, so
// a missing, extra or misplaced hook fails a test. Objects are made in two ways that differ in
// timing: inside a scene builder, waking waits until the whole scene is built, while an object
// made directly in a running scene wakes as its component is added. Start comes later still, in
// the next frame that finds the component active and enabled. Tests therefore clear the list
// between phases to look at one transition at a time.
std::vector<std::string> trace;

// Writes each hook it receives as "id.Hook".
class LifeProbe : public Component {
 public:
  // Lets a probe be made without arguments, as Instantiate needs for its copies; such a probe has
  // an empty id and traces ".Awake".
  LifeProbe() = default;
  explicit LifeProbe(std::string i, bool updates = false) : id(std::move(i)), traceUpdate(updates) {}
  static void Describe(TypeInfo<LifeProbe>&) {}

  std::string id;
  bool traceUpdate = false;
  bool hideInAwake = false;

  // Traces first and hides afterwards, so the object is deactivated in the middle of its own
  // waking, before OnEnable would be due.
  void Awake() override {
    trace.push_back(id + ".Awake");
    if (hideInAwake) gameObject()->SetActive(false);
  }
  void OnEnable() override { trace.push_back(id + ".OnEnable"); }
  void Start() override { trace.push_back(id + ".Start"); }
  void Update() override {
    if (traceUpdate) trace.push_back(id + ".Update");
  }
  void OnDisable() override { trace.push_back(id + ".OnDisable"); }
  void OnDestroy() override { trace.push_back(id + ".OnDestroy"); }
};

// A copied component: a value, a reference inside its own tree and one outside it.
class LifeLink : public Component {
 public:
  // Instantiate carries over the fields named here. valueAtAwake is left out, so a copy starts at
  // -1 and shows what value held when its own Awake ran.
  static void Describe(TypeInfo<LifeLink>& t) {
    t.field("value", &LifeLink::value).field("inside", &LifeLink::inside).field("outside", &LifeLink::outside);
  }
  int value = 0;
  Ptr<GameObject> inside;
  Ptr<GameObject> outside;
  int valueAtAwake = -1;
  void Awake() override { valueAtAwake = value; }
};

// Adds an object with a probe on every Update: the engine's lists grow while it walks them.
class Spawner : public Component {
 public:
  static void Describe(TypeInfo<Spawner>&) {}
  int made = 0;
  void Update() override {
    GameObject* g = GameObject::Create("spawned" + std::to_string(made));
    g->AddComponent<LifeProbe>("s" + std::to_string(made), true);
    ++made;
  }
};

class Destroyer : public Component {
 public:
  static void Describe(TypeInfo<Destroyer>&) {}
  // Turns null once the object is freed, which also keeps Update from destroying it a second time.
  Ptr<GameObject> victim;
  bool victimAliveInLateUpdate = false;
  void Update() override {
    if (victim) Destroy(victim.get());
  }
  // Rewritten in each frame, so it has to be read right after the frame that called Destroy; one
  // frame later it would be false.
  void LateUpdate() override { victimAliveInLateUpdate = victim != nullptr; }
};
// The test's own types, registered by its fixture once the runtime is up.
static void RegisterTestTypes() {
  eng::TypeRegistry::Register<LifeProbe>("LifeProbe");
  eng::TypeRegistry::Register<LifeLink>("LifeLink");
  eng::TypeRegistry::Register<Spawner>("Spawner");
  eng::TypeRegistry::Register<Destroyer>("Destroyer");
}

class Lifecycle : public test::TestWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
  void SetUp() override {
    TestWorld::SetUp();
    trace.clear();
  }
};

using Trace = std::vector<std::string>;

TEST_F(Lifecycle, SceneCreationWakesActiveObjectsInHierarchyPreOrder) {
  GameObject *hidden = nullptr, *off = nullptr;
  LifeProbe* disabled = nullptr;
  // The builder returns an empty string for success. Nothing in it wakes until it has returned, so
  // the trace shows hierarchy order: both probes on A, then its child C, then root D.
  engine->LoadSceneWith("S", [&](const std::string&, Scene& s) {
    GameObject* a = engine->CreateObject("A", nullptr, false, &s);
    a->AddComponent<LifeProbe>("a1");
    a->AddComponent<LifeProbe>("a2");
    hidden = engine->CreateObject("B", a->transform());
    hidden->SetActive(false);
    hidden->AddComponent<LifeProbe>("b");
    engine->CreateObject("C", a->transform())->AddComponent<LifeProbe>("c");
    off = engine->CreateObject("D", nullptr, false, &s);
    disabled = off->AddComponent<LifeProbe>("d");
    // This comes before waking, so d gets Awake without OnEnable: a disabled component on an
    // active object is still woken. The probe on inactive B gets neither.
    disabled->set_enabled(false);
    return std::string();
  });
  EXPECT_EQ(trace, (Trace{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "c.Awake", "c.OnEnable", "d.Awake"}));

  trace.clear();
  Frames(1);
  EXPECT_EQ(trace, (Trace{"a1.Start", "a2.Start", "c.Start"}));

  // An object created inactive is woken at its first activation; Start follows in the next frame.
  trace.clear();
  hidden->SetActive(true);
  disabled->set_enabled(true);
  // b was never woken and gets both hooks now; d had its Awake during the load and gets OnEnable
  // alone.
  EXPECT_EQ(trace, (Trace{"b.Awake", "b.OnEnable", "d.OnEnable"}));
  trace.clear();
  Frames(1);
  EXPECT_EQ(trace, (Trace{"b.Start", "d.Start"}));
}

TEST_F(Lifecycle, PageHiddenInAwakeStartsWhenFirstShownAndOnlyOnce) {
  GameObject* page = nullptr;
  engine->LoadSceneWith("S", [&](const std::string&, Scene& s) {
    page = engine->CreateObject("Page", nullptr, false, &s);
    // Setting the flag after AddComponent works because the builder delays Awake. On an object
    // made with Make, Awake would already have run.
    page->AddComponent<LifeProbe>("p")->hideInAwake = true;
    return std::string();
  });
  Frames(3);
  EXPECT_EQ(trace, Trace{"p.Awake"}) << "no OnEnable or Start on a page that hid itself";
  EXPECT_FALSE(page->activeSelf());

  page->SetActive(true);
  Frames(1);
  page->SetActive(false);
  Frames(1);
  page->SetActive(true);
  Frames(2);
  // The second showing adds OnEnable but no second Start, since Start is given once in a
  // component's life.
  EXPECT_EQ(trace, (Trace{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable"}));
}

// Make wakes the probe at once, so OnEnable comes before the disable. The Start still owed is kept
// through two disabled frames and paid in the first frame after enabling.
TEST_F(Lifecycle, DisableBeforeFirstFrameDefersStartUntilEnabledAgain) {
  auto* c = Make("X")->AddComponent<LifeProbe>("x");
  c->set_enabled(false);
  Frames(2);
  c->set_enabled(true);
  Frames(1);
  EXPECT_EQ(trace, (Trace{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnEnable", "x.Start"}));
}

// g is active just when it and all its ancestors are. Switching child off under an inactive root
// changes nothing for g, so no second OnDisable appears, and g returns once both are on again. No
// frame runs here, hence no Start.
TEST_F(Lifecycle, ParentDeactivationDisablesTheWholeSubtree) {
  GameObject* root = Make("Root");
  GameObject* child = Make("Child", root->transform());
  GameObject* grandchild = Make("Grandchild", child->transform());
  grandchild->AddComponent<LifeProbe>("g");
  trace.clear();
  root->SetActive(false);
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_TRUE(grandchild->activeSelf());
  child->SetActive(false);
  root->SetActive(true);  // child still off: nothing below it wakes
  EXPECT_EQ(trace, Trace{"g.OnDisable"});
  child->SetActive(true);
  EXPECT_EQ(trace, (Trace{"g.OnDisable", "g.OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* victim = Make("Victim");
  GameObject* victimChild = Make("VictimChild", victim->transform());
  victim->AddComponent<LifeProbe>("v");
  victimChild->AddComponent<LifeProbe>("vc");
  auto* d = Make("Killer")->AddComponent<Destroyer>();
  Ptr<GameObject> child(victimChild);
  // The victim is not set yet, so the Destroyer does nothing in this frame; it gets the Start
  // calls out of the way before the trace is cleared.
  Frames(1);  // Start
  trace.clear();
  d->victim = victim;
  Frames(1);
  EXPECT_TRUE(d->victimAliveInLateUpdate) << "still there for the rest of the frame";
  EXPECT_EQ(d->victim, nullptr);
  EXPECT_EQ(child, nullptr) << "children go with their parent";
  // The whole subtree is disabled before any of it receives OnDestroy, parent before child in both
  // passes.
  EXPECT_EQ(trace, (Trace{"v.OnDisable", "vc.OnDisable", "v.OnDestroy", "vc.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  GameObject* go = Make("Holder");
  auto* a = go->AddComponent<LifeProbe>("a");
  go->AddComponent<LifeProbe>("b");
  trace.clear();
  // Destruction is requested before the first frame. Lookups skip the component from here on, yet
  // it still gets its Start in that frame and is freed at the end.
  Destroy(a);
  EXPECT_EQ(go->GetComponents<LifeProbe>().size(), 1u) << "a component being destroyed is not found";
  Frames(1);
  EXPECT_EQ(trace, (Trace{"a.Start", "b.Start", "a.OnDisable", "a.OnDestroy"})) << "it lives out the frame";
  EXPECT_EQ(go->components().size(), 1u);
  EXPECT_TRUE(go->activeInHierarchy());
}

// Growing the lists during the walk must neither skip nor repeat an entry, nor call a newcomer
// early. The Spawner was created first, so s1 wakes ahead of s0's Update.
TEST_F(Lifecycle, ObjectsAddedDuringUpdateStartNextFrameWithoutDisturbingTheLoop) {
  auto* s = Make("Spawner")->AddComponent<Spawner>();
  Frames(1);
  ASSERT_EQ(s->made, 1);
  trace.clear();
  Frames(1);
  // s0, made last frame, starts and updates now; s1, made during this Update, only wakes.
  EXPECT_EQ(trace, (Trace{"s0.Start", "s1.Awake", "s1.OnEnable", "s0.Update"}));
  Frames(50);
  // One object per frame: 1 + 1 + 50 = 52.
  EXPECT_EQ(s->made, 52);
  EXPECT_EQ(FindObjectsOfType<LifeProbe>().size(), 52u);
}

TEST_F(Lifecycle, InstantiateCopiesFieldsAndPointsInnerReferencesIntoTheCopy) {
  GameObject* outsider = Make("Outsider");
  // An object in the assets scene serves as a template: it is not woken, and Find does not see it,
  // so the later search for "Bus" returns the copy.
  GameObject* tmpl = engine->CreateObject("Bus", nullptr, false, &engine->assets());
  GameObject* wheel = engine->CreateObject("Wheel", tmpl->transform());
  wheel->transform()->localPosition = Vector3(1, 2, 3);
  wheel->tag = "Wheel";
  auto* link = tmpl->AddComponent<LifeLink>();
  link->value = 7;
  link->inside = wheel;
  link->outside = outsider;
  EXPECT_EQ(link->valueAtAwake, -1) << "templates are never woken";

  // This rotation turns nothing, so the wheel's local offset (1, 2, 3) is simply added to (10, 0,
  // 0), giving (11, 2, 3).
  GameObject* copy = engine->Instantiate(tmpl, Vector3(10, 0, 0), Quaternion(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  auto* cl = copy->GetComponent<LifeLink>();
  ASSERT_NE(cl, nullptr);
  EXPECT_EQ(cl->value, 7);
  EXPECT_EQ(cl->valueAtAwake, 7) << "fields are in place before Awake";
  Transform* copiedWheel = copy->transform()->Find("Wheel");
  ASSERT_NE(copiedWheel, nullptr);
  EXPECT_NE(copiedWheel, wheel->transform());
  // A reference into the copied tree is redirected to the matching object of the copy, while one
  // leading outside still points at the same object.
  EXPECT_EQ(cl->inside.get(), copiedWheel->gameObject());
  EXPECT_EQ(cl->outside.get(), outsider);
  EXPECT_EQ(copiedWheel->gameObject()->tag, "Wheel");
  EXPECT_EQ(copiedWheel->position(), Vector3(11, 2, 3));
  EXPECT_EQ(GameObject::Find("Bus"), copy);
  EXPECT_EQ(link->inside.get(), wheel) << "the template is untouched";
}

// The copy takes over the inactive state, so its Awake waits until it is shown. Its id is empty
// because LifeProbe registers no fields, which leaves the hook names without a prefix.
TEST_F(Lifecycle, InstantiateOfAnInactiveOriginalWakesNothingUntilShown) {
  GameObject* original = Make("Panel");
  original->AddComponent<LifeProbe>("orig");
  original->SetActive(false);
  trace.clear();
  GameObject* copy = Instantiate(original);
  EXPECT_EQ(trace, Trace{});
  copy->SetActive(true);
  EXPECT_EQ(trace, (Trace{".Awake", ".OnEnable"})) << "the copy has the registered fields only";
}

// The statement runs in a child process, so the abort does not end the test run. It builds its own
// Engine because a plain TEST has no fixture to supply one.
TEST(LifecycleDeath, UsingADestroyedReferenceFailsClearly) {
  EXPECT_DEATH(
      {
        Engine e;
        GameObject* g = e.CreateObject("Gone");
        Ptr<GameObject> p(g);
        e.DestroyImmediate(g);
        (void)p->name;
      },
      "Missing reference: an object of type eng::GameObject");
}

}  // namespace
}  // namespace eng
