/*
 * Turns finger or mouse input into camera movement, in three steps per frame whose order matters.
 * TouchStep decides whether a drag or a pinch is under way and sets the two flags; ZoomStep and
 * OrbitStep read those flags in the same frame. While a flag is set its step takes a new offset
 * from the pointer, and otherwise it shrinks the last one, which gives the run-out. Start must run
 * first, as it fixes the drag area and the starting field of view.
 */
#include "gameplay/OrbitTouchCamera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

void OrbitTouchCamera::Describe(eng::TypeInfo<OrbitTouchCamera>& t) {
  t.enumeration<TouchCameraMode>("TouchCameraMode", {
      {"FreeHand", TouchCameraMode::FreeHand}, {"Static", TouchCameraMode::Static}})
      .field("CameraMode", &OrbitTouchCamera::CameraMode)
      .field("response", &OrbitTouchCamera::response)
      .field("yMinLimit", &OrbitTouchCamera::yMinLimit)
      .field("yMaxLimit", &OrbitTouchCamera::yMaxLimit)
      .field("zoomMinimum", &OrbitTouchCamera::zoomMinimum)
      .field("zoomMaximum", &OrbitTouchCamera::zoomMaximum)
      .field("zoomResponse", &OrbitTouchCamera::zoomResponse)
      .static_field("instance", &OrbitTouchCamera::instance)
      .method("CheckForLerpingPosition", &OrbitTouchCamera::CheckForLerpingPosition);
}

OrbitTouchCamera* OrbitTouchCamera::Instance() {
  if (!instance) instance = eng::FindObjectOfType<OrbitTouchCamera>();
  return instance.get();
}

void OrbitTouchCamera::SetInstance(OrbitTouchCamera* rig) { instance = rig; }

// Takes off at most one turn before clamping: 400 becomes 40, but 800 becomes 440 and ends at max.
float OrbitTouchCamera::ClampAngle(float angle, float min, float max) {
  if (angle > 360.f) angle -= 360.f;
  if (angle < -360.f) angle += 360.f;
  return eng::math::Clamp(angle, min, max);
}

// Covers a share of the remaining distance per call, so the move slows as it nears targetPos. At
// 0.02 seconds a frame and speed 2 that share is 4 percent.
void OrbitTouchCamera::CheckForLerpingPosition() {
  if (targetPos != transform()->localPosition)
    transform()->localPosition = eng::math::Lerp(transform()->localPosition, targetPos, eng::Time::deltaTime * f_PosLerpSpeed);
}

void OrbitTouchCamera::Start() {
  diffInMag = 0.f;
  // Zooming starts from the camera's own field of view, so the first frame does not jump unless
  // that value lies outside the zoom limits.
  if (eng::Camera* cam = eng::Camera::main()) fieldOfView = cam->fieldOfView;
  eulerAngle = transform()->eulerAngles();
  // The drag area is fixed at the screen size of the first frame.
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  const float height = h / 1.5f;
  // The area is as wide as the screen and two thirds as high, centred. A height of 1200 gives a
  // band from y = 200 to y = 1000.
  TouchLimit = eng::Rect((w - w) * 0.5f, (h - height) * 0.5f, w, height);
  RightLimit = w - TouchLimit.x;
  UpLimit = h - TouchLimit.y;
}

void OrbitTouchCamera::Update() {
  if (CameraMode == TouchCameraMode::Static) return;
  TouchStep();
  ZoomStep();
  OrbitStep();
}

namespace {
// A desktop mouse gives no touches: its left button, while held, stands in for one finger.
bool MouseTouch(eng::Touch& t) {
  using eng::Input;
  // Real touches take priority. The release frame is let through as well, so that the Ended phase
  // gets reported.
  if (Input::touchCount() != 0 || !(Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))) return false;
  t.position = Input::mousePosition();
  // The press is tested first, because in that frame the button also counts as held.
  t.phase = Input::GetMouseButtonDown(0) ? eng::TouchPhase::Began
            : Input::GetMouseButton(0)   ? eng::TouchPhase::Moved
                                         : eng::TouchPhase::Ended;
  return true;
}
// The primary pointer: on a touch screen it follows the first finger.
eng::Vector2 Pointer() {
  return eng::Input::touchCount() > 0 ? eng::Input::GetTouch(0).position : eng::Input::mousePosition();
}
}  // namespace

