#pragma once
// Triangle meshes: the built-in primitives and meshes generated in code (road strips from level data).
// Triangles wind clockwise seen from their front, so cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Codec.h"
#include "platform/core/Math.h"

namespace eng {

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<uint32_t> triangles;  // three indices per triangle

  // Object-space box around the vertices.
  Vector3 boundsMin{0.f}, boundsMax{0.f};

  // Area-weighted vertex normals from the triangles.
  void RecalculateNormals();
  void RecalculateBounds();
  // Call after changing the data so the renderer uploads it again.
  void MarkChanged() { ++version_; }
  uint64_t version() const { return version_; }

  // "Cube" (1 x 1 x 1), "Plane" (10 x 10 in x-z, facing up), "Quad" (1 x 1 in x-y, facing -z),
  // "Sphere" (radius 0.5), "Cylinder" and "Capsule" (radius 0.5, height 2). Shared; nullptr if unknown.
  static std::shared_ptr<Mesh> Primitive(std::string_view name);
  static const std::vector<std::string>& PrimitiveNames();
  // A flat strip facing up along the centre points (x-z), width wide; u runs across (0 left, 1 right),
  // v along the strip, one unit of v per vLength units of length.
  static std::shared_ptr<Mesh> Strip(const std::vector<Vector3>& centre, float width, float vLength = 10.f);

 private:
  uint64_t version_ = 1;
};

// A mesh field names a primitive in scene files: "mesh": "Cube".
template <>
struct Codec<std::shared_ptr<Mesh>> {
  static std::string Name() { return "mesh"; }
  static Value ToValue(const std::shared_ptr<Mesh>& m) { return m ? m->name : std::string(); }
  static bool FromValue(const Value& v, std::shared_ptr<Mesh>& out, std::string& err);
  static bool FromText(std::string_view s, std::shared_ptr<Mesh>& out, std::string& err);
  static bool Load(const Json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx);
  static void Copy(std::shared_ptr<Mesh>& d, const std::shared_ptr<Mesh>& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const std::shared_ptr<Mesh>&) { return {}; }
};

}  // namespace eng
