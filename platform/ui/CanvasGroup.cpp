/*
 * Combines the settings of the canvas groups on a transform and its ancestors. The three queries
 * share one upward walk, which skips disabled groups and stops at the first one the callback
 * refuses.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Registry.h"

namespace eng {

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& t) {
  t.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

namespace {
template <class F>
bool AllGroups(const Transform* t, F ok) {
  for (; t; t = t->parent())
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled() && !ok(*g)) return false;
  return true;
}
}  // namespace

float CanvasGroup::AlphaAt(const Transform* t) {
  float a = 1.f;
  // The comma yields true whatever the product, so the walk reaches the root: 0.5 under 0.5 gives
  // 0.25.
  AllGroups(t, [&](const CanvasGroup& g) { return a *= g.alpha, true; });
  return a;
}

bool CanvasGroup::InteractableAt(const Transform* t) {
  return AllGroups(t, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::BlocksRaycastsAt(const Transform* t) {
  return AllGroups(t, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace eng
