#pragma once
// A trigger volume that runs an event when an object with the wanted tag enters it. Scene data uses it
// for things that happen at a place on a track. The receiver may live in another file than the volume
// (a prefab placed into a scene), so besides the bound event it can send a message to an object found
// by name when it fires.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace eng {

template <class T>
class TypeInfo;

class EventVolume : public Component {
 public:
  std::string requiredTag = "Player";  // empty: anything entering
  bool once = true;                    // disarm after the first firing
  Event onEnter;
  std::string receiver;  // object name, found when the volume fires
  std::string message;   // registered method sent to the receiver's components

  bool fired() const { return fired_; }

  void OnTriggerEnter(Collider* other) override;

  static void Describe(TypeInfo<EventVolume>& t);

 private:
  bool fired_ = false;
};

}  // namespace eng
