// The promoted-games store: the lists read from the game-info text at creation, the store addresses,
// the three click marks, the kit views, and one instance across scenes.
#include "monetisation/GameInfo.h"
#include "monetisation/MoreGames.h"
#include "monetisation/TavroSdk.h"
#include "platform/android/AndroidHost.h"
#include "platform/core/Application.h"
#include "platform/core/SceneFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

// Nine lines make three records, and a line's place gives its role: title, package id,
// description. City Taxi is line index 3, so it starts record 3 / 3 = 1. The final line feed adds
// no fourth record.
constexpr const char* kThree = "Tow Truck\ncom.busrace.tow\nPull cars home\nCity Taxi\ncom.busrace.taxi\nDrive fares\n"
                               "Ferry Run\ncom.busrace.ferry\nCross the bay\n";

// Builds a MoreGames component with its text and its three views, so that each test starts from a
// created store without loading a scene.
class CrossPromoTest : public AdWorld {
 protected:
  void SetUp() override {
    AdWorld::SetUp();
  }
  // Builds the component inactive so its fields are in place before creation, as a scene file does.
  MoreGames* MakeMoreGames(const std::string& text, const std::string& name = "MoreGames") {
    auto* asset = new TextAsset();  // owned by the engine's assets like any data asset
    asset->SetText(text);
    assets.emplace_back(asset);
    eng::GameObject* go = Make(name);
    go->SetActive(false);
    MoreGames* m = go->AddComponent<MoreGames>();
    m->gameInfo = asset;
    // The first letter picks the field as well as naming the child: M is moreGameObj, Q is
    // quitGameObj, and whatever else is listed falls through to popAdObj. A new name here
    // therefore needs its own branch.
    for (const char* v : {"More", "Quit", "PopAd"}) {
      eng::GameObject* child = Make(std::string(v), go->transform());
      (v[0] == 'M' ? m->moreGameObj : v[0] == 'Q' ? m->quitGameObj : m->popAdObj) = child;
    }
    // Activation triggers creation, which parses the text at once, so gameInfo and the views have
    // to be assigned above this line. Callers read the lists without running a frame first.
    go->SetActive(true);
    return m;
  }
  // Owns the text assets, while gameInfo is assigned only the raw pointer. An asset therefore has
  // to stay here for as long as a component may read it.
  std::vector<std::unique_ptr<TextAsset>> assets;
};

// Parsing and hiding are separate steps. The lists are filled as soon as MakeMoreGames returns,
// while the views stay active until a frame has run, which is why activeSelf is checked on both
// sides of Frames(1).
TEST_F(CrossPromoTest, CreationReadsTheListsAndTheFirstFrameHidesTheViews) {
  MoreGames* m = MakeMoreGames(kThree);
  EXPECT_EQ(MoreGames::count, 3);
  EXPECT_EQ(m->GetMoreGameTitle(1), "City Taxi");
  EXPECT_EQ(m->GetMoreGameDes(2), "Cross the bay");
  EXPECT_EQ(m->moregame_url, (std::vector<std::string>{"com.busrace.tow", "com.busrace.taxi", "com.busrace.ferry"}));
  EXPECT_TRUE(m->moreGameObj->activeSelf());
  Frames(1);
  EXPECT_FALSE(m->moreGameObj->activeSelf());
  EXPECT_FALSE(m->quitGameObj->activeSelf());
  EXPECT_FALSE(m->popAdObj->activeSelf());
}

// Without a final line feed the text splits into two lines, which is less than a record, so the
// error is logged twice and neither line is kept. The same text ending in a line feed would be
// parsed into one title and one package id instead.
TEST_F(CrossPromoTest, ATooShortTextLogsOneErrorLinePerLineAndNamesTheFile) {
  MakeMoreGames("Tow Truck\ncom.busrace.tow");
  EXPECT_EQ(LogCount("contents has error."), 2);
  EXPECT_TRUE(Logged("2 line(s); a record needs three"));
  EXPECT_EQ(MoreGames::count, 0);
}

