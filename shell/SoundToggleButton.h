#pragma once
// A button that turns all sound on or off for this run only (the choice is not stored).
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/ui/Text.h"

class SoundToggleButton : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SoundToggleButton>& t);

  static inline eng::Ptr<SoundToggleButton> staticscript_audio;

  eng::Ptr<eng::Text> mText_sound;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void checkButtonshow();
  void SoundClick();
};
