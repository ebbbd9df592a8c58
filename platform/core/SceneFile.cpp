// Scene, prefab and data-asset files.
//
// Scene or prefab file (a prefab file holds exactly one root object):
//   {"objects": [OBJECT, ...]}
// OBJECT:
//   {"name": "Canvas",                                  required
//    "tag": "Untagged", "layer": 0, "active": true,     optional, these are the defaults
//    "transform": {"position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z]}   local values
//    or "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "anchoredPosition": [x, y],
//                "sizeDelta": [w, h], "rotation": [ex, ey, ez], "scale": [x, y, z]}      a UI object
//    "components": [{"type": "Menu", "enabled": true, "fields": {"Speed": 3}}, ...],
//    "children": [OBJECT, ...]}
//   or an instance of a prefab, optionally renamed, (de)activated or moved:
//   {"prefab": "prefabs/x", "overrides": {"name": "X2", "active": false, "transform": {...}}}
// Field values: true/false, numbers, texts, lists; vectors and colours are lists of numbers; an
//   enum is one of its registered values, as a number (what the generators write) or its name;
//   {"ref": "A/B/C", "component": "Text"}  an object of the same file by its path of names from one
//       of the file's roots; "component" picks a component on it, else the field's type decides
//       (GameObject, Transform, or the first component of that type);
//   {"asset": "prefabs/buses/Bus3"}        assets/prefabs/buses/Bus3.json: a prefab template or a
//       data asset, built once and kept for the run;
//   events: [{"ref": "A/B", "component": "Menu", "method": "Play", "arg": 3}, ...] ("arg" optional;
//       without "component" the first component of the object that has the method is called, and
//       {"ref": "A/B", "method": "SetActive", "arg": true} switches the object itself on or off).
// Data asset file: {"type": "SceneNameAsset", "fields": {...}}.
// Build list: assets/build.json {"scenes": ["Name", ...], "layers": {"Name": number, ...}}; scene files
// are assets/scenes/Name.json. The layers are compiled in from the same file, so here they are only
// checked: scene files written for other layer numbers would put objects on the wrong layers.
//
// Objects are built inactive, fields are read once every object of the file exists (so references
// can point forward), and an error destroys everything built from the file. Errors read
// "FILE: /json/pointer: what is wrong". Awake and OnEnable are left to the engine.
#include "platform/core/SceneFile.h"
#include "LayerNames.h"
#include "SourceDir.h"

#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace eng {

namespace {

// Root objects start at depth 0; each child level adds one, and each prefab instance adds one
// more. The limit also bounds the recursion of BuildObject().
constexpr int kMaxDepth = 200;  // deeper trees are a broken file, not a scene

// A function static, so it exists from the first call on; SetAssetRoot() changes the folder
// through the returned reference.
std::string& RootDir() {
  static std::string dir = BUSRACE_SOURCE_DIR "/assets";
  return dir;
}

// State shared by all loads, keyed by asset path without the root folder and ".json". The first
// three maps keep finished results. The other three name what is in progress, and an entry is
// removed when its build ends, so that cycles are found instead of recursing without end.
struct Caches {
  // Shared, so a document that a load is still reading stays valid even when the map drops it.
  std::unordered_map<std::string, std::shared_ptr<const Json>> docs;
  // The cache does not own the templates: once the engine has destroyed one, Prefab() finds null
  // here and builds it anew.
  std::unordered_map<std::string, Ptr<GameObject>> prefabs;
  // Owns the data assets. DataAsset() hands out plain pointers to them, valid until ClearCache().
  std::unordered_map<std::string, std::unique_ptr<Object>> assets;
  // Templates being built: their root once it exists, so assets that refer back can be served.
  std::unordered_map<std::string, GameObject*> building;
  // Data assets whose fields are being read. They are not in assets yet, so without this mark a
  // cycle would start the same build again.
  std::unordered_set<std::string> assetsBuilding;
  // Prefabs of which an instance is being built. A path met a second time is a cycle: A holding B
  // holding A stops at the inner A.
  std::unordered_set<std::string> instancing;
};
Caches& caches() {
  static Caches c;
  return c;
}

// JSON Pointer escapes: the key "a/b" becomes "a~1b", so that it does not read as two steps, and
// "~" becomes "~0", so that a literal "~1" in a key stays distinct.
void AppendEscaped(std::string& out, std::string_view key) {
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
}
// For keys that come from the file. The fixed key names hold neither "~" nor "/" and go into the
// pointer as they are.
std::string EscapePointer(std::string_view key) {
  std::string s;
  AppendEscaped(s, key);
  return s;
}

std::string AssetFile(const std::string& path) { return RootDir() + "/" + path + ".json"; }

// False only when the file cannot be opened. An empty file gives true and an empty text, which
// Parse() then reports as not being JSON.
bool ReadFile(const std::string& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = std::move(ss).str();
  return true;
}

// Empty on success.
std::string Parse(const std::string& text, const std::string& file, Json& out) {
  try {
    out = Json::parse(text);
  } catch (const Json::exception& e) {
    std::string what = e.what();
    // The library's messages start with a tag such as "[json.exception.parse_error.101] "; only
    // the text after it is kept.
    if (auto p = what.find("] "); p != std::string::npos) what.erase(0, p + 2);
    return file + ": /: not JSON: " + what;
  }
  return {};
}

// Asset paths stay inside the assets folder.
bool ValidAssetPath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.back() == '/') return false;
  size_t start = 0;
  // For "a/b" the segments are "a" (0 to 1) and "b" (2 to 3); start is then 4, past the size of 3,
  // and the loop ends. "a/../b" fails at its second segment and "a//b" at the empty one.
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    std::string_view seg(p.data() + start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    start = end + 1;
  }
  return true;
}

