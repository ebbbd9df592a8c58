/*
 * Turns a field of a supported type into and out of the forms the engine works with, through one
 * set of static functions per type, chosen at compile time. Load takes JSON and reports through
 * LoadContext::Fail, with ctx.pointer telling which value was being read; FromValue and FromText
 * take script values and texts and report through err. ToValue and Elements go the other way, and
 * Copy takes a RefMap so that references can be redirected. Lists, rotations and colours are built
 * on the codecs of their parts. A false result means the input was refused, and err counts only
 * then.
 */
#pragma once
// How each field type is read from scene files, converted from script values and texts, copied by
// Instantiate, and shown. Codec<T> is specialised per kind of type.
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace eng {

using Json = nlohmann::json;
class GameObject;
class Transform;
class Component;

// Objects of this kind are data assets: loaded from assets/, shared, kept for the run.
class Asset : public Object {
 public:
  std::string assetPath;
};
// Also true for Asset itself. A class T must be complete where this is used, since is_base_of
// cannot see the bases of a type that is only declared.
template <class T>
inline constexpr bool IsAssetType = std::is_base_of_v<Asset, T>;

// Original → copy, for references inside a copied tree.
using RefMap = std::unordered_map<const Object*, Object*>;

// What a field load needs from the loader: references, assets, and where errors go.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Resolves {"ref": "A/B", "component": "Type"} or {"asset": "prefabs/x"} to an object of the
  // wanted kind (GameObject, Transform, a component type, an asset type). nullptr after Fail.
  virtual Object* Resolve(const Json& j, const std::type_info& wanted) = 0;
  // Records an error at the current JSON pointer; returns false for convenience.
  virtual bool Fail(const std::string& message) = 0;
  // The JSON pointer of the value being read ("/objects/0/components/1/fields/Speed").
  std::string pointer;
};

// Helpers shared by the codecs (Codec.cpp).
namespace codec {
bool ParseInt(std::string_view s, int& out);
bool ParseFloat(std::string_view s, float& out);
bool ParseBool(std::string_view s, bool& out);
// json_fwd.hpp only declares the JSON type, so the templates below cannot call its members. These
// functions let them inspect and read a value without the full library header.
bool IsNumber(const Json& j);
bool IsInteger(const Json& j);
bool IsBool(const Json& j);
bool IsString(const Json& j);
bool IsNull(const Json& j);
bool IsArray(const Json& j);
bool IsObject(const Json& j);
size_t Size(const Json& j);
const Json& At(const Json& j, size_t i);
// The codecs below call each getter after the matching Is check, and At with an index below Size.
int GetInt(const Json& j);
float GetFloat(const Json& j);
bool GetBool(const Json& j);
const std::string& GetString(const Json& j);
std::string KindOf(const Json& j);  // "a number", "a text", ...
bool LoadFloats(const Json& j, float* out, int n, LoadContext& ctx);
std::string Describe(const Value& v);
// Pushes "/part" onto ctx.pointer for the scope.
struct PointerScope {
  // saved is taken before the body appends, so it is the length to return to. With pointer
  // "/fields" and part "Speed", saved is 7 and the pointer becomes "/fields/Speed".
  PointerScope(LoadContext& c, std::string_view part) : ctx(c), saved(c.pointer.size()) {
    c.pointer += '/';
    c.pointer += part;
  }
  // The array from Digits is a temporary that lives until the delegated constructor returns, long
  // enough for its text to be appended. The string_view finds its end by the zero terminator.
  PointerScope(LoadContext& c, size_t index) : PointerScope(c, std::string_view(Digits(index).data())) {}
  // Scopes must end in the reverse order of their creation, as nested blocks do, because each cuts
  // the pointer back to its own saved length. Call Fail while the scope is alive, or the error
  // loses its last part.
  ~PointerScope() { ctx.pointer.resize(saved); }
  // A copy would cut the pointer a second time, when it may already hold something else.
  PointerScope(const PointerScope&) = delete;
  PointerScope& operator=(const PointerScope&) = delete;
  LoadContext& ctx;
  size_t saved;

 private:
  // The buffer starts as zeros and to_chars may not use the last byte, so the text stays
  // terminated. The other 23 are enough for a 64-bit size_t, which needs at most 20 digits.
  static std::array<char, 24> Digits(size_t i) {
    std::array<char, 24> b{};
    std::to_chars(b.data(), b.data() + b.size() - 1, i);
    return b;
  }
};
bool LoadEvent(const Json& j, Event& e, LoadContext& ctx);
void CopyEvent(Event& dst, const Event& src, const RefMap& map);
std::string TypeNameOf(const std::type_info& t);  // registered name, or the C++ name
}  // namespace codec

