// Social links mark their channel at once and pay 2 s later on every call; the panel offers each
// unused channel in turn.
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "monetisation/FacebookLikeButton.h"
#include "monetisation/SocialRewardPanel.h"
#include "monetisation/TwitterFollowButton.h"
#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "shell/PlayerData.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

// One channel: name becomes the suffix of the test's name, site is a piece of text looked for
// inside the opened address, and key is the preference that marks the channel as used.
struct FollowCase {
  const char* name;
  const char* op;  // called by name, as the scene's buttons do
  const char* site;
  const char* key;
};

// Calls an operation of the ad manager by name, as a scene binding does.
bool CallByName(const char* op, int arg) {
  // The call goes to the ad manager's instance, so MakeFirstScene must have run before it. The
  // integer is wrapped as the single argument of the operation.
  std::string err;
  const std::vector<eng::Value> args{arg};
  const bool ok = eng::TypeRegistry::Call(AdManager::instance.get(), op, args, err);
  // The error text is reported here, and the result is also returned so that a caller can stop
  // with ASSERT_TRUE.
  EXPECT_TRUE(ok) << err;
  return ok;
}

class SocialFollow : public AdWorld, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(SocialFollow, OpensMarksAtOnceAndPaysTwoSecondsLater) {
  MakeFirstScene();
  Frames(1);
  const int before = PlayerData::GET_COINS();
  ASSERT_TRUE(CallByName(GetParam().op, 300));
  // This must be an ASSERT, because the next line reads element 0 of the list.
  ASSERT_EQ(eng::Application::openedURLs().size(), 1u);
  EXPECT_NE(eng::Application::openedURLs()[0].find(GetParam().site), std::string::npos);
  EXPECT_EQ(eng::PlayerPrefs::GetString(GetParam().key), "true");
  // The two waits bracket the 2 s delay: at 1.9 s nothing has been paid, and at 2.1 s the 300
  // coins are there.
  Seconds(1.9f);
  EXPECT_EQ(PlayerData::GET_COINS(), before);
  Seconds(0.2f);
  EXPECT_EQ(PlayerData::GET_COINS(), before + 300);
  EXPECT_TRUE(reward->gameObject()->activeSelf());
  EXPECT_EQ(desc->text, "Thank you for Sharing!");
}

