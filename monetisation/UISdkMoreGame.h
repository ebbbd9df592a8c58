#pragma once
// The more-games page: one icon tile (icon, title, description) per promoted game.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class UISdkMoreGame : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<UISdkMoreGame>& t);

  std::vector<eng::Ptr<eng::GameObject>> allIconObj;

  void Start() override;
  void InitUI();
  void InitPage();
  void ClickIconURL(eng::Ptr<eng::GameObject> _obj);
  void ClickBannerURL(eng::Ptr<eng::GameObject> obj);
  void OnBtnCloseClick();
  void UpdateBanner() {}
  void CheckDot() {}
};
