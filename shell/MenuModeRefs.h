#pragma once
// References to the menu's mode objects, kept for the editor; no behaviour of its own.
#include "platform/core/Registry.h"

class MenuModeRefs : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<MenuModeRefs>& t);

  eng::Ptr<eng::GameObject> MenuActive;
  eng::Ptr<eng::GameObject> MultiLevel;

  void Update() override {}
};
