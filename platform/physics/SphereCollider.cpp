/*
 * Describes the sphere collider to the type registry: its base, then its radius.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Registry.h"

namespace eng {

void SphereCollider::Describe(TypeInfo<SphereCollider>& t) {
  t.base<Collider>()
      .field("radius", &SphereCollider::radius);
}


}  // namespace eng
