/*
 * Offers quit, rate and more-games actions to the scene, with Escape acting as quit. Quit and more
 * games go through TavroSdk and do nothing without it; rating uses the static
 * MoreGames::RateCurApp, so it needs no MoreGames object.
 */
#include "monetisation/RateMoreGame.h"

#include "monetisation/MoreGames.h"
#include "monetisation/TavroSdk.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"

void RateMoreGame::Describe(eng::TypeInfo<RateMoreGame>& t) {
  t.method("OnQuit", &RateMoreGame::OnQuit)
      .method("RateUs", &RateMoreGame::RateUs)
      .method("OpenMoreGame", &RateMoreGame::OpenMoreGame);
}

// Decides nothing itself: any exit handler of the scene sees the same key press in this frame.
void RateMoreGame::Update() {
  if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) OnQuit();
}

void RateMoreGame::OnQuit() {
  if (TavroSdk* sdk = TavroSdk::Instance()) sdk->OnQuitGame();
}

void RateMoreGame::RateUs() {
  // RateCurApp throws on a failed Java call, so the error is logged here.
  try {
    MoreGames::RateCurApp();
  } catch (const eng::android::JavaException& e) {
    eng::Log::Error(std::string("RateMoreGame.RateUs: ") + e.what());
  }
}

void RateMoreGame::OpenMoreGame() {
  if (TavroSdk* sdk = TavroSdk::Instance()) sdk->OpenMoreGame();
}
