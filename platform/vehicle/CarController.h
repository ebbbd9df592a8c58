#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/vehicle/WheelSet.h"

namespace eng {

class Rigidbody;
class MobileControls;
template <class T>
class TypeInfo;

// The player's vehicle: throttle, brake (reverse once stopped), steering, handbrake and boost from
// the arrow or WASD keys, Space, LeftShift and the mobile controls, driving four wheel colliders.
class CarController : public Component {
 public:
  std::array<Ptr<WheelCollider>, 4> wheels;  // front left, front right, rear left, rear right
  std::array<Ptr<Transform>, 4> wheelMeshes;
  float maxSpeed = 120.f;          // km/h
  float reverseSpeed = 25.f;       // km/h
  float motorTorque = 1500.f;      // per wheel at full throttle, newton-metres
  float brakeTorque = 3000.f;      // per wheel at full brake
  float handbrakeTorque = 6000.f;  // rear wheels
  float engineBrakeTorque = 150.f; // per wheel while neither pedal is pressed
  float maxSteerAngle = 30.f;      // degrees, at standstill
  float highSpeedSteerAngle = 12.f;  // degrees, at maxSpeed
  float boostAcceleration = 8.f;   // m/s^2 at full boost
  float boostFadeTime = 1.5f;      // seconds from full boost to none

  // This frame's controls, 0..1 (steer -1..1). Read from the keys and the mobile controls each
  // frame; a booster sets boostInput, which then fades.
  float throttleInput = 0.f;
  float brakeInput = 0.f;
  float steerInput = 0.f;
  float handbrakeInput = 0.f;
  float boostInput = 0.f;

  // Along the car's forward axis, km/h (negative when reversing).
  float speed() const;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDisable() override;

  static void Describe(TypeInfo<CarController>& t);

 private:
  const WheelSet& Wheels();
  WheelSet set_;
  Ptr<Rigidbody> body_;
  Ptr<MobileControls> controls_;
  int controlsSearch_ = 0;  // frames until the next look for mobile controls
  bool released_ = false;
};

}  // namespace eng
