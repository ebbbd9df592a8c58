/*
 * Leaves the work to GameplayUi, and does nothing without one.
 */
#include "shell/ControlTypeRestorer.h"

#include "shell/GameplayUi.h"

void ControlTypeRestorer::Describe(eng::TypeInfo<ControlTypeRestorer>&) {}

void ControlTypeRestorer::Start() {
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->KeepOldCtrlType();
}
