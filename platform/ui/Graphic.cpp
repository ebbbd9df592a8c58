/*
 * Keeps enabled graphics listed for the canvas walk and runs alpha fades. CrossFadeAlpha stores
 * the fade and Update advances it.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/EnabledList.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace eng {

void Graphic::Describe(TypeInfo<Graphic>& t) {
  t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // An instant change also cancels a running fade, which would otherwise overwrite the alpha on
  // the next Update.
  if (duration <= 0.f) {
    color.a = alpha;
    fadeLeft_ = 0.f;
    return;
  }
  fadeFrom_ = color.a;
  fadeTo_ = alpha;
  fadeDuration_ = fadeLeft_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
}

void Graphic::OnEnable() { EnabledList<Graphic>::Add(this); }
void Graphic::OnDisable() { EnabledList<Graphic>::Remove(this); }

void Graphic::Update() {
  if (fadeLeft_ <= 0.f) return;
  fadeLeft_ -= fadeUnscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
  if (fadeLeft_ <= 0.f) {
    fadeLeft_ = 0.f;
    color.a = fadeTo_;
    return;
  }
  // Fading 1 to 0 over 2 seconds with 0.5 left gives 1 - 0.75 = 0.25.
  color.a = fadeFrom_ + (fadeTo_ - fadeFrom_) * (1.f - fadeLeft_ / fadeDuration_);
}

}  // namespace eng
