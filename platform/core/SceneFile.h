#pragma once
// Scene, prefab and data-asset files (JSON under assets/). Loading checks everything it reads; an
// error names the file, the JSON pointer and what is wrong, and nothing of the file is kept.
#include <string>

#include "platform/core/Component.h"  // before Engine.h: GameObject.h needs Component complete
#include "platform/core/Engine.h"

namespace eng {

class Asset;
class SceneBuild;

class SceneFiles {
 public:
  // The assets folder (holds build.json, scenes/, prefabs/, ...).
  static void SetAssetRoot(std::string dir);
  static const std::string& assetRoot();
  // Reads assets/build.json ({"scenes": ["Name", ...]}) into the engine's build list and installs the
  // scene builder; a "layers" table, when present, must match the layers this build was made with.
  // Returns an error text, empty on success.
  static std::string Install(Engine& e);

  // Builds the objects of a scene file into scene (Awake/OnEnable are the engine's, after this).
  // Returns "FILE: POINTER: problem" on error, and then the scene holds nothing of the file.
  static std::string LoadInto(const std::string& file, Scene& scene);
  // Builds the objects of a JSON text (tests).
  static std::string LoadText(const std::string& text, const std::string& fileName, Scene& scene);

  // Prefab template ("prefabs/buses/Bus3", without .json) or data asset, loaded once and kept.
  // nullptr with err on failure.
  static GameObject* Prefab(const std::string& path, std::string& err);
  static Asset* DataAsset(const std::string& path, std::string& err);
  // Forgets the cache (tests).
  static void ClearCache();

 private:
  friend class SceneBuild;
  // While building, objects stay out of the lifecycle: the engine wakes them after the builder.
  static void SetActiveSilently(GameObject* go, bool active) { go->activeSelf_ = active; }
};

}  // namespace eng