// The asset gets a file path in place of a text, so the read happens, and fails, while the object
// is being activated. The log has to carry the path, and the store ends up empty instead of
// stopping creation.
TEST_F(CrossPromoTest, AMissingFileIsReportedByNameAndLeavesNoGames) {
  auto* asset = new TextAsset();
  assets.emplace_back(asset);
  asset->file = "kit/NoSuchFile.txt";
  eng::GameObject* go = Make("MG");
  go->SetActive(false);
  go->AddComponent<MoreGames>()->gameInfo = asset;
  go->SetActive(true);
  EXPECT_TRUE(Logged("kit/NoSuchFile.txt: the file cannot be read"));
  EXPECT_EQ(MoreGames::count, 0);
}

// Clicking index 1 stores 2 under url_1, while opening index 5 leaves no url_5 behind. AllClickUrl
// turns true only after indices 0, 1 and 2 have all been clicked, and from then on ShowLocalAd no
// longer brings up the pop-up.
TEST_F(CrossPromoTest, ClicksOpenTheDetailsPageAndMarkOnlyTheFirstThree) {
  std::string six = std::string(kThree) + "Bus Wash\ncom.busrace.wash\nScrub\nDepot\ncom.busrace.depot\nPark\n"
                    "Night Line\ncom.busrace.night\nLate shift\n";
  MoreGames* m = MakeMoreGames(six);
  m->ClickUrl(1);
  EXPECT_EQ(eng::Application::openedURLs().back(),
            "https://apps.busrace-store.example/store/apps/details?id=com.busrace.taxi");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("url_1"), 2);
  EXPECT_FALSE(m->AllClickUrl());
  m->ClickSpecialUrl(5);
  EXPECT_EQ(eng::Application::openedURLs().back(),
            "https://apps.busrace-store.example/store/apps/details?id=com.busrace.night");
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("url_5"));
  m->ShowLocalAd();
  EXPECT_TRUE(m->popAdObj->activeSelf());
  m->ClickUrl(0);
  m->ClickUrl(2);
  EXPECT_TRUE(m->AllClickUrl());
  // Hides the pop-up shown earlier; otherwise it would still be active and the last check could
  // not tell whether ShowLocalAd had opened it.
  m->ClosePopAd();
  m->ShowLocalAd();
  EXPECT_FALSE(m->popAdObj->activeSelf());
}

// A title without a package id opens nothing, so it is not marked as opened either.
TEST_F(CrossPromoTest, AClickThatOpensNothingMarksNothing) {
  // The third id lacks "com.", so it is dropped: three titles but only two addresses. Index 2 is
  // then one past the end of moregame_url, though it is a valid title index.
  MoreGames* m = MakeMoreGames("Tow Truck\ncom.busrace.tow\nPull\nCity Taxi\ncom.busrace.taxi\nDrive\n"
                               "Ferry Run\nbusrace.ferry\nCross\n");
  ASSERT_EQ(m->moregame_url.size(), 2u);
  const size_t opened = eng::Application::openedURLs().size();
  // Covers both ends of the range: 2 is just past the last address and -1 lies before the first.
  // Neither click method may open a page or write a mark for them.
  for (int idx : {2, -1}) {
    m->ClickUrl(idx);
    m->ClickSpecialUrl(idx);
  }
  EXPECT_EQ(eng::Application::openedURLs().size(), opened);
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("url_2"));
  m->ClickUrl(0);
  m->ClickUrl(1);
  // url_0 and url_1 are set but url_2 cannot be, so the store never counts as fully clicked and
  // the pop-up keeps being offered.
  EXPECT_FALSE(m->AllClickUrl());
  m->ShowLocalAd();
  EXPECT_TRUE(m->popAdObj->activeSelf());
}

