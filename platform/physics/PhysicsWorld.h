#pragma once
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SoleInstance.h"
#include "platform/physics/Physics.h"

class btDiscreteDynamicsWorld;

namespace eng {

class Rigidbody;
class Collider;
class WheelCollider;
namespace physics_detail {
struct BodyRec;
struct Impl;
}  // namespace physics_detail

// The physics world of the running engine (on Bullet). Components enter it when enabled and leave
// when disabled; each fixed step it reads moved transforms, runs the wheels, steps, writes dynamic
// bodies back to their transforms and reports contacts.
// The runtime makes it and joins it to its engine; Existing() is null in teardown paths.
class PhysicsWorld : public EngineModule, public SoleInstance<PhysicsWorld> {
 public:
  static constexpr const char* kServiceName = "physics world";

  PhysicsWorld();
  ~PhysicsWorld() override;

  void FixedStep(float dt) override;
  void Animate(float dt, float unscaledDt) override;
  void Clear() override;

  void Add(Rigidbody* rb);
  void Remove(Rigidbody* rb);
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(WheelCollider* w);
  void Remove(WheelCollider* w);

  struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};
    float maxDistance = Physics::kInfinity;
    unsigned layerMask = static_cast<unsigned>(Physics::kDefaultRaycastLayers);
    bool hitTriggers = true;
    const physics_detail::BodyRec* ignoreBody = nullptr;
  };
  bool Raycast(const Ray& ray, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(const Ray& ray);

  void SyncTransforms();
  // Once per frame before a query, so rays see objects moved since the last step.
  void SyncIfStale();
  void LayerMatrixChanged();

  btDiscreteDynamicsWorld* bulletWorld();
  physics_detail::Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<physics_detail::Impl> impl_;
};

}  // namespace eng
