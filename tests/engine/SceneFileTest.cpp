// Scene files: a good file builds every object, field, reference, list, event, prefab instance and
// data asset it names; every kind of bad input is refused with the file, the JSON pointer and the
// problem, and leaves nothing of the file behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LayerNames.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "support/TestWorld.h"

namespace {

// A component with a registered text and a registered method, so it can serve as the target of
// typed references and of event bindings that pass a text. The awakes counter is left out of
// Describe, so a scene file that named it would be refused as an unknown field.
struct SfLabel : eng::Component {
  std::string text;
  int awakes = 0;
  void Awake() override { ++awakes; }
  void Show(const std::string& s) { text = s; }
  static void Describe(eng::TypeInfo<SfLabel>& t) { t.field("text", &SfLabel::text).method("Show", &SfLabel::Show); }
};

// A data asset type. It is registered like the components but derives from eng::Asset, so a file
// may use it through {"asset": ...} while naming it under "components" is refused.
struct SfData : eng::Asset {
  std::string LevelName;
  int Laps = 0;
  // Stays null in data/Level.json. It is registered so that data/BadRef.json gets past the field
  // lookup and fails on the reference itself; otherwise the error would be an unknown field.
  eng::Ptr<eng::GameObject> Model;
  static void Describe(eng::TypeInfo<SfData>& t) {
    t.field("LevelName", &SfData::LevelName).field("Laps", &SfData::Laps).field("Model", &SfData::Model);
  }
};

// Values run 0, 1, 2 without a hole, which error texts print as a range: "0-2 (Park, Drive,
// Reverse)".
enum class SfGear { Park, Drive, Reverse };
// Values 1 and 5 leave a hole, so a plain minimum and maximum check would wrongly accept 2 or 3.
// Error texts list such values one by one: "1 Low, 5 High".
enum class SfGap { Low = 1, High = 5 };

// Carries the field kinds the loader has to fill: enums, numbers, texts, vectors, colours, object
// and component pointers, lists, an event and assets. Defaults differ from the values in kGood, so
// a field that was skipped shows up in the comparisons.
struct SfProbe : eng::Component {
  SfGear Gear = SfGear::Park;
  SfGap Gap = SfGap::Low;
  std::vector<SfGear> Gears;
  int Speed = 0;
  float Ratio = 0;
  bool Flag = false;
  std::string Title;
  eng::Vector3 Offset{0.f};
  eng::Color Tint;
  // Target, Where and Label take the same {"ref": path} form. The declared pointer type decides
  // what is stored: the object itself, its transform or its component of that type.
  eng::Ptr<eng::GameObject> Target;
  eng::Ptr<eng::Transform> Where;
  eng::Ptr<SfLabel> Label;
  std::vector<eng::Ptr<eng::GameObject>> Items;
  std::vector<int> Numbers;
  eng::Event onClick;
  // Data and Template both take {"asset": path}. Data receives the asset object built from a data
  // file, Template the root object of a prefab.
  eng::Ptr<SfData> Data;
  eng::Ptr<eng::GameObject> Template;
  // Counters read by the tests, deliberately not described as fields. lastArg starts at 0, so the
  // 7 passed by a binding proves that ClickWith ran and got its argument.
  int awakes = 0, clicks = 0, lastArg = 0;
  void Awake() override { ++awakes; }
  void Click() { ++clicks; }
  void ClickWith(int v) { lastArg = v; }
  static void Describe(eng::TypeInfo<SfProbe>& t) {
    // The names given here are what a file may write instead of the number and what the error
    // texts print. Matching is case-sensitive: "Park" is accepted and "park" refused.
    t.enumeration<SfGear>("SfGear", {{"Park", SfGear::Park}, {"Drive", SfGear::Drive}, {"Reverse", SfGear::Reverse}})
        .enumeration<SfGap>("SfGap", {{"Low", SfGap::Low}, {"High", SfGap::High}})
        .field("Gear", &SfProbe::Gear)
        .field("Gap", &SfProbe::Gap)
        .field("Gears", &SfProbe::Gears)
        .field("Speed", &SfProbe::Speed)
        .field("Ratio", &SfProbe::Ratio)
        .field("Flag", &SfProbe::Flag)
        .field("Title", &SfProbe::Title)
        .field("Offset", &SfProbe::Offset)
        .field("Tint", &SfProbe::Tint)
        .field("Target", &SfProbe::Target)
        .field("Where", &SfProbe::Where)
        .field("Label", &SfProbe::Label)
        .field("Items", &SfProbe::Items)
        .field("Numbers", &SfProbe::Numbers)
        .field("onClick", &SfProbe::onClick)
        .field("Data", &SfProbe::Data)
        .field("Template", &SfProbe::Template)
        .method("Click", &SfProbe::Click)
        .method("ClickWith", &SfProbe::ClickWith);
  }
};

}  // namespace

