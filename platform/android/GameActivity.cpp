#include "platform/android/GameActivity.h"

#include "platform/android/AndroidHost.h"
#include "platform/core/ApplicationPause.h"
#include "platform/core/Input.h"
#include "platform/services/AdEmulator.h"

namespace eng::android {

bool GameActivity::Covered() {
  return ads::AdEmulator::Get().covering() || AndroidHost::Get().view().page != AndroidHost::Page::None;
}

bool GameActivity::Frame(float dt, float gameDt, float cap, float& step) {
  if (Covered()) {
    ApplicationPause::Set(true);
    // Input goes to the activity in front: the back key closes a kit page, an ad ignores it. Taken
    // here, nothing pressed meanwhile reaches the game when it comes back.
    Input::BeginFrame();
    if (Input::GetKeyDown(KeyCode::Escape) && AndroidHost::Get().view().page != AndroidHost::Page::None)
      AndroidHost::Get().WebViewClose();
    ads::AdEmulator::Get().AdvanceWhilePaused(dt);
    AndroidHost::Get().AdvanceTime(dt);
    return false;
  }
  ApplicationPause::Set(false);
  step = ApplicationPause::Step(gameDt, cap);
  return true;
}

}  // namespace eng::android
