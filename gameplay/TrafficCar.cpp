/*
 * Drives a car with wheel physics along a list of waypoints and brakes it for what its ray probes
 * see. Start prepares the body and schedules MoveNow, which builds the waypoint list and enables
 * the wheels. Each LateUpdate senses first, in CheckRedSignal, and then steers and applies torque
 * in DriveStep, which obeys the flags the sensing has just set. The probes share one hit record,
 * so a result must be copied before the next cast. A reset destroys and replaces the Rigidbody,
 * which is why the driving code fetches it through Body() each time.
 */
#include "gameplay/TrafficCar.h"
#include "GameNames.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

using eng::Vector3;

void TrafficCar::Describe(eng::TypeInfo<TrafficCar>& t) {
  t.field("FrontLeftWheel", &TrafficCar::FrontLeftWheel)
      .field("FrontRightWheel", &TrafficCar::FrontRightWheel)
      .field("RearLeftWheel", &TrafficCar::RearLeftWheel)
      .field("RearRightWheel", &TrafficCar::RearRightWheel)
      .field("waypointContainer", &TrafficCar::waypointContainer)
      .field("Raycastobj", &TrafficCar::Raycastobj)
      .field("RaycastobjLeft", &TrafficCar::RaycastobjLeft)
      .field("RaycastobjRight", &TrafficCar::RaycastobjRight)
      .field("Brakelights", &TrafficCar::Brakelights)
      .field("Thisaudio", &TrafficCar::Thisaudio)
      .field("Vehiclesound", &TrafficCar::Vehiclesound)
      .field("Siresound", &TrafficCar::Siresound)
      .field("Sirensoundclip", &TrafficCar::Sirensoundclip)
      .field("vehicleCenterOfMass", &TrafficCar::vehicleCenterOfMass)
      .field("steeringSharpness", &TrafficCar::steeringSharpness)
      .field("Speedofvehicle", &TrafficCar::Speedofvehicle)
      .field("Istwoway", &TrafficCar::Istwoway)
      .field("IsShowLogs", &TrafficCar::IsShowLogs)
      .field("currentWaypoint", &TrafficCar::currentWaypoint)
      .field("waypoints", &TrafficCar::waypoints)
      .field("Ismoving", &TrafficCar::Ismoving)
      .field("Isgrounded", &TrafficCar::Isgrounded)
      .field("IsRedSignal", &TrafficCar::IsRedSignal)
      .field("Isslowdown", &TrafficCar::Isslowdown)
      .method("MoveNow", &TrafficCar::MoveNow)
      .method("GetWaypointsAI", &TrafficCar::GetWaypointsAI)
      .method("Setwheelstatus", &TrafficCar::Setwheelstatus)
      .method("DriveStep", &TrafficCar::DriveStep)
      .method("MoveAIenemyCar", &TrafficCar::MoveAIenemyCar)
      .method("Makenormalspeed", &TrafficCar::Makenormalspeed)
      .method("Setmass", &TrafficCar::Setmass)
      .method("Muteallsounds", &TrafficCar::Muteallsounds)
      .method("Resetcar", &TrafficCar::Resetcar)
      .method("Resetnow", &TrafficCar::Resetnow)
      .method("Slowdownfalse", &TrafficCar::Slowdownfalse)
      .method("StopAllIndicators", &TrafficCar::StopAllIndicators)
      .method("ChangeTrack", &TrafficCar::ChangeTrack)
      .method("Harnnow", &TrafficCar::Harnnow)
      .method("Downforce", &TrafficCar::Downforce);
}

// Null when there is no body and also while the body is being destroyed, as after Resetcar.
// Callers test the result at each use and ask again after a wait.
eng::Rigidbody* TrafficCar::Body() const {
  eng::Rigidbody* b = Myrigidbody.get();
  return b && !b->IsDestroying() ? b : nullptr;
}

