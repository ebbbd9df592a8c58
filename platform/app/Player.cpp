#include "platform/app/Player.h"

#include "platform/android/AndroidHost.h"
#include "platform/android/AndroidOverlay.h"
#include "platform/android/GameActivity.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>

#include "platform/app/Script.h"
#include "platform/app/ScriptDriver.h"
#include "platform/app/ScriptHooks.h"
#include "platform/app/Startup.h"
#include "platform/app/Window.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/render/GUI.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiLayout.h"
#include "platform/services/AdEmulator.h"

extern char** environ;

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

bool Openable(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "market://"})
    if (url.rfind(scheme, 0) == 0) return true;
  return false;
}

// Hands the address to the desktop's opener directly, never through a shell.
void OpenWithDesktop(const std::string& url) {
  pid_t pid = 0;
  std::string prog = "xdg-open";
  char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("Cannot hand " + url + " to xdg-open");
    return;
  }
  std::thread([pid] {
    int st = 0;
    waitpid(pid, &st, 0);
  }).detach();
}

std::string ScreenshotName(const Settings& s) {
  std::time_t t = std::time(nullptr);
  char buf[64];
  std::strftime(buf, sizeof buf, "busrace-%Y%m%d-%H%M%S.png", std::localtime(&t));
  std::filesystem::path dir = s.dataDir.empty() ? std::filesystem::current_path() : std::filesystem::path(s.dataDir);
  return (dir / buf).string();
}

bool Inside(const Rect& r, float x, float y) {
  return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

// The emulated full-screen ad: its panel and the buttons that end it.
struct AdOverlay {
  Rect skip, close;
  bool hasSkip = false;

  void Layout(int w, int h) {
    hasSkip = ads::AdEmulator::Get().showingKind() == ads::AdKind::RewardedVideo;
    close = Rect(w - 150.f, 24.f, 126.f, 48.f);
    skip = Rect(w / 2.f - 90.f, h / 2.f + 110.f, 180.f, 56.f);
  }

  void Draw(int w, int h) {
    auto& ad = ads::AdEmulator::Get();
    Layout(w, h);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    GUI::Panel(Rect(0, 0, W, H), {0.06f, 0.08f, 0.13f, 0.97f}, false);
    GUI::Panel(Rect(W / 2 - 330, H / 2 - 170, 660, 240), {0.16f, 0.36f, 0.72f, 1.f});
    const bool video = ad.showingKind() == ads::AdKind::RewardedVideo;
    GUI::Label(Rect(W / 2 - 330, H / 2 - 150, 660, 80), video ? "Rewarded video" : "Advertisement", 44,
               {1, 1, 1, 1});
    std::string placement = ad.showingPlacement();
    if (!placement.empty())
      GUI::Label(Rect(W / 2 - 330, H / 2 - 60, 660, 40), "placement: " + placement, 20, {0.85f, 0.9f, 1, 1});
    int left = static_cast<int>(std::ceil(ad.showingRemaining()));
    GUI::Label(Rect(W / 2 - 330, H / 2 + 10, 660, 40), "ends in " + std::to_string(left) + " s", 22,
               {1, 0.85f, 0.3f, 1});
    GUI::Panel(close, {0.9f, 0.9f, 0.92f, 1.f});
    GUI::Label(close, "Close", 22, {0.1f, 0.1f, 0.12f, 1});
    if (hasSkip) {
      GUI::Panel(skip, {0.95f, 0.62f, 0.1f, 1.f});
      GUI::Label(skip, "Skip", 26, {0.12f, 0.08f, 0.02f, 1});
    }
  }

  // Closing lets the ad end as configured; skipping a video forfeits its reward. The ad ends in the
  // game's next frame, once the game is back in front.
  void Click(float x, float y) {
    auto& ad = ads::AdEmulator::Get();
    if (Inside(close, x, y))
      ad.RequestEnd();
    else if (hasSkip && Inside(skip, x, y))
      ad.RequestEnd(ads::ShowResult::Skipped);
  }
};

// Frame times per scene for --report-fps, where frames are not paced: the rate is what the machine
// can draw. The first second of each visit is left out: it holds the load and the first uploads of
// meshes, textures and texts.
class FpsReport {
 public:
  // A frame of the scene took seconds, wall time from its start to the next frame's.
  void Frame(const std::string& scene, double seconds, const Renderer::Stats& st) {
    if (scene != current_) {
      current_ = scene;
      visitStart_ = Clock::now();
    }
    if (Clock::now() - visitStart_ < std::chrono::seconds(1)) return;
    Scene& sc = Of(scene);
    sc.times.push_back(seconds);
    sc.drawCalls += st.drawCalls;
    sc.triangles += st.triangles;
  }

  void Print(std::ostream& out) const {
    for (const Scene& sc : scenes_) {
      if (sc.times.empty()) continue;
      std::vector<double> t = sc.times;
      std::sort(t.begin(), t.end());
      const double n = static_cast<double>(t.size());
      double sum = 0;
      for (double x : t) sum += x;
      const double p99 = t[std::min(t.size() - 1, static_cast<size_t>(n * 0.99))];
      char line[320];
      std::snprintf(line, sizeof line,
                    "fps %s: %.1f fps over %zu frames; frame time %.2f ms average, %.2f ms at the 99th percentile, "
                    "%.2f ms slowest; %.0f draw calls and %.0f triangles a frame\n",
                    sc.name.c_str(), n / sum, t.size(), sum / n * 1e3, p99 * 1e3, t.back() * 1e3,
                    static_cast<double>(sc.drawCalls) / n, static_cast<double>(sc.triangles) / n);
      out << line;
    }
    out.flush();
  }

 private:
  struct Scene {
    std::string name;
    std::vector<double> times;
    long long drawCalls = 0, triangles = 0;
  };
  Scene& Of(const std::string& name) {
    for (Scene& sc : scenes_)
      if (sc.name == name) return sc;
    scenes_.push_back({name, {}, 0, 0});
    return scenes_.back();
  }
  std::vector<Scene> scenes_;
  std::string current_;
  Clock::time_point visitStart_;
};

}  // namespace

