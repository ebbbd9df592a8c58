#pragma once
// Asks whether to give up the race; yes ends it on the level fail page.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class QuitLevelPopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<QuitLevelPopup>& t);

  static inline eng::Ptr<QuitLevelPopup> Obj;

  void Awake() override;
  // Freezes the race by the time scale alone: the hub's clock counts scaled time.
  void Open();
  void Close();
  void YesClick();
  void NoClick();
};
