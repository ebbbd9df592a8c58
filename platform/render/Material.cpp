/*
 * Converts a Material to and from script values, text and JSON. ToValue writes a readable summary,
 * FromValue hands strings to FromText, which reads just a colour, and Load is the way in for all
 * four fields.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/render/TextureLibrary.h"

namespace eng {

Value Codec<Material>::ToValue(const Material& m) {
  std::string s = "color " + ValueToString(Codec<Color>::ToValue(m.color));
  // Offset and scale are not written, so materials that differ only there give the same text.
  if (!m.mainTexture.empty()) s += " texture " + m.mainTexture;
  return s;
}

bool Codec<Material>::FromValue(const Value& v, Material& out, std::string& err) {
  if (auto* s = std::get_if<std::string>(&v)) return FromText(*s, out, err);
  err = "expected a material, got " + codec::Describe(v);
  return false;
}

// Scripts may set a material's colour: "r g b [a]".
bool Codec<Material>::FromText(std::string_view s, Material& out, std::string& err) {
  Color c;
  if (!Codec<Color>::FromText(s, c, err)) {
    err = "expected a material colour \"r g b [a]\", got \"" + std::string(s) + "\"";
    return false;
  }
  // Only the colour changes; the texture, offset and scale already in out stay.
  out.color = c;
  return true;
}

bool Codec<Material>::Load(const Json& j, Material& out, LoadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("expected a material object, got " + codec::KindOf(j));
  // Filled apart and assigned at the end, so a failed load leaves out untouched. Missing keys take
  // Material's defaults, not what out held before.
  Material m;
  for (auto it = j.begin(); it != j.end(); ++it) {
    codec::PointerScope scope(ctx, it.key());
    const std::string& k = it.key();
    if (k == "color") {
      if (!Codec<Color>::Load(*it, m.color, ctx)) return false;
    } else if (k == "texture") {
      if (!it->is_string()) return ctx.Fail("expected a texture name, got " + codec::KindOf(*it));
      m.mainTexture = it->get<std::string>();
      // An empty name means plain colour and skips the lookup.
      if (!m.mainTexture.empty() && !TextureLibrary::Has(m.mainTexture))
        return ctx.Fail("unknown texture \"" + m.mainTexture + "\" (known: " + TextureLibrary::KnownNames() + ")");
    } else if (k == "offset") {
      if (!Codec<Vector2>::Load(*it, m.mainTextureOffset, ctx)) return false;
    } else if (k == "scale") {
      if (!Codec<Vector2>::Load(*it, m.mainTextureScale, ctx)) return false;
    } else {
      return ctx.Fail("unknown material key \"" + k + "\" (color, texture, offset, scale)");
    }
  }
  out = m;
  return true;
}

}  // namespace eng
