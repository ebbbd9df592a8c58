// Event volumes: a body of the wanted tag falling into one fires it (once, unless told otherwise);
// other bodies do not, and a receiver found by name gets the message.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/EventVolume.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/PathMover.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

class EventVolumeTest : public test::TestWorld {
 protected:
  EventVolume* Volume() {
    GameObject* v = Make("Volume");
    auto* box = v->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(4, 1, 4);
    return v->AddComponent<EventVolume>();
  }
  // A body dropped through the volume from above.
  void Drop(const std::string& tag, float x = 0.f) {
    GameObject* b = Make("Body");
    b->tag = tag;
    b->transform()->SetPosition(Vector3(x, 2.f, 0));
    b->AddComponent<BoxCollider>()->size = Vector3(0.5f);
    b->AddComponent<Rigidbody>();
  }
};

TEST_F(EventVolumeTest, FiresOnceForTheWantedTagAndSendsTheMessage) {
  EventVolume* v = Volume();
  v->receiver = "Mover";
  v->message = "StartMoving";
  int calls = 0;
  v->onEnter.AddListener([&] { ++calls; });
  auto* mover = Make("Mover")->AddComponent<PathMover>();
  GameObject* far = Make("P");
  far->transform()->SetPosition(Vector3(0, 0, 500));
  mover->points.emplace_back(far->transform());

  Drop("Untagged");
  Seconds(1.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(mover->isMoving());

  Drop("Player", 1.f);
  Drop("Player", -1.f);
  Seconds(1.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(v->fired());
  EXPECT_TRUE(mover->isMoving());
}

TEST_F(EventVolumeTest, RepeatsWhenNotOnceAndLogsAMissingReceiver) {
  EventVolume* v = Volume();
  v->once = false;
  v->requiredTag.clear();
  v->receiver = "Nobody";
  v->message = "StartMoving";
  int calls = 0;
  v->onEnter.AddListener([&] { ++calls; });
  Drop("Untagged", 1.f);
  Drop("Player", -1.f);
  Seconds(1.5f);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Logged("no receiver 'Nobody'"));
}

}  // namespace
}  // namespace eng
