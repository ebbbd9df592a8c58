// Collaborators are reached through the registry by type name and static reference, and skipped when
// absent.
#include <string>
#include <vector>

#include "tests/monetisation/AdWorld.h"

namespace adtest {

class AdPeerProbe : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<AdPeerProbe>& t) {
    t.static_field("instance", &AdPeerProbe::instance)
        .method("Ping", &AdPeerProbe::Ping)
        .method("Take", &AdPeerProbe::Take);
  }
  static inline eng::Ptr<AdPeerProbe> instance;
  void Awake() override { instance = this; }
  void Ping() { calls.push_back("Ping"); }
  void Take(int n) { calls.push_back("Take " + std::to_string(n)); }
  std::vector<std::string> calls;
};
REGISTER_TYPE(AdPeerProbe)

namespace {

TEST_F(AdWorld, PeerCallsReachThePeerWhenItExists) {
  auto* probe = Make("Probe")->AddComponent<AdPeerProbe>();
  EXPECT_TRUE(AdManager::CallPeer("AdPeerProbe", "instance", "Ping"));
  EXPECT_TRUE(AdManager::CallPeer("AdPeerProbe", "instance", "Take", {42}));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Ping", "Take 42"}));
}

TEST_F(AdWorld, PeerCallsAreSkippedWhenThePeerIsAbsent) {
  EXPECT_FALSE(AdManager::CallPeer("NoSuchType", "instance", "Ping"));
  EXPECT_FALSE(AdManager::CallPeer("AdPeerProbe", "instance", "Ping")) << "no object yet";
  auto* probe = Make("Probe")->AddComponent<AdPeerProbe>();
  EXPECT_FALSE(AdManager::CallPeer("AdPeerProbe", "Obj", "Ping")) << "no such static";
  engine->Destroy(probe->gameObject());
  Frames(1);
  EXPECT_FALSE(AdManager::CallPeer("AdPeerProbe", "instance", "Ping")) << "destroyed";
  EXPECT_FALSE(Logged("AdPeerProbe.Ping"));
}

TEST_F(AdWorld, PeerCallWithAWrongMethodIsAnError) {
  Make("Probe")->AddComponent<AdPeerProbe>();
  EXPECT_FALSE(AdManager::CallPeer("AdPeerProbe", "instance", "Pong"));
  EXPECT_FALSE(AdManager::CallPeer("AdPeerProbe", "instance", "Take", {std::string("x")}));
  EXPECT_TRUE(Logged("AdPeerProbe.Pong"));
  EXPECT_TRUE(Logged("AdPeerProbe.Take"));
}

TEST_F(AdWorld, ForwardersWithoutTheirServicesDoNothing) {
  MakeAdManager();
  ads->ShowLeaderBoards();
  ads->ShowAchievements();
  ads->SubmitScore(10);
  ads->UnlockAchievements(2);
  ads->ShowMoreGames();
  ads->ShowToast("hi");
  ads->ShowLCMoreGames();
  ads->HideLCMoreGames();
  ads->RunActions(AdManager::PageType::LC, 3, 50);
  ads->RunActions(AdManager::PageType::Menu, 0, 0);
  for (const auto& l : eng::Log::Lines()) EXPECT_NE(l.level, eng::LogLevel::Error) << l.text;
}

}  // namespace
}  // namespace adtest
