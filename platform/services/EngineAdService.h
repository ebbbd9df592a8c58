#pragma once
// The engine's own ad service (emulated): initialise once, then every placement keeps an ad loading in
// the background; IsReady tells whether one is there, and Show plays it with a finished, skipped or
// failed result. A placement loads its next ad after each show.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/AdEmulator.h"

namespace eng::ads {

class EngineAdService {
 public:
  // Starts loading the given placements. The service has one configuration: a second call with the
  // same one does nothing, one with another game id or placements is refused with a warning (false).
  static bool Initialize(const std::string& gameId, const std::vector<std::string>& placements);
  static bool isInitialized();
  static bool IsReady(const std::string& placement);
  // Plays the placement's ad; done(Failed) at once when it is not ready (or not initialised).
  static void Show(const std::string& placement, std::function<void(ShowResult)> done);
  // Forgets everything (tests, engine reset).
  static void Reset();
};

}  // namespace eng::ads
