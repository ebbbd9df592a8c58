/*
 * Sets the listener volume to 1 or 0 from the global sound flag on each enable.
 */
#include "shell/SoundStateApplier.h"

#include "platform/audio/AudioListener.h"
#include "shell/GameGlobals.h"

void SoundStateApplier::Describe(eng::TypeInfo<SoundStateApplier>&) {}

void SoundStateApplier::OnEnable() { eng::AudioListener::volume = GameGlobals::sv_bsound ? 1.f : 0.f; }
