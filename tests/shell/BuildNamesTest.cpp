// The scene and layer constants compiled into the game agree with assets/build.json as the engine
// reads it at run time, and a bad table stops the configure step with the file, the place and the fault.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameNames.h"
#include "SourceDir.h"
#include "platform/core/SceneFile.h"
#include "platform/physics/Physics.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using eng::LayerMask;
using eng::SceneFiles;

// Two sources are held against each other here: the constants generated into GameNames.h and the
// tables the engine or the test reads from the assets at run time. The first tests compare scene
// order, layer numbers and the race scene's name. The later ones run the CMake script itself on
// small tables written to a temporary folder, and look for the expected constants in the header or
// the expected message in the console text.
Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  // With exceptions off, a missing or malformed file gives a discarded value, which callers must
  // check for before using it.
  return Json::parse(in, nullptr, false);
}

class BuildNames : public eng::test::TestWorld {};

TEST_F(BuildNames, SceneConstantsFollowTheBuildOrderTheEngineLoads) {
  ASSERT_EQ(SceneFiles::Install(*engine), "");
  const std::vector<std::string>& loaded = engine->buildList();
  // Stops the test on a mismatch, because the loop below uses the same index for both lists.
  ASSERT_EQ(loaded.size(), std::size(scenes::kBuildOrder));
  for (size_t i = 0; i < loaded.size(); ++i) {
    EXPECT_EQ(loaded[i], scenes::kBuildOrder[i].name) << "build index " << i;
    EXPECT_EQ(scenes::kBuildOrder[i].buildIndex, static_cast<int>(i)) << loaded[i];
  }
  // The scenes the game names, where it expects them.
  EXPECT_EQ(loaded[static_cast<size_t>(scenes::Menu.buildIndex)], "Menu");
  EXPECT_EQ(loaded[static_cast<size_t>(scenes::Theme_1.buildIndex)], "Theme_1");
}

