// Which splat-map layer lies under a world position.
#include <gtest/gtest.h>

#include "platform/physics/WheelCollider.h"
#include "platform/render/Terrain.h"
#include "shell/TerrainTextureProbe.h"
#include "tests/support/TestWorld.h"

namespace {

class TerrainTextureProbeTest : public eng::test::TestWorld {
 protected:
  // 40 x 20 at (100, 0, 200), 4 x 2 cells of 10 units, three layers.
  eng::Terrain* Build() {
    eng::GameObject* go = Make("Terrain");
    // The terrain stands at y 5 while the cases probe at y -50, which shows that height plays no
    // part in the lookup.
    go->transform()->localPosition = {100.f, 5.f, 200.f};
    auto* t = go->AddComponent<eng::Terrain>();
    t->size = {40.f, 10.f, 20.f};
    t->alphamapWidth = 4;
    t->alphamapHeight = 2;
    t->alphamapLayers = 3;
    // Weights run layer first, then x, then z, so a cell starts at (z * 4 + x) * 3. Cell (1, 1)
    // starts at index 15 and holds 0.2, 0.3, 0.5.
    t->alphamaps = {
        1, 0, 0,       0, 1, 0,  0, 0, 1,   0.5f, 0.5f, 0,   // z row 0, x = 0..3
        0, 0, 0,  0.2f, 0.3f, 0.5f,  0, 0.6f, 0.6f,  0.9f, 0, 0.1f,  // z row 1
    };
    return t;
  }
};

struct ProbeCase {
  const char* name;
  float x, z;
  // An empty list expects no result at all, which differs from three zeros: that is a real cell
  // with no weight in it.
  std::vector<float> mix;  // empty: none
  int main;
};

// The fixture already derives from the gtest base, so only the parameter interface is added here,
// and the plain TEST_F cases keep using the parent without parameters.
class TerrainProbeCases : public TerrainTextureProbeTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(TerrainProbeCases, ReadsTheCellUnderThePosition) {
  Build();
  const ProbeCase& c = GetParam();
  const auto mix = TerrainTextureProbe::GetTextureMix({c.x, -50.f, c.z});
  if (c.mix.empty()) {
    EXPECT_FALSE(mix.has_value());
  } else {
    ASSERT_TRUE(mix.has_value());
    // The comparison is exact, so the probe must hand back the stored weights without normalising
    // them; the 0, 0.6, 0.6 cell sums to 1.2.
    EXPECT_EQ(*mix, c.mix);
  }
  // Checked even when there is no mix, because the main layer then falls back to 0 and a caller
  // cannot tell that from a real layer 0.
  EXPECT_EQ(TerrainTextureProbe::GetMainTexture({c.x, -50.f, c.z}), c.main);
}

// Subtract the terrain's origin and divide by the 10-unit cell: Blend gives 1.2 and 1.9, so cell
// (1, 1), whose largest weight is layer 2. PastTheFarEdge gives x = 4, one beyond the last column,
// and BeforeTheNearEdge gives -1.1, which truncates to -1 and is outside.
INSTANTIATE_TEST_SUITE_P(
    Cells, TerrainProbeCases,
    ::testing::Values(ProbeCase{"FirstCell", 101.f, 201.f, {1, 0, 0}, 0},
                      ProbeCase{"SecondColumn", 115.f, 205.f, {0, 1, 0}, 1},
                      ProbeCase{"LastLayer", 129.9f, 209.9f, {0, 0, 1}, 2},
                      ProbeCase{"TieGoesToLowerLayer", 135.f, 200.f, {0.5f, 0.5f, 0}, 0},
                      ProbeCase{"AllZero", 100.f, 215.f, {0, 0, 0}, 0},
                      ProbeCase{"Blend", 112.f, 219.f, {0.2f, 0.3f, 0.5f}, 2},
                      ProbeCase{"LaterTieStaysLower", 125.f, 211.f, {0, 0.6f, 0.6f}, 1},
                      ProbeCase{"FirstLayerHighest", 139.f, 219.f, {0.9f, 0, 0.1f}, 0},
                      // coordinates truncate toward zero, so just before the origin reads cell 0
                      ProbeCase{"JustBeforeOrigin", 95.f, 201.f, {1, 0, 0}, 0},
                      ProbeCase{"PastTheFarEdge", 140.f, 205.f, {}, 0},
                      ProbeCase{"BeforeTheNearEdge", 89.f, 205.f, {}, 0},
                      ProbeCase{"BeyondZ", 105.f, 221.f, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerrainTextureProbeTest, NoActiveTerrainGivesNoMixAndLayerZero) {
  EXPECT_FALSE(TerrainTextureProbe::GetTextureMix({0, 0, 0}).has_value());
  EXPECT_EQ(TerrainTextureProbe::GetMainTexture({0, 0, 0}), 0);
  eng::Terrain* t = Build();
  t->set_enabled(false);
  // This point lies in cell (1, 0) and has a mix whenever the terrain is active, so each missing
  // result here comes from the terrain's state and not from the position.
  EXPECT_FALSE(TerrainTextureProbe::GetTextureMix({115.f, 0, 205.f}).has_value());
  t->set_enabled(true);
  t->gameObject()->SetActive(false);
  EXPECT_FALSE(TerrainTextureProbe::GetTextureMix({115.f, 0, 205.f}).has_value());
  t->gameObject()->SetActive(true);
  EXPECT_TRUE(TerrainTextureProbe::GetTextureMix({115.f, 0, 205.f}).has_value());
  engine->DestroyImmediate(t->gameObject());
  EXPECT_FALSE(TerrainTextureProbe::GetTextureMix({115.f, 0, 205.f}).has_value());
}

TEST_F(TerrainTextureProbeTest, TerrainWithoutDataGivesNoMix) {
  eng::Terrain* t = Build();
  // The map needs 4 * 2 * 3 = 24 weights; with 23 the whole terrain counts as having no data, even
  // for cells whose weights are still there.
  t->alphamaps.pop_back();
  EXPECT_FALSE(TerrainTextureProbe::GetTextureMix({115.f, 0, 205.f}).has_value());
  t->alphamaps.clear();
  // With zero layers the expected size is 0 and the empty array matches it, so a size check alone
  // would not reject this terrain.
  t->alphamapLayers = 0;
  EXPECT_FALSE(TerrainTextureProbe::GetTextureMix({115.f, 0, 205.f}).has_value());
  EXPECT_EQ(TerrainTextureProbe::GetMainTexture({115.f, 0, 205.f}), 0);
}

}  // namespace

namespace {

// The wheel friction hook follows the main layer under the wheel, and keeps full grip off terrain.
TEST_F(TerrainTextureProbeTest, WheelGripFollowsTheMainLayer) {
  // The fixture's runtime installs this hook; the assert ends the test before an empty one could
  // be called.
  ASSERT_TRUE(eng::WheelCollider::groundFriction);
  eng::WheelCollider* wheel = Make("Wheel")->AddComponent<eng::WheelCollider>();
  eng::WheelHit hit;
  hit.point = {0.f, 0.f, 0.f};
  EXPECT_FLOAT_EQ(eng::WheelCollider::groundFriction(*wheel, hit), 1.f);  // no terrain
  Build();
  hit.point = {105.f, 0.f, 205.f};  // cell (0, 0): road
  EXPECT_FLOAT_EQ(eng::WheelCollider::groundFriction(*wheel, hit), 1.f);
  hit.point = {115.f, 0.f, 205.f};  // cell (1, 0): grass
  EXPECT_FLOAT_EQ(eng::WheelCollider::groundFriction(*wheel, hit), 0.8f);
  hit.point = {125.f, 0.f, 205.f};  // cell (2, 0): dirt
  EXPECT_FLOAT_EQ(eng::WheelCollider::groundFriction(*wheel, hit), 0.85f);
  // This is column 40 of 4, so there is no mix and the grip must stay full.
  hit.point = {500.f, 0.f, 205.f};  // off the terrain
  EXPECT_FLOAT_EQ(eng::WheelCollider::groundFriction(*wheel, hit), 1.f);
}

}  // namespace

namespace {

// A scene file may give the splat map as runs of whole-layer cells; they expand when the terrain wakes.
class TerrainRunsTest : public eng::test::TestWorld {
 protected:
  eng::Terrain* Build(std::vector<int> runs, int layers = 3) {
    eng::GameObject* go = Make("Ground");
    // The object stays inactive while the fields are set, because the runs expand on waking;
    // adding the terrain to an active object would wake it before it had any runs.
    go->SetActive(false);
    auto* t = go->AddComponent<eng::Terrain>();
    t->size = {30.f, 1.f, 20.f};
    t->alphamapWidth = 3;
    t->alphamapHeight = 2;
    t->alphamapLayers = layers;
    t->layerRuns = std::move(runs);
    go->SetActive(true);
    return t;
  }
};

TEST_F(TerrainRunsTest, RunsFillTheCellsInOrder) {
  // The list holds pairs of layer and cell count: two of layer 1, three of layer 0, one of layer
  // 2, which fills the 3 x 2 map. The middle run crosses from the end of row 0 into row 1.
  eng::Terrain* t = Build({1, 2, 0, 3, 2, 1});  // grass, grass, road / road, road, dirt
  ASSERT_TRUE(t->HasData());
  EXPECT_EQ(t->GetAlphamap(1, 0), (std::vector<float>{0, 1, 0}));
  EXPECT_EQ(t->GetAlphamap(2, 0), (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(t->GetAlphamap(2, 1), (std::vector<float>{0, 0, 1}));
  EXPECT_EQ(TerrainTextureProbe::GetMainTexture({25.f, 0.f, 15.f}), 2);
  EXPECT_FALSE(Logged("layerRuns"));
}

TEST_F(TerrainRunsTest, BadRunsAreReportedAndLeaveNoSurface) {
  // The counts must add up to exactly 6 cells, so 5 and 4 + 4 = 8 both fail. The last case does
  // add up to 6 but is still refused for its zero-length run.
  struct Case {
    const char* name;
    std::vector<int> runs;
    const char* says;
  } cases[] = {{"odd", {1, 2, 0}, "pairs"},
               {"layer out of range", {3, 6}, "layer 3 of 3"},
               {"negative layer", {-1, 6}, "layer -1 of 3"},
               {"too few cells", {1, 5}, "the map's 6"},
               {"too many cells", {1, 4, 0, 4}, "the map's 6"},
               {"empty run", {1, 0, 0, 6}, "the map's 6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log keeps growing through the loop and three cases share a message, so each one checks
    // the increase rather than the total.
    const int before = LogCount("Terrain Ground: layerRuns"), saidBefore = LogCount(c.says);
    eng::Terrain* t = Build(c.runs);
    EXPECT_FALSE(t->HasData());
    EXPECT_EQ(LogCount("Terrain Ground: layerRuns"), before + 1);
    EXPECT_EQ(LogCount(c.says), saidBefore + 1);
    EXPECT_FALSE(TerrainTextureProbe::GetTextureMix({5.f, 0.f, 5.f}).has_value());
    // Removed so that the next case's probe cannot meet this terrain.
    engine->DestroyImmediate(t->gameObject());
  }
}

}  // namespace

