#pragma once
// Decides which page of the menu scene shows when the scene opens, and switches pages on request.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class Menu;
class SelectProfilePage;
class LevelSelectPage;
class BusSelectPanel;
class BetModePage;

class MenuPageNavigator : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<MenuPageNavigator>& t);

  static inline eng::Ptr<MenuPageNavigator> Obj;

  eng::Ptr<Menu> _menu;
  eng::Ptr<SelectProfilePage> _selectProfile;
  eng::Ptr<LevelSelectPage> _levelselectionpage;
  eng::Ptr<BusSelectPanel> _upgradepage;
  eng::Ptr<BetModePage> _selectmultilevel;
  std::string isFirstTime = "isFirstTime";  // preference key; only its presence is tested

  void Awake() override;
  void Start() override;
  void HideAll();
  void ShowMenu();
  void ShowSelectPic();
  void ShowUpgrade();
  void Levelselection();
  void LevelSelect();
  void _selectmultilevelSelect();
  void ShowMultiLevel();
};
