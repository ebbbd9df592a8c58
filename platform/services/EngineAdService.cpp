#include "platform/services/EngineAdService.h"

#include <map>
#include <utility>

#include "platform/core/Log.h"

namespace eng::ads {

namespace {

struct Placement {
  bool loading = false;
  bool ready = false;
};

struct ServiceState {
  bool initialized = false;
  std::string gameId;
  std::map<std::string, Placement, std::less<>> placements;
  unsigned generation = 0;  // results of loads started before a reset are ignored
  unsigned emulatorResets = 0;
};

ServiceState& Raw() {
  static ServiceState s;
  return s;
}

// The state, forgotten when the emulator has been reset since (its pending loads are gone with it).
ServiceState& S() {
  ServiceState& s = Raw();
  if (s.emulatorResets != AdEmulator::Get().resets()) {
    s.emulatorResets = AdEmulator::Get().resets();
    s.initialized = false;
    s.gameId.clear();
    s.placements.clear();
    ++s.generation;
  }
  return s;
}

void LoadPlacement(const std::string& name) {
  Placement& p = S().placements[name];
  if (p.loading || p.ready) return;
  p.loading = true;
  unsigned gen = S().generation;
  AdEmulator::Get().Load([name, gen](bool filled) {
    if (gen != S().generation) return;
    Placement& pl = S().placements[name];
    pl.loading = false;
    pl.ready = filled;
    // The service keeps trying in the background until it has an ad.
    if (!filled) LoadPlacement(name);
  });
}

}  // namespace

void EngineAdService::Initialize(const std::string& gameId, const std::vector<std::string>& placements) {
  if (S().initialized) return;
  S().initialized = true;
  S().gameId = gameId;
  Log::Info(Cat("ads: engine ad service initialised for ", gameId));
  for (const auto& p : placements) LoadPlacement(p);
}

bool EngineAdService::isInitialized() { return S().initialized; }

bool EngineAdService::IsReady(const std::string& placement) {
  auto it = S().placements.find(placement);
  return S().initialized && it != S().placements.end() && it->second.ready;
}

void EngineAdService::Show(const std::string& placement, std::function<void(ShowResult)> done) {
  if (!IsReady(placement)) {
    Log::Warning(Cat("ads: engine placement ", placement, " is not ready"));
    if (done) done(ShowResult::Failed);
    return;
  }
  S().placements[placement].ready = false;
  unsigned gen = S().generation;
  AdEmulator::Get().Show(AdKind::RewardedVideo, placement, [placement, gen, done = std::move(done)](ShowResult r) {
    if (gen == S().generation) LoadPlacement(placement);
    if (done) done(r);
  });
}

void EngineAdService::Reset() {
  ServiceState& s = S();
  s.initialized = false;
  s.gameId.clear();
  s.placements.clear();
  ++s.generation;
}

}  // namespace eng::ads
