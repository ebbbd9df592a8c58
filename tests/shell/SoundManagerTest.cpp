// The scene's sound manager as authored in its prefab: registration, the music each scene starts by
// itself, and what each page operation plays and stops. The mixer is silent here; source state is real.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "shell/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace {

using eng::AudioSource;
using eng::GameObject;

// Playing and Only build maps with the same seven keys, so one comparison checks the sources that
// should sound and those that should be quiet.
class SoundManagerTest : public eng::test::TestWorld {
 protected:
  // The prefab in a scene of the given name; its first frame has not run yet.
  SoundManager* LoadWithManager(const std::string& scene) {
    // A non-fatal check is used because ASSERT macros return without a value and do not compile
    // here. Callers must therefore test the result themselves before using it.
    LoadSceneText(R"({"objects": [{"prefab": "prefabs/sound/SoundManager"}]})", scene);
    auto* m = eng::FindObjectOfType<SoundManager>();
    EXPECT_NE(m, nullptr);
    return m;
  }
  // Which of the manager's sources are playing, by field name.
  std::map<std::string, bool> Playing(const SoundManager& m) {
    // An unassigned source counts as not playing.
    auto on = [](const eng::Ptr<AudioSource>& s) { return s && s->isPlaying; };
    return {{"menu", on(m.audio_menu)},         {"selection", on(m.audio_levelSelection)},
            {"ingame", on(m.audio_ingame)},     {"win", on(m.audio_levelWin)},
            {"fail", on(m.audio_levelFail)},    {"shuffle", on(m.audio_multi_shuffe)},
            {"button", on(m.audio_btn)}};
  }
  static std::map<std::string, bool> Only(const std::vector<std::string>& names) {
    // The keys must match those in Playing. A misspelled name passed in would add an eighth key,
    // so the comparison fails instead of overlooking it.
    std::map<std::string, bool> m{{"menu", false}, {"selection", false}, {"ingame", false}, {"win", false},
                                  {"fail", false}, {"shuffle", false},   {"button", false}};
    for (auto& n : names) m[n] = true;
    return m;
  }
};

// The scene is named "Other" so that no music starts by itself while the prefab's wiring is
// examined. None of the sources may play on awake, since starting them is the manager's task; the
// music loops and the win sound plays once.
TEST_F(SoundManagerTest, PrefabWiresEverySourceToAClip) {
  SoundManager* m = LoadWithManager("Other");
  ASSERT_NE(m, nullptr);
  for (auto* s : {&m->audio_menu, &m->audio_levelSelection, &m->audio_ingame, &m->audio_levelWin,
                  &m->audio_levelFail, &m->audio_multi_shuffe, &m->audio_btn}) {
    ASSERT_TRUE(*s);
    ASSERT_TRUE((*s)->clip) << (*s)->name();
    EXPECT_GT((*s)->clip->length(), 0.f) << (*s)->name();
    EXPECT_FALSE((*s)->playOnAwake) << (*s)->name();
  }
  EXPECT_TRUE(m->audio_menu->loop);
  EXPECT_TRUE(m->audio_ingame->loop);
  EXPECT_FALSE(m->audio_levelWin->loop);
  ASSERT_TRUE(m->audio_btnOpen);
  ASSERT_TRUE(m->audio_btnClose);
}

TEST_F(SoundManagerTest, FirstEnabledManagerRegistersAndDisablingClears) {
  SoundManager* first = LoadWithManager("Other");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SoundManager::staticscript_soundMgr.get(), first);

  // Registration happens on enabling and only into an empty slot, so the second manager does not
  // push out the first.
  auto* second = Make("Second")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::staticscript_soundMgr.get(), first);

  // Disabling any manager clears the registration, even one that was not registered.
  second->set_enabled(false);
  EXPECT_EQ(SoundManager::staticscript_soundMgr, nullptr);
  // The slot is empty now, so enabling the second manager registers it, even though the first is
  // still enabled and does not claim the place back.
  second->set_enabled(true);
  EXPECT_EQ(SoundManager::staticscript_soundMgr.get(), second);

  // Destruction clears the slot as disabling does, and the immediate form makes that visible
  // without running a frame.
  eng::Engine::Get().DestroyImmediate(second->gameObject());
  EXPECT_EQ(SoundManager::staticscript_soundMgr, nullptr);
}

// Nothing plays until the first frame, so the music is started there and not on loading. The
// volume is appended to the log text as a plain number: 1 gives "Musics1" and 0.75 gives
// "Musics0.75". Calling MenuMusic again leaves the music playing, even with the volume at zero.
TEST_F(SoundManagerTest, MenuSceneStartsMenuMusicAndLogsTheVolume) {
  SoundManager* m = LoadWithManager("Menu");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Playing(*m), Only({}));
  Frames(1);
  EXPECT_EQ(Playing(*m), Only({"menu"}));
  EXPECT_TRUE(Logged("Musics1"));
  EXPECT_TRUE(Logged("KK_SOUND"));

  eng::AudioListener::volume = 0.f;
  m->MenuMusic();
  EXPECT_TRUE(Logged("Musics0"));
  eng::AudioListener::volume = 0.75f;
  m->MenuMusic();
  EXPECT_TRUE(Logged("Musics0.75"));
  EXPECT_EQ(Playing(*m), Only({"menu"}));
}

