/*
 * Exposes the scene name as a field that asset data can fill.
 */
#include "shell/SceneNameAsset.h"

void SceneNameAsset::Describe(eng::TypeInfo<SceneNameAsset>& t) { t.field("LevelName", &SceneNameAsset::LevelName); }