// Only declared, so a field type that matches no specialisation stops the build instead of failing
// at run time. The second parameter is where the enable_if conditions below go.
template <class T, class = void>
struct Codec;  // no codec: the field type is not supported

template <>
struct Codec<bool> {
  static std::string Name() { return "bool"; }
  static Value ToValue(bool v) { return v; }
  static bool FromValue(const Value& v, bool& out, std::string& err) {
    // The comma operator assigns first and then yields true; the codecs below use the same form.
    if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
    // An int other than 0 counts as true, so -3 gives true. A float or a text falls through to the
    // error.
    if (auto* i = std::get_if<int>(&v)) return out = *i != 0, true;
    err = "expected true or false, got " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view s, bool& out, std::string& err) {
    if (codec::ParseBool(s, out)) return true;
    err = "expected true or false, got \"" + std::string(s) + "\"";
    return false;
  }
  // Stricter than FromValue: there is no step from a number to a truth value here.
  static bool Load(const Json& j, bool& out, LoadContext& ctx) {
    if (!codec::IsBool(j)) return ctx.Fail("expected true or false, got " + codec::KindOf(j));
    out = codec::GetBool(j);
    return true;
  }
  // A plain value holds no references, so the map goes unused; the same holds for the numbers,
  // enums, texts, vectors, colours and rotations below.
  static void Copy(bool& d, const bool& s, const RefMap&) { d = s; }
  // Empty for a type that is not a list; only the vector and array codecs return elements.
  static std::vector<Value> Elements(const bool&) { return {}; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static std::string Name() { return "int"; }
  static Value ToValue(T v) { return static_cast<int>(v); }
  static bool FromValue(const Value& v, T& out, std::string& err) {
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<T>(*i), true;
    // A float passes only if it survives the trip through a whole number: 3.0 becomes 3 and back
    // 3.0, so it is taken; 2.5 becomes 2 and back 2.0, which differs, so it is refused.
    if (auto* f = std::get_if<float>(&v); f && *f == static_cast<float>(static_cast<long long>(*f)))
      return out = static_cast<T>(*f), true;
    err = "expected a whole number, got " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view s, T& out, std::string& err) {
    int i = 0;
    if (codec::ParseInt(s, i)) return out = static_cast<T>(i), true;
    err = "expected a whole number, got \"" + std::string(s) + "\"";
    return false;
  }
  static bool Load(const Json& j, T& out, LoadContext& ctx) {
    if (!codec::IsInteger(j)) return ctx.Fail("expected a whole number, got " + codec::KindOf(j));
    out = static_cast<T>(codec::GetInt(j));
    return true;
  }
  static void Copy(T& d, const T& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const T&) { return {}; }
};

// ToValue, ParseFloat and GetFloat work in float, so a double field read from JSON or a text has
// float precision.
template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static std::string Name() { return "float"; }
  static Value ToValue(T v) { return static_cast<float>(v); }
  static bool FromValue(const Value& v, T& out, std::string& err) {
    if (auto* f = std::get_if<float>(&v)) return out = static_cast<T>(*f), true;
    // A whole number is fine for a float field: 3 becomes 3.0. A bool is not, though C++ would
    // convert it, because get_if matches the exact alternative.
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<T>(*i), true;
    err = "expected a number, got " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view s, T& out, std::string& err) {
    float f = 0;
    if (codec::ParseFloat(s, f)) return out = static_cast<T>(f), true;
    err = "expected a number, got \"" + std::string(s) + "\"";
    return false;
  }
  static bool Load(const Json& j, T& out, LoadContext& ctx) {
    if (!codec::IsNumber(j)) return ctx.Fail("expected a number, got " + codec::KindOf(j));
    out = static_cast<T>(codec::GetFloat(j));
    return true;
  }
  static void Copy(T& d, const T& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const T&) { return {}; }
};

// The values an enum may take, registered with its names (TypeInfo::enumeration). Scene files
// store the integer; a name is accepted too.
struct EnumDesc {
  std::string name;
  std::vector<std::pair<std::string, int>> values;

