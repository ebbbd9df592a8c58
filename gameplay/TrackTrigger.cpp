/*
 * Turns physics contacts into race events. A trigger entry compares the object's own tag with the
 * tag of what entered, then drives the gameplay UI, the bus's boost or an AI path mover; a
 * collision lowers the damage value held by the level manager. The race winner is kept in two
 * static flags of LevelCompletePage, which outlive this object. Singletons are looked up at each
 * event, and a missing one skips only the step that needs it.
 */
#include "gameplay/TrackTrigger.h"

#include "gameplay/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarController.h"
#include "shell/GameplayUi.h"
#include "shell/LevelCompletePage.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"

void TrackTrigger::Describe(eng::TypeInfo<TrackTrigger>& t) {
  t.field("AICar", &TrackTrigger::AICar).field("Cube", &TrackTrigger::Cube).field("Temp", &TrackTrigger::Temp);
}

void TrackTrigger::Start() {
  if (!CompareTag("AI_CAR_TRIGGER")) return;
  // Only the mesh is hidden; the collider stays enabled, so the volume still fires.
  if (auto* r = GetComponent<eng::MeshRenderer>(); r && r->enabled()) r->set_enabled(false);
}

void TrackTrigger::Update() {
  if (!eng::Input::GetKeyDown(eng::KeyCode::Z)) return;
  eng::GameObject* original = Cube.get();
  if (!original) return;
  eng::GameObject* clone = eng::Engine::Get().Instantiate(original, transform()->position(), transform()->rotation());
  ++Temp;
  clone->name = eng::Cat("Cube_", Temp);
}

void TrackTrigger::OnTriggerEnter(eng::Collider* other) {
  const std::string_view otherTag = other ? other->tag() : std::string_view();
  eng::Log::Info(eng::Cat(tag(), "...", otherTag));
  GameplayUi* hub = GameplayUi::Obj.get();
  const bool multi = !Menu::isSinglePlayer;
  if (CompareTag("Finish") && otherTag == "Player") {
    // First to arrive wins: a flag is set only while the other is clear, so a player who finishes
    // after the AI still gets the completion page but not IsPlayerFirst.
    if (multi && !LevelCompletePage::IsAiFirst) LevelCompletePage::IsPlayerFirst = true;
    if (hub) hub->ShowLevelComplete();
  } else if (CompareTag("Finish") && otherTag == "AI") {
    if (multi && !LevelCompletePage::IsPlayerFirst) LevelCompletePage::IsAiFirst = true;
    if (hub) hub->isAiReached = true;
  } else if (CompareTag("Booster") && otherTag == "Player") {
    LevelManager* lm = LevelManager::Obj.get();
    eng::GameObject* bus = lm ? lm->_player.get() : nullptr;
    if (auto* car = bus ? bus->GetComponent<eng::CarController>() : nullptr) car->boostInput = 1.f;
  } else if (CompareTag("FailCube") && otherTag == "Player") {
    if (hub) hub->ShowLevelFail();
  } else if (CompareTag("AI_CAR_TRIGGER") && otherTag == "Player") {
    if (eng::PathMover* mover = AICar.get()) {
      // Fires once per race.
      if (auto* own = GetComponent<eng::Collider>()) own->set_enabled(false);
      mover->StartMoving();
    }
  }
}

void TrackTrigger::OnCollisionEnter(const eng::Collision&) {
  if (!CompareTag("Player") || !Menu::isSinglePlayer) return;
  LevelManager* lm = LevelManager::Obj.get();
  if (!lm) return;
  const int level = LevelSelectPage::CurrentLevel;
  // From 100, one hit on level 3 leaves 80 and CheckDamag receives 0.8; on level 1 it would be 90
  // and 0.9.
  if (lm->DamageAmount > 0.f) lm->DamageAmount -= (level == 1 || level == 2) ? 10.f : 20.f;
  lm->CheckDamag(lm->DamageAmount / 100.f);
}
