/*
 * Registers the texture name and the UV window as fields, with Graphic as base.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/Registry.h"

namespace eng {

void RawImage::Describe(TypeInfo<RawImage>& t) {
  t.base<Graphic>().field("texture", &RawImage::texture).field("uvRect", &RawImage::uvRect);
}

}  // namespace eng
