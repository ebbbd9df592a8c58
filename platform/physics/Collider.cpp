#include "platform/physics/Collider.h"

#include "platform/core/Registry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

Rigidbody* Collider::attachedRigidbody() const {
  // Walks the components in place: this runs for every wheel and contact each step.
  for (Transform* t = transform(); t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get());
          rb && !rb->IsDestroying() && rb->isActiveAndEnabled() && rb->rec_)
        return rb;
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