// The test's own types, registered by its fixture once the runtime is up.
static void RegisterTestTypes() {
  // These strings are the names that files write under "type" and "component", and they appear in
  // the expected error texts, so renaming one means changing both.
  eng::TypeRegistry::Register<SfLabel>("SfLabel");
  eng::TypeRegistry::Register<SfData>("SfData");
  eng::TypeRegistry::Register<SfProbe>("SfProbe");
}

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// A fresh asset folder per test, with a prefab, a data asset and whatever the test adds.
class SceneFile : public TestWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
  void SetUp() override {
    TestWorld::SetUp();
    // The asset root is static state shared between tests. It is saved before the step that can
    // fail, because googletest runs TearDown even after a fatal failure in SetUp, and TearDown
    // puts this value back.
    savedRoot = SceneFiles::assetRoot();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer that outlives
    // the call. Afterwards tmpl holds the name of the new folder.
    std::string tmpl = (fs::temp_directory_path() / "scenefile-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    SceneFiles::SetAssetRoot(dir);
    // References leave out the extension: {"asset": "data/Level"} leads to data/Level.json under
    // the asset root.
    Write("data/Level.json", R"({"type": "SfData", "fields": {"LevelName": "Race", "Laps": 3}})");
    // The instance's own reference points into the instance.
    Write("prefabs/Bus.json", R"({"objects": [{"name": "Bus", "components": [
        {"type": "SfProbe", "fields": {"Target": {"ref": "Bus/Wheel"}, "Speed": 40,
                                       "onClick": [{"ref": "Bus", "method": "Click"}]}}],
      "children": [{"name": "Wheel", "transform": {"position": [1, 0, 0]}}]}]})");
  }
  void TearDown() override {
    SceneFiles::SetAssetRoot(savedRoot);
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be deleted does not
    // stop the base class from tearing down.
    fs::remove_all(dir, ec);
    TestWorld::TearDown();
  }
  // Creates the folders in between, so a test can write "scenes/First.json" straight away. Writing
  // to an existing name replaces its content, which the tests that rewrite build.json in a loop
  // rely on.
  void Write(const std::string& rel, const std::string& text) {
    fs::path p = fs::path(dir) / rel;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // loader opens the file.
    std::ofstream(p) << text;
  }
  // Loads text as the active scene the way the engine loads scene files; leftovers tells whether a
  // failed load left objects in the scene it was building.
  std::string Load(const std::string& text, bool* leftovers = nullptr) {
    // The result is the error text, empty on success. A non-empty text returned from the callback
    // makes the engine give up the new scene and keep the current one.
    return engine->LoadSceneWith("T", [&](const std::string&, Scene& into) {
      // "t.json" is a label for error messages; the text comes from memory and no file of that
      // name is written.
      std::string err = SceneFiles::LoadText(text, "t.json", into);
      // Read inside the callback, right after LoadText returns, so it shows whether LoadText
      // cleaned up by itself and not what the engine does with the failed scene later.
      if (leftovers) *leftovers = !into.roots().empty();
      return err;
    });
  }
  // Looks at root objects alone and returns the first with that name, active or not, or null.
  // Children have to be reached through the transform.
  GameObject* Root(const std::string& name) const {
    for (GameObject* r : engine->activeScene()->roots())
      if (r->name == name) return r;
    return nullptr;
  }

  std::string savedRoot, dir;
};

// Player comes first yet refers to Canvas and Garage further down, so references can be resolved
// only once the objects exist. Paths start at a root name and use the names after overrides, as in
// "Garage/Parked/Wheel". The second prefab entry overrides no name and so keeps "Bus" from the
// prefab, which is how the tests find it.
const char* kGood = R"({"objects": [
  {"name": "Player", "tag": "Player", "layer": 8,
   "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
   "components": [{"type": "SfProbe", "fields": {
     "Speed": 3, "Ratio": 2, "Flag": true, "Title": "Go", "Offset": [1, 2, 3], "Tint": [1, 0, 0.5],
     "Target": {"ref": "Canvas"},
     "Where": {"ref": "Canvas/Text"},
     "Label": {"ref": "Canvas/Text"},
     "Items": [{"ref": "Canvas/Text"}, {"ref": "Canvas/Hidden"}, null, {"ref": "Garage/Parked/Wheel"}],
     "Numbers": [4, 5, 6],
     "onClick": [{"ref": "Canvas/Text", "component": "SfLabel", "method": "Show", "arg": "hi"},
                 {"ref": "Player", "method": "ClickWith", "arg": 7},
                 {"ref": "Player", "component": "SfProbe", "method": "Click"}],
     "Data": {"asset": "data/Level"},
     "Template": {"asset": "prefabs/Bus"}}}]},
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   "children": [
     {"name": "Text", "rect": {"sizeDelta": [200, 50], "anchoredPosition": [10, 20]},
      "components": [{"type": "SfLabel", "fields": {"text": "start"}}]},
     {"name": "Hidden", "active": false, "components": [{"type": "SfLabel", "enabled": false}]}]},
  {"prefab": "prefabs/Bus", "overrides": {"name": "Bus2", "transform": {"position": [0, 0, 9]}}},
  {"prefab": "prefabs/Bus", "overrides": {"active": false}},
  {"name": "Garage", "children": [{"prefab": "prefabs/Bus", "overrides": {"name": "Parked", "active": false}}]}
]})";

