// The type registry: lookup by name, type and instance, members found through bases, calls with
// argument conversion and clear errors, and statics returned to their program-start values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Registry.h"
#include "support/TestWorld.h"

namespace {

using eng::TypeRegistry;
using eng::Value;

// Registers two small component types and then finds, reads, writes and calls their members by
// name through the registry. A call goes from the type's description to the named member, converts
// the arguments and runs it, or returns false with a message. The fixture registers the types for
// each test and takes the statics back to their start values, which the tests rely on when they
// expect exact numbers. Instances are made on objects of the test world.
struct RegBase : eng::Component {
  float speed = 0;
  int bumps = 0;
  void Bump() { ++bumps; }
  static void Describe(eng::TypeInfo<RegBase>& t) { t.field("speed", &RegBase::speed).method("Bump", &RegBase::Bump); }
};

// The type most tests work on, with a field for each kind of value to be parsed and a setter for
// each argument conversion. The fields ratio and flag are not described as fields, so the registry
// reaches them only through their setters.
struct RegDerived : RegBase {
  int whole = 0;
  float ratio = 0;
  bool flag = false;
  std::string label;
  eng::Vector3 offset{0.f};
  eng::Vector2 size{0.f};
  eng::Color tint;
  eng::Ptr<eng::GameObject> target;
  void SetWhole(int v) { whole = v; }
  void SetRatio(float v) { ratio = v; }
  void SetFlag(bool v) { flag = v; }
  void SetLabel(const std::string& s) { label = s; }
  int Whole() const { return whole; }

  static int counter;
  static std::string title;
  static void AddCounter(int n) { counter += n; }

  static void Describe(eng::TypeInfo<RegDerived>& t) {
    // Naming the base is what lets speed and Bump be found from here; they are described once, by
    // RegBase.
    t.base<RegBase>()
        .field("whole", &RegDerived::whole)
        .field("label", &RegDerived::label)
        .field("offset", &RegDerived::offset)
        .field("size", &RegDerived::size)
        .field("tint", &RegDerived::tint)
        .field("target", &RegDerived::target)
        .method("SetWhole", &RegDerived::SetWhole)
        .method("SetRatio", &RegDerived::SetRatio)
        .method("SetFlag", &RegDerived::SetFlag)
        .method("SetLabel", &RegDerived::SetLabel)
        .method("Whole", &RegDerived::Whole)
        .static_field("counter", &RegDerived::counter)
        .static_field("title", &RegDerived::title)
        .static_method("AddCounter", &RegDerived::AddCounter);
  }
};
// These start values are what a reset must bring back. Several tests spell out 7 and "start", so a
// change here has to be made there too.
int RegDerived::counter = 7;
std::string RegDerived::title = "start";

// Never registered: the registry answers with the nearest registered type.
struct RegUnlisted : RegDerived {};

}  // namespace

// The test's own types, registered by its fixture once the runtime is up. The derived type registers
// first, so its base is linked only when the base registers.
static void RegisterTestTypes() {
  // Swapping these two lines would leave the late linking of a base untested.
  eng::TypeRegistry::Register<RegDerived>("RegDerived");
  eng::TypeRegistry::Register<RegBase>("RegBase");
}

