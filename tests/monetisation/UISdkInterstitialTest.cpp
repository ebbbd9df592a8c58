/*
 * Checks a promotional popup that turns through three game pages on a timer, sliding a strip of
 * big pictures while dots, icon, name and review count follow the current page. The fixture builds
 * the popup inactive, and a test starts the cycle by activating it. The page index is static, so
 * it exists apart from the popup object, and taps use it to pick the game to open. Time is
 * advanced in steps, and the strip's position is compared with the resting places 892, 0 and -892.
 */
#include "monetisation/UISdkInterstitial.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/monetisation/PromoWorld.h"

namespace {

// Gray marks the dot of the current page and white the other two.
const eng::Color kGray{0.5f, 0.5f, 0.5f, 1.f};
const eng::Color kWhite{1.f, 1.f, 1.f, 1.f};

class UISdkInterstitialTest : public promotest::PromoWorld {
 protected:
  void SetUp() override {
    PromoWorld::SetUp();
    root = MakeUi("PopAd");
    // The popup stays inactive until its fields are filled, and each test chooses when to start
    // it.
    root->SetActive(false);
    page = root->AddComponent<UISdkInterstitial>();
    page->content = MakeUi("Content", root->transform())->transform();
    page->dot1 = MakeUi("Dot1", root->transform())->AddComponent<eng::Image>();
    page->dot2 = MakeUi("Dot2", root->transform())->AddComponent<eng::Image>();
    page->dot3 = MakeUi("Dot3", root->transform())->AddComponent<eng::Image>();
    for (int i = 0; i < 3; ++i)
      page->pop_image.push_back(MakeUi("Page" + std::to_string(i), page->content.get())->AddComponent<eng::RawImage>());
    page->pop_icon = MakeUi("Icon", root->transform())->AddComponent<eng::RawImage>();
    page->pop_name = MakeUi("Name", root->transform())->AddComponent<eng::Text>();
    page->pop_pinglun = MakeUi("Reviews", root->transform())->AddComponent<eng::Text>();
  }
  // Returns the page of the single gray dot. -1 means that no dot is gray, -2 that more than one
  // is, and -3 that a dot has neither colour, so a wrong state cannot pass for a page number.
  int CurrentDot() const {
    const eng::Image* d[3] = {page->dot1.get(), page->dot2.get(), page->dot3.get()};
    int cur = -1;
    for (int i = 0; i < 3; ++i) {
      if (d[i]->color == kGray) cur = (cur == -1) ? i : -2;
      else if (!(d[i]->color == kWhite)) return -3;
    }
    return cur;
  }
  float StripX() const { return page->content->localPosition.x; }
  eng::GameObject* root = nullptr;
  UISdkInterstitial* page = nullptr;
};

TEST_F(UISdkInterstitialTest, RunsTheNineSecondCycleOverThreePages) {
  root->SetActive(true);
  Seconds(0.2f);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(StripX(), 892.f);
  EXPECT_EQ(CurrentDot(), 0);
  EXPECT_EQ(page->pop_name->text, "Alpha");
  EXPECT_EQ(page->pop_icon->texture, "icon_a");

  Seconds(2.7f);  // 2.9 s
  EXPECT_EQ(StripX(), 892.f);
  // About 0.1 s into the slide the strip has moved some 300 of its 892 units. The whole way takes
  // just under 0.3 s, so the next wait is long enough to bring it to rest at 0.
  Seconds(0.2f);  // 3.1 s: sliding at 3000 units a second
  EXPECT_EQ(UISdkInterstitial::_index, 1);
  EXPECT_GT(StripX(), 0.f);
  EXPECT_LT(StripX(), 892.f);
  Seconds(0.3f);
  EXPECT_EQ(StripX(), 0.f);
  EXPECT_EQ(CurrentDot(), 1);
  EXPECT_EQ(page->pop_name->text, "Beta");
  EXPECT_EQ(page->pop_pinglun->text, page->pinglunNum[1]);

  Seconds(2.8f);  // 6.2 s
  EXPECT_EQ(UISdkInterstitial::_index, 2);
  Seconds(0.4f);
  EXPECT_EQ(StripX(), -892.f);
  EXPECT_EQ(CurrentDot(), 2);
  EXPECT_EQ(page->pop_icon->texture, "icon_c");

  // This brings the total to 9.2 s. The timer starts again at the wrap, so it now reads about 0.2,
  // which is below the limit of 0.5 checked at the end.
  Seconds(2.6f);  // past 9 s: a jump straight back
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(StripX(), 892.f);
  EXPECT_EQ(CurrentDot(), 0);
  EXPECT_LT(page->time, 0.5f);
}

TEST_F(UISdkInterstitialTest, LoadsTheBigPicturesAndResetsTheStripAfterATenthOfASecond) {
  // Distance and index are given odd values first, so the later 892 and 0 can only come from the
  // delayed reset and not from the starting state.
  page->distance = 100.f;
  UISdkInterstitial::_index = 2;
  root->SetActive(true);
  Frames(1);
  EXPECT_EQ(StripX(), 100.f) << "the strip follows the current distance at first";
  EXPECT_EQ(page->pop_name->text, "Gamma");
  EXPECT_EQ(page->pop_image[0]->texture, "");
  Seconds(0.12f);
  EXPECT_EQ(StripX(), 892.f);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(page->pop_image[0]->texture, "big_a");
  EXPECT_EQ(page->pop_image[2]->texture, "big_c");
}

TEST_F(UISdkInterstitialTest, FrozenTimeHoldsTheCycleButFinishesASlide) {
  root->SetActive(true);
  Seconds(3.05f);
  ASSERT_EQ(UISdkInterstitial::_index, 1);
  ASSERT_GT(StripX(), 0.f);
  // The slide began at 3 s and is still under way. It runs on unscaled time and reaches 0, while
  // the cycle timer follows the time scale and stands still, so even 10 s more do not turn the
  // page.
  eng::Time::timeScale = 0.f;
  const float t = page->time;
  Seconds(1.f);
  EXPECT_EQ(StripX(), 0.f);
  EXPECT_EQ(page->time, t);
  Seconds(10.f);
  EXPECT_EQ(UISdkInterstitial::_index, 1);
}

TEST_F(UISdkInterstitialTest, BannerTapOpensAndMarksTheCurrentGame) {
  root->SetActive(true);
  Seconds(6.5f);
  ASSERT_EQ(UISdkInterstitial::_index, 2);
  page->OpenBigURL();
  ASSERT_FALSE(eng::Application::openedURLs().empty());
  EXPECT_EQ(eng::Application::openedURLs().back(), std::string(MoreGames::pre_url) + "com.example.gamma");
  // The mark stored for a game is its index plus one: index 2 gives 3 under "url_2".
  EXPECT_EQ(eng::PlayerPrefs::GetInt("url_2"), 3);
}

TEST_F(UISdkInterstitialTest, ClosingResetsAndReopeningDrawsNewReviewCounts) {
  root->SetActive(true);
  Seconds(4.f);
  // This is a copy, so it still holds the old counts after reopening has drawn new ones.
  const auto before = page->pinglunNum;
  page->QuitGame_BtnNo();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(page->time, 0.f);
  root->SetActive(true);
  EXPECT_NE(page->pinglunNum, before);
  Seconds(0.15f);
  EXPECT_EQ(StripX(), 892.f);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
}

TEST_F(UISdkInterstitialTest, ReviewCountsLieBetweenOneAndFiveThousandWithThreeDigits) {
  std::set<std::string> seen;
  for (int i = 0; i < 500; ++i) {
    // The length is checked with ASSERT because the lines below read fixed positions up to s[6].
    // "(1,000)" and "(4,999)" are the two ends of the accepted form.
    const std::string s = page->GetPinglunNum();
    // "(T,HHH)" with T from 1 to 4 and exactly three digits after the comma
    ASSERT_EQ(s.size(), 7u) << s;
    EXPECT_EQ(s[0], '(');
    EXPECT_TRUE(s[1] >= '1' && s[1] <= '4') << s;
    EXPECT_EQ(s[2], ',');
    for (int k = 3; k < 6; ++k) EXPECT_TRUE(s[k] >= '0' && s[k] <= '9') << s;
    EXPECT_EQ(s[6], ')');
    seen.insert(s);
  }
  // 500 draws must give more than 100 different texts, which a constant or a barely varying result
  // would not.
  EXPECT_GT(seen.size(), 100u);
}

TEST_F(UISdkInterstitialTest, QuitButtons) {
  page->QuitGame_BtnYes();
  EXPECT_TRUE(eng::Application::quitRequested());
}

}  // namespace
