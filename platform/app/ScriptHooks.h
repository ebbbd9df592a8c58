#pragma once
// What scripts ask of services that live outside the engine core (the emulated ad services and
// Android host, the player's drawing). The runtime owns them; each service's hooks are installed as the
// runtime starts it; a script line whose hook is unset is skipped with a note.
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct ScriptHooks {
  // Writes the last drawn frame as a PNG. Returns an error text, empty when written.
  std::function<std::string(const std::string& file)> screenshot;
  // The emulated ad services: ("fill", "0"|"1"), ("latency", "SECONDS"), ("outcome", "finish"|"skip"|"fail"),
  // ("end", "") ends the ad on screen now.
  std::function<void(const std::string& command, const std::string& arg)> ads;
  // Whether an emulated ad is on screen.
  std::function<bool()> adShowing;
  // The emulated Android host: every call works again.
  std::function<void()> javaOn;
  // The emulated Android host: calls of CLASS.METHOD throw a Java exception from now on.
  std::function<void(const std::string& classMethod)> javaFail;
  // Whether the host received CLASS.METHOD with exactly these arguments (no arguments: any call of it).
  std::function<bool(const std::string& classMethod, const std::vector<std::string>& args)> javaReceived;

  // The hooks of the running runtime.
  static ScriptHooks& Get();
};

}  // namespace eng
