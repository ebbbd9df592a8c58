// The free-coins button pays 20000 coins only for a watched video, with a tip that lasts 1.5 s.
#include "monetisation/FreeCoinsVideoButton.h"
#include "monetisation/TavroSdk.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdEmulator.h"
#include "platform/services/EngineAdService.h"
#include "platform/ui/Animation.h"
#include "shell/PlayerData.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::ads::AdEmulator;
using eng::ads::ShowResult;

// Sets up the facade, a canvas with the button one level down, and a tip template outside that
// canvas. Tests compare coin totals before and after, so they do not depend on the starting
// balance.
class FreeCoins : public AdWorld {
 protected:
  void MakeButton() {
    Make("Tavro")->AddComponent<TavroSdk>();
    canvas = MakeUi("Canvas");
    eng::GameObject* holder = MakeUi("Menu", canvas->transform());
    eng::GameObject* go = MakeUi("FreeCoinsBtn", holder->transform());
    // An offset away from the origin, so that the later position check can tell a tip placed at
    // the button from one left at zero.
    go->transform()->localPosition = eng::Vector3(120.f, -40.f, 0.f);
    tip = MakeUi("CoinTip");
    tip->AddComponent<eng::Animation>()->playAutomatically = false;
    // The template stays inactive and is not a child of the canvas, so only copies made from it
    // are found by Tips().
    tip->SetActive(false);
    button = go->AddComponent<FreeCoinsVideoButton>();
    button->AddCoinTip = tip;
    Frames(1);
  }
  // Matches part of the name because a copy is called "CoinTip(Clone)". Only direct children of
  // the canvas are counted.
  int Tips() const {
    int n = 0;
    for (eng::Transform* c : canvas->transform()->children())
      n += c->gameObject()->name.find("CoinTip") != std::string::npos ? 1 : 0;
    return n;
  }
  // Polls frame by frame, for 120 frames at most, and stops as soon as the placement is ready. It
  // returns void because the gtest ASSERT macros require that.
  void WaitForVideo() {
    for (int i = 0; i < 120 && !eng::ads::EngineAdService::IsReady(TavroSdk::kVideoPlacement); ++i) Frames(1);
    ASSERT_TRUE(eng::ads::EngineAdService::IsReady(TavroSdk::kVideoPlacement));
  }
  eng::GameObject *canvas = nullptr, *tip = nullptr;
  FreeCoinsVideoButton* button = nullptr;
};

// The payment and the tip appear in the frame after the video ends. The tip is the canvas's last
// child and carries the button's local position, though the button itself sits under Menu. After
// 1.6 s, just past its 1.5 s life, it is gone and the total has not moved again.
TEST_F(FreeCoins, WatchedVideoPaysOnceWithATipThatGoes) {
  MakeButton();
  WaitForVideo();
  const int before = PlayerData::GET_COINS();
  button->OnClick();
  ASSERT_TRUE(AdEmulator::Get().showing());
  AdEmulator::Get().End(ShowResult::Finished);
  Frames(1);
  EXPECT_EQ(PlayerData::GET_COINS(), before + 20000);
  ASSERT_EQ(Tips(), 1);
  EXPECT_EQ(canvas->transform()->children().back()->localPosition, eng::Vector3(120.f, -40.f, 0.f));
  Seconds(1.6f);
  EXPECT_EQ(Tips(), 0);
  EXPECT_EQ(PlayerData::GET_COINS(), before + 20000);
}

// The video does start here, so it is the Skipped result, and not a missing video, that withholds
// the coins and the tip.
TEST_F(FreeCoins, SkippedVideoPaysNothing) {
  MakeButton();
  WaitForVideo();
  const int before = PlayerData::GET_COINS();
  button->OnClick();
  AdEmulator::Get().End(ShowResult::Skipped);
  Frames(2);
  EXPECT_EQ(PlayerData::GET_COINS(), before);
  EXPECT_EQ(Tips(), 0);
}

TEST_F(FreeCoins, NoVideoReadyPaysNothing) {
  // Has to be set before MakeButton, which creates the facade and runs a frame; by then a video
  // might already be loading with the normal fill.
  AdEmulator::Get().settings.fill = 0.f;
  MakeButton();
  Seconds(1.f);
  const int before = PlayerData::GET_COINS();
  button->OnClick();
  EXPECT_FALSE(AdEmulator::Get().showing());
  Seconds(1.f);
  EXPECT_EQ(PlayerData::GET_COINS(), before);
}

// The player leaves the menu while the video plays: its end still pays, and no tip is made.
TEST_F(FreeCoins, VideoEndingAfterTheButtonsSceneIsGoneStillPays) {
  MakeButton();
  WaitForVideo();
  const int before = PlayerData::GET_COINS();
  // A raw pointer cannot tell that its object was destroyed. This one tests false once the scene
  // change has removed the button, which proves that the result arrives without it.
  eng::Ptr<FreeCoinsVideoButton> gone(button);
  button->OnClick();
  ASSERT_TRUE(AdEmulator::Get().showing());
  // The empty string returned by the scene builder means that no error occurred, so the result is
  // a valid scene with nothing in it.
  engine->LoadSceneWith("Next", [](const std::string&, eng::Scene&) { return std::string(); });
  Frames(1);
  ASSERT_FALSE(gone);
  AdEmulator::Get().End(ShowResult::Finished);
  Frames(2);
  EXPECT_EQ(PlayerData::GET_COINS(), before + 20000);
  EXPECT_EQ(eng::GameObject::Find("CoinTip(Clone)"), nullptr);
}

}  // namespace
}  // namespace adtest
