/*
 * Forwards rays and sync requests to the physics world and keeps the settings held outside it:
 * gravity and a symmetric matrix of layer pairs. A change to the matrix flags an existing world,
 * which re-adds its objects at the next full sync, while the pair filters read the matrix through
 * LayersCollide. Layer names come from a fixed table.
 */
#include "platform/physics/Physics.h"

#include <array>
#include <bit>

#include "platform/core/Registry.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

namespace {

// Row i: bit j set when layers i and j collide.
std::array<uint32_t, Physics::kLayerCount> DefaultMatrix() {
  std::array<uint32_t, Physics::kLayerCount> m;
  m.fill(~0u);
  return m;
}
std::array<uint32_t, Physics::kLayerCount> gMatrix = DefaultMatrix();

bool ValidLayer(int l) { return l >= 0 && l < Physics::kLayerCount; }

PhysicsWorld::Ray MakeRay(const Vector3& o, const Vector3& d, float maxDistance, int mask) {
  PhysicsWorld::Ray r;
  r.origin = o;
  r.direction = d;
  r.maxDistance = maxDistance;
  // The signed mask is taken over bit for bit, so kAllLayers, which is -1, sets all 32 bits.
  r.layerMask = static_cast<unsigned>(mask);
  return r;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
  return PhysicsWorld::Get().Raycast(MakeRay(origin, direction, maxDistance, layerMask), nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  hit = RaycastHit{};
  return PhysicsWorld::Get().Raycast(MakeRay(origin, direction, maxDistance, layerMask), &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
  return PhysicsWorld::Get().RaycastAll(MakeRay(origin, direction, maxDistance, layerMask));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  // Row a alone tells whether anything changed, because both rows are written together and the
  // matrix stays symmetric.
  const uint32_t before = gMatrix[a];
  if (ignore) {
    gMatrix[a] &= ~(1u << b);
    gMatrix[b] &= ~(1u << a);
  } else {
    gMatrix[a] |= 1u << b;
    gMatrix[b] |= 1u << a;
  }
  if (gMatrix[a] != before)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->LayerMatrixChanged();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (gMatrix[a] & (1u << b)) == 0;
}

unsigned Physics::CollisionMask(int layer) { return ValidLayer(layer) ? gMatrix[layer] : 0u; }

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

void Physics::ResetSettings() {
  gravity = Vector3(0.f, -9.81f, 0.f);
  if (gMatrix != DefaultMatrix()) {
    gMatrix = DefaultMatrix();
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->LayerMatrixChanged();
  }
}

void Physics::Describe(TypeInfo<Physics>& t) { t.static_field("gravity", &Physics::gravity); }

int LayerMask::NameToLayer(std::string_view name) {
  for (const layers::Named& l : layers::kNamed)
    if (name == l.name) return l.layer;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  for (const layers::Named& l : layers::kNamed)
    if (layer == l.layer) return l.name;
  return "";
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  // For example "Default" (0) and "Water" (4) give 1 | 16 = 17.
  for (std::string_view n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return static_cast<int>(mask);
}

namespace physics_detail {

// Visits the set bits of a from the lowest up: a = 0b10010 tests rows 1 and 4 against b. An empty
// mask on either side collides with nothing, so a body without solid colliders forms no pairs.
bool LayersCollide(uint32_t a, uint32_t b) {
  while (a) {
    const int l = std::countr_zero(a);
    if (gMatrix[l] & b) return true;
    a &= a - 1;
  }
  return false;
}

}  // namespace physics_detail


}  // namespace eng
