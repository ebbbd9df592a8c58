/*
 * Registers both object references with the type registry under their member names.
 */
#include "shell/MenuModeRefs.h"

void MenuModeRefs::Describe(eng::TypeInfo<MenuModeRefs>& t) {
  t.field("MenuActive", &MenuModeRefs::MenuActive).field("MultiLevel", &MenuModeRefs::MultiLevel);
}
