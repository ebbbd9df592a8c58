/*
 * Ties a collider's enabled state to its record in the physics world, and finds the rigid body it
 * moves with by walking up the parents. The answer is cached against two version counters, one for
 * bodies and one for the hierarchy.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Registry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

bool Collider::Attached(const Rigidbody* rb) { return !rb->IsDestroying() && rb->isActiveAndEnabled() && rb->rec_; }

Rigidbody* Collider::attachedRigidbody() const {
  // A cached body is tested again as well, since its enabled state is not part of either counter.
  if (cachedBodies_ == bodiesVersion_ && cachedHierarchy_ == Transform::hierarchyVersion() &&
      (!cachedBody_ || Attached(cachedBody_)))
    return const_cast<Rigidbody*>(cachedBody_);
  // Walks the components in place.
  cachedBody_ = nullptr;
  for (Transform* t = transform(); t && !cachedBody_; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && Attached(rb)) {
        cachedBody_ = rb;
        break;
      }
  cachedBodies_ = bodiesVersion_;
  cachedHierarchy_ = Transform::hierarchyVersion();
  return const_cast<Rigidbody*>(cachedBody_);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

Collider::~Collider() {
  if (rec_)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Collider::Describe(TypeInfo<Collider>& t) { t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center); }


}  // namespace eng