TEST_F(CrossPromoTest, EachCloseHidesOnlyItsOwnView) {
  MoreGames* m = MakeMoreGames(kThree);
  Frames(1);
  // Pairs a closing method with the view it should hide, as member pointers, so that one loop
  // checks all three pairs.
  struct Close {
    void (MoreGames::*close)();
    eng::Ptr<eng::GameObject> MoreGames::*view;
  };
  for (Close c : {Close{&MoreGames::CloseMoreGames, &MoreGames::moreGameObj},
                  Close{&MoreGames::CloseQuitGame, &MoreGames::quitGameObj},
                  Close{&MoreGames::ClosePopAd, &MoreGames::popAdObj}}) {
    // All views are switched on again before each close. A view left hidden by the previous round
    // would otherwise look as if this close had hidden it.
    for (auto v : {&MoreGames::moreGameObj, &MoreGames::quitGameObj, &MoreGames::popAdObj}) (m->*v)->SetActive(true);
    (m->*c.close)();
    // The expected state is v != c.view: for CloseQuitGame that means quitGameObj is inactive and
    // the other two are still active.
    for (auto v : {&MoreGames::moreGameObj, &MoreGames::quitGameObj, &MoreGames::popAdObj})
      EXPECT_EQ((m->*v)->activeSelf(), v != c.view) << (m->*v)->name;
  }
}

// The count is static and written during creation, before the duplicate goes away, so it drops
// from 3 to 1 although the first instance stays the registered one. The second object is gone only
// after the next frame, hence the two separate steps.
TEST_F(CrossPromoTest, ALaterInstanceParsesItsOwnTextThenRemovesItself) {
  MoreGames* first = MakeMoreGames(kThree);
  Frames(1);
  MakeMoreGames("Solo\ncom.busrace.solo\nOne game\n", "MoreGames2");
  EXPECT_EQ(MoreGames::count, 1);
  Frames(1);
  EXPECT_EQ(MoreGames::Instance(), first);
  EXPECT_EQ(eng::GameObject::Find("MoreGames2"), nullptr);
}

// The method is static and takes the package name from the Android host, so no store component or
// game list is needed. When the Java call fails the exception reaches the caller, and the handle
// count of 0 shows that nothing stays held on that path. On the desktop the call returns without
// opening a page.
TEST_F(CrossPromoTest, RatingOpensTheRunningAppsPageOnAndroidOnly) {
  eng::android::AndroidHost::Get().packageName = "com.busrace.game";
  MoreGames::RateCurApp();
  EXPECT_EQ(eng::Application::openedURLs().back(),
            "https://apps.busrace-store.example/store/apps/details?id=com.busrace.game");
  eng::android::AndroidHost::Get().Fail("Activity.getApplicationContext");
  EXPECT_THROW(MoreGames::RateCurApp(), eng::android::JavaException);
  EXPECT_EQ(eng::android::AndroidHost::Get().openHandles(), 0);
  eng::Application::SetPlatform(eng::RuntimePlatform::Desktop);
  size_t opened = eng::Application::openedURLs().size();
  MoreGames::RateCurApp();
  EXPECT_EQ(eng::Application::openedURLs().size(), opened);
}

// Checks the real data file and not a sample. The equal sizes matter because a rejected package id
// is left out without a placeholder: if record 1 lost its id, index 1 would open the page of
// record 2. Three titles are the least that lets all three click marks be set.
TEST_F(CrossPromoTest, TheShippedGameInfoHoldsCompleteRecords) {
  eng::SceneFiles::SetAssetRoot("assets");
  std::string err;
  auto* asset = dynamic_cast<TextAsset*>(eng::SceneFiles::DataAsset("kit/GameInfo", err));
  ASSERT_TRUE(asset) << err;
  std::string text;
  ASSERT_TRUE(asset->Read(text, err)) << err;
  GameInfo g = GameInfo::Parse(text, asset->Source());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(g.problems.empty()) << g.problems.front();
  EXPECT_GE(g.titles.size(), 3u);
  EXPECT_EQ(g.packageIds.size(), g.titles.size());
  EXPECT_EQ(g.descriptions.size(), g.titles.size());
}

}  // namespace
}  // namespace adtest
