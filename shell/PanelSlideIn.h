#pragma once
// Slide-in settings kept on a panel for the editor.
#include "platform/core/Registry.h"

class PanelSlideIn : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<PanelSlideIn>& t);

  float moveTime = 0.f;
  float moveDelay = 0.f;
  float defaultValue = 1000.f;
  eng::Vector3 _InitialPosition{0.f};

  void OnEnable() override {}
};
