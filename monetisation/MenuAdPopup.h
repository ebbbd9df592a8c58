#pragma once
// The full-screen menu ad: shown once per run after the ad manager's menu-ad delay; tapping the
// picture opens the ad's link.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Image;
}

class MenuAdPopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<MenuAdPopup>& t);

  eng::Ptr<eng::Image> MenuAdImg;
  eng::Ptr<eng::GameObject> CloseBtn;
  static inline eng::Ptr<MenuAdPopup> instance;

  void Awake() override;
  void Open();
  void showMenuAd();
  void Close();
  void MenuAdClick();
  void SetMenuAdTexture();
};
