/*
 * Moves two markers along a bar to show how far the rival and the player are from the finish in a
 * multiplayer race. Start delays init, which finds the markers and the finish and stores each
 * car's full distance. Update then compares the present distances with those, and does nothing
 * until both are above zero.
 */
#include "gameplay/RaceProgressBar.h"

#include <glm/geometric.hpp>

#include "gameplay/LevelManager.h"
#include "shell/Menu.h"

using eng::GameObject;

void RaceProgressBar::Describe(eng::TypeInfo<RaceProgressBar>& t) {
  t.field("Bar_AI_car_1", &RaceProgressBar::Bar_AI_car_1)
      .field("Bar_Player_Car", &RaceProgressBar::Bar_Player_Car)
      .field("GameFinish", &RaceProgressBar::GameFinish)
      .field("Bar_Finish", &RaceProgressBar::Bar_Finish)
      .field("Bar_Start", &RaceProgressBar::Bar_Start)
      .field("Aicar_1_TotalDis", &RaceProgressBar::Aicar_1_TotalDis)
      .field("Player_TotalDis", &RaceProgressBar::Player_TotalDis)
      .method("init", &RaceProgressBar::init);
}

namespace {
struct Racers {
  GameObject* rival = nullptr;
  GameObject* player = nullptr;
};
// Read afresh from the race controller on each call, so a bus that is placed late or destroyed is
// noticed. Either pointer can be null.
Racers Current() {
  LevelManager* lm = LevelManager::Obj.get();
  if (!lm) return {};
  return {lm->_ai[0].get(), lm->_player.get()};
}
}  // namespace

void RaceProgressBar::Awake() {
  // Single player has no rival, so the whole object is switched off.
  if (Menu::isSinglePlayer) gameObject()->SetActive(false);
}

void RaceProgressBar::Start() {
  // Late enough for the race controller to have placed both buses.
  if (!Menu::isSinglePlayer) Invoke("init", 0.2f);
}

float RaceProgressBar::CheckDistance(GameObject* startposi, GameObject* Finishposi) const {
  if (!startposi || !Finishposi) return 0.f;
  return glm::distance(startposi->transform()->position(), Finishposi->transform()->position());
}

void RaceProgressBar::init() {
  // Searches by name only for what was not already assigned.
  if (!Bar_AI_car_1) Bar_AI_car_1 = GameObject::Find("AI_Car_Map_1");
  if (!Bar_Player_Car) Bar_Player_Car = GameObject::Find("Player_Car_Map");
  if (!GameFinish) GameFinish = GameObject::FindWithTag("Finish");
  const Racers r = Current();
  Aicar_1_TotalDis = CheckDistance(r.rival, GameFinish.get());
  Player_TotalDis = CheckDistance(r.player, GameFinish.get());
}

void RaceProgressBar::Slide(GameObject* marker, GameObject* car, float total) const {
  GameObject* start = Bar_Start.get();
  GameObject* finish = Bar_Finish.get();
  if (!marker || !start || !finish) return;
  // The straight-line share covered so far: with a total of 500 and 125 left, f is 0.75, and a bar
  // from x = 100 to 300 puts the marker at 250. It is not clamped, so a car further away than at
  // the start goes left of the bar's beginning.
  const float f = 1.f - CheckDistance(car, GameFinish.get()) / total;
  const float x0 = start->transform()->position().x;
  const float x1 = finish->transform()->position().x;
  eng::Vector3 p = marker->transform()->position();
  p.x = x0 + f * (x1 - x0);
  marker->transform()->SetPosition(p);
}

void RaceProgressBar::Update() {
  if (Menu::isSinglePlayer || !GameFinish) return;
  const Racers r = Current();
  // Slide divides by these totals, so zero has to stop here; written as "not greater than", the
  // test also rejects NaN.
  if (!r.rival || !r.player || !(Aicar_1_TotalDis > 0.f) || !(Player_TotalDis > 0.f)) return;
  Slide(Bar_AI_car_1.get(), r.rival, Aicar_1_TotalDis);
  Slide(Bar_Player_Car.get(), r.player, Player_TotalDis);
}