// Gives the parsed file for an asset path, from the cache if it is there. On failure it returns
// null and fills err; failures are not cached, so a later call reads the file again. The document
// is const because it is shared and contexts keep pointers into it while they work.
std::shared_ptr<const Json> Doc(const std::string& path, std::string& err) {
  Caches& c = caches();
  if (auto it = c.docs.find(path); it != c.docs.end()) return it->second;
  if (!ValidAssetPath(path)) {
    err = "\"" + path + "\" is not an asset path (names below the assets folder, no .json)";
    return nullptr;
  }
  const std::string file = AssetFile(path);
  std::string text;
  if (!ReadFile(file, text)) {
    err = file + ": /: the file cannot be read";
    return nullptr;
  }
  auto doc = std::make_shared<Json>();
  if (err = Parse(text, file, *doc); !err.empty()) return nullptr;
  c.docs.emplace(path, doc);
  return doc;
}

}  // namespace

// Everything built into one scene by one load: the roots it made, for cleanup and for the final
// activation.
class SceneBuild {
 public:
  explicit SceneBuild(Scene& s) : scene(s) {}
  struct Root {
    GameObject* go;
    bool active;
  };
  Scene& scene;
  std::vector<Root> roots;

  // Destroys the roots, newest first. Children need no entry of their own since they hang below a
  // root, which is why Made() records only objects without a parent.
  void Abort() {
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) Engine::Get().DestroyImmediate(it->go);
    roots.clear();
  }
  // Gives each root the active flag that its file or an override asked for. Has to come last,
  // after every field has been read without an error.
  void Finish() {
    for (const Root& r : roots) SceneFiles::SetActiveSilently(r.go, r.active);
  }
  static void SetActive(GameObject* go, bool active) { SceneFiles::SetActiveSilently(go, active); }
};

namespace {

// The reading of one file. Nested prefab instances get their own, since their references are
// relative to their own file.
class FileContext : public LoadContext {
 public:
  FileContext(SceneBuild* b, std::string f) : build(b), file(std::move(f)) {}

  SceneBuild* build;  // null for data assets: they hold no objects
  std::string file;
  std::string error;

  // Keeps only the first error, with the pointer as it stands at that moment, so it has to be
  // called while the scope of the bad member is open. It always returns false, which allows
  // "return Fail(...)" and, where a pointer is returned, "return Fail(...), nullptr". A layer of
  // 32 on the first object gives "FILE: /objects/0/layer: a layer is 0 to 31, got 32".
  bool Fail(const std::string& message) override {
    if (error.empty()) error = file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + message;
    return false;
  }

  Object* Resolve(const Json& j, const std::type_info& wanted) override;

  // The members of j named in names (null when absent), in one pass; any other member is an error.
  template <size_t N>
  bool Members(const Json& j, const std::array<std::string_view, N>& names, std::array<const Json*, N>& out) {
    // out follows the order of names, so callers index it by the position of a name. The results
    // point into j, which has to outlive them. j must be an object, since key() throws for other
    // kinds; callers test that first to give a better message.
    out.fill(nullptr);
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& k = it.key();
      size_t i = 0;
      while (i < N && names[i] != k) ++i;
      if (i == N) return UnknownKey(k);
      out[i] = &it.value();
    }
    return true;
  }

  // {"objects": [...]}; the list, or null after Fail. Leaves the pointer at /objects.
  const Json* Objects(const Json& doc) {
    if (!doc.is_object()) return Fail("expected {\"objects\": [...]}, got " + codec::KindOf(doc)), nullptr;
    std::array<const Json*, 1> m;
    if (!Members<1>(doc, {"objects"}, m)) return nullptr;
    if (!m[0]) return Fail("\"objects\" is missing"), nullptr;
    pointer += "/objects";
    if (!m[0]->is_array()) return Fail("expected a list of objects, got " + codec::KindOf(*m[0])), nullptr;
    return m[0];
  }

  GameObject* BuildObject(const Json& j, Transform* parent, int depth, bool fileRoot);
  bool RunPending();

 private:
  // A field read once every object of the file exists.
  struct Pending {
    Component* component;
    const FieldInfo* field;
    // value and key point into the parsed document, which therefore has to live until RunPending()
    // is done.
    const Json* value;
    const std::string* key;
    // An index, not a pointer, because the vector grows and may move its strings while further
    // components are read. The text is stored once per component, not once per field.
    size_t fieldsPointer;  // index into fieldsPointers_
  };
  // Where the path of a "ref" starts. Only the objects at the top of this file are listed, so a
  // path in a prefab file cannot lead to objects around the instance.
  std::vector<std::pair<std::string, GameObject*>> roots_;  // by the names written in the file
  std::vector<Pending> pending_;
  std::vector<std::string> fieldsPointers_;  // pointer of each component's "fields"

