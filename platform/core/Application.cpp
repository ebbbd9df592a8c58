/*
 * Keeps the application's process-wide state in one static AppState that the setters write and the
 * getters read. Quit only raises a flag, which the runner has to poll through quitRequested.
 */
#include "platform/core/Application.h"

#include "platform/core/Log.h"

namespace eng {

namespace {
struct AppState {
  RuntimePlatform platform = RuntimePlatform::Android;
  bool quit = false;
  bool reachable = true;
  std::vector<std::string> urls;
};
// Built on first use, so it also works for calls made while other statics are being set up.
AppState& State() {
  static AppState s;
  return s;
}
}  // namespace

int Application::targetFrameRate = -1;

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform p) { State().platform = p; }

void Application::Quit() {
  State().quit = true;
}
bool Application::quitRequested() { return State().quit; }

void Application::OpenURL(const std::string& url) {
  State().urls.push_back(url);
  Log::Info("OpenURL " + url);
  // Runs last, so the callback already finds the address in openedURLs.
  if (urlOpened) urlOpened(url);
}
const std::vector<std::string>& Application::openedURLs() { return State().urls; }

NetworkReachability Application::internetReachability() {
  return State().reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
void Application::SetInternetReachable(bool reachable) { State().reachable = reachable; }

// Restores the defaults and empties the address list, but leaves the urlOpened callback in place.
void Application::Reset() {
  AppState& s = State();
  s = AppState{};
  targetFrameRate = -1;
}

}  // namespace eng
