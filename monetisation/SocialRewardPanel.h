#pragma once
// Offers one social channel at a time, round-robin over the channels the player has not used yet,
// with each channel's reward on a label.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class SocialRewardPanel : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SocialRewardPanel>& t);

  eng::Ptr<eng::GameObject> FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn;
  eng::Ptr<eng::Text> FBCoinsTxt, YoutubeCoinsTxt, TwitterCoinsTxt, InstagramCoinsTxt;
  int FBRewardCoins = 0, YoutubeRewardCoins = 0, TwitterRewardCoins = 0, InstagramRewardCoins = 0;
  static inline eng::Ptr<SocialRewardPanel> instance;
  int BtnType = 0;  // the channel under consideration during a choice
  bool IsFoundPossibility = false;

  void Awake() override;
  void OnEnable() override;
  void Open();
  void Close();
  void hideAllBtns();
  void GetBtnDisplay();
  void FacebookBtnClick();
  void YoutubeBtnClick();
  void TwitterBtnClick();
  void InstagramBtnClick();
};