  GameObject* BuildInstance(const Json* prefab, const Json* overrides, Transform* parent, int depth, bool fileRoot);
  bool ReadComponents(const Json& list, GameObject* go);
  bool ApplyTransform(const Json& j, Transform* t);
  bool ApplyRect(const Json& j, RectTransform* t);
  GameObject* FindPath(const std::string& path);
  // what names the object in messages: its path, or the prefab's.
  Object* PickOn(GameObject* go, const std::string& path, bool prefab, const std::type_info& wanted,
                 const Json* component);
  void Made(GameObject* go, Transform* parent, bool active, bool fileRoot, const std::string& name);

  bool UnknownKey(const std::string& key) {
    codec::PointerScope k(*this, EscapePointer(key));
    return Fail("unknown key \"" + key + "\"");
  }
  // Runs read on a member that is present, with the pointer at its key.
  template <class F>
  bool Read(const Json* v, std::string_view key, F&& read) {
    // An absent member counts as success and leaves the target untouched; that is how defaults
    // survive.
    if (!v) return true;
    codec::PointerScope k(*this, key);
    return read(*v);
  }
  bool Floats(const Json* v, std::string_view key, float* out, int n) {
    return Read(v, key, [&](const Json& j) { return codec::LoadFloats(j, out, n, *this); });
  }
};

// Registers a freshly made object: roots of the scene stay inactive until the whole load worked.
void FileContext::Made(GameObject* go, Transform* parent, bool active, bool fileRoot, const std::string& name) {
  // parent and fileRoot are separate questions. The root of a prefab placed below a parent has
  // both, so it goes into roots_ of its own file's context but not into build->roots.
  if (!parent) {
    SceneBuild::SetActive(go, false);
    // The wanted flag waits here for Finish(); the overrides of an instance can still change it
    // until then.
    build->roots.push_back({go, active});
  } else {
    SceneBuild::SetActive(go, active);
  }
  if (fileRoot) roots_.emplace_back(name, go);
}

GameObject* FileContext::BuildObject(const Json& j, Transform* parent, int depth, bool fileRoot) {
  if (depth > kMaxDepth) return Fail("objects nest more than " + std::to_string(kMaxDepth) + " deep"), nullptr;
  if (!j.is_object()) return Fail("expected an object, got " + codec::KindOf(j)), nullptr;
  // The order has to match names below. Everything before kPrefab is a member of an ordinary
  // object, and the loop over i < kPrefab rejects exactly those on an instance, so a new ordinary
  // member belongs before kPrefab.
  enum { kName, kTag, kLayer, kActive, kTransform, kRect, kComponents, kChildren, kPrefab, kOverrides, kCount };
  static constexpr std::array<std::string_view, kCount> names = {
      "name", "tag", "layer", "active", "transform", "rect", "components", "children", "prefab", "overrides"};
  std::array<const Json*, kCount> m;
  if (!Members(j, names, m)) return nullptr;
  if (m[kPrefab]) {
    for (int i = 0; i < kPrefab; ++i)
      if (m[i]) {
        codec::PointerScope k(*this, names[i]);
        return Fail("a prefab instance takes only \"prefab\" and \"overrides\", not \"" + std::string(names[i]) + "\""),
               nullptr;
      }
    return BuildInstance(m[kPrefab], m[kOverrides], parent, depth, fileRoot);
  }
  if (m[kOverrides]) {
    codec::PointerScope k(*this, "overrides");
    return Fail("\"overrides\" belong to a prefab instance"), nullptr;
  }

  // The defaults of the file format, kept when a key is absent. These values are read and checked
  // before the object is made, so an error in them leaves nothing of this object behind.
  std::string name, tag = "Untagged";
  int layer = 0;
  bool active = true;
  if (!m[kName]) return Fail("\"name\" is missing"), nullptr;
  if (!Read(m[kName], "name", [&](const Json& v) { return Codec<std::string>::Load(v, name, *this); }) ||
      !Read(m[kTag], "tag", [&](const Json& v) { return Codec<std::string>::Load(v, tag, *this); }) ||
      !Read(m[kActive], "active", [&](const Json& v) { return Codec<bool>::Load(v, active, *this); }) ||
      !Read(m[kLayer], "layer", [&](const Json& v) {
        if (!Codec<int>::Load(v, layer, *this)) return false;
        return (layer >= 0 && layer <= 31) || Fail("a layer is 0 to 31, got " + std::to_string(layer));
      }))
    return nullptr;
  const bool rect = m[kRect] != nullptr;
  if (rect && m[kTransform]) {
    codec::PointerScope k(*this, "rect");
    return Fail("an object has a \"transform\" or a \"rect\", not both"), nullptr;
  }

  // Whether this is a UI object is passed at creation, and rectTransform() is used below only when
  // it was. A child is given its parent, a root the scene.
  GameObject* go = Engine::Get().CreateObject(name, parent, rect, parent ? nullptr : &build->scene);
  // Registered before anything else can fail, so that Abort() reaches the object when its
  // transform, a component or a child turns out to be bad.
  Made(go, parent, active, fileRoot, name);
  go->tag = std::move(tag);
  go->layer = layer;
  if (!Read(m[kTransform], "transform", [&](const Json& v) { return ApplyTransform(v, go->transform()); }) ||
      !Read(m[kRect], "rect", [&](const Json& v) { return ApplyRect(v, go->rectTransform()); }) ||
      !Read(m[kComponents], "components", [&](const Json& v) { return ReadComponents(v, go); }))
    return nullptr;
  bool ok = Read(m[kChildren], "children", [&](const Json& v) {
    if (!v.is_array()) return Fail("expected a list of objects, got " + codec::KindOf(v));
    for (size_t i = 0; i < v.size(); ++i) {
      codec::PointerScope k(*this, i);
      // Children are not file roots: a path reaches them through the names of their parents.
      if (!BuildObject(v[i], go->transform(), depth + 1, false)) return false;
    }
    return true;
  });
  return ok ? go : nullptr;
}