TEST_F(SceneFile, BuildsObjectsFieldsAndReferences) {
  ASSERT_EQ(Load(kGood), "");
  GameObject* player = Root("Player");
  GameObject* canvas = Root("Canvas");
  ASSERT_TRUE(player && canvas);
  EXPECT_EQ(player->tag, "Player");
  EXPECT_EQ(player->layer, 8);
  EXPECT_EQ(player->transform()->localPosition, Vector3(1, 2, 3));
  EXPECT_EQ(player->transform()->localScale, Vector3(2, 2, 2));
  // The x of forward is the sine of the angle. 90 taken as degrees gives 1; taken as radians it
  // would give about 0.894, far outside the tolerance.
  Vector3 fwd = player->transform()->forward();
  EXPECT_NEAR(fwd.x, 1.f, 1e-5f) << "rotation is Euler degrees: 90 about y turns forward to +x";

  auto* p = player->GetComponent<SfProbe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Speed, 3);
  EXPECT_FLOAT_EQ(p->Ratio, 2.f);
  EXPECT_TRUE(p->Flag);
  EXPECT_EQ(p->Title, "Go");
  EXPECT_EQ(p->Offset, Vector3(1, 2, 3));
  // The file lists three components, so the fourth, alpha, has to come out as 1.
  EXPECT_EQ(p->Tint, (Color{1, 0, 0.5f, 1}));

  GameObject* text = canvas->transform()->GetChild(0)->gameObject();
  GameObject* hidden = canvas->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(p->Target.get(), canvas);
  EXPECT_EQ(p->Where.get(), text->transform());
  EXPECT_EQ(p->Label.get(), text->GetComponent<SfLabel>());
  // The null in the list keeps its place as an empty entry; dropping it would give 3 and shift the
  // Garage reference to index 2.
  ASSERT_EQ(p->Items.size(), 4u);
  EXPECT_EQ(p->Items[0].get(), text);
  EXPECT_EQ(p->Items[1].get(), hidden) << "references reach inactive objects";
  EXPECT_EQ(p->Items[2].get(), nullptr);
  GameObject* parked = Root("Garage")->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(p->Items[3].get(), parked->transform()->GetChild(0)->gameObject()) << "paths go into prefab instances";
  EXPECT_EQ(p->Numbers, (std::vector<int>{4, 5, 6}));

  // A "rect" entry gives the object a RectTransform. Player has a "transform" entry instead, so
  // asking it for one yields null.
  ASSERT_NE(canvas->rectTransform(), nullptr);
  EXPECT_EQ(player->rectTransform(), nullptr);
  RectTransform* tr = text->rectTransform();
  EXPECT_EQ(tr->sizeDelta, Vector2(200, 50));
  EXPECT_EQ(tr->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(text->GetComponent<SfLabel>()->text, "start");
  // "active" on an object and "enabled" on a component are separate switches, and Hidden has both
  // off. Switching a child off does not reach up to Canvas.
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(hidden->GetComponents<SfLabel>().front()->enabled());
  EXPECT_TRUE(canvas->activeSelf());
}

// Generated scenes store enums as integers; a name reads the same value.
TEST_F(SceneFile, EnumFieldsTakeTheirValuesByNumberOrName) {
  // Number 2 and the name "Reverse" both mean SfGear::Reverse, and a list may mix the two forms:
  // 1, "Reverse", 0 becomes Drive, Reverse, Park.
  ASSERT_EQ(Load(R"({"objects": [{"name": "P", "components": [{"type": "SfProbe",
      "fields": {"Gear": 2, "Gap": "High", "Gears": [1, "Reverse", 0]}}]}]})"), "");
  auto* p = Root("P")->GetComponent<SfProbe>();
  EXPECT_EQ(p->Gear, SfGear::Reverse);
  EXPECT_EQ(p->Gap, SfGap::High);
  EXPECT_EQ(p->Gears, (std::vector<SfGear>{SfGear::Drive, SfGear::Reverse, SfGear::Park}));
}

