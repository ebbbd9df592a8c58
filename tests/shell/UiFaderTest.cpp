// The fader hook sets its image's alpha, and showing its object again stops a running tween.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Tween.h"
#include "shell/UiFader.h"
#include "tests/support/TestWorld.h"

namespace {

using UiFaderTest = eng::test::TestWorld;

TEST_F(UiFaderTest, SetsAlphaAndKeepsTheColour) {
  eng::GameObject* go = MakeUi("Fade");
  auto* image = go->AddComponent<eng::Image>();
  // Each channel has a different value, so a changed or swapped one would show.
  image->color = {0.2f, 0.4f, 0.6f, 1.f};
  go->AddComponent<UiFader>()->OnUpdateProcess(0.3f);
  EXPECT_EQ(image->color, (eng::Color{0.2f, 0.4f, 0.6f, 0.3f}));
}

TEST_F(UiFaderTest, ReEnablingStopsTheRunningTween) {
  eng::GameObject* plain = MakeUi("Plain");
  eng::GameObject* faded = MakeUi("Faded");
  faded->AddComponent<UiFader>();
  // The tween lasts 2 seconds, so it is still running after the single frame below.
  for (eng::GameObject* go : {plain, faded}) eng::Tween::MoveTo(go, {{"y", 500}, {"time", 2.f}});
  Frames(1);
  for (eng::GameObject* go : {plain, faded}) {
    go->SetActive(false);
    go->SetActive(true);
  }
  // The plain object is the control: its tween survives the same off and on, so the faded one's
  // was stopped by UiFader.
  EXPECT_EQ(eng::Tween::Count(plain), 1);
  EXPECT_EQ(eng::Tween::Count(faded), 0);
}

}  // namespace
