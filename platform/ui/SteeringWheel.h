#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace eng {

template <class T>
class TypeInfo;

class PointerHold;

// An on-screen wheel turned by the pointer that holds it (the PointerHold on the same object): the
// pointer's turn about the wheel's centre adds to the angle, up to maxAngle either way; let go, it
// springs back to the centre. The wheel's rectangle turns with the angle about its centre, whatever
// its pivot, carrying its children (the knob that marks the top) with it.
class SteeringWheel : public Component {
 public:
  static void Describe(TypeInfo<SteeringWheel>& t);

  float maxAngle = 270.f;     // degrees either way
  float returnSpeed = 540.f;  // degrees per second of unscaled time once let go
  // The mark that shows the turn. Under the wheel it turns with it; elsewhere it is moved round its
  // parent's origin from where it rests.
  Ptr<RectTransform> knob;

  // Degrees, positive clockwise (to the right). Both bring the wheel up to this frame first.
  float angle();
  bool isHeld();

  void Update() override;
  void OnDisable() override;

 private:
  void Poll();
  void Turn();
  void PlaceKnob();

  long long polled_ = -1;
  bool held_ = false;
  float angle_ = 0.f;
  float pointerAngle_ = 0.f;  // of the holding pointer about the centre, last frame
  bool hasRest_ = false;
  Vector2 knobRest_{0.f};
  bool hasRestRotation_ = false;
  Quaternion restRotation_{1.f, 0.f, 0.f, 0.f};
  Vector3 unturned_{0.f};  // localPosition as it would be unturned
  Vector3 shift_{0.f};     // added to it to keep the centre in place
  Vector3 placed_{0.f};    // localPosition as last set here
};

}  // namespace eng
