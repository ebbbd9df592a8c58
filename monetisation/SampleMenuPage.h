#pragma once
// The kit's sample menu: reports the menu page, shows the sample coins ("MyCoins") and forwards its
// buttons to the ad manager.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class SampleMenuPage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SampleMenuPage>& t);

  eng::Ptr<eng::Text> CoinsTxt;

  void Start() override;
  void PlayClick();
  void WatchVideo();
  void OnMenuVideo(bool isRewarded);
  void ShowRewardVideoAd();
  void LBClick();
  void ACHClick();
  void MoreGamesClick();
  void SubmitScore();
  void ShowAd();
  void FBLoginClick() {}
  void FBShareClick() {}

  // "MyCoins", 100 when absent.
  static int MyCoins();
  static void ShowCoins(eng::Text* label, int coins);
};
