#pragma once
#include <functional>

namespace eng {

// Whether the vehicle package may drive right now. The game installs these; while one answers true
// the controllers it covers do none of their driving work.
struct DriveGate {
  static inline std::function<bool()> playerDriveBlocked;  // the player's car controller
  static inline std::function<bool()> aiDriveBlocked;      // every AI car controller

  static bool PlayerBlocked() { return playerDriveBlocked && playerDriveBlocked(); }
  static bool AiBlocked() { return aiDriveBlocked && aiDriveBlocked(); }
};

}  // namespace eng
