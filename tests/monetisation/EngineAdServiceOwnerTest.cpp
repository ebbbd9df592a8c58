// The engine's ad service has one owner, the SDK facade, and one configuration: the ad manager beside
// it plays the facade's video placement without initialising anything, and an initialisation with
// another configuration is refused with a warning instead of passing silently.
#include <vector>

#include "platform/services/AdEmulator.h"
#include "platform/services/EngineAdService.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::ads::AdEmulator;
using eng::ads::EngineAdService;

// The facade initialises the service and the ad manager only plays through it. The single
// "initialised" log line together with the absent "is ignored" line shows that the manager made no
// initialisation attempt of its own with other settings.
TEST_F(AdWorld, TheAdManagerPlaysTheFacadesPlacementBesideIt) {
  MakeFirstScene();
  TavroSdk* sdk = MakeFacade();
  AdEmulator::Get().settings.latency = 0.2f;
  Frames(1);
  ASSERT_TRUE(EngineAdService::isInitialized());
  EXPECT_TRUE(Logged("engine ad service initialised for " + sdk->adServiceGameId));
  // Half a second outlasts the 0.2 s latency, which gives the video time to load before the
  // manager asks for it.
  Seconds(0.5f);

  // A rotation list with the single entry 3 and the index at 0 leaves the manager one choice, the
  // one that plays through the engine ad service.
  ads->RotationVideoAdsList = {3};
  ads->AdIndexAtVideoRAdsList = 0;
  // Collecting the reports in a vector checks their number as well as their value: {true} means
  // one call, with success.
  std::vector<bool> reports;
  ads->ShowRewardVideoWithCallback([&](bool r) { reports.push_back(r); });
  Seconds(0.5f);
  ASSERT_TRUE(AdEmulator::Get().showing());
  EXPECT_EQ(AdEmulator::Get().showingPlacement(), TavroSdk::kVideoPlacement);
  AdEmulator::Get().End();
  Frames(1);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(LogCount("engine ad service initialised"), 1);
  EXPECT_FALSE(Logged("is ignored"));
}

// The same rotation entry as with the facade, but nobody has set up the service. The request must
// still be answered, with a single false inside 11 seconds, so that a caller waiting for its
// reward is not left hanging.
TEST_F(AdWorld, WithoutTheFacadeTheAdManagerInitialisesNothing) {
  MakeFirstScene();
  ads->RotationVideoAdsList = {3};
  ads->AdIndexAtVideoRAdsList = 0;
  std::vector<bool> reports;
  ads->ShowRewardVideoWithCallback([&](bool r) { reports.push_back(r); });
  Seconds(11.f);
  EXPECT_FALSE(EngineAdService::isInitialized());
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(Logged("The engine ad service is not initialised"));
}

// Both parts of the configuration count: "other" differs in the game id, {"extra"} only in the
// placements, and each is refused with its own warning. Repeating the same configuration returns
// true and logs no warning.
TEST_F(AdWorld, ASecondInitialisationWithAnotherConfigurationIsRefusedAndLogged) {
  AdEmulator::Get().settings.latency = 0.1f;
  ASSERT_TRUE(EngineAdService::Initialize("game", {"video", "rewardedVideo"}));
  EXPECT_TRUE(EngineAdService::Initialize("game", {"video", "rewardedVideo"})) << "the same configuration";
  EXPECT_FALSE(Logged("is ignored"));

  EXPECT_FALSE(EngineAdService::Initialize("other", {"video", "rewardedVideo"}));
  EXPECT_TRUE(Logged("already initialised for game (video, rewardedVideo); a second initialisation for other "
                     "(video, rewardedVideo) is ignored"));
  EXPECT_FALSE(EngineAdService::Initialize("game", {"extra"}));
  EXPECT_EQ(LogCount("is ignored"), 2);
  // Waits past the 0.1 s latency, so that "extra" not being ready means it was not taken over, and
  // not merely that it is still loading.
  Seconds(0.3f);
  EXPECT_TRUE(EngineAdService::IsReady("rewardedVideo"));
  EXPECT_FALSE(EngineAdService::IsReady("extra")) << "the first configuration stays";
}

}  // namespace
}  // namespace adtest