void OrbitTouchCamera::TouchStep() {
  eng::Touch mouse;
  const bool byMouse = MouseTouch(mouse);
  const int n = byMouse ? 1 : eng::Input::touchCount();
  if (n == 1) {
    const eng::Touch touch = byMouse ? mouse : eng::Input::GetTouch(0);
    const eng::Vector2 p = touch.position;
    // The comparisons are strict, so a touch exactly on an edge counts as outside.
    const bool inside = p.x > TouchLimit.x && p.x < RightLimit && p.y > TouchLimit.y && p.y < UpLimit;
    if (inside) {
      // A drag starts only with a press inside the band. A finger that slides in from outside does
      // not start one, and a drag that leaves the band stays ended until the next press.
      if (touch.phase == eng::TouchPhase::Began) {
        const eng::Vector2 m = Pointer();
        initialPos = eng::Vector3(m.x, m.y, 0.f);
        isSingleTouchEnabled = true;
      } else if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) {
        isSingleTouchEnabled = false;
      }
    } else {
      isSingleTouchEnabled = false;
    }
    isMultiTouchEnabled = false;
    return;
  }
  isSingleTouchEnabled = false;
  if (n == 2) {
    const float x0 = eng::Input::GetTouch(0).position.x, x1 = eng::Input::GetTouch(1).position.x;
    // Only x is tested, so a pinch also works above and below the drag band.
    isMultiTouchEnabled = x0 > TouchLimit.x && x0 < RightLimit && x1 > TouchLimit.x && x1 < RightLimit;
  } else {
    isMultiTouchEnabled = false;
  }
}

void OrbitTouchCamera::ZoomStep() {
  if (isMultiTouchEnabled) {
    const eng::Touch a = eng::Input::GetTouch(0), b = eng::Input::GetTouch(1);
    // Subtracting each finger's movement gives the distance one frame ago. Going from 200 to 260
    // apart makes d = -60, times 0.1 is -6, so spreading the fingers narrows the view and zooms
    // in.
    const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const float now = glm::length(a.position - b.position);
    float d = before - now;
    if (std::fabs(d) > 0.001f) d *= zoomResponse;
    diffInMag = d;
  } else {
    // Keeps nine tenths per frame, so after ten frames about 35 percent of the zoom step is left.
    diffInMag *= 0.9f;
  }
  fieldOfView = eng::math::Clamp(fieldOfView + diffInMag, zoomMinimum, zoomMaximum);
  if (eng::Camera* cam = eng::Camera::main()) cam->fieldOfView = fieldOfView;
}

void OrbitTouchCamera::OrbitStep() {
  if (isSingleTouchEnabled) {
    const eng::Vector2 m = Pointer();
    xDiff = m.x - initialPos.x;
    yDiff = m.y - initialPos.y;
    // Moving the start point along makes the next difference cover one frame, not the whole drag.
    initialPos = eng::Vector3(m.x, m.y, 0.f);
    if (std::fabs(xDiff) > 0.01f) xOffset = xDiff * response;
    if (std::fabs(yDiff) > 0.01f) yOffset = yDiff * response;
  } else {
    // Turning keeps more of its offset than tilting, so it runs on longer after release.
    xOffset *= 0.95f;
    yOffset *= 0.9f;
  }
  const eng::Vector3 e = transform()->eulerAngles();
  eulerAngle = e + eng::Vector3(0.f, xOffset, 0.f);
  // Dragging up lowers the pitch: from 30 degrees, 50 pixels at response 0.1 give 25. The limits
  // hold during the run-out too, and the roll is set to 0 below.
  const float pitch = eng::math::Clamp(e.x - yOffset, yMinLimit, yMaxLimit);
  transform()->SetEulerAngles(eng::Vector3(pitch, eulerAngle.y, 0.f));
}
