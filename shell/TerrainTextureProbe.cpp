#include "shell/TerrainTextureProbe.h"

#include <cmath>
#include <span>

#include "platform/core/Transform.h"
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

// Wheels lose grip off the road layer of a terrain; elsewhere (no terrain) the tyre keeps its own
// settings. Layer 0 is the road, 1 grass, 2 dirt, 3 sand; later layers count as rough ground. Off the
// road a bus's drive is held by the grip, so it pulls away and climbs to speed slower there.
float TerrainGrip(const eng::WheelCollider&, const eng::WheelHit& hit) {
  const std::span<const float> mix = MixAt(hit.point);
  if (mix.empty()) return 1.f;
  static constexpr float kGrip[] = {1.f, 0.3f, 0.4f, 0.25f};
  const int main = MainLayer(mix);
  return main >= 0 && main < 4 ? kGrip[main] : 0.3f;
}

[[maybe_unused]] const bool kGripInstalled = [] {
  eng::WheelCollider::groundFriction = TerrainGrip;
  return true;
}();

}  // namespace
