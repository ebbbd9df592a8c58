/*
 * Checks the component that plays timed keys on an object's position, scale, alpha and active
 * state. Objects are kept inactive while their keys are filled in, and activating them starts the
 * playing unless automatic play is off. The tests then step the world to given times and read back
 * the transform, the colour or the playing state. The last two load keys from scene text, good and
 * malformed.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/core/SceneFile.h"
#include "platform/ui/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {

// Only the position channel is marked as present, so a clip built from these keys moves the object
// and drives nothing else.
AnimationKey At(float time, float y) {
  AnimationKey k;
  k.time = time;
  k.hasPosition = true;
  k.position = {0, y, 0};
  return k;
}

class UiAnimation : public TestWorld {
 protected:
  // A strip that rises to y 200 in 1 s and comes back by 2 s.
  Animation* Strip(Animation::Wrap wrap, bool autoPlay = true) {
    GameObject* go = Make("Strip");
    go->SetActive(false);  // keys are set before the component first plays
    auto* a = go->AddComponent<Animation>();
    a->keys = {At(0, 0), At(1, 200), At(2, 0)};
    a->wrapMode = wrap;
    a->playAutomatically = autoPlay;
    go->SetActive(true);
    return a;
  }
  float Y(Animation* a) { return a->transform()->localPosition.y; }
  // Runs to game time t since the start of playing (frames of kStep).
  void To(float t) { Frames(static_cast<int>(std::lround(t / kStep)) - played_), played_ = static_cast<int>(std::lround(t / kStep)); }
  // Frames run so far. To rounds the absolute time to frames and steps only the difference, so
  // rounding does not add up over several calls. A test that starts a second object has to set it
  // back to 0.
  int played_ = 0;
};

TEST_F(UiAnimation, KeysBlendLinearlyOverTime) {
  Animation* a = Strip(Animation::Wrap::Once);
  EXPECT_FLOAT_EQ(Y(a), 0.f);
  To(0.5f);
  EXPECT_NEAR(Y(a), 100.f, 0.5f);
  To(1.f);
  EXPECT_NEAR(Y(a), 200.f, 0.5f);
  To(1.5f);
  EXPECT_NEAR(Y(a), 100.f, 0.5f);
}

TEST_F(UiAnimation, WrapModesAtTheSameTimes) {
  // The clip lasts 2 s. At 2.5 s Once rests on the last key, Loop is 0.5 s into its second round
  // and PingPong is 0.5 s back from the end, at clip time 1.5. Both of those give 100, since the
  // strip rises and falls alike.
  struct Case {
    Animation::Wrap wrap;
    float at, y;
    bool playing;
  } cases[] = {
      {Animation::Wrap::Once, 2.5f, 0.f, false},
      {Animation::Wrap::Loop, 2.5f, 100.f, true},
      {Animation::Wrap::Loop, 3.f, 200.f, true},
      {Animation::Wrap::PingPong, 2.5f, 100.f, true},
      {Animation::Wrap::PingPong, 3.f, 200.f, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.wrap) << " at " << c.at);
    Animation* a = Strip(c.wrap);
    played_ = 0;
    To(c.at);
    EXPECT_NEAR(Y(a), c.y, 0.5f);
    EXPECT_EQ(a->isPlaying(), c.playing);
    // Removed at once, so that strips of earlier cases do not go on playing beside the next one.
    Engine::Get().DestroyImmediate(a->gameObject());
  }
}

TEST_F(UiAnimation, PingPongRunsTheClipBackwards) {
  GameObject* go = Make("Up");
  go->SetActive(false);
  auto* a = go->AddComponent<Animation>();
  // A one-way clip tells the two repeating modes apart: at 1.25 s PingPong is 0.25 s back from the
  // end, at 75, where Loop would show 25.
  a->keys = {At(0, 0), At(1, 100)};
  a->wrapMode = Animation::Wrap::PingPong;
  go->SetActive(true);
  To(1.25f);
  EXPECT_NEAR(Y(a), 75.f, 0.5f);
}

TEST_F(UiAnimation, DisabledComponentHoldsAndStopRewinds) {
  Animation* a = Strip(Animation::Wrap::Loop, false);
  To(0.5f);
  EXPECT_FLOAT_EQ(Y(a), 0.f);  // not playing until asked
  // Play begins at 0.5 s of the test's time, so the clip runs that much behind the times given to
  // To: 1.0 there is clip time 0.5, at y 100.
  a->Play();
  To(1.f);
  EXPECT_NEAR(Y(a), 100.f, 0.5f);
  a->set_enabled(false);
  To(1.5f);
  EXPECT_NEAR(Y(a), 100.f, 0.5f);
  a->set_enabled(true);
  // The 0.5 s spent disabled does not count, so the clip is now at 1.0, its highest point.
  To(2.f);
  EXPECT_NEAR(Y(a), 200.f, 0.5f);  // resumed where it was
  a->Stop();
  To(2.5f);
  EXPECT_FALSE(a->isPlaying());
  // Stop sets the clip's time back to 0 but does not apply the first key, so the strip stays where
  // it was.
  EXPECT_NEAR(Y(a), 200.f, 0.5f);
  EXPECT_FLOAT_EQ(a->time(), 0.f);
}

TEST_F(UiAnimation, RunsOnGameTime) {
  Animation* a = Strip(Animation::Wrap::Once);
  // Frames still run, but game time stands still and the clip with it.
  Time::timeScale = 0.f;
  To(1.f);
  EXPECT_FLOAT_EQ(Y(a), 0.f);
}

TEST_F(UiAnimation, ScaleAlphaAndActiveChannels) {
  GameObject* tip = MakeUi("Tip");
  tip->SetActive(false);
  Image* img = tip->AddComponent<Image>();
  auto* a = tip->AddComponent<Animation>();
  // Each key carries only some channels. Scale and alpha blend between k0 and k1, so halfway they
  // are 1 and 0.5. The active state is not blended: k1 says nothing of it, so the object stays
  // active until k2 at 1.5 s switches it off.
  AnimationKey k0, k1, k2;
  k0.time = 0;
  k0.hasScale = k0.hasAlpha = k0.hasActive = true;
  k0.scale = {0, 0, 1};
  k0.alpha = 0;
  k1.time = 1;
  k1.hasScale = k1.hasAlpha = true;
  k1.scale = {2, 2, 1};
  k1.alpha = 1;
  k2.time = 1.5f;
  k2.hasActive = true;
  k2.active = false;
  a->keys = {k0, k1, k2};
  tip->SetActive(true);
  To(0.5f);
  EXPECT_NEAR(tip->transform()->localScale.x, 1.f, 0.02f);
  EXPECT_NEAR(img->color.a, 0.5f, 0.01f);
  To(1.4f);
  EXPECT_TRUE(tip->activeSelf());
  To(1.6f);
  EXPECT_FALSE(tip->activeSelf());

  // With a group on the object, alpha goes to the group.
  GameObject* panel = MakeUi("Panel");
  panel->SetActive(false);
  auto* group = panel->AddComponent<CanvasGroup>();
  Image* pimg = panel->AddComponent<Image>();
  auto* b = panel->AddComponent<Animation>();
  b->keys = {k0, k1};
  panel->SetActive(true);
  // No frame has run yet: the first key is applied on activation. The image keeps its own alpha of
  // 1, so the fade is not applied twice.
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
  EXPECT_FLOAT_EQ(pimg->color.a, 1.f);
}

TEST_F(UiAnimation, KeysLoadFromSceneFiles) {
  LoadSceneText(R"({"objects": [{"name": "Strip", "components": [{"type": "Animation", "fields": {
      "wrapMode": 1, "playAutomatically": false,
      "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 800, 0], "alpha": 0.5}]}}]}]})");
  auto* a = GameObject::Find("Strip")->GetComponent<Animation>();
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->keys.size(), 2u);
  // The flags follow from which fields the key has in the text; "scale" is absent, so that channel
  // stays off.
  EXPECT_TRUE(a->keys[1].hasPosition);
  EXPECT_TRUE(a->keys[1].hasAlpha);
  EXPECT_FALSE(a->keys[1].hasScale);
  EXPECT_EQ(a->keys[1].position, Vector3(0, 800, 0));
  // The file gives the mode as a number, and 1 is Loop.
  EXPECT_EQ(a->wrapMode, Animation::Wrap::Loop);
}

TEST_F(UiAnimation, BadKeysInFilesAreErrorsNamingTheSpot) {
  // The rows are an unknown field, a missing time, a negative time, a position with two numbers
  // and a key that is no object.
  struct Case {
    const char* key;
    const char* error;
  } cases[] = {
      {R"({"time": 0, "wobble": 1})", "wobble"},
      {R"({"position": [0, 0, 0]})", "time"},
      {R"({"time": -1})", "negative"},
      {R"({"time": 0, "position": [0, 0]})", "/keys/0/position"},
      {R"(3)", "/keys/0"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The key under test is the only one in the array, which is why the expected paths say
    // "/keys/0".
    std::string text = std::string(R"({"objects": [{"name": "S", "components": [{"type": "Animation", "fields": {"keys": [)") +
                       c.key + "]}}]}]}";
    Scene scene;
    std::string err = SceneFiles::LoadText(text, "bad.json", scene);
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace eng::test
