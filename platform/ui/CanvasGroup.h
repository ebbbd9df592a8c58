#pragma once
#include "platform/core/Component.h"

namespace eng {

template <class T>
class TypeInfo;

// Fades, locks or lets rays through a whole UI subtree at once.
class CanvasGroup : public Component {
 public:
  static void Describe(TypeInfo<CanvasGroup>& t);

  float alpha = 1.f;          // multiplies the alpha of every graphic below
  bool interactable = true;   // false: buttons, sliders and fields below cannot be used
  bool blocksRaycasts = true; // false: graphics below take no rays

  // Product of the alphas of the enabled groups on t and above.
  static float AlphaAt(const Transform* t);
  // False when an enabled group on t or above says no.
  static bool InteractableAt(const Transform* t);
  static bool BlocksRaycastsAt(const Transform* t);
};

}  // namespace eng
