/*
 * Registers the capsule's radius, height and axis index by name, on top of the fields Collider
 * registers.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Registry.h"

namespace eng {

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& t) {
  t.base<Collider>()
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}


}  // namespace eng
