#include "shell/UiFader.h"

#include "platform/ui/Image.h"
#include "platform/ui/Tween.h"

void UiFader::Describe(eng::TypeInfo<UiFader>& t) {
  t.field("fadeAmount", &UiFader::fadeAmount)
      .field("fadeTime", &UiFader::fadeTime)
      .field("fadeDelay", &UiFader::fadeDelay)
      .method("OnUpdateProcess", &UiFader::OnUpdateProcess)
      .method("SetToDefaultValue", &UiFader::SetToDefaultValue);
}

void UiFader::OnUpdateProcess(float _value) {
  if (auto* image = GetComponent<eng::Image>()) image->color.a = _value;
}

// A fade left running from before the object was hidden must not carry on when it comes back.
void UiFader::OnEnable() {
  if (eng::Tween::Count(gameObject()) > 0) eng::Tween::Stop(gameObject());
}
