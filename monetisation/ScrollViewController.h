#pragma once
// A driver for a three-page banner strip that eases from page to page on a 10 s cycle; it sets the
// kit's current promoted game (UISdkInterstitial::_index).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"

namespace eng {
class Image;
}

class ScrollViewController : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<ScrollViewController>& t);

  eng::Ptr<eng::Transform> content;
  float distance = 892.f;
  eng::Vector3 contentVec{0.f};
  float bounceFri = 0.f;  // the easing velocity carried from frame to frame
  float time = 0.f;
  eng::Ptr<eng::Image> dot1, dot2, dot3;

  void Start() override;
  void Update() override;

 private:
  void Dots(int current);
  void PlaceStrip();
};