GameObject* FileContext::BuildInstance(const Json* prefab, const Json* overrides, Transform* parent, int depth,
                                       bool fileRoot) {
  std::string path;
  GameObject* go = nullptr;
  {
    // This scope closes with the block, so errors in the overrides further down are reported under
    // "/overrides" and not under "/prefab".
    codec::PointerScope k(*this, "prefab");
    if (!prefab->is_string()) return Fail("expected a prefab path, got " + codec::KindOf(*prefab)), nullptr;
    path = prefab->get<std::string>();
    std::string err;
    auto doc = Doc(path, err);
    if (!doc) return Fail(err), nullptr;
    Caches& c = caches();
    if (c.instancing.count(path)) return Fail("prefab \"" + path + "\" contains itself"), nullptr;
    // No return may stand between this insert and the erase below, or the path would stay marked
    // and later instances of the prefab would be refused as cycles. Errors set go to null instead.
    c.instancing.insert(path);
    // Same build, new context: the objects belong to the outer load and are destroyed with it,
    // while names, references and error positions belong to the prefab's own file.
    FileContext inner(build, AssetFile(path));
    if (const Json* objects = inner.Objects(*doc)) {
      codec::PointerScope k0(inner, size_t{0});
      if (objects->size() != 1)
        inner.Fail("a prefab holds exactly one root object, this one holds " + std::to_string(objects->size()));
      else
        go = inner.BuildObject((*objects)[0], parent, depth + 1, true);
    }
    // The prefab's fields are read before the overrides apply, so its references go by the names
    // in the prefab file even when this instance is renamed.
    if (go && !inner.RunPending()) go = nullptr;
    c.instancing.erase(path);
    // inner.error already names the prefab's file and position. Fail() puts the file and position
    // of the instance in front, so an error in nested prefabs shows the whole chain. Objects made
    // so far are left to Abort().
    if (!go) return Fail(inner.error), nullptr;
  }
  if (fileRoot) roots_.emplace_back(go->name, go);
  if (!overrides) return go;

  codec::PointerScope k(*this, "overrides");
  const Json& o = *overrides;
  if (!o.is_object()) return Fail("expected an object, got " + codec::KindOf(o)), nullptr;
  std::array<const Json*, 3> m;
  if (!Members<3>(o, {"name", "active", "transform"}, m)) return nullptr;
  // An instance without a parent is inactive for now, whatever its file says, so its wanted flag
  // is taken from and written back to its entry in build->roots. With an active prefab and an
  // override "active": false, Finish() then applies false. Below a parent the object's own flag is
  // used directly. The pointer stays valid because no root is added while the overrides are read.
  SceneBuild::Root* root = nullptr;
  if (!parent)
    for (SceneBuild::Root& r : build->roots)
      if (r.go == go) root = &r;
  bool active = root ? root->active : go->activeSelf();
  if (!Read(m[0], "name", [&](const Json& v) { return Codec<std::string>::Load(v, go->name, *this); }) ||
      !Read(m[1], "active", [&](const Json& v) { return Codec<bool>::Load(v, active, *this); }) ||
      !Read(m[2], "transform", [&](const Json& v) { return ApplyTransform(v, go->transform()); }))
    return nullptr;
  // roots_ holds a copy of the name, so the entry added above has to follow the rename: after
  // "name": "X2", references in this file start with "X2". It is still the last entry, since
  // nothing was added in between.
  if (fileRoot) roots_.back().first = go->name;
  if (root) root->active = active;
  else SceneBuild::SetActive(go, active);
  return go;
}

bool FileContext::ReadComponents(const Json& list, GameObject* go) {
  if (!list.is_array()) return Fail("expected a list of components, got " + codec::KindOf(list));
  for (size_t i = 0; i < list.size(); ++i) {
    codec::PointerScope item(*this, i);
    const Json& cj = list[i];
    if (!cj.is_object()) return Fail("expected a component {\"type\": ...}, got " + codec::KindOf(cj));
    std::array<const Json*, 3> m;
    if (!Members<3>(cj, {"type", "enabled", "fields"}, m)) return false;
    if (!m[0]) return Fail("\"type\" is missing");
    const TypeDesc* desc = nullptr;
    {
      codec::PointerScope k(*this, "type");
      if (!m[0]->is_string()) return Fail("expected a type name, got " + codec::KindOf(*m[0]));
      const std::string& type = m[0]->get_ref<const std::string&>();
      desc = TypeRegistry::Find(type);
      if (!desc) return Fail("unknown type \"" + type + "\"");
      // The registry also knows types that cannot be attached, such as those of data assets; a
      // factory marks the ones that can.
      if (!desc->factory) return Fail("\"" + type + "\" is not a component type");
    }
    bool enabled = true;
    if (!Read(m[1], "enabled", [&](const Json& v) { return Codec<bool>::Load(v, enabled, *this); })) return false;
    // Attached in this first pass, before any field of the file is read: a reference picks from
    // the components an object has at that moment, so they all have to be there by then.
    Component* c = go->AttachComponent(desc->factory());
    if (!enabled) c->set_enabled(false);
    bool ok = Read(m[2], "fields", [&](const Json& fj) {
      if (!fj.is_object()) return Fail("expected an object of fields, got " + codec::KindOf(fj));
      fieldsPointers_.push_back(pointer);
      for (auto it = fj.begin(); it != fj.end(); ++it) {
        const FieldInfo* f = desc->FindField(it.key());
        if (!f) {
          codec::PointerScope k(*this, EscapePointer(it.key()));
          return Fail("unknown field \"" + it.key() + "\" of " + desc->name);
        }
        pending_.push_back({c, f, &it.value(), &it.key(), fieldsPointers_.size() - 1});
      }
      return true;
    });
    if (!ok) return false;
  }
  return true;
}

