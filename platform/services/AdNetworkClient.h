#pragma once
// The emulated ad network client: a rewarded-video client and an interstitial client per ad unit.
// Load, then Show once loaded; a shown ad is used up. As with a real network client, events are raised
// on the client's own thread: a handler must hand its work to the main thread before it touches the
// scene. Handlers are taken when Load and Show are called. A client that is destroyed while a load or
// a show is pending hears nothing more.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdEmulator.h"

namespace eng::ads {

class InterstitialClient {
 public:
  explicit InterstitialClient(std::string adUnitId);
  ~InterstitialClient();
  InterstitialClient(const InterstitialClient&) = delete;
  InterstitialClient& operator=(const InterstitialClient&) = delete;

  const std::string& adUnitId() const;
  // A load while one is pending or an ad is loaded does nothing.
  void Load();
  bool IsLoaded() const;
  // False (and nothing happens) when no ad is loaded.
  bool Show();

  std::function<void()> OnAdLoaded;
  std::function<void()> OnAdFailedToLoad;
  std::function<void()> OnAdFailedToShow;
  std::function<void()> OnAdClosed;

 private:
  struct State;
  std::shared_ptr<State> s_;
};

class RewardedVideoClient {
 public:
  explicit RewardedVideoClient(std::string adUnitId);
  ~RewardedVideoClient();
  RewardedVideoClient(const RewardedVideoClient&) = delete;
  RewardedVideoClient& operator=(const RewardedVideoClient&) = delete;

  const std::string& adUnitId() const;
  void Load();
  bool IsLoaded() const;
  bool Show();

  std::function<void()> OnAdLoaded;
  std::function<void()> OnAdFailedToLoad;
  std::function<void()> OnAdFailedToShow;
  // A video watched to its end: raised before OnAdClosed.
  std::function<void()> OnUserEarnedReward;
  std::function<void()> OnAdClosed;

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace eng::ads
