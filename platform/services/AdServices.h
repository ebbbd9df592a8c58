#pragma once
// Start-up of the emulated ad services: the runner calls InstallAdServices once the engine exists, so
// the services take part in the frame and the script's ad lines and conditions reach them.
#include <string>

#include "platform/core/Engine.h"

namespace eng::ads {

void InstallAdServices(Engine& e);
// Back to a fresh state: no pending loads, no ad on screen, default settings, service not initialised.
void ResetAdServices();
// A script's ad line: ("fill", "0"|"1"), ("latency", SECONDS), ("outcome", finish|skip|fail), ("end", "").
// Returns an error text for a command or value it does not know, empty when applied.
std::string ApplyAdCommand(const std::string& command, const std::string& arg);

}  // namespace eng::ads
