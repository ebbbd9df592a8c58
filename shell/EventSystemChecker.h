#pragma once
// Makes sure the scene takes UI input: adds an event system when none is loaded.
#include "platform/core/Registry.h"

class EventSystemChecker : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<EventSystemChecker>& t);
  void Awake() override;
};
