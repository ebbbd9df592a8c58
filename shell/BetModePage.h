#pragma once
// The stake of a multiplayer race, taken from the coin balance before the bus is chosen.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class BetModePage : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<BetModePage>& t);

  // Stake of the coming multiplayer race; the race match and level complete pages read it.
  static inline int BetAmount = 500;

  // Fixed stakes of the page, not scene settings.
  int BronzeAmount = 500;
  int SilverAmount = 1000;
  int GoldAmount = 2500;

  void Awake() override;
  void Open();
  void Close();
  void BronzeMode();
  void SilverMode();
  void GoldMode();
  void Back();

 private:
  void Stake(int amount);
};
