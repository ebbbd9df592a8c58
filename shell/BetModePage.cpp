/*
 * Turns a stake button into a paid multiplayer entry: the three modes go through Stake, which
 * takes the coins, hides the page and shows the upgrade page. Open also switches the menu to
 * multiplayer, which the bus selection reads later.
 */
#include "shell/BetModePage.h"

#include "shell/Menu.h"
#include "shell/MenuPageNavigator.h"
#include "shell/PlayerData.h"

void BetModePage::Describe(eng::TypeInfo<BetModePage>& t) {
  t.static_field("BetAmount", &BetModePage::BetAmount)
      .method("Open", &BetModePage::Open)
      .method("Close", &BetModePage::Close)
      .method("BronzeMode", &BetModePage::BronzeMode)
      .method("SilverMode", &BetModePage::SilverMode)
      .method("GoldMode", &BetModePage::GoldMode)
      .method("Back", &BetModePage::Back);
}

void BetModePage::Awake() { Close(); }

void BetModePage::Open() {
  gameObject()->SetActive(true);
  Menu::isSinglePlayer = false;
}

void BetModePage::Close() { gameObject()->SetActive(false); }

void BetModePage::BronzeMode() { Stake(BronzeAmount); }
void BetModePage::SilverMode() { Stake(SilverAmount); }
void BetModePage::GoldMode() { Stake(GoldAmount); }

void BetModePage::Back() {
  if (MenuPageNavigator::Obj) MenuPageNavigator::Obj->ShowMenu();
}

// The coins are taken at once: leaving the bus selection afterwards gives nothing back.
void BetModePage::Stake(int amount) {
  // A refused payment leaves the page open and BetAmount unchanged.
  if (!PlayerData::CHECK_AND_DEDUCTCOINS(amount)) return;
  Close();
  if (MenuPageNavigator::Obj) MenuPageNavigator::Obj->ShowUpgrade();
  // Set after ShowUpgrade, so code running inside that call still sees the previous stake.
  BetAmount = amount;
}
