/*
 * Checks that the mask is active exactly while at least one of the three views has its own active
 * flag set, read back one frame after the flags change. Both tests put the component on a plain UI
 * root and wire its references by hand.
 */
#include "monetisation/PanelMask.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

class PanelMaskTest : public eng::test::TestWorld {};

TEST_F(PanelMaskTest, ShownExactlyWhileAViewIsActive) {
  eng::GameObject* root = MakeUi("KitViews");
  PanelMask* pm = root->AddComponent<PanelMask>();
  pm->mask = MakeUi("Mask", root->transform());
  pm->popad = MakeUi("PopAd", root->transform());
  pm->moreGame = MakeUi("MoreGame", root->transform());
  pm->quitGame = MakeUi("QuitGame", root->transform());
  struct Case { bool pop, more, quit, shown; };
  // The all-false row after the all-true one makes the mask go down again, not just come up.
  for (Case c : {Case{false, false, false, false}, Case{true, false, false, true}, Case{false, true, false, true},
                 Case{false, false, true, true}, Case{true, true, true, true}, Case{false, false, false, false}}) {
    pm->popad->SetActive(c.pop);
    pm->moreGame->SetActive(c.more);
    pm->quitGame->SetActive(c.quit);
    Frames(1);
    EXPECT_EQ(pm->mask->activeSelf(), c.shown) << c.pop << c.more << c.quit;
  }
}

TEST_F(PanelMaskTest, AViewInsideAHiddenParentStillCounts) {
  eng::GameObject* root = MakeUi("KitViews");
  PanelMask* pm = root->AddComponent<PanelMask>();
  pm->mask = MakeUi("Mask", root->transform());
  eng::GameObject* hidden = MakeUi("Hidden");
  pm->popad = MakeUi("PopAd", hidden->transform());
  // PopAd keeps its own flag here, so a test of its effective state would leave the mask down.
  hidden->SetActive(false);
  Frames(1);
  EXPECT_TRUE(pm->mask->activeSelf()) << "the view's own flag decides";
}

}  // namespace
