#pragma once
// The emulated ad services' script hooks: the runtime installs them once it has made the emulator, so
// the script's ad lines and conditions reach it.
#include <string>

namespace eng::ads {

void InstallAdServiceHooks();
// A script's ad line: ("fill", "0"|"1"), ("latency", SECONDS), ("outcome", finish|skip|fail), ("end", "").
// Returns an error text for a command or value it does not know, empty when applied.
std::string ApplyAdCommand(const std::string& command, const std::string& arg);

}  // namespace eng::ads
