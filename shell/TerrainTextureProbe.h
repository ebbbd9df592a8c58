#pragma once
// Which terrain texture lies under a world position; the wheel handling picks ground grip by it.
#include <optional>
#include <vector>

#include "platform/core/Math.h"

class TerrainTextureProbe {
 public:
  // One weight per layer of the active terrain's splat map at worldPos; none when there is no active
  // terrain, it has no data, or worldPos lies outside it.
  static std::optional<std::vector<float>> GetTextureMix(const eng::Vector3& worldPos);
  // The layer of greatest weight (lowest index on ties); 0 when all are 0 or there is no mix.
  static int GetMainTexture(const eng::Vector3& worldPos);
  // Makes wheel grip and rolling resistance follow the ground's main layer.
  static void InstallGroundHooks();
};