  bool Contains(int v) const;
  // The value of a name; false when there is none.
  bool ValueOf(std::string_view n, int& out) const;
  // For messages: "1-4 (Skybox, SolidColor, Depth, Nothing)", or the pairs when not contiguous.
  std::string Allowed() const;
};

namespace codec {
// nullptr when the enum was never registered.
const EnumDesc* FindEnum(const std::type_info& t);
// The checks behind Codec<enum>: false with err naming what is allowed.
bool EnumFromInt(const std::type_info& t, int i, std::string& err);
// Taking a type_info instead of a template parameter lets these be compiled once, outside the
// header. out is a plain int, which the codec casts to the enum after a true result.
bool EnumFromName(const std::type_info& t, std::string_view name, int& out, std::string& err);
bool EnumFromJson(const std::type_info& t, const Json& j, int& out, std::string& err);
std::string EnumName(const std::type_info& t);
}  // namespace codec

// Enums are stored as their integer value, and only values the enum registered are accepted: a cast
// from any integer would hand the game a value none of its switches expects.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static std::string Name() { return codec::EnumName(typeid(T)); }
  // Gives the integer and not the name, the same form that scene files store.
  static Value ToValue(T v) { return static_cast<int>(v); }
  static bool FromValue(const Value& v, T& out, std::string& err) {
    int i = 0;
    // A text value is looked up as a name only, so the text "3" is not parsed as a number here,
    // unlike in FromText. Other values go through Codec<int> first, which lets 2.0 pass as 2, and
    // must then be a registered value.
    if (auto* s = std::get_if<std::string>(&v)) {
      if (!codec::EnumFromName(typeid(T), *s, i, err)) return false;
    } else if (!Codec<int>::FromValue(v, i, err) || !codec::EnumFromInt(typeid(T), i, err)) {
      return false;
    }
    // Reached only after the checks passed, so out keeps its old value when the input is refused.
    out = static_cast<T>(i);
    return true;
  }
  static bool FromText(std::string_view s, T& out, std::string& err) {
    int i = 0;
    // A number is tried first and a name second. With Skybox to Nothing registered as 1-4, both
    // "3" and "Depth" give 3, while "7" parses as a number and is refused without being tried as a
    // name.
    if (!codec::ParseInt(s, i)) {
      if (!codec::EnumFromName(typeid(T), s, i, err)) return false;
    } else if (!codec::EnumFromInt(typeid(T), i, err)) {
      return false;
    }
    out = static_cast<T>(i);
    return true;
  }
  static bool Load(const Json& j, T& out, LoadContext& ctx) {
    int i = 0;
    std::string err;
    // The check leaves its reason in err; Fail files it under the current JSON pointer and returns
    // the false.
    if (!codec::EnumFromJson(typeid(T), j, i, err)) return ctx.Fail(err);
    out = static_cast<T>(i);
    return true;
  }
  static void Copy(T& d, const T& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const T&) { return {}; }
};

// The enum a field holds, directly or as list elements (void when none). The registry records it
// with the field, so that a missing enumeration can be found before any scene refuses a value.
template <class F>
struct EnumOf {
  using type = std::conditional_t<std::is_enum_v<F>, F, void>;
};
// Peels off one container by inheriting the answer for its element, so a std::vector<std::array<E,
// 4>> ends at E after two steps, and a list of ints ends at void.
template <class E>
struct EnumOf<std::vector<E>> : EnumOf<E> {};
template <class E, size_t N>
struct EnumOf<std::array<E, N>> : EnumOf<E> {};

template <>
struct Codec<std::string> {
  static std::string Name() { return "text"; }
  static Value ToValue(const std::string& v) { return v; }
  static bool FromValue(const Value& v, std::string& out, std::string& err) {
    if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
    // Numbers and truth values are turned into text; an object, a Vector3 or an empty value is
    // refused.
    if (std::holds_alternative<int>(v) || std::holds_alternative<float>(v) || std::holds_alternative<bool>(v))
      return out = ValueToString(v), true;
    err = "expected a text, got " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view s, std::string& out, std::string&) { return out = std::string(s), true; }
  static bool Load(const Json& j, std::string& out, LoadContext& ctx) {
    // No conversion here, unlike in FromValue: a number must be quoted in the file to land in a
    // text field.
    if (!codec::IsString(j)) return ctx.Fail("expected a text, got " + codec::KindOf(j));
    out = codec::GetString(j);
    return true;
  }
  static void Copy(std::string& d, const std::string& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const std::string&) { return {}; }
};

