#pragma once
// Touch-driven orbit rig: a one-finger drag in the middle band of the screen turns the rig, a pinch
// zooms the main camera; both run out after release. Every step and run-out factor is per frame.
#include "platform/core/Registry.h"
#include "platform/render/GUI.h"

enum class TouchCameraMode { FreeHand = 0, Static = 1 };

class OrbitTouchCamera : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<OrbitTouchCamera>& t);

  TouchCameraMode CameraMode = TouchCameraMode::FreeHand;
  float response = 0.1f;
  float yMinLimit = 10.f;
  float yMaxLimit = 80.f;
  float zoomMinimum = 25.f;
  float zoomMaximum = 75.f;
  float zoomResponse = 0.1f;

  eng::Vector3 targetPos{0.f};
  float f_PosLerpSpeed = 2.f;
  bool isSingleTouchEnabled = false;
  bool isMultiTouchEnabled = false;
  eng::Vector3 initialPos{0.f};
  float xDiff = 0.f, yDiff = 0.f;
  float xOffset = 0.f, yOffset = 0.f;
  eng::Vector3 eulerAngle{0.f};
  float fieldOfView = 0.f;
  float diffInMag = 0.f;
  eng::Rect TouchLimit;
  float RightLimit = 0.f, UpLimit = 0.f;

  // The stored rig; when none is stored, the first one in the scene is stored and returned.
  static OrbitTouchCamera* Instance();
  static void SetInstance(OrbitTouchCamera* rig);
  static inline eng::Ptr<OrbitTouchCamera> instance;

  void CheckForLerpingPosition();
  static float ClampAngle(float angle, float min, float max);

  void Start() override;
  void Update() override;

 private:
  void TouchStep();
  void ZoomStep();
  void OrbitStep();
};