int RunPlayer(const Settings& s, const std::vector<RegisterFn>& game) {
  script::Script sc;
  if (!ReadScript(s, sc)) return 2;

  Window window;
  std::string err;
  if (!window.Open("busrace", s.width, s.height, s.fullscreen, err)) {
    std::cerr << "busrace: " << err << std::endl;
    return 2;
  }
  int status = 0;
  {
    Renderer renderer;
    if (!renderer.Init(err)) {
      std::cerr << "busrace: " << err << std::endl;
      return 2;
    }
    Runtime rt(RuntimeConfigFor(s, game));
    Engine& engine = rt.engine();
    const Clock::time_point start = Clock::now();
    engine.SetRealtimeClock([start] { return std::chrono::duration<double>(Clock::now() - start).count(); });

    auto notice = [](const std::string& text) { GUI::ShowNotice(text); };
    Application::urlOpened = [&](const std::string& url) {
      bool hand = s.openLinks && Openable(url);
      notice((hand ? "Opening " : "Link: ") + url);
      if (hand) OpenWithDesktop(url);
    };
    auto& hooks = rt.scriptHooks();
    // A script's screenshot comes with the UI's layout beside it, for the screen tests' checks.
    hooks.screenshot = [&](const std::string& file) {
      std::string e = renderer.SaveScreenshot(file);
      return e.empty() ? WriteUiLayout(file + ".ui.json", window.width(), window.height()) : e;
    };

    rt.mixer().OpenDevice();
    status = StartGame(s, rt);
    if (status == 0) {
      Input::SetScreenSize(window.width(), window.height());  // the window's real surface
      AdOverlay adOverlay;
      android::AndroidOverlay androidOverlay;
      renderer.overlay = [&] {
        androidOverlay.Draw(window.width(), window.height());
        if (ads::AdEmulator::Get().showing()) adOverlay.Draw(window.width(), window.height());
      };
      // A frame is shown when the next one is about to be drawn: the driver draws it while the engine
      // runs the next frame, and until then it stays in the back buffer for screenshots.
      bool drawn = false;
      engine.drawHook = [&] {
        if (drawn) window.Swap();
        renderer.DrawFrame(window.width(), window.height());
        drawn = true;
        if (window.TakeScreenshotRequest()) {
          std::string file = ScreenshotName(s);
          std::string e = renderer.SaveScreenshot(file);
          notice(e.empty() ? "Saved " + file : "Screenshot failed: " + e);
        }
      };

      const double period = 1.0 / std::max(window.refreshRate(), 1);
      const auto tick = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
      Clock::time_point next = Clock::now();
      FpsReport fps;
      std::string lastScene;
      if (s.reportFps) window.SetVsync(false);
      Clock::time_point last = Clock::now(), lastGame = last;
      bool first = true;
      // One frame at real time: the step is the wall time since the last frame, at most 0.1 s. While
      // an ad or a kit page covers the game, the game runs no frame and only the cover is drawn.
      auto frame = [&](bool feedInput) -> float {
        // An ad or a web page on screen takes the pointer and keys (its own buttons close it); the game,
        // paused behind it, gets none, and nothing is typed into its fields.
        const bool adShown = ads::AdEmulator::Get().showing();
        const bool pageShown = android::AndroidOverlay::PageShown();
        if (!window.Pump(feedInput && !adShown && !pageShown)) Application::Quit();
        float cx = 0, cy = 0;
        if (window.TakeClick(cx, cy)) {
          if (adShown) {
            adOverlay.Layout(window.width(), window.height());
            adOverlay.Click(cx, cy);
          } else if (pageShown) {
            androidOverlay.Click(cx, cy);
          }
        }
        Clock::time_point now = Clock::now();
        double dt = first ? period : std::chrono::duration<double>(now - last).count();
        const double gameDt = first ? period : std::chrono::duration<double>(now - lastGame).count();
        if (s.reportFps && !first) fps.Frame(lastScene, dt, renderer.lastFrameStats());
        first = false;
        last = now;
        const float wall = static_cast<float>(std::clamp(dt, 1e-4, 0.1));
        float step = 0.f;
        if (android::GameActivity::Frame(wall, static_cast<float>(std::clamp(gameDt, 1e-4, 0.1)),
                                         static_cast<float>(period), step)) {
          Input::BeginFrame();
          if (s.reportFps && engine.activeScene()) lastScene = engine.activeScene()->name;
          engine.Step(step);
          lastGame = now;
        } else if (engine.drawHook) {
          engine.drawHook();  // the cover over the game's last picture
        }
        android::AndroidHost::Get().FlushUiThread();
        if (s.reportFps) return wall;
        // Pace to the display when the driver does not wait for it (Xvfb). Frames keep to a fixed
        // schedule, so the sleep's own lateness does not add up; a frame that ran late starts a new one.
        const Clock::time_point done = Clock::now();
        next = std::max(next + tick, done - tick);
        if (done < next) std::this_thread::sleep_until(next);
        return wall;
      };

      if (!s.script.empty()) {
        ScriptDriver driver(sc, [&] { return frame(false); }, std::cout);
        driver.Run();
        driver.PrintSummary();
        status = driver.ExitStatus();
      } else {
        while (!Application::quitRequested()) {
          frame(true);
          if (!engine.lastLoadError().empty()) {
            std::cerr << engine.lastLoadError() << std::endl;
            status = 2;
            break;
          }
        }
      }
      if (s.reportFps) {
        std::cout << "fps renderer: " << renderer.glRenderer() << ", " << window.width() << "x" << window.height()
                  << "\n";
        fps.Print(std::cout);
      }
    }
    hooks.screenshot = nullptr;
    Application::urlOpened = nullptr;
    engine.drawHook = nullptr;
    rt.mixer().CloseDevice();
  }
  window.Close();
  return status;
}

}  // namespace eng
