/*
 * Keeps track of enabled cameras and turns a camera's fields and transform into matrices. OnEnable
 * and OnDisable maintain the shared EnabledList that allCameras sorts, while main searches all
 * cameras by tag. A world point goes through worldToCameraMatrix first, then projectionMatrix.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/EnabledList.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace eng {

void Camera::Describe(TypeInfo<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .enumeration<CameraClearFlags>("CameraClearFlags", {
          {"Skybox", CameraClearFlags::Skybox}, {"SolidColor", CameraClearFlags::SolidColor},
          {"Depth", CameraClearFlags::Depth}, {"Nothing", CameraClearFlags::Nothing}})
      .field("clearFlags", &Camera::clearFlags)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("depth", &Camera::depth);
}

Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  EnabledList<Camera>::Collect(out);
  // The list is in the order they were enabled; equal depths keep hierarchy order.
  std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return Transform::HierarchyBefore(a->transform(), b->transform());
  });
  return out;
}

// Falls back to 16:9 while the screen has no height, which avoids a division by zero.
float Camera::aspect() {
  Vector2 s = Input::screenSize();
  return s.y > 0 ? s.x / s.y : 16.f / 9.f;
}

Matrix4 Camera::projectionMatrix(float aspect) const {
  // The far plane is pushed beyond the near one when the fields disagree: near 5 with far 2 gives
  // far 5.001.
  float n = std::max(nearClipPlane, 1e-3f), f = std::max(farClipPlane, n + 1e-3f);
  float fov = std::clamp(fieldOfView, 1e-2f, 179.f);
  // glm's left-handed perspective maps view z in [n, f] to clip depth [-1, 1].
  return glm::perspectiveLH_NO(glm::radians(fov), aspect, n, f);
}

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // The inverse of the camera's placement: the conjugate undoes its unit rotation, and the
  // translation multiplied in on the right acts on a point first.
  Matrix4 m = glm::mat4_cast(glm::conjugate(t->rotation()));
  return glm::translate(m, -t->position());
}

}  // namespace eng
