// Every field and method argument that is an enum, in every registered type, has that enum's values
// registered: one left out would refuse every value given to it.
#include <gtest/gtest.h>

#include "platform/core/Registry.h"
#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {

// The runtime registers every type of the platform and the game.
using EnumRegistration = TestWorld;

TEST_F(EnumRegistration, EveryEnumFieldHasItsValuesRegistered) {
  ASSERT_NE(TypeRegistry::Find("LevelManager"), nullptr) << "the game's types are registered";
  ASSERT_NE(TypeRegistry::Find("Rigidbody"), nullptr) << "the platform's types are registered";
  for (const TypeDesc* d : TypeRegistry::All()) {
    for (const auto* list : {&d->fields, &d->statics})
      for (const FieldInfo& f : *list) {
        if (f.enumType == typeid(void)) continue;
        const EnumDesc* e = TypeRegistry::FindEnum(f.enumType);
        EXPECT_NE(e, nullptr) << d->name << "." << f.name << " holds an enum whose values are not registered";
        if (e) {
          EXPECT_FALSE(e->values.empty()) << d->name << "." << f.name;
        }
      }
    for (const MethodInfo& m : d->methods)
      if (m.argEnum != typeid(void)) {
        EXPECT_NE(TypeRegistry::FindEnum(m.argEnum), nullptr)
            << d->name << "." << m.name << " takes an enum whose values are not registered";
      }
  }
}

}  // namespace
}  // namespace eng::test
