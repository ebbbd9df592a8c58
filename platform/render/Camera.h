#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A perspective view of the world. Cameras draw in order of depth, the higher on top.
class Camera : public Component {
 public:
  static void Describe(TypeInfo<Camera>& t);

  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
  float depth = 0.f;

  // The first enabled camera tagged "MainCamera" on an active object, nullptr when none.
  static Camera* main();
  // Enabled cameras on active objects, by depth (stable in hierarchy order).
  static std::vector<Camera*> allCameras();

  void OnEnable() override;
  void OnDisable() override;

  // Screen width over height.
  static float aspect();
  // Left-handed view space (x right, y up, z forward) to GL clip space.
  Matrix4 projectionMatrix(float aspect) const;
  // World to the camera's left-handed view space (no scale).
  Matrix4 worldToCameraMatrix() const;
};

}  // namespace eng
