// Scenes: the build list, loads at the end of the frame, surviving roots, load errors, finding objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "tests/support/TestWorld.h"

namespace eng {

namespace {
// Loads scenes through a builder made for the tests, which creates a small known tree in place of
// reading a file, and checks what is alive, active and findable afterwards. Probes write their
// hooks to this list, shared by the file and emptied during set-up. LoadSceneNow replaces the
// scene before it returns, while SceneManager::LoadScene records a request that takes effect when
// the frame ends. Tests that use the latter have to run a frame before they look at the result.
std::vector<std::string> trace;

class SceneProbe : public Component {
 public:
  static void Describe(TypeInfo<SceneProbe>&) {}
  void Awake() override { trace.push_back(name() + ".Awake"); }
  void OnEnable() override { trace.push_back(name() + ".OnEnable"); }
  void Start() override { trace.push_back(name() + ".Start"); }
  void OnDestroy() override { trace.push_back(name() + ".OnDestroy"); }
};
// The test's own types, registered by its fixture once the runtime is up.
static void RegisterTestTypes() {
  eng::TypeRegistry::Register<SceneProbe>("SceneProbe");
}

class Scenes : public test::TestWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
  void SetUp() override {
    TestWorld::SetUp();
    trace.clear();
    // The position in the list is the build index, so Loading is 0, Menu 1 and Race 2. With the
    // folder given here, Loading is requested from the builder as "scenes/Loading.json".
    engine->SetBuildList({"Loading", "Menu", "Race"}, "scenes");
    // Each scene holds one root named after it, with a probe, and a tagged inactive child.
    engine->SetSceneBuilder([this](const std::string& file, Scene& into) -> std::string {
      files.push_back(file);
      // Returning text reports a failed build, an empty string success. It fails before creating
      // any object, so no half-built tree is left in the new scene.
      if (failNext) return "scenes/" + into.name + ".json: /objects/0: broken";
      GameObject* root = engine->CreateObject(into.name + "Root", nullptr, false, &into);
      root->AddComponent<SceneProbe>();
      GameObject* hidden = engine->CreateObject("Hidden", root->transform());
      hidden->tag = "Finish";
      hidden->SetActive(false);
      return {};
    });
  }
  std::vector<std::string> files;
  bool failNext = false;
};

using Trace = std::vector<std::string>;

TEST_F(Scenes, RequestedLoadHappensAtTheEndOfTheFrameWithCallbacksAfterWaking) {
  ASSERT_EQ(engine->LoadSceneNow("Loading"), "");
  EXPECT_EQ(files, std::vector<std::string>{"scenes/Loading.json"});
  engine->AddSceneLoaded([](const Scene& s, const std::string& mode) {
    trace.push_back("loaded " + s.name + " " + std::to_string(s.buildIndex) + " " + mode);
  });
  // Gives LoadingRoot its Start now, so that it does not end up in the trace of the load below.
  Frames(1);
  trace.clear();

  SceneManager::LoadScene("Menu");
  EXPECT_EQ(engine->activeScene()->name, "Loading") << "nothing changes before the frame ends";
  Frames(1);
  EXPECT_EQ(engine->activeScene()->name, "Menu");
  // The old scene is destroyed before the new one wakes, and the callback runs after waking, so it
  // can rely on Awake having been called. The 1 is Menu's build index.
  EXPECT_EQ(trace, (Trace{"LoadingRoot.OnDestroy", "MenuRoot.Awake", "MenuRoot.OnEnable", "loaded Menu 1 Single"}));
  trace.clear();
  Frames(1);
  EXPECT_EQ(trace, Trace{"MenuRoot.Start"}) << "Start follows in the next frame";

  SceneManager::LoadScene(2);
  Frames(1);
  EXPECT_EQ(engine->activeScene()->name, "Race");
  EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(Scenes, RootsMarkedToSurviveOutliveLoads) {
  engine->LoadSceneNow("Loading");
  GameObject* keeper = Make("AdManager");
  keeper->AddComponent<SceneProbe>();
  GameObject* child = Make("Child", keeper->transform());
  DontDestroyOnLoad(keeper);
  // A child cannot be marked on its own: the call logs an error, and the child survives because
  // its root does.
  DontDestroyOnLoad(child);
  EXPECT_TRUE(Logged("'Child' is not a root object"));
  trace.clear();
  engine->LoadSceneNow("Menu");
  Frames(1);
  EXPECT_EQ(GameObject::Find("AdManager"), keeper);
  EXPECT_EQ(GameObject::Find("AdManager/Child"), child);
  EXPECT_EQ(keeper->scene(), &engine->survivors());
  // No AdManager.OnDestroy appears. The keeper had not seen a frame before the load, so its Start
  // was still owed; it carries over and runs ahead of MenuRoot's, as the keeper woke first.
  EXPECT_EQ(trace, (Trace{"LoadingRoot.OnDestroy", "MenuRoot.Awake", "MenuRoot.OnEnable", "AdManager.Start", "MenuRoot.Start"}));
  const auto roots = engine->AllRoots();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name, "MenuRoot") << "the active scene's roots come first";
  EXPECT_EQ(roots[1], keeper);
}

TEST_F(Scenes, UnknownNamesAndIndicesAreErrorsAndTheSceneStays) {
  engine->LoadSceneNow("Menu");
  struct Case {
    std::string name;
    int index;
  } cases[] = {{"Nowhere", -1}, {"", 3}, {"", -1}};
  for (const Case& c : cases) {
    // Cleared per case, so the message found below must come from this case and not from the one
    // before.
    Log::Clear();
    if (c.name.empty()) SceneManager::LoadScene(c.index);
    else SceneManager::LoadScene(c.name);
    Frames(1);
    EXPECT_EQ(engine->activeScene()->name, "Menu") << c.name << c.index;
    EXPECT_TRUE(Logged("is not in the build list")) << c.name << c.index;
  }
  EXPECT_NE(engine->LoadSceneNow("Nowhere"), "");
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
  EXPECT_EQ(engine->lastLoadError(), "") << "kept for scenes that could not be built, which stop the runner";
}

// A failed build leaves the current scene and its objects in place. The error is both returned and
// kept, until the next successful load empties it.
TEST_F(Scenes, ABuilderErrorIsKeptAndTheSceneIsNotLoaded) {
  engine->LoadSceneNow("Menu");
  failNext = true;
  const std::string err = engine->LoadSceneNow("Race");
  EXPECT_EQ(err, "scenes/Race.json: /objects/0: broken");
  EXPECT_EQ(engine->lastLoadError(), err);
  EXPECT_EQ(engine->activeScene()->name, "Menu");
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
  failNext = false;
  EXPECT_EQ(engine->LoadSceneNow("Race"), "");
  EXPECT_EQ(engine->lastLoadError(), "");
}

TEST_F(Scenes, FindSeesActiveObjectsOnlyInHierarchyOrder) {
  engine->LoadSceneNow("Menu");
  GameObject* root = GameObject::Find("MenuRoot");
  ASSERT_NE(root, nullptr);
  // Transform::Find reaches the inactive child, whereas GameObject::Find does not, by bare name or
  // by path.
  GameObject* hidden = root->transform()->Find("Hidden")->gameObject();
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("MenuRoot/Hidden"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Finish"), nullptr);
  // The search includes the object it starts from: the probe sits on the root, and the child has
  // none.
  EXPECT_EQ(root->GetComponentInChildren<SceneProbe>(), root->GetComponent<SceneProbe>());

  GameObject* second = Make("Finish2", root->transform());
  second->tag = "Finish";
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::Find("MenuRoot/Hidden"), hidden);
  // The builder made hidden before second was added, so it is the earlier sibling and wins even
  // though it was activated later.
  EXPECT_EQ(GameObject::FindWithTag("Finish"), hidden) << "first in hierarchy order";
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Finish"), (std::vector<GameObject*>{hidden, second}));

  root->SetActive(false);
  EXPECT_EQ(FindObjectOfType<SceneProbe>(), nullptr);
  // Passing true includes inactive objects; the probe still exists and is left out of the default
  // search because its object is inactive.
  EXPECT_NE(FindObjectOfType<SceneProbe>(true), nullptr);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
}

}  // namespace
}  // namespace eng
