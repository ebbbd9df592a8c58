#pragma once
// State shared by every scene for the run of the application; not persisted.
#include "platform/core/Registry.h"

class GameGlobals {
 public:
  static void Describe(eng::TypeInfo<GameGlobals>& t);

  // Global sound flag, on at every launch; the sound toggle flips it.
  static inline bool sv_bsound = true;

  GameGlobals() = delete;
};
