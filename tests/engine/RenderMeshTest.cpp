/*
 * Exercises what the renderer draws from: meshes, generated textures, materials, cameras, lights,
 * visibility callbacks and immediate-mode GUI output. The mesh and texture tests call static
 * functions and inspect the returned vertices or pixels without a test world. The fixture tests
 * build objects in a world, by hand with Make or from JSON through Load, then ask static lookups
 * such as the main camera or the sun which of them win. Those lookups depend on enabled state,
 * active state and hierarchy order, so the order in which a test creates and toggles components is
 * part of what it checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneFile.h"
#include "platform/render/Camera.h"
#include "platform/render/GUI.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureLibrary.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

// Expected figures for one primitive. The triangles field counts faces, so the index list must be
// three times as long: 12 for the cube means 36 indices.
struct PrimitiveCase {
  const char* name;
  size_t vertices, triangles;
  Vector3 size;  // bounds
  bool closed;   // normals must point away from the centre
};

class RenderMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(RenderMeshTest, PrimitiveIsWellFormed) {
  const PrimitiveCase& c = GetParam();
  auto m = Mesh::Primitive(c.name);
  // A fatal check, because everything below dereferences the mesh.
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->vertices.size(), c.vertices);
  EXPECT_EQ(m->triangles.size(), c.triangles * 3);
  // Also fatal: the loops below index normals by vertex number, so a shorter array would be read
  // past its end.
  ASSERT_EQ(m->normals.size(), m->vertices.size());
  ASSERT_EQ(m->uv.size(), m->vertices.size());
  // Uses the bounds stored on the mesh, so a primitive built without refreshing them fails even
  // when its vertices are right.
  Vector3 size = m->boundsMax - m->boundsMin;
  EXPECT_NEAR(size.x, c.size.x, 1e-4f);
  EXPECT_NEAR(size.y, c.size.y, 1e-4f);
  EXPECT_NEAR(size.z, c.size.z, 1e-4f);
  for (size_t i = 0; i < m->vertices.size(); ++i) {
    EXPECT_NEAR(glm::length(m->normals[i]), 1.f, 1e-4f) << c.name << " vertex " << i;
    // The test relies on the shape being centred on the origin, where a vertex position doubles as
    // its outward direction. A cube corner (0.5, 0.5, 0.5) with normal (0, 1, 0) gives 0.5. A
    // vertex at the origin has no outward direction and would give 0, so it is skipped.
    if (c.closed && glm::length(m->vertices[i]) > 1e-4f) {
      EXPECT_GT(glm::dot(m->normals[i], m->vertices[i]), 0.f) << c.name << " normal points inward at " << i;
    }
  }
  for (size_t t = 0; t < m->triangles.size(); t += 3) {
    uint32_t a = m->triangles[t], b = m->triangles[t + 1], d = m->triangles[t + 2];
    // The indices are checked before they are used as subscripts in the next statement.
    ASSERT_LT(std::max({a, b, d}), m->vertices.size());
    // The length of this cross product is twice the triangle's area, so repeated or collinear
    // corners give about zero. Its direction depends on the winding, which the last check of the
    // loop relies on.
    Vector3 face = glm::cross(m->vertices[b] - m->vertices[a], m->vertices[d] - m->vertices[a]);
    ASSERT_GT(glm::length(face), 1e-8f) << c.name << " degenerate triangle " << t / 3;
    // Clockwise from the front: the face normal agrees with the surface normals.
    EXPECT_GT(glm::dot(face, m->normals[a] + m->normals[b] + m->normals[d]), 0.f) << c.name << " triangle " << t / 3;
  }
}

// Counts are left as products where that shows the grid. The sphere has 17 * 25 = 425 vertices and
// 24 * 16 * 2 - 48 = 720 triangles: the 48 are one for each of 24 columns at each of two poles,
// where a triangle would have no area and fail the degenerate check.
INSTANTIATE_TEST_SUITE_P(Primitives, RenderMeshTest,
                         ::testing::Values(PrimitiveCase{"Cube", 24, 12, {1, 1, 1}, true},
                                           PrimitiveCase{"Plane", 121, 200, {10, 0, 10}, false},
                                           PrimitiveCase{"Quad", 4, 2, {1, 1, 0}, false},
                                           PrimitiveCase{"Sphere", 17 * 25, 24 * 16 * 2 - 48, {1, 1, 1}, true},
                                           PrimitiveCase{"Cylinder", 2 * 25 + 2 * 26, 48 + 48, {1, 2, 1}, true},
                                           PrimitiveCase{"Capsule", 18 * 25, 17 * 24 * 2 - 48, {1, 2, 1}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderMesh, FlatFacesPointTheWayTheQuadAndPlaneFace) {
  EXPECT_EQ(Mesh::Primitive("Quad")->normals[0], Vector3(0, 0, -1));
  EXPECT_EQ(Mesh::Primitive("Plane")->normals[0], Vector3(0, 1, 0));
  // An unknown name gives null, not a substitute shape, which lets the scene loader's tests below
  // expect an error for the same name.
  EXPECT_EQ(Mesh::Primitive("Teapot"), nullptr);
}

TEST(RenderMesh, RecalculatedNormalsAverageTheFacesAVertexTouches) {
  // Two triangles folded along the x axis: one facing up, one facing -z.
  Mesh m;
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
  // The winding decides the facing. For 0, 2, 1 the cross product (0,0,1) x (1,0,0) is (0,1,0),
  // up; for 0, 3, 1 it is (0,1,0) x (1,0,0) = (0,0,-1). Swapping two indices of a triangle would
  // flip its normal.
  m.triangles = {0, 2, 1, 0, 3, 1};
  m.RecalculateNormals();
  EXPECT_NEAR(m.normals[2].y, 1.f, 1e-5f);                     // only the upward face
  EXPECT_NEAR(m.normals[3].z, -1.f, 1e-5f);                    // only the facing one
  // Vertex 0 lies on the fold and gets the sum of (0,1,0) and (0,0,-1), about (0, 0.707, -0.707)
  // once normalised. With equal areas the result is the same whether or not faces are weighted by
  // size.
  Vector3 shared = glm::normalize(Vector3(0, 1, -1));          // both, equal areas
  EXPECT_NEAR(glm::distance(m.normals[0], shared), 0.f, 1e-5f);
  // The version must rise on a recalculation even though the normals come out the same.
  uint64_t v = m.version();
  m.RecalculateNormals();
  EXPECT_GT(m.version(), v);
}

TEST(RenderMesh, RoadStripFollowsItsCentreLine) {
  // Width 4, with the texture repeating every 10 units of length. Each of the three points gives a
  // left and a right vertex, 6 in all, and each of the two segments gives two triangles, 12
  // indices.
  auto m = Mesh::Strip({{0, 0, 0}, {0, 0, 10}, {10, 0, 20}}, 4.f, 10.f);
  ASSERT_EQ(m->vertices.size(), 6u);
  EXPECT_EQ(m->triangles.size(), 12u);
  for (const Vector3& n : m->normals) EXPECT_NEAR(n.y, 1.f, 1e-5f);
  // Across the first point: left at -x, right at +x, 4 apart.
  EXPECT_NEAR(m->vertices[0].x, -2.f, 1e-5f);
  EXPECT_NEAR(m->vertices[1].x, 2.f, 1e-5f);
  EXPECT_FLOAT_EQ(m->uv[0].x, 0.f);
  EXPECT_FLOAT_EQ(m->uv[1].x, 1.f);
  // v counts length: 10 units in, one tile.
  EXPECT_NEAR(m->uv[2].y, 1.f, 1e-5f);
  // Vertex 4 is the left one at the third point. The second segment is sqrt(10² + 10²) = 14.14
  // long, so v is 1 + 1.414 = 2.414, measured along the centre line and not along the strip's
  // edge.
  EXPECT_NEAR(m->uv[4].y, 1.f + std::sqrt(200.f) / 10.f, 1e-4f);
  // One point has no direction to follow, yet the result is still a mesh, just without triangles.
  EXPECT_TRUE(Mesh::Strip({{0, 0, 0}}, 4.f)->triangles.empty());
}

TEST(RenderTextures, EveryNamedTextureIsGeneratedAndShapesAreCutOut) {
  for (const std::string& n : TextureLibrary::Names()) {
    const TextureImage* t = TextureLibrary::Get(n);
    ASSERT_NE(t, nullptr) << n;
    EXPECT_EQ(t->rgba.size(), static_cast<size_t>(t->width * t->height * 4)) << n;
  }
  const TextureImage* c = TextureLibrary::Get("ui_circle");
  // Pixels are four bytes each, row after row, with alpha last. In an image 64 wide, pixel (2, 1)
  // would have its alpha at (64 + 2) * 4 + 3 = 267.
  auto alpha = [&](int x, int y) { return c->rgba[static_cast<size_t>((y * c->width + x) * 4 + 3)]; };
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(c->width / 2, c->height / 2), 255);
  EXPECT_EQ(TextureLibrary::Get("marble"), nullptr);
  // Surfaces tile, UI shapes do not.
  EXPECT_TRUE(TextureLibrary::Get("asphalt")->repeat);
  EXPECT_FALSE(c->repeat);
}

TEST(RenderTextures, PromotedGamesHaveOpaquePicturesAndTheSpeakerShowsWhenMuted) {
  for (int i = 0; i < 5; ++i) {
    for (const std::string kind : {"game_icon_", "game_banner_"}) {
      const TextureImage* t = TextureLibrary::Get(kind + std::to_string(i));
      ASSERT_NE(t, nullptr) << kind << i;
      EXPECT_FALSE(t->repeat);
      int see = 0, colours = 0;
      // The first pixel is the reference colour. A picture passes only if more than a quarter of
      // its pixels differ from it.
      uint8_t first[3] = {t->rgba[0], t->rgba[1], t->rgba[2]};
      for (size_t p = 0; p < t->rgba.size(); p += 4) {
        see += t->rgba[p + 3] < 255;
        colours += t->rgba[p] != first[0] || t->rgba[p + 1] != first[1] || t->rgba[p + 2] != first[2];
      }
      EXPECT_EQ(see, 0) << kind << i;               // a picture, not a cut-out shape
      EXPECT_GT(colours, t->width * t->height / 4);  // and not one flat colour
    }
  }
  EXPECT_GT(TextureLibrary::Get("game_banner_0")->width, TextureLibrary::Get("game_banner_0")->height);
  // The two speakers share the cone; the waves or the cross on the right tell them apart.
  const TextureImage* on = TextureLibrary::Get("ui_speaker");
  const TextureImage* off = TextureLibrary::Get("ui_speaker_off");
  ASSERT_TRUE(on && off);
  // Here v runs upward while rows are stored from the top, hence 1 - v. Keep u below 1 and v above
  // 0: u = 1 would give x = width and v = 0 would give y = height, both one past the end.
  auto alpha = [](const TextureImage* t, float u, float v) {
    int x = static_cast<int>(u * t->width), y = static_cast<int>((1.f - v) * t->height);
    return t->rgba[static_cast<size_t>((y * t->width + x) * 4 + 3)];
  };
  EXPECT_EQ(alpha(on, 0.4f, 0.5f), 255);
  EXPECT_EQ(alpha(off, 0.4f, 0.5f), 255);
  // This spot lies in a gap between the waves but on the cross, so it alone separates the two
  // images.
  EXPECT_EQ(alpha(on, 0.74f, 0.5f), 0);
  EXPECT_EQ(alpha(off, 0.74f, 0.5f), 255);
}

class RenderWorldTest : public test::TestWorld {
 protected:
  // Loads the JSON as a scene and returns the error text, which is empty on success.
  std::string Load(const std::string& text) {
    return engine->LoadSceneWith("T", [&](const std::string&, Scene& into) { return SceneFiles::LoadText(text, "t.json", into); });
  }
};

TEST_F(RenderWorldTest, SceneFilesDescribeMeshesAndMaterials) {
  ASSERT_EQ(Load(R"({"objects": [{"name": "Road", "components": [
      {"type": "MeshFilter", "fields": {"mesh": "Plane"}},
      {"type": "MeshRenderer", "fields": {"materials": [
        {"color": [0.5, 0.5, 0.5], "texture": "road", "scale": [1, 8]}, {"texture": "grass"}]}}]}]})"),
            "");
  GameObject* road = GameObject::Find("Road");
  ASSERT_NE(road, nullptr);
  // The comparison is by pointer, so Primitive must hand out one shared Plane. Changing that mesh
  // in place would therefore change it for every object that uses it.
  EXPECT_EQ(road->GetComponent<MeshFilter>()->mesh, Mesh::Primitive("Plane"));
  auto* r = road->GetComponent<MeshRenderer>();
  ASSERT_EQ(r->materials.size(), 2u);
  EXPECT_EQ(r->material().mainTexture, "road");
  // The file gives three numbers, and alpha is filled in as 1.
  EXPECT_EQ(r->material().color, (Color{0.5f, 0.5f, 0.5f, 1.f}));
  EXPECT_EQ(r->material().mainTextureScale, Vector2(1, 8));
  EXPECT_EQ(r->materials[1].mainTextureOffset, Vector2(0, 0));
}

TEST_F(RenderWorldTest, BadMeshesAndMaterialsAreLoadErrors) {
  struct Case {
    const char* component;
    const char* fields;
    const char* message;
  };
  const Case cases[] = {
      {"MeshFilter", R"({"mesh": "Teapot"})", "unknown mesh \"Teapot\""},
      {"MeshFilter", R"({"mesh": 3})", "expected a mesh name"},
      {"MeshRenderer", R"({"materials": [{"texture": "marble"}]})", "unknown texture \"marble\""},
      {"MeshRenderer", R"({"materials": [{"colour": [1, 0, 0]}]})", "unknown material key \"colour\""},
      {"MeshRenderer", R"({"materials": ["red"]})", "expected a material object"},
  };
  for (const Case& c : cases) {
    std::string err = Load(std::string(R"({"objects": [{"name": "X", "components": [{"type": ")") + c.component +
                           R"(", "fields": )" + c.fields + "}]}]}");
    // Searches for the message inside the error, so the loader is free to add context around it.
    EXPECT_NE(err.find(c.message), std::string::npos) << c.fields << " gave: " << err;
  }
}

TEST_F(RenderWorldTest, MainCameraIsTheEnabledOneTaggedSo) {
  GameObject* a = Make("Side");
  a->AddComponent<Camera>()->depth = 2;
  GameObject* b = Make("Main");
  b->tag = "MainCamera";
  auto* cam = b->AddComponent<Camera>();
  cam->depth = -1;
  EXPECT_EQ(Camera::main(), cam);
  auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 2u);
  // Ascending depth: -1 comes before 2, although the other camera was created first.
  EXPECT_EQ(all[0], cam);  // by depth
  cam->set_enabled(false);
  // The untagged camera is still enabled but does not stand in for the main one.
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderWorldTest, TiesKeepHierarchyOrderWhateverOrderTheyWereEnabledIn) {
  GameObject* first = Make("First");
  GameObject* second = Make("Second");
  auto* camA = first->AddComponent<Camera>();
  auto* camB = second->AddComponent<Camera>();
  auto* sunA = first->AddComponent<Light>();
  auto* sunB = second->AddComponent<Light>();
  // Brighter than both suns, so a search that forgot to check the light's type would pick it.
  auto* lamp = Make("Lamp")->AddComponent<Light>();
  lamp->type = LightType::Point;
  lamp->intensity = 5.f;
  // The first ones enabled last.
  camA->set_enabled(false);
  // Re-enabling would move the camera to the end of a list kept in order of enabling, so this
  // tells hierarchy order from enabling order.
  camA->set_enabled(true);
  sunA->set_enabled(false);
  sunA->set_enabled(true);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{camA, camB}));
  EXPECT_EQ(Light::Sun(), sunA) << "equally bright: the first in the hierarchy";
  sunB->intensity = 2.f;
  EXPECT_EQ(Light::Sun(), sunB) << "the brightest directional light";
  second->SetActive(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{camA}));
  EXPECT_EQ(Light::Sun(), sunA);
  first->SetActive(false);
  EXPECT_TRUE(Camera::allCameras().empty());
  EXPECT_EQ(Light::Sun(), nullptr) << "a point light does not light the world";
}

TEST_F(RenderWorldTest, CameraLooksDownItsForwardAxis) {
  GameObject* go = Make("Cam");
  auto* cam = go->AddComponent<Camera>();
  go->transform()->SetPosition({0, 0, -10});
  Matrix4 vp = cam->projectionMatrix(16.f / 9.f) * cam->worldToCameraMatrix();
  auto ndc = [&](Vector3 p) {
    // The view matrix applies first, then the projection, then the divide by w. Points level with
    // the camera, here at z = -10, would have a w of zero and cannot be passed in.
    Vector4 c = vp * Vector4(p, 1);
    return Vector3(c) / c.w;
  };
  EXPECT_NEAR(ndc({0, 0, 0}).x, 0.f, 1e-5f);
  EXPECT_GT(ndc({1, 0, 0}).x, 0.f);   // right is right
  EXPECT_GT(ndc({0, 1, 0}).y, 0.f);   // up is up
  EXPECT_LT(ndc({0, 0, 0}).z, ndc({0, 0, 50}).z);  // farther is deeper
  EXPECT_GT(std::fabs(ndc({0, 0, 0}).z), 0.f);
  // Turned 90 degrees about y, the camera looks along +x.
  go->transform()->SetEulerAngles({0, 90, 0});
  go->transform()->SetPosition({0, 0, 0});
  // The product is a snapshot and must be rebuilt after the transform moves.
  vp = cam->projectionMatrix(1.f) * cam->worldToCameraMatrix();
  Vector4 ahead = vp * Vector4(10, 0, 0, 1);
  // Checked before dividing, since a point straight behind the camera would also come out at x =
  // 0.
  EXPECT_GT(ahead.w, 0.f);
  EXPECT_NEAR(ahead.x / ahead.w, 0.f, 1e-4f);
}

// Counts the callbacks it receives, so a test can tell one call from two.
struct VisibilityProbe : Component {
  int seen = 0, lost = 0, guis = 0;
  void OnBecameVisible() override { ++seen; }
  void OnBecameInvisible() override { ++lost; }
  void OnGUI() override { ++guis; }
};

TEST_F(RenderWorldTest, VisibilityChangesAreReportedOnce) {
  GameObject* go = Make("Car");
  auto* probe = go->AddComponent<VisibilityProbe>();
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetVisible(true);
  // Setting the same state again must not repeat the callback, hence one count below.
  r->SetVisible(true);
  EXPECT_TRUE(r->isVisible);
  EXPECT_EQ(probe->seen, 1);
  r->set_enabled(false);  // a hidden renderer is seen by no camera
  EXPECT_FALSE(r->isVisible);
  EXPECT_EQ(probe->lost, 1);
}

TEST_F(RenderWorldTest, GuiPassReachesEnabledComponentsOfActiveObjectsOnly) {
  auto* on = Make("On")->AddComponent<VisibilityProbe>();
  auto* off = Make("Off")->AddComponent<VisibilityProbe>();
  off->set_enabled(false);
  GameObject* hidden = Make("Hidden");
  // The child is itself active and enabled; only its parent is switched off.
  auto* child = Make("Child", hidden->transform())->AddComponent<VisibilityProbe>();
  hidden->SetActive(false);
  GUI::RunPass();
  EXPECT_EQ(on->guis, 1);
  EXPECT_EQ(off->guis, 0);
  EXPECT_EQ(child->guis, 0);
}

TEST_F(RenderWorldTest, GuiBoxesAreCollectedPerPass) {
  struct Meter : Component {
    void OnGUI() override { GUI::Box(Rect(90, 100, 200, 40), "30.00 | QSetting: High"); }
  };
  Make("Meter")->AddComponent<Meter>();
  GUI::RunPass();
  // The second pass replaces the first one's commands. If they piled up, the size below would be
  // 2.
  GUI::RunPass();
  ASSERT_EQ(GUI::commands().size(), 1u);
  EXPECT_EQ(GUI::commands()[0].kind, GUI::Kind::Box);
  EXPECT_EQ(GUI::commands()[0].rect.width, 200.f);
  EXPECT_EQ(GUI::commands()[0].text, "30.00 | QSetting: High");
}

TEST_F(RenderWorldTest, NoticesLastTheirSecondsOfRealTime) {
  GUI::ShowNotice("Link: https://example.com", 1.f);
  Seconds(0.5f);
  GUI::ShowNotice("Shared", 3.f);
  ASSERT_EQ(GUI::ActiveNotices(), (std::vector<std::string>{"Link: https://example.com", "Shared"}));
  // Now at 1.1 s: the link, due to end at 1.0, is gone, while the second notice, shown at 0.5 for
  // 3 seconds, runs until 3.5.
  Seconds(0.6f);
  EXPECT_EQ(GUI::ActiveNotices(), std::vector<std::string>{"Shared"});
  Seconds(3.f);
  EXPECT_TRUE(GUI::ActiveNotices().empty());
}

}  // namespace
}  // namespace eng
