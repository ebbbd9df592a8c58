#pragma once
// The pause page: holds the race (time scale 0 and the hub's paused flag) until the player continues,
// retries or goes home.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class PausePanel : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<PausePanel>& t);

  static inline eng::Ptr<PausePanel> Obj;

  eng::Ptr<eng::GameObject> Loading;  // shown once a scene load has been asked for

  void Awake() override;
  void Open();
  void Close();
  void ContinueGame();
  void Retry();
  void Home();
};
