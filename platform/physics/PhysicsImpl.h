#pragma once
// Inside of the physics world: the Bullet objects behind each component. Only platform/physics
// includes this (and the benchmarks, which measure Bullet on its own beside it).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace eng

namespace eng::physics_detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

struct Pose {
  Vector3 position{0.f};
  Quaternion rotation{1.f, 0.f, 0.f, 0.f};
};
bool Near(const Pose& a, const Pose& b);

struct BodyRec;

// What a Bullet collision object (or a child shape of a body) points back to.
struct Rec {
  enum class Kind { Body, Single };
  explicit Rec(Kind k) : kind(k) {}
  Kind kind;
  uint32_t layerBits = 0;  // layers of the colliders it holds
  bool trigger = false;
};

// A collider with its own collision object (static colliders and triggers), or a child shape of its
// body's compound (solid colliders of a body).
struct ColliderRec : Rec {
  ColliderRec() : Rec(Kind::Single) {}
  Collider* collider = nullptr;
  uint64_t id = 0;
  BodyRec* owner = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // null for a body's solid collider
  int child = -1;                            // index in the owner's compound
  bool inWorld = false;
  // What the Bullet side was built from.
  ColliderShape shapeKey;
  Vector3 scale{1.f};
  int layer = 0;
  Pose pose;       // world pose of a single object; local pose in the body's frame for a child
  size_t index = 0;  // in Impl::colliders
  uint64_t seenStamp = 0;  // world stamp of the collider's transform at the last check for moves
  const Transform* transform = nullptr;  // the collider's, which never changes
};

struct BodyRec : Rec {
  BodyRec() : Rec(Kind::Body) {}
  Rigidbody* rb = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  std::vector<ColliderRec*> solids;    // child i of the compound is solids[i]
  std::vector<ColliderRec*> triggers;  // triggers moving with the body
  bool inWorld = false;
  Vector3 com{0.f};  // centre of mass in the body's frame
  // Settings pushed to Bullet.
  float mass = -1.f;
  bool kinematic = false;
  bool gravity = true;
  Vector3 gravityVector{0.f};
  // Pose last written to (or read from) the transform; a difference at the next step is a move by
  // game code.
  Pose written;
  Pose previous, current;  // the last two step poses, for interpolation
  bool hasMovePosition = false, hasMoveRotation = false;
  Vector3 movePosition{0.f};
  Quaternion moveRotation{1.f, 0.f, 0.f, 0.f};
  bool comExplicit = false;
  bool dirty = false;  // colliders left: rebuild before the next use
  bool movedThisStep = false;  // MovePosition/MoveRotation applied at this step
  size_t index = 0;            // in Impl::bodies
  int groundedWheels = 0;
  uint64_t seenStamp = 0;  // world stamp of the body's transform at the last check for moves
  const Transform* transform = nullptr;  // the body's, which never changes
  bool childSolids = false;  // some solid sits on another transform than the body's (set by Rebuild)
  // Local values of a root body's transform at the last check for moves: comparing them in place
  // is the cheapest check, as every query makes one per body.
  bool seenRoot = false;
  Vector3 seenPosition{0.f};
  Quaternion seenRotation{1.f, 0.f, 0.f, 0.f};
  Vector3 seenScale{1.f};
  Vector3 approach{0.f};  // linear velocity going into the contact solver this step
};

struct Impl {
  Impl();
  ~Impl();
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btBroadphaseInterface> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::vector<std::unique_ptr<BodyRec>> bodies;
  std::vector<std::unique_ptr<ColliderRec>> colliders;
  std::vector<WheelCollider*> wheels;
  bool layersDirty = false;
  bool unsettled = false;  // a collider lost its place or a body its colliders since the last Settle
  long long syncedFrame = -1;
  float accumulator = 0.f;  // game time since the last step, for interpolation

