#pragma once
#include <array>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"

namespace eng {

class Component;

// The four wheels of a controlled vehicle and the meshes that show them. Wheels not set in the
// editor are taken from the vehicle's wheel colliders, sorted by where they sit on it.
struct WheelSet {
  enum { FrontLeft, FrontRight, RearLeft, RearRight };
  std::array<Ptr<WheelCollider>, 4> wheel{};
  std::array<Ptr<Transform>, 4> mesh{};

  static WheelSet Resolve(const Component& owner, const std::array<Ptr<WheelCollider>, 4>& wheels,
                          const std::array<Ptr<Transform>, 4>& meshes);
  bool complete() const;
  // Torques on all four wheels, steering on the front ones, an extra brake on the rear ones.
  void Drive(float motorTorque, float brakeTorque, float steerAngle, float rearBrake = 0.f) const;
  // Free rolling: no motor, no brake.
  void Release() const { Drive(0.f, 0.f, 0.f); }
  void Hold(float brakeTorque) const { Drive(0.f, brakeTorque, 0.f); }
  void PlaceMeshes() const;
};

}  // namespace eng