// Only members that are present change anything, so an override with just a "position" keeps the
// rotation and scale of the prefab. All three are read before the first is set.
bool FileContext::ApplyTransform(const Json& j, Transform* t) {
  if (!j.is_object()) return Fail("expected {\"position\", \"rotation\", \"scale\"}, got " + codec::KindOf(j));
  std::array<const Json*, 3> m;
  if (!Members<3>(j, {"position", "rotation", "scale"}, m)) return false;
  // An array is filled only when its member is present, so each one may be used only behind the
  // same test on m.
  float p[3], r[3], s[3];
  if (!Floats(m[0], "position", p, 3) || !Floats(m[1], "rotation", r, 3) || !Floats(m[2], "scale", s, 3)) return false;
  if (m[0]) t->localPosition = Vector3(p[0], p[1], p[2]);
  if (m[1]) t->localRotation = math::Euler(Vector3(r[0], r[1], r[2]));
  if (m[2]) t->localScale = Vector3(s[0], s[1], s[2]);
  return true;
}

bool FileContext::ApplyRect(const Json& j, RectTransform* t) {
  if (!j.is_object()) return Fail("expected a rect object, got " + codec::KindOf(j));
  enum { kAnchorMin, kAnchorMax, kPivot, kAnchored, kSize, kRotation, kScale, kCount };
  std::array<const Json*, kCount> m;
  if (!Members<kCount>(j, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "rotation", "scale"}, m))
    return false;
  // Only pos has a start value, because SetAnchoredPosition() runs even when the key is absent;
  // the anchored position is then (0, 0). The other arrays are used only when their member is
  // present.
  float amin[2], amax[2], pivot[2], pos[2] = {0, 0}, size[2], r[3], s[3];
  if (!Floats(m[kAnchorMin], "anchorMin", amin, 2) || !Floats(m[kAnchorMax], "anchorMax", amax, 2) ||
      !Floats(m[kPivot], "pivot", pivot, 2) || !Floats(m[kAnchored], "anchoredPosition", pos, 2) ||
      !Floats(m[kSize], "sizeDelta", size, 2) || !Floats(m[kRotation], "rotation", r, 3) ||
      !Floats(m[kScale], "scale", s, 3))
    return false;
  // Layout first: the anchored position is measured against anchors, pivot and size.
  if (m[kAnchorMin]) t->anchorMin = Vector2(amin[0], amin[1]);
  if (m[kAnchorMax]) t->anchorMax = Vector2(amax[0], amax[1]);
  if (m[kPivot]) t->pivot = Vector2(pivot[0], pivot[1]);
  if (m[kSize]) t->sizeDelta = Vector2(size[0], size[1]);
  if (m[kRotation]) t->localRotation = math::Euler(Vector3(r[0], r[1], r[2]));
  if (m[kScale]) t->localScale = Vector3(s[0], s[1], s[2]);
  t->SetAnchoredPosition(Vector2(pos[0], pos[1]));
  return true;
}

bool FileContext::RunPending() {
  for (const Pending& p : pending_) {
    // The scopes of the first pass are closed, so the position is put together again, for example
    // "/objects/0/components/1/fields" plus "/Speed". This overwrites the whole pointer, so no
    // PointerScope of this context may be open when RunPending() is called.
    pointer = fieldsPointers_[p.fieldsPointer];
    pointer += '/';
    AppendEscaped(pointer, *p.key);
    // The loader takes a pointer to the field's owner type, which cast makes from the Component
    // pointer.
    if (!p.field->load(p.field->owner->cast(p.component), *p.value, *this)) {
      // A loader may return false without a message; this makes sure the caller still gets one.
      if (error.empty()) Fail("the value cannot be read");
      return false;
    }
  }
  pointer.clear();
  return true;
}

