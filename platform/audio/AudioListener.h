#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

// The ears of the scene (usually on the main camera) and the global volume of all sound.
class AudioListener : public Component {
 public:
  static void Describe(TypeInfo<AudioListener>& t);

  // 1 full, 0 silent; sources keep playing (silently) at 0.
  static inline float volume = 1.f;
  static inline bool pause = false;

  // The first enabled listener of the loaded scenes, nullptr when none.
  static AudioListener* Current();
};

}  // namespace eng
