/*
 * Keeps one ad per placement loaded from the emulator. Initialize starts a load for each
 * placement, a load without fill starts the next one, and Show uses up the ready ad and loads
 * again once it has ended. All of it works on one static state reached through S(), which first
 * drops that state if the emulator was reset. A generation number ties callbacks to the state they
 * were started under.
 */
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
  std::vector<std::string> configured;  // the placements of the call that initialised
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
    s.configured.clear();
    s.placements.clear();
    ++s.generation;
  }
  return s;
}

void LoadPlacement(const std::string& name) {
  Placement& p = S().placements[name];
  // Holds each placement to one pending load or one ready ad, so a name listed twice loads once.
  if (p.loading || p.ready) return;
  p.loading = true;
  unsigned gen = S().generation;
  AdEmulator::Get().Load([name, gen](bool filled) {
    // A load started in generation 3 that returns after a reset, in generation 4, is dropped here,
    // before it can create an entry for a forgotten placement.
    if (gen != S().generation) return;
    Placement& pl = S().placements[name];
    // Must be cleared before the retry below, since LoadPlacement returns at once while it is set.
    pl.loading = false;
    pl.ready = filled;
    // The service keeps trying in the background until it has an ad.
    if (!filled) LoadPlacement(name);
  });
}

std::string Listed(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& p : v) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace

bool EngineAdService::Initialize(const std::string& gameId, const std::vector<std::string>& placements) {
  ServiceState& s = S();
  if (s.initialized) {
    // The lists are compared in order: the same placements in another order count as a different
    // configuration.
    if (s.gameId == gameId && s.configured == placements) return true;
    Log::Warning(Cat("ads: engine ad service already initialised for ", s.gameId, " (", Listed(s.configured),
                     "); a second initialisation for ", gameId, " (", Listed(placements), ") is ignored"));
    return false;
  }
  s.initialized = true;
  s.gameId = gameId;
  s.configured = placements;
  Log::Info(Cat("ads: engine ad service initialised for ", gameId));
  for (const auto& p : placements) LoadPlacement(p);
  return true;
}

bool EngineAdService::isInitialized() { return S().initialized; }

bool EngineAdService::IsReady(const std::string& placement) {
  // Uses find, as indexing would add an entry for a name that was only asked about.
  auto it = S().placements.find(placement);
  return S().initialized && it != S().placements.end() && it->second.ready;
}

void EngineAdService::Show(const std::string& placement, std::function<void(ShowResult)> done) {
  if (!IsReady(placement)) {
    Log::Warning(Cat("ads: engine placement ", placement, " is not ready"));
    if (done) done(ShowResult::Failed);
    return;
  }
  // Cleared before the show, so a second Show of this placement fails until a later load has
  // filled.
  S().placements[placement].ready = false;
  unsigned gen = S().generation;
  AdEmulator::Get().Show(AdKind::RewardedVideo, placement, [placement, gen, done = std::move(done)](ShowResult r) {
    // After a reset the next load is not started, but the caller still gets its result.
    if (gen == S().generation) LoadPlacement(placement);
    if (done) done(r);
  });
}

void EngineAdService::Reset() {
  ServiceState& s = S();
  s.initialized = false;
  s.gameId.clear();
  s.configured.clear();
  s.placements.clear();
  ++s.generation;
}

}  // namespace eng::ads
