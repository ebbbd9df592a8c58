#include "platform/app/Headless.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "platform/android/AndroidHost.h"
#include "platform/android/GameActivity.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptDriver.h"
#include "platform/app/Startup.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace eng {

int RunHeadless(const Settings& s, const std::vector<RegisterFn>& game) {
  script::Script sc;
  if (!ReadScript(s, sc)) return 2;
  Runtime rt(RuntimeConfigFor(s, game));
  int status = StartGame(s, rt);
  if (status != 0) return status;
  Engine& engine = rt.engine();
  using Clock = std::chrono::steady_clock;
  const auto tick = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.step));
  Clock::time_point last = Clock::now(), lastGame = last, next = last;
  // One device frame: the game's frame unless an ad or a kit page covers it. Returns the time it took.
  auto frame = [&]() -> float {
    float dt = s.step, gameDt = s.step;
    if (s.realtime) {
      // Paced to a fixed schedule, so the sleep's own lateness does not add up.
      next = std::max(next + tick, Clock::now() - tick);
      std::this_thread::sleep_until(next);
      const Clock::time_point now = Clock::now();
      dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
      gameDt = std::min(std::chrono::duration<float>(now - lastGame).count(), 0.1f);
      last = now;
    }
    float step = 0.f;
    if (android::GameActivity::Frame(dt, gameDt, s.step, step)) {
      Input::BeginFrame();
      engine.Step(step);
      lastGame = last;
    }
    // What the frame posted to the UI thread has run before the next one starts.
    android::AndroidHost::Get().FlushUiThread();
    return dt;
  };
  if (!s.script.empty()) {
    ScriptDriver driver(sc, frame, std::cout);
    driver.Run();
    driver.PrintSummary();
    status = driver.ExitStatus();
  } else {
    for (long long n = 0; !Application::quitRequested() && (s.frames < 0 || n < s.frames); ++n) {
      frame();
      if (!engine.lastLoadError().empty()) {
        std::cerr << engine.lastLoadError() << std::endl;
        status = 2;
        break;
      }
    }
  }
  return status;
}

}  // namespace eng
