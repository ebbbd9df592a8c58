#pragma once
// The player's persistent progress: the coin balance and the unlock counters, read from and written
// to the preference store on every use (nothing is cached here).
#include <array>
#include <string>

#include "platform/core/Registry.h"

class PlayerData {
 public:
  static void Describe(eng::TypeInfo<PlayerData>& t);

  static inline std::string KEY_COINS = "STORECOINS";
  static inline std::string LEVELS_UNLOCK = "LEVELSUNLOCK";
  static inline std::string LEVELS_UNLOCK_MULTIPLAYER = "LEVELS_UNLOCK_MULTIPLAYER";
  static inline std::string ISPLAYING_SOUND = "IsPlayingSound";
  // Price in coins and lock-state key of each bus, by bus index.
  static inline std::array<int, 10> BikeCost = {0, 5000, 10000, 15000, 35000, 65000, 85000, 100000, 125000, 150000};
  static inline std::array<std::string, 10> BikeUnlock = {"Bike1", "Bike2", "Bike3", "Bike4", "Bike5",
                                                          "Bike6", "Bike7", "Bike8", "Bike9", "Bike10"};

  // Creates the balance (0) and the two level counters (1) when missing; never touches existing values.
  static void init();
  static int GET_COINS();
  static void SET_COINS(int coins);
  static void ADDCOINS(int coins);
  // False, with the balance unchanged, when the balance is below coins.
  static bool CHECK_AND_DEDUCTCOINS(int coins);

  PlayerData() = delete;
};
