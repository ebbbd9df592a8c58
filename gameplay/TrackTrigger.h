#pragma once
// One component for the race's trigger volumes and the bus's damage sensor; the role comes from the
// tag of its object: "Finish", "Booster", "FailCube", "AI_CAR_TRIGGER", or "Player" on the bus.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/vehicle/PathMover.h"

class TrackTrigger : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<TrackTrigger>& t);

  eng::Ptr<eng::PathMover> AICar;
  eng::Ptr<eng::GameObject> Cube;
  int Temp = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider* other) override;
  void OnCollisionEnter(const eng::Collision& collision) override;
};