TEST_F(BuildNames, LayerNamesAgreeWithTheFile) {
  const Json table = ReadJson(fs::path(BUSRACE_SOURCE_DIR) / "assets" / "build.json");
  ASSERT_TRUE(table.contains("layers") && table["layers"].is_object());
  const Json& layersInFile = table["layers"];
  // The loop walks only the names in the file, so this count is what reveals a compiled name the
  // file lacks.
  EXPECT_EQ(layersInFile.size(), std::size(layers::kNamed));
  for (auto it = layersInFile.begin(); it != layersInFile.end(); ++it) {
    EXPECT_EQ(LayerMask::NameToLayer(it.key()), it.value().get<int>()) << it.key();
    EXPECT_EQ(LayerMask::LayerToName(it.value().get<int>()), it.key());
  }
  // An unknown layer name gives -1, not layer 0, which is a valid layer.
  EXPECT_EQ(LayerMask::NameToLayer("Bus"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Vehicle", "Wheel"}), (1 << layers::Vehicle) | (1 << layers::Wheel));
  // The engine's ray rule and the game's layers are the table's.
  EXPECT_EQ(eng::Physics::kIgnoreRaycastLayer, LayerMask::NameToLayer("Ignore Raycast"));
  EXPECT_EQ(layers::Traffic, layersInFile["Traffic"].get<int>());
}

// The data asset that names the race scene names one the build has.
TEST_F(BuildNames, TheRaceSceneAssetNamesAScene) {
  const Json asset = ReadJson(fs::path(BUSRACE_SOURCE_DIR) / "assets" / "data" / "SceneName.json");
  ASSERT_FALSE(asset.is_discarded());
  EXPECT_EQ(asset["fields"]["LevelName"], scenes::Theme_1.name);
}

// Runs the configure step's table reader on text; returns its output and whether it failed.
struct Configured {
  // On failure output holds the console text with its whitespace collapsed; on success it holds
  // the generated header unchanged.
  bool failed;
  std::string output;
};
Configured Configure(const std::string& text) {
  std::string tmpl = (fs::temp_directory_path() / "buildnames-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs the string's own writable buffer.
  if (!mkdtemp(tmpl.data())) return {true, "no temporary folder"};
  const fs::path dir = tmpl;
  // The temporary stream closes at the end of this statement, so the text is on disk before cmake
  // reads it.
  std::ofstream(dir / "build.json") << text;
  // CMake writes its errors to stderr and popen captures only stdout, hence the redirection at the
  // end.
  const std::string cmd = "cmake -DBUILD_JSON=" + (dir / "build.json").string() + " -DOUT_DIR=" + (dir / "out").string() +
                          " -P " BUSRACE_SOURCE_DIR "/cmake/GameNames.cmake 2>&1";
  // Starts as failed, so a popen that cannot start the command is reported as a failure with no
  // output.
  Configured r{true, ""};
  if (FILE* p = popen(cmd.c_str(), "r")) {
    std::array<char, 512> buf;
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    // The output has been read to its end by now; pclose then waits for the command and returns
    // its status, which is 0 on success.
    r.failed = pclose(p) != 0;
  }
  // CMake wraps long messages over indented lines; one line is matched.
  r.output = std::regex_replace(r.output, std::regex("\\s+"), " ");
  if (!r.failed) {
    std::ifstream h(dir / "out" / "GameNames.h");
    std::stringstream s;
    s << h.rdbuf();
    r.output = s.str();
  }
  std::error_code ec;
  // The overload with an error code does not throw, so a failed clean-up cannot hide the result.
  fs::remove_all(dir, ec);
  return r;
}

TEST(BuildNamesConfigure, AGoodTableGivesConstants) {
  const Configured r = Configure(R"({"scenes": ["Boot", "Main Menu"], "layers": {"Default": 0, "Ignore Raycast": 2}})");
  ASSERT_FALSE(r.failed) << r.output;
  // The space is dropped from the C++ name but kept in the text, and the index 1 is the scene's
  // place in the list.
  EXPECT_NE(r.output.find(R"(MainMenu{"Main Menu", 1})"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(R"(Boot{"Boot", 0})"), std::string::npos) << r.output;
}

TEST(BuildNamesConfigure, ABadTableNamesTheFileThePlaceAndTheFault) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The temporary folder differs on each run, so the expected texts start at the file name or
  // later. Places are written as JSON Pointers, in which a slash inside a key becomes ~1: the
  // layer "a/b" appears as a~1b.
  const std::vector<Case> cases = {
      {"[", "/build.json: /: not JSON"},
      {R"({"scenes": ["A"], "layers": {}, "level": 1})", "/build.json: /level: unknown key \"level\""},
      {R"({"layers": {}})", "/build.json: /scenes: \"scenes\" is missing"},
      {R"({"scenes": [], "layers": {}})", "/build.json: /scenes: lists no scene"},
      {R"({"scenes": ["A", "A"], "layers": {}})", "/build.json: /scenes/1: \"A\" is listed twice"},
      {R"({"scenes": ["A", 3], "layers": {}})", "/build.json: /scenes/1: expected a text"},
      {R"({"scenes": ["A", "A!"], "layers": {}})", "/scenes/1: \"A!\" gives the same C++ name as an earlier scene"},
      {R"({"scenes": ["2D"], "layers": {}})", "/scenes/0: \"2D\" cannot be a C++ name"},
      {R"({"scenes": ["A"]})", "/build.json: /layers: \"layers\" is missing"},
      {R"({"scenes": ["A"], "layers": ["Default"]})", "/build.json: /layers: expected {"},
      {R"({"scenes": ["A"], "layers": {"Wheel": 32}})", "/layers/Wheel: expected a layer number from 0 to 31, got 32"},
      {R"({"scenes": ["A"], "layers": {"Wheel": -1}})", "/layers/Wheel: expected a layer number from 0 to 31, got -1"},
      {R"({"scenes": ["A"], "layers": {"Wheel": 1.5}})", "/layers/Wheel: expected a layer number from 0 to 31, got 1.5"},
      {R"({"scenes": ["A"], "layers": {"Wheel": "8"}})", "/layers/Wheel: expected a layer number from 0 to 31, got a text"},
      {R"({"scenes": ["A"], "layers": {"Car": 8, "Bus": 8}})", "layer 8 is named twice"},
      {R"({"scenes": ["A"], "layers": {"a/b": 40}})", "/layers/a~1b: expected a layer number"},
  };
  for (const Case& c : cases) {
    const Configured r = Configure(c.text);
    EXPECT_TRUE(r.failed) << c.text;
    EXPECT_NE(r.output.find(c.error), std::string::npos) << c.text << " gave: " << r.output;
  }
}

}  // namespace
