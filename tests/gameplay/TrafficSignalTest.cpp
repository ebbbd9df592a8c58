// Each level's waypoint traffic meets its signals: a car that comes to a red it faces stops there and
// drives on at green, none passes a red it faces, and the cars cruise where the speed law holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "gameplay/TrafficCar.h"
#include "platform/core/Time.h"
#include "tests/gameplay/LevelTrafficFixture.h"

namespace {

using eng::GameObject;
using eng::Vector3;

struct Signal {
  GameObject* post = nullptr;
  GameObject* red = nullptr;
  bool RedShown() const { return red->transform()->localPosition.y > -1.f; }
};

// What one car did at one signal post.
struct Approach {
  float z = 1e9f;            // the car's distance ahead of the post along the post's forward axis
  bool redWhenNear = false;  // red shown when the car was last far enough out to stop for it
};

struct CarLog {
  int stops = 0, releases = 0, runs = 0;
  double stoppedSince = -1, longestStop = 0;
  float topSpeed = 0, pitch = 0;
  int drivingFrames = 0, cruisingFrames = 0;
  std::map<GameObject*, Approach> at;
};

class TrafficSignalTest : public LevelTrafficFixture {};

TEST_P(TrafficSignalTest, CarsStopAtFacingRedsAndCruiseBetween) {
  const int n = GetParam();
  GameObject* traffic = nullptr;
  GameObject* level = PlaceLevel(n, traffic);
  ASSERT_TRUE(level);
  ASSERT_TRUE(traffic);

  std::vector<Signal> signals;
  for (eng::Transform* c : traffic->transform()->children()) {
    if (c->gameObject()->name.rfind("Signal", 0) != 0) continue;
    Signal s{c->gameObject(), nullptr};
    for (eng::Transform* l : c->children())
      if (l->gameObject()->CompareTag("Redsignal")) s.red = l->gameObject();
    ASSERT_NE(s.red, nullptr) << c->gameObject()->name;
    signals.push_back(s);
  }
  ASSERT_FALSE(signals.empty());
  std::vector<TrafficCar*> cars;
  for (TrafficCar* c : traffic->GetComponentsInChildren<TrafficCar>())
    if (c->waypointContainer && c->waypointContainer->name.rfind("Route", 0) == 0) cars.push_back(c);
  ASSERT_FALSE(cars.empty());
  std::map<TrafficCar*, CarLog> logs;

  for (int f = 0; f < 120 * 60; ++f) {
    std::map<TrafficCar*, bool> wasRed;
    for (TrafficCar* c : cars) wasRed[c] = c->IsRedSignal;
    Frames(1);
    const double now = eng::Time::time;
    for (TrafficCar* c : cars) {
      CarLog& log = logs[c];
      if (!wasRed[c] && c->IsRedSignal) {
        ++log.stops;
        log.stoppedSince = now;
      } else if (wasRed[c] && !c->IsRedSignal) {
        ++log.releases;
        log.longestStop = std::max(log.longestStop, now - log.stoppedSince);
      }
      const float v = glm::length(c->GetComponent<eng::Rigidbody>()->velocity());
      log.topSpeed = std::max(log.topSpeed, v);
      float px = c->transform()->eulerAngles().x;
      if (px > 180.f) px -= 360.f;
      if (c->Ismoving && !c->IsRedSignal && eng::Time::time > 3.0) log.pitch = std::max(log.pitch, std::fabs(px));
      if (c->Ismoving && !c->IsRedSignal) {
        ++log.drivingFrames;
        if (v >= 27.f) ++log.cruisingFrames;
      }
      const Vector3 p = c->transform()->position();
      const float yaw = c->transform()->eulerAngles().y;
      for (const Signal& s : signals) {
        const Vector3 local = s.post->transform()->InverseTransformPoint(p);
        const bool facing = std::fabs(yaw - s.post->transform()->eulerAngles().y) >= 170.f;
        // Across the lane and the verge beyond the post, where the signal's boxes reach.
        const bool inLane = local.x < 8.f && local.x > -4.8f;
        Approach& a = log.at[s.post];
        if (inLane && facing && a.z > 0.f && a.z < 10.f && local.z <= 0.f && s.RedShown() && a.redWhenNear && !c->IsRedSignal) {
          ++log.runs;
          ADD_FAILURE() << c->name() << " ran the red of " << s.post->name << " at " << now;
        }
        if (local.z > 6.f) a.redWhenNear = s.RedShown();
        a.z = inLane ? local.z : 1e9f;
      }
    }
  }
  int stops = 0, releases = 0;
  for (TrafficCar* c : cars) {
    const CarLog& log = logs[c];
    stops += log.stops;
    releases += log.releases;
    // Released at green: no stop outlasts the red phase (a queued car goes with the car ahead).
    EXPECT_LE(log.longestStop, 5.5) << c->name();
    EXPECT_GE(log.releases, log.stops - 1) << c->name();
    if (!c->IsRedSignal) {
      EXPECT_EQ(log.releases, log.stops) << c->name();
    }
    // Cruising where the speed law works: up to 30 units/s and held there most of the way.
    EXPECT_GE(log.topSpeed, 30.f) << c->name();
    EXPECT_LT(log.topSpeed, 34.f) << c->name();
    EXPECT_GT(double(log.cruisingFrames) / log.drivingFrames, 0.6) << c->name();
    // Level: the probes' rays stay off the road.
    EXPECT_LT(log.pitch, 10.f) << c->name();
  }
  // The signals' uneven phases keep no lap in step with them: some car in every level meets a red.
  EXPECT_GT(stops, 0) << "no car of level " << n << " ever met a red";
  EXPECT_GT(releases, 0) << "no car of level " << n << " was ever released at green";
}

INSTANTIATE_TEST_SUITE_P(Levels, TrafficSignalTest, ::testing::Range(1, 16));

}  // namespace
