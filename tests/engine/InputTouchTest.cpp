// A touch screen's finger events, fed as the window gets them, turned into touches and the pointer.
#include <gtest/gtest.h>

#include "platform/core/Input.h"

namespace eng {
namespace {

// Device finger ids are large and arbitrary, as a touch screen driver gives them.
constexpr int64_t kThumb = 0x7f00000001, kIndex = 0x7f00000002;

class InputTouch : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  // The window's part of a frame: flush the fed events, then the frame's edges.
  static void Frame() {
    Input::FlushFingers();
    Input::BeginFrame();
  }
};

TEST_F(InputTouch, TheFirstFingerDrivesThePointerFromDownToLift) {
  Input::FingerDown(kThumb, {100, 200});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Input::FingerMove(kThumb, {130, 210});
  Input::FingerMove(kThumb, {160, 220});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(60, 20));
  EXPECT_EQ(Input::mousePosition(), Vector2(160, 220));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  Frame();  // resting
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));

  Input::FingerUp(kThumb, {170, 220});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::mousePosition(), Vector2(170, 220));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTouch, ASecondFingerNeverMovesThePointerNorTakesItOverMidGesture) {
  Input::FingerDown(kThumb, {100, 100});
  Frame();
  Input::FingerDown(kIndex, {600, 300});
  Input::FingerMove(kIndex, {650, 300});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 100));
  Input::FingerUp(kThumb, {100, 100});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Input::FingerMove(kIndex, {700, 300});
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 100));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // A finger put down once the pointer is free takes it, and gets the freed small id.
  Input::FingerDown(kThumb, {50, 60});
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector2(50, 60));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputTouch, ATapBetweenTwoFramesStillPressesAndReleases) {
  Input::FingerDown(kThumb, {300, 400});
  Input::FingerUp(kThumb, {300, 400});
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector2(300, 400));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace eng