void TrafficCar::Start() {
  Myrigidbody = GetComponent<eng::Rigidbody>();
  if (eng::Rigidbody* b = Body()) {
    Vector3 com = b->centerOfMass();
    // Only the height is replaced; x and z keep the values the body already had.
    com.y = vehicleCenterOfMass;
    b->SetCenterOfMass(com);
    b->interpolation = eng::RigidbodyInterpolation::Interpolate;
    // Saved before driving starts to change the drag; Resetnow writes both values to the
    // replacement body.
    Dragvalue = b->drag;
    Initialmass = b->mass;
  }
  Initialpos = transform()->localPosition;
  Initialrot = transform()->localEulerAngles();
  Setwheelstatus(false);
  // The last argument is the ignore flag: false keeps these two layers colliding, while
  // Setwheelstatus passes true for vehicles against wheels.
  eng::Physics::IgnoreLayerCollision(layers::Vehicle, layers::Traffic, false);
  if (eng::AudioSource* a = Thisaudio.get()) {
    a->dopplerLevel = 0.f;
    a->volume = 0.75f;
    a->maxDistance = 25.f;
    a->minDistance = 20.f;
    a->clip = Vehiclesound;
    a->loop = true;
    a->Play();
  }
  if (eng::AudioSource* a = Siresound.get()) {
    a->dopplerLevel = 0.f;
    a->volume = 0.15f;
    a->maxDistance = 20.f;
    a->minDistance = 15.f;
    a->clip = Sirensoundclip;
    a->loop = true;
    a->Play();
  }
  SetBrakeLights(false);
  eng::Log::Info("Start....");
  Invoke("MoveNow", 2.f);
}

void TrafficCar::MoveNow() {
  eng::Log::Info("Move Now....");
  GetWaypointsAI();
  Ismoving = true;
  Setwheelstatus(true);
}

void TrafficCar::GetWaypointsAI() {
  eng::Log::Info("GetWaypointsAI......... ");
  waypoints.clear();
  if (eng::GameObject* c = waypointContainer.get()) {
    const auto& children = c->transform()->children();
    const size_t n = children.size();
    waypoints.resize(n);
    // A two-way car drives the same container backwards: with three children, child 0 lands in
    // slot 2 and child 2 in slot 0.
    for (size_t i = 0; i < n; ++i) waypoints[Istwoway ? n - 1 - i : i] = children[i]->gameObject();
  }
  std::string name;
  // The centre probe picks the starting point: if it sees a waypoint within 50 units, the car
  // begins there. When no entry matches, currentWaypoint keeps its earlier value.
  if (Cast(Raycastobj.get(), 50.f)) {
    eng::GameObject* o = hit.collider->gameObject();
    if (o->CompareTag("Waypoint")) name = o->name;
  }
  for (size_t i = 0; i < waypoints.size(); ++i) {
    eng::GameObject* w = waypoints[i].get();
    if (w && w->name == name) {
      currentWaypoint = static_cast<int>(i);
      // With duplicate names the first entry in driving order wins.
      break;
    }
  }
}

// Does nothing without a Rigidbody, so call it before the body is destroyed or after the new one
// is added. Isgrounded becomes true for either argument; it is Ismoving that tells a parked car
// from a driving one.
void TrafficCar::Setwheelstatus(bool Enablestatus) {
  if (!GetComponent<eng::Rigidbody>()) return;
  Isgrounded = true;
  for (eng::WheelCollider* w : {FrontLeftWheel.get(), FrontRightWheel.get(), RearLeftWheel.get(), RearRightWheel.get()}) {
    if (!w) continue;
    w->set_enabled(Enablestatus);
    w->radius = Enablestatus ? 0.75f : 0.f;
    w->gameObject()->layer = layers::Wheel;
  }
  eng::Physics::IgnoreLayerCollision(layers::Vehicle, layers::Wheel, true);
}

void TrafficCar::LateUpdate() {
  if (eng::Input::GetKeyDown(eng::KeyCode::Space)) {
    GetWaypointsAI();
    Ismoving = true;
    Setwheelstatus(true);
  }
  // Sensing comes first so that a red signal seen in this frame already keeps DriveStep from
  // acting.
  CheckRedSignal();
  DriveStep();
}

