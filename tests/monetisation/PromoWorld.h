#pragma once
// Cross-promotion data of three games, set straight into the kit's store of promoted games.
#include "monetisation/MoreGames.h"
#include "tests/support/TestWorld.h"

namespace promotest {

class PromoWorld : public eng::test::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    games = Make("MoreGames")->AddComponent<MoreGames>();
    games->moregame_titles = {"Alpha", "Beta", "Gamma"};
    games->moregame_url = {"com.example.alpha", "com.example.beta", "com.example.gamma"};
    games->moregame_des = {"alpha desc", "beta desc", "gamma desc"};
    games->icon_sprite = {"icon_a", "icon_b", "icon_c"};
    games->big_sprite = {"big_a", "big_b", "big_c"};
    MoreGames::count = 3;
    MoreGames::_instance = games;
  }
  MoreGames* games = nullptr;
};

}  // namespace promotest
