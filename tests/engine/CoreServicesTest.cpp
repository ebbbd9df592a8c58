// The small services: weak references, value texts, the log, random draws, input and the application.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tests/support/TestWorld.h"

namespace eng {

namespace {

// Tests on this fixture have an engine, Make, Frames and Logged at hand; the CoreText, CoreLog and
// CoreRandom tests touch only static functions and run without a world.
class Services : public test::TestWorld {};

TEST_F(Services, ReferencesTurnNullWhenTheirSlotIsReused) {
  GameObject* a = Make("A");
  Ptr<GameObject> ref(a);
  Ptr<Transform> tref(a->transform());
  // Slot and id are copied out now, because the object must not be read once it is destroyed.
  const uint32_t slot = a->slot();
  const uint64_t id = a->GetInstanceID();
  engine->DestroyImmediate(a);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(tref, nullptr);
  // Make objects until one lands in the old slot: a new generation, so the old reference stays dead.
  GameObject* reuse = nullptr;
  // An object and its transform each hold a slot, so either of them may land in the old one. Eight
  // tries bound the search, and the ASSERT after it stops the test if no slot came back.
  for (int i = 0; i < 8 && !reuse; ++i) {
    GameObject* g = Make("B");
    if (g->slot() == slot || g->transform()->slot() == slot) reuse = g;
  }
  ASSERT_NE(reuse, nullptr);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(tref, nullptr);
  // The id must differ even though the slot is shared, or a kept id could be mistaken for the new
  // object.
  EXPECT_NE(reuse->GetInstanceID(), id);
}

// A float prints with the fewest digits that name it, so 0.1f gives 0.1 and not the longer digits
// of the same value widened to double. Whole values lose their point, and a double keeps its own
// precision, as 1.0 / 3 shows.
TEST(CoreText, ValuesPrintAsTheGameTextsExpect) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {Str(true), "True"},   {Str(false), "False"}, {Str(1.f), "1"},        {Str(0.75f), "0.75"},
      {Str(100.f), "100"},   {Str(0.1f), "0.1"},    {Str(-2.5f), "-2.5"},   {Str(1.0 / 3), "0.3333333333333333"},
      {Str(42), "42"},       {Str(-7L), "-7"},      {Str(3u), "3"},         {Str(1e-5f), "1e-05"},
      {Cat("Cube_", 2), "Cube_2"}, {Cat("x", 'y'), "xy"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  // Cat puts each argument through the same rules as Str: true becomes True and 0.5f becomes 0.5
  // inside the joined text.
  EXPECT_EQ(Cat("----- RunActions pageType=", 3, " ok=", true, " t=", 0.5f), "----- RunActions pageType=3 ok=True t=0.5");
}

TEST(CoreLog, KeepsTheNewestLinesWithTheirLevels) {
  Log::SetEcho(false);
  // The log is static, so lines of earlier tests would otherwise take part in the counts below.
  Log::Clear();
  Log::Warning("first");
  for (size_t i = 0; i < Log::kCapacity; ++i) Log::Info("line " + std::to_string(i));
  Log::Error("last");
  const auto& lines = Log::Lines();
  ASSERT_EQ(lines.size(), Log::kCapacity);
  EXPECT_EQ(lines.front().text, "line 1") << "the oldest lines drop out";
  EXPECT_EQ(lines.back().text, "last");
  EXPECT_EQ(lines.back().level, LogLevel::Error);
  // The sequence number rises by one a line and is not restarted when old lines drop, so front and
  // back lie kCapacity - 1 apart.
  EXPECT_EQ(lines.back().seq, lines.front().seq + Log::kCapacity - 1);
  Log::Clear();
}

TEST(CoreRandom, IsReproducibleAndKeepsToItsBounds) {
  Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 100));
  // The generator's state is static; seeding it again must bring back the same twenty draws in the
  // same order.
  Random::Seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), first[static_cast<size_t>(i)]);

  std::set<int> seen;
  // With five possible values, 2000 draws leave practically no chance of missing one, and the
  // fixed seed makes the outcome the same on each run.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2})) << "max is exclusive";
  // An empty range and a reversed one both give back min instead of failing.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 2000; ++i) {
    const float f = Random::Range(1.f, 2.f);
    EXPECT_GE(f, 1.f);
    // The float range may return its upper bound, unlike the int range above, hence LE and not LT.
    EXPECT_LE(f, 2.f);
  }
  EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
}

TEST_F(Services, KeyEdgesHoldForOneFrame) {
  Input::SetKey(KeyCode::Z, true);
  // SetKey feeds the change in, and BeginFrame turns it into this frame's edge, so it has to run
  // before the key is read.
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
  EXPECT_TRUE(Input::GetKey(KeyCode::Z));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z));
  EXPECT_TRUE(Input::GetKey(KeyCode::Z));
  Input::SetKey(KeyCode::Z, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));
  EXPECT_FALSE(Input::GetKey(KeyCode::Z));

  // Pressed and released between two frames: still one frame of down.
  Input::SetKey(KeyCode::Escape, true);
  // The release must not wipe out the press that no frame has seen yet: both edges show up in the
  // next frame.
  Input::SetKey(KeyCode::Escape, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

  Input::SetPointer({10, 20}, true);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
}

TEST_F(Services, KeyNamesOfScripts) {
  struct Case {
    const char* name;
    KeyCode key;
  } cases[] = {{"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}, {"Z", KeyCode::Z},  {"z", KeyCode::Z},
               {"Up", KeyCode::Up},         {"3", KeyCode::Alpha3},    {"Return", KeyCode::Return},
               {"Nope", KeyCode::None},     {"", KeyCode::None}};
  // Unknown and empty names give None rather than an error, a lower-case z finds the same key as
  // Z, and a digit means the Alpha key.
  for (const Case& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
}

TEST_F(Services, AxesFollowTheirKeysAtThreeUnitsASecondAndSnapOnReversal) {
  Input::SetKey(KeyCode::Right, true);
  Frames(10);  // 1/6 s
  // 3 units a second for 1/6 s make 0.5, while the raw axis is at 1 straight away.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
  // Thirty frames in all would make 1.5; the axis stops at exactly 1.
  Frames(20);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);
  Input::SetKey(KeyCode::Right, false);
  Input::SetKey(KeyCode::A, true);
  // One frame moves the axis by 3/60 = 0.05. Without the snap to zero it would read 0.95 here.
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f) << "reversal starts from zero";
  Input::SetKey(KeyCode::A, false);
  // With no key held the axis falls back at the same rate, so one frame takes -0.05 to 0.
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.f, 1e-4f);
  Input::SetKey(KeyCode::W, true);
  Frames(5);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.25f, 1e-4f);
  EXPECT_EQ(Input::GetAxis("Unknown"), 0.f);
}

TEST_F(Services, ApplicationRecordsLinksAndReachability) {
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  std::string seen;
  Application::urlOpened = [&](const std::string& u) { seen = u; };
  Application::OpenURL("market://details?id=x");
  // The hook captures a local by reference, so it must be gone before the test returns.
  Application::urlOpened = nullptr;
  EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"market://details?id=x"});
  EXPECT_EQ(seen, "market://details?id=x");
  EXPECT_TRUE(Logged("market://details?id=x"));
  Application::SetInternetReachable(false);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  // This state is static and would outlive the test; Reset clears the quit request and the links
  // and makes the network reachable again.
  Application::Reset();
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_TRUE(Application::openedURLs().empty());
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace eng
