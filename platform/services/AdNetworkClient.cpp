#include "platform/services/AdNetworkClient.h"

#include <utility>

namespace eng::ads {

namespace {

// What both clients share: the unit, its load state and a way back to the owner's callbacks. The
// emulator's callbacks hold it weakly, so a destroyed client is simply not called.
struct ClientState {
  std::string adUnitId;
  bool loading = false;
  bool loaded = false;
  std::function<void()>* onLoaded = nullptr;
  std::function<void()>* onFailedToLoad = nullptr;
};

void Raise(const std::function<void()>* f) {
  if (f && *f) (*f)();
}

void LoadFor(const std::shared_ptr<ClientState>& s) {
  if (s->loading || s->loaded) return;
  s->loading = true;
  std::weak_ptr<ClientState> weak = s;
  AdEmulator::Get().Load([weak](bool filled) {
    auto st = weak.lock();
    if (!st) return;
    st->loading = false;
    st->loaded = filled;
    Raise(filled ? st->onLoaded : st->onFailedToLoad);
  });
}

}  // namespace

struct InterstitialClient::State : ClientState {
  InterstitialClient* owner = nullptr;
};

InterstitialClient::InterstitialClient(std::string adUnitId) : s_(std::make_shared<State>()) {
  s_->adUnitId = std::move(adUnitId);
  s_->owner = this;
  s_->onLoaded = &OnAdLoaded;
  s_->onFailedToLoad = &OnAdFailedToLoad;
}
InterstitialClient::~InterstitialClient() = default;

const std::string& InterstitialClient::adUnitId() const { return s_->adUnitId; }
void InterstitialClient::Load() { LoadFor(s_); }
bool InterstitialClient::IsLoaded() const { return s_->loaded; }

bool InterstitialClient::Show() {
  if (!s_->loaded) return false;
  s_->loaded = false;
  std::weak_ptr<State> weak = s_;
  AdEmulator::Get().Show(AdKind::Interstitial, s_->adUnitId, [weak](ShowResult r) {
    auto st = weak.lock();
    if (!st) return;
    Raise(r == ShowResult::Failed ? &st->owner->OnAdFailedToShow : &st->owner->OnAdClosed);
  });
  return true;
}

struct RewardedVideoClient::State : ClientState {
  RewardedVideoClient* owner = nullptr;
};

RewardedVideoClient::RewardedVideoClient(std::string adUnitId) : s_(std::make_shared<State>()) {
  s_->adUnitId = std::move(adUnitId);
  s_->owner = this;
  s_->onLoaded = &OnAdLoaded;
  s_->onFailedToLoad = &OnAdFailedToLoad;
}
RewardedVideoClient::~RewardedVideoClient() = default;

const std::string& RewardedVideoClient::adUnitId() const { return s_->adUnitId; }
void RewardedVideoClient::Load() { LoadFor(s_); }
bool RewardedVideoClient::IsLoaded() const { return s_->loaded; }

bool RewardedVideoClient::Show() {
  if (!s_->loaded) return false;
  s_->loaded = false;
  std::weak_ptr<State> weak = s_;
  AdEmulator::Get().Show(AdKind::RewardedVideo, s_->adUnitId, [weak](ShowResult r) {
    {
      auto st = weak.lock();
      if (!st) return;
      if (r == ShowResult::Failed) {
        Raise(&st->owner->OnAdFailedToShow);
        return;
      }
      if (r == ShowResult::Finished) Raise(&st->owner->OnUserEarnedReward);
    }
    // Looked up again: whoever took the reward may have destroyed the client.
    if (auto st = weak.lock()) Raise(&st->owner->OnAdClosed);
  });
  return true;
}

}  // namespace eng::ads
