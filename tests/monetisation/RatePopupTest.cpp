// The rate pop-up: stars choose the button, both buttons mark the game rated and notify; only the
// rate button pays, 2 s later.
#include <string>

#include "monetisation/RateButton.h"
#include "monetisation/RatePopup.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/PlayerData.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

// The pop-up component sits on the root, while the sliding panel and everything on it are
// children. The tests call MakePopup themselves, then set the coins or description they need on
// the ad manager before opening.
class Rate : public AdWorld {
 protected:
  void MakePopup() {
    MakeFirstScene();
    eng::GameObject* root = MakeUi("RatePopup");
    panel = MakeUi("PopUp", root->transform());
    popup = root->AddComponent<RatePopup>();
    popup->PopUp = panel;
    for (int i = 0; i < 5; ++i) {
      stars[i] = MakeUi("Star" + std::to_string(i), panel->transform());
      popup->FillStars.push_back(stars[i]);
    }
    popup->RateBtn = rateBtn = MakeUi("RateBtn", panel->transform());
    popup->ThankYouBtn = thanks = MakeUi("ThankYouBtn", panel->transform());
    popup->Desc = descText = MakeUi("Desc", panel->transform())->AddComponent<eng::Text>();
    descText->text = "scene text";
    // The root is built active; after this frame the pop-up has hidden itself, which is the state
    // the tests start from.
    Frames(1);
  }
  // Counts the stars' own flags, so the result doesn't depend on whether the pop-up around them is
  // visible.
  int Filled() const {
    int n = 0;
    for (auto* s : stars) n += s->activeSelf() ? 1 : 0;
    return n;
  }
  RatePopup* popup = nullptr;
  eng::GameObject* panel = nullptr;
  eng::GameObject* stars[5] = {};
  eng::GameObject *rateBtn = nullptr, *thanks = nullptr;
  eng::Text* descText = nullptr;
};

TEST_F(Rate, StartsHiddenAndOpensClean) {
  MakePopup();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  popup->Open();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(Filled(), 0);
  EXPECT_FALSE(rateBtn->activeSelf());
  EXPECT_FALSE(thanks->activeSelf());
  EXPECT_EQ(descText->text, "scene text");  // empty RateDesc keeps it
  // Opening puts the panel 1000 units above its resting place at once; it has slid to 0 within
  // half a second.
  EXPECT_FLOAT_EQ(panel->transform()->localPosition.y, 1000.f);
  Seconds(0.5f);
  EXPECT_NEAR(panel->transform()->localPosition.y, 0.f, 1e-3f);
}

struct StarCase {
  int star;
  bool rate;
};
class RateStars : public Rate, public ::testing::WithParamInterface<StarCase> {};
// The first tap lights all five stars and offers the rate button, so a low second tap has to undo
// both: for star 2, three stars go out and the thank-you button takes over. The limit lies between
// 3 and 4.
TEST_P(RateStars, AboveThreeOffersRateElseThankYou) {
  MakePopup();
  popup->Open();
  popup->StarClick(5);  // a later tap replaces the earlier one
  popup->StarClick(GetParam().star);
  EXPECT_EQ(Filled(), GetParam().star);
  EXPECT_EQ(rateBtn->activeSelf(), GetParam().rate);
  EXPECT_EQ(thanks->activeSelf(), !GetParam().rate);
}
INSTANTIATE_TEST_SUITE_P(Stars, RateStars,
                         ::testing::Values(StarCase{1, false}, StarCase{2, false}, StarCase{3, false},
                                           StarCase{4, true}, StarCase{5, true}));

TEST_F(Rate, RateClickPaysTwoSecondsAfterClosing) {
  MakePopup();
  ads->RateCoins = 250;
  ads->RateDesc = "Rate us";
  popup->Open();
  EXPECT_EQ(descText->text, "Rate us");
  popup->StarClick(5);
  const int before = PlayerData::GET_COINS();
  popup->RateClick();
  EXPECT_EQ(eng::PlayerPrefs::GetString("IsRated"), "true");
  // The pop-up is inactive for the whole wait, so the pay-out has to run on something that
  // outlives the close.
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // 1.9 s and then 2.1 s in total bracket the 2 s delay, leaving a margin for the length of a
  // frame.
  Seconds(1.9f);
  EXPECT_EQ(PlayerData::GET_COINS(), before);
  Seconds(0.2f);
  EXPECT_EQ(PlayerData::GET_COINS(), before + 250);
  // desc is inherited from the base fixture and shows the reward message; descText is the
  // description of the rate pop-up itself.
  EXPECT_EQ(desc->text, "Thank you for Rating!");
}

TEST_F(Rate, ThankYouAndUnpaidRateStillMarkNotifyAndClose) {
  MakePopup();
  // A second object named RateBtn, apart from the one on the panel: this one carries the
  // RateButton component that listens for the rating.
  eng::GameObject* go = MakeUi("RateBtn");
  auto* button = go->AddComponent<eng::Button>();
  go->AddComponent<RateButton>();
  Frames(1);
  ASSERT_TRUE(button->interactable);
  const int before = PlayerData::GET_COINS();
  popup->Open();
  popup->StarClick(2);
  popup->ThankYouClick();
  EXPECT_EQ(eng::PlayerPrefs::GetString("IsRated"), "true");
  EXPECT_FALSE(button->interactable);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // Rated already: it opens and pays nothing with RateCoins 0.
  button->interactable = true;
  popup->Open();
  popup->StarClick(4);
  popup->RateClick();
  // The button was switched back on by hand above, so it can be off here only because RateClick
  // notified again, although the game was already marked as rated.
  EXPECT_FALSE(button->interactable);
  // Longer than the 2 s delay, so a late payment would show up in the balance.
  Seconds(3.f);
  EXPECT_EQ(PlayerData::GET_COINS(), before);
  EXPECT_FALSE(reward->gameObject()->activeSelf());
}

TEST_F(Rate, ADisabledRateButtonStopsListening) {
  MakePopup();
  eng::GameObject* go = MakeUi("RateBtn");
  auto* button = go->AddComponent<eng::Button>();
  auto* rate = go->AddComponent<RateButton>();
  Frames(1);
  // Disabled only after a frame in which it was enabled, so this covers the end of an existing
  // subscription and not one that never began.
  rate->set_enabled(false);
  popup->Open();
  popup->ThankYouClick();
  EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace adtest
