// Scene-file loading: a generated file of 1,000 objects, each with a transform and a component whose
// fields hold numbers, a text, a vector, a list and references resolved across the file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "tests/support/TestWorld.h"

namespace {

// Holds one field of each kind the scene text carries, with Peer pointing at an object and Leader
// at a component, so a load also has to resolve both sorts of reference.
struct BenchProbe : eng::Component {
  int Count = 0;
  float Speed = 0;
  std::string Label;
  eng::Vector3 Offset{0.f};
  std::vector<int> Steps;
  eng::Ptr<eng::GameObject> Peer;
  eng::Ptr<BenchProbe> Leader;
  static void Describe(eng::TypeInfo<BenchProbe>& t) {
    t.field("Count", &BenchProbe::Count)
        .field("Speed", &BenchProbe::Speed)
        .field("Label", &BenchProbe::Label)
        .field("Offset", &BenchProbe::Offset)
        .field("Steps", &BenchProbe::Steps)
        .field("Peer", &BenchProbe::Peer)
        .field("Leader", &BenchProbe::Leader);
  }
};

// 50 roots of 19 children each, plus 50 grandchildren under the first child: 1,000 objects.
std::string GenerateScene() {
  // Returns the JSON for one object. The number i feeds the x position, Count, Label and the yaw,
  // which wraps at 360, so i = 400 gives a yaw of 40. The children text must already be joined
  // with commas, which is why the loops below build from the leaves upwards.
  auto object = [](const std::string& name, int i, const std::string& peer, const std::string& leader,
                   const std::string& children) {
    std::string s = "{\"name\": \"" + name + "\", \"tag\": \"Untagged\", \"layer\": 0, \"active\": true, " +
                    "\"transform\": {\"position\": [" + std::to_string(i) + ", 0.5, 2], \"rotation\": [0, " +
                    std::to_string(i % 360) + ", 0], \"scale\": [1, 1, 1]}, " +
                    "\"components\": [{\"type\": \"BenchProbe\", \"fields\": {\"Count\": " + std::to_string(i) +
                    ", \"Speed\": 12.5, \"Label\": \"object " + std::to_string(i) +
                    "\", \"Offset\": [1, 2, 3], \"Steps\": [1, 2, 3, 4], \"Peer\": {\"ref\": \"" + peer +
                    "\"}, \"Leader\": {\"ref\": \"" + leader + "\"}}}]";
    // An object without children has no "children" key at all, not an empty list.
    if (!children.empty()) s += ", \"children\": [" + children + "]";
    return s + "}";
  };
  std::string roots;
  int n = 0;
  for (int r = 0; r < 50; ++r) {
    const std::string root = "Root" + std::to_string(r);
    // The last root wraps round to Root0, so the file holds references to objects further down as
    // well as to ones already read.
    const std::string next = "Root" + std::to_string((r + 1) % 50);
    std::string children;
    for (int c = 0; c < 19; ++c) {
      const std::string child = "Child" + std::to_string(c);
      std::string grandchild;
      // The argument order fixes the numbering: a leaf takes its number before its parent, and a
      // root comes last. For Root0 the leaf is 0, Child0 is 1, Child18 is 19 and the root is 20.
      if (c == 0) grandchild = object("Leaf", n++, root + "/" + child, next, "");
      if (!children.empty()) children += ", ";
      // Peer crosses to the child of the same name under the next root, while Leader points back
      // to this child's own root.
      children += object(child, n++, next + "/" + child, root, grandchild);
    }
    if (!roots.empty()) roots += ",\n";
    // Leader is a three-part path, so resolving it means walking down from the root to the leaf.
    roots += object(root, n++, next, root + "/Child0/Leaf", children);
  }
  return "{\"objects\": [" + roots + "]}";
}

// The loader alone: parse, build, resolve, into a scene that takes no part in the frame.
void BM_SceneLoad1000(benchmark::State& state) {
  eng::Runtime runtime(eng::test::TestRuntimeConfig());
  eng::TypeRegistry::Register<BenchProbe>("BenchProbe");
  eng::Engine& engine = runtime.engine();
  // Generated once, ahead of the timed loop, so building the string is not measured.
  const std::string text = GenerateScene();
  eng::Scene& scratch = engine.assets();
  for (auto _ : state) {
    // An empty string means the load succeeded.
    const std::string err = eng::SceneFiles::LoadText(text, "bench.json", scratch);
    if (!err.empty()) {
      state.SkipWithError(err.c_str());
      // SkipWithError does not leave the loop by itself, so the break is needed.
      break;
    }
    // Clearing the scene is kept off the clock. Without it each pass would add its objects to
    // those of the passes before.
    state.PauseTiming();
    // The local list keeps the loop steady whatever destroying a root does to the scene's own
    // list.
    const std::vector<eng::GameObject*> roots = scratch.roots();
    for (eng::GameObject* r : roots) engine.DestroyImmediate(r);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SceneLoad1000)->Unit(benchmark::kMillisecond);

// A whole scene load through the engine: the build, the previous scene torn down, then Awake and
// OnEnable on every object.
void BM_SceneLoadThroughEngine1000(benchmark::State& state) {
  eng::Runtime runtime(eng::test::TestRuntimeConfig());
  eng::TypeRegistry::Register<BenchProbe>("BenchProbe");
  eng::Engine& engine = runtime.engine();
  const std::string text = GenerateScene();
  for (auto _ : state) {
    // The callback fills the scene the engine hands it. Nothing pauses the clock here, so
    // replacing the scene loaded by the pass before is part of the measured time.
    const std::string err = engine.LoadSceneWith("Bench", [&](const std::string&, eng::Scene& into) {
      return eng::SceneFiles::LoadText(text, "bench.json", into);
    });
    if (!err.empty()) {
      state.SkipWithError(err.c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SceneLoadThroughEngine1000)->Unit(benchmark::kMillisecond);

}  // namespace

