/*
 * Turns the command line into one Settings value and holds the help text that describes it. The
 * parser walks the words once from left to right into a local Settings, and the first bad word
 * ends the walk with a message in err. Number and size words go through small strict helpers that
 * accept a word only if all of it parses. The folders have defaults taken from the build's source
 * directory and from the environment.
 */
#include "platform/app/Settings.h"
#include "SourceDir.h"

#include <charconv>
#include <cstdlib>

namespace eng {

namespace {

// Tries XDG_DATA_HOME first, then HOME, and returns an empty string when neither is usable, which
// ParseSettings turns into an error. The folder is only named here, not created.
std::string DefaultDataDir() {
  // XDG says a relative XDG_DATA_HOME is to be ignored.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/busrace";
  // An empty HOME counts as unset. HOME=/home/u gives /home/u/.local/share/busrace.
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/busrace";
  return {};
}

// Works for whole numbers and floats alike, since N picks the from_chars overload. That call
// ignores the locale and takes neither leading spaces nor a plus sign.
template <class N>
bool ParseNumber(const std::string& s, N& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The end pointer must reach the end of the text, so "12px" fails although 12 was read. A number
  // too large for N fails through ec.
  return ec == std::errc() && p == s.data() + s.size();
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x" fails on its empty half and
// "1x2x3" fails because "2x3" is not a whole number. Each side must be 1 to 16384. w may already
// be overwritten when this returns false.
bool ParseSize(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 &&
         h <= 16384;
}

}  // namespace

// The defaults in this text are typed by hand, so a change to Settings or to an option in
// ParseSettings has to be repeated here.
std::string Usage() {
  return "usage: busrace [--headless] [--script FILE] [--data-dir DIR] [--seed N] [--step S] [--realtime]\n"
         "               [--platform android|desktop] [--offline] [--size WxH] [--fullscreen]\n"
         "               [--open-links] [--assets DIR] [--frames N] [--report-fps] [--help]\n"
         "  --headless          no window: fixed frame step, ends at the script's end or when the game quits\n"
         "  --script FILE       play the lines of FILE and check what they say\n"
         "  --data-dir DIR      folder of the preference store (default $XDG_DATA_HOME/busrace)\n"
         "  --seed N            seed of the random generator, for reproducible runs\n"
         "  --step S            headless frame step in seconds (default 1/60)\n"
         "  --realtime          headless frames at wall-clock pace: each step is the time since the\n"
         "                      last frame (at most 0.1 s), frames paced to one per --step\n"
         "  --platform P        android (default) or desktop\n"
         "  --offline           no internet reachability\n"
         "  --size WxH          screen size in pixels (default 1280x720)\n"
         "  --fullscreen        the player fills the screen\n"
         "  --open-links        hand opened http, https and market addresses to the desktop\n"
         "  --assets DIR        the assets folder (default: the source tree's assets/)\n"
         "  --frames N          headless without a script: stop after N frames\n"
         "  --report-fps        the player draws as fast as it can, not paced to the display, and prints\n"
         "                      frames per second and frame times of each scene at exit\n";
}

bool ParseSettings(const std::vector<std::string>& args, Settings& out, std::string& err) {
  Settings s;
  // Set before the loop so that --assets can replace it.
  s.assetsDir = std::string(BUSRACE_SOURCE_DIR) + "/assets";
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Flags that take a value read the next word.
    auto value = [&](std::string& v) {
      // "--script --headless" is a forgotten value, not a file named --headless.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        err = a + " needs a value";
        return false;
      }
      // Moves the loop's own index, so the value is not read again as an option. A single dash
      // passes the test above: "--seed -5" gets this far and is then refused as a number.
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      s.headless = true;
    } else if (a == "--offline") {
      s.offline = true;
    } else if (a == "--fullscreen") {
      s.fullscreen = true;
    } else if (a == "--open-links") {
      s.openLinks = true;
    } else if (a == "--report-fps") {
      s.reportFps = true;
    } else if (a == "--help" || a == "-h") {
      s.help = true;
    } else if (a == "--script") {
      if (!value(s.script)) return false;
      // An empty word ("") counts as a value for the lambda, so options naming a path refuse it
      // themselves. The comma expression sets err and returns false.
      if (s.script.empty()) return err = "--script needs a file", false;
    } else if (a == "--data-dir") {
      if (!value(s.dataDir)) return false;
      if (s.dataDir.empty()) return err = "--data-dir needs a folder", false;
    } else if (a == "--assets") {
      if (!value(s.assetsDir)) return false;
      if (s.assetsDir.empty()) return err = "--assets needs a folder", false;
    } else if (a == "--seed") {
      uint64_t n = 0;
      if (!value(v)) return false;
      // N is unsigned here, and from_chars takes no minus sign for unsigned types, so "-1" is
      // refused instead of wrapping to a huge seed.
      if (!ParseNumber(v, n)) return err = "--seed: expected a whole number, got \"" + v + "\"", false;
      s.seed = n;
    } else if (a == "--step") {
      float f = 0;
      if (!value(v)) return false;
      // Written as !(f > 0) so that "nan", which from_chars accepts, fails too; f <= 0 would let
      // it through. "inf" falls to the upper bound, and exactly 1 is allowed.
      if (!ParseNumber(v, f) || !(f > 0.f) || f > 1.f)
        return err = "--step: expected seconds between 0 and 1, got \"" + v + "\"", false;
      s.step = f;
    } else if (a == "--realtime") {
      s.realtime = true;
    } else if (a == "--frames") {
      long long n = 0;
      if (!value(v)) return false;
      // Negative counts are refused because -1 in Settings means no limit; 0 is a valid count.
      if (!ParseNumber(v, n) || n < 0) return err = "--frames: expected a whole number, got \"" + v + "\"", false;
      s.frames = n;
    } else if (a == "--platform") {
      if (!value(v)) return false;
      if (v == "android") s.platform = RuntimePlatform::Android;
      else if (v == "desktop") s.platform = RuntimePlatform::Desktop;
      else return err = "--platform: expected android or desktop, got \"" + v + "\"", false;
    } else if (a == "--size") {
      if (!value(v)) return false;
      if (!ParseSize(v, s.width, s.height))
        return err = "--size: expected WxH such as 1280x720, got \"" + v + "\"", false;
    } else {
      err = (a.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + a;
      return false;
    }
  }
  // Still empty only when --data-dir was not given, as an empty value was refused above. A request
  // for help goes through without a folder.
  if (s.dataDir.empty()) {
    s.dataDir = DefaultDataDir();
    if (s.dataDir.empty() && !s.help) return err = "no data folder: set --data-dir, XDG_DATA_HOME or HOME", false;
  }
  // out is written only here, so a failed parse leaves the caller's settings as they were.
  out = std::move(s);
  return true;
}

}  // namespace eng
