#pragma once
// Names the race scene. Data assets are kept for the whole run, so the name stays reachable after the
// scene holding a reference to it has been unloaded.
#include <string>

#include "platform/core/Registry.h"

class SceneNameAsset : public eng::Asset {
 public:
  static void Describe(eng::TypeInfo<SceneNameAsset>& t);

  std::string LevelName;
};