// Scripts and bindings set fields through the same check as scene files.
TEST_F(SceneFile, EnumFieldsRefuseOutOfRangeValuesFromScriptsToo) {
  ASSERT_EQ(Load(R"({"objects": [{"name": "P", "components": [{"type": "SfProbe"}]}]})"), "");
  auto* p = Root("P")->GetComponent<SfProbe>();
  // The field is fetched from the registry and written through its type-erased setters. setText
  // takes a text that may hold a number or a name, set takes a typed Value; both report refusal
  // through their result and err.
  const FieldInfo* gap = TypeRegistry::Find("SfProbe")->FindField("Gap");
  std::string err;
  EXPECT_TRUE(gap->setText(p, "5", err)) << err;
  EXPECT_EQ(p->Gap, SfGap::High);
  EXPECT_TRUE(gap->set(p, Value(std::string("Low")), err)) << err;
  EXPECT_EQ(p->Gap, SfGap::Low);
  struct Bad {
    Value value;
    const char* text;
  };
  // 2 falls into the hole between 1 and 5, "Mid" is no name of the enum and -7 lies below both
  // values. Each is tried through both setters.
  for (const Bad& b : {Bad{Value(2), "2"}, Bad{Value(std::string("Mid")), "Mid"}, Bad{Value(-7), "-7"}}) {
    // Cleared before each call, so that a message left by the previous one cannot satisfy the
    // search below.
    err.clear();
    EXPECT_FALSE(gap->set(p, b.value, err)) << b.text;
    EXPECT_NE(err.find("expected SfGap: 1 Low, 5 High"), std::string::npos) << err;
    err.clear();
    EXPECT_FALSE(gap->setText(p, b.text, err)) << b.text;
    EXPECT_NE(err.find("expected SfGap: 1 Low, 5 High"), std::string::npos) << err;
  }
  EXPECT_EQ(p->Gap, SfGap::Low) << "a refused value leaves the field as it was";
}

TEST_F(SceneFile, EventsCallTheirBindingsWithArguments) {
  ASSERT_EQ(Load(kGood), "");
  auto* p = Root("Player")->GetComponent<SfProbe>();
  ASSERT_EQ(p->onClick.bindings.size(), 3u);
  // One Invoke runs the three bindings, one for each argument form: Show gets the text "hi",
  // ClickWith the number 7 and Click nothing.
  p->onClick.Invoke();
  EXPECT_EQ(Root("Canvas")->transform()->GetChild(0)->gameObject()->GetComponent<SfLabel>()->text, "hi");
  EXPECT_EQ(p->lastArg, 7);
  EXPECT_EQ(p->clicks, 1);
  EXPECT_FALSE(Logged("Event"));
}

TEST_F(SceneFile, AGameObjectBindingWithoutSuchAMethodSwitchesTheObject) {
  // These bindings name no component, and neither SfLabel on Panel nor Menu offers SetActive, so
  // the call goes to the object itself. Panel starts inactive, which shows that an event can reach
  // and switch on an inactive target.
  ASSERT_EQ(Load(R"({"objects": [
    {"name": "P", "components": [{"type": "SfProbe", "fields": {"onClick": [
       {"ref": "Panel", "method": "SetActive", "arg": true},
       {"ref": "Menu", "method": "SetActive", "arg": false}]}}]},
    {"name": "Panel", "active": false, "components": [{"type": "SfLabel"}]},
    {"name": "Menu"}]})"), "");
  Root("P")->GetComponent<SfProbe>()->onClick.Invoke();
  EXPECT_TRUE(Root("Panel")->activeSelf());
  EXPECT_FALSE(Root("Menu")->activeSelf());
  EXPECT_FALSE(Logged("Event"));
}

TEST_F(SceneFile, PrefabInstancesAreCopiesWithTheirOwnReferences) {
  ASSERT_EQ(Load(kGood), "");
  GameObject* bus2 = Root("Bus2");
  GameObject* bus = Root("Bus");
  ASSERT_TRUE(bus2 && bus);
  EXPECT_EQ(bus2->transform()->localPosition, Vector3(0, 0, 9));
  EXPECT_TRUE(bus2->activeSelf());
  EXPECT_FALSE(bus->activeSelf()) << "the override switches the instance off";
  GameObject* parked = Root("Garage")->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(parked->name, "Parked");
  EXPECT_FALSE(parked->activeSelf());
  EXPECT_TRUE(Root("Garage")->activeSelf());
  // The prefab file writes the reference as "Bus/Wheel", yet the instances renamed to Bus2 and
  // Parked also find their own Wheel. The path is therefore resolved with the names inside the
  // prefab, not with those of the instance.
  for (GameObject* b : {bus, bus2, parked}) {
    auto* probe = b->GetComponent<SfProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Speed, 40);
    EXPECT_EQ(probe->Target.get(), b->transform()->GetChild(0)->gameObject()) << b->name;
  }
}

TEST_F(SceneFile, AssetsAreBuiltOnceAndKept) {
  ASSERT_EQ(Load(kGood), "");
  auto* p = Root("Player")->GetComponent<SfProbe>();
  ASSERT_TRUE(p->Data);
  EXPECT_EQ(p->Data->LevelName, "Race");
  EXPECT_EQ(p->Data->Laps, 3);
  EXPECT_EQ(p->Data->assetPath, "data/Level");

  GameObject* tmpl = p->Template.get();
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(tmpl->name, "Bus");
  // Templates live in the engine's asset scene rather than in the active one, which is why they
  // outlast a scene change.
  EXPECT_EQ(tmpl->scene(), &engine->assets());
  EXPECT_FALSE(tmpl->activeInHierarchy()) << "a prefab template never takes part in the frame";
  EXPECT_EQ(tmpl->GetComponent<SfProbe>()->Target.get(), tmpl->transform()->GetChild(0)->gameObject());

  std::string err;
  // Asking again for a path that is already built must return the same pointer, not an equal copy.
  EXPECT_EQ(SceneFiles::Prefab("prefabs/Bus", err), tmpl);
  EXPECT_EQ(SceneFiles::DataAsset("data/Level", err), p->Data.get());
  // The next scene shares them.
  Ptr<SfData> data = p->Data;
  // This load replaces the scene that owns p, so the data pointer was copied out first and p is
  // not used from here on. tmpl can still be compared because it belongs to the asset scene.
  ASSERT_EQ(Load(R"({"objects": [{"name": "Other", "components": [{"type": "SfProbe", "fields": {
                   "Data": {"asset": "data/Level"}, "Template": {"asset": "prefabs/Bus"}}}]}]})"),
            "");
  auto* q = Root("Other")->GetComponent<SfProbe>();
  EXPECT_EQ(q->Data.get(), data.get());
  EXPECT_EQ(q->Template.get(), tmpl);
}

