#pragma once
// A traffic car placed in the race scene: follows the children of its waypoint container, holds about
// 30 units/s through its drag, slows behind vehicles, stops at red signals facing it and queues behind
// traffic cars stopped at red.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"

class TrafficCar : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<TrafficCar>& t);

  eng::Ptr<eng::WheelCollider> FrontLeftWheel, FrontRightWheel, RearLeftWheel, RearRightWheel;
  eng::Ptr<eng::GameObject> waypointContainer;
  eng::Ptr<eng::GameObject> Raycastobj, RaycastobjLeft, RaycastobjRight;
  std::vector<eng::Ptr<eng::Light>> Brakelights;
  eng::Ptr<eng::AudioSource> Thisaudio;
  eng::Ptr<eng::AudioClip> Vehiclesound;
  eng::Ptr<eng::AudioSource> Siresound;
  eng::Ptr<eng::AudioClip> Sirensoundclip;

  float vehicleCenterOfMass = 0.f;
  float steeringSharpness = 12.f;
  float Speedofvehicle = 10.f;
  bool Istwoway = false;
  bool IsShowLogs = false;
  int currentWaypoint = 0;

  std::vector<eng::Ptr<eng::GameObject>> waypoints;
  bool Ismoving = false;
  bool Isgrounded = false;
  bool IsRedSignal = false;
  bool Isslowdown = false;

  static constexpr float Forwarddirforce = 4500.f;

  void GetWaypointsAI();
  void Setwheelstatus(bool Enablestatus);
  void DriveStep();
  void MoveAIenemyCar();
  void Muteallsounds();
  // Nothing in the game calls these two; they are bindable by name, but no scene binds them.
  void Resetcar();
  void Slowdownfalse();
  // Timed pushes. Nothing in the game starts them, and no scene can (routines are not bindable by
  // name): only the tests run them.
  eng::Routine Slowdownvehicle();
  eng::Routine foreceapply(float Direction, float Dirnew);
  eng::Routine Sideforce(float Direction);

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(eng::Collider* other) override;
  void OnCollisionEnter(const eng::Collision& collision) override;

  // The steering input of the last driving step (tests).
  float inputSteerValue() const { return inputSteer; }

 private:
  eng::Ptr<eng::Rigidbody> Myrigidbody;
  float inputSteer = 0.f;
  float Dragvalue = 0.f, Initialmass = 0.f;
  eng::Vector3 Initialpos{0.f}, Initialrot{0.f};
  eng::Vector3 currentangles{0.f}, Hittransformangles{0.f};
  eng::RaycastHit hit;

  eng::Rigidbody* Body() const;
  void MoveNow();
  void NavigateTowardsWaypoint();
  void Makenormalspeed();
  void Setmass(int Massvalue);
  void CheckRedSignal();
  void StopAtRed();
  void Release();
  void SetBrakeLights(bool on);
  void Resetnow();
  // Hooks named by the delayed calls; they do nothing.
  void StopAllIndicators() {}
  void ChangeTrack() {}
  void Harnnow() {}
  void Downforce() {}
  bool Cast(eng::GameObject* probe, float length);
  // The line is only built when it is shown: these run every frame.
  template <class... A>
  void Log(const A&... parts) const {
    if (IsShowLogs) eng::Log::Info(eng::Cat(parts...));
  }
};
