// The bus chosen is the bus driven: bus index i of the bus page's showroom (its AllBuses list) and
// bus index i of the race (the race controller's ALLBUSES) are drawn from the same parts, materials
// and colours.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

Json Read(const std::string& path) {
  std::ifstream in(path);
  return Json::parse(in, nullptr, false);
}

// The first component of that type anywhere under j.
const Json* FindComponent(const Json& j, const std::string& type) {
  if (j.is_object()) {
    if (j.value("type", Json()) == type && j.contains("fields")) return &j;
    for (const auto& [k, v] : j.items())
      if (const Json* f = FindComponent(v, type)) return f;
  } else if (j.is_array()) {
    for (const auto& v : j)
      if (const Json* f = FindComponent(v, type)) return f;
  }
  return nullptr;
}

// An object by its path of names from the scene's roots.
const Json* FindPath(const Json& scene, const std::string& path) {
  std::stringstream ss(path);
  std::string name;
  const Json* list = &scene["objects"];
  const Json* found = nullptr;
  while (std::getline(ss, name, '/')) {
    found = nullptr;
    for (const auto& o : *list)
      if (o.value("name", "") == name) found = &o;
    if (!found) return nullptr;
    list = found->contains("children") ? &(*found)["children"] : nullptr;
    if (!list) break;
  }
  return found;
}

// Each drawn part under a bus, by its path from the bus: mesh, materials and local placement.
void Parts(const Json& o, const std::string& path, std::map<std::string, std::string>& out) {
  std::string mesh, materials;
  for (const auto& c : o.value("components", Json::array())) {
    if (c["type"] == "MeshFilter") mesh = c["fields"].value("mesh", "");
    if (c["type"] == "MeshRenderer") materials = c["fields"]["materials"].dump();
  }
  if (!path.empty() && !mesh.empty()) {
    const Json t = o.value("transform", Json::object());
    out[path] = mesh + " " + materials + " at " + t.value("position", Json()).dump() + " turned " +
                t.value("rotation", Json()).dump() + " sized " + t.value("scale", Json()).dump();
  }
  for (const auto& ch : o.value("children", Json::array()))
    Parts(ch, path.empty() ? ch.value("name", "") : path + "/" + ch.value("name", ""), out);
}

TEST(BusLooksTest, EachBusIndexLooksTheSameOnTheBusPageAndInTheRace) {
  const Json menu = Read("assets/scenes/Menu.json");
  const Json race = Read("assets/scenes/Theme_1.json");
  ASSERT_FALSE(menu.is_discarded());
  ASSERT_FALSE(race.is_discarded());
  const Json* page = FindComponent(menu, "BusSelectPanel");
  const Json* controller = FindComponent(race, "LevelManager");
  ASSERT_TRUE(page && controller);
  const Json& shown = (*page)["fields"]["AllBuses"];
  const Json& driven = (*controller)["fields"]["ALLBUSES"];
  ASSERT_EQ(shown.size(), driven.size());
  ASSERT_FALSE(shown.empty());

  std::vector<std::string> colours;
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE("bus index " + std::to_string(i));
    const Json* onShow = FindPath(menu, shown[i]["ref"].get<std::string>());
    ASSERT_TRUE(onShow) << shown[i].dump();
    const Json prefab = Read("assets/" + driven[i]["asset"].get<std::string>() + ".json");
    ASSERT_FALSE(prefab.is_discarded()) << driven[i].dump();
    std::map<std::string, std::string> a, b;
    Parts(*onShow, "", a);
    Parts(prefab["objects"][0], "", b);
    ASSERT_TRUE(a.count("Body")) << "no body on show";
    EXPECT_EQ(a, b);
    colours.push_back(a["Body"]);
  }
  // And the buses are told apart by their colour.
  for (size_t i = 0; i < colours.size(); ++i)
    for (size_t j = i + 1; j < colours.size(); ++j) EXPECT_NE(colours[i], colours[j]) << i << " and " << j;
}

}  // namespace
