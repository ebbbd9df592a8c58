// The ad manager's game category from a scene file: a listed value picks the category's ad list, a
// value outside the categories is refused at load with the file, the field and what is allowed.
#include <gtest/gtest.h>

#include "platform/core/SceneFile.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

class GameCategoryField : public AdWorld {
 protected:
  std::string Load(const std::string& category) {
    const std::string text = R"({"objects": [{"name": "AdObject", "components": [{"type": "AdManager",
        "fields": {"Game_Category": )" + category + "}}]}]}";
    return engine->LoadSceneWith("T", [&](const std::string&, eng::Scene& into) {
      return eng::SceneFiles::LoadText(text, "startup.json", into);
    });
  }
};

TEST_F(GameCategoryField, AListedCategoryLoads) {
  ASSERT_EQ(Load("3"), "");
  ASSERT_TRUE(AdManager::instance);
  EXPECT_EQ(AdManager::instance->Game_Category, AdManager::GameCategory::Racing);
  EXPECT_EQ(AdManager::instance->MenuAdUrl, AdManager::AdListUrl(AdManager::GameCategory::Racing));
  EXPECT_FALSE(AdManager::instance->MenuAdUrl.empty());
}

TEST_F(GameCategoryField, ACategoryOutsideTheListIsALoadError) {
  const std::string allowed =
      "expected AdManager.GameCategory: 0-7 (Driving, Simulation, Action, Racing, Casual, Tapping, Match3, Other)";
  for (const char* bad : {"42", "-1", "8", "\"Puzzle\""}) {
    const std::string err = Load(bad);
    EXPECT_EQ(err.rfind("startup.json: /objects/0/components/0/fields/Game_Category: " + allowed, 0), 0u)
        << bad << " gave: " << err;
  }
  EXPECT_FALSE(AdManager::instance) << "nothing of a refused file is built";
}

}  // namespace
}  // namespace adtest
