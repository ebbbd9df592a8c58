#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class RuntimePlatform { Android, Desktop };
enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);
  static bool isMobilePlatform() { return platform() == RuntimePlatform::Android; }
  // Asks the runner to end after this frame.
  static void Quit();
  static bool quitRequested();
  // Recorded and logged; the desktop player may hand http, https and market addresses to the opener.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();
  // Called after each OpenURL is recorded (the player shows it and may hand it to the desktop opener).
  static inline std::function<void(const std::string&)> urlOpened;
  static NetworkReachability internetReachability();
  static void SetInternetReachable(bool reachable);
  static int targetFrameRate;
  static void Reset();
};

}  // namespace eng
