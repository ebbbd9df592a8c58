#include "shell/TerrainTextureProbe.h"
#include "GameNames.h"

#include <cmath>
#include <span>

#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Terrain.h"

namespace {

// The layer of greatest weight, the first of equals; 0 when none weighs anything.
int MainLayer(std::span<const float> mix) {
  float best = 0.f;
  int index = 0;
  for (size_t i = 0; i < mix.size(); ++i)
    if (mix[i] > best) {
      best = mix[i];
      index = static_cast<int>(i);
    }
  return index;
}

// The weights under worldPos, empty when there are none. A view into the terrain's map: the wheels
// ask at every physics step, and a steady race frame allocates nothing.
std::span<const float> MixAt(const eng::Vector3& worldPos) {
  const eng::Terrain* terrain = eng::Terrain::activeTerrain();
  if (!terrain || !terrain->HasData()) return {};
  const eng::Vector3 p = terrain->transform()->position();
  const eng::Vector3 s = terrain->size;
  // Done in double so a zero size or a far position cannot overflow the cast.
  const double x = std::trunc(static_cast<double>(worldPos.x - p.x) / s.x * terrain->alphamapWidth);
  const double z = std::trunc(static_cast<double>(worldPos.z - p.z) / s.z * terrain->alphamapHeight);
  if (!(x >= 0.0 && x < terrain->alphamapWidth && z >= 0.0 && z < terrain->alphamapHeight)) return {};
  return terrain->Weights(static_cast<int>(x), static_cast<int>(z));
}

}  // namespace

std::optional<std::vector<float>> TerrainTextureProbe::GetTextureMix(const eng::Vector3& worldPos) {
  const std::span<const float> mix = MixAt(worldPos);
  if (mix.empty()) return std::nullopt;
  return std::vector<float>(mix.begin(), mix.end());
}

int TerrainTextureProbe::GetMainTexture(const eng::Vector3& worldPos) { return MainLayer(MixAt(worldPos)); }

namespace {

// What a wheel feels of the terrain's main layer under it: grip and the rolling resistance of soft
// ground, by layer: 0 road, 1 grass, 2 dirt, 3 sand; later layers count as grass. Off a terrain the
// tyre keeps its own settings. Soft ground holds a bus back, so leaving the road slows it.
struct Surface {
  float grip, resistance;
};
constexpr Surface kSurfaces[] = {{1.f, 0.f}, {0.8f, 0.12f}, {0.85f, 0.06f}, {0.65f, 0.2f}};

// Traffic is tuned on the road and swings out over the grass where its loops turn back; it keeps
// the road's feel everywhere, so only the racers feel the ground.
const Surface* SurfaceUnder(const eng::WheelCollider& wheel, const eng::Vector3& p) {
  const eng::Rigidbody* body = wheel.attachedRigidbody();
  if (body && body->gameObject()->layer == layers::Traffic) return nullptr;
  const std::span<const float> mix = MixAt(p);
  if (mix.empty()) return nullptr;
  const int main = MainLayer(mix);
  return &kSurfaces[main >= 0 && main < 4 ? main : 1];
}

float TerrainGrip(const eng::WheelCollider& wheel, const eng::WheelHit& hit) {
  const Surface* s = SurfaceUnder(wheel, hit.point);
  return s ? s->grip : 1.f;
}

float TerrainResistance(const eng::WheelCollider& wheel, const eng::WheelHit& hit) {
  const Surface* s = SurfaceUnder(wheel, hit.point);
  return s ? s->resistance : 0.f;
}

}  // namespace

void TerrainTextureProbe::InstallGroundHooks() {
  eng::WheelCollider::groundFriction = TerrainGrip;
  eng::WheelCollider::groundResistance = TerrainResistance;
}
