#pragma once
// Keeps its object (and what hangs under it) alive across scene loads.
#include "platform/core/Registry.h"

class AdEventsHook : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<AdEventsHook>& t);
  void Awake() override;
};
