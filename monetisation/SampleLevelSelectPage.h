#pragma once
// The kit's sample page of the level choice: reports itself, shows the sample coins and forwards its buttons.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class SampleLevelSelectPage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SampleLevelSelectPage>& t);

  static inline eng::Ptr<SampleLevelSelectPage> instance;
  eng::Ptr<eng::Text> CoinsTxt;

  void Awake() override;
  void Start() override;
  void BackClick();
  void LevelClick(int LvlIndex);
  void WatchVideo();
  void AddCoins(int value);
};