namespace eng::test {
namespace {

class Registry : public TestWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
};

TEST_F(Registry, FindsTypesByNameTypeAndInstance) {
  const TypeDesc* derived = TypeRegistry::Find("RegDerived");
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(TypeRegistry::Find(std::type_index(typeid(RegDerived))), derived);
  EXPECT_EQ(TypeRegistry::Find("RegUnlisted"), nullptr);
  EXPECT_EQ(derived->base, TypeRegistry::Find("RegBase")) << "base registered later must still be linked";

  GameObject* go = Make("Holder");
  // The component's own type has no entry, so the lookup below has to climb to RegDerived.
  auto* unlisted = go->AddComponent<RegUnlisted>();
  auto* base = go->AddComponent<RegBase>();
  EXPECT_EQ(TypeRegistry::Of(unlisted), derived);
  EXPECT_EQ(TypeRegistry::Of(base), TypeRegistry::Find("RegBase"));
  EXPECT_EQ(TypeRegistry::Of(nullptr), nullptr);

  const auto& all = TypeRegistry::All();
  EXPECT_NE(std::find(all.begin(), all.end(), derived), all.end());
}

TEST_F(Registry, MembersAreFoundThroughBases) {
  const TypeDesc* derived = TypeRegistry::Find("RegDerived");
  const FieldInfo* speed = derived->FindField("speed");
  ASSERT_NE(speed, nullptr);
  // The field found from the derived type still belongs to the base, and its owner says so.
  EXPECT_EQ(speed->owner, TypeRegistry::Find("RegBase"));
  EXPECT_EQ(derived->FindField("nope"), nullptr);
  EXPECT_EQ(TypeRegistry::Find("RegBase")->FindField("whole"), nullptr) << "a base does not see derived fields";
  EXPECT_NE(derived->FindStatic("counter"), nullptr);
  EXPECT_EQ(derived->FindField("counter"), nullptr) << "statics are not instance fields";

  auto* c = Make("Holder")->AddComponent<RegDerived>();
  std::string err;
  ASSERT_TRUE(TypeRegistry::Call(c, "Bump", {}, err)) << err;
  EXPECT_EQ(c->bumps, 1);
  // Accessors work on a pointer to the owner's type, so the instance goes through the owner's cast
  // first, here from RegDerived to RegBase.
  ASSERT_TRUE(speed->set(speed->owner->cast(c), Value(2.5f), err)) << err;
  EXPECT_FLOAT_EQ(c->speed, 2.5f);
  // std::get throws if the value holds another type, so this also checks that a float field is
  // read as a float.
  EXPECT_EQ(std::get<float>(speed->get(speed->owner->cast(c))), 2.5f);
}

TEST_F(Registry, CallsConvertArgumentsOrExplain) {
  // The last member is a part that must occur in the error message; it is not used for calls that
  // succeed.
  struct Case {
    const char* method;
    std::vector<Value> args;
    bool ok;
    const char* errPart;
  };
  const std::vector<Case> cases = {
      {"SetRatio", {Value(3)}, true, ""},             // int to float
      {"SetWhole", {Value(4.f)}, true, ""},           // whole float to int
      {"SetFlag", {Value(1)}, true, ""},              // int to flag
      {"SetLabel", {Value(std::string("hi"))}, true, ""},
      {"Whole", {}, true, ""},                        // a const method with a result
      {"SetWhole", {Value(4.5f)}, false, "RegDerived.SetWhole: expected a whole number, got the number 4.5"},
      {"SetWhole", {Value(std::string("x"))}, false, "expected a whole number, got the text \"x\""},
      {"SetRatio", {Value(Vector3(1, 2, 3))}, false, "expected a number, got a vector3"},
      {"SetFlag", {Value(std::string("yes"))}, false, "expected true or false"},
      {"SetWhole", {}, false, "RegDerived.SetWhole: takes 1 argument (int), got 0"},
      {"Bump", {Value(1)}, false, "RegDerived.Bump: takes no argument, got 1"},
      {"Fly", {}, false, "RegDerived has no method \"Fly\""},
  };
  for (const Case& k : cases) {
    // A new component for each row, so no call sees what an earlier one stored.
    auto* c = Make("Holder")->AddComponent<RegDerived>();
    std::string err;
    EXPECT_EQ(TypeRegistry::Call(c, k.method, k.args, err), k.ok) << k.method << ": " << err;
    if (k.ok) {
      EXPECT_EQ(err, "") << k.method;
    } else {
      EXPECT_NE(err.find(k.errPart), std::string::npos) << k.method << ": " << err;
    }
  }

  // The table checks results and messages; the calls below check that the converted values really
  // reach the object.
  auto* c = Make("Holder")->AddComponent<RegDerived>();
  std::string err;
  ASSERT_TRUE(TypeRegistry::Call(c, "SetRatio", {{Value(3)}}, err));
  EXPECT_FLOAT_EQ(c->ratio, 3.f);
  ASSERT_TRUE(TypeRegistry::Call(c, "SetWhole", {{Value(4.f)}}, err));
  EXPECT_EQ(c->whole, 4);
  EXPECT_FALSE(TypeRegistry::Call(c, "SetWhole", {{Value(4.5f)}}, err));
  // 4.5 is refused before the setter runs, so the 4 from the call before remains.
  EXPECT_EQ(c->whole, 4) << "a refused call must not run";
}

TEST_F(Registry, StaticCallsNeedStaticMethods) {
  const TypeDesc& t = *TypeRegistry::Find("RegDerived");
  std::string err;
  ASSERT_TRUE(TypeRegistry::CallStatic(t, "AddCounter", {{Value(2.f)}}, err)) << err;
  // The 2.0 is converted to the int 2 and added to the start value: 7 + 2 = 9.
  EXPECT_EQ(RegDerived::counter, 9);
  // The argument fits, but the method needs an instance and a static call has none to give.
  EXPECT_FALSE(TypeRegistry::CallStatic(t, "SetWhole", {{Value(1)}}, err));
  EXPECT_NE(err.find("not static"), std::string::npos) << err;
  EXPECT_FALSE(TypeRegistry::CallStatic(t, "Nope", {}, err));
  EXPECT_NE(err.find("has no method \"Nope\""), std::string::npos) << err;
}

TEST_F(Registry, FieldsReadTexts) {
  const TypeDesc& t = *TypeRegistry::Find("RegDerived");
  auto* c = Make("Holder")->AddComponent<RegDerived>();
  const FieldInfo* whole = t.FindField("whole");
  std::string err;
  ASSERT_TRUE(whole->setText(whole->owner->cast(c), "12", err)) << err;
  EXPECT_EQ(c->whole, 12);
  EXPECT_FALSE(whole->setText(whole->owner->cast(c), "12.5", err));
  EXPECT_NE(err.find("expected a whole number"), std::string::npos) << err;
  // A refused text leaves the field as it was: 12, not a 12 cut from 12.5.
  EXPECT_EQ(c->whole, 12);
  const FieldInfo* counter = t.FindStatic("counter");
  // A static field belongs to no instance, so the object pointer is null.
  ASSERT_TRUE(counter->setText(nullptr, "-3", err)) << err;
  EXPECT_EQ(RegDerived::counter, -3);
}

TEST_F(Registry, ValuesPrintInTheGameFormats) {
  GameObject* go = Make("Bus");
  auto* c = go->AddComponent<RegDerived>();
  // Whole floats print without decimals, so 100.0 gives "100". Both objects go in as Object
  // pointers, so the type name in brackets has to come from the instance itself.
  const std::vector<std::pair<Value, std::string>> cases = {
      {Value(), "null"},
      {Value(true), "True"},
      {Value(false), "False"},
      {Value(-12), "-12"},
      {Value(0.75f), "0.75"},
      {Value(100.f), "100"},
      {Value(std::string("text")), "text"},
      {Value(Vector3(1, 0.5f, -2)), "(1, 0.5, -2)"},
      {Value(static_cast<Object*>(nullptr)), "null"},
      {Value(static_cast<Object*>(go)), "Bus (GameObject)"},
      {Value(static_cast<Object*>(c)), "Bus (RegDerived)"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(ValueToString(v), text);
}

TEST_F(Registry, CompoundFieldsReadTexts) {
  const TypeDesc& t = *TypeRegistry::Find("RegDerived");
  GameObject* go = Make("Holder");
  auto* c = go->AddComponent<RegDerived>();
  // Set to a real object first, so that the "null" row has something to clear.
  c->target = go;
  struct Case {
    const char* field;
    const char* text;
    bool ok;
  };
  // The rows run in order on one component, so the checks after the loop see the last accepted
  // text of each field. Numbers may be parted by spaces or by commas. "Holder" is refused although
  // an object of that name exists: a text can clear a reference but not name an object.
  const std::vector<Case> cases = {
      {"offset", "1 2.5 -3", true}, {"offset", "1, 2, 3", true}, {"offset", "1 2", false},
      {"size", "4 5", true},        {"tint", "1 0 0", true},     {"tint", "x", false},
      {"target", "null", true},     {"target", "Holder", false},
  };
  for (const Case& k : cases) {
    const FieldInfo* f = t.FindField(k.field);
    ASSERT_NE(f, nullptr) << k.field;
    std::string err;
    EXPECT_EQ(f->setText(f->owner->cast(c), k.text, err), k.ok) << k.field << " " << k.text << ": " << err;
    if (!k.ok) {
      EXPECT_NE(err, "") << k.field;
    }
  }
  // The second row's value: the later "1 2" has too few numbers and changed nothing.
  EXPECT_EQ(c->offset, Vector3(1, 2, 3));
  EXPECT_EQ(c->size, Vector2(4, 5));
  // Three numbers are enough for a colour; the fourth component is then 1.
  EXPECT_EQ(c->tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(c->target.get(), nullptr);
  // Script values arrive as texts too.
  std::string err;
  const FieldInfo* offset = t.FindField("offset");
  ASSERT_TRUE(offset->set(offset->owner->cast(c), Value(std::string("7 8 9")), err)) << err;
  EXPECT_EQ(c->offset, Vector3(7, 8, 9));
}

TEST_F(Registry, StaticsResetToProgramStartValues) {
  // These first checks also depend on the fixture having undone the changes of earlier tests.
  EXPECT_EQ(RegDerived::counter, 7);
  EXPECT_EQ(RegDerived::title, "start");
  const TypeDesc& t = *TypeRegistry::Find("RegDerived");
  std::string err;
  ASSERT_TRUE(t.FindStatic("title")->set(nullptr, Value(std::string("changed")), err)) << err;
  // Written directly while the title went through the registry, so the reset must restore statics
  // however they were changed.
  RegDerived::counter = 100;
  TypeRegistry::ResetStatics();
  EXPECT_EQ(RegDerived::counter, 7);
  EXPECT_EQ(RegDerived::title, "start");
}

// What one test leaves in the statics, the fixture takes back before the next: here both tests are
// played in one, through the fixture's own teardown and set-up.
TEST_F(Registry, StaticsLeftByATestAreResetForTheNext) {
  RegDerived::counter = 55;
  RegDerived::title = "left over";
  // TearDown comes first and SetUp last, so a world is up again when the test framework runs its
  // own TearDown after this body.
  TearDown();
  SetUp();
  EXPECT_EQ(RegDerived::counter, 7);
  EXPECT_EQ(RegDerived::title, "start");
}

}  // namespace
}  // namespace eng::test