// The lambda at the end names each case after its channel, so a failure reads as Twitter or
// Youtube instead of a number.
INSTANTIATE_TEST_SUITE_P(Channels, SocialFollow,
                         ::testing::Values(FollowCase{"Twitter", "TwitterFollow", "twitter.com", "TwitterUsed"},
                                           FollowCase{"Youtube", "YoutubeSubscribe", "youtube.com", "YoutubeUsed"},
                                           FollowCase{"Facebook", "FBLike", "facebook.com", "FacebookUsed"},
                                           FollowCase{"Instagram", "InstagramFollow", "instagram.com",
                                                      "InstagramUsed"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An amount of 0 still marks the channel as used. The wait of 3 s goes well past the 2 s payout,
// so neither coins nor the reward popup can merely be late.
TEST_F(AdWorld, FollowWithoutCoinsPaysNothingAndOpensNoPopup) {
  MakeFirstScene();
  Frames(1);
  const int before = PlayerData::GET_COINS();
  ads->FBLike(0);
  EXPECT_EQ(eng::PlayerPrefs::GetString("FacebookUsed"), "true");
  Seconds(3.f);
  EXPECT_EQ(PlayerData::GET_COINS(), before);
  EXPECT_FALSE(reward->gameObject()->activeSelf());
}

TEST_F(AdWorld, SocialOperationsAreReachableByName) {
  MakeFirstScene();
  Frames(1);
  // Scene buttons bind to them by name.
  EXPECT_TRUE(CallByName("FacebookShare", 0));
  EXPECT_TRUE(CallByName("TwitterFollow", 0));
  EXPECT_EQ(eng::PlayerPrefs::GetString("TwitterUsed"), "true");
}

TEST_F(AdWorld, StandAloneButtonPaysOnEveryClickEvenWhenUsed) {
  MakeFirstScene();
  eng::GameObject* go = MakeUi("TwitterBtn");
  auto* button = go->AddComponent<eng::Button>();
  // The reward is set before the first frame runs with the component.
  go->AddComponent<TwitterFollowButton>()->RewardCoins = 300;
  Frames(1);
  const int before = PlayerData::GET_COINS();
  button->Press();
  Seconds(2.1f);
  button->Press();
  Seconds(2.1f);
  // Both clicks pay 300, although the first has already used the channel: the mark steers the
  // panel's choice and does not block a payout. Each wait of 2.1 s lets one payout land before the
  // next click.
  EXPECT_EQ(PlayerData::GET_COINS(), before + 600);
  EXPECT_EQ(eng::Application::openedURLs().size(), 2u);
}

class Panel : public AdWorld {
 protected:
  // The panel with its fields set, shown once (its enabling chooses too), then hidden or left open,
  // with the stored index forgotten.
  void MakePanel(bool open = true) {
    MakeFirstScene();
    root = MakeUi("SocialPanel");
    // The panel is built while its root is inactive, because enabling it makes a choice at once
    // and needs the buttons, texts and amounts in place.
    root->SetActive(false);
    auto btn = [&](const char* n) { return MakeUi(n, root->transform()); };
    auto txt = [&](const char* n) { return MakeUi(n, root->transform())->AddComponent<eng::Text>(); };
    panel = root->AddComponent<SocialRewardPanel>();
    panel->FacebookBtn = fb = btn("Fb");
    panel->YoutubeBtn = yt = btn("Yt");
    panel->TwitterBtn = tw = btn("Tw");
    panel->InstagramBtn = ig = btn("Ig");
    panel->FBCoinsTxt = fbTxt = txt("FbTxt");
    panel->YoutubeCoinsTxt = txt("YtTxt");
    panel->TwitterCoinsTxt = txt("TwTxt");
    panel->InstagramCoinsTxt = txt("IgTxt");
    panel->FBRewardCoins = 100;
    panel->YoutubeRewardCoins = 200;
    panel->TwitterRewardCoins = 300;
    panel->InstagramRewardCoins = 400;
    root->SetActive(true);
    if (!open) panel->Close();
    // Enabling has just stored an index. Without this delete the next Open would go on from
    // YouTube instead of starting at Facebook.
    eng::PlayerPrefs::DeleteKey("ScocialBtnType");
  }
  // Which channel buttons show, as "fb", "yt", "tw", "ig" or "" (several joined).
  std::string Shown() const {
    // The names are joined in a fixed order, so two buttons showing together give a text such as
    // "fbyt" and fail a comparison with a single name.
    std::string s;
    if (fb->activeSelf()) s += "fb";
    if (yt->activeSelf()) s += "yt";
    if (tw->activeSelf()) s += "tw";
    if (ig->activeSelf()) s += "ig";
    return s;
  }
  // The default of -99 cannot be mistaken for an index the panel writes, so a missing key shows up
  // in a comparison.
  int Next() const { return eng::PlayerPrefs::GetInt("ScocialBtnType", -99); }
  eng::GameObject *root = nullptr, *fb = nullptr, *yt = nullptr, *tw = nullptr, *ig = nullptr;
  eng::Text* fbTxt = nullptr;
  SocialRewardPanel* panel = nullptr;
};

// The stored index is one past the button shown: Facebook leaves 1 and Instagram leaves 4. The
// fifth opening finds 4, which is past the last channel, and starts again at Facebook, leaving 1.
TEST_F(Panel, WalksTheChannelsInTurnAndWraps) {
  MakePanel();
  const char* expected[] = {"fb", "yt", "tw", "ig", "fb"};
  const int stored[] = {1, 2, 3, 4, 1};
  for (int i = 0; i < 5; ++i) {
    panel->Open();
    EXPECT_EQ(Shown(), expected[i]) << "opening " << i;
    EXPECT_EQ(Next(), stored[i]) << "opening " << i;
  }
  EXPECT_EQ(fbTxt->text, "100");
}

TEST_F(Panel, SkipsUsedChannelsWritingEachPass) {
  MakePanel();
  for (const char* k : {"FacebookUsed", "YoutubeUsed", "InstagramUsed"}) eng::PlayerPrefs::SetString(k, "true");
  // From 0 the walk passes Facebook and YouTube, both used, and stops at Twitter, channel 2. The
  // index left behind is therefore 3.
  eng::PlayerPrefs::SetInt("ScocialBtnType", 0);
  panel->Open();
  EXPECT_EQ(Shown(), "tw");
  EXPECT_EQ(Next(), 3);
}

// The comparison is with the exact text "false". "False" differs in case, so Facebook counts as
// used; Instagram, whose mark is not touched here, is the one offered.
TEST_F(Panel, OnlyExactFalseCountsAsAvailable) {
  MakePanel();
  eng::PlayerPrefs::SetString("FacebookUsed", "False");
  eng::PlayerPrefs::SetString("YoutubeUsed", "");
  eng::PlayerPrefs::SetString("TwitterUsed", "true");
  panel->Open();
  EXPECT_EQ(Shown(), "ig");
}

// With no channel left the search has to end by itself, showing no button and leaving the key
// absent.
TEST_F(Panel, AllUsedShowsNothingAndWritesNoIndex) {
  MakePanel();
  for (const char* k : {"FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"})
    eng::PlayerPrefs::SetString(k, "true");
  eng::PlayerPrefs::DeleteKey("ScocialBtnType");
  panel->Open();
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("ScocialBtnType"));
  EXPECT_EQ(fbTxt->text, "100");
}

// The index found in the preferences, the button that opening must then show, and the index it
// must leave.
struct StoredCase {
  int stored;
  const char* shown;
  int next;
};
class PanelStored : public Panel, public ::testing::WithParamInterface<StoredCase> {};
TEST_P(PanelStored, OutOfRangeIndexRestartsOrClimbs) {
  MakePanel();
  eng::PlayerPrefs::SetInt("ScocialBtnType", GetParam().stored);
  panel->Open();
  EXPECT_EQ(Shown(), GetParam().shown);
  EXPECT_EQ(Next(), GetParam().next);
}
// 4 is what a normal walk leaves after Instagram; the others can come only from damaged data.
// INT_MIN and INT_MAX are the ends of the int range, where stepping the index further out would
// overflow. Each case gives Facebook and leaves 1.
INSTANTIATE_TEST_SUITE_P(Index, PanelStored,
                         ::testing::Values(StoredCase{4, "fb", 1}, StoredCase{7, "fb", 1}, StoredCase{-2, "fb", 1},
                                           StoredCase{-200000, "fb", 1}, StoredCase{INT_MIN, "fb", 1},
                                           StoredCase{INT_MAX, "fb", 1}));

// A damaged index outside the channels restarts at Facebook in one write, not one write per step.
TEST_F(Panel, FarOutOfRangeIndexRestartsInOneWrite) {
  std::string dir = (std::filesystem::temp_directory_path() / "busrace-social-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in the buffer it is given, so from here on dir holds the
  // name of the directory really created.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  // An empty text means the store was opened. It is opened on disk before the panel is made, so
  // that the panel's writes go through the store whose count is read below.
  ASSERT_EQ(eng::PlayerPrefs::Open(dir), "");
  MakePanel();
  eng::PlayerPrefs::SetInt("ScocialBtnType", -200000);
  // The count is taken after the damaged index is stored, so that write is not part of the
  // difference.
  const uint64_t before = eng::PlayerPrefs::store()->writeCount();
  panel->Open();
  EXPECT_EQ(Shown(), "fb");
  EXPECT_EQ(Next(), 1);
  // The restart at 0, then the index past the button shown.
  EXPECT_EQ(eng::PlayerPrefs::store()->writeCount() - before, 2u);
  // The preferences go back to memory before the directory is removed, so the store is no longer
  // using it.
  eng::PlayerPrefs::OpenInMemory();
  std::filesystem::remove_all(dir);
}

TEST_F(Panel, ClickingTheShownChannelMarksItAndShowsTheNext) {
  MakePanel();
  panel->Open();
  ASSERT_EQ(Shown(), "fb");
  const int before = PlayerData::GET_COINS();
  // The click does three things at once: it marks Facebook, moves on to YouTube and leaves the
  // panel open. The 100 coins follow 2 s later.
  panel->FacebookBtnClick();
  EXPECT_EQ(eng::PlayerPrefs::GetString("FacebookUsed"), "true");
  EXPECT_EQ(Shown(), "yt");
  EXPECT_TRUE(root->activeSelf());
  Seconds(2.1f);
  EXPECT_EQ(PlayerData::GET_COINS(), before + 100);
}

TEST_F(Panel, OpeningAnInactivePanelChoosesTwice) {
  // The panel is closed and its index forgotten, so the choice made on enabling starts from
  // Facebook and stores 1. The opening's own choice then starts from 1.
  MakePanel(false);
  ads->ShowSocialBtns();
  EXPECT_TRUE(root->activeSelf());
  // The enabling ran a choice of its own (Facebook) before this one (YouTube).
  EXPECT_EQ(Shown(), "yt");
  EXPECT_EQ(Next(), 2);
  ads->HideSocialBtns();
  EXPECT_FALSE(root->activeSelf());
  // Hiding makes no choice, so the index stays where the opening left it.
  EXPECT_EQ(Next(), 2);
}

}  // namespace
}  // namespace adtest
