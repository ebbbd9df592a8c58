// The sound settings page: the stored choice sets the volume when the page's scene loads, and its
// switch flips and stores the choice.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/SoundSettingsPanel.h"
#include "tests/support/TestWorld.h"

namespace {

// The panel pointer belongs to the scene loaded last. The label and icon helpers read through it,
// so LoadPanel must have succeeded before they are used.
class SoundSettingsPanelTest : public eng::test::TestWorld {
 protected:
  // A menu scene with the panel; stored is the choice in the store before it loads ("" for none).
  SoundSettingsPanel* LoadPanel(const std::string& stored) {
    // The choice must be in the store before loading, because the panel reads it while waking. An
    // empty argument writes nothing, so on a second load the choice left by earlier steps remains.
    if (!stored.empty()) eng::PlayerPrefs::SetString("IsPlayingSound", stored);
    LoadSceneText(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Settings", "rect": {}, "components": [{"type": "SoundSettingsPanel", "fields": {
          "SoundText": {"ref": "Canvas/Settings/Label", "component": "Text"},
          "soundClosePic": {"ref": "Canvas/Settings/Icon", "component": "Image"},
          "SoundCloseSprite": ["icon_sound_off", "icon_sound_on"]}}],
         "children": [
          {"name": "Label", "rect": {}, "components": [{"type": "Text", "fields": {"text": "SOUND"}}]},
          {"name": "Icon", "rect": {}, "components": [{"type": "Image", "fields": {"sprite": "icon_start"}}]}]}]}]})",
                  "Menu");
    // Fetched through the static reference, which still finds the panel although it hides itself
    // on loading.
    panel = SoundSettingsPanel::Obj.get();
    EXPECT_NE(panel, nullptr);
    return panel;
  }
  std::string Label() const { return panel->SoundText->text; }
  std::string Icon() const { return panel->soundClosePic->sprite; }
  // The fallback text keeps a choice that was never stored apart from any stored value.
  static std::string Stored() { return eng::PlayerPrefs::GetString("IsPlayingSound", "<missing>"); }

  SoundSettingsPanel* panel = nullptr;
};

// The volume is zeroed first, so the 1 afterwards has to come from the panel. The label names what
// a press would do, not the present state: with sound on it reads "SOUND OFF". The icon still
// shows the scene's own sprite, since loading does not touch it.
TEST_F(SoundSettingsPanelTest, FreshStoreTurnsSoundOnAndHidesThePanel) {
  eng::AudioListener::volume = 0.f;
  ASSERT_NE(LoadPanel(""), nullptr);
  EXPECT_EQ(Stored(), "true");
  EXPECT_EQ(eng::AudioListener::volume, 1.f);
  EXPECT_EQ(Label(), "SOUND OFF");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(Icon(), "icon_start");
}

TEST_F(SoundSettingsPanelTest, StoredOffSilencesOnLoadAndOnePressTurnsItOn) {
  ASSERT_NE(LoadPanel("false"), nullptr);
  EXPECT_EQ(eng::AudioListener::volume, 0.f);
  EXPECT_EQ(Label(), "SOUND ON");

  // Each press flips the stored choice and then brings icon, label and volume in line with it. Of
  // the two sprites, index 1 stands for sound on and index 0 for sound off. The "SoundClose" text
  // must be absent before the second press, or finding it later would prove nothing.
  panel->OnSoundClick();
  EXPECT_EQ(Stored(), "true");
  EXPECT_TRUE(Logged("SoundOpen"));
  EXPECT_FALSE(Logged("SoundClose"));
  EXPECT_EQ(Icon(), "icon_sound_on");
  EXPECT_EQ(Label(), "SOUND OFF");
  EXPECT_EQ(eng::AudioListener::volume, 1.f);
  EXPECT_EQ(LogCount("Code for OnSoundClick :::"), 1);

  panel->OnSoundClick();
  EXPECT_EQ(Stored(), "false");
  EXPECT_TRUE(Logged("SoundClose"));
  EXPECT_EQ(Icon(), "icon_sound_off");
  EXPECT_EQ(Label(), "SOUND ON");
  EXPECT_EQ(eng::AudioListener::volume, 0.f);
}

// The press turns the default "true" into "false". Raising the volume by hand then makes the
// reload do visible work: it has to come back to 0 from the stored choice.
TEST_F(SoundSettingsPanelTest, ChoiceSurvivesASceneReload) {
  ASSERT_NE(LoadPanel(""), nullptr);
  panel->OnSoundClick();
  eng::AudioListener::volume = 1.f;  // another switch acted since
  ASSERT_NE(LoadPanel(""), nullptr);
  EXPECT_EQ(Stored(), "false");
  EXPECT_EQ(eng::AudioListener::volume, 0.f);
  EXPECT_EQ(Label(), "SOUND ON");
}

// Volume and label are both spoiled on purpose, so their return shows that opening applies the
// stored choice again. The icon keeps the scene's sprite because only a press changes it.
TEST_F(SoundSettingsPanelTest, OpeningReappliesTheStoredChoiceButNotTheIcon) {
  ASSERT_NE(LoadPanel("false"), nullptr);
  eng::AudioListener::volume = 1.f;
  panel->SoundText->text = "stale";
  panel->Open();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(eng::AudioListener::volume, 0.f);
  EXPECT_EQ(Label(), "SOUND ON");
  EXPECT_EQ(Icon(), "icon_start");
  panel->Close();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// A stored text other than "true" or "false" matches neither branch. Volume, label and icon keep
// what they had, and the value is not replaced by a default. A press still logs its own line but
// flips nothing, so such a store stays as it is.
TEST_F(SoundSettingsPanelTest, UnknownStoredValueIsLeftAlone) {
  eng::AudioListener::volume = 0.5f;
  ASSERT_NE(LoadPanel("maybe"), nullptr);
  EXPECT_EQ(eng::AudioListener::volume, 0.5f);
  EXPECT_EQ(Label(), "SOUND");

  panel->OnSoundClick();
  EXPECT_EQ(Stored(), "maybe");
  EXPECT_EQ(eng::AudioListener::volume, 0.5f);
  EXPECT_EQ(Label(), "SOUND");
  EXPECT_EQ(Icon(), "icon_start");
  EXPECT_FALSE(Logged("SoundOpen"));
  EXPECT_FALSE(Logged("SoundClose"));
  EXPECT_TRUE(Logged("Code for OnSoundClick :::"));
}

// Label, icon and sprites are all unassigned here. With nothing stored the panel starts from
// "true", so one press must store "false" and mute the sound without needing any of them.
TEST_F(SoundSettingsPanelTest, PanelWithoutLabelOrIconStillSwitches) {
  Make("Bare")->AddComponent<SoundSettingsPanel>();
  ASSERT_TRUE(SoundSettingsPanel::Obj);
  SoundSettingsPanel::Obj->OnSoundClick();
  EXPECT_EQ(Stored(), "false");
  EXPECT_EQ(eng::AudioListener::volume, 0.f);
}

}  // namespace
