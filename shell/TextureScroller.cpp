/*
 * Computes a texture offset from the total game time on each update and writes it to one axis of
 * the chosen material.
 */
#include "shell/TextureScroller.h"

#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

void TextureScroller::Describe(eng::TypeInfo<TextureScroller>& t) {
  t.field("AnimationSpeed", &TextureScroller::AnimationSpeed)
      .field("front", &TextureScroller::front)
      .field("backward", &TextureScroller::backward)
      .field("ToLeft", &TextureScroller::ToLeft)
      .field("indexValue", &TextureScroller::indexValue)
      .field("offset", &TextureScroller::offset);
}

void TextureScroller::Update() {
  // Taken afresh from the clock, so the sign changes below do not build up: at time 3 and speed
  // 0.5 it is 1.5, or -1.5 when reversed.
  offset = static_cast<float>(eng::Time::time) * AnimationSpeed;
  auto* renderer = GetComponent<eng::MeshRenderer>();
  // An index outside the material list skips the write, though offset has already been updated.
  if (!renderer || indexValue < 0 || indexValue >= static_cast<int>(renderer->materials.size())) return;
  // The axis that does not scroll keeps the first material's value.
  const eng::Vector2 first = renderer->material().mainTextureOffset;
  eng::Material& target = renderer->materials[static_cast<size_t>(indexValue)];
  if (front) {
    if (backward) offset = -offset;
    target.mainTextureOffset = eng::Vector2(first.x, offset);
  } else {
    if (ToLeft) offset = -offset;
    target.mainTextureOffset = eng::Vector2(offset, first.y);
  }
}