// Walks a path such as "A/B/C": the first root named A, its first child named B, then C. slash is
// the separator before the next segment, here 1, then 3, then npos, which ends the loop. Among
// equal names the first wins, and no other is tried when the rest of the path does not fit. Null
// when a step finds nothing.
GameObject* FileContext::FindPath(const std::string& path) {
  size_t slash = path.find('/');
  std::string_view first(path.data(), slash == std::string::npos ? path.size() : slash);
  GameObject* go = nullptr;
  for (auto& [name, root] : roots_)
    if (name == first) {
      go = root;
      break;
    }
  while (go && slash != std::string::npos) {
    size_t next = path.find('/', slash + 1);
    // For "A/BC/D" with slash at 1 and next at 4, the segment starts at 2 and is 4 - 1 - 1 = 2
    // characters long.
    std::string_view seg(path.data() + slash + 1, (next == std::string::npos ? path.size() : next) - slash - 1);
    GameObject* child = nullptr;
    for (Transform* t : go->transform()->children())
      if (t->gameObject()->name == seg) {
        child = t->gameObject();
        break;
      }
    go = child;
    slash = next;
  }
  return go;
}

Object* FileContext::PickOn(GameObject* go, const std::string& path, bool prefab, const std::type_info& wanted,
                            const Json* component) {
  auto what = [&] { return (prefab ? "prefab \"" : "\"") + path + "\""; };
  // With "component" given, the name alone decides and wanted is not looked at.
  if (component) {
    codec::PointerScope k(*this, "component");
    if (!component->is_string()) return Fail("expected a component type name, got " + codec::KindOf(*component)), nullptr;
    const std::string& type = component->get_ref<const std::string&>();
    const TypeDesc* d = TypeRegistry::Find(type);
    if (!d || !d->factory) return Fail("unknown component type \"" + type + "\""), nullptr;
    for (auto& c : go->components())
      if (d->isInstance(c.get())) return c.get();
    return Fail(what() + " has no " + type + " component"), nullptr;
  }
  const std::type_index t(wanted);
  if (t == typeid(GameObject) || t == typeid(Object)) return go;
  if (t == typeid(Transform) || t == typeid(RectTransform)) return go->transform();
  if (t == typeid(Component)) {
    if (go->components().empty()) return Fail(what() + " has no components"), nullptr;
    return go->components().front().get();
  }
  const TypeDesc* d = TypeRegistry::Find(t);
  // No factory is asked for here, unlike above, so a field's type may also be one that cannot be
  // attached itself. The first component that isInstance accepts is taken.
  if (!d || !d->isInstance) return Fail("a reference cannot point to a " + codec::TypeNameOf(wanted)), nullptr;
  for (auto& c : go->components())
    if (d->isInstance(c.get())) return c.get();
  return Fail(what() + " has no " + d->name + " component"), nullptr;
}

Object* FileContext::Resolve(const Json& j, const std::type_info& wanted) {
  if (!j.is_object())
    return Fail("expected a reference {\"ref\": \"A/B\"} or {\"asset\": \"path\"}, got " + codec::KindOf(j)), nullptr;
  std::array<const Json*, 3> m;
  if (!Members<3>(j, {"ref", "asset", "component"}, m)) return nullptr;
  const Json *ref = m[0], *asset = m[1], *component = m[2];
  // True when both are absent or both are present; exactly one of them gets past this line.
  if (!ref == !asset) return Fail("a reference has either \"ref\" or \"asset\""), nullptr;

  if (ref) {
    GameObject* go = nullptr;
    {
      codec::PointerScope k(*this, "ref");
      if (!ref->is_string() || ref->get_ref<const std::string&>().empty())
        return Fail("expected a path of object names, got " + codec::KindOf(*ref)), nullptr;
      const std::string& path = ref->get_ref<const std::string&>();
      // A context without a build belongs to a data asset, whose roots_ stays empty.
      if (!build) return Fail("a data asset holds no objects to refer to (\"" + path + "\")"), nullptr;
      go = FindPath(path);
      if (!go) return Fail("no object \"" + path + "\" in this file"), nullptr;
    }
    return PickOn(go, ref->get_ref<const std::string&>(), false, wanted, component);
  }

  std::string path, err;
  {
    codec::PointerScope k(*this, "asset");
    if (!asset->is_string()) return Fail("expected an asset path, got " + codec::KindOf(*asset)), nullptr;
    path = asset->get<std::string>();
    // The file is opened first to see its kind: a "type" at the top means a data asset, and
    // anything else goes on to Prefab(), which reports a malformed file. Doc() keeps the result,
    // so the builder does not parse it again.
    auto doc = Doc(path, err);
    if (!doc) return Fail(err), nullptr;
    if (doc->is_object() && doc->contains("type")) {
      if (component) {
        codec::PointerScope kc(*this, "component");
        return Fail("\"" + path + "\" is a data asset: it has no components"), nullptr;
      }
      Asset* a = SceneFiles::DataAsset(path, err);
      if (!a) return Fail(err), nullptr;
      return a;
    }
  }
  GameObject* go = SceneFiles::Prefab(path, err);
  if (!go) {
    codec::PointerScope k(*this, "asset");
    return Fail(err), nullptr;
  }
  return PickOn(go, path, true, wanted, component);
}

}  // namespace

// Trailing slashes go, so that "/data/" and "/data" count as the same folder and the cache is not
// dropped for nothing. A lone "/" is kept.
void SceneFiles::SetAssetRoot(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // The cache keys do not contain the root, so results from the old folder would otherwise be
  // served for files of the new one.
  if (dir != RootDir()) ClearCache();
  RootDir() = std::move(dir);
}

const std::string& SceneFiles::assetRoot() { return RootDir(); }

