#pragma once
// The kit frame's back key and its two store buttons: the back key opens the kit's quit dialog
// through the facade; the buttons rate the running app and show the developer's other games.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class RateMoreGame : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<RateMoreGame>& t);

  void Update() override;

  void OnQuit();
  void RateUs();
  void OpenMoreGame();
};
