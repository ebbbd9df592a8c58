/*
 * Runs a three-page carousel on a timer. Enabling the page restarts the timer, draws new review
 * counts and starts Init, which fills in the pictures after a short wait. Update then moves the
 * strip and refreshes the dots, icon, title and count. The static _index links these steps and
 * also decides which game a banner click opens, so it must change together with the visible page.
 */
#include "monetisation/UISdkInterstitial.h"

#include <algorithm>
#include <cstdio>

#include "monetisation/MoreGames.h"
#include "monetisation/TavroSdk.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace {
// Distance between two pages: the strip stands at 892 for the first, 0 for the second and -892 for
// the third.
constexpr float kPage = 892.f;
constexpr eng::Color kGray{0.5f, 0.5f, 0.5f, 1.f};
}  // namespace

void UISdkInterstitial::Describe(eng::TypeInfo<UISdkInterstitial>& t) {
  t.field("content", &UISdkInterstitial::content)
      .field("distance", &UISdkInterstitial::distance)
      .field("contentVec", &UISdkInterstitial::contentVec)
      .field("bounceFri", &UISdkInterstitial::bounceFri)
      .field("time", &UISdkInterstitial::time)
      .field("dot1", &UISdkInterstitial::dot1)
      .field("dot2", &UISdkInterstitial::dot2)
      .field("dot3", &UISdkInterstitial::dot3)
      .field("pop_image", &UISdkInterstitial::pop_image)
      .field("pop_icon", &UISdkInterstitial::pop_icon)
      .field("pop_name", &UISdkInterstitial::pop_name)
      .field("pop_pinglun", &UISdkInterstitial::pop_pinglun)
      .static_field("_instance", &UISdkInterstitial::_instance)
      .static_field("_index", &UISdkInterstitial::_index)
      .field("pinglunNum", &UISdkInterstitial::pinglunNum)
      .method("OpenBigURL", &UISdkInterstitial::OpenBigURL)
      .method("OpenCurBannerUrl", &UISdkInterstitial::OpenCurBannerUrl)
      .method("QuitGame_BtnNo", &UISdkInterstitial::QuitGame_BtnNo)
      .method("OnBtnCloseClick", &UISdkInterstitial::OnBtnCloseClick)
      .method("QuitGame_BtnYes", &UISdkInterstitial::QuitGame_BtnYes)
      .method("QuitGame_BtnMoreGame", &UISdkInterstitial::QuitGame_BtnMoreGame)
      .method("UpdateCurGamePage", &UISdkInterstitial::UpdateCurGamePage)
      .method("UpdateCurBanner", &UISdkInterstitial::UpdateCurBanner)
      .method("CheckDot", &UISdkInterstitial::CheckDot)
      .method("OnDownloadClick", &UISdkInterstitial::OnDownloadClick);
}

void UISdkInterstitial::PaintDots(eng::Image* d1, eng::Image* d2, eng::Image* d3, int current, const eng::Color& on) {
  eng::Image* dots[3] = {d1, d2, d3};
  for (int i = 0; i < 3; ++i)
    if (dots[i]) dots[i]->color = i == current ? on : eng::Color{};
}

void UISdkInterstitial::Dots(int current) { PaintDots(dot1, dot2, dot3, current, kGray); }

void UISdkInterstitial::PlaceStrip() {
  contentVec = eng::Vector3(distance, 0.f, 0.f);
  if (content) content->localPosition = contentVec;
}

void UISdkInterstitial::OnEnable() {
  time = 0.f;
  // Drawn once per enabling, so a page keeps its count each time the strip comes round.
  for (auto& entry : pinglunNum) entry = GetPinglunNum();
  StartRoutine(Init());
}

void UISdkInterstitial::OnDisable() {
  _index = 0;
  time = 0.f;
}

void UISdkInterstitial::Start() { _instance = this; }

eng::Routine UISdkInterstitial::Init() {
  // MoreGames is looked up only after the wait. Pages beyond the end of either list keep the
  // texture they have.
  co_await eng::Wait(0.1);
  if (MoreGames* mg = MoreGames::Instance()) {
    for (size_t i = 0; i < pop_image.size(); ++i)
      if (pop_image[i] && i < mg->big_sprite.size()) pop_image[i]->texture = mg->big_sprite[i];
  }
  distance = kPage;
  _index = 0;
  PlaceStrip();
  Dots(0);
}

// The first page stays until 3 s, the second slides in after 3 s and the third after 6 s; past 9 s
// the strip jumps back to the first without a slide. At the default speed of 3000, one slide of
// 892 takes about 0.3 s.
void UISdkInterstitial::Update() {
  time += eng::Time::deltaTime;
  // The slides run on unscaled time, so one under way finishes even while the game is frozen.
  const float slide = eng::Time::unscaledDeltaTime * bounceFri;
  // The distance test ends this step once the second page is in place. Without it, this block
  // would keep setting page 1 during the third page's time.
  if (time > 3.f && distance > 0.f) {
    distance = std::max(0.f, distance - slide);
    Dots(1);
    _index = 1;
  }
  if (time > 6.f && time < 9.f) {
    // The clamp stops the strip exactly on the page even when a long frame makes the step too
    // large.
    distance = std::max(-kPage, distance - slide);
    Dots(2);
    _index = 2;
  }
  if (time > 9.f) {
    distance = kPage;
    Dots(0);
    time = 0.f;
    _index = 0;
  }
  PlaceStrip();
  UpdateCurGamePage();
}

void UISdkInterstitial::UpdateCurGamePage() {
  MoreGames* mg = MoreGames::Instance();
  if (!mg) return;
  if (pop_icon) pop_icon->texture = mg->GetBannerIconTexture(_index);
  if (pop_name) pop_name->text = mg->GetBannerTitle(_index);
  // The range check protects the three-entry array from an index outside it; the old text then
  // stays.
  if (pop_pinglun && _index >= 0 && _index < 3) pop_pinglun->text = pinglunNum[static_cast<size_t>(_index)];
}

std::string UISdkInterstitial::GetPinglunNum() {
  const int n = eng::Random::Range(1000, 5000);
  char buf[16];
  // The three-digit padding keeps inner zeros: 1005 becomes "(1,005)", not "(1,5)".
  std::snprintf(buf, sizeof buf, "(%d,%03d)", n / 1000, n % 1000);
  return buf;
}

void UISdkInterstitial::OpenBigURL() {
  if (MoreGames* mg = MoreGames::Instance()) mg->ClickSpecialUrl(_index);
}

void UISdkInterstitial::OpenCurBannerUrl(eng::Ptr<eng::GameObject>) { OpenBigURL(); }

void UISdkInterstitial::QuitGame_BtnNo() { gameObject()->SetActive(false); }

void UISdkInterstitial::OnBtnCloseClick(eng::Ptr<eng::GameObject>) { QuitGame_BtnNo(); }

void UISdkInterstitial::QuitGame_BtnYes() { eng::Application::Quit(); }

void UISdkInterstitial::QuitGame_BtnMoreGame() {
  if (TavroSdk* sdk = TavroSdk::Instance()) sdk->OpenMoreGame();
}
