#pragma once
// Keeps changing the speed limit of its vehicle's AI driving controller, so AI does not drive at one
// constant speed: the rival swings around its base speed, traffic draws new limits.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class AiSpeedVariator : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<AiSpeedVariator>& t);

  bool IsMultiplayerAi = false;
  float Speed = 0.f;
  bool isChangeSpeed = false;

  void Start() override;
  void ChangeAISpeed();
  void ChangeSpeed();
};