namespace {

// Compares the table with the compiled layers in both directions and returns the first error, or
// an empty text. A name compiled as layer 8 but listed as 9 is an error, and so is a name that
// only one side has.
std::string CheckLayers(const Json& table, FileContext& ctx) {
  codec::PointerScope k(ctx, "layers");
  if (!table.is_object()) return ctx.Fail("expected {\"name\": layer number, ...}, got " + codec::KindOf(table)), ctx.error;
  for (auto it = table.begin(); it != table.end(); ++it) {
    codec::PointerScope kn(ctx, EscapePointer(it.key()));
    int number = 0;
    if (!Codec<int>::Load(it.value(), number, ctx)) return ctx.error;
    const layers::Named* known = nullptr;
    for (const layers::Named& l : layers::kNamed)
      if (it.key() == l.name) known = &l;
    if (!known) return ctx.Fail("this build has no layer named \"" + it.key() + "\""), ctx.error;
    if (known->layer != number)
      return ctx.Fail("this build has \"" + it.key() + "\" on layer " + std::to_string(known->layer) + ", not " +
                      std::to_string(number)),
             ctx.error;
  }
  // The other direction: a compiled layer that the file does not list.
  for (const layers::Named& l : layers::kNamed)
    if (!table.contains(l.name))
      return ctx.Fail("\"" + std::string(l.name) + "\" (layer " + std::to_string(l.layer) + " of this build) is missing"),
             ctx.error;
  return {};
}

}  // namespace

// Nothing is handed to the engine until the whole file has passed, so a failed call leaves it as
// it was. "scenes" is required, "layers" may be left out.
std::string SceneFiles::Install(Engine& e) {
  const std::string file = RootDir() + "/build.json";
  std::string text;
  if (!ReadFile(file, text)) return file + ": /: the file cannot be read";
  Json doc;
  if (std::string err = Parse(text, file, doc); !err.empty()) return err;
  // Without a build, the context serves here only for its pointer and its error text.
  FileContext ctx(nullptr, file);
  if (!doc.is_object()) return ctx.Fail("expected {\"scenes\": [...]}, got " + codec::KindOf(doc)), ctx.error;
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "scenes" && it.key() != "layers") {
      codec::PointerScope k(ctx, EscapePointer(it.key()));
      return ctx.Fail("unknown key \"" + it.key() + "\""), ctx.error;
    }
  auto sit = doc.find("scenes");
  if (sit == doc.end()) return ctx.Fail("\"scenes\" is missing"), ctx.error;
  std::vector<std::string> names;
  {
    codec::PointerScope k(ctx, "scenes");
    if (!Codec<std::vector<std::string>>::Load(*sit, names, ctx)) return ctx.error;
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < names.size(); ++i) {
      codec::PointerScope ki(ctx, i);
      if (names[i].empty()) return ctx.Fail("a scene name cannot be empty"), ctx.error;
      if (!seen.insert(names[i]).second) return ctx.Fail("\"" + names[i] + "\" is listed twice"), ctx.error;
    }
  }
  if (auto lit = doc.find("layers"); lit != doc.end())
    if (std::string err = CheckLayers(*lit, ctx); !err.empty()) return err;
  e.SetBuildList(std::move(names), RootDir() + "/scenes");
  e.SetSceneBuilder([](const std::string& f, Scene& into) { return LoadInto(f, into); });
  return {};
}

std::string SceneFiles::LoadInto(const std::string& file, Scene& scene) {
  std::string text;
  if (!ReadFile(file, text)) return file + ": /: the file cannot be read";
  std::string err = LoadText(text, file, scene);
  // Set only on success; after an error the scene keeps the path it had.
  if (err.empty()) scene.path = file;
  return err;
}

std::string SceneFiles::LoadText(const std::string& text, const std::string& fileName, Scene& scene) {
  if (!Engine::Exists()) return fileName + ": /: objects can only be built in a running engine";
  // Has to stay alive until RunPending() is done, since the pending fields point into it.
  Json doc;
  if (std::string err = Parse(text, fileName, doc); !err.empty()) return err;
  SceneBuild build(scene);
  FileContext ctx(&build, fileName);
  // Stays false when Objects() fails; Abort() then finds no roots, and the error is still
  // returned. An empty list of objects is a success that builds nothing.
  bool ok = false;
  if (const Json* objects = ctx.Objects(doc)) {
    ok = true;
    for (size_t i = 0; ok && i < objects->size(); ++i) {
      codec::PointerScope ki(ctx, i);
      ok = ctx.BuildObject((*objects)[i], nullptr, 0, true) != nullptr;
    }
  }
  if (ok) ok = ctx.RunPending();
  if (!ok) {
    build.Abort();
    return ctx.error;
  }
  build.Finish();
  return {};
}

