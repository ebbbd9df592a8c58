#pragma once
// The settings page whose switch turns all sound on or off and keeps the choice in the store.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SoundSettingsPanel : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SoundSettingsPanel>& t);

  static inline eng::Ptr<SoundSettingsPanel> Obj;

  eng::Ptr<eng::Text> SoundText;
  eng::Ptr<eng::Image> soundClosePic;
  // Entry 0: the icon after sound was switched off; entry 1: after it was switched on.
  std::array<std::string, 2> SoundCloseSprite;

  void Awake() override;
  void Open();
  void Close();
  void CheckSound();
  void OnSoundClick();
};
