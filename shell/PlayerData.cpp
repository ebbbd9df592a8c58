/*
 * Keeps the coin balance in the preference store and creates missing entries on demand. GET_COINS
 * runs init first, and both ADDCOINS and CHECK_AND_DEDUCTCOINS read through it, so they find a
 * stored balance even on a first launch.
 */
#include "shell/PlayerData.h"

#include "platform/prefs/PlayerPrefs.h"
#include "shell/Saturating.h"

using eng::PlayerPrefs;

void PlayerData::Describe(eng::TypeInfo<PlayerData>& t) {
  t.static_field("KEY_COINS", &KEY_COINS)
      .static_field("LEVELS_UNLOCK", &LEVELS_UNLOCK)
      .static_field("LEVELS_UNLOCK_MULTIPLAYER", &LEVELS_UNLOCK_MULTIPLAYER)
      .static_field("ISPLAYING_SOUND", &ISPLAYING_SOUND)
      .static_field("BikeCost", &BikeCost)
      .static_field("BikeUnlock", &BikeUnlock)
      .static_method("init", &init)
      .static_method("GET_COINS", &GET_COINS)
      .static_method("SET_COINS", &SET_COINS)
      .static_method("ADDCOINS", &ADDCOINS)
      .static_method("CHECK_AND_DEDUCTCOINS", &CHECK_AND_DEDUCTCOINS);
}

void PlayerData::init() {
  if (!PlayerPrefs::HasKey(KEY_COINS)) PlayerPrefs::SetInt(KEY_COINS, 0);
  if (!PlayerPrefs::HasKey(LEVELS_UNLOCK)) PlayerPrefs::SetInt(LEVELS_UNLOCK, 1);
  if (!PlayerPrefs::HasKey(LEVELS_UNLOCK_MULTIPLAYER)) PlayerPrefs::SetInt(LEVELS_UNLOCK_MULTIPLAYER, 1);
}

int PlayerData::GET_COINS() {
  init();
  return PlayerPrefs::GetInt(KEY_COINS);
}

// Stores the number as given, with no range check; the limits are applied by the callers that add
// or subtract.
void PlayerData::SET_COINS(int coins) { PlayerPrefs::SetInt(KEY_COINS, coins); }

// The balance stops at the ends of the range rather than wrapping round.
void PlayerData::ADDCOINS(int coins) { SET_COINS(saturating::Add(GET_COINS(), coins)); }

bool PlayerData::CHECK_AND_DEDUCTCOINS(int coins) {
  const int balance = GET_COINS();
  // A balance equal to the price is enough: 5000 coins pay for 5000 and leave 0, while 4999 are
  // refused.
  if (balance < coins) return false;
  SET_COINS(saturating::Sub(balance, coins));
  return true;
}
