/*
 * Registers the box's size by name, on top of the fields Collider registers.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Registry.h"

namespace eng {

void BoxCollider::Describe(TypeInfo<BoxCollider>& t) {
  t.base<Collider>()
      .field("size", &BoxCollider::size);
}


}  // namespace eng
