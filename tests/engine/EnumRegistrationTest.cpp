// Every field and method argument that is an enum, in every registered type, has that enum's values
// registered: one left out would refuse every value given to it.
#include <gtest/gtest.h>

#include "platform/core/Registry.h"

namespace eng::test {
namespace {

TEST(EnumRegistration, EveryEnumFieldHasItsValuesRegistered) {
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
