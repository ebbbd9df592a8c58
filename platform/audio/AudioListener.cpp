/*
 * Registers the global volume and pause as static fields and finds the listener that sound is
 * heard from.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/Engine.h"

namespace eng {

void AudioListener::Describe(TypeInfo<AudioListener>& t) {
  t.static_field("volume", &AudioListener::volume).static_field("pause", &AudioListener::pause);
}

// Searches anew on each call, so enabling or disabling a listener takes effect at once.
AudioListener* AudioListener::Current() {
  for (AudioListener* l : FindObjectsOfType<AudioListener>())
    if (l->enabled()) return l;
  return nullptr;
}

}  // namespace eng
