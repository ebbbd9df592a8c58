// The launch-count label is written half a second after its first frame, when switched on.
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/NavigationCountLabel.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs the label component in three situations: no stored count, a stored count and the switch
// turned off. The preference and the switch are set before any time passes, then the text is read
// shortly before and shortly after the half-second mark.
struct LabelCase {
  const char* name;
  bool on;
  int stored;  // -1: key missing
  const char* expected;
};

class NavigationCountLabelTest : public eng::test::TestWorld, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(NavigationCountLabelTest, WritesTheSessionCountAfterHalfASecond) {
  const LabelCase& c = GetParam();
  // With -1 nothing is stored, and the label falls back to a count of 1.
  if (c.stored >= 0) eng::PlayerPrefs::SetInt("SessionCount", c.stored);
  eng::GameObject* go = MakeUi("Count");
  auto* text = go->AddComponent<eng::Text>();
  // Known text to start with, so an untouched label can be told from a written one.
  text->text = "old";
  go->AddComponent<NavigationCountLabel>()->isSessionNavteCount = c.on;
  Seconds(0.45f);
  EXPECT_EQ(text->text, "old");
  // Brings the total to 0.55 s, just past the delay.
  Seconds(0.1f);
  EXPECT_EQ(text->text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NavigationCountLabelTest,
                         ::testing::Values(LabelCase{"Missing", true, -1, "SessionCount=1"},
                                           LabelCase{"Stored", true, 7, "SessionCount=7"},
                                           LabelCase{"Off", false, 7, "old"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
