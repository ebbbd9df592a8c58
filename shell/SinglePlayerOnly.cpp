#include "shell/SinglePlayerOnly.h"

#include "shell/Menu.h"

void SinglePlayerOnly::Describe(eng::TypeInfo<SinglePlayerOnly>&) {}

// Tested once per scene load.
void SinglePlayerOnly::Start() {
  if (!Menu::isSinglePlayer) gameObject()->SetActive(false);
}
