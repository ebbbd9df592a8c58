#pragma once
// The kit's sample page of the vehicle choice: reports itself, shows the sample coins and forwards its buttons.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Text;
}

class SampleUpgradePage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SampleUpgradePage>& t);

  static inline eng::Ptr<SampleUpgradePage> instance;
  eng::Ptr<eng::Text> CoinsTxt;

  void Awake() override;
  void Start() override;
  void BackClick();
  void CarClick(int lvlIndex);
  void WatchVideo();
  void AddCoins(int value);
};
