#pragma once
// The page of a lost race (fail area, a resume given up, a confirmed quit, a multiplayer loss).
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/ui/Text.h"

class LevelFailPage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<LevelFailPage>& t);

  static inline eng::Ptr<LevelFailPage> Obj;
  // The race clock has run out; the hub's clock stands still while it is set.
  static inline bool isTimeUP = false;

  eng::Ptr<eng::GameObject> Loading;
  eng::Ptr<eng::Text> Tittle;
  eng::Ptr<eng::GameObject> failedUI;  // multiplayer only

  void Awake() override;
  void Open();
  void Close();
  void Next();
  void Home();
};
