#include "platform/render/Terrain.h"

#include <algorithm>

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

namespace {
// Enabled terrains on active objects, in the order they were enabled; a destroyed one reads null.
std::vector<Ptr<Terrain>>& Enabled() {
  static std::vector<Ptr<Terrain>> list;
  return list;
}
}  // namespace

void Terrain::OnEnable() { Enabled().emplace_back(this); }

void Terrain::OnDisable() {
  std::erase_if(Enabled(), [this](const Ptr<Terrain>& t) { return !t || t.get() == this; });
}

Terrain* Terrain::activeTerrain() {
  for (const Ptr<Terrain>& t : Enabled())
    if (Terrain* terrain = t.get(); terrain && terrain->isActiveAndEnabled()) return terrain;
  return nullptr;
}

}  // namespace eng
