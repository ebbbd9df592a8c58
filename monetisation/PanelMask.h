#pragma once
// The background mask behind the kit's views: shown exactly while one of them is active.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class PanelMask : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<PanelMask>& t);

  eng::Ptr<eng::GameObject> popad, moreGame, quitGame, mask;

  void Update() override;
};