GameObject* SceneFiles::Prefab(const std::string& path, std::string& err) {
  Caches& c = caches();
  if (auto it = c.prefabs.find(path); it != c.prefabs.end()) {
    if (GameObject* go = it->second.get()) return go;
    c.prefabs.erase(it);  // the engine that held it was torn down
  }
  // Reached when something inside a prefab asks for that same prefab. Once its objects exist, the
  // unfinished root is returned, which is enough to store a reference; before that there is
  // nothing to give.
  if (auto it = c.building.find(path); it != c.building.end()) {
    if (it->second) return it->second;
    err = "prefab \"" + path + "\" refers to itself while it is being built";
    return nullptr;
  }
  if (!Engine::Exists()) {
    err = "prefab \"" + path + "\" needs a running engine";
    return nullptr;
  }
  auto doc = Doc(path, err);
  if (!doc) return nullptr;
  // Templates go into the engine's assets scene, whichever scene asked for them.
  SceneBuild build(Engine::Get().assets());
  FileContext ctx(&build, AssetFile(path));
  // Null until the tree is complete. A nested instance reads its own fields during BuildObject()
  // and may ask for this prefab by asset path; the check above then reports it.
  c.building.emplace(path, nullptr);
  GameObject* go = nullptr;
  if (const Json* objects = ctx.Objects(*doc)) {
    codec::PointerScope k(ctx, size_t{0});
    if (objects->size() != 1)
      ctx.Fail("a prefab holds exactly one root object, this one holds " + std::to_string(objects->size()));
    else
      go = ctx.BuildObject((*objects)[0], nullptr, 0, true);
  }
  if (go) {
    // From here on, references back to this prefab get the root. The entry is looked up by key
    // again because nested builds may have added to the map, which can invalidate an iterator.
    c.building[path] = go;
    if (!ctx.RunPending()) go = nullptr;
  }
  // Runs after a failure too, or the path would stay marked as being built.
  c.building.erase(path);
  if (!go) {
    build.Abort();
    err = ctx.error;
    return nullptr;
  }
  build.Finish();
  c.prefabs[path] = go;
  return go;
}

// Returns the one shared object for this path, built on the first request and owned by the cache.
// On failure it returns null, fills err and caches no asset, so the next request tries again.
Asset* SceneFiles::DataAsset(const std::string& path, std::string& err) {
  Caches& c = caches();
  if (auto it = c.assets.find(path); it != c.assets.end()) return static_cast<Asset*>(it->second.get());
  if (c.assetsBuilding.count(path)) {
    err = "data asset \"" + path + "\" refers to itself";
    return nullptr;
  }
  auto doc = Doc(path, err);
  if (!doc) return nullptr;
  FileContext ctx(nullptr, AssetFile(path));
  const Json& j = *doc;
  // Copies the context's first error, with file and position, into err, and returns null so that
  // callers can write "return fail(...)".
  auto fail = [&](const std::string& m) {
    ctx.Fail(m);
    err = ctx.error;
    return nullptr;
  };
  if (!j.is_object()) return fail("expected {\"type\": ..., \"fields\": {...}}, got " + codec::KindOf(j));
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "type" && it.key() != "fields") {
      codec::PointerScope k(ctx, EscapePointer(it.key()));
      return fail("unknown key \"" + it.key() + "\"");
    }
  auto tit = j.find("type");
  if (tit == j.end()) return fail("\"type\" is missing");
  const TypeDesc* desc = nullptr;
  {
    codec::PointerScope k(ctx, "type");
    if (!tit->is_string()) return fail("expected a type name, got " + codec::KindOf(*tit));
    desc = TypeRegistry::Find(tit->get<std::string>());
    if (!desc) return fail("unknown type \"" + tit->get<std::string>() + "\"");
    if (!desc->assetFactory) return fail("\"" + desc->name + "\" is not a data asset type");
  }
  // obj owns the new asset until it moves into the cache at the end, so each early return frees
  // it.
  std::unique_ptr<Object> obj = desc->assetFactory();
  auto* asset = dynamic_cast<Asset*>(obj.get());
  asset->assetPath = path;
  if (auto fit = j.find("fields"); fit != j.end()) {
    codec::PointerScope k(ctx, "fields");
    if (!fit->is_object()) return fail("expected an object of fields, got " + codec::KindOf(*fit));
    c.assetsBuilding.insert(path);
    // Unlike the fields of components, these are read at once: the file holds no objects, so there
    // is nothing they would have to wait for.
    for (auto it = fit->begin(); it != fit->end(); ++it) {
      codec::PointerScope kf(ctx, EscapePointer(it.key()));
      const FieldInfo* f = desc->FindField(it.key());
      bool ok = f ? f->load(f->owner->cast(obj.get()), it.value(), ctx)
                  : ctx.Fail("unknown field \"" + it.key() + "\" of " + desc->name);
      if (!ok) {
        // The mark has to go on this way out as well, or a later request would be told that the
        // asset refers to itself.
        c.assetsBuilding.erase(path);
        if (ctx.error.empty()) ctx.Fail("the value cannot be read");
        err = ctx.error;
        return nullptr;
      }
    }
    c.assetsBuilding.erase(path);
  }
  // Moving the unique_ptr does not move the object, so asset stays valid for the return.
  c.assets.emplace(path, std::move(obj));
  return asset;
}

// Forgets templates, data assets and parsed files. Data assets are freed here, so pointers from
// earlier DataAsset() calls must not be used afterwards.
void SceneFiles::ClearCache() {
  Caches& c = caches();
  // Without an engine there is nothing to destroy and the entries are simply dropped; with one, a
  // template that is already gone gives null and is skipped.
  if (Engine::Exists())
    for (auto& [path, go] : c.prefabs)
      if (GameObject* g = go.get()) Engine::Get().DestroyImmediate(g);
  c.prefabs.clear();
  c.assets.clear();
  c.docs.clear();
}

}  // namespace eng
