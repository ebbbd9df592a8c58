#include "shell/TerrainTextureProbe.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Terrain.h"

namespace {

// The layer of greatest weight, the first of equals; 0 when none weighs anything.
int MainLayer(const std::vector<float>& mix) {
  float best = 0.f;
  int index = 0;
  for (size_t i = 0; i < mix.size(); ++i)
    if (mix[i] > best) {
      best = mix[i];
      index = static_cast<int>(i);
    }
  return index;
}

}  // namespace

std::optional<std::vector<float>> TerrainTextureProbe::GetTextureMix(const eng::Vector3& worldPos) {
  const eng::Terrain* terrain = eng::Terrain::activeTerrain();
  if (!terrain || !terrain->HasData()) return std::nullopt;
  const eng::Vector3 p = terrain->transform()->position();
  const eng::Vector3 s = terrain->size;
  // Done in double so a zero size or a far position cannot overflow the cast.
  const double x = std::trunc(static_cast<double>(worldPos.x - p.x) / s.x * terrain->alphamapWidth);
  const double z = std::trunc(static_cast<double>(worldPos.z - p.z) / s.z * terrain->alphamapHeight);
  if (!(x >= 0.0 && x < terrain->alphamapWidth && z >= 0.0 && z < terrain->alphamapHeight)) return std::nullopt;
  return terrain->GetAlphamap(static_cast<int>(x), static_cast<int>(z));
}

int TerrainTextureProbe::GetMainTexture(const eng::Vector3& worldPos) {
  const auto mix = GetTextureMix(worldPos);
  return mix ? MainLayer(*mix) : 0;
}

namespace {

// Wheels lose some grip off the road texture of a terrain; elsewhere (no terrain) the tyre keeps its
// own settings. Layer 0 is the road, 1 grass, 2 dirt; later layers count as rough ground.
float TerrainGrip(const eng::WheelCollider&, const eng::WheelHit& hit) {
  const auto mix = TerrainTextureProbe::GetTextureMix(hit.point);
  if (!mix) return 1.f;
  static constexpr float kGrip[] = {1.f, 0.8f, 0.7f};
  const int main = MainLayer(*mix);
  return main >= 0 && main < 3 ? kGrip[main] : 0.75f;
}

[[maybe_unused]] const bool kGripInstalled = [] {
  eng::WheelCollider::groundFriction = TerrainGrip;
  return true;
}();

}  // namespace
