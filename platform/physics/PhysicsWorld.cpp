/*
 * Mirrors registered rigid bodies, colliders and wheels into a Bullet world and steps it. A body
 * or collider points at its record through rec_, and the Bullet object points back through its
 * user pointer. A step syncs game state into Bullet, probes the wheels and applies their forces,
 * simulates, writes poses back to the transforms and then sends contact callbacks. Queries between
 * steps first push moved transforms. Removing a component leaves colliders without a place and
 * bodies marked dirty, and Settle mends both before the next step or ray.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory_resource>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace eng {

using namespace physics_detail;

namespace physics_detail {

namespace {

constexpr float kTeleportDistance = 5.f;  // a kinematic body moved farther in one step jumps there
// Gives an unlimited ray a finite end point, which CastRay computes as origin plus direction times
// distance.
constexpr float kMaxRayLength = 1e5f;
// Bullet multiplies the two frictions of a contact; this gives 0.6 for two default surfaces.
constexpr float kSurfaceFriction = 0.7745967f;

bool IsDynamic(const Rec* r) {
  return r->kind == Rec::Kind::Body && !static_cast<const BodyRec*>(r)->kinematic;
}

// A static collider has no owner, so two static colliders both give null here; PairAllowed must
// not take that for a shared body.
const BodyRec* BodyOfRec(const Rec* r) {
  if (r->kind == Rec::Kind::Body) return static_cast<const BodyRec*>(r);
  return static_cast<const ColliderRec*>(r)->owner;
}

// Decides whether Bullet may form a pair at all. A trigger needs a body on at least one side, and
// a kinematic one will do, so a carried trigger is paired with static colliders. Two solid objects
// need a dynamic side, so kinematic against static is dropped. The layer bits of a body are the
// union over its solids, which makes this a coarse test that ChildShapesCollide narrows per child.
bool PairAllowed(const Rec* a, const Rec* b) {
  if (!a || !b) return false;
  if (!LayersCollide(a->layerBits, b->layerBits)) return false;
  const BodyRec* ba = BodyOfRec(a);
  const BodyRec* bb = BodyOfRec(b);
  if (ba && ba == bb) return false;  // a body's own colliders never meet
  if (a->trigger || b->trigger) return ba || bb;
  return IsDynamic(a) || IsDynamic(b);
}

// Bullet asks this as two proxies begin to overlap and keeps an accepted pair without asking
// again, which is why a changed layer or layer switch makes the sync re-add objects.
struct Filter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return PairAllowed(RecOf(static_cast<const btCollisionObject*>(p0->m_clientObject)),
                       RecOf(static_cast<const btCollisionObject*>(p1->m_clientObject)));
  }
};

// Child shapes of bodies may sit on other layers than their siblings.
bool ChildShapesCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* r0 = static_cast<const ColliderRec*>(s0->getUserPointer());
  auto* r1 = static_cast<const ColliderRec*>(s1->getUserPointer());
  // RefreshShape puts the collider's record in the user pointer of its shape. For a shape without
  // one, such as a compound, the broadphase filter's answer stands.
  if (!r0 || !r1) return true;
  return LayersCollide(1u << r0->layer, 1u << r1->layer);
}

// Forces and drag, integrated before Bullet solves contacts: v <- (v + a dt) / (1 + drag dt).
void PreTick(btDynamicsWorld* w, btScalar dt) {
  auto* impl = static_cast<Impl*>(w->getWorldUserInfo());
  for (auto& b : impl->bodies) {
    btRigidBody* body = b->body.get();
    // The velocity going into the contact solver, which Contacts later reports as the impact
    // velocity: after solving, a body that hit a wall would already have been stopped. A sleeping
    // body stays at zero.
    b->approach = Vector3(0.f);
    if (b->inWorld && b->kinematic) b->approach = FromBt(body->getLinearVelocity());
    if (!b->inWorld || b->kinematic || !body->isActive()) continue;
    // Bullet has already put the body's gravity into the total force, so this integrates gravity
    // and applied forces together. Clearing the forces afterwards keeps the solver from adding
    // them a second time.
    btVector3 v = body->getLinearVelocity() + body->getTotalForce() * (body->getInvMass() * dt);
    btVector3 av = body->getAngularVelocity() + body->getInvInertiaTensorWorld() * body->getTotalTorque() * dt;
    body->clearForces();
    // With v = 10, a = -9.81, dt = 0.02 and drag = 0.5 this gives (10 - 0.1962) / 1.01 = 9.707.
    // Dividing cannot turn the velocity round however large the drag is, and a negative drag
    // counts as zero.
    v /= 1.f + std::max(0.f, b->rb->drag) * dt;
    av /= 1.f + std::max(0.f, b->rb->angularDrag) * dt;
    body->setLinearVelocity(v);
    body->setAngularVelocity(av);
    b->approach = FromBt(v);
  }
}

// Rebuild weighs collider centres by this volume to derive a centre of mass, so what matters is
// the ratio between the colliders of one body.
float ShapeVolume(const ColliderShape& s, const Vector3& scale) {
  constexpr float kPi = 3.14159265f;
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const Vector3 e = s.size * scale;
      return std::abs(e.x * e.y * e.z);
    }
    case ColliderShape::Kind::Sphere: {
      // A sphere cannot be stretched along one axis, so the largest scale sets the radius: 0.5 at
      // scale (1, 2, 1) gives 1. MakeShape follows the same rule.
      const float r = s.size.x * std::max({scale.x, scale.y, scale.z});
      return 4.f / 3.f * kPi * r * r * r;
    }
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(static_cast<int>(s.size.z), 0, 2);
      // The two axes across the capsule set its radius; for axis 1 they are 2 and 0.
      const float r = s.size.x * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      // The height includes both caps, so the cylinder is the height less two radii: height 2 and
      // radius 0.5 at scale 1 leave 1. A height below the diameter clamps to zero and leaves a
      // sphere.
      const float cyl = std::max(s.size.y * scale[axis] - 2.f * r, 0.f);
      return kPi * r * r * cyl + 4.f / 3.f * kPi * r * r * r;
    }
    case ColliderShape::Kind::None:
      break;
  }
  return 0.f;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const Vector3& scale) {
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      // The floor keeps a box with a zero edge from losing a dimension, and the absolute value
      // takes care of a negative size or scale.
      const Vector3 half = glm::max(glm::abs(s.size * scale) * 0.5f, Vector3(1e-3f));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // A thin box gets a smaller margin, at most half its smallest half extent: a half extent of
      // 0.02 gives 0.01. btBoxShape takes the margin out of its core, so the outer size stays as
      // asked.
      box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(1e-3f, s.size.x * std::max({scale.x, scale.y, scale.z})));
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(static_cast<int>(s.size.z), 0, 2);
      const float r = std::max(1e-3f, s.size.x * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
      // Bullet's capsules take the distance between the two cap centres, not the total height.
      const float cyl = std::max(s.size.y * scale[axis] - 2.f * r, 0.f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
      return std::make_unique<btCapsuleShape>(r, cyl);
    }
    case ColliderShape::Kind::None:
      break;
  }
  // RefreshShape replaces this null with an empty shape, so a refreshed record has a shape to hand
  // to Bullet.
  return nullptr;
}

Vector3 AbsScale(const Transform* t) { return glm::abs(t->lossyScale()); }

Pose FrameOf(const Rigidbody* rb) { return {rb->transform()->position(), rb->transform()->rotation()}; }

// Pose of a collider's centre in its body's (unscaled) frame, composed from local values so that an
// unchanged hierarchy gives bit-identical results every step.
Pose LocalPose(const Collider* c, const Transform* body) {
  Vector3 p = c->center;
  Quaternion q(1.f, 0.f, 0.f, 0.f);
  const Transform* t = c->transform();
  for (; t && t != body; t = t->parent()) {
    // Moves the offset up one level: scaled, rotated, then shifted. A centre of (1, 0, 0) on a
    // child scaled by 2 at local position (0, 1, 0), without rotation, becomes (2, 1, 0).
    p = t->localPosition + t->localRotation * (t->localScale * p);
    q = t->localRotation * q;
  }
  if (!t) {
    // Not below the body: go through world space.
    const Vector3 w = c->transform()->TransformPoint(c->center);
    const Quaternion inv = glm::inverse(body->rotation());
    return {inv * (w - body->position()), inv * c->transform()->rotation()};
  }
  // The loop stops before the body's own transform, so the body's scale is applied here; Bullet's
  // frame for the body carries no scale.
  return {body->lossyScale() * p, q};
}

Pose WorldPose(const Collider* c) { return {c->transform()->TransformPoint(c->center), c->transform()->rotation()}; }

// NaN fails Near against any pose, so a solid that was placed without a rebuild counts as moved at
// the next sync.
void Invalidate(Pose& p) { p.position = Vector3(std::nanf("")); }

// Bullet allocates whenever two objects start to overlap and as proxies move between its broadphase
// trees. Its blocks come from a pool that keeps freed ones for reuse, so a steady step takes nothing
// from the heap. Installed by the first world, before Bullet allocates (each block must go back to the
// allocator that made it), and kept for the process: later worlds reuse the pool's blocks.
std::pmr::memory_resource& BulletPool() {
  // The pool is not deleted, so blocks that Bullet frees during static destruction still have
  // somewhere to go. It is asked to pool blocks up to 65536 bytes, with larger ones going to the
  // upstream resource; the zero leaves the chunk size to the library.
  static auto* pool = new std::pmr::synchronized_pool_resource(std::pmr::pool_options{0, size_t{1} << 16});
  return *pool;
}

// A block carries its header size and total size just before the address Bullet gets, since the free
// call is given the address alone.
constexpr size_t kMinBlockHeader = 2 * sizeof(size_t);

void* BulletAlloc(size_t size, int alignment) {
  // The header is a power of two no smaller than the alignment or the two stored numbers, so block
  // + head keeps the alignment. With an 8-byte size_t, size 100 and alignment 16 give a head of 16
  // and a total of (16 + 100 + 15) / 16 * 16 = 128.
  const size_t head = std::bit_ceil(std::max(static_cast<size_t>(std::max(alignment, 1)), kMinBlockHeader));
  // A whole number of alignments: the pool aligns its blocks only as far as their size allows.
  const size_t total = (head + size + head - 1) / head * head;
  char* block = static_cast<char*>(BulletPool().allocate(total, head));
  // The two numbers sit directly below the returned address however large the header is, so
  // BulletFree finds them without knowing the alignment.
  size_t* meta = reinterpret_cast<size_t*>(block + head) - 2;
  meta[0] = head;
  meta[1] = total;
  return block + head;
}

void BulletFree(void* p) {
  if (!p) return;
  const size_t* meta = static_cast<const size_t*>(p) - 2;
  const size_t head = meta[0], total = meta[1];
  // A memory resource must get back the size and alignment it was asked for. Both were copied out
  // first, since they live inside the block being released.
  BulletPool().deallocate(static_cast<char*>(p) - head, total, head);
}

}  // namespace

// The local static makes the hook go in once per process, however many worlds are created. The
// PhysicsWorld constructor calls this before it creates Impl, so the Bullet objects made there
// already use the pool.
void InstallBulletPool() {
  static const bool installed = [] {
    btAlignedAllocSetCustomAligned(&BulletAlloc, &BulletFree);
    return true;
  }();
  (void)installed;
}

// The tolerance grows with the distance from the origin, as the spacing of floats does: at 1000
// units it is 1e-5 + 1e-3 = 0.00101. The negated comparison makes NaN count as far apart. The dot
// product is taken without its sign because q and -q are the same rotation.
bool Near(const Pose& a, const Pose& b) {
  const Vector3 d = a.position - b.position;
  const float tol = 1e-5f + 1e-6f * glm::length(b.position);
  if (!(glm::dot(d, d) <= tol * tol)) return false;
  return std::abs(glm::dot(a.rotation, b.rotation)) > 1.f - 1e-6f;
}

// Bullet reports a child index of -1 for a shape that is not part of a compound; for a body such
// an index falls back to the first solid, so the contact still names a collider. A body without
// solids gives null, and Contacts drops the point.
ColliderRec* ColliderAt(const btCollisionObject* o, int childIndex) {
  Rec* r = RecOf(o);
  if (!r) return nullptr;
  if (r->kind == Rec::Kind::Single) return static_cast<ColliderRec*>(r);
  auto* b = static_cast<BodyRec*>(r);
  if (b->solids.empty()) return nullptr;
  if (childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) childIndex = 0;
  return b->solids[static_cast<size_t>(childIndex)];
}

Impl::Impl() {
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  world->setGravity(btVector3(0, 0, 0));  // each body carries its own
  // With this off Bullet refreshes the bounds of active objects only, so moving a resting static
  // collider needs a call to updateSingleAabb, as SyncSingle makes.
  world->setForceUpdateAllAabbs(false);
  filter = std::make_unique<Filter>();
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  // The last argument asks for the call before collision detection and solving, where PreTick must
  // integrate the forces; this becomes the user info it reads back.
  world->setInternalTickCallback(&PreTick, this, true);
  // Both are global pointers in Bullet and apply to any world in the process, so the callback
  // takes its state from the shapes and the global layer matrix instead of from an Impl.
  gCompoundChildShapePairCallback = &ChildShapesCollide;
  gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
}

Impl::~Impl() {
  // Members are destroyed in reverse order, the records before the world, so the world has to let
  // go of their objects here while both still exist.
  for (auto& b : bodies)
    if (b->inWorld) world->removeRigidBody(b->body.get());
  for (auto& c : colliders)
    if (c->inWorld) world->removeCollisionObject(c->object.get());
}

BodyRec* Impl::BodyOf(const Rigidbody* rb) const { return rb ? rb->rec_ : nullptr; }

}  // namespace physics_detail

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_((physics_detail::InstallBulletPool(), std::make_unique<Impl>())) {}

PhysicsWorld::~PhysicsWorld() { Clear(); }

btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() { return impl_->world.get(); }

void PhysicsWorld::Clear() {
  Impl& im = *impl_;
  for (auto& b : im.bodies) {
    if (b->inWorld) im.world->removeRigidBody(b->body.get());
    b->inWorld = false;
    // The components can live on after this, so their pointers to the records are cleared before
    // the records go; a later Remove then finds nothing and returns.
    b->rb->rec_ = nullptr;
    ++Collider::bodiesVersion_;
  }
  for (auto& c : im.colliders) {
    if (c->inWorld) im.world->removeCollisionObject(c->object.get());
    c->inWorld = false;
    c->collider->rec_ = nullptr;
  }
  for (WheelCollider* w : im.wheels) w->registered_ = false;
  im.bodies.clear();
  im.colliders.clear();
  im.wheels.clear();
  im.touching.clear();
  im.touchingOrder.clear();
  im.graveyard.clear();
  im.accumulator = 0.f;
  im.syncedFrame = -1;
  Physics::ResetSettings();
  // ResetSettings can come back through LayerMatrixChanged and set this flag, so it is cleared
  // afterwards.
  im.layersDirty = false;
  im.unsettled = false;
}

void PhysicsWorld::LayerMatrixChanged() { impl_->layersDirty = true; }

// --- bodies ---------------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody* rb) {
  Impl& im = *impl_;
  if (rb->rec_) return;
  auto rec = std::make_unique<BodyRec>();
  BodyRec* b = rec.get();
  b->rb = rb;
  b->transform = rb->transform();
  // Mass 1 and the empty shape hold the place until Rebuild sets the real shape, mass and inertia.
  // The null motion state leaves the transfer of poses to SyncBody and WriteBack.
  btRigidBody::btRigidBodyConstructionInfo ci(1.f, nullptr, &b->empty, btVector3(1, 1, 1));
  ci.m_friction = kSurfaceFriction;
  ci.m_linearSleepingThreshold = 0.1f;
  ci.m_angularSleepingThreshold = 0.1f;
  b->body = std::make_unique<btRigidBody>(ci);
  b->body->setUserPointer(b);
  // Without this flag addRigidBody would overwrite the body's gravity with the world's, which is
  // zero.
  b->body->setFlags(b->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b->index = im.bodies.size();
  im.bodies.push_back(std::move(rec));
  rb->rec_ = b;
  // Comes after rec_ is set and before the loop below: attachedRigidbody accepts a body only when
  // it has a record, and answers cached earlier must lapse for the loop to see rb.
  ++Collider::bodiesVersion_;

  // Colliders already in the world that now belong to this body.
  for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(false)) {
    ColliderRec* cr = c->rec_;
    // A collider below a nearer registered body is left alone, since attachedRigidbody then names
    // that body and not rb.
    if (!cr || cr->owner == b || c->attachedRigidbody() != rb) continue;
    im.Unplace(cr);
    // No rebuild per collider: the Rebuild after the loop takes them all in at once.
    im.Place(cr, b, false);
  }
  im.Rebuild(b);
  // Rebuild restores a velocity only to a body that was already in the world, so a new one gets
  // the velocity kept on the component here.
  b->body->setLinearVelocity(ToBt(rb->velocity_));
  b->body->setAngularVelocity(ToBt(rb->angularVelocity_));
}

void PhysicsWorld::Remove(Rigidbody* rb) {
  Impl& im = *impl_;
  BodyRec* b = rb->rec_;
  if (!b) return;
  im.RemoveBodyFromWorld(b);
  rb->rec_ = nullptr;
  ++Collider::bodiesVersion_;
  rb->velocity_ = rb->angularVelocity_ = Vector3(0.f);
  // Its colliders find their new place at the next sync: the hierarchy may be half torn down now.
  std::vector<ColliderRec*> moved = b->solids;
  moved.insert(moved.end(), b->triggers.begin(), b->triggers.end());
  // Works on a copy because Unplace erases from the body's own lists. Each collider is left with
  // neither owner nor object, which is how Settle recognises it.
  for (ColliderRec* c : moved) im.Unplace(c);
  const size_t i = b->index;
  // The last record takes the freed slot and learns its new index, so removal does not shift the
  // others. If b is the last one the swap changes nothing. pop_back destroys b, so nothing may use
  // it afterwards.
  std::swap(im.bodies[i], im.bodies.back());
  im.bodies[i]->index = i;
  im.bodies.pop_back();
}

namespace physics_detail {

// Gives a collider its home: a child of the owner's compound, a trigger object listed with the
// owner, or a static object. It must not have one yet, since nothing here removes an earlier
// place. With rebuildOwner false the caller has to rebuild the owner, whose compound does not hold
// the new child so far.
void Impl::Place(ColliderRec* c, BodyRec* owner, bool rebuildOwner) {
  c->owner = owner;
  Invalidate(c->pose);
  if (owner && !c->trigger) {
    owner->solids.push_back(c);
    if (rebuildOwner) Rebuild(owner);
    return;
  }
  if (owner) owner->triggers.push_back(c);
  c->object = std::make_unique<btCollisionObject>();
  c->object->setCollisionShape(c->shape.get());
  c->object->setUserPointer(c);
  c->object->setFriction(kSurfaceFriction);
  if (c->trigger)
    c->object->setCollisionFlags(c->object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // The user pointer, layer bits and pose must be set before AddSingle, as adding an object can
  // run the pair filter at once, and the filter reads the record.
  c->layerBits = 1u << c->layer;
  c->pose = WorldPose(c->collider);
  c->object->setWorldTransform(ToBt(c->pose.position, c->pose.rotation));
  AddSingle(c);
}

void Impl::AddSingle(ColliderRec* c) {
  world->addCollisionObject(c->object.get());
  // Static objects rest; those moving with a body stay awake so they meet static ones.
  c->object->forceActivationState(c->owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c->inWorld = true;
}

// Takes a collider out of Bullet or out of its body and leaves it with neither owner nor object.
// The trigger flag must still have the value the collider was placed with, because it selects the
// list to erase from.
void Impl::Unplace(ColliderRec* c) {
  if (c->object) {
    if (c->inWorld) world->removeCollisionObject(c->object.get());
    c->inWorld = false;
    c->object.reset();
  }
  unsettled = true;
  if (BodyRec* b = c->owner) {
    auto& list = c->trigger ? b->triggers : b->solids;
    if (auto it = std::find(list.begin(), list.end(), c); it != list.end()) {
      list.erase(it);
      // Rebuilt at the next sync; its compound keeps pointing at this shape until then.
      if (!c->trigger) b->dirty = true;
    }
  }
  c->owner = nullptr;
  c->child = -1;
}

void Impl::RemoveBodyFromWorld(BodyRec* b) {
  if (b->inWorld) world->removeRigidBody(b->body.get());
  b->inWorld = false;
}

void Impl::AddBodyToWorld(BodyRec* b) {
  world->addRigidBody(b->body.get());
  b->inWorld = true;
  // A kinematic body has to stay awake so that its moves are taken up. The state would stick once
  // the body turns dynamic and keep it from sleeping, so it is put back; setActivationState
  // refuses to leave DISABLE_DEACTIVATION, hence the forced call.
  if (b->kinematic) b->body->forceActivationState(DISABLE_DEACTIVATION);
  else if (b->body->getActivationState() == DISABLE_DEACTIVATION) b->body->forceActivationState(ACTIVE_TAG);
}

void Impl::ApplyMass(BodyRec* b) {
  Rigidbody* rb = b->rb;
  btRigidBody* body = b->body.get();
  b->mass = rb->mass;
  b->kinematic = rb->isKinematic;
  // Bullet takes a mass of zero to mean static, so a dynamic body keeps at least a tiny mass.
  const float m = std::max(rb->mass, 1e-4f);
  // A body without solids keeps this inertia, so a torque can still turn it.
  btVector3 inertia(m, m, m);
  if (!b->solids.empty()) b->compound->calculateLocalInertia(m, inertia);
  if (b->kinematic) {
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Zero mass makes the inverse mass zero, so contacts cannot push a kinematic body.
    body->setMassProps(0.f, btVector3(0, 0, 0));
  } else {
    body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setMassProps(m, inertia);
  }
  body->updateInertiaTensor();
  // Follows the kinematic flag set above, on which ApplyGravity depends: a body turned kinematic
  // gets none, and one turned back gets its gravity again.
  ApplyGravity(b);
}

void Impl::ApplyGravity(BodyRec* b) {
  // What was pushed is remembered, so SyncBody can notice a change of the flag or of the global
  // gravity by comparing.
  b->gravity = b->rb->useGravity;
  b->gravityVector = Physics::gravity;
  const bool on = b->gravity && !b->kinematic;
  b->body->setGravity(on ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
}

// Builds a body's compound, centre of mass, mass and pose anew from its solids. The body leaves
// the world meanwhile, which makes Bullet drop the pairs and contact data that refer to old child
// shapes; it comes back at the transform's pose, and a dynamic body that was in keeps its
// velocity.
void Impl::Rebuild(BodyRec* b) {
  Rigidbody* rb = b->rb;
  btRigidBody* body = b->body.get();
  const btVector3 v = body->getLinearVelocity(), av = body->getAngularVelocity();
  const bool wasIn = b->inWorld;
  RemoveBodyFromWorld(b);
  b->dirty = false;

  const Pose frame = FrameOf(rb);
  Vector3 weighted(0.f);
  float volume = 0.f;
  for (ColliderRec* s : b->solids) {
    RefreshShape(s);
    s->pose = LocalPose(s->collider, rb->transform());
    // The floor keeps the sum of volumes above zero when all solids are flat or empty. Solids of
    // volume 1 at x = 0 and volume 3 at x = 4 put the centre at x = 12 / 4 = 3.
    const float vol = std::max(ShapeVolume(s->shapeKey, s->scale), 1e-9f);
    weighted += s->pose.position * vol;
    volume += vol;
  }
  b->comExplicit = rb->centerOfMassSet_;
  b->com = rb->centerOfMassSet_ ? rb->centerOfMass_ : (volume > 0.f ? weighted / volume : Vector3(0.f));

  // The body still points at the former compound until setCollisionShape, so that one is kept
  // alive until then.
  auto old = std::move(b->compound);
  b->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b->solids.size()));
  b->layerBits = 0;
  b->childSolids = false;
  for (size_t i = 0; i < b->solids.size(); ++i) {
    ColliderRec* s = b->solids[i];
    if (s->transform != b->transform) b->childSolids = true;
    s->child = static_cast<int>(i);
    // Bullet puts a body's origin at its centre of mass. The children are therefore shifted back
    // by com, and the world pose is moved out by the rotated com wherever one is set, so the
    // colliders end up where the transforms say.
    b->compound->addChildShape(ToBt(s->pose.position - b->com, s->pose.rotation), s->shape.get());
    b->layerBits |= 1u << s->layer;
  }
  body->setCollisionShape(b->solids.empty() ? static_cast<btCollisionShape*>(&b->empty) : b->compound.get());
  old.reset();
  ApplyMass(b);

  if (!b->solids.empty()) {
    // Continuous collision for bodies that move more than half their thickness in a step.
    btVector3 lo, hi;
    b->compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 e = hi - lo;
    const float thin = std::max(0.01f, std::min({e.x(), e.y(), e.z()}));
    // For a compound whose bounds measure 0.2 at their thinnest, the threshold is 0.1 and the
    // swept sphere has a radius of 0.04.
    body->setCcdMotionThreshold(0.5f * thin);
    body->setCcdSweptSphereRadius(0.2f * thin);
  }

  const btTransform t = ToBt(frame.position + frame.rotation * b->com, frame.rotation);
  body->setWorldTransform(t);
  body->setInterpolationWorldTransform(t);
  // All three poses restart at the same frame, so Animate does not blend across the rebuild and
  // the next sync sees no move by game code.
  b->written = b->previous = b->current = frame;
  AddBodyToWorld(b);
  if (wasIn && !b->kinematic) {
    body->setLinearVelocity(v);
    body->setAngularVelocity(av);
  }
  // A new shape can leave a resting body without support, so it is woken to find out.
  body->activate(true);
  if (b->kinematic) body->forceActivationState(DISABLE_DEACTIVATION);
}

// Rebuilds the collider's shape when its kind, size or scale changed. Returns whether it did.
bool Impl::RefreshShape(ColliderRec* c) {
  // A true result obliges the caller to put the new shape to use: SyncBody and SyncMoved rebuild
  // the body, SyncSingle adds the object again. Rebuild itself can ignore it, since it attaches
  // the current shapes anyway.
  const ColliderShape key = c->collider->Shape();
  const Vector3 scale = AbsScale(c->collider->transform());
  if (c->shape && key == c->shapeKey && scale == c->scale) return false;
  c->shapeKey = key;
  c->scale = scale;
  // The old shape is not freed yet, because a compound or collision object still points at it
  // until the caller has replaced it.
  if (c->shape) graveyard.push_back(std::move(c->shape));
  c->shape = MakeShape(key, scale);
  if (!c->shape) c->shape = std::make_unique<btEmptyShape>();
  c->shape->setUserPointer(c);
  return true;
}

// --- per-step sync ----------------------------------------------------------------------------

void Impl::Settle() {
  if (!unsettled) return;
  unsettled = false;
  // Placing a solid with its new body rebuilds that body and clears its dirty flag, so the second
  // loop is left with bodies that lost a solid and gained none.
  for (auto& c : colliders)
    if (!c->owner && !c->object) Place(c.get(), BodyOf(c->collider->attachedRigidbody()), true);
  for (auto& b : bodies)
    if (b->dirty) Rebuild(b.get());
}

void Impl::SyncAll() {
  // Nothing here writes a transform.
  const Transform::ReadPass pass;
  // Comes first, so that the loops below find a collider either in a body's list or with an object
  // of its own.
  Settle();
  if (layersDirty) {
    // Pairs were accepted under the old switch: have the broadphase look again.
    layersDirty = false;
    for (auto& b : bodies)
      if (b->inWorld) {
        RemoveBodyFromWorld(b.get());
        AddBodyToWorld(b.get());
      }
    for (auto& c : colliders)
      if (c->inWorld) {
        world->removeCollisionObject(c->object.get());
        AddSingle(c.get());
      }
  }
  // Triggers switched on or off change where a collider lives.
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderRec* c = colliders[i].get();
    if (c->trigger != c->collider->isTrigger) {
      // Unplace clears the owner, so it is kept here. The flag changes between the two calls
      // because Unplace needs the old value to find the right list and Place the new one to choose
      // it.
      BodyRec* owner = c->owner;
      Unplace(c);
      c->trigger = c->collider->isTrigger;
      Place(c, owner, true);
    }
  }
  for (size_t i = 0; i < bodies.size(); ++i) SyncBody(bodies[i].get());
  for (auto& c : colliders)
    if (c->object) SyncSingle(c.get());
  syncedFrame = Time::frameCount;
  // Every compound has been rebuilt from live shapes by now.
  graveyard.clear();
}

// Brings one body up to date by the least work that will do: a Rebuild when a solid or the centre
// of mass changed, a re-add when the kinematic flag flipped, otherwise plain setters for mass and
// gravity. Afterwards it takes up a pose asked for by a move request or set on the transform.
void Impl::SyncBody(BodyRec* b) {
  Rigidbody* rb = b->rb;
  btRigidBody* body = b->body.get();
  bool rebuild = rb->centerOfMassSet_ != b->comExplicit || (rb->centerOfMassSet_ && rb->centerOfMass_ != b->com);
  for (ColliderRec* s : b->solids) {
    // The layer is part of the body's layerBits and of the pairs Bullet has accepted, so a change
    // takes a rebuild.
    if (s->layer != s->collider->gameObject()->layer) {
      s->layer = s->collider->gameObject()->layer;
      rebuild = true;
    }
    if (RefreshShape(s)) rebuild = true;
    // Skipped once a rebuild is due, since Rebuild works out the local poses itself.
    if (!rebuild && !Near(LocalPose(s->collider, rb->transform()), s->pose)) rebuild = true;
  }
  if (rebuild) {
    Rebuild(b);
  } else if (rb->isKinematic != b->kinematic) {
    // Bullet sorts a body into its lists and filter groups by its flags as it is added, so the
    // kinematic flag has to change while the body is out of the world.
    RemoveBodyFromWorld(b);
    ApplyMass(b);
    const Pose frame = FrameOf(rb);
    const btTransform t = ToBt(frame.position + frame.rotation * b->com, frame.rotation);
    body->setWorldTransform(t);
    body->setInterpolationWorldTransform(t);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    b->written = b->previous = b->current = frame;
    AddBodyToWorld(b);
    body->activate(true);
  } else {
    if (rb->mass != b->mass) ApplyMass(b);
    if (rb->useGravity != b->gravity || Physics::gravity != b->gravityVector) ApplyGravity(b);
  }

  // The transform gives the pose and a move request overrides its own half: with a requested
  // position alone, the rotation still comes from the transform. A request is used up by one sync.
  Pose target = FrameOf(rb);
  const bool moved = b->hasMovePosition || b->hasMoveRotation;
  if (b->hasMovePosition) target.position = b->movePosition;
  if (b->hasMoveRotation) target.rotation = b->moveRotation;
  b->hasMovePosition = b->hasMoveRotation = false;
  b->movedThisStep = moved;
  const btTransform t = ToBt(target.position + target.rotation * b->com, target.rotation);
  if (b->kinematic) {
    // Bullet derives the kinematic velocity from the previous pose.
    const bool jump = glm::length(target.position - b->written.position) > kTeleportDistance;
    body->setWorldTransform(t);
    // Moving the interpolation pose along makes the difference zero, so a jump of more than 5
    // units gives no velocity that would fling whatever the body touches. Without a jump, 0.1
    // units in a step of 0.02 read as 5 units per second.
    if (jump) body->setInterpolationWorldTransform(t);
    b->written = target;
    world->updateSingleAabb(body);
  } else if (moved || !Near(target, b->written)) {
    // A dynamic body is set down at the target at once and keeps its velocity. Its interpolation
    // poses restart there too, so the jump is not drawn as a slide.
    body->setWorldTransform(t);
    body->setInterpolationWorldTransform(t);
    body->activate(true);
    b->written = b->previous = b->current = target;
    world->updateSingleAabb(body);
  }
}

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
  // Compares bytes and not values, so NaN equals itself and 0 differs from -0. A needless mismatch
  // costs no more than the longer check.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Impl::SyncMoved() {
  // Nothing here writes a transform.
  const Transform::ReadPass pass;
  Settle();
  for (size_t i = 0; i < bodies.size(); ++i) {
    BodyRec* b = bodies[i].get();
    if (!b->inWorld) continue;
    const Transform* tr = b->transform;
    // A root body with unchanged local values has an unchanged world pose, so it is passed over
    // without asking for its world stamp. Solids on child objects rule this shortcut out, because
    // they can move while the body's transform stays the same.
    if (b->seenRoot && !b->childSolids && !tr->parent() && SameBits(b->seenPosition, tr->localPosition) &&
        SameBits(b->seenRotation, tr->localRotation) && SameBits(b->seenScale, tr->localScale))
      continue;
    bool reshaped = false;
    for (size_t k = 0; b->childSolids && k < b->solids.size(); ++k) {
      ColliderRec* s = b->solids[k];
      const Transform* st = s->transform;
      if (st == tr) continue;
      const uint64_t stamp = st->worldStamp();
      if (stamp == s->seenStamp) continue;
      // Stored even when a change was already found, since the Rebuild to come covers this solid
      // too and the next query need not check it again.
      s->seenStamp = stamp;
      if (!reshaped && (RefreshShape(s) || !Near(LocalPose(s->collider, tr), s->pose))) reshaped = true;
    }
    const uint64_t stamp = tr->worldStamp();
    if (reshaped) {
      Rebuild(b);
    } else if (stamp != b->seenStamp) {
      const Pose target = FrameOf(b->rb);
      if (!Near(target, b->written)) {
        btRigidBody* body = b->body.get();
        const btTransform t = ToBt(target.position + target.rotation * b->com, target.rotation);
        body->setWorldTransform(t);
        if (b->kinematic) {
          // The step takes it from here, and derives the kinematic velocity from the previous pose.
          if (glm::length(target.position - b->written.position) > kTeleportDistance)
            body->setInterpolationWorldTransform(t);
        } else {
          body->setInterpolationWorldTransform(t);
          body->activate(true);
          b->previous = b->current = target;
        }
        b->written = target;
        world->updateSingleAabb(body);
      }
    }
    // Remembered whether or not a pose was pushed. A shift within Near's tolerance leaves written
    // as it was, so slow drift adds up against it and is pushed once it is large enough.
    b->seenStamp = stamp;
    b->seenRoot = !tr->parent();
    b->seenPosition = tr->localPosition;
    b->seenRotation = tr->localRotation;
    b->seenScale = tr->localScale;
  }
  for (auto& c : colliders)
    if (c->object) {
      const uint64_t stamp = c->transform->worldStamp();
      // A collider whose transform did not move is passed over, so a new size or layer on it waits
      // for SyncAll.
      if (stamp == c->seenStamp) continue;
      c->seenStamp = stamp;
      SyncSingle(c.get());
    }
}

void Impl::SyncSingle(ColliderRec* c) {
  Collider* col = c->collider;
  const int layer = col->gameObject()->layer;
  const bool reshaped = RefreshShape(c);
  if (reshaped || layer != c->layer) {
    c->layer = layer;
    c->layerBits = 1u << layer;
    // Shape and layer both shaped the pairs Bullet holds for this object, so it leaves the world
    // and comes back with the filter asked afresh.
    if (c->inWorld) world->removeCollisionObject(c->object.get());
    c->object->setCollisionShape(c->shape.get());
    AddSingle(c);
  }
  const Pose p = WorldPose(col);
  if (!Near(p, c->pose)) {
    c->pose = p;
    c->object->setWorldTransform(ToBt(p.position, p.rotation));
    world->updateSingleAabb(c->object.get());
  }
}

void Impl::WriteBack() {
  for (auto& bp : bodies) {
    BodyRec* b = bp.get();
    if (!b->inWorld) continue;
    Transform* tr = b->rb->transform();
    if (b->kinematic) {
      // A kinematic body follows its transform, so there is nothing to write unless a move request
      // set a pose the transform does not have yet.
      if (b->movedThisStep) {
        tr->SetPosition(b->written.position);
        tr->SetRotation(b->written.rotation);
        b->written = FrameOf(b->rb);
      }
      continue;
    }
    // Done before the sleep test, so a body that falls asleep ends with both poses equal and has
    // nothing left to blend.
    b->previous = b->current;
    if (!b->body->isActive()) continue;
    const btTransform& t = b->body->getWorldTransform();
    const Quaternion r = FromBt(t.getRotation());
    // Bullet's origin is the centre of mass, so the rotated offset comes off again, undoing what
    // SyncBody and Rebuild add.
    tr->SetPosition(FromBt(t.getOrigin()) - r * b->com);
    tr->SetRotation(r);
    // Read back from the transform and not taken from Bullet, so that rounding on the way through
    // the parents is not taken for a move by game code at the next sync.
    b->written = b->current = FrameOf(b->rb);
  }
}

// --- contacts ---------------------------------------------------------------------------------

namespace {

using EventKind = Impl::ContactEvent::Kind;

// Velocity before this step's contacts were solved: what an impact is measured by.
Vector3 BodyVelocity(const ColliderRec* c) { return c->owner ? c->owner->approach : Vector3(0.f); }

bool Registered(const Collider* c) { return c && c->isActiveAndEnabled() && !c->IsDestroying(); }

// The smaller id goes first, so a pair has one key whichever way round Bullet reports it: ids 7
// and 3 give {3, 7} in either order.
Impl::PairKey KeyOf(const ColliderRec* a, const ColliderRec* b) {
  return a->id < b->id ? Impl::PairKey{a->id, b->id} : Impl::PairKey{b->id, a->id};
}

}  // namespace

// Delivers one event to the components of go as seen from self. The receivers list works as a
// stack: this call uses the entries from base to end and cuts them off when done, so a nested send
// would work above them. The entries are weak references, which turn null when a callback destroys
// a component.
void Impl::Send(GameObject* go, const ContactEvent& e, Collider* self, Collider* other, bool selfIsA) {
  if (!go->activeInHierarchy()) return;
  // Taken before any callback runs, since callbacks may add or remove components; read by index.
  const size_t base = receivers.size();
  for (auto& c : go->components())
    if (!c->IsDestroying()) receivers.emplace_back(c.get());
  const size_t end = receivers.size();
  // One Collision is reused for the capacity of its contact list, so it is filled anew for each
  // send and a receiver must not keep it.
  Collision& col = collision;
  if (e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionExit) {
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    col.gameObject = other->gameObject();
    col.transform = col.rigidbody ? col.rigidbody->transform() : other->transform();
    // The other side's velocity minus the receiver's: with A at 10 and B at 4 along x, A is told
    // -6 and B is told 6.
    col.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    col.contacts.clear();
    if (e.found >= 0) {
      const std::vector<ContactPoint>& points = found[static_cast<size_t>(e.found)].points;
      col.contacts.assign(points.begin(), points.end());
    }
    for (ContactPoint& p : col.contacts) {
      // Stored normals point towards a, so the receivers on b's side get them reversed.
      if (!selfIsA) p.normal = -p.normal;
      p.thisCollider = self;
      p.otherCollider = other;
    }
  }
  for (size_t i = base; i < end; ++i) {
    Component* c = receivers[i].get();
    // Asked again for each receiver, because the one before may have destroyed this component or
    // switched the object off.
    if (!c || !go->activeInHierarchy()) continue;
    switch (e.kind) {
      case EventKind::TriggerEnter: c->OnTriggerEnter(other); break;
      case EventKind::TriggerStay: c->OnTriggerStay(other); break;
      case EventKind::TriggerExit: c->OnTriggerExit(other); break;
      case EventKind::CollisionEnter: c->OnCollisionEnter(col); break;
      case EventKind::CollisionExit: c->OnCollisionExit(col); break;
    }
  }
  receivers.resize(base);
}

// To the collider's object and, when different, its rigid body's object.
void Impl::SendSide(const ContactEvent& e, Collider* self, Collider* other, bool selfIsA) {
  GameObject* own = self->gameObject();
  Rigidbody* rb = self->attachedRigidbody();
  GameObject* body = rb ? rb->gameObject() : nullptr;
  Send(own, e, self, other, selfIsA);
  if (body && body != own) Send(body, e, self, other, selfIsA);
}

// Gathers this step's contact points into touching pairs, compares them with the pairs of the last
// step to see what began, lasted or ended, and runs the callbacks after that. Solid pairs report
// their beginning and end; trigger pairs also report each step in which they last.
void Impl::Contacts() {
  foundCount = 0;
  foundIndex.clear();
  const int n = dispatcher->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int k = m->getNumContacts();
    if (k == 0) continue;
    for (int j = 0; j < k; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderRec* c0 = ColliderAt(m->getBody0(), pt.m_index0);
      ColliderRec* c1 = ColliderAt(m->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trig = c0->trigger || c1->trigger;
      // Bullet also keeps points slightly before two surfaces touch, with a positive distance. A
      // trigger counts from real overlap, whereas a solid pair may begin with a small positive
      // separation.
      if (trig && pt.getDistance() > 0.f) continue;
      // A new pair takes the slot at foundCount and a known one gets the slot it already has, so
      // points from several manifolds of the same two colliders gather in one place.
      auto [it, fresh] = foundIndex.try_emplace(KeyOf(c0, c1), foundCount);
      if (fresh) {
        if (foundCount == found.size()) {
          // Room for a whole manifold from the start: a pair slot first used by a touch of four
          // points would otherwise grow its buffer in the middle of a race.
          found.emplace_back().points.reserve(MANIFOLD_CACHE_SIZE);
        }
        // Slots from foundCount on are left over from earlier steps and are reused together with
        // their point buffers, so the fields have to be set again.
        FoundPair& nf = found[foundCount++];
        nf.a = c0;
        nf.b = c1;
        nf.trigger = trig;
        nf.points.clear();
      }
      FoundPair& f = found[it->second];
      if (trig) continue;
      ContactPoint cp;
      cp.point = FromBt(pt.getPositionWorldOnB());
      // Bullet's normal lies on body 1 and points at body 0.
      cp.normal = FromBt(pt.m_normalWorldOnB);
      // The first point of a pair fixed which collider is f.a. A manifold that lists the two the
      // other way round has its normal turned, so the normals of a pair all point at f.a.
      if (f.a != c0) cp.normal = -cp.normal;
      cp.separation = pt.getDistance();
      f.points.push_back(cp);
    }
  }

  events.clear();
  nowTouching.clear();
  nowOrder.clear();
  for (size_t i = 0; i < foundCount; ++i) {
    const FoundPair& f = found[i];
    const PairKey key = KeyOf(f.a, f.b);
    nowTouching[key] = {f.a->collider, f.b->collider, f.trigger};
    nowOrder.push_back(key);
    const bool was = touching.count(key) > 0;
    // A solid pair that goes on touching sends nothing, but it has been noted above, so it does
    // not count as ended.
    if (was && !f.trigger) continue;
    ContactEvent e;
    e.kind = f.trigger ? (was ? EventKind::TriggerStay : EventKind::TriggerEnter) : EventKind::CollisionEnter;
    e.a = f.a->collider;
    e.b = f.b->collider;
    e.found = static_cast<int>(i);
    e.velocityA = BodyVelocity(f.a);
    e.velocityB = BodyVelocity(f.b);
    events.push_back(e);
  }
  // Goes by the recorded order, since a walk over the hash map would give the exits in no
  // dependable order.
  for (const PairKey& key : touchingOrder) {
    if (nowTouching.count(key)) continue;
    const auto was = touching.find(key);
    if (was == touching.end()) continue;
    const PairState& s = was->second;
    Collider* a = s.a.get();
    Collider* b = s.b.get();
    // A collider that left the world, or a pair switched off, ends silently.
    if (!Registered(a) || !Registered(b) || !a->rec_ || !b->rec_) continue;
    if (!LayersCollide(1u << a->gameObject()->layer, 1u << b->gameObject()->layer)) continue;
    ContactEvent e;
    e.kind = s.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
    e.a = a;
    e.b = b;
    e.velocityA = BodyVelocity(a->rec_);
    e.velocityB = BodyVelocity(b->rec_);
    events.push_back(e);
  }
  // From here touching describes this step; the former tables are swapped out, to be cleared and
  // refilled at the next step.
  touching.swap(nowTouching);
  touchingOrder.swap(nowOrder);

  // By index: the list stays put while the callbacks run.
  for (size_t i = 0; i < events.size(); ++i) {
    const ContactEvent& e = events[i];
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) continue;
    SendSide(e, a, b, true);
    // The callbacks on a's side may have destroyed either collider, so both weak references are
    // read again.
    if ((a = e.a.get()) && (b = e.b.get())) SendSide(e, b, a, false);
  }
}

// --- rays -------------------------------------------------------------------------------------

namespace {

// Exact ray tests against our primitives, in the shape's own frame (d of unit length). Bullet's
// convex casts are either off by up to a centimetre (which wheels feel) or lose precision on long
// boxes such as roads. A ray that starts inside a shape does not hit it.
bool RayBox(const btVector3& o, const btVector3& d, const btVector3& e, float& t, btVector3& n) {
  // Slab test: tmin is the latest entry and tmax the earliest exit over the three axes, and the
  // ray meets the box if entry comes before exit. From x = -5 along +x with a half extent of 1, t1
  // = 4 and t2 = 6, so the hit is at 4 with normal -x.
  float tmin = -BT_LARGE_FLOAT, tmax = BT_LARGE_FLOAT;
  int axis = -1;
  float sign = 0.f;
  for (int i = 0; i < 3; ++i) {
    // The ray runs parallel to these two faces, so there is nothing to divide by; it can hit only
    // if it starts between them.
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < -e[i] || o[i] > e[i]) return false;
      continue;
    }
    float t1 = (-e[i] - o[i]) / d[i], t2 = (e[i] - o[i]) / d[i];
    float s = -1.f;
    // A ray heading the negative way enters through the positive face, so entry and exit change
    // places and the normal turns over.
    if (t1 > t2) std::swap(t1, t2), s = 1.f;
    if (t1 > tmin) tmin = t1, axis = i, sign = s;
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // A negative entry means the ray starts inside the box or already past it.
  if (axis < 0 || tmin < 0.f) return false;
  t = tmin;
  n = btVector3(0, 0, 0);
  n[axis] = sign;
  return true;
}

bool RaySphere(const btVector3& o, const btVector3& d, float r, float& t, btVector3& n) {
  // With d of unit length the distance solves t*t + 2*b*t + c = 0, and the nearer root is -b -
  // sqrt(b*b - c). From z = -5 along +z with radius 1, b = -5 and c = 24, so t = 5 - 1 = 4.
  const float b = o.dot(d), c = o.dot(o) - r * r;
  // c is zero on the surface and negative inside, and neither start counts as a hit.
  if (c <= 0.f) return false;
  const float disc = b * b - c;
  if (disc < 0.f) return false;
  t = -b - std::sqrt(disc);
  if (t < 0.f) return false;
  n = (o + d * t) / r;
  return true;
}

// Tests the side of the cylinder first, then a sphere around each cap centre at -h and h on the up
// axis, and keeps the nearest hit. h is half the length of the cylinder, without the caps.
bool RayCapsule(const btVector3& o, const btVector3& d, int up, float r, float h, float& t, btVector3& n) {
  btVector3 axis(0, 0, 0);
  axis[up] = 1.f;
  const float oa = o.dot(axis), da = d.dot(axis);
  // Inside: no hit.
  const btVector3 nearest = axis * std::clamp(oa, -h, h);
  if ((o - nearest).length2() <= r * r) return false;
  bool hit = false;
  t = BT_LARGE_FLOAT;
  // Taking out the part along the axis leaves a circle test in the plane across it. dp is no
  // longer of unit length, hence the factor a in the quadratic.
  const btVector3 op = o - axis * oa, dp = d - axis * da;
  const float a = dp.dot(dp);
  // A ray along the axis cannot enter through the side, so the caps alone decide.
  if (a > 1e-12f) {
    const float b = op.dot(dp), c = op.dot(op) - r * r;
    const float disc = b * b - a * c;
    if (disc >= 0.f) {
      const float tc = (-b - std::sqrt(disc)) / a;
      if (tc >= 0.f && std::abs(oa + tc * da) <= h) {
        t = tc;
        n = (op + dp * tc) / r;
        hit = true;
      }
    }
  }
  for (float side : {-1.f, 1.f}) {
    float ts;
    btVector3 ns;
    const btVector3 cap = axis * (side * h);
    // A hit on a cap's sphere counts on its outer half. With h = 1, a point of the upper sphere at
    // height 0.8 lies within the cylinder's span and is dropped.
    if (RaySphere(o - cap, d, r, ts, ns) && side * (oa + ts * da) >= h && ts < t) {
      t = ts;
      n = ns;
      hit = true;
    }
  }
  return hit;
}

bool RayShape(const btCollisionShape* shape, const btTransform& at, const btVector3& from, const btVector3& dir,
              float& t, btVector3& normal) {
  // The transform rotates and shifts but does not scale, so a distance found in the shape's frame
  // holds in the world as well and t needs no conversion.
  const btTransform inv = at.inverse();
  const btVector3 o = inv * from;
  const btVector3 d = inv.getBasis() * dir;
  btVector3 n;
  bool hit = false;
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      hit = RayBox(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t, n);
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      hit = RaySphere(o, d, static_cast<const btSphereShape*>(shape)->getRadius(), t, n);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      auto* c = static_cast<const btCapsuleShape*>(shape);
      hit = RayCapsule(o, d, c->getUpAxis(), c->getRadius(), c->getHalfHeight(), t, n);
      break;
    }
    // An empty shape ends up here and is not hit.
    default:
      break;
  }
  if (hit) normal = at.getBasis() * n;
  return hit;
}

// Collects the objects whose bounds the ray crosses into a buffer the caller keeps between rays.
// It does no exact tests; CastRay makes those afterwards.
struct Candidates : btBroadphaseRayCallback {
  Candidates(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& into)
      : objects(into) {
    objects.clear();
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // Bullet's tree walk reads the inverse direction, the signs and the length from the base
      // class, and the derived class has to fill them in. A zero component gets a huge inverse in
      // place of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == 0.f ? BT_LARGE_FLOAT : 1.f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.f;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*>& objects;
};

RaycastHit ToHit(const Impl::RayHit& h, const Vector3& origin, const Vector3& dir) {
  RaycastHit out;
  out.distance = h.distance;
  out.point = origin + dir * h.distance;
  out.normal = glm::normalize(FromBt(h.normal));
  Collider* c = h.collider->collider;
  out.collider = c;
  // Taken from the record and not from attachedRigidbody, so the hit names the body whose Bullet
  // object was struck.
  Rigidbody* rb = h.collider->owner ? h.collider->owner->rb : nullptr;
  out.rigidbody = rb;
  out.transform = rb ? rb->transform() : c->transform();
  return out;
}

}  // namespace

void Impl::CastRay(const PhysicsWorld::Ray& ray, bool all, std::vector<RaycastHit>& out) {
  out.clear();
  const float len = glm::length(ray.direction);
  // The negated tests also turn away NaN; a direction of no length or a distance of zero or less
  // finds nothing.
  if (!(len > 1e-9f) || !(ray.maxDistance > 0.f)) return;
  const Vector3 dir = ray.direction / len;
  const float dist = std::min(ray.maxDistance, kMaxRayLength);
  const btVector3 from = ToBt(ray.origin), d = ToBt(dir), to = from + d * dist;
  Candidates cand(from, to, rayCandidates);
  broadphase->rayTest(from, to, cand);

  std::vector<RayHit>& hits = rayHits;
  hits.clear();
  auto consider = [&](ColliderRec* c, const btCollisionShape* shape, const btTransform& at) {
    if (!c || !(ray.layerMask & (1u << c->layer))) return;
    if (!ray.hitTriggers && c->trigger) return;
    float t;
    btVector3 n;
    if (!RayShape(shape, at, from, d, t, n) || t > dist) return;
    // A nearest query keeps at most one entry and replaces it when a closer hit comes, so it needs
    // no sorting; of two equal distances the first found stays.
    if (all || hits.empty()) hits.push_back({t, c, n});
    else if (t < hits.front().distance) hits.front() = {t, c, n};
  };
  for (const btCollisionObject* o : cand.objects) {
    const Rec* r = RecOf(o);
    // The bits are the union over a body's solids, so this rejects whole bodies early, and
    // consider then checks the layer of the single child.
    if (!r || (r->layerBits & ray.layerMask) == 0) continue;
    if (!ray.hitTriggers && r->trigger) continue;
    // The body's own triggers are passed over as well, since their records name it as owner.
    if (ray.ignoreBody && BodyOfRec(r) == ray.ignoreBody) continue;
    if (r->kind == Rec::Kind::Single) {
      consider(static_cast<ColliderRec*>(const_cast<Rec*>(r)), o->getCollisionShape(), o->getWorldTransform());
      continue;
    }
    const auto* b = static_cast<const BodyRec*>(r);
    if (b->solids.empty() || b->dirty) {
      // Compound and collider list disagree until the next settle; skip rather than misname.
      continue;
    }
    const btTransform& bt = o->getWorldTransform();
    // Child i of the compound is solids[i], the order Rebuild establishes. The child transforms
    // are relative to the centre of mass, as is the body's world transform, so their product is
    // the child's world pose.
    for (int i = 0; i < b->compound->getNumChildShapes(); ++i)
      consider(b->solids[static_cast<size_t>(i)], b->compound->getChildShape(i), bt * b->compound->getChildTransform(i));
  }
  if (all)
    std::sort(hits.begin(), hits.end(), [](const RayHit& x, const RayHit& y) { return x.distance < y.distance; });
  for (const RayHit& h : hits) out.push_back(ToHit(h, ray.origin, dir));
}

bool Impl::CastNearest(const PhysicsWorld::Ray& ray, RaycastHit* hit) {
  // rayOut and the hit list behind it are shared by successive casts, so the result is copied out
  // and no reference to it is handed on.
  CastRay(ray, false, rayOut);
  if (rayOut.empty()) return false;
  if (hit) *hit = rayOut.front();
  return true;
}

}  // namespace physics_detail

// --- the step ---------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(); }

// The first query of a frame without a full sync runs one; later queries push only what has moved,
// so a layer or trigger flag changed in between can wait for the next full sync.
void PhysicsWorld::SyncIfStale() {
  if (impl_->syncedFrame != Time::frameCount) impl_->SyncAll();
  else impl_->SyncMoved();
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit* hit) {
  SyncIfStale();
  return impl_->CastNearest(ray, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray) {
  SyncIfStale();
  std::vector<RaycastHit> out;
  impl_->CastRay(ray, true, out);
  return out;
}

void PhysicsWorld::Add(Collider* c) {
  Impl& im = *impl_;
  if (c->rec_) return;
  auto rec = std::make_unique<ColliderRec>();
  ColliderRec* r = rec.get();
  r->collider = c;
  r->transform = c->transform();
  r->id = c->GetInstanceID();
  r->trigger = c->isTrigger;
  r->layer = c->gameObject()->layer;
  // Comes before Place, which hands the shape to Bullet.
  im.RefreshShape(r);
  r->index = im.colliders.size();
  im.colliders.push_back(std::move(rec));
  c->rec_ = r;
  // If the body above has no record yet, attachedRigidbody gives null and the collider starts out
  // static; adding the body later claims it.
  im.Place(r, im.BodyOf(c->attachedRigidbody()), true);
}

void PhysicsWorld::Remove(Collider* c) {
  Impl& im = *impl_;
  ColliderRec* r = c->rec_;
  if (!r) return;
  im.Unplace(r);
  c->rec_ = nullptr;
  const size_t i = r->index;
  // The compound of the former owner may still point at this shape until it is rebuilt, so the
  // shape outlives its record.
  if (r->shape) im.graveyard.push_back(std::move(r->shape));
  std::swap(im.colliders[i], im.colliders.back());
  im.colliders[i]->index = i;
  im.colliders.pop_back();
}

void PhysicsWorld::Add(WheelCollider* w) {
  if (w->registered_) return;
  impl_->wheels.push_back(w);
  w->registered_ = true;
}

void PhysicsWorld::Remove(WheelCollider* w) {
  if (!w->registered_) return;
  auto& v = impl_->wheels;
  // Keeps the remaining wheels in the order they were registered, which is the order FixedStep
  // probes them in.
  v.erase(std::remove(v.begin(), v.end(), w), v.end());
  w->registered_ = false;
}

void PhysicsWorld::FixedStep(float dt) {
  Impl& im = *impl_;
  if (!(dt > 0.f)) return;
  im.SyncAll();
  if (im.world->getNumCollisionObjects() == 0 && im.wheels.empty() && im.touching.empty()) {
    // Nothing to step and no pair to end: a scene without physics (the menu) pays nothing for it.
    im.accumulator = std::max(0.f, im.accumulator - dt);
    im.syncedFrame = Time::frameCount;
    return;
  }
  // Wheels: every suspension ray first, so each tyre knows how many share its body.
  for (auto& b : im.bodies) b->groundedWheels = 0;
  // A copy: a wheel's callbacks may add or remove wheels.
  im.stepWheels.assign(im.wheels.begin(), im.wheels.end());
  for (WheelCollider* w : im.stepWheels) w->Probe(*this);
  // Has to come before stepSimulation, where PreTick turns the forces gathered on a body into
  // velocity and clears them.
  for (WheelCollider* w : im.stepWheels) w->ApplyForces(dt);
  // Zero sub-steps make Bullet advance by exactly dt without a clock of its own, so the caller
  // alone decides when a step happens.
  im.world->stepSimulation(dt, 0, dt);
  // The bodies have moved, and a ray cast from a contact callback must find them by their new
  // bounds.
  im.world->updateAabbs();
  im.WriteBack();
  // Animate adds frame time and a step takes its share off again, which leaves the time since the
  // last step.
  im.accumulator = std::max(0.f, im.accumulator - dt);
  im.syncedFrame = Time::frameCount;
  // Comes last, so callbacks see the transforms already written back, and whatever they add or
  // remove is settled before the next step or ray.
  im.Contacts();
}

void PhysicsWorld::Animate(float dt, float) {
  Impl& im = *impl_;
  im.accumulator += dt;
  const float step = Time::fixedDeltaTime > 0.f ? Time::fixedDeltaTime : 0.02f;
  // With a step of 0.02 and 0.005 gathered, alpha is 0.25 and the body is shown a quarter of the
  // way from the previous pose to the current one. What is drawn thus trails the simulation by up
  // to one step.
  const float alpha = std::clamp(im.accumulator / step, 0.f, 1.f);
  for (auto& bp : im.bodies) {
    BodyRec* b = bp.get();
    if (!b->inWorld || b->kinematic || b->rb->interpolation == RigidbodyInterpolation::None) continue;
    if (!b->body->isActive()) continue;
    // Moved by game code since the step: that move wins, and the next step takes it up.
    if (!Near(FrameOf(b->rb), b->written)) continue;
    Transform* tr = b->rb->transform();
    tr->SetPosition(b->previous.position + (b->current.position - b->previous.position) * alpha);
    tr->SetRotation(glm::slerp(b->previous.rotation, b->current.rotation, alpha));
    // Recording the blended pose keeps the next sync from taking it for a move by game code and
    // pushing it into Bullet, where the body stays at its simulated pose.
    b->written = FrameOf(b->rb);
  }
}

}  // namespace eng
