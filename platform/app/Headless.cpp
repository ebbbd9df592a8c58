#include "platform/app/Headless.h"

#include <iostream>

#include "platform/app/Script.h"
#include "platform/app/ScriptDriver.h"
#include "platform/app/Startup.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace eng {

int RunHeadless(const Settings& s) {
  script::Script sc;
  if (!ReadScript(s, sc)) return 2;
  Engine engine;
  int status = StartGame(s, engine);
  if (status != 0) {
    StopGame(engine);
    return status;
  }
  auto frame = [&] {
    Input::BeginFrame();
    engine.Step(s.step);
    return s.step;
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
  StopGame(engine);
  return status;
}

}  // namespace eng
