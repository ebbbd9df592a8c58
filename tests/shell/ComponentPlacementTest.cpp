// Every registered component type is placed by a shipped scene, or by a prefab a shipped scene
// reaches, unless the short list below says why it has no place there.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/core/Registry.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Types that no scene file places, each with its reason.
const std::map<std::string, std::string> kUnplaced = {
    {"AdEventsHook",
     "keeps its object across scene loads: the survivors the game needs (ad manager, kit) keep themselves, "
     "and in any scene that loads again it would pile up a copy per visit"},
    {"UiFader", "fades only when a binding passes it a value, and no control of the game passes one"},
    {"EmptyBehaviour3", "no behaviour: a player would meet nothing"},
    {"EmptyUpdateStub", "no behaviour: a player would meet nothing"},
    {"MenuModeRefs", "no behaviour: a player would meet nothing"},
    {"PanelSlideIn", "no behaviour: a player would meet nothing"},
    {"SocialRewardButton", "the base of the channel buttons, which are placed"},
    {"Collider", "the base of the collider shapes, which are placed"},
    {"Graphic", "the base of images and texts, which are placed"},
    {"SphereCollider", "nothing solid in the game is round where a vehicle reaches it"},
    {"Skybox", "the race sets its sky for the whole scene; no camera has a sky of its own"},
};

// The assets shipped scenes reach: the build list's scenes, then every prefab or asset they name.
std::set<std::string> UsedTypes(const fs::path& assets, std::string& error) {
  std::set<std::string> used;
  std::set<std::string> seen;
  std::deque<fs::path> todo;
  std::ifstream build(assets / "build.json");
  const Json list = Json::parse(build, nullptr, false);
  if (list.is_discarded() || !list.contains("scenes")) {
    error = "assets/build.json has no scene list";
    return used;
  }
  for (const auto& s : list["scenes"]) todo.push_back(assets / "scenes" / (s.get<std::string>() + ".json"));
  while (!todo.empty()) {
    const fs::path file = todo.front();
    todo.pop_front();
    if (!seen.insert(file.string()).second) continue;
    std::ifstream in(file);
    const Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
      error += file.string() + " does not parse; ";
      continue;
    }
    auto reach = [&](const std::string& rel) {
      const fs::path p = assets / (rel + ".json");
      if (fs::exists(p)) todo.push_back(p);
    };
    std::function<void(const Json&)> walk = [&](const Json& j) {
      if (j.is_object()) {
        if (j.contains("type") && j["type"].is_string() && (j.contains("fields") || j.size() == 1))
          used.insert(j["type"].get<std::string>());
        if (j.contains("prefab") && j["prefab"].is_string()) reach(j["prefab"].get<std::string>());
        if (j.contains("asset") && j["asset"].is_string()) reach(j["asset"].get<std::string>());
        for (const auto& [k, v] : j.items()) walk(v);
      } else if (j.is_array()) {
        for (const auto& v : j) walk(v);
      }
    };
    walk(doc);
  }
  return used;
}

bool IsComponentType(const eng::TypeDesc* t) {
  if (t->factory) return true;
  // An abstract component: some instantiable component derives from it.
  for (const eng::TypeDesc* d : eng::TypeRegistry::All())
    for (const eng::TypeDesc* b = d->base; d->factory && b; b = b->base)
      if (b == t) return true;
  return false;
}

// The runtime registers every type of the platform and the game.
using ComponentPlacementTest = eng::test::TestWorld;

TEST_F(ComponentPlacementTest, EveryComponentTypeIsPlacedOrSaysWhyNot) {
  std::string error;
  const std::set<std::string> used = UsedTypes("assets", error);
  ASSERT_EQ(error, "");
  ASSERT_FALSE(used.empty());
  for (const eng::TypeDesc* t : eng::TypeRegistry::All()) {
    if (!IsComponentType(t) || used.count(t->name)) continue;
    EXPECT_TRUE(kUnplaced.count(t->name)) << t->name << " is placed by no shipped scene or prefab";
  }
  // The list names only what is truly unplaced.
  for (const auto& [name, why] : kUnplaced) {
    EXPECT_NE(eng::TypeRegistry::Find(name), nullptr) << name << " is not a registered type";
    EXPECT_FALSE(used.count(name)) << name << " is placed now: take it off the list";
  }
}

}  // namespace