void TrafficCar::DriveStep() {
  // Any time scale below 1 stops the driving step, slow motion as well as a full pause.
  if (IsRedSignal || !Ismoving || !Isgrounded || !Body() || eng::Time::timeScale < 1.f) return;
  NavigateTowardsWaypoint();
  const float steer = steeringSharpness * inputSteer;
  if (eng::WheelCollider* w = FrontLeftWheel.get()) w->steerAngle = steer;
  if (eng::WheelCollider* w = FrontRightWheel.get()) w->steerAngle = steer;
}

// Expects DriveStep to have checked Body(), since the pointer is used here without a test.
void TrafficCar::NavigateTowardsWaypoint() {
  eng::Rigidbody* b = Body();
  const float v = glm::length(b->velocity());
  if (v < 30.f) {
    // Drag grows with speed and so limits it: 20 units/s gives a drag of 2. From 30 on, the other
    // branch adds 1 per frame until the speed falls below 30 and this line sets it afresh. During
    // a slowdown the line is skipped, or it would wipe out the braking drag.
    if (!Isslowdown) b->drag = v / 10.f;
    const float torque = Speedofvehicle * 500.f;
    for (eng::WheelCollider* w : {FrontLeftWheel.get(), FrontRightWheel.get(), RearLeftWheel.get(), RearRightWheel.get()})
      if (w) w->motorTorque = torque;
  } else {
    b->drag += 1.f;  // per frame, not per second
  }
  // An empty container, or an index the list does not hold, gives no target.
  const int count = static_cast<int>(waypoints.size());
  if (currentWaypoint < 0 || currentWaypoint >= count) return;
  eng::GameObject* wp = waypoints[currentWaypoint].get();
  if (!wp) return;
  const Vector3 p = wp->transform()->position();
  // The waypoint is taken at the car's own height, so a difference in altitude does not count as
  // distance.
  const Vector3 local = transform()->InverseTransformPoint({p.x, transform()->position().y, p.z});
  const float dist = glm::length(local);
  // The sideways share of the direction, from -1 to 1. A target at local (3, 0, 4) is 5 away and
  // gives 0.6, which DriveStep turns into a steer angle of 7.2 at the default sharpness of 12. A
  // distance of zero would divide by zero, hence the test.
  inputSteer = dist > 0.f ? local.x / dist : 0.f;
  // A point counts as reached from 15 units away, so the car turns towards the next one early.
  if (dist < 15.f) {
    ++currentWaypoint;
    if (currentWaypoint >= count - 1) currentWaypoint = 0;
  }
}

void TrafficCar::MoveAIenemyCar() {
  if (eng::Rigidbody* b = Body()) b->Sleep();
  Setwheelstatus(true);
  Ismoving = true;
  GetWaypointsAI();
  // A timed burst: a speed setting of 10 becomes 40 here, and Makenormalspeed takes off 35 three
  // seconds later, leaving 5. Calling this again within that time stacks the additions.
  Speedofvehicle += 30.f;
  Invoke("Makenormalspeed", 3.f);
  Invoke("StopAllIndicators", 0.5f);
  CancelInvoke("ChangeTrack");
  InvokeRepeating("Harnnow", 0.f, static_cast<float>(eng::Random::Range(6, 10)));
  if (eng::AudioSource* a = Thisaudio.get()) a->volume = 0.75f;
  Setmass(1500);
}

void TrafficCar::Makenormalspeed() {
  CancelInvoke("Downforce");
  Speedofvehicle -= 35.f;
  Setmass(1000);
}

// Sets the mass of each wheel, not of the body; the body's own mass is touched only by Resetnow.
void TrafficCar::Setmass(int Massvalue) {
  if (!GetComponent<eng::Rigidbody>()) return;
  for (eng::WheelCollider* w : {FrontLeftWheel.get(), FrontRightWheel.get(), RearLeftWheel.get(), RearRightWheel.get()})
    if (w) w->mass = static_cast<float>(Massvalue);
}

void TrafficCar::Muteallsounds() {
  if (eng::AudioSource* a = Thisaudio.get()) a->Pause();
  if (eng::AudioSource* a = Siresound.get()) a->Pause();
}

// --- sensing ---

