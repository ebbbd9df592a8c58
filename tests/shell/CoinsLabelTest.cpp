// The coin label follows the stored balance every frame.
#include <gtest/gtest.h>

#include "platform/core/Registry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/CoinsLabel.h"
#include "tests/support/TestWorld.h"

namespace {

// The label is checked against the stored balance frame by frame: a change shows only once the
// next frame has run. Coins are changed both through PlayerData and directly in PlayerPrefs. A
// label without a text must leave the store alone.
class CoinsLabelTest : public eng::test::TestWorld {};

}  // namespace

TEST_F(CoinsLabelTest, ShowsACoinChangeInTheNextFrame) {
  LoadSceneText(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
      {"name": "Coins", "rect": {}, "components": [
        {"type": "Text", "fields": {"text": "Coins"}},
        {"type": "CoinsLabel", "fields": {"Coinstext": {"ref": "Canvas/Coins", "component": "Text"}}}]}]}]})");
  auto* label = eng::FindObjectOfType<eng::Text>();
  ASSERT_NE(label, nullptr);
  Frames(1);
  EXPECT_EQ(label->text, "0");

  // ADDCOINS is found and called by name through the type registry; a failed call leaves its
  // reason in err.
  std::string err;
  ASSERT_TRUE(eng::TypeRegistry::CallStatic(*eng::TypeRegistry::Find("PlayerData"), "ADDCOINS",
                                            std::vector<eng::Value>{20000}, err))
      << err;
  EXPECT_EQ(label->text, "0");
  Frames(1);
  EXPECT_EQ(label->text, "20000");

  eng::PlayerPrefs::SetInt("STORECOINS", -35);
  Frames(1);
  // A negative balance is shown as stored, not raised to 0.
  EXPECT_EQ(label->text, "-35");
}

TEST_F(CoinsLabelTest, LabelWithoutTextDoesNothing) {
  auto* empty = Make("Empty")->AddComponent<CoinsLabel>();
  eng::GameObject* textObject = MakeUi("Gone");
  auto* gone = Make("Gone label")->AddComponent<CoinsLabel>();
  gone->Coinstext = textObject->AddComponent<eng::Text>();
  // The text is destroyed while the label still refers to it, and that reference must then read as
  // null.
  eng::Engine::Get().DestroyImmediate(textObject);
  Frames(2);
  EXPECT_EQ(empty->Coinstext, nullptr);
  EXPECT_EQ(gone->Coinstext, nullptr);
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("STORECOINS"));  // the balance was never read
}
