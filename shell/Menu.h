#pragma once
// The main menu page: the choice between the two race modes.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class LevelSelectPage;
class BusSelectPanel;

class Menu : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<Menu>& t);

  static inline eng::Ptr<Menu> Obj;
  // Race mode for the run: true single player, false a race against one rival. Never persisted.
  static inline bool isSinglePlayer = true;

  eng::Ptr<LevelSelectPage> _levelselectionpage;
  eng::Ptr<BusSelectPanel> _upgradepage;

  void Awake() override;
  void Start() override;
  void Open();
  void Close();
  void SinglePlayer();
  void TimeTrail();
  void MultiPlayer();
  void OpenSettingPage();
};