bool TrafficCar::Cast(eng::GameObject* probe, float length) {
  // Both results go to the shared hit member, and a missing probe clears it so that no older hit
  // is mistaken for a new one.
  if (!probe) {
    hit = {};
    return false;
  }
  eng::Transform* t = probe->transform();
  Vector3 from = t->position();
  const Vector3 dir = t->forward();
  float travelled = 0.f;
  // The car's own hull is never what lies ahead: just after a reset, ray queries may still see it
  // at the pose the car was taken from. Look on past it.
  for (int pass = 0; pass < 4; ++pass) {
    if (!eng::Physics::Raycast(from, dir, hit, length - travelled) || !hit.collider) return false;
    if (!hit.collider->transform()->IsChildOf(transform())) {
      // Distances are reported from the probe, not from the last restart. With the hull at 2, the
      // next ray starts at 2.01; something 10 further on is reported at 12.01.
      hit.distance += travelled;
      return true;
    }
    // Without this small step the next ray would begin on the surface it has just hit.
    constexpr float kStepPast = 0.01f;
    travelled += hit.distance + kStepPast;
    if (travelled >= length) break;
    from = hit.point + dir * kStepPast;
  }
  hit = {};
  return false;
}

void TrafficCar::SetBrakeLights(bool on) {
  // Drives at most the first two lights; a shorter list or an empty slot is fine.
  for (size_t i = 0; i < Brakelights.size() && i < 2; ++i)
    if (eng::Light* l = Brakelights[i].get()) l->set_enabled(on);
}

void TrafficCar::StopAtRed() {
  IsRedSignal = true;
  // A kinematic body ignores forces, so the car stands still whatever torque its wheels hold.
  // Release must undo this, or the car never moves again.
  if (eng::Rigidbody* b = Body()) b->isKinematic = true;
  SetBrakeLights(true);
}

void TrafficCar::Release() {
  IsRedSignal = false;
  if (eng::Rigidbody* b = Body()) b->isKinematic = false;
  SetBrakeLights(false);
}

void TrafficCar::CheckRedSignal() {
  // The centre probe's short, signal and queue rays share origin and direction, and nothing moves
  // between the stages: one cast of the longest serves all three.
  eng::RaycastHit centre;
  const bool centreHit = Cast(Raycastobj.get(), 50.f);
  if (centreHit) centre = hit;
  const auto within = [&](float length) { return centreHit && centre.distance <= length; };

  // Stage 1: a vehicle close ahead of any of the three probes.
  bool near = within(5.f);
  if (near) hit = centre;
  else near = Cast(RaycastobjLeft.get(), 5.f) || Cast(RaycastobjRight.get(), 5.f);
  eng::GameObject* o = near ? hit.collider->gameObject() : nullptr;
  if (o && (o->CompareTag("AI") || o->CompareTag("Player"))) {
    if (!Isslowdown) {
      Isslowdown = true;
      SetBrakeLights(true);
    }
    // The drag piles up while the way is blocked: three frames add 45. Once it is clear, the next
    // driving step below 30 units/s sets the drag from the speed again.
    if (eng::Rigidbody* b = Body()) b->drag += 15.f;  // per frame
    Log("Hit transform 111");
  } else {
    Isslowdown = false;
    Log("Hit transform222 ");
  }

  // Stage 2: the signal ray.
  hit = centreHit ? centre : eng::RaycastHit{};
  if (!centreHit) {
    // Nothing within 50 units means no signal to wait for, so a stopped car moves off.
    if (IsRedSignal) Release();
  } else {
    o = centre.collider->gameObject();
    currentangles = transform()->eulerAngles();
    Hittransformangles = o->transform()->eulerAngles();
    Log("current ::: ", currentangles.y, " hitt :::", Hittransformangles.y);
    // Yaws as reported, 0..360, deliberately not wrapped: 0 against 350 counts as facing.
    if (o->CompareTag("Redsignal") && std::fabs(currentangles.y - Hittransformangles.y) >= 170.f) {
      if (!IsRedSignal) StopAtRed();
    } else if (IsRedSignal) {
      Release();
      Log("Hit transform ", o->name);
    }
    if (o->CompareTag("Greensignal")) Release();
    Log("Hit transform ", o->name);
  }

  // Stage 3: queue behind a traffic car; runs last so it wins over stage 2.
  hit = within(40.f) ? centre : eng::RaycastHit{};
  if (within(40.f)) {
    o = centre.collider->gameObject();
    if (o->CompareTag("AI")) {
      if (TrafficCar* ahead = o->GetComponent<TrafficCar>()) {
        // A queued car raises its own IsRedSignal, so the stop is handed back from car to car, and
        // the release travels the same way.
        if (ahead->IsRedSignal) StopAtRed();
        else Release();
      }
      Log("Hit transform ", o->name);
    }
    Log("Hit transform ", o->name);
  }
}