// Vectors and colours: JSON arrays of 2, 3 or 4 numbers (colours: r g b [a]).
template <class V, int N, const char* TypeName>
struct VectorCodec {
  static std::string Name() { return TypeName; }
  static Value ToValue(const V& v) {
    // Three numbers travel as a Vector3. Other sizes travel as a text such as "1 0.5", which
    // FromValue reads back through FromText.
    if constexpr (N == 3) return Vector3(v[0], v[1], v[2]);
    else return ValueToStringVec(v);
  }
  // Codec<Color> uses this too, for its four channels.
  static std::string ValueToStringVec(const V& v) {
    std::string s;
    for (int i = 0; i < N; ++i) s += (i ? " " : "") + Str(v[i]);
    return s;
  }
  static std::string Str(float f);
  static bool FromValue(const Value& v, V& out, std::string& err) {
    // Compiled only for N == 3, since other vector types need not be assignable from a Vector3.
    if constexpr (N == 3) {
      if (auto* p = std::get_if<Vector3>(&v)) return out = *p, true;
    }
    if (auto* s = std::get_if<std::string>(&v)) return FromText(*s, out, err);
    err = std::string("expected a ") + TypeName + ", got " + codec::Describe(v);
    return false;
  }
  // Numbers may be parted by any run of spaces and commas, so "1, 2,3" gives 1, 2 and 3. Reading
  // stops after the Nth number and what follows is not looked at, which Codec<Color> has to allow
  // for.
  static bool FromText(std::string_view s, V& out, std::string& err) {
    // The numbers gather here first, so out is untouched if a later one fails to parse.
    float f[N];
    size_t pos = 0;
    for (int i = 0; i < N; ++i) {
      while (pos < s.size() && (s[pos] == ' ' || s[pos] == ',')) ++pos;
      // pos is at most s.size() here, so substr does not throw when the text runs out; ParseFloat
      // then gets an empty token.
      size_t end = pos;
      while (end < s.size() && s[end] != ' ' && s[end] != ',') ++end;
      if (!codec::ParseFloat(s.substr(pos, end - pos), f[i])) {
        err = std::string("expected ") + std::to_string(N) + " numbers for a " + TypeName;
        return false;
      }
      pos = end;
    }
    for (int i = 0; i < N; ++i) out[i] = f[i];
    return true;
  }
  static bool Load(const Json& j, V& out, LoadContext& ctx) {
    float f[N];
    // No Fail here, because LoadFloats gets ctx to report with.
    if (!codec::LoadFloats(j, f, N, ctx)) return false;
    for (int i = 0; i < N; ++i) out[i] = f[i];
    return true;
  }
  static void Copy(V& d, const V& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const V&) { return {}; }
};
// A string literal cannot be a template argument, but a named array with linkage can. Being
// inline, each array is one object across the program, so VectorCodec<Vector2, 2, kVector2Name> is
// the same type in every source file.
inline constexpr char kVector2Name[] = "vector2";
inline constexpr char kVector3Name[] = "vector3";
inline constexpr char kVector4Name[] = "vector4";
template <>
struct Codec<Vector2> : VectorCodec<Vector2, 2, kVector2Name> {};
template <>
struct Codec<Vector3> : VectorCodec<Vector3, 3, kVector3Name> {};
template <>
struct Codec<Vector4> : VectorCodec<Vector4, 4, kVector4Name> {};
template <class V, int N, const char* TypeName>
std::string VectorCodec<V, N, TypeName>::Str(float f) {
  // to_chars writes the shortest text that reads back as the same float, whatever the locale, so
  // 0.1f gives "0.1". 32 bytes are ample for that, and since no terminator is written, the length
  // comes from r.ptr.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

template <>
struct Codec<Color> {
  static std::string Name() { return "colour"; }
  // Travels as the text "r g b a", the one form FromValue takes back.
  static Value ToValue(const Color& c) {
    return Codec<Vector4>::ValueToStringVec(Vector4(c.r, c.g, c.b, c.a));
  }
  static bool FromValue(const Value& v, Color& out, std::string& err) {
    if (auto* s = std::get_if<std::string>(&v)) return FromText(*s, out, err);
    err = "expected a colour, got " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view s, Color& out, std::string& err) {
    Vector4 v;
    // Four numbers must be tried before three, because the three-number parse would accept "1 0.5
    // 0 0.2" and drop the alpha. "1 0.5 0" fails the first parse, passes the second and becomes 1,
    // 0.5, 0 with alpha 1.
    if (!Codec<Vector4>::FromText(s, v, err)) {
      Vector3 w;
      // Takes the second message, so after two failures err still asks for four numbers. After a
      // three-number success err holds that text as well, so callers must go by the result.
      std::string e2;
      if (!Codec<Vector3>::FromText(s, w, e2)) return false;
      v = Vector4(w, 1.f);
    }
    out = {v.x, v.y, v.z, v.w};
    return true;
  }
  // [r, g, b] or [r, g, b, a], 0..1
  static bool Load(const Json& j, Color& out, LoadContext& ctx);
  static void Copy(Color& d, const Color& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const Color&) { return {}; }
};

// Rotations are written as Euler angles in degrees.
template <>
struct Codec<Quaternion> {
  static std::string Name() { return "rotation"; }
  // The angles may differ from the ones written in the file, since several sets of Euler angles
  // describe the same rotation.
  static Value ToValue(const Quaternion& q) { return math::EulerAngles(q); }
  static bool FromValue(const Value& v, Quaternion& out, std::string& err) {
    Vector3 e;
    // Going through the Vector3 codec means both a Vector3 and a text such as "0 90 0" are
    // accepted.
    if (!Codec<Vector3>::FromValue(v, e, err)) return false;
    out = math::Euler(e);
    return true;
  }
  static bool FromText(std::string_view s, Quaternion& out, std::string& err) {
    Vector3 e;
    if (!Codec<Vector3>::FromText(s, e, err)) return false;
    out = math::Euler(e);
    return true;
  }
  static bool Load(const Json& j, Quaternion& out, LoadContext& ctx) {
    Vector3 e;
    if (!Codec<Vector3>::Load(j, e, ctx)) return false;
    out = math::Euler(e);
    return true;
  }
  // Copies the quaternion itself, with no trip through angles and back.
  static void Copy(Quaternion& d, const Quaternion& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const Quaternion&) { return {}; }
};

// References to objects, components, transforms and assets.
template <class T>
struct Codec<Ptr<T>> {
  static std::string Name() { return "ref " + codec::TypeNameOf(typeid(T)); }
  // The cast makes the Value hold an Object*, the alternative FromValue looks for. An empty
  // reference becomes a null Object*, not an empty Value.
  static Value ToValue(const Ptr<T>& p) { return static_cast<Object*>(p.get()); }
  static bool FromValue(const Value& v, Ptr<T>& out, std::string& err) {
    // An empty Value and a null object pointer both clear the reference.
    if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
    if (auto* o = std::get_if<Object*>(&v)) {
      if (!*o) return out = nullptr, true;
      // The Value knows only that it holds an Object, so the kind is checked at run time. On a
      // mismatch out keeps its old target.
      if (T* t = dynamic_cast<T*>(*o)) return out = t, true;
      err = "expected " + Name() + ", got another kind of object";
      return false;
    }
    err = "expected " + Name() + ", got " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view s, Ptr<T>& out, std::string& err) {
    if (s == "null") return out = nullptr, true;
    err = "a reference can only be set to null from a text";
    return false;
  }
  static bool Load(const Json& j, Ptr<T>& out, LoadContext& ctx) {
    if (codec::IsNull(j)) return out = nullptr, true;
    Object* o = ctx.Resolve(j, typeid(T));
    // Resolve has already called Fail when it returns nullptr; a second Fail would report the same
    // error twice.
    if (!o) return false;
    // Resolve hands back a plain Object*, so its kind is checked again before it is stored.
    T* t = dynamic_cast<T*>(o);
    if (!t) return ctx.Fail("the reference is not a " + codec::TypeNameOf(typeid(T)));
    out = t;
    return true;
  }
  // A target found in the map is replaced by its copy; one outside the copied tree, such as a
  // shared asset, stays as it is. The map must therefore be filled before fields are copied, or
  // the copy would point back into the original tree.
  static void Copy(Ptr<T>& d, const Ptr<T>& s, const RefMap& map) {
    T* p = s.get();
    if (p) {
      auto it = map.find(static_cast<const Object*>(p));
      if (it != map.end()) p = dynamic_cast<T*>(it->second);
    }
    d = p;
  }
  static std::vector<Value> Elements(const Ptr<T>&) { return {}; }
};

template <class E>
struct Codec<std::vector<E>> {
  static std::string Name() { return "list of " + Codec<E>::Name(); }
  // Only the length fits in one Value; the contents come from Elements.
  static Value ToValue(const std::vector<E>& v) { return static_cast<int>(v.size()); }
  static bool FromValue(const Value& v, std::vector<E>&, std::string& err) {
    err = "a list cannot be set from " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view, std::vector<E>&, std::string& err) {
    err = "a list cannot be set from a text";
    return false;
  }
  static bool Load(const Json& j, std::vector<E>& out, LoadContext& ctx) {
    if (!codec::IsArray(j)) return ctx.Fail("expected a list, got " + codec::KindOf(j));
    // Filled aside and moved into out at the end, so one bad element leaves the old list whole.
    std::vector<E> tmp(codec::Size(j));
    for (size_t i = 0; i < tmp.size(); ++i) {
      // Adds the index for the length of one pass, so an error in the third element of
      // "/fields/Points" is reported at "/fields/Points/2".
      codec::PointerScope scope(ctx, i);
      if (!Codec<E>::Load(codec::At(j, i), tmp[i], ctx)) return false;
    }
    out = std::move(tmp);
    return true;
  }
  static void Copy(std::vector<E>& d, const std::vector<E>& s, const RefMap& map) {
    // Element by element and not d = s, because references inside the list must go through the
    // map. The resize also drops surplus elements d had before.
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) Codec<E>::Copy(d[i], s[i], map);
  }
  static std::vector<Value> Elements(const std::vector<E>& v) {
    std::vector<Value> out;
    // Goes one level deep: an element that is itself a list appears as its length.
    for (auto& e : v) out.push_back(Codec<E>::ToValue(e));
    return out;
  }
};

