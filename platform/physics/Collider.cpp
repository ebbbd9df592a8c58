#include "platform/physics/Collider.h"

#include "platform/core/Registry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

Rigidbody* Collider::attachedRigidbody() const {
  for (Transform* t = transform(); t; t = t->parent())
    for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled() && rb->rec_) return rb;
  return nullptr;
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

REGISTER_TYPE(Collider)

}  // namespace eng