  // Pairs touching after the last step, by collider instance ids.
  struct PairKey {
    uint64_t a, b;
    bool operator==(const PairKey&) const = default;
  };
  struct PairHash {
    size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
  };
  struct PairState {
    Ptr<Collider> a, b;
    bool trigger = false;
  };
  // The maps' nodes come from this pool and go back to it when cleared, so a steady step allocates
  // nothing; declared before the maps, which return their nodes on destruction.
  std::pmr::unsynchronized_pool_resource pairPool;
  using PairMap = std::pmr::unordered_map<PairKey, PairState, PairHash>;
  PairMap touching{&pairPool};
  std::vector<PairKey> touchingOrder;  // detection order, so callbacks come in a fixed order

  // Scratch of the step, its contact callbacks and the rays, kept for its capacity.
  struct FoundPair {
    ColliderRec* a = nullptr;
    ColliderRec* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> points;
  };
  struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    Kind kind;
    Ptr<Collider> a, b;
    int found = -1;  // the pair in found whose points (normals towards a) it carries; -1: none
    Vector3 velocityA{0.f}, velocityB{0.f};
  };
  struct RayHit {
    float distance;
    ColliderRec* collider;
    btVector3 normal;
  };
  std::vector<FoundPair> found;  // the first foundCount are this step's
  size_t foundCount = 0;
  std::pmr::unordered_map<PairKey, size_t, PairHash> foundIndex{&pairPool};
  PairMap nowTouching{&pairPool};
  std::vector<PairKey> nowOrder;
  std::vector<ContactEvent> events;
  std::vector<Ptr<Component>> receivers;  // of the send under way, past the end it found
  Collision collision;
  std::vector<WheelCollider*> stepWheels;
  std::vector<const btCollisionObject*> rayCandidates;
  std::vector<RayHit> rayHits;
  std::vector<RaycastHit> rayOut;
  // Shapes replaced during a step: Bullet may still point at them until the body is rebuilt.
  std::vector<std::unique_ptr<btCollisionShape>> graveyard;

  BodyRec* BodyOf(const Rigidbody* rb) const;
  void Place(ColliderRec* c, BodyRec* owner, bool rebuildOwner);
  void Unplace(ColliderRec* c);
  void AddSingle(ColliderRec* c);
  void AddBodyToWorld(BodyRec* b);
  void RemoveBodyFromWorld(BodyRec* b);
  void ApplyMass(BodyRec* b);
  void ApplyGravity(BodyRec* b);
  void Rebuild(BodyRec* b);
  bool RefreshShape(ColliderRec* c);
  // Places colliders whose body left and rebuilds bodies whose colliders left.
  void Settle();
  void SyncAll();
  // Before a query: pushes to Bullet only the poses of transforms moved since they were last seen
  // (settings wait for the step).
  void SyncMoved();
  void SyncBody(BodyRec* b);
  void SyncSingle(ColliderRec* c);
  void WriteBack();
  void Contacts();
  void Send(GameObject* go, const ContactEvent& e, Collider* self, Collider* other, bool selfIsA);
  void SendSide(const ContactEvent& e, Collider* self, Collider* other, bool selfIsA);
  // The nearest hit, or with all every hit nearest first, into out (emptied first).
  void CastRay(const PhysicsWorld::Ray& ray, bool all, std::vector<RaycastHit>& out);
  // The nearest hit; hit is left as it was on a miss.
  bool CastNearest(const PhysicsWorld::Ray& ray, RaycastHit* hit);
};

// Rec behind a Bullet collision object.
inline Rec* RecOf(const btCollisionObject* o) { return o ? static_cast<Rec*>(o->getUserPointer()) : nullptr; }
// The collider behind a Bullet object, and for a body the child shape index.
ColliderRec* ColliderAt(const btCollisionObject* o, int childIndex);

// Whether any layer of bits a collides with any layer of bits b under the current switch.
bool LayersCollide(uint32_t a, uint32_t b);

}  // namespace eng::physics_detail
