#pragma once
// Multiplayer: two markers slide along a bar by each racer's straight-line distance to the finish.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class RaceProgressBar : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<RaceProgressBar>& t);

  eng::Ptr<eng::GameObject> Bar_AI_car_1;
  eng::Ptr<eng::GameObject> Bar_Player_Car;
  eng::Ptr<eng::GameObject> GameFinish;
  eng::Ptr<eng::GameObject> Bar_Finish;
  eng::Ptr<eng::GameObject> Bar_Start;
  float Aicar_1_TotalDis = 0.f;
  float Player_TotalDis = 0.f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void init();
  float CheckDistance(eng::GameObject* startposi, eng::GameObject* Finishposi) const;

 private:
  void Slide(eng::GameObject* marker, eng::GameObject* car, float total) const;
};
