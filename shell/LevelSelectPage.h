#pragma once
// The level grid: each entry shows its number and whether it is unlocked in the current race mode;
// choosing an unlocked level goes on to the bus selection page.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class BusSelectPanel;
class Menu;

class LevelSelectPage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<LevelSelectPage>& t);

  static inline eng::Ptr<LevelSelectPage> instance;
  // 1-based number of the chosen level; read by the race scene.
  static inline int CurrentLevel = 1;

  // Direct children are the level entries, in level order; each has "Text", "Level_Unlock" and
  // "Level_Lock" children.
  eng::Ptr<eng::GameObject> LevelsParent;
  eng::Ptr<BusSelectPanel> _upgradepage;
  eng::Ptr<Menu> _menu;
  int totallevels = 0;
  int unlokedlevelcount = 0;  // only during a lock pass
  eng::Ptr<eng::GameObject> LevelnumberObj;

  void Awake() override;
  void Start() override;
  void Open();
  void Close();
  void OpenMenuPage();
  void OpenUpgrade();
  void SelectLevel(int Index);
  void AssignLocks();

  // Local x of the grid container for a mode's unlock count.
  static float ScrollFor(int unlockCount);
};
