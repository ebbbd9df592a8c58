// The rate button reads "IsRated" as exactly "true", opens the rate pop-up, and a rating reported while
// it is enabled disables it.
#include <optional>
#include <string>

#include "monetisation/RateButton.h"
#include "monetisation/RatePopup.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

struct RatedCase {
  const char* name;
  std::optional<std::string> stored;
  bool clickable;
};

class RateButtonState : public AdWorld, public ::testing::WithParamInterface<RatedCase> {};

TEST_P(RateButtonState, ClickableUnlessStoredTrue) {
  if (GetParam().stored) eng::PlayerPrefs::SetString("IsRated", *GetParam().stored);
  eng::GameObject* go = MakeUi("RateBtn");
  auto* button = go->AddComponent<eng::Button>();
  button->interactable = !GetParam().clickable;  // the first frame decides, not the editor value
  go->AddComponent<RateButton>();
  Frames(1);
  EXPECT_EQ(button->interactable, GetParam().clickable);
  EXPECT_EQ(button->onClick.listenerCount(), GetParam().clickable ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Stored, RateButtonState,
                         ::testing::Values(RatedCase{"Absent", {}, true}, RatedCase{"False", "false", true},
                                           RatedCase{"True", "true", false},
                                           // neither text: clickable here, yet no rate prompt either
                                           RatedCase{"Yes", "yes", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdWorld, ClickOpensTheRatePopUpAndARatingDisablesTheButton) {
  MakeAdManager();
  eng::GameObject* popupObj = MakeUi("RatePopup");
  auto* popup = popupObj->AddComponent<RatePopup>();
  eng::GameObject* go = MakeUi("RateBtn");
  auto* button = go->AddComponent<eng::Button>();
  go->AddComponent<RateButton>();
  Frames(1);
  ASSERT_TRUE(button->interactable);
  ASSERT_FALSE(popupObj->activeSelf());
  button->Press();
  EXPECT_TRUE(popupObj->activeSelf());
  EXPECT_TRUE(button->interactable);
  popup->ThankYouClick();  // the pop-up's event reaches the enabled button
  EXPECT_FALSE(popupObj->activeSelf());
  EXPECT_FALSE(button->interactable);
}

}  // namespace
}  // namespace adtest
