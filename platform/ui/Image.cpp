/*
 * Registers the image's fields on top of those of Graphic and keeps the fill amount within 0..1.
 */
#include "platform/ui/Image.h"

#include "platform/core/Registry.h"

namespace eng {

void Image::Describe(TypeInfo<Image>& t) {
  t.base<Graphic>()
      .field("sprite", &Image::sprite)
      .enumeration<Image::Type>("Image.Type", {
          {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}})
      .field("type", &Image::type)
      .enumeration<Image::FillMethod>("Image.FillMethod", {
          {"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical},
          {"Radial360", Image::FillMethod::Radial360}})
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillAmount", &Image::fillAmount_)
      .field("preserveAspect", &Image::preserveAspect);
}

float Image::fillAmount() const { return math::Clamp01(fillAmount_); }
void Image::SetFillAmount(float v) { fillAmount_ = math::Clamp01(v); }

}  // namespace eng
