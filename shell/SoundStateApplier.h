#pragma once
// Placed in scenes that must start with the run's sound state: applies the global sound flag to the
// listener volume each time it is enabled.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class SoundStateApplier : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SoundStateApplier>& t);

  void OnEnable() override;
};
