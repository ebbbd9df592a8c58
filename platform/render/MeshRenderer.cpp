/*
 * Keeps enabled renderers in the shared EnabledList, from which the world pass collects them, and
 * tells an object's components when its visibility flips.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"

namespace eng {

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& t) {
  t.field("materials", &MeshRenderer::materials).field("isVisible", &MeshRenderer::isVisible);
}

Material& MeshRenderer::material() {
  if (materials.empty()) materials.emplace_back();
  return materials.front();
}

void MeshRenderer::SetVisible(bool visible) {
  if (visible == isVisible) return;
  isVisible = visible;
  // Every component of the object hears it, as the engine's renderer messages do.
  std::vector<Component*> comps;
  // The pointers are copied first, so a handler that adds a component does not upset this
  // iteration.
  for (auto& c : gameObject()->components()) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->IsDestroying()) continue;
    if (visible)
      c->OnBecameVisible();
    else
      c->OnBecameInvisible();
  }
}

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }

void MeshRenderer::OnDisable() {
  EnabledList<MeshRenderer>::Remove(this);
  // The frame's visibility pass covers enabled renderers, so a disabled one has to turn invisible
  // here.
  SetVisible(false);
}

}  // namespace eng
