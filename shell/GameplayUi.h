#pragma once
// The race scene's hub: the time limit and its clock, the race-state flags, and the operations that
// open the race pages. Everything that ends or interrupts a race goes through it.
#include <array>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/ui/Text.h"

class LevelCompletePage;
class LevelFailPage;
class PausePanel;
class LoadingPage;
class ResumePopup;
class QuitLevelPopup;

class GameplayUi : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<GameplayUi>& t);

  static inline int SteerIndex = 2;
  static inline eng::Ptr<GameplayUi> Obj;
  static inline float GameTimer = 0.f;

  eng::Ptr<LevelCompletePage> _levelComplete;
  eng::Ptr<LevelFailPage> _levelfial;
  eng::Ptr<PausePanel> _pausepage;
  eng::Ptr<LoadingPage> _loadingpage;
  eng::Ptr<ResumePopup> _resumepage;
  eng::Ptr<QuitLevelPopup> _QuitPage;

  bool IsLevelFail = false;
  bool IsLevelComplete = false;
  bool isGamePaused = false;
  bool isAiReached = false;
  int min = 0;
  int sec = 0;
  eng::Ptr<eng::Text> GameplayTimer;
  std::array<float, 15> LevelTimer{120, 80, 80, 120, 110, 100, 110, 120, 130, 180, 180, 180, 180, 180, 180};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowResumePage();
  void ShowLevelComplete();
  void ShowLevelFail();
  void ShowPausePage();
  void ShowQuitPage();
  void ShowLoadingPage();
  void ChangeSteer();
  void KeepOldCtrlType();

  // Whether the vehicle package may drive: installed as its drive gates.
  static bool PlayerDriveBlocked();
  static bool AiDriveBlocked();

 private:
  static void ApplyControlType(int type);
  // The clock's text, formatted when the shown second changes rather than every frame.
  int shownSeconds_ = std::numeric_limits<int>::min();
  char clockText_[16] = "";
};
