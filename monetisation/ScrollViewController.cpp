/*
 * Moves a strip of three banners by a clock: page 0 rests at +892, page 1 at 0 and page 2 at -892.
 * Update picks the target from the elapsed time, eases distance towards it and then places the
 * strip, keeping the dots and the shared _index on the same page.
 */
#include "monetisation/ScrollViewController.h"

#include <algorithm>

#include "monetisation/UISdkInterstitial.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kPage = 892.f;
constexpr float kSmoothTime = 0.3f;
}  // namespace

void ScrollViewController::Describe(eng::TypeInfo<ScrollViewController>& t) {
  t.field("content", &ScrollViewController::content)
      .field("distance", &ScrollViewController::distance)
      .field("contentVec", &ScrollViewController::contentVec)
      .field("bounceFri", &ScrollViewController::bounceFri)
      .field("time", &ScrollViewController::time)
      .field("dot1", &ScrollViewController::dot1)
      .field("dot2", &ScrollViewController::dot2)
      .field("dot3", &ScrollViewController::dot3);
}

void ScrollViewController::Dots(int current) {
  UISdkInterstitial::PaintDots(dot1, dot2, dot3, current, eng::Color{0.f, 0.f, 0.f, 1.f});
}

void ScrollViewController::PlaceStrip() {
  contentVec = eng::Vector3(distance, 0.f, 0.f);
  if (content) content->localPosition = contentVec;
}

void ScrollViewController::Start() {
  distance = kPage;
  UISdkInterstitial::_index = 0;
  PlaceStrip();
  Dots(0);
}

void ScrollViewController::Update() {
  const float dt = eng::Time::deltaTime;
  time += dt;
  // Once page 2 has pulled distance below zero this test fails, which stops the strip from being
  // drawn back to page 1.
  if (time > 1.f && distance >= 0.f) {
    distance = eng::math::SmoothDamp(distance, 0.f, bounceFri, kSmoothTime, dt);
    Dots(1);
    UISdkInterstitial::_index = 1;
  }
  // Must follow the block above: just after 5 s both can run in one frame, and the later writes
  // make page 2 win.
  if (time > 5.f && time < 10.f) {
    distance = eng::math::SmoothDamp(distance, -kPage, bounceFri, kSmoothTime, dt);
    Dots(2);
    UISdkInterstitial::_index = 2;
  }
  // Jumps back without easing and restarts the clock, so page 0 shows for about a second before
  // the next slide.
  if (time > 10.f) {
    distance = kPage;
    Dots(0);
    time = 0.f;
    UISdkInterstitial::_index = 0;
  }
  PlaceStrip();
}
