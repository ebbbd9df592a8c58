/*
 * Averages the frame rate over updateInterval seconds and draws it beside the quality level's
 * name. Update sums the rate of each frame and, when the interval runs out, publishes the mean in
 * fps and starts over; OnGUI only draws the last published value.
 */
#include "shell/FpsCounter.h"

#include <cstdio>

#include "platform/core/Time.h"
#include "platform/render/GUI.h"

void FpsCounter::Describe(eng::TypeInfo<FpsCounter>& t) {
  t.field("updateInterval", &FpsCounter::updateInterval)
      .field("accum", &FpsCounter::accum)
      .field("frames", &FpsCounter::frames)
      .field("timeleft", &FpsCounter::timeleft)
      .field("fps", &FpsCounter::fps)
      .field("lastSample", &FpsCounter::lastSample)
      .field("gotIntervals", &FpsCounter::gotIntervals)
      .method("GetFPS", &FpsCounter::GetFPS)
      .method("HasFPS", &FpsCounter::HasFPS)
      .method("Main", &FpsCounter::Main);
}

void FpsCounter::Start() {
  timeleft = updateInterval;
  lastSample = eng::Time::realtimeSinceStartup;
}

void FpsCounter::Update() {
  const double now = eng::Time::realtimeSinceStartup;
  const double d = now - lastSample;
  // Moved on before the early return, so each difference spans just one update.
  lastSample = now;
  // A clock that has not moved since the last sample (the first frame on a per-frame clock) has no rate.
  if (d <= 0.0) return;
  ++frames;
  timeleft -= static_cast<float>(d);
  // The result is a mean of rates, not frames over time: frames of 0.01 s and 0.03 s give about
  // 66.7, not 50.
  accum += static_cast<float>(1.0 / d);
  if (timeleft <= 0.f) {
    // At least one frame has been counted here, so the divisor is not zero.
    fps = accum / static_cast<float>(frames);
    timeleft = updateInterval;
    accum = 0.f;
    frames = 0;
    ++gotIntervals;
  }
}

void FpsCounter::OnGUI() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(fps));
  const auto& names = eng::QualitySettings::names();
  const int q = eng::QualitySettings::GetQualityLevel();
  // A level outside the list shows an empty name instead of reading past its end.
  const std::string quality = q >= 0 && q < static_cast<int>(names.size()) ? names[static_cast<size_t>(q)] : "";
  eng::GUI::Box(eng::Rect(90, 100, 200, 40), std::string(buf) + " | QSetting: " + quality);
}
