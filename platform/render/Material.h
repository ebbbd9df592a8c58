#pragma once
// How a surface looks: a colour tint and a named generated texture with its offset and tiling.
// A value type: renderers hold their own copies, so changing one renderer's material changes no other.
#include <string>

#include "platform/core/Codec.h"

namespace eng {

struct Material {
  Color color{1, 1, 1, 1};
  std::string mainTexture;  // a name of the texture library; empty: plain colour
  Vector2 mainTextureOffset{0.f, 0.f};
  Vector2 mainTextureScale{1.f, 1.f};
  bool operator==(const Material&) const = default;
};

// {"color": [r, g, b, a], "texture": "asphalt", "offset": [u, v], "scale": [u, v]}, every key optional.
template <>
struct Codec<Material> {
  static std::string Name() { return "material"; }
  static Value ToValue(const Material& m);
  static bool FromValue(const Value& v, Material& out, std::string& err);
  static bool FromText(std::string_view s, Material& out, std::string& err);
  static bool Load(const Json& j, Material& out, LoadContext& ctx);
  static void Copy(Material& d, const Material& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const Material&) { return {}; }
};

}  // namespace eng
