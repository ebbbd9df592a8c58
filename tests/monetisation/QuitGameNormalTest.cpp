// The kit's quit dialog: one instance across scenes, shown by the facade, and its three buttons.
#include "monetisation/QuitGameNormal.h"
#include "monetisation/TavroSdk.h"
#include "platform/android/AndroidHost.h"
#include "platform/core/Application.h"
#include "platform/core/SceneFile.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

// The component sits on the root and the view is its child, so the view can be hidden without
// deactivating the object that carries the component.
class QuitGameTest : public AdWorld {
 protected:
  void SetUp() override {
    AdWorld::SetUp();
    eng::GameObject* root = Make("QuitGame");
    dialog = MakeUi("View", root->transform());
    quit = root->AddComponent<QuitGameNormal>();
    quit->quitgameObj = dialog;
    sdk = Make("Kit")->AddComponent<TavroSdk>();
    // When a test body starts, this first dialog is already the registered instance, which makes
    // one added later the duplicate.
    Frames(1);
  }
  eng::GameObject* dialog = nullptr;
  QuitGameNormal* quit = nullptr;
  TavroSdk* sdk = nullptr;
};

TEST_F(QuitGameTest, TheViewStartsAsTheSceneHasItAndTheFacadeShowsIt) {
  EXPECT_TRUE(dialog->activeSelf());
  quit->UnShowUI();
  EXPECT_FALSE(dialog->activeSelf());
  sdk->OnQuitGame();
  EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(QuitGameTest, ALaterDialogRemovesItselfAndTheFirstStays) {
  eng::GameObject* other = Make("QuitGame2");
  other->AddComponent<QuitGameNormal>();
  // The lookup by name waits a frame, so that a destroy deferred to the end of the frame has been
  // carried out.
  Frames(1);
  EXPECT_EQ(QuitGameNormal::Instance(), quit);
  EXPECT_EQ(eng::GameObject::Find("QuitGame2"), nullptr);
}

TEST_F(QuitGameTest, ButtonsRateSeeMoreGamesAndQuit) {
  quit->RateApp();
  // Built from the host's package name instead of a literal, so the check holds for whatever
  // package the fixture sets.
  EXPECT_EQ(eng::Application::openedURLs().back(),
            "https://apps.busrace-store.example/store/apps/details?id=" +
                eng::android::AndroidHost::Get().packageName);
  quit->MoreGame();
  EXPECT_EQ(eng::Application::openedURLs().back(), std::string(TavroSdk::pre_url) + sdk->dev_name);
  // Checked before QuitGame runs: neither of the other two buttons may ask the application to
  // quit.
  EXPECT_FALSE(eng::Application::quitRequested());
  quit->QuitGame();
  EXPECT_TRUE(eng::Application::quitRequested());
}

}  // namespace
}  // namespace adtest

namespace adtest {
namespace {

TEST_F(QuitGameTest, TheShippedPrefabsLoadWithTheirReferences) {
  eng::SceneFiles::SetAssetRoot("assets");
  for (const char* path : {"prefabs/kit/QuitGameNormal", "prefabs/kit/TavroSdk", "prefabs/kit/NativeWebViewBridge",
                           "prefabs/kit/promo/KitViews"}) {
    std::string err;
    EXPECT_TRUE(eng::SceneFiles::Prefab(path, err)) << err;
  }
  std::string err;
  auto* q = eng::SceneFiles::Prefab("prefabs/kit/QuitGameNormal", err)->GetComponent<QuitGameNormal>();
  // Asserted, not just expected, because the next check goes through quitgameObj.
  ASSERT_TRUE(q && q->quitgameObj);
  EXPECT_FALSE(q->quitgameObj->activeSelf());  // hidden until the facade opens it
}

}  // namespace
}  // namespace adtest
