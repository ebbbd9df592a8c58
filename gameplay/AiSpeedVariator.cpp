/*
 * Start remembers the controller's limit and then schedules one of two repeating calls, whose
 * names match the methods registered in Describe.
 */
#include "gameplay/AiSpeedVariator.h"

#include "platform/core/Random.h"
#include "platform/vehicle/AiCarController.h"

void AiSpeedVariator::Describe(eng::TypeInfo<AiSpeedVariator>& t) {
  t.field("IsMultiplayerAi", &AiSpeedVariator::IsMultiplayerAi)
      .field("Speed", &AiSpeedVariator::Speed)
      .field("isChangeSpeed", &AiSpeedVariator::isChangeSpeed)
      .method("ChangeAISpeed", &AiSpeedVariator::ChangeAISpeed)
      .method("ChangeSpeed", &AiSpeedVariator::ChangeSpeed);
}

void AiSpeedVariator::Start() {
  if (auto* ai = GetComponent<eng::AiCarController>()) Speed = ai->speedLimit;
  // The first change comes after 2 seconds and the next ones every 3; the other branch waits 30
  // seconds, then repeats every 5.
  if (IsMultiplayerAi) InvokeRepeating("ChangeAISpeed", 2.f, 3.f);
  else InvokeRepeating("ChangeSpeed", 30.f, 5.f);
}

void AiSpeedVariator::ChangeAISpeed() {
  isChangeSpeed = !isChangeSpeed;
  // Both values start from the saved Speed, so changes never add up: a base of 100 alternates
  // between 120 and 90.
  if (auto* ai = GetComponent<eng::AiCarController>()) ai->speedLimit = isChangeSpeed ? Speed + 20.f : Speed - 10.f;
}

void AiSpeedVariator::ChangeSpeed() {
  if (auto* ai = GetComponent<eng::AiCarController>()) ai->speedLimit = static_cast<float>(eng::Random::Range(50, 150));
}
