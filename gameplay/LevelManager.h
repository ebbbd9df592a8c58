#pragma once
// Sets up and frames one race: builds the chosen level, places the player's bus and (multiplayer)
// the rival, runs the help and countdown overlays, generates traffic and keeps the bus's damage.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

class LevelManager : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<LevelManager>& t);

  static inline eng::Ptr<LevelManager> Obj;
  // The bus placed for the race, if any: the follow camera's target when it has none of its own.
  static eng::Transform* PlacedBus();

  std::vector<eng::Ptr<eng::GameObject>> ALLBUSES;
  std::vector<eng::Ptr<eng::GameObject>> ALLAIBUSES;
  std::vector<eng::Ptr<eng::GameObject>> AllAiTraffic;
  std::array<eng::Ptr<eng::GameObject>, 3> _ai;
  std::vector<eng::Ptr<eng::GameObject>> AllLevels;
  eng::Ptr<eng::GameObject> _player;
  float PlayerSpeed = 0.f;
  std::array<eng::Material, 3> SkyBox;
  eng::Ptr<eng::GameObject> CountDown;
  eng::Ptr<eng::GameObject> Help;
  eng::Ptr<eng::GameObject> pauseBtn;
  eng::Ptr<eng::GameObject> BackBtn;
  eng::Ptr<eng::GameObject> BackBtn_in_mutiple;
  eng::Ptr<eng::Image> DamageBar;
  float DamageAmount = 100.f;
  eng::Ptr<eng::GameObject> EndTrafficPosi;
  eng::Ptr<eng::GameObject> StartTrafficPosi;
  eng::Ptr<eng::GameObject> _level;
  int StartTrafficIndex = 0;
  int EndTrafficIndex = 0;
  int EndSpeed = 80;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void HideHelp();
  void HideCountDown();
  void GenarateStartTraffic();
  void GenarateEndTraffic();
  void CheckDamag(float Amount);
  void Retry();
  void Home();
  float CheckDistance(eng::GameObject* startposi, eng::GameObject* Finishposi) const;

 private:
  static void SetActive(const eng::Ptr<eng::GameObject>& go, bool active);
  static void HideRenderer(eng::GameObject* go);
};
