/*
 * Builds the primitive meshes and flat strips along a path, and resolves mesh names from values,
 * text and JSON. The shape functions add vertices through Builder, which orders each triangle to
 * face along its corner normals. Build picks a shape by name and computes its bounds;
 * Mesh::Primitive caches the result, and the codecs fetch theirs through it. Everyone who asks for
 * the same primitive therefore shares one Mesh, and a change to it shows for every holder.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder {
  Mesh& m;
  // Grows the three arrays together, so one index serves position, normal and uv.
  uint32_t Vert(Vector3 p, Vector3 n, Vector2 t) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(t);
    return static_cast<uint32_t>(m.vertices.size() - 1);
  }
  // Adds a triangle facing along the normals of its corners (winding fixed to match).
  void Tri(uint32_t a, uint32_t b, uint32_t c) {
    Vector3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    Vector3 want = m.normals[a] + m.normals[b] + m.normals[c];
    // Swapping two corners flips the cross product, so a negative dot means the order is
    // backwards. The normals must be set before this call.
    if (glm::dot(face, want) < 0) std::swap(b, c);
    m.triangles.insert(m.triangles.end(), {a, b, c});
  }
  // Corners go around the edge, since the split runs along a-c.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Tri(a, b, c);
    Tri(a, c, d);
  }
};

std::shared_ptr<Mesh> Cube() {
  // Each face has its own four vertices, 24 in all, because a corner shared by three faces could
  // not hold three normals.
  auto m = std::make_shared<Mesh>();
  Builder b{*m};
  const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : axes) {
    // Two in-plane directions of the face.
    Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : glm::normalize(glm::cross(Vector3(0, 1, 0), n));
    // For the +x face u is (0, 0, -1) and v is (0, 1, 0). The top and bottom take x as u, since
    // crossing up with their normal gives zero, which cannot be normalised.
    Vector3 v = glm::cross(n, u);
    uint32_t i[4];
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k)
      i[k] = b.Vert(0.5f * n + (corners[k].x - 0.5f) * u + (corners[k].y - 0.5f) * v, n, corners[k]);
    b.Quad(i[0], i[1], i[2], i[3]);
  }
  return m;
}

// One more vertex than cells per side: Plane's 10 cells give 121 vertices and 200 triangles, from
// -5 to 5 in x and z.
std::shared_ptr<Mesh> Grid(int cells, float size) {
  auto m = std::make_shared<Mesh>();
  Builder b{*m};
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      float fx = static_cast<float>(x) / cells, fz = static_cast<float>(z) / cells;
      b.Vert({(fx - 0.5f) * size, 0, (fz - 0.5f) * size}, {0, 1, 0}, {fx, fz});
    }
  const uint32_t w = static_cast<uint32_t>(cells + 1);
  for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
    for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x)
      b.Quad(z * w + x, z * w + x + 1, (z + 1) * w + x + 1, (z + 1) * w + x);
  return m;
}

std::shared_ptr<Mesh> QuadMesh() {
  auto m = std::make_shared<Mesh>();
  Builder b{*m};
  // Faces -z, towards a viewer looking along +z.
  const Vector3 n(0, 0, -1);
  uint32_t a = b.Vert({-0.5f, -0.5f, 0}, n, {0, 0}), c = b.Vert({0.5f, -0.5f, 0}, n, {1, 0});
  uint32_t d = b.Vert({0.5f, 0.5f, 0}, n, {1, 1}), e = b.Vert({-0.5f, 0.5f, 0}, n, {0, 1});
  b.Quad(a, c, d, e);
  return m;
}

// Rings of a surface of revolution around y: profile points (radius, y, normal in the r-y plane).
struct ProfilePoint {
  float r, y, nr, ny, v;
};
// Each ring has seg + 1 vertices: the last repeats the first position but with u 1 instead of 0,
// so the texture does not run backwards across the closing segment.
void Revolve(Builder& b, const std::vector<ProfilePoint>& prof, int seg) {
  // The mesh may already hold vertices, so indices count from here.
  const uint32_t base = static_cast<uint32_t>(b.m.vertices.size());
  for (const auto& p : prof)
    for (int s = 0; s <= seg; ++s) {
      float a = 2 * kPi * s / seg;
      Vector3 dir(std::sin(a), 0, std::cos(a));
      b.Vert({dir.x * p.r, p.y, dir.z * p.r}, glm::normalize(Vector3(dir.x * p.nr, p.ny, dir.z * p.nr)),
             {static_cast<float>(s) / seg, p.v});
    }
  const uint32_t w = static_cast<uint32_t>(seg + 1);
  for (uint32_t i = 0; i + 1 < prof.size(); ++i)
    for (uint32_t s = 0; s < static_cast<uint32_t>(seg); ++s) {
      // a lies on ring i and c on the next. The first triangle has two corners on ring i, the
      // second two on ring i + 1, so each collapses when that ring's radius is 0.
      uint32_t a = base + i * w + s, c = base + (i + 1) * w + s;
      // Skip triangles that collapse at a pole.
      if (prof[i].r > 1e-6f) b.Tri(a, a + 1, c + 1);
      if (prof[i + 1].r > 1e-6f) b.Tri(a, c + 1, c);
    }
}

std::shared_ptr<Mesh> Sphere() {
  auto m = std::make_shared<Mesh>();
  Builder b{*m};
  std::vector<ProfilePoint> prof;
  const int rings = 16;
  for (int i = 0; i <= rings; ++i) {
    float ang = -kPi / 2 + kPi * i / rings;
    prof.push_back({0.5f * std::cos(ang), 0.5f * std::sin(ang), std::cos(ang), std::sin(ang),
                    static_cast<float>(i) / rings});
  }
  // Rounding can leave the cosine slightly off zero at the ends; this puts all vertices of a pole
  // ring on one point.
  prof.front().r = prof.back().r = 0;
  Revolve(b, prof, 24);
  return m;
}

void Cap(Builder& b, float y, float ny, int seg) {
  // The cap has its own rim vertices with a flat normal, which keeps the edge to the side wall
  // sharp.
  uint32_t centre = b.Vert({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
  uint32_t first = static_cast<uint32_t>(b.m.vertices.size());
  for (int s = 0; s <= seg; ++s) {
    float a = 2 * kPi * s / seg;
    b.Vert({0.5f * std::sin(a), y, 0.5f * std::cos(a)}, {0, ny, 0}, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
  }
  for (uint32_t s = 0; s < static_cast<uint32_t>(seg); ++s) b.Tri(centre, first + s, first + s + 1);
}

std::shared_ptr<Mesh> Cylinder() {
  auto m = std::make_shared<Mesh>();
  Builder b{*m};
  const int seg = 24;
  // Two rings at y -1 and 1 with normals pointing straight out: 2 high, 1 across.
  Revolve(b, {{0.5f, -1, 1, 0, 0}, {0.5f, 1, 1, 0, 1}}, seg);
  Cap(b, 1, 1, seg);
  Cap(b, -1, -1, seg);
  return m;
}

std::shared_ptr<Mesh> Capsule() {
  auto m = std::make_shared<Mesh>();
  Builder b{*m};
  // From the bottom pole up: a half sphere at y -0.5, then one at y +0.5.
  std::vector<ProfilePoint> prof;
  const int rings = 8;
  for (int half = 0; half < 2; ++half)
    for (int i = 0; i <= rings; ++i) {
      // The first half ends and the second starts at angle 0, at y -0.5 and 0.5. Revolve joins
      // those two full-width rings, which makes the straight side without extra points.
      float ang = (half == 0 ? -kPi / 2 : 0.f) + (kPi / 2) * i / rings;
      float cy = half == 0 ? -0.5f : 0.5f;
      float y = cy + 0.5f * std::sin(ang);
      prof.push_back({0.5f * std::cos(ang), y, std::cos(ang), std::sin(ang), (y + 1.f) / 2.f});
    }
  prof.front().r = prof.back().r = 0;
  Revolve(b, prof, 24);
  return m;
}

// Returns null for an unknown name; the match is case-sensitive.
std::shared_ptr<Mesh> Build(std::string_view n) {
  std::shared_ptr<Mesh> m;
  if (n == "Cube") m = Cube();
  else if (n == "Plane") m = Grid(10, 10.f);
  else if (n == "Quad") m = QuadMesh();
  else if (n == "Sphere") m = Sphere();
  else if (n == "Cylinder") m = Cylinder();
  else if (n == "Capsule") m = Capsule();
  if (m) {
    m->name = std::string(n);
    m->RecalculateBounds();
  }
  return m;
}

}  // namespace

const std::vector<std::string>& Mesh::PrimitiveNames() {
  // Build does not read this list, so a new shape must be added in both places, and in the error
  // text of Load.
  static const std::vector<std::string> names = {"Cube", "Plane", "Quad", "Sphere", "Cylinder", "Capsule"};
  return names;
}

std::shared_ptr<Mesh> Mesh::Primitive(std::string_view name) {
  static std::mutex mu;
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
  // Held while building too, so two threads asking for one name get the same mesh. Unknown names
  // are not cached.
  std::lock_guard lock(mu);
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto m = Build(name);
  if (m) cache.emplace(std::string(name), m);
  return m;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3(0.f));
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    // A triangle that points past the vertices is skipped.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);  // length = 2 × area
    // Summed before normalising, so larger triangles weigh more in a shared vertex's normal.
    normals[a] += n, normals[b] += n, normals[c] += n;
  }
  for (Vector3& n : normals) {
    float l = glm::length(n);
    // Vertices without a usable sum, such as those in no triangle, point up.
    n = l > 1e-12f ? n / l : Vector3(0, 1, 0);
  }
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = Vector3(0.f);
    return;
  }
  // Starting from a vertex rather than zero keeps the origin out of the box of a mesh that lies
  // away from it.
  boundsMin = boundsMax = vertices[0];
  for (const Vector3& v : vertices) {
    boundsMin = glm::min(boundsMin, v);
    boundsMax = glm::max(boundsMax, v);
  }
}

std::shared_ptr<Mesh> Mesh::Strip(const std::vector<Vector3>& centre, float width, float vLength) {
  auto m = std::make_shared<Mesh>();
  m->name = "Strip";
  // A single point has no direction, so the mesh stays empty.
  if (centre.size() < 2) return m;
  Builder b{*m};
  float along = 0;
  for (size_t i = 0; i < centre.size(); ++i) {
    // Direction in x-z: the mean of the neighbouring segments.
    Vector3 d = centre[std::min(i + 1, centre.size() - 1)] - centre[i > 0 ? i - 1 : 0];
    // Height is dropped so the strip stays level across its width, even on a slope.
    d.y = 0;
    // Neighbours that coincide or lie straight above each other give no direction, and normalising
    // zero would spoil the vertices.
    if (glm::length(d) < 1e-6f) d = Vector3(0, 0, 1);
    d = glm::normalize(d);
    Vector3 right(d.z, 0, -d.x);  // left-handed: forward z, right x
    if (i > 0) along += glm::length(centre[i] - centre[i - 1]);
    // With vLength 4, a point 10 units along gets v 2.5. Zero or less leaves v as the plain
    // distance.
    float v = vLength > 0 ? along / vLength : along;
    b.Vert(centre[i] - right * (width / 2), {0, 1, 0}, {0, v});
    b.Vert(centre[i] + right * (width / 2), {0, 1, 0}, {1, v});
  }
  // Point i owns vertices 2i on the left and 2i + 1 on the right.
  for (uint32_t i = 0; i + 1 < centre.size(); ++i) b.Quad(2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
  // The upward normals above served to choose the winding; these replace them with ones that
  // follow the slope.
  m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

bool Codec<std::shared_ptr<Mesh>>::FromValue(const Value& v, std::shared_ptr<Mesh>& out, std::string& err) {
  if (auto* s = std::get_if<std::string>(&v)) return FromText(*s, out, err);
  // An empty value clears the mesh, as do the text "null" and a JSON null. The comma assigns
  // first, then returns true.
  if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
  err = "expected a mesh name, got " + codec::Describe(v);
  return false;
}

bool Codec<std::shared_ptr<Mesh>>::FromText(std::string_view s, std::shared_ptr<Mesh>& out, std::string& err) {
  if (s == "null") return out = nullptr, true;
  if (auto m = Mesh::Primitive(s)) return out = m, true;
  err = "unknown mesh \"" + std::string(s) + "\"";
  return false;
}

bool Codec<std::shared_ptr<Mesh>>::Load(const Json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx) {
  if (j.is_null()) return out = nullptr, true;
  if (!j.is_string()) return ctx.Fail("expected a mesh name, got " + codec::KindOf(j));
  if (auto m = Mesh::Primitive(j.get<std::string>())) return out = m, true;
  return ctx.Fail("unknown mesh \"" + j.get<std::string>() + "\" (Cube, Plane, Quad, Sphere, Cylinder, Capsule)");
}

}  // namespace eng
