/*
 * Drives the menu advertisement pop-up through its whole life: hidden on creation, shown after a
 * delay held by the ad manager, then closed by a tap or by its close button. The picture and the
 * link also come from the ad manager, so the fixture fills that in first. Timing is checked by
 * stepping simulated seconds to just before and just after each expected moment.
 */
#include "monetisation/MenuAdPopup.h"

#include <gtest/gtest.h>

#include "monetisation/AdManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

// Holds one ad manager and one pop-up with a picture and a close button as children; the tests
// call the pop-up's methods directly instead of pressing buttons.
class MenuAdPopupTest : public eng::test::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    ads = Make("AdObject")->AddComponent<AdManager>();
    ads->menuAdImg = "ui_gradient";
    ads->MenuAdLinkTo = "https://example.org/promo";
    eng::GameObject* root = MakeUi("MenuAdPopup");
    img = MakeUi("MenuAdImg", root->transform())->AddComponent<eng::Image>();
    // Starts the picture fully transparent, so the fade has its whole range to cover.
    img->color.a = 0.f;
    closeBtn = MakeUi("CloseBtn", root->transform());
    // Adding the component runs its creation step, which already hides the object. The picture and
    // close button are assigned afterwards, so creation cannot depend on them.
    popup = root->AddComponent<MenuAdPopup>();
    popup->MenuAdImg = img;
    popup->CloseBtn = closeBtn;
  }
  AdManager* ads = nullptr;
  MenuAdPopup* popup = nullptr;
  eng::Image* img = nullptr;
  eng::GameObject* closeBtn = nullptr;
};

TEST_F(MenuAdPopupTest, HidesItselfOnCreationAndRegisters) {
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(MenuAdPopup::instance.get(), popup);
}

// The pop-up's own object is inactive during the wait, so the delay has to run without it being
// active. With 1.5 s set, it is still hidden at 1.4 s and visible at 1.6 s.
TEST_F(MenuAdPopupTest, ShowsAfterTheMenuAdDelayAlthoughHidden) {
  ads->menuAdDelay = 1.5f;
  popup->Open();
  Seconds(1.4f);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
}

// Even a delay of zero does not show the pop-up inside Open(); callers see it only after the next
// frame.
TEST_F(MenuAdPopupTest, ZeroDelayShowsInTheNextFrame) {
  ads->menuAdDelay = 0.f;
  popup->Open();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  Frames(1);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(MenuAdPopupTest, PictureFadesInOnRealTime) {
  // Stops game time, as a paused game would. A fade driven by scaled time would stay near 0, while
  // here alpha reaches 1 within about 1.1 s.
  eng::Time::timeScale = 0.f;
  popup->showMenuAd();
  Frames(1);
  EXPECT_LT(img->color.a, 0.1f);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(img->color.a, 1.f);
}

TEST_F(MenuAdPopupTest, CloseButtonPopsInTwoAndAHalfSecondsLate) {
  // A scale that is neither 0 nor 1, so reading 0 a frame later proves that showing the pop-up
  // resets the button.
  closeBtn->transform()->localScale = eng::Vector3(0.3f);
  popup->showMenuAd();
  Frames(1);
  EXPECT_EQ(closeBtn->transform()->localScale.x, 0.f);
  // Still 0 at about 2.4 s, just before the 2.5 s delay ends. The further 0.6 s brings the time to
  // about 3.0 s, by which the growth to full size has finished.
  Seconds(2.4f);
  EXPECT_EQ(closeBtn->transform()->localScale.x, 0.f);
  Seconds(0.6f);
  EXPECT_NEAR(closeBtn->transform()->localScale.x, 1.f, 1e-3f);
  EXPECT_NEAR(closeBtn->transform()->localScale.y, 1.f, 1e-3f);
}

// One tap has three effects: the link is logged, it is opened, and the pop-up is hidden. The
// emptiness check comes first because back() on an empty list is undefined.
TEST_F(MenuAdPopupTest, TapLogsOpensTheLinkAndCloses) {
  popup->showMenuAd();
  popup->MenuAdClick();
  EXPECT_TRUE(Logged("MenuAdLink=https://example.org/promo"));
  ASSERT_FALSE(eng::Application::openedURLs().empty());
  EXPECT_EQ(eng::Application::openedURLs().back(), "https://example.org/promo");
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(MenuAdPopupTest, CloseOnlyHides) {
  popup->showMenuAd();
  // Compares against the count taken before closing, so addresses opened earlier do not matter.
  const size_t opened = eng::Application::openedURLs().size();
  popup->Close();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(eng::Application::openedURLs().size(), opened);
}

// The picture is taken from the ad manager at the moment of this call, not when the pop-up is
// created.
TEST_F(MenuAdPopupTest, SetMenuAdTextureTakesTheAdManagersPicture) {
  popup->SetMenuAdTexture();
  EXPECT_EQ(img->sprite, "ui_gradient");
}

}  // namespace
