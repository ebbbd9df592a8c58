#pragma once
// The level complete page's more-games panel: one promoted picture per opening, moving on to the
// next each time; the position is kept in the preference store.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class MoreGamesList : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<MoreGamesList>& t);

  std::vector<eng::Ptr<eng::GameObject>> MGList;
  static inline eng::Ptr<MoreGamesList> instance;
  bool IsCreatedMGList = false;
  int MgListCount = 0;

  void Awake() override;
  void Open();
  void Close();
  void SetMGList();
  void CreateMGList(int count);
  void MGBtnClick(int index);
};
