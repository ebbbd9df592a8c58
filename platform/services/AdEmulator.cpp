/*
 * Plays the part of an ad backend on a frame clock. Load and Show only record requests; Animate
 * counts them down, decides the results and runs the callbacks, in the order posted calls, loads,
 * ad on screen. End is the one other place that reports a result, straight from the caller.
 * Callbacks may hand events to the client thread, which is created on first use and flushed before
 * the frame step or End returns.
 */
#include "platform/services/AdEmulator.h"

#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace eng::ads {

namespace {
const AdSettings kDefaults{};
}  // namespace

AdEmulator::AdEmulator() = default;

AdEmulator::~AdEmulator() {
  FlushClientThread();  // events raised so far reach the main-thread queue, which the engine drops
  clientThread_.reset();
}

void AdEmulator::Reset() {
  FlushClientThread();  // nothing raised before the reset arrives after it
  loads_.clear();
  screen_.reset();
  posted_.clear();
  settings = kDefaults;
  // The same seed as at construction, so the loads after a reset draw the same sequence of fills
  // as in a fresh emulator.
  fillDraws_.seed(20240611u);
  ++resets_;
}

void AdEmulator::Load(std::function<void(bool)> done) {
  // The latency is fixed at the request, while the fill rate is read when the load falls due;
  // changing the settings in between affects only the latter.
  loads_.push_back({settings.latency, std::move(done)});
}

void AdEmulator::Show(AdKind kind, std::string placement, std::function<void(ShowResult)> done) {
  if (screen_) {
    Log::Warning(Cat("ads: ", placement, " not shown, another ad is on screen"));
    if (done) Post([done = std::move(done)] { done(ShowResult::Failed); });
    return;
  }
  Log::Info(Cat("ads: showing ", kind == AdKind::RewardedVideo ? "rewarded video " : "interstitial ", placement));
  screen_ = Screen{kind, std::move(placement), settings.showSeconds, std::move(done), false, std::nullopt};
}

void AdEmulator::RequestEnd(std::optional<ShowResult> result) {
  if (!screen_) return;
  screen_->endRequested = true;
  screen_->requested = result;
}

bool AdEmulator::covering() const { return screen_ && !screen_->endRequested && screen_->remaining > 0.f; }

void AdEmulator::AdvanceWhilePaused(float unscaledDt) {
  // Only counts down. An ad that runs out here stops covering the game, and the next Animate ends
  // it and reports.
  if (screen_) screen_->remaining -= unscaledDt;
}

void AdEmulator::RaiseOnClientThread(std::function<void()> event) {
  if (!clientThread_) clientThread_ = std::make_unique<WorkerThread>();
  clientThread_->Post(std::move(event));
}

void AdEmulator::FlushClientThread() {
  if (clientThread_) clientThread_->Flush();
}

void AdEmulator::Post(std::function<void()> f) {
  posted_.push_back(std::move(f));
}

void AdEmulator::End(std::optional<ShowResult> result) {
  if (!screen_) return;
  // Take the ad off screen before reporting: the callback may show the next one.
  Screen s = std::move(*screen_);
  screen_.reset();
  ShowResult r = result.value_or(settings.outcome);
  Log::Info(Cat("ads: ", s.placement, " ended: ", ToString(r)));
  if (s.done) s.done(r);
  // End can also be called outside the frame step, so it waits for the events itself.
  FlushClientThread();
}

AdKind AdEmulator::showingKind() const { return screen_ ? screen_->kind : AdKind::Interstitial; }
std::string AdEmulator::showingPlacement() const { return screen_ ? screen_->placement : std::string(); }
float AdEmulator::showingRemaining() const { return screen_ ? screen_->remaining : 0.f; }

void AdEmulator::Animate(float, float unscaledDt) {
  // Taken out of the member first: a function that posts again adds to the next frame's list, not
  // to the one being walked.
  std::vector<std::function<void()>> posted = std::move(posted_);
  posted_.clear();
  for (auto& f : posted) f();

  // Results found due this frame are collected first: a callback may start new loads.
  std::vector<std::pair<std::function<void(bool)>, bool>> due;
  for (size_t i = 0; i < loads_.size();) {
    loads_[i].remaining -= unscaledDt;
    if (loads_[i].remaining <= 0.f) {
      bool online = Application::internetReachability() != NetworkReachability::NotReachable;
      // Offline loads stop at the first test and use up no draw. With a fill of 0 no draw can
      // succeed.
      bool filled = online && std::uniform_real_distribution<float>(0.f, 1.f)(fillDraws_) < settings.fill;
      due.emplace_back(std::move(loads_[i].done), filled);
      loads_.erase(loads_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  for (auto& [done, filled] : due)
    if (done) done(filled);

  // Runs after the load callbacks, so an ad shown by one of them already loses this frame's time;
  // one shown from End's callback starts counting next frame.
  if (screen_) {
    if (screen_->endRequested) {
      End(screen_->requested);
    } else {
      screen_->remaining -= unscaledDt;
      if (screen_->remaining <= 0.f) End();
    }
  }
  FlushClientThread();
}

const char* ToString(ShowResult r) {
  switch (r) {
    case ShowResult::Finished: return "finished";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Failed: return "failed";
  }
  return "failed";
}

}  // namespace eng::ads