TEST_F(SceneFile, CopiesOfATemplatePointIntoThemselves) {
  std::string err;
  GameObject* tmpl = SceneFiles::Prefab("prefabs/Bus", err);
  ASSERT_NE(tmpl, nullptr) << err;
  // Instantiate has to redirect pointers that lead into the template: Target moves from the
  // template's Wheel to the copy's, and the binding's target from the template root to the copy.
  GameObject* copy = engine->Instantiate(tmpl);
  auto* probe = copy->GetComponent<SfProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->Speed, 40);
  EXPECT_EQ(probe->Target.get(), copy->transform()->GetChild(0)->gameObject());
  ASSERT_EQ(probe->onClick.bindings.size(), 1u);
  EXPECT_EQ(probe->onClick.bindings[0].target.get(), copy);
  probe->onClick.Invoke();
  EXPECT_EQ(probe->clicks, 1);
  // Had the binding kept its old target, the click would be counted here and the copy would show
  // 0.
  EXPECT_EQ(tmpl->GetComponent<SfProbe>()->clicks, 0);
}

TEST_F(SceneFile, TheLoaderLeavesLifecycleToTheEngine) {
  // Starts at -1, a value that counting cannot give, so a callback that never ran is not mistaken
  // for zero awakes.
  int awakesDuringBuild = -1;
  ASSERT_EQ(engine->LoadSceneWith("T", [&](const std::string&, Scene& into) {
    std::string err = SceneFiles::LoadText(kGood, "t.json", into);
    awakesDuringBuild = 0;
    // Walks the new scene before the engine takes it over. Passing true includes inactive objects,
    // so the switched-off prefab instances are counted as well.
    for (GameObject* r : into.roots())
      for (auto* c : r->GetComponentsInChildren<SfProbe>(true)) awakesDuringBuild += c->awakes;
    return err;
  }),
            "");
  EXPECT_EQ(awakesDuringBuild, 0);

  // Then the engine wakes active objects once; inactive ones wait, templates never wake.
  GameObject* canvas = Root("Canvas");
  ASSERT_NE(canvas, nullptr);
  auto* p = Root("Player")->GetComponent<SfProbe>();
  EXPECT_EQ(p->awakes, 1);
  EXPECT_EQ(canvas->transform()->GetChild(0)->gameObject()->GetComponent<SfLabel>()->awakes, 1);
  EXPECT_EQ(canvas->transform()->GetChild(1)->gameObject()->GetComponents<SfLabel>().front()->awakes, 0);
  // Bus and Bus2 come from the same prefab and differ in the active override: the inactive one has
  // not been woken, the active one exactly once.
  EXPECT_EQ(Root("Bus")->GetComponent<SfProbe>()->awakes, 0);
  EXPECT_EQ(Root("Bus2")->GetComponent<SfProbe>()->awakes, 1);
  EXPECT_EQ(p->Template->GetComponent<SfProbe>()->awakes, 0);
}

TEST_F(SceneFile, BuildListComesFromBuildJson) {
  Write("build.json", R"({"scenes": ["First", "Second"]})");
  Write("scenes/First.json", R"({"objects": [{"name": "One"}]})");
  Write("scenes/Second.json", R"({"objects": [{"name": "Two", "components": [{"type": "Nope"}]}]})");
  // Install succeeds although Second.json names an unknown type, so the build list alone does not
  // check the content of the scenes. The error appears when Second is loaded.
  ASSERT_EQ(SceneFiles::Install(*engine), "");
  EXPECT_EQ(engine->buildList(), (std::vector<std::string>{"First", "Second"}));
  ASSERT_EQ(engine->LoadSceneNow("First"), "");
  EXPECT_NE(GameObject::Find("One"), nullptr);

  const std::string err = engine->LoadSceneNow("Second");
  // Compared in full: the path of the file under the asset root, the JSON pointer to the offending
  // value, then the problem.
  EXPECT_EQ(err, dir + "/scenes/Second.json: /objects/0/components/0/type: unknown type \"Nope\"");
  EXPECT_NE(GameObject::Find("One"), nullptr) << "a failed load keeps the current scene";
  EXPECT_EQ(GameObject::Find("Two"), nullptr);
}

