/*
 * Turns a terrain's surface map into per-cell layer weights and hands them out by cell. Awake
 * expands layerRuns into alphamaps when only the runs were given; after that HasData guards each
 * lookup, Weights finds the cell's slice and GetAlphamap copies it. OnEnable and OnDisable keep
 * the terrain in the shared list that activeTerrain reads.
 */
#include "platform/render/Terrain.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include "platform/core/EnabledList.h"

namespace eng {

void Terrain::Describe(TypeInfo<Terrain>& t) {
  t.field("size", &Terrain::size)
      .field("alphamapWidth", &Terrain::alphamapWidth)
      .field("alphamapHeight", &Terrain::alphamapHeight)
      .field("alphamapLayers", &Terrain::alphamapLayers)
      .field("alphamaps", &Terrain::alphamaps)
      .field("layerRuns", &Terrain::layerRuns);
}

bool Terrain::HasData() const {
  return alphamapWidth > 0 && alphamapHeight > 0 && alphamapLayers > 0 &&
         alphamaps.size() == static_cast<size_t>(alphamapWidth) * static_cast<size_t>(alphamapHeight) *
                                 static_cast<size_t>(alphamapLayers);
}

std::span<const float> Terrain::Weights(int x, int z) const {
  // The view points into alphamaps, so it must not outlive a change to that vector.
  if (!HasData() || x < 0 || z < 0 || x >= alphamapWidth || z >= alphamapHeight) return {};
  const size_t layers = static_cast<size_t>(alphamapLayers);
  // With a width of 4 and 3 layers, cell (1, 2) starts at (2 * 4 + 1) * 3 = 27 and covers 27 to
  // 29.
  const size_t first = (static_cast<size_t>(z) * static_cast<size_t>(alphamapWidth) + static_cast<size_t>(x)) * layers;
  return std::span<const float>(alphamaps).subspan(first, layers);
}

std::vector<float> Terrain::GetAlphamap(int x, int z) const {
  const std::span<const float> w = Weights(x, z);
  return {w.begin(), w.end()};
}

void Terrain::Awake() {
  // Weights given directly win over runs.
  if (layerRuns.empty() || !alphamaps.empty()) return;
  auto fail = [this](const std::string& why) {
    Log::Error("Terrain " + gameObject()->name + ": layerRuns " + why + "; the terrain has no surface data");
    alphamaps.clear();
  };
  if (alphamapWidth <= 0 || alphamapHeight <= 0 || alphamapLayers <= 0) return fail("need the map's size and layers");
  if (layerRuns.size() % 2 != 0) return fail("must come in (layer, count) pairs");
  const long long cells = static_cast<long long>(alphamapWidth) * alphamapHeight;
  long long filled = 0;
  // This pass checks all runs before anything is written, so the fill below can index without
  // checks.
  for (size_t i = 0; i < layerRuns.size(); i += 2) {
    const int layer = layerRuns[i], count = layerRuns[i + 1];
    if (layer < 0 || layer >= alphamapLayers) return fail("name layer " + std::to_string(layer) + " of " +
                                                         std::to_string(alphamapLayers));
    if (count <= 0 || filled + count > cells) return fail("cover more or fewer cells than the map's " +
                                                          std::to_string(cells));
    filled += count;
  }
  if (filled != cells) return fail("cover more or fewer cells than the map's " + std::to_string(cells));
  // For a 4 x 2 map with 3 layers, runs {0, 5, 2, 3} fill 8 cells; cell 5 is the first of layer 2,
  // at index 5 * 3 + 2 = 17.
  alphamaps.assign(static_cast<size_t>(cells) * static_cast<size_t>(alphamapLayers), 0.f);
  size_t cell = 0;
  for (size_t i = 0; i < layerRuns.size(); i += 2)
    for (int k = 0; k < layerRuns[i + 1]; ++k, ++cell)
      alphamaps[cell * static_cast<size_t>(alphamapLayers) + static_cast<size_t>(layerRuns[i])] = 1.f;
}

void Terrain::OnEnable() { EnabledList<Terrain>::Add(this); }
void Terrain::OnDisable() { EnabledList<Terrain>::Remove(this); }
Terrain* Terrain::activeTerrain() { return EnabledList<Terrain>::First(); }

}  // namespace eng
