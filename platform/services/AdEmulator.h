#pragma once
// The emulated ad backend behind the ad network client and the engine's ad service: loads that complete
// after a latency with a fill rate, and one full-screen ad at a time that ends after a set time (or when
// told) with a set outcome. Runs on unscaled time, so a frozen race still shows and loads ads. Results
// are decided on the main thread, in the frame step or in the call that ends the ad; the ad network
// client then raises its events on a thread of its own, which the frame step waits for, so an event
// always reaches the main-thread queue in the frame its result was decided.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SoleInstance.h"
#include "platform/core/WorkerThread.h"

namespace eng::ads {

enum class ShowResult { Finished, Skipped, Failed };
enum class AdKind { Interstitial, RewardedVideo };

struct AdSettings {
  float fill = 1.f;          // chance that a load finds an ad, 0..1
  float latency = 0.5f;      // seconds from a load request to its result
  ShowResult outcome = ShowResult::Finished;  // how shown ads end
  float showSeconds = 5.f;   // how long a shown ad stays on screen
};

// The runtime makes it and joins it to its engine.
class AdEmulator final : public EngineModule, public SoleInstance<AdEmulator> {
 public:
  static constexpr const char* kServiceName = "ad emulator";

  AdEmulator();
  ~AdEmulator() override;

  // Forgets pending loads and the ad on screen (their callbacks never run) and restores the defaults.
  void Reset();

  AdSettings settings;

  // done(filled) runs after settings.latency seconds; no fill when offline.
  void Load(std::function<void(bool filled)> done);
  // Puts an ad on screen. When one is already showing, done(Failed) runs in the next frame step.
  void Show(AdKind kind, std::string placement, std::function<void(ShowResult)> done);
  // Ends the ad on screen now, with the configured outcome or the given one (the player's skip and
  // close buttons). Does nothing when no ad is showing.
  void End(std::optional<ShowResult> result = std::nullopt);

  // Asks the ad on screen to end with that outcome (its skip and close buttons); it ends in the next
  // frame step, so results never arrive while the game is paused behind it.
  void RequestEnd(std::optional<ShowResult> result = std::nullopt);
  // Runs f in the next frame step (results that must not arrive inside the call that asked).
  void Post(std::function<void()> f);
  // Runs event on the ad network client's own thread.
  void RaiseOnClientThread(std::function<void()> event);
  // Waits until the client thread has raised every event handed to it so far.
  void FlushClientThread();

  // The ad covers the game: it is on screen and neither timed out nor asked to end.
  bool covering() const;
  // The device's clock while the game is paused behind the ad: the ad's time runs out, loads wait.
  void AdvanceWhilePaused(float unscaledDt);

  bool showing() const { return screen_.has_value(); }
  AdKind showingKind() const;
  std::string showingPlacement() const;
  float showingRemaining() const;  // seconds left on screen
  size_t pendingLoads() const { return loads_.size(); }
  // Counts resets, so services built on the emulator notice that their pending loads are gone.
  unsigned resets() const { return resets_; }

  void Animate(float dt, float unscaledDt) override;
  void Clear() override { Reset(); }

 private:
  struct PendingLoad {
    float remaining;
    std::function<void(bool)> done;
  };
  struct Screen {
    AdKind kind;
    std::string placement;
    float remaining;
    std::function<void(ShowResult)> done;
    bool endRequested = false;
    std::optional<ShowResult> requested;
  };
  std::vector<PendingLoad> loads_;
  std::optional<Screen> screen_;
  std::vector<std::function<void()>> posted_;
  unsigned resets_ = 0;
  std::mt19937 fillDraws_{20240611u};  // its own generator: ads never disturb the game's draws
  std::unique_ptr<WorkerThread> clientThread_;  // started with the first event
};

const char* ToString(ShowResult r);

}  // namespace eng::ads
