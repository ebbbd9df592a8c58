#pragma once
// On-screen frame-rate readout: the mean of the per-frame rates over each interval, on real time.
#include "platform/core/Registry.h"

class FpsCounter : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<FpsCounter>& t);

  float updateInterval = 1.f;
  float accum = 0.f;
  int frames = 0;
  float timeleft = 0.f;
  float fps = 15.f;
  double lastSample = 0.0;
  int gotIntervals = 0;

  float GetFPS() const { return fps; }
  bool HasFPS() const { return gotIntervals > 2; }
  void Main() {}

  void Start() override;
  void Update() override;
  void OnGUI() override;
};