TEST_F(SceneFile, BadBuildListsAreRefused) {
  struct Case {
    const char* text;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"[", "/build.json: /: not JSON"},
      {R"({"scene": []})", "/build.json: /scene: unknown key"},
      {R"({"scenes": ["A", "A"]})", "/build.json: /scenes/1: \"A\" is listed twice"},
      {R"({"scenes": ["A", 3]})", "/build.json: /scenes/1: expected a text"},
  };
  for (const Case& c : cases) {
    // Each round overwrites the same build.json. The pointer leads to the entry at fault: for
    // ["A", "A"] that is index 1, the repeat, not the first "A".
    Write("build.json", c.text);
    const std::string err = SceneFiles::Install(*engine);
    EXPECT_NE(err.find(c.error), std::string::npos) << c.text << " gave: " << err;
  }
}

// The layers are compiled in from the table; a build list written for other layer numbers is refused.
TEST_F(SceneFile, ALayerTableOtherThanTheBuildsIsRefused) {
  // Built from the compiled table itself, so the test holds no layer names or numbers of its own
  // and follows changes to that table.
  nlohmann::json same = nlohmann::json::object();
  for (const layers::Named& l : layers::kNamed) same[l.name] = l.layer;
  // With a single named layer, erasing it for the missing case would leave an empty table instead
  // of an incomplete one.
  ASSERT_GE(same.size(), 2u);
  const std::string first = layers::kNamed[0].name;
  const int firstLayer = layers::kNamed[0].layer;
  auto with = [&](const nlohmann::json& table) {
    // In nlohmann's brace syntax a list of pairs that start with a text becomes an object, while
    // {"A"} becomes a list with one element, giving {"scenes": ["A"], "layers": ...}.
    Write("build.json", nlohmann::json{{"scenes", {"A"}}, {"layers", table}}.dump());
    return SceneFiles::Install(*engine);
  };
  // The unchanged table has to pass first; that ties the refusals below to the one change made in
  // each copy.
  EXPECT_EQ(with(same), "");

  struct Case {
    nlohmann::json table;
    std::string error;
  };
  nlohmann::json moved = same, renamed = same, missing = same, text = same, extra = same;
  moved[first] = firstLayer + 20;
  // The number stays and the name changes. This table also lacks the original name, but the
  // expected error is about the unknown one, so unknown names are reported before missing ones.
  renamed.erase(first);
  renamed[first + "X"] = firstLayer;
  missing.erase(first);
  text[first] = "0";
  // 31 is within the valid range of 0 to 31, so it is the name that gets refused, not the number.
  extra["Nowhere"] = 31;
  const std::vector<Case> cases = {
      {moved, "/layers/" + first + ": this build has \"" + first + "\" on layer " + std::to_string(firstLayer) + ", not " +
                  std::to_string(firstLayer + 20)},
      {renamed, "/layers/" + first + "X: this build has no layer named \"" + first + "X\""},
      {missing, "/layers: \"" + first + "\" (layer " + std::to_string(firstLayer) + " of this build) is missing"},
      {text, "/layers/" + first + ": expected"},
      {extra, "/layers/Nowhere: this build has no layer named \"Nowhere\""},
      {nlohmann::json::array(), "/layers: expected {"},
  };
  for (const Case& c : cases) {
    const std::string err = with(c.table);
    EXPECT_NE(err.find(dir + "/build.json: " + c.error), std::string::npos) << c.table.dump() << " gave: " << err;
  }
}

