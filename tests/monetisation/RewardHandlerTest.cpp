// Completion reports: the single pending callback, the reward table and the delayed coin reward.
#include <string>
#include <vector>

#include "shell/PlayerData.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using RT = AdManager::RewardType;
using Desc = AdManager::RewardDescType;

// There is one slot for the callback, so a second registration replaces the first. The replaced
// one is dropped without a call, not even with false, and the list therefore holds a single entry.
TEST_F(AdWorld, OnlyTheLastRegisteredCallbackRunsAndOnlyOnce) {
  MakeFirstScene();
  std::vector<std::string> calls;
  ads->ShowRewardVideoWithCallback([&](bool r) { calls.push_back(std::string("first ") + (r ? "1" : "0")); });
  ads->ShowRewardVideoWithCallback([&](bool r) { calls.push_back(std::string("second ") + (r ? "1" : "0")); });
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(calls, std::vector<std::string>{"second 1"});
  EXPECT_FALSE(ads->RewardSuccessEvent);

  // The next report goes to the reward handler instead.
  ads->VideoRewardType = RT::Coins;
  // With the slot empty, the report is settled by VideoRewardType and VideoRewardCoins: the
  // balance goes from 0 to 40 and the old callback isn't called again.
  ads->VideoRewardCoins = 40;
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(PlayerData::GET_COINS(), 40);
}

// A refusal is still a report: the callback gets false and the slot is emptied, so it can't fire
// on the next video.
TEST_F(AdWorld, RefusedVideoStillRunsAndClearsTheCallback) {
  MakeFirstScene();
  int falses = 0;
  ads->ShowRewardVideoWithCallback([&](bool r) { falses += r ? 0 : 1; });
  ads->VideoWatchedSuccessfully(false);
  EXPECT_EQ(falses, 1);
  EXPECT_FALSE(ads->RewardSuccessEvent);
}

TEST_F(AdWorld, CallbackIsClearedAfterItReturns) {
  MakeFirstScene();
  bool pendingDuringCall = false;
  // Looks at the slot from inside the call. It is still filled there, which shows that it is
  // emptied after the callback returns and not before.
  ads->ShowRewardVideoWithCallback([&](bool) { pendingDuringCall = static_cast<bool>(ads->RewardSuccessEvent); });
  ads->VideoWatchedSuccessfully(true);
  EXPECT_TRUE(pendingDuringCall);
  EXPECT_FALSE(ads->RewardSuccessEvent);
}

// One row of the reward table. coinsAdded is compared with the whole balance, which works because
// each case starts with no coins.
struct RewardCase {
  const char* name;
  RT type;
  bool rewarded;
  int coinsAdded;
  bool popUp;
  const char* logLine;  // nullptr: none expected
};

class RewardTable : public AdWorld, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTable, PaysByTheVideoRewardType) {
  const RewardCase& c = GetParam();
  MakeFirstScene();
  // Stores the amount and the type that the report on the next line uses. Each row offers the same
  // 1000 coins, so a differing balance comes from the type or the refusal alone.
  ads->ShowRewardVideo(1000, c.type);
  ads->VideoWatchedSuccessfully(c.rewarded);
  EXPECT_EQ(PlayerData::GET_COINS(), c.coinsAdded);
  EXPECT_EQ(reward->gameObject()->activeSelf(), c.popUp);
  if (c.logLine) {
    EXPECT_TRUE(Logged(c.logLine));
  }
  // A refused video must not reach the reward branches at all, so their log lines have to be
  // absent as well as the coins.
  if (!c.rewarded) {
    EXPECT_FALSE(Logged("as reward"));
    EXPECT_FALSE(Logged("Resume Game play"));
  }
}

// Only a watched Coins video changes the balance. DoubleCoins and Resume just leave a log line,
// and the cast value 7 covers a type for which the table pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Types, RewardTable,
    ::testing::Values(RewardCase{"Coins", RT::Coins, true, 1000, true, "------ Give coins as reward"},
                      RewardCase{"DoubleCoins", RT::DoubleCoins, true, 0, false, "----- Give Double coins as reward"},
                      RewardCase{"ResumeWithoutPopUp", RT::Resume, true, 0, false, "----- Resume Game play"},
                      RewardCase{"WelcomeGift", RT::WelcomeGift, true, 0, false, nullptr},
                      RewardCase{"WatchVideoAgain", RT::WatchVideoAgain, true, 0, false, nullptr},
                      RewardCase{"UnknownType", static_cast<RT>(7), true, 0, false, nullptr},
                      RewardCase{"CoinsRefused", RT::Coins, false, 0, false, nullptr},
                      RewardCase{"ResumeRefused", RT::Resume, false, 0, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdWorld, WatchedCoinVideoThanksForWatching) {
  MakeFirstScene();
  ads->ShowRewardVideo(1000, RT::Coins);
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(desc->text, "Thank you for Watching!");
  EXPECT_EQ(amount->text, "Your reward 1000 Coins");
}

struct AddCoinsCase {
  RT type;
  bool popUp;
};

class AddCoins : public AdWorld, public ::testing::WithParamInterface<AddCoinsCase> {};

// Calls the handler directly, without a video report, so the type decides only about the pop-up
// and not about the payment. Resume shows the difference: it pays nothing in the table above but
// does pay here.
TEST_P(AddCoins, AlwaysPaysAndOpensThePopUpUnlessGiftOrExtraVideo) {
  MakeFirstScene();
  // A start other than zero tells adding from overwriting: 100 + 250 = 350.
  PlayerData::SET_COINS(100);
  handler->AddCoins(250, Desc::Rating, GetParam().type);
  EXPECT_EQ(PlayerData::GET_COINS(), 350);
  EXPECT_EQ(reward->gameObject()->activeSelf(), GetParam().popUp);
}

// The cases are named after the number of the enum value, for example RewardType0 for a value of
// 0.
INSTANTIATE_TEST_SUITE_P(Types, AddCoins,
                         ::testing::Values(AddCoinsCase{RT::WelcomeGift, false}, AddCoinsCase{RT::WatchVideoAgain, false},
                                           AddCoinsCase{RT::Coins, true}, AddCoinsCase{RT::DoubleCoins, true},
                                           AddCoinsCase{RT::Resume, true}),
                         [](const auto& info) { return "RewardType" + std::to_string(static_cast<int>(info.param.type)); });

TEST_F(AdWorld, DelayedCoinRewardPaysAfterTheWait) {
  MakeFirstScene();
  // The ad manager runs the routine, so the wait goes on whether or not a pop-up is open.
  // Desc::Sharing picks the sentence checked at the end.
  ads->StartRoutine(ads->AddCoinsWithDelay(2.f, 500, Desc::Sharing));
  Seconds(1.9f);
  EXPECT_EQ(PlayerData::GET_COINS(), 0);
  // The reward pop-up opens together with the payment, not when the wait begins.
  EXPECT_FALSE(reward->gameObject()->activeSelf());
  Seconds(0.2f);
  EXPECT_EQ(PlayerData::GET_COINS(), 500);
  EXPECT_TRUE(reward->gameObject()->activeSelf());
  EXPECT_EQ(desc->text, "Thank you for Sharing!");
  EXPECT_EQ(amount->text, "Your reward 500 Coins");
}

}  // namespace
}  // namespace adtest
