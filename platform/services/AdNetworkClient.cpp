/*
 * Turns the emulator's results into client events for the two kinds of ad. Both clients share
 * LoadFor and ShowFor, which copy the handlers at the call, ask the emulator, and raise the
 * matching event on the client thread once the result is in. The loading and loaded flags gate the
 * calls: a load needs both clear, and a show needs loaded, which it clears.
 */
#include "platform/services/AdNetworkClient.h"

#include <atomic>
#include <utility>

namespace eng::ads {

namespace {

// What both clients share: the unit and its load state, read on the main thread and written on the
// client thread. The emulator's callbacks hold it weakly, so a destroyed client is simply not called.
struct ClientState {
  std::string adUnitId;
  std::atomic<bool> loading{false};
  std::atomic<bool> loaded{false};
};

using Handler = std::function<void()>;

void Raise(const Handler& f) {
  if (f) f();
}

// The events of one show, taken from the owner when it asked for the show.
struct ShowHandlers {
  Handler failedToShow, earnedReward, closed;
};

template <class State>
void LoadFor(const std::shared_ptr<State>& s, Handler onLoaded, Handler onFailed) {
  if (s->loading || s->loaded) return;
  s->loading = true;
  std::weak_ptr<State> weak = s;
  AdEmulator::Get().Load([weak, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](bool filled) {
    AdEmulator::Get().RaiseOnClientThread([weak, filled, onLoaded, onFailed] {
      auto st = weak.lock();
      if (!st) return;
      // loaded is set before loading is cleared; the other way round, a Load on the main thread
      // could find both false in between and start a second load.
      st->loaded = filled;
      st->loading = false;
      // Lets go of the state before the handler runs, so this lock does not keep it alive if the
      // client is destroyed meanwhile.
      st.reset();
      Raise(filled ? onLoaded : onFailed);
    });
  });
}

template <class State>
void ShowFor(const std::shared_ptr<State>& s, AdKind kind, ShowHandlers h) {
  std::weak_ptr<State> weak = s;
  AdEmulator::Get().Show(kind, s->adUnitId, [weak, h = std::move(h)](ShowResult r) {
    AdEmulator::Get().RaiseOnClientThread([weak, h, r] {
      if (weak.expired()) return;
      // A failed show raises this event alone, without a close. A skipped one raises only the
      // close.
      if (r == ShowResult::Failed) {
        Raise(h.failedToShow);
        return;
      }
      if (r == ShowResult::Finished) Raise(h.earnedReward);
      // Looked up again because the client may have been destroyed during the reward handler.
      if (!weak.expired()) Raise(h.closed);
    });
  });
}

}  // namespace

struct InterstitialClient::State : ClientState {};

InterstitialClient::InterstitialClient(std::string adUnitId) : s_(std::make_shared<State>()) {
  s_->adUnitId = std::move(adUnitId);
}
InterstitialClient::~InterstitialClient() = default;

const std::string& InterstitialClient::adUnitId() const { return s_->adUnitId; }
void InterstitialClient::Load() { LoadFor(s_, OnAdLoaded, OnAdFailedToLoad); }
bool InterstitialClient::IsLoaded() const { return s_->loaded; }

bool InterstitialClient::Show() {
  if (!s_->loaded) return false;
  // The ad is used up even if the show then fails, and a new Load is possible while this one is
  // still on screen.
  s_->loaded = false;
  ShowFor(s_, AdKind::Interstitial, {OnAdFailedToShow, nullptr, OnAdClosed});
  return true;
}

struct RewardedVideoClient::State : ClientState {};

RewardedVideoClient::RewardedVideoClient(std::string adUnitId) : s_(std::make_shared<State>()) {
  s_->adUnitId = std::move(adUnitId);
}
RewardedVideoClient::~RewardedVideoClient() = default;

const std::string& RewardedVideoClient::adUnitId() const { return s_->adUnitId; }
void RewardedVideoClient::Load() { LoadFor(s_, OnAdLoaded, OnAdFailedToLoad); }
bool RewardedVideoClient::IsLoaded() const { return s_->loaded; }

bool RewardedVideoClient::Show() {
  if (!s_->loaded) return false;
  s_->loaded = false;
  ShowFor(s_, AdKind::RewardedVideo, {OnAdFailedToShow, OnUserEarnedReward, OnAdClosed});
  return true;
}

}  // namespace eng::ads