// The two log texts belong to the menu's music, so their absence shows that the race scene does
// not pass through that path first.
TEST_F(SoundManagerTest, RaceSceneStartsRaceMusic) {
  SoundManager* m = LoadWithManager("Theme_1");
  ASSERT_NE(m, nullptr);
  Frames(1);
  EXPECT_EQ(Playing(*m), Only({"ingame"}));
  EXPECT_FALSE(Logged("KK_SOUND"));
  EXPECT_FALSE(Logged("Musics"));
}

// Race music depends on the scene as well as on the call: an explicit InGameMusic in a scene with
// another name still starts nothing.
TEST_F(SoundManagerTest, OtherScenesStartNothingAndRefuseRaceMusic) {
  SoundManager* m = LoadWithManager("Startup");
  ASSERT_NE(m, nullptr);
  Frames(3);
  EXPECT_EQ(Playing(*m), Only({}));
  m->InGameMusic();
  EXPECT_EQ(Playing(*m), Only({}));
  EXPECT_FALSE(Logged("KK_SOUND"));
}

// Each row: the scene, the operations called in order after the first frame, the sources left playing.
struct Sequence {
  const char* scene;
  std::vector<std::string> calls;
  std::vector<std::string> playing;
};

// Calls act on top of what the scene started itself, so a "Menu" row begins with the menu music on
// and a "Theme_1" row with the race music. Page music replaces the menu's, while the shuffle and
// button sounds play over it. ButtonSoundClose ends the button sound again.
TEST_F(SoundManagerTest, OperationsPlayAndStopTheirSources) {
  const std::vector<Sequence> cases = {
      {"Menu", {"LevelSelectionMusic"}, {"selection"}},
      {"Menu", {"LevelSelectionMusic", "MenuMusic"}, {"menu"}},
      {"Menu", {"MultiShuffleSound"}, {"menu", "shuffle"}},
      {"Menu", {"ButtonSound"}, {"menu", "button"}},
      {"Menu", {"ButtonSound", "ButtonSoundClose"}, {"menu"}},
      {"Theme_1", {"LevelWin"}, {"win"}},
      {"Theme_1", {"LevelFail"}, {"fail"}},
      // The result sounds stop the race music only; they leave the menu's music alone.
      {"Other", {"MenuMusic", "LevelWin"}, {"menu", "win"}},
  };
  for (const Sequence& c : cases) {
    // Each row loads its scene again and fetches the manager anew, so one row's sounds do not
    // decide the next row's result.
    SoundManager* m = LoadWithManager(c.scene);
    ASSERT_NE(m, nullptr);
    Frames(1);
    std::string trace = c.scene;
    for (const std::string& call : c.calls) {
      std::string err;
      // Operations are called by their registered names, so a renamed or unregistered method fails
      // here with the registry's message. The trace then tells which row and calls led to a
      // mismatch.
      ASSERT_TRUE(eng::TypeRegistry::Call(m, call, {}, err)) << err;
      trace += " " + call;
    }
    EXPECT_EQ(Playing(*m), Only(c.playing)) << trace;
  }
}

// One press shows exactly one of the two objects, and the closing sound swaps them back. No frame
// runs in between, so the switch is immediate.
TEST_F(SoundManagerTest, ButtonSoundsSwapTheTwoObjects) {
  SoundManager* m = LoadWithManager("Menu");
  ASSERT_NE(m, nullptr);
  GameObject* open = m->audio_btnOpen.get();
  GameObject* close = m->audio_btnClose.get();
  m->ButtonSound();
  EXPECT_FALSE(open->activeSelf());
  EXPECT_TRUE(close->activeSelf());
  m->ButtonSoundClose();
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(close->activeSelf());
}

// Silence comes from the listener's volume and does not stop the source. Its play position has to
// move past 0.5 s during the silent second, so the music is further on when sound returns.
TEST_F(SoundManagerTest, MusicKeepsPlayingWhileSilent) {
  SoundManager* m = LoadWithManager("Menu");
  ASSERT_NE(m, nullptr);
  Frames(1);
  eng::AudioListener::volume = 0.f;
  Seconds(1.f);
  EXPECT_TRUE(m->audio_menu->isPlaying);
  EXPECT_GT(m->audio_menu->time, 0.5f);
}

// The component is bare, with every source and both button objects unassigned, so each operation
// has to cope with empty references. The scene is called "Menu" so that the start-up path runs as
// well, and the log line proves that it was reached.
TEST_F(SoundManagerTest, ManagerWithoutSourcesIsHarmless) {
  LoadSceneText(R"({"objects": [{"name": "Bare", "components": [{"type": "SoundManager"}]}]})", "Menu");
  Frames(1);
  auto* m = eng::FindObjectOfType<SoundManager>();
  ASSERT_NE(m, nullptr);
  for (const char* call : {"MenuMusic", "LevelSelectionMusic", "InGameMusic", "LevelWin", "LevelFail",
                           "MultiShuffleSound", "ButtonSound", "ButtonSoundClose"}) {
    std::string err;
    EXPECT_TRUE(eng::TypeRegistry::Call(m, call, {}, err)) << call << ": " << err;
  }
  EXPECT_TRUE(Logged("KK_SOUND"));
}

}  // namespace
