// The run-only sound button and the state applier: both follow the global sound flag, which starts
// on at every run whatever the settings page stored.
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/GameGlobals.h"
#include "shell/SoundSettingsPanel.h"
#include "shell/SoundStateApplier.h"
#include "shell/SoundToggleButton.h"
#include "tests/support/TestWorld.h"

namespace {

// Every test calls LoadButton first, because Label reads through the button pointer and that stays
// null until then.
class SoundToggleButtonTest : public eng::test::TestWorld {
 protected:
  // A scene with the settings panel (stored "false") and the toggle button, as a menu would hold both.
  SoundToggleButton* LoadButton() {
    // The choice is stored before the scene loads, since the settings panel applies it to the
    // listener during the load.
    eng::PlayerPrefs::SetString("IsPlayingSound", "false");
    LoadSceneText(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Settings", "rect": {}, "components": [{"type": "SoundSettingsPanel"}]},
        {"name": "Toggle", "rect": {}, "components": [
          {"type": "Text", "fields": {"text": "SOUND"}},
          {"type": "SoundToggleButton", "fields": {"mText_sound": {"ref": "Canvas/Toggle", "component": "Text"}}}]}]}]})",
                  "Menu");
    // The pointer comes from the button's own static registration, so the load must already have
    // enabled it.
    button = SoundToggleButton::staticscript_audio.get();
    EXPECT_NE(button, nullptr);
    return button;
  }
  // The label names what the next click would do, not the current state: "SOUND OFF" is shown
  // while the flag is on.
  std::string Label() const { return button->mText_sound->text; }

  SoundToggleButton* button = nullptr;
};

TEST_F(SoundToggleButtonTest, EveryRunStartsWithSoundOnWhateverWasStored) {
  ASSERT_NE(LoadButton(), nullptr);
  EXPECT_EQ(Label(), "SOUND OFF");
  EXPECT_EQ(eng::AudioListener::volume, 0.f);  // the panel applied the stored choice on load
  Frames(1);
  EXPECT_EQ(eng::AudioListener::volume, 1.f);  // the button's first frame decides
  EXPECT_EQ(Label(), "SOUND OFF");
  EXPECT_EQ(eng::PlayerPrefs::GetString("IsPlayingSound"), "false");
}

TEST_F(SoundToggleButtonTest, ClickFlipsTheRunFlagWithoutStoringIt) {
  ASSERT_NE(LoadButton(), nullptr);
  Frames(1);
  button->SoundClick();
  EXPECT_FALSE(GameGlobals::sv_bsound);
  EXPECT_EQ(Label(), "SOUND ON");
  EXPECT_EQ(eng::AudioListener::volume, 0.f);
  button->SoundClick();
  EXPECT_TRUE(GameGlobals::sv_bsound);
  EXPECT_EQ(Label(), "SOUND OFF");
  EXPECT_EQ(eng::AudioListener::volume, 1.f);
  EXPECT_EQ(eng::PlayerPrefs::GetString("IsPlayingSound"), "false");
}

TEST_F(SoundToggleButtonTest, FlagSetEarlierInTheRunDecidesTheNextScene) {
  // The flag is set before the load because the label is already expected to match it before any
  // frame runs.
  GameGlobals::sv_bsound = false;
  ASSERT_NE(LoadButton(), nullptr);
  EXPECT_EQ(Label(), "SOUND ON");
  // The volume is made to disagree with the flag, so a checkButtonshow that also applied the sound
  // would turn this 1 into 0.
  eng::AudioListener::volume = 1.f;
  button->checkButtonshow();
  EXPECT_EQ(eng::AudioListener::volume, 1.f);  // the label only
  Frames(1);
  EXPECT_EQ(eng::AudioListener::volume, 0.f);
}

TEST_F(SoundToggleButtonTest, RegistrationFollowsTheEnabledButton) {
  ASSERT_NE(LoadButton(), nullptr);
  // A second enabled button does not take over the registration while the first still holds it.
  auto* other = Make("Other")->AddComponent<SoundToggleButton>();
  EXPECT_EQ(SoundToggleButton::staticscript_audio.get(), button);
  button->set_enabled(false);
  EXPECT_EQ(SoundToggleButton::staticscript_audio, nullptr);
  // Freeing the slot does not pass it to a button that is already enabled, so this one must go
  // through another enable to claim it.
  other->set_enabled(false);
  other->set_enabled(true);
  EXPECT_EQ(SoundToggleButton::staticscript_audio.get(), other);
}

TEST_F(SoundToggleButtonTest, ApplierSetsTheVolumeFromTheFlagOnEachEnable) {
  // Starting from 0 while the flag is on proves that the 1 below was written by the applier.
  eng::AudioListener::volume = 0.f;
  auto* applier = Make("Applier")->AddComponent<SoundStateApplier>();
  EXPECT_EQ(eng::AudioListener::volume, 1.f);
  GameGlobals::sv_bsound = false;
  applier->set_enabled(false);
  EXPECT_EQ(eng::AudioListener::volume, 1.f);
  applier->set_enabled(true);
  EXPECT_EQ(eng::AudioListener::volume, 0.f);
  GameGlobals::sv_bsound = true;
  // Switching the whole object off and on must count as an enable, just like toggling the
  // component.
  applier->gameObject()->SetActive(false);
  applier->gameObject()->SetActive(true);
  EXPECT_EQ(eng::AudioListener::volume, 1.f);
}

}  // namespace
