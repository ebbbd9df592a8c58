#include "platform/render/Terrain.h"

#include <algorithm>

#include "platform/core/EnabledList.h"

namespace eng {

void Terrain::Describe(TypeInfo<Terrain>& t) {
  t.field("size", &Terrain::size)
      .field("alphamapWidth", &Terrain::alphamapWidth)
      .field("alphamapHeight", &Terrain::alphamapHeight)
      .field("alphamapLayers", &Terrain::alphamapLayers)
      .field("alphamaps", &Terrain::alphamaps);
}
REGISTER_TYPE(Terrain)

bool Terrain::HasData() const {
  return alphamapWidth > 0 && alphamapHeight > 0 && alphamapLayers > 0 &&
         alphamaps.size() == static_cast<size_t>(alphamapWidth) * static_cast<size_t>(alphamapHeight) *
                                 static_cast<size_t>(alphamapLayers);
}

std::vector<float> Terrain::GetAlphamap(int x, int z) const {
  if (!HasData() || x < 0 || z < 0 || x >= alphamapWidth || z >= alphamapHeight) return {};
  const size_t layers = static_cast<size_t>(alphamapLayers);
  const size_t first = (static_cast<size_t>(z) * static_cast<size_t>(alphamapWidth) + static_cast<size_t>(x)) * layers;
  return {alphamaps.begin() + static_cast<std::ptrdiff_t>(first),
          alphamaps.begin() + static_cast<std::ptrdiff_t>(first + layers)};
}

void Terrain::OnEnable() { EnabledList<Terrain>::Add(this); }
void Terrain::OnDisable() { EnabledList<Terrain>::Remove(this); }
Terrain* Terrain::activeTerrain() { return EnabledList<Terrain>::First(); }

}  // namespace eng