// Each case is a whole file; the error must name the file, the pointer and the problem, and the
// scene must hold nothing of the file afterwards.
TEST_F(SceneFile, BadInputIsRefusedAndLeavesNothing) {
  // The helper files below are each wrong in one way, except that Two.json is fine as a scene and
  // wrong only as a prefab. They check that an error inside a nested file carries that file's own
  // path and pointer.
  Write("prefabs/Loop.json", R"({"objects": [{"name": "L", "children": [{"prefab": "prefabs/Loop"}]}]})");
  Write("prefabs/Broken.json", R"({"objects": [{"name": "B", "layer": "x"}]})");
  Write("prefabs/Two.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
  Write("data/NoType.json", R"({"type": "SfLabel", "fields": {}})");
  Write("data/BadField.json", R"({"type": "SfData", "fields": {"Lap": 1}})");
  Write("data/BadRef.json", R"({"type": "SfData", "fields": {"Model": {"ref": "X"}}})");
  // A good first root with children, so cleanup has to undo finished work.
  const std::string head = R"({"objects": [{"name": "Good", "children": [{"name": "Kid"}]}, )";
  // Puts the given fields into an SfProbe on a second root named P. With Good at index 0, P is
  // /objects/1, and a reference to "P" points back to the object being built.
  auto probe = [&](const std::string& fields) {
    return head + R"({"name": "P", "components": [{"type": "SfProbe", "fields": {)" + fields + "}}]}]}";
  };
  const std::string f = "t.json: /objects/1/components/0/fields/";
  // The error is searched for as a part of the message. Texts that begin with "/data/" or
  // "/prefabs/" leave out the temporary folder in front of them.
  struct Case {
    std::string text;
    std::string error;
  };
  // Some numbers are picked for their size: 1e10 exceeds a 32-bit int, 1e300 exceeds a float, and
  // 4294967296 is 2^32, which would turn into 0, a valid Park, if it were cut to 32 bits before
  // the check. "Kid" exists but fails as a reference because paths start at a root; "Good/Kid"
  // would find it. SetActive with "component": "SfProbe" is refused, since naming a component
  // rules out falling back to the object.
  const std::vector<Case> cases = {
      // not JSON, unknown keys, missing or malformed object entries
      {"{\"objects\": [", "t.json: /: not JSON: "},
      {R"({"objects": [], "extra": 1})", "t.json: /extra: unknown key \"extra\""},
      {R"({"objects": {}})", "t.json: /objects: expected a list of objects, got an object"},
      {head + R"({"name": "P", "colour": 1}]})", "t.json: /objects/1/colour: unknown key \"colour\""},
      {head + R"({"tag": "P"}]})", "t.json: /objects/1: \"name\" is missing"},
      {head + R"({"name": 5}]})", "t.json: /objects/1/name: expected a text, got the whole number 5"},
      {head + R"({"name": "P", "layer": 32}]})", "t.json: /objects/1/layer: a layer is 0 to 31, got 32"},
      {head + R"({"name": "P", "transform": {}, "rect": {}}]})", "t.json: /objects/1/rect: an object has a"},
      {head + R"({"name": "P", "transform": {"position": [1, 2]}}]})",
       "t.json: /objects/1/transform/position: expected a list of 3 numbers, got a list of 2"},
      {head + R"({"name": "P", "rect": {"pivot": [0, "a"]}}]})", "t.json: /objects/1/rect/pivot/1: expected a number"},
      {head + R"({"name": "P", "children": [3]}]})", "t.json: /objects/1/children/0: expected an object"},
      // unknown type, field, method
      {head + R"({"name": "P", "components": [{"type": "Nope"}]}]})",
       "t.json: /objects/1/components/0/type: unknown type \"Nope\""},
      {head + R"({"name": "P", "components": [{"type": "SfData"}]}]})",
       "t.json: /objects/1/components/0/type: \"SfData\" is not a component type"},
      {head + R"({"name": "P", "components": [{"type": "SfProbe", "size": 1}]}]})",
       "t.json: /objects/1/components/0/size: unknown key"},
      {probe(R"("Sped": 1)"), f + "Sped: unknown field \"Sped\" of SfProbe"},
      {probe(R"("onClick": [{"ref": "P", "method": "Fly"}])"), f + "onClick/0/method: unknown method \"Fly\""},
      {probe(R"("onClick": [{"ref": "P", "method": "ClickWith", "arg": "x"}])"),
       f + "onClick/0/arg: SfProbe.ClickWith: expected a whole number, got the text \"x\""},
      {probe(R"("onClick": [{"ref": "P", "method": "ClickWith"}])"),
       f + "onClick/0/method: SfProbe.ClickWith: takes 1 argument (int), got 0"},
      {probe(R"("onClick": [{"ref": "P", "method": "Click", "when": 1}])"), f + "onClick/0/when: unknown key"},
      {probe(R"("onClick": [{"ref": "P", "method": "SetActive", "arg": 1}])"),
       f + "onClick/0/arg: GameObject.SetActive needs a true or false \"arg\""},
      {probe(R"("onClick": [{"ref": "P", "method": "SetActive"}])"),
       f + "onClick/0/method: GameObject.SetActive needs a true or false \"arg\""},
      {probe(R"("onClick": [{"ref": "P", "component": "SfProbe", "method": "SetActive", "arg": true}])"),
       f + "onClick/0/method: unknown method \"SetActive\""},
      // unresolved references
      {probe(R"("Target": {"ref": "Good/Nobody"})"), f + "Target/ref: no object \"Good/Nobody\" in this file"},
      {probe(R"("Target": {"ref": "Kid"})"), f + "Target/ref: no object \"Kid\""},
      {probe(R"("Label": {"ref": "Good"})"), f + "Label: \"Good\" has no SfLabel component"},
      {probe(R"("Target": {"ref": "Good", "component": "SfLabel"})"), f + "Target/component: \"Good\" has no SfLabel"},
      {probe(R"("Target": {"ref": "Good", "component": "Nope"})"), f + "Target/component: unknown component type"},
      {probe(R"("Target": {"ref": "P", "asset": "x"})"), f + "Target: a reference has either"},
      {probe(R"("Data": {"asset": "data/Missing"})"), f + "Data/asset: " + dir + "/data/Missing.json: /: the file cannot be read"},
      {probe(R"("Data": {"asset": "../outside"})"), f + "Data/asset: \"../outside\" is not an asset path"},
      {probe(R"("Data": {"asset": "data/NoType"})"), "/data/NoType.json: /type: \"SfLabel\" is not a data asset type"},
      {probe(R"("Data": {"asset": "data/BadField"})"), "/data/BadField.json: /fields/Lap: unknown field \"Lap\""},
      {probe(R"("Data": {"asset": "data/BadRef"})"), "/data/BadRef.json: /fields/Model/ref: a data asset holds no objects"},
      {probe(R"("Data": {"asset": "prefabs/Bus"})"), f + "Data: prefab \"prefabs/Bus\" has no SfData component"},
      {probe(R"("Template": {"asset": "prefabs/Broken"})"),
       f + "Template/asset: " + dir + "/prefabs/Broken.json: /objects/0/layer: expected a whole number, got a text"},
      // values of the wrong kind
      {probe(R"("Speed": "fast")"), f + "Speed: expected a whole number, got a text"},
      {probe(R"("Speed": 1.5)"), f + "Speed: expected a whole number, got the number 1.5"},
      {probe(R"("Speed": 1e10)"), f + "Speed: expected a whole number"},
      {probe(R"("Ratio": true)"), f + "Ratio: expected a number, got true"},
      {probe(R"("Ratio": 1e300)"), f + "Ratio: expected a number, got the out-of-range number"},
      {probe(R"("Flag": 1)"), f + "Flag: expected true or false, got the whole number 1"},
      {probe(R"("Offset": [1, 2, "3"])"), f + "Offset/2: expected a number, got a text"},
      {probe(R"("Tint": [2, 0, 0])"), f + "Tint/0: a colour component lies in 0..1, got 2"},
      {probe(R"("Numbers": [1, "a"])"), f + "Numbers/1: expected a whole number, got a text"},
      {probe(R"("Items": 3)"), f + "Items: expected a list, got the whole number 3"},
      // enum values outside the enum, by number and by name
      {probe(R"("Gear": 3)"), f + "Gear: expected SfGear: 0-2 (Park, Drive, Reverse), got 3"},
      {probe(R"("Gear": -1)"), f + "Gear: expected SfGear: 0-2 (Park, Drive, Reverse), got -1"},
      {probe(R"("Gear": 4294967296)"), f + "Gear: expected SfGear: 0-2 (Park, Drive, Reverse), got the whole number"},
      {probe(R"("Gear": 1.5)"), f + "Gear: expected SfGear: 0-2 (Park, Drive, Reverse), got the number 1.5"},
      {probe(R"("Gear": "Fly")"), f + "Gear: expected SfGear: 0-2 (Park, Drive, Reverse), got the text \"Fly\""},
      {probe(R"("Gear": "park")"), f + "Gear: expected SfGear"},
      {probe(R"("Gear": true)"), f + "Gear: expected SfGear: 0-2 (Park, Drive, Reverse), got true"},
      {probe(R"("Gap": 3)"), f + "Gap: expected SfGap: 1 Low, 5 High, got 3"},
      {probe(R"("Gears": [0, 7])"), f + "Gears/1: expected SfGear: 0-2 (Park, Drive, Reverse), got 7"},
      {probe(R"("Target": "Good")"), f + "Target: expected a reference {\"ref\": \"A/B\"} or {\"asset\": \"path\"}"},
      {probe(R"("Where": {"asset": "data/Level"})"), f + "Where: the reference is not a Transform"},
      // prefab instances
      {head + R"({"prefab": "prefabs/Missing"}]})", "t.json: /objects/1/prefab: " + dir + "/prefabs/Missing.json: /: the file cannot be read"},
      {head + R"({"prefab": "prefabs/Bus", "name": "X"}]})", "t.json: /objects/1/name: a prefab instance takes only"},
      {head + R"({"prefab": "prefabs/Bus", "overrides": {"tag": "X"}}]})", "t.json: /objects/1/overrides/tag: unknown key"},
      {head + R"({"prefab": "prefabs/Loop"}]})", "/prefabs/Loop.json: /objects/0/children/0/prefab: prefab \"prefabs/Loop\" contains itself"},
      {head + R"({"prefab": "prefabs/Broken"}]})", "t.json: /objects/1/prefab: " + dir + "/prefabs/Broken.json: /objects/0/layer:"},
      {head + R"({"prefab": "prefabs/Two"}]})", "/prefabs/Two.json: /objects/0: a prefab holds exactly one root object, this one holds 2"},
  };
  // Gives the engine a current scene that has to survive every failed load in the loop.
  LoadSceneText(R"({"objects": [{"name": "Before"}]})");
  for (const Case& c : cases) {
    // Starts as true, so the check fails if the callback never ran and wrote its answer.
    bool leftovers = true;
    const std::string err = Load(c.text, &leftovers);
    EXPECT_NE(err.find(c.error), std::string::npos) << c.text << "\n  wanted: " << c.error << "\n  got:    " << err;
    // rfind with position 0 matches at the very start only. The outer file must come first even
    // when the problem lies in a nested prefab or data file.
    EXPECT_EQ(err.rfind("t.json: /", 0), 0u) << err;
    EXPECT_FALSE(leftovers) << "left objects behind: " << c.text;
  }
  EXPECT_NE(GameObject::Find("Before"), nullptr) << "the scene shown before stays";
}

}  // namespace
}  // namespace eng::test
