/*
 * Builds and takes apart rotations, and gives the interpolation, smoothing and angle arithmetic
 * that go with them. Angles come in and go out in degrees and become radians only around the
 * trigonometric calls. No state is shared; the velocity of SmoothDamp lives with its caller. Euler
 * and EulerAngles rely on the same rotation order, so they must change together.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace eng::math {

namespace {
// Brings an angle into [0, 360): -90 gives 270, 720 gives 0.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.f);
  if (r < 0.f) r += 360.f;
  // fmod of a tiny negative value can round back up to 360.
  if (r >= 360.f) r = 0.f;
  return r;
}
}  // namespace

Quaternion Euler(const Vector3& d) {
  const Quaternion qx = glm::angleAxis(d.x * Deg2Rad, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(d.y * Deg2Rad, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(d.z * Deg2Rad, Vector3(0, 0, 1));
  return qy * qx * qz;
}

// Recovers an equivalent triple, not always the one given to Euler: asin keeps x within 90 degrees
// of zero, so Euler(100, 0, 0) comes back as (80, 180, 180).
Vector3 EulerAngles(const Quaternion& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so R(row, col) = m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the element just past 1, where asin would return NaN.
  const float sx = Clamp(-m[2][1], -1.f, 1.f);
  const float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put the whole turn into y.
    z = 0.f;
    // With x at 90 only y - z matters, so y = 30, z = 10 comes back as y = 20, z = 0.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const float len = glm::length(axis);
  if (len < 1e-9f) return Quaternion(1, 0, 0, 0);
  return glm::angleAxis(degrees * Deg2Rad, axis / len);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float fl = glm::length(forward);
  if (fl < 1e-9f) return Quaternion(1, 0, 0, 0);
  const Vector3 z = forward / fl;
  Vector3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Up is parallel to forward: any perpendicular will do.
    x = glm::cross(std::abs(z.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), z);
  }
  x = glm::normalize(x);
  // Up is only a hint: y is rebuilt perpendicular to both z and x, so the three columns form a
  // pure rotation.
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Angle(const Vector3& a, const Vector3& b) {
  const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (d < 1e-15f) return 0.f;
  return std::acos(Clamp(glm::dot(a, b) / d, -1.f, 1.f)) * Rad2Deg;
}

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  // q and -q are the same rotation; taking the sign nearer to a turns along the shorter arc.
  Quaternion bb = glm::dot(a, b) < 0.f ? -b : b;
  return glm::normalize(glm::slerp(a, bb, Clamp01(t)));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0.f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) without calling it: at x = 1 this is 1 / 2.715, about 0.3683 against
  // 0.3679.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Starting below target, out > target means the step went past; starting above, out <= target
  // means it arrived or went past. Either way it lands on target and stops.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    velocity = 0.f;
  }
  return out;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// floor, unlike fmod, wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330. length must
// not be zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }

float DeltaAngle(float current, float target) {
  // The shortest signed turn: from 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20.
  float d = Repeat(target - current, 360.f);
  if (d > 180.f) d -= 360.f;
  return d;
}

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// lrint follows the default rounding mode, which rounds halves to even.
int RoundToInt(float v) { return static_cast<int>(std::lrint(v)); }

}  // namespace eng::math
