#pragma once
// Fade hook for an image: the editor binds OnUpdateProcess to drive the image's alpha.
#include "platform/core/Registry.h"

class UiFader : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<UiFader>& t);

  float fadeAmount = 0.f;
  float fadeTime = 0.f;
  float fadeDelay = 0.f;

  void OnUpdateProcess(float _value);
  void RequestToFadeFrom(float, float, float) {}
  void SetToDefaultValue() {}

  void OnEnable() override;
};
