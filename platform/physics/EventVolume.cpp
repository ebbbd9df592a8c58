/*
 * Turns a trigger entry into an event call and, if a message is set, a message to an object looked
 * up by name at that moment.
 */
#include "platform/physics/EventVolume.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"

namespace eng {

void EventVolume::Describe(TypeInfo<EventVolume>& t) {
  t.field("requiredTag", &EventVolume::requiredTag)
      .field("once", &EventVolume::once)
      .field("onEnter", &EventVolume::onEnter)
      .field("receiver", &EventVolume::receiver)
      .field("message", &EventVolume::message);
}

void EventVolume::OnTriggerEnter(Collider* other) {
  if (!other || (once && fired_)) return;
  if (!requiredTag.empty() && other->tag() != requiredTag) return;
  // Set before the callbacks run, so with once a nested entry during them is already refused.
  fired_ = true;
  onEnter.Invoke();
  if (message.empty()) return;
  GameObject* target = GameObject::Find(receiver);
  if (!target || target->components().empty()) {
    Log::Error(Cat("EventVolume '", name(), "': no receiver '", receiver, "' for ", message));
    return;
  }
  target->components().front()->SendMessage(message);
}

}  // namespace eng
