#pragma once
// Vector types and the transform conventions of the engine: left-handed, y up, z forward, x right;
// Euler angles in degrees applied z, then x, then y.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

namespace math {
inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

// Rotation of Euler angles (degrees): z first, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Euler angles of q, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
float Angle(const Vector3& a, const Vector3& b);  // degrees, unsigned
float Distance(const Vector3& a, const Vector3& b);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
float MoveTowards(float current, float target, float maxDelta);
// A critically damped spring towards target that reaches it in about smoothTime, never overshooting;
// velocity carries over between calls. A step of zero or less changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);
int CeilToInt(float v);
int RoundToInt(float v);  // halves to even, as the engine does
}  // namespace math

}  // namespace eng
