// Coin balance and unlock counters in the preference store, and the statics scripts reach.
#include <gtest/gtest.h>
#include "SourceDir.h"

#include <climits>

#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/GameGlobals.h"
#include "shell/PlayerData.h"
#include "shell/SceneNameAsset.h"
#include "tests/support/TestWorld.h"

using eng::PlayerPrefs;

namespace {

// Exercises the coin and unlock counters through their static functions and compares the results
// with the raw preference keys. The balance lives in the store, not in an object, so each case
// simply sets it first. The fixture adds a call by type and method name through the type registry,
// the route scripts take. The last test covers an asset that must stay alive across scene changes.
class PlayerDataTest : public eng::test::TestWorld {
 protected:
  static bool CallStatic(const char* type, const char* method, std::vector<eng::Value> args) {
    const eng::TypeDesc* t = eng::TypeRegistry::Find(type);
    // Uses ADD_FAILURE and a return value, since the ASSERT macros do not work in a function that
    // returns bool. The caller's ASSERT_TRUE then ends the test.
    if (!t) {
      ADD_FAILURE() << type << " is not registered";
      return false;
    }
    std::string err;
    bool ok = eng::TypeRegistry::CallStatic(*t, method, args, err);
    EXPECT_TRUE(ok) << err;
    return ok;
  }
};

}  // namespace

TEST_F(PlayerDataTest, FirstBalanceReadCreatesTheCounters) {
  ASSERT_FALSE(PlayerPrefs::HasKey("STORECOINS"));
  EXPECT_EQ(PlayerData::GET_COINS(), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("STORECOINS"));
  // The default of -1 tells a missing key from a stored number, so a 1 here was really written.
  EXPECT_EQ(PlayerPrefs::GetInt("LEVELSUNLOCK", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVELS_UNLOCK_MULTIPLAYER", -1), 1);
}

TEST_F(PlayerDataTest, InitLeavesExistingValues) {
  PlayerPrefs::SetInt("STORECOINS", 300);
  PlayerPrefs::SetInt("LEVELSUNLOCK", 7);
  PlayerPrefs::SetInt("LEVELS_UNLOCK_MULTIPLAYER", 4);
  PlayerData::init();
  EXPECT_EQ(PlayerPrefs::GetInt("STORECOINS"), 300);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVELSUNLOCK"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVELS_UNLOCK_MULTIPLAYER"), 4);
}

TEST_F(PlayerDataTest, DeductionNeedsEnoughCoins) {
  struct Case {
    int balance, price;
    bool paid;
    int after;
  };
  const Case cases[] = {
      {5000, 5000, true, 0},      // exactly enough
      {5000, 5001, false, 5000},  // one short: nothing changes
      {5000, 0, true, 5000},
      {-10, 0, false, -10},  // a negative balance cannot pay even nothing
      // A damaged store or a negative price: the difference stops at the top instead of wrapping.
      {INT_MAX, -1, true, INT_MAX},
      {0, INT_MIN, true, INT_MAX},
      {INT_MIN, INT_MIN, true, 0},
  };
  // A price is paid when the balance is at least as large and not negative after a price of 0: -10
  // fails, INT_MIN against INT_MIN leaves 0. For a balance of 0 and a price of INT_MIN the
  // difference 2147483648 stops at 2147483647.
  for (const Case& c : cases) {
    PlayerData::SET_COINS(c.balance);
    EXPECT_EQ(PlayerData::CHECK_AND_DEDUCTCOINS(c.price), c.paid) << c.balance << " - " << c.price;
    EXPECT_EQ(PlayerPrefs::GetInt("STORECOINS"), c.after) << c.balance << " - " << c.price;
  }
}

TEST_F(PlayerDataTest, AddingHasNoBoundOrSignCheck) {
  PlayerData::ADDCOINS(20000);
  EXPECT_EQ(PlayerPrefs::GetInt("STORECOINS"), 20000);
  // 20000 - 25000 gives -5000, which is stored as it is and not raised to 0.
  PlayerData::ADDCOINS(-25000);
  EXPECT_EQ(PlayerData::GET_COINS(), -5000);
  PlayerData::SET_COINS(2000000000);
  EXPECT_EQ(PlayerData::GET_COINS(), 2000000000);
}

// A balance near the ends of the range (an edited store) stops there rather than overflowing.
TEST_F(PlayerDataTest, AddingStopsAtTheEndsOfTheRange) {
  struct Case {
    int balance, add, after;
  };
  // Two cases need no limit: INT_MIN + INT_MAX is exactly -1, and INT_MAX - 20000 + 20000 lands
  // right on the end.
  const Case cases[] = {
      {INT_MAX - 5, 20000, INT_MAX}, {INT_MAX, 1, INT_MAX},   {INT_MIN, -1, INT_MIN},
      {INT_MIN + 3, -20000, INT_MIN}, {INT_MIN, INT_MAX, -1}, {INT_MAX - 20000, 20000, INT_MAX},
  };
  for (const Case& c : cases) {
    PlayerData::SET_COINS(c.balance);
    PlayerData::ADDCOINS(c.add);
    EXPECT_EQ(PlayerData::GET_COINS(), c.after) << c.balance << " + " << c.add;
  }
}

TEST_F(PlayerDataTest, ScriptsCallTheCoinOperationsAndSetTheSoundFlag) {
  ASSERT_TRUE(CallStatic("PlayerData", "ADDCOINS", {20000}));
  ASSERT_TRUE(CallStatic("PlayerData", "CHECK_AND_DEDUCTCOINS", {5000}));
  // 20000 added and 5000 paid leave 15000, so both calls by name reached the real functions.
  EXPECT_EQ(PlayerPrefs::GetInt("STORECOINS"), 15000);

  EXPECT_TRUE(GameGlobals::sv_bsound);
  const eng::FieldInfo* flag = eng::TypeRegistry::Find("GameGlobals")->FindStatic("sv_bsound");
  ASSERT_NE(flag, nullptr);
  std::string err;
  // A static field belongs to no object, hence the null instance. The value is passed as text and
  // has to be parsed.
  ASSERT_TRUE(flag->setText(nullptr, "false", err)) << err;
  EXPECT_FALSE(GameGlobals::sv_bsound);
  // Puts the flag back to its starting value, which also keeps the change from leaking into later
  // tests.
  eng::TypeRegistry::ResetStatics();
  EXPECT_TRUE(GameGlobals::sv_bsound);
}

TEST_F(PlayerDataTest, RaceSceneNameOutlivesSceneLoads) {
  // Has to come before the asset is requested, since the path data/SceneName is looked up under
  // this root.
  eng::SceneFiles::SetAssetRoot(BUSRACE_SOURCE_DIR "/assets");
  std::string err;
  eng::Ptr<SceneNameAsset> names = dynamic_cast<SceneNameAsset*>(eng::SceneFiles::DataAsset("data/SceneName", err));
  ASSERT_TRUE(names) << err;
  // A separate copy of the text, so the comparison after the two scene loads does not depend on
  // the asset still being there.
  const std::string race = names->LevelName;
  EXPECT_FALSE(race.empty());
  LoadSceneText(R"({"objects": [{"name": "BusSelect"}]})", "Menu");
  LoadSceneText(R"({"objects": [{"name": "Road"}]})", "Race");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->LevelName, race);
}
