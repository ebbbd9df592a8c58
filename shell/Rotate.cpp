/*
 * Turns the object a little each frame, scaled by the frame time so that the speed does not depend
 * on the frame rate.
 */
#include "shell/Rotate.h"

#include "platform/core/Time.h"

void Rotate::Describe(eng::TypeInfo<Rotate>& t) {
  t.field("speed", &Rotate::speed)
      .field("xRotation", &Rotate::xRotation)
      .field("yRotation", &Rotate::yRotation)
      .field("zRotation", &Rotate::zRotation);
}

void Rotate::Update() {
  const eng::Vector3 rates(static_cast<float>(xRotation), static_cast<float>(yRotation), static_cast<float>(zRotation));
  // With yRotation 30, speed 2 and a 0.02 s frame, the y step is 30 * 0.02 * 2 = 1.2.
  transform()->Rotate(rates * eng::Time::deltaTime * static_cast<float>(speed));
}
