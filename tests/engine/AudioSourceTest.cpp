/*
 * Checks the playback state of audio sources, the gains the mixer computes for them and the clips
 * they play. The fixture builds short clips of known length and moves the clock with Seconds, so
 * positions can be compared with plain arithmetic. Gains are read straight from the mixer, so no
 * test has to listen to output. The last tests cover the built-in clips and how scene files refer
 * to them by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

class AudioTest : public test::TestWorld {
 protected:
  void TearDown() override {
    // The listener volume is static and would carry over into the next test, so it is put back to
    // full.
    AudioListener::volume = 1.f;
    test::TestWorld::TearDown();
  }
  // A clip of exactly `seconds` at 100 samples a second, so lengths are exact.
  AudioClip* Clip(const std::string& name, float seconds) {
    // For example, 0.5 seconds gives 50 samples of value 0.5.
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 100), 0.5f), 100);
  }
  AudioSource* Source(AudioClip* clip, bool loop, bool playOnAwake = false) {
    GameObject* go = Make("Speaker");
    // The object stays inactive while the fields are filled in, so activation sees the final clip,
    // loop and playOnAwake values.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = clip;
    s->loop = loop;
    s->playOnAwake = playOnAwake;
    go->SetActive(true);
    return s;
  }
};

TEST_F(AudioTest, NonLoopingClipEndsAfterItsLength) {
  AudioSource* s = Source(Clip("half", 0.5f), false);
  s->Play();
  EXPECT_TRUE(s->isPlaying);
  Seconds(0.25f);
  EXPECT_TRUE(s->isPlaying);
  EXPECT_NEAR(s->time, 0.25f, 1e-3f);
  // The total is now 0.55 seconds, past the clip's 0.5, so the source stops and its position
  // returns to 0.
  Seconds(0.3f);
  EXPECT_FALSE(s->isPlaying);
  EXPECT_FLOAT_EQ(s->time, 0.f);
}

TEST_F(AudioTest, LoopingClipWrapsAndKeepsPlaying) {
  AudioSource* s = Source(Clip("loop", 0.5f), true);
  s->Play();
  Seconds(1.2f);
  EXPECT_TRUE(s->isPlaying);
  // 1.2 seconds is two full passes of 0.5 and 0.2 into the third.
  EXPECT_NEAR(s->time, 0.2f, 0.02f);
}

TEST_F(AudioTest, SoundRunsOnRealTimeEvenWhenTheGameIsFrozen) {
  AudioSource* s = Source(Clip("frozen", 2.f), false);
  s->Play();
  // Game time stands still from here, yet the position must go on advancing.
  Time::timeScale = 0.f;
  Seconds(0.5f);
  EXPECT_NEAR(s->time, 0.5f, 0.02f);
}

TEST_F(AudioTest, StopRewindsAndPauseKeepsThePosition) {
  AudioSource* s = Source(Clip("pause", 2.f), false);
  s->Play();
  Seconds(0.5f);
  s->Pause();
  EXPECT_FALSE(s->isPlaying);
  Seconds(0.5f);
  // Half a second went by while paused and the position did not move.
  EXPECT_NEAR(s->time, 0.5f, 0.02f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying);
  Seconds(0.25f);
  // Playback resumes from 0.5, and the quarter second played since makes 0.75.
  EXPECT_NEAR(s->time, 0.75f, 0.02f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying);
  EXPECT_FLOAT_EQ(s->time, 0.f);
  s->UnPause();  // a stopped source does not resume
  EXPECT_FALSE(s->isPlaying);
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
  AudioSource* s = Source(Clip("again", 2.f), false);
  s->Play();
  Seconds(1.f);
  s->Play();
  EXPECT_FLOAT_EQ(s->time, 0.f);
  EXPECT_TRUE(s->isPlaying);
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheObjectAndDeactivationStops) {
  AudioSource* s = Source(Clip("awake", 2.f), true, true);
  EXPECT_TRUE(s->isPlaying);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying);
  // Reactivation starts playback again because playOnAwake is set.
  s->gameObject()->SetActive(true);
  EXPECT_TRUE(s->isPlaying);
}

TEST_F(AudioTest, PlayOnAnInactiveSourceIsRefused) {
  AudioSource* s = Source(Clip("inactive", 2.f), false);
  s->gameObject()->SetActive(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying);
  EXPECT_TRUE(Logged("Can not play a disabled audio source"));
}

TEST_F(AudioTest, PlayWithoutAClipPlaysNothing) {
  AudioSource* s = Source(nullptr, false);
  s->Play();
  EXPECT_FALSE(s->isPlaying);
}

TEST_F(AudioTest, ListenerVolumeSilencesButMusicKeepsPlaying) {
  AudioSource* s = Source(Clip("music", 1.f), true);
  s->volume = 0.5f;
  s->Play();
  float l = 0, r = 0;
  Mixer::Gains(*s, l, r);
  EXPECT_NEAR(l, 0.5f, 1e-4f);
  EXPECT_NEAR(r, 0.5f, 1e-4f);
  AudioListener::volume = 0.f;
  // Listener volume scales the gains only: both fall to 0, while the position checked below keeps
  // moving.
  Mixer::Gains(*s, l, r);
  EXPECT_EQ(l, 0.f);
  EXPECT_EQ(r, 0.f);
  Seconds(0.5f);
  EXPECT_TRUE(s->isPlaying);
  EXPECT_NEAR(s->time, 0.5f, 0.02f);
}

TEST_F(AudioTest, MuteSilencesOneSource) {
  AudioSource* s = Source(Clip("muted", 1.f), true);
  s->mute = true;
  // Starting at 1 shows that Gains really writes zeros; values left untouched would fail the
  // check.
  float l = 1, r = 1;
  Mixer::Gains(*s, l, r);
  EXPECT_EQ(l + r, 0.f);
}

TEST_F(AudioTest, SpatialSourcesFadeWithDistanceAndPan) {
  GameObject* ears = Make("Ears");
  ears->AddComponent<AudioListener>();
  AudioSource* s = Source(Clip("spatial", 1.f), true);
  s->spatialBlend = 1.f;
  s->minDistance = 5.f;
  s->maxDistance = 25.f;
  struct Case {
    Vector3 at;
    float gainSum;  // left + right: a centred source at full gain gives 1 on each side
  };
  // Full gain holds within 5 units and falls in a straight line to nothing at 25. At 15 each side
  // gets (25 - 15) / (25 - 5) = 0.5, which sums to 1; 3 is inside the near limit and 30 beyond the
  // far one.
  const Case cases[] = {{{0, 0, 3}, 2.f}, {{0, 0, 15}, 1.f}, {{0, 0, 30}, 0.f}};
  for (const Case& c : cases) {
    s->transform()->SetPosition(c.at);
    float l = 0, r = 0;
    Mixer::Gains(*s, l, r);
    EXPECT_NEAR(l + r, c.gainSum, 1e-3f) << "at z " << c.at.z;
  }
  // A distance of 4 is still within the near limit, so only panning can make the two sides differ.
  s->transform()->SetPosition({4, 0, 0});  // to the listener's right
  float l = 0, r = 0;
  Mixer::Gains(*s, l, r);
  EXPECT_GT(r, 0.9f);
  EXPECT_LT(l, 0.01f);
}

TEST_F(AudioTest, DestroyedSourceLeavesTheMixer) {
  AudioSource* s = Source(Clip("gone", 1.f), true);
  // The source must be listed first, or its absence after the destroy would prove nothing.
  ASSERT_NE(std::find(Mixer::Get().sources().begin(), Mixer::Get().sources().end(), s), Mixer::Get().sources().end());
  Destroy(s->gameObject());
  // The check waits one frame for the destroy to take effect.
  Frames(1);
  EXPECT_EQ(std::find(Mixer::Get().sources().begin(), Mixer::Get().sources().end(), s), Mixer::Get().sources().end());
}

TEST_F(AudioTest, EveryLibraryClipIsSynthesisedWithinRange) {
  for (const std::string& name : AudioClip::LibraryNames()) {
    AudioClip* c = AudioClip::Find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_GT(c->length(), 0.04f) << name;
    // The peak is the largest absolute sample: above 1 the clip leaves the valid range, and at
    // 0.05 or less it counts as silent.
    float peak = 0;
    for (float v : c->samples) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 1.f) << name;
    EXPECT_GT(peak, 0.05f) << name << " is silent";
  }
  EXPECT_EQ(AudioClip::Find("no_such_clip"), nullptr);
}

TEST_F(AudioTest, SceneFilesNameClips) {
  LoadSceneText(R"({"objects": [{"name": "Speaker", "components": [
      {"type": "AudioSource", "fields": {"clip": "engine", "loop": true, "volume": 0.75}}]}]})");
  auto* s = GameObject::Find("Speaker")->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  // The same pointer as the library's clip, so loading a scene by name does not make a second
  // copy.
  EXPECT_EQ(s->clip.get(), AudioClip::Find("engine"));
  EXPECT_TRUE(s->isPlaying);  // playOnAwake by default
}

TEST_F(AudioTest, AnUnknownClipNameIsALoadError) {
  std::string err = engine->LoadSceneWith("T", [](const std::string&, Scene& into) {
    return SceneFiles::LoadText(R"({"objects": [{"name": "S", "components": [
        {"type": "AudioSource", "fields": {"clip": "trumpet"}}]}]})",
                                "t.json", into);
  });
  // The message must name both the bad clip and the field's path in the file.
  EXPECT_NE(err.find("unknown clip \"trumpet\""), std::string::npos) << err;
  EXPECT_NE(err.find("/fields/clip"), std::string::npos) << err;
}

}  // namespace
}  // namespace eng
