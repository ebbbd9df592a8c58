#pragma once
#include "platform/core/Component.h"

namespace eng {

template <class T>
class TypeInfo;

class PointerHold;
class SteeringWheel;

// The on-screen controls of a phone: how the player steers (buttons, tilt or a steering wheel), the
// gas and brake pedals and the boost button. The UI feeds presses; the car controller reads the
// values. Drawing is the UI's.
// The on-screen widgets, when set, are read every frame (touch and mouse alike, several fingers at
// once); the steering widgets of the current control type are shown and the others hidden.
class MobileControls : public Component {
 public:
  // Control types: 0 steering buttons, 1 tilt, 2 steering wheel.
  bool useTilt = false;
  bool useSteeringWheel = true;
  float tiltSensitivity = 2.f;          // steer per unit of sideways tilt
  float buttonSteerSpeed = 4.f;         // steer change per second while a button is held
  float steeringWheelMaxAngle = 270.f;  // wheel turn for full steer, degrees
  float steeringWheelReturn = 540.f;    // degrees per second back to centre once let go

  Ptr<PointerHold> gasPedal, brakePedal, leftButton, rightButton, boostButton;
  Ptr<SteeringWheel> steeringWheel;  // takes its turn and spring-back settings from here

  int controlType() const { return useTilt ? 1 : (useSteeringWheel ? 2 : 0); }
  void SetControlType(int type);

  // Fed by the UI (pointer down: true, up: false).
  void SetGas(bool down) { gas_ = down; }
  void SetBrake(bool down) { brake_ = down; }
  void SetLeft(bool down) { left_ = down; }
  void SetRight(bool down) { right_ = down; }
  void SetHandbrake(bool down) { handbrake_ = down; }
  void SetBoost(bool down) { boost_ = down; }
  // The steering wheel held at this turn (degrees, positive to the right), and let go.
  void SetSteeringWheel(float degrees);
  void ReleaseSteeringWheel() { wheelHeld_ = false; }

  // Read by the car controller.
  float throttle() const { return gas_ || Held(gasPedal) ? 1.f : 0.f; }
  float brake() const { return brake_ || Held(brakePedal) ? 1.f : 0.f; }
  float steer() const { return steer_; }
  float handbrake() const { return handbrake_ ? 1.f : 0.f; }
  bool boost() const { return boost_ || Held(boostButton); }
  float steeringWheelAngle() const { return wheelAngle_; }

  // The controls of the loaded scenes, if any.
  static MobileControls* Active();

  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void Describe(TypeInfo<MobileControls>& t);

 private:
  static bool Held(const Ptr<PointerHold>& w);
  void ShowSteeringWidgets();

  bool gas_ = false, brake_ = false, left_ = false, right_ = false, handbrake_ = false, boost_ = false;
  bool wheelHeld_ = false;
  float wheelAngle_ = 0.f;
  float steer_ = 0.f;
};

}  // namespace eng