template <class E, size_t N>
struct Codec<std::array<E, N>> {
  static std::string Name() { return "list of " + std::to_string(N) + " " + Codec<E>::Name(); }
  static Value ToValue(const std::array<E, N>&) { return static_cast<int>(N); }
  static bool FromValue(const Value& v, std::array<E, N>&, std::string& err) {
    err = "a list cannot be set from " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view, std::array<E, N>&, std::string& err) {
    err = "a list cannot be set from a text";
    return false;
  }
  static bool Load(const Json& j, std::array<E, N>& out, LoadContext& ctx) {
    // The length is part of the type, so a shorter or longer list is refused, not padded or cut.
    // The size is asked for only once j is known to be a list.
    if (!codec::IsArray(j) || codec::Size(j) != N)
      return ctx.Fail("expected a list of " + std::to_string(N) + ", got " + codec::KindOf(j));
    // As with vectors, out changes only after all N elements have loaded.
    std::array<E, N> tmp{};
    for (size_t i = 0; i < N; ++i) {
      codec::PointerScope scope(ctx, i);
      if (!Codec<E>::Load(codec::At(j, i), tmp[i], ctx)) return false;
    }
    out = tmp;
    return true;
  }
  // No resize is needed, but references still have to go through the map one by one.
  static void Copy(std::array<E, N>& d, const std::array<E, N>& s, const RefMap& map) {
    for (size_t i = 0; i < N; ++i) Codec<E>::Copy(d[i], s[i], map);
  }
  static std::vector<Value> Elements(const std::array<E, N>& v) {
    std::vector<Value> out;
    for (auto& e : v) out.push_back(Codec<E>::ToValue(e));
    return out;
  }
};

// [{"ref": "...", "component": "Menu", "method": "SinglePlayer", "arg": 3}, ...]
template <>
struct Codec<Event> {
  static std::string Name() { return "event"; }
  // Shows the number of bindings; Elements stays empty, so the bindings themselves are not listed.
  static Value ToValue(const Event& e) { return static_cast<int>(e.bindings.size()); }
  static bool FromValue(const Value& v, Event&, std::string& err) {
    err = "an event cannot be set from " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view, Event&, std::string& err) {
    err = "an event cannot be set from a text";
    return false;
  }
  static bool Load(const Json& j, Event& e, LoadContext& ctx) { return codec::LoadEvent(j, e, ctx); }
  // Needs the map like the reference codec, since a binding names an object that may lie inside
  // the copied tree.
  static void Copy(Event& d, const Event& s, const RefMap& map) { codec::CopyEvent(d, s, map); }
  static std::vector<Value> Elements(const Event&) { return {}; }
};

}  // namespace eng
