#pragma once
// The kit's quit dialog: rate the app, see the developer's other games, or quit. One instance is kept
// across scene loads; a later copy removes itself.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class QuitGameNormal : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<QuitGameNormal>& t);

  eng::Ptr<eng::GameObject> quitgameObj;
  static inline eng::Ptr<QuitGameNormal> _instance;

  static QuitGameNormal* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;

  void ShowUI();
  void UnShowUI();
  void RateApp();
  void MoreGame();
  void QuitGame();
};
