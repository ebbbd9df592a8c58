#pragma once
// The profile page of the first launch: the player types a name (stored) and picks an avatar (kept
// for the run only).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/ui/Text.h"

class Menu;

class SelectProfilePage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SelectProfilePage>& t);

  static inline eng::Ptr<SelectProfilePage> obj;
  // Index of the chosen avatar in AllPics; not persisted.
  static inline int SelectPicNum = 0;

  std::vector<eng::Ptr<eng::GameObject>> AllPics;  // avatar buttons, in index order
  eng::Ptr<eng::GameObject> NextBtn;
  bool isClickable = false;  // true while a choice animates: avatar clicks are ignored
  eng::Ptr<Menu> _menu;
  eng::Ptr<eng::Text> PlayerName;  // the text of the name entry field

  void Awake() override;
  void Update() override;
  void Open();
  void Close();
  void SelectPic(int Index);
  void EnableClikOption();
  void ShowNext();
  void OpenMenu();
};
