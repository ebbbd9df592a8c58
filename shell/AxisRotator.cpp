/*
 * Applies up to three separate turns per frame, in the order x, y, z; with several axes on,
 * another order would give another orientation.
 */
#include "shell/AxisRotator.h"

#include "platform/core/Time.h"

void AxisRotator::Describe(eng::TypeInfo<AxisRotator>& t) {
  t.field("xRotate", &AxisRotator::xRotate)
      .field("YRotate", &AxisRotator::YRotate)
      .field("ZRotate", &AxisRotator::ZRotate)
      .field("Rodatespeed", &AxisRotator::Rodatespeed);
}

void AxisRotator::Update() {
  // Scaled by frame time: a Rodatespeed of 9 adds up to 90 per second at any frame rate.
  const float step = Rodatespeed * eng::Time::deltaTime * 10.f;
  if (xRotate) transform()->Rotate(eng::Vector3(step, 0.f, 0.f));
  if (YRotate) transform()->Rotate(eng::Vector3(0.f, step, 0.f));
  if (ZRotate) transform()->Rotate(eng::Vector3(0.f, 0.f, step));
}
