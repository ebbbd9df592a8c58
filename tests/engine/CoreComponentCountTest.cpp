// How many components of a type exist: counted for the type and its registered bases, from the
// moment a component is added until the engine lets it go, in any scene and active or not.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "tests/support/TestWorld.h"

namespace eng {

namespace {

class CountedBase : public Component {
 public:
  static void Describe(TypeInfo<CountedBase>&) {}
};
REGISTER_TYPE(CountedBase)

class CountedLeaf : public CountedBase {
 public:
  static void Describe(TypeInfo<CountedLeaf>& t) { t.base<CountedBase>(); }
};
REGISTER_TYPE(CountedLeaf)

class CountedOther : public Component {
 public:
  static void Describe(TypeInfo<CountedOther>&) {}
};
REGISTER_TYPE(CountedOther)

class ComponentCount : public test::TestWorld {
 protected:
  static const TypeDesc* Type(const char* name) { return TypeRegistry::Find(name); }
  size_t Bases() const { return engine->ComponentCount(Type("CountedBase")); }
  size_t Leaves() const { return engine->ComponentCount(Type("CountedLeaf")); }
};

TEST_F(ComponentCount, CountsATypeWithTheTypesDerivedFromIt) {
  EXPECT_EQ(Bases(), 0u);
  GameObject* a = Make("A");
  a->AddComponent<CountedBase>();
  a->AddComponent<CountedLeaf>();
  GameObject* hidden = Make("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<CountedLeaf>()->set_enabled(false);
  EXPECT_EQ(Bases(), 3u);
  EXPECT_EQ(Leaves(), 2u);
  EXPECT_EQ(engine->ComponentCount(Type("CountedOther")), 0u);
  EXPECT_EQ(engine->ComponentCount(nullptr), 0u);
}

TEST_F(ComponentCount, DestroyedComponentsLeaveTheCountWhenTheyAreFreed) {
  GameObject* root = Make("Root");
  auto* own = root->AddComponent<CountedLeaf>();
  GameObject* child = Make("Child", root->transform());
  child->AddComponent<CountedLeaf>();
  GameObject* grandchild = Make("Grandchild", child->transform());
  grandchild->AddComponent<CountedBase>();
  ASSERT_EQ(Bases(), 3u);

  Destroy(own);
  EXPECT_EQ(Leaves(), 2u) << "still there until the end of the frame";
  Frames(1);
  EXPECT_EQ(Leaves(), 1u);
  engine->DestroyImmediate(child);  // takes its subtree along
  EXPECT_EQ(Bases(), 0u);
  EXPECT_EQ(Leaves(), 0u);
}

TEST_F(ComponentCount, CopiesLoadsAndClearAreCounted) {
  GameObject* original = Make("Original");
  original->AddComponent<CountedLeaf>();
  Make("Inner", original->transform())->AddComponent<CountedLeaf>();
  Instantiate(original);
  EXPECT_EQ(Leaves(), 4u);

  // A load frees the objects of the scene it replaces.
  LoadSceneText(R"({"objects": [{"name": "Fresh", "components": [{"type": "CountedBase"}]}]})");
  EXPECT_EQ(Leaves(), 0u);
  EXPECT_EQ(Bases(), 1u);

  engine->Clear();
  EXPECT_EQ(Bases(), 0u);
  Make("Again")->AddComponent<CountedLeaf>();
  EXPECT_EQ(Bases(), 1u);
}

}  // namespace
}  // namespace eng
