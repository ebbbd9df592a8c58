#pragma once
// A terrain's texture-layer data: the splat map that says how much of each surface layer lies at each
// cell. Its world origin is the object's position; it spans size.x by size.z from there.
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

class Terrain : public Component {
 public:
  static void Describe(TypeInfo<Terrain>& t);

  Vector3 size{0.f};
  int alphamapWidth = 0;   // cells along x
  int alphamapHeight = 0;  // cells along z
  int alphamapLayers = 0;
  // Weights cell by cell, rows along x, z row after z row, each cell's layers in layer order.
  std::vector<float> alphamaps;
  // Scene files may give the map as runs of whole-layer cells instead, pairs (layer, cell count) in
  // the order of alphamaps; a race terrain is mostly long runs of one surface. Expanded on Awake.
  std::vector<int> layerRuns;

  // Dimensions set and the weights filled for every cell.
  bool HasData() const;
  // The weights of cell (x, z), one per layer; empty when the cell lies outside or there is no data.
  std::vector<float> GetAlphamap(int x, int z) const;
  // The same weights without a copy, for callers on the physics step; empty as above.
  std::span<const float> Weights(int x, int z) const;

  void Awake() override;

  // The first enabled terrain on an active object, nullptr when none. Terrains keep their own list,
  // so asking costs nothing when there is none: the wheels ask at every physics step.
  static Terrain* activeTerrain();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
