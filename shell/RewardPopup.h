#pragma once
// Confirms a reward that has just been paid, and offers one more rewarded video for a further amount.
#include "monetisation/AdManager.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class RewardPopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<RewardPopup>& t);
  static inline eng::Ptr<RewardPopup> instance;

  eng::Ptr<eng::GameObject> PopUp;     // the panel that slides in
  eng::Ptr<eng::GameObject> CloseBtn;  // pops in late
  eng::Ptr<eng::Text> Desc;            // thank-you line
  eng::Ptr<eng::Text> RewardDesc;      // amount line

  void Awake() override;
  void Open(int Coins, AdManager::RewardDescType rewardType);
  void Close();
  void WatchVideoClick();
  // The extra video has ended.
  void OnExtraVideo(bool isRewarded);

  // The pop-ups' drop-in: the panel jumps to local y 1000 and springs back to the origin in 0.4 s.
  static void DropIn(eng::GameObject* panel);
};
