#pragma once
// The sample level complete pop-up: shows the level reward (doubled by a rewarded video) and offers
// retry, next and back to the sample menu.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class SampleLevelCompletePopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SampleLevelCompletePopup>& t);

  static inline eng::Ptr<SampleLevelCompletePopup> instance;
  eng::Ptr<eng::GameObject> PopUp;
  eng::Ptr<eng::Text> CoinsTxt;
  int LvlCompleteCoins = 1000;
  int score = 1000;

  void Awake() override;
  void Open();
  void Close();
  void RetryBtnClick();
  void NextBtnClick();
  void WatchVideoDoubleReward();
  void OnDoubleRewardVideo(bool isRewarded);

 private:
  void ShowReward();
};
