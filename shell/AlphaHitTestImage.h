#pragma once
// Lets its image take taps only where its picture is opaque, so transparent corners pass taps on.
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"

class AlphaHitTestImage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<AlphaHitTestImage>& t);

  eng::Ptr<eng::Image> _image;

  // Whether a screen point over the image lands on an opaque part of its picture.
  bool IsRaycastLocationValid(eng::Vector2 screenPx) const;

  void Start() override;
  void OnDestroy() override;
};
