#pragma once
// A second chance after time up or a wrecked bus: a rewarded video before the countdown runs out
// resumes the race, otherwise it ends on the level fail page.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ResumePopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<ResumePopup>& t);

  static inline eng::Ptr<ResumePopup> Obj;

  float resumeTimer = 60.f;  // race clock given back after time up
  // Countdown left, 100 to 0. Set only with each new race scene: a second opening goes on from here.
  float fillamount = 100.f;
  eng::Ptr<eng::Image> FillImage;
  eng::Ptr<eng::Text> Tittle;

  void Awake() override;
  void Open();
  void Close();
  // One tick of 0.01 s of game time.
  void StartCountDown();
  void CloseBtn();
  void WatchVideo();
  // The result of the video asked for by WatchVideo.
  void OnResumeVideo(bool isRewarded);
  void ResumeNow();
};
