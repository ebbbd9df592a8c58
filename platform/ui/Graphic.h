#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

template <class T>
class TypeInfo;

class RectTransform;

// Base of everything drawn on a canvas. The renderer draws color (alpha included, times the alpha of
// every CanvasGroup above) over the object's rectangle; the event system hits it when raycastTarget.
class Graphic : public Component {
 public:
  static void Describe(TypeInfo<Graphic>& t);

  Color color;
  bool raycastTarget = true;
  // Extra hit test for a screen point already inside the rectangle (e.g. only opaque pixels);
  // unset means the whole rectangle takes rays.
  std::function<bool(Vector2 screenPx)> hitTest;

  RectTransform* rectTransform() const;
  // Fades color.a to alpha over duration seconds of game time (or of unscaled time).
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  bool IsFading() const { return fadeLeft_ > 0.f; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Graphic() = default;

 private:
  float fadeFrom_ = 0.f, fadeTo_ = 0.f, fadeDuration_ = 0.f, fadeLeft_ = 0.f;
  bool fadeUnscaled_ = false;
};

}  // namespace eng
