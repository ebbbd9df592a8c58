/*
 * Makes the gameplay components known to the type registry under string names, then points the
 * follow camera's target lookup at the level manager.
 */
#include "gameplay/RegisterGameplay.h"

#include "gameplay/AiSpeedVariator.h"
#include "gameplay/FlyCam.h"
#include "gameplay/LevelManager.h"
#include "gameplay/OrbitTouchCamera.h"
#include "gameplay/RaceProgressBar.h"
#include "gameplay/TrackTrigger.h"
#include "gameplay/TrafficCar.h"
#include "gameplay/WaypointCam.h"
#include "platform/core/Registry.h"
#include "platform/vehicle/FollowCamera.h"

void RegisterGameplay(eng::Runtime&) {
  using eng::TypeRegistry;
  TypeRegistry::Register<AiSpeedVariator>("AiSpeedVariator");
  TypeRegistry::Register<FlyCam>("FlyCam");
  TypeRegistry::Register<LevelManager>("LevelManager");
  TypeRegistry::Register<OrbitTouchCamera>("OrbitTouchCamera");
  TypeRegistry::Register<RaceProgressBar>("RaceProgressBar");
  TypeRegistry::Register<TrackTrigger>("TrackTrigger");
  TypeRegistry::Register<TrafficCar>("TrafficCar");
  TypeRegistry::Register<WaypointCam>("WaypointCam");
  // The platform camera asks for its target through this hook, so the choice of bus stays in
  // LevelManager.
  eng::FollowCamera::findTarget = &LevelManager::PlacedBus;
}
