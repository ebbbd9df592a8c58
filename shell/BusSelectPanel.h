#pragma once
// The bus selection page: one bus on display at a time, its stat bars and lock state; buys a locked
// bus for coins or through a share, and starts the race with the chosen bus.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SceneNameAsset;
class LevelSelectPage;
class Menu;
class MultiplayerPage;

class BusSelectPanel : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<BusSelectPanel>& t);

  static inline eng::Ptr<BusSelectPanel> Obj;
  // Bus index chosen for the race; read by the race scene.
  static inline int CurrentBusNo = 0;
  // The race scene's name asset of the last page created. Data assets live for the run, so a retry
  // from the race scene still finds the name after this page's scene is gone.
  static inline eng::Ptr<SceneNameAsset> raceScene;

  eng::Ptr<SceneNameAsset> snm;
  eng::Ptr<LevelSelectPage> _levelselection;
  eng::Ptr<Menu> _menu;
  eng::Ptr<MultiplayerPage> _multiplayerpage;
  std::vector<eng::Ptr<eng::GameObject>> AllBuses;  // display models, in bus-index order
  std::array<eng::Ptr<eng::Image>, 4> BusDetails;   // stat bars, shown through their fill amount
  eng::Ptr<eng::Text> PlayText;                     // "PLAY" or the price; its parent is the price tag
  eng::Ptr<eng::GameObject> CoinImg;
  eng::Ptr<eng::GameObject> PLAY_BTN;
  eng::Ptr<eng::GameObject> LoadingPage;  // overlay shown while the race scene loads
  std::array<std::string, 10> BusUnlock{"Unlock", "Lock", "Lock", "Lock", "Lock",
                                        "Lock",   "Lock", "Lock", "Lock", "Lock"};
  int CurrentIndex = 0;

  void Awake() override;
  void Start() override;
  void Open();
  void Close();
  void ShowCurrentBus();
  void AssignLocks();
  void ChangeBusDetais();
  void NextClick();
  void PrevClick();
  void SelectBus();
  void ShareToUnlock();
  void UnlockBus();
  void OpenLevelselection();

  // The name of the race scene: from the page while it exists, else from the asset it last held.
  // Empty when no bus selection page was ever created.
  static std::string RaceSceneName();

 private:
  bool IsUnlocked(int index) const;
};
