#include "shell/TerrainTextureProbe.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Terrain.h"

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
  if (!mix) return 0;
  float best = 0.f;
  int index = 0;
  for (size_t i = 0; i < mix->size(); ++i)
    if ((*mix)[i] > best) {
      best = (*mix)[i];
      index = static_cast<int>(i);
    }
  return index;
}
