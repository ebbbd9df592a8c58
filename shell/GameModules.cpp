/*
 * Only builds the list; nothing is registered until the caller runs the entries in turn.
 */
#include "shell/GameModules.h"

#include "gameplay/RegisterGameplay.h"
#include "monetisation/RegisterMonetisation.h"
#include "shell/RegisterShell.h"

std::vector<eng::RegisterFn> GameModules() { return {&RegisterShell, &RegisterGameplay, &RegisterMonetisation}; }
