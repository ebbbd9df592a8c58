/*
 * Connects script ad commands to the emulator's settings. The installed hook passes a command to
 * ApplyAdCommand and logs the error text it returns, so a bad line is reported and the script call
 * returns normally. Both hooks look the emulator up when they run.
 */
#include "platform/services/AdServices.h"

#include "platform/app/ScriptHooks.h"
#include "platform/core/Codec.h"
#include "platform/core/Log.h"
#include "platform/services/AdEmulator.h"
#include "platform/services/EngineAdService.h"

namespace eng::ads {

void InstallAdServiceHooks() {
  ScriptHooks& h = ScriptHooks::Get();
  h.ads = [](const std::string& command, const std::string& arg) {
    std::string err = ApplyAdCommand(command, arg);
    if (!err.empty()) Log::Error("ads: " + err);
  };
  h.adShowing = [] { return AdEmulator::Get().showing(); };
}

std::string ApplyAdCommand(const std::string& command, const std::string& arg) {
  AdSettings& s = AdEmulator::Get().settings;
  if (command == "fill") {
    float f = 0;
    // Checked before it is stored, so a refused value leaves the earlier setting in force.
    if (!codec::ParseFloat(arg, f) || f < 0.f || f > 1.f) return "fill takes a number from 0 to 1, got \"" + arg + "\"";
    s.fill = f;
  } else if (command == "latency") {
    float f = 0;
    if (!codec::ParseFloat(arg, f) || f < 0.f) return "latency takes seconds, got \"" + arg + "\"";
    s.latency = f;
  } else if (command == "outcome") {
    if (arg == "finish") s.outcome = ShowResult::Finished;
    else if (arg == "skip") s.outcome = ShowResult::Skipped;
    else if (arg == "fail") s.outcome = ShowResult::Failed;
    else return "outcome is finish, skip or fail, got \"" + arg + "\"";
  } else if (command == "end") {
    // Ends the ad within this call, with the configured outcome, instead of waiting for the next
    // frame step.
    AdEmulator::Get().End();
  } else {
    return "unknown command \"" + command + "\"";
  }
  return {};
}

}  // namespace eng::ads
