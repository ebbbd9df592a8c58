#pragma once
// Scene queries and global settings of the physics world: gravity, the layer-pair switch, layer
// names, rays. Contact data handed to OnCollisionEnter/Exit.
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "LayerNames.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {

class Collider;
class Rigidbody;
class GameObject;
class Transform;
template <class T>
class TypeInfo;

// The nearest (or each) collider a ray met. Kept across frames by game code, hence weak references.
struct RaycastHit {
  Vector3 point{0.f};
  Vector3 normal{0.f};
  float distance = 0.f;
  Ptr<Collider> collider;
  Ptr<Rigidbody> rigidbody;  // the collider's rigid body, if it has one
  Ptr<Transform> transform;  // the rigid body's transform, else the collider's
};

struct ContactPoint {
  Vector3 point{0.f};
  Vector3 normal{0.f};  // points away from the other collider, towards the receiver
  float separation = 0.f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a receiver of a collision callback learns about the other side. Valid during the call only.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its rigid body, if any
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint> contacts;  // empty on exit
  Vector3 relativeVelocity{0.f};       // the other side's velocity at the contact minus the receiver's
};

struct Physics {
  static constexpr int kLayerCount = 32;
  static constexpr int kIgnoreRaycastLayer = layers::IgnoreRaycast;
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static inline Vector3 gravity{0.f, -9.81f, 0.f};

  // Nearest hit of layerMask's layers along direction, trigger colliders included.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  // As above; hit is cleared on a miss.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);

  // The global layer-pair switch: colliders of an ignored pair neither touch nor report contacts.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Bit i set when layer collides with layer i.
  static unsigned CollisionMask(int layer);

  // Queries see transforms moved since the last step from the next frame on; this makes them
  // visible at once.
  static void SyncTransforms();

  // Gravity and the layer-pair switch back to their defaults (engine teardown).
  static void ResetSettings();

  static void Describe(TypeInfo<Physics>& t);
};

struct LayerMask {
  // "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5, "Vehicle" 8, "Traffic" 13,
  // "Wheel" 14; others have no name. -1 for an unknown name, "" for an unnamed layer.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace eng