void TrafficCar::OnTriggerEnter(eng::Collider* other) {
  if (!other || other->gameObject()->name != "AI_TRIGGER") return;
  CancelInvoke("ChangeTrack");
  Ismoving = false;
  // Ismoving only ends the driving step; the fixed drag is what brings the rolling car down.
  if (eng::Rigidbody* b = Body()) b->drag = 10.f;
  eng::Log::Info("AI_TRIGGER...HIT..");
}

void TrafficCar::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Obstacle")) return;
  Ismoving = false;
  Setwheelstatus(false);
}

// --- recovery ---

void TrafficCar::Resetcar() {
  // The wheels go first because Setwheelstatus returns early once the body is gone.
  Setwheelstatus(false);
  if (eng::Rigidbody* b = GetComponent<eng::Rigidbody>()) eng::Engine::Get().Destroy(b);
  // The delay lets the destruction take effect, so Resetnow finds no old body and adds a fresh
  // one.
  Invoke("Resetnow", 0.05f);
}

void TrafficCar::Resetnow() {
  eng::Rigidbody* b = GetComponent<eng::Rigidbody>();
  if (!b) b = gameObject()->AddComponent<eng::Rigidbody>();
  Myrigidbody = b;
  b->SetVelocity(Vector3(0.f));
  b->SetAngularVelocity(Vector3(0.f));
  Ismoving = false;
  transform()->localPosition = Initialpos;
  transform()->SetLocalEulerAngles(Initialrot);
  // A fresh body has its own default drag and mass, so the values saved in Start are written back.
  b->drag = Dragvalue;
  b->mass = Initialmass;
  // A fixed speed setting, whatever the scene or an earlier burst had left.
  Speedofvehicle = 30.f;
  Setwheelstatus(false);
}

void TrafficCar::Slowdownfalse() { Isslowdown = false; }

eng::Routine TrafficCar::Slowdownvehicle() {
  Isslowdown = true;
  if (eng::Rigidbody* b = Body()) b->drag = 10.f;
  co_await eng::Wait(1.5);
  Isslowdown = false;
}

eng::Routine TrafficCar::foreceapply(float /*Direction*/, float Dirnew) {
  // Forces are multiplied by the mass, so light and heavy cars get the same acceleration.
  if (eng::Rigidbody* b = Body()) b->AddRelativeForce(Vector3(0.f, b->mass * 100.f, 0.f));
  co_await eng::Wait(0.01);
  if (eng::Rigidbody* b = Body()) b->AddRelativeForce(Vector3(0.f, 0.f, b->mass * Forwarddirforce));
  co_await eng::Wait(0.1);
  // Only the sign of Dirnew matters, and zero counts as negative. The body is fetched again after
  // each wait because it may have been destroyed meanwhile.
  if (eng::Rigidbody* b = Body()) b->AddRelativeForce(Vector3(b->mass * (Dirnew > 0.f ? 1100.f : -1100.f), 0.f, 0.f));
  co_await eng::Wait(0.25);
  co_await eng::Wait(0.25);
  if (eng::Rigidbody* b = Body()) b->SetVelocity(Vector3(0.f));
}

eng::Routine TrafficCar::Sideforce(float Direction) {
  co_await eng::Wait(0.01);
  if (eng::Rigidbody* b = Body()) b->AddRelativeForce(Vector3(b->mass * Direction, 0.f, 0.f));
}
