/*
 * Hands the type registry the address of the sound flag, not a copy of its value.
 */
#include "shell/GameGlobals.h"

void GameGlobals::Describe(eng::TypeInfo<GameGlobals>& t) { t.static_field("sv_bsound", &sv_bsound); }
