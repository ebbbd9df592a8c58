/*
 * Converts text, JSON and dynamic values into typed fields, and describes rejected input in words.
 * The small JSON helpers come in pairs: an Is function checks kind and range, and the matching Get
 * function then converts without checking, so the check has to come first. Loaders report through
 * the LoadContext, with a PointerScope naming the key or index at fault, while the enum functions
 * fill an error string. LoadEvent checks method bindings against the type registry at load time,
 * and CopyEvent redirects them to copied objects.
 */
#include "platform/core/Codec.h"

#include <cxxabi.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace eng {

namespace codec {

// The whole text must be one number: "12" and "+12" pass, while "", "12x", " 12" and values beyond
// int fail and leave out untouched.
bool ParseInt(std::string_view s, int& out) {
  // from_chars accepts a leading minus but not a plus.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

bool ParseFloat(std::string_view s, float& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan"; the finite check turns them away.
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ParseBool(std::string_view s, bool& out) {
  if (s == "true" || s == "True") return out = true, true;
  if (s == "false" || s == "False") return out = false, true;
  return false;
}

// Numbers must fit the field: a float field takes finite values in float range.
bool IsNumber(const Json& j) {
  // Every 64-bit integer lies within float range, though large ones lose precision.
  if (j.is_number_integer()) return true;
  if (!j.is_number_float()) return false;
  double d = j.get<double>();
  return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

bool IsInteger(const Json& j) {
  // Tested first because the library counts unsigned numbers as integers too, and a value above
  // the int64 range would wrap when read as signed.
  if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    return v >= INT_MIN && v <= INT_MAX;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    // A whole number written as a float counts: 3.0 passes, 3.5 does not.
    return std::isfinite(d) && d == std::floor(d) && d >= INT_MIN && d <= INT_MAX;
  }
  return false;
}

bool IsBool(const Json& j) { return j.is_boolean(); }
bool IsString(const Json& j) { return j.is_string(); }
bool IsNull(const Json& j) { return j.is_null(); }
bool IsArray(const Json& j) { return j.is_array(); }
bool IsObject(const Json& j) { return j.is_object(); }
size_t Size(const Json& j) { return j.size(); }
const Json& At(const Json& j, size_t i) { return j[i]; }

int GetInt(const Json& j) {
  // Dropping the fraction loses nothing once IsInteger has accepted the value.
  if (j.is_number_float()) return static_cast<int>(j.get<double>());
  return static_cast<int>(j.get<int64_t>());
}
float GetFloat(const Json& j) {
  // Read as unsigned first, so that values above the int64 range do not turn negative.
  if (j.is_number_unsigned()) return static_cast<float>(j.get<uint64_t>());
  if (j.is_number_integer()) return static_cast<float>(j.get<int64_t>());
  return static_cast<float>(j.get<double>());
}
bool GetBool(const Json& j) { return j.get<bool>(); }
// The reference points into j and lasts only as long as that value does.
const std::string& GetString(const Json& j) { return j.get_ref<const std::string&>(); }

std::string KindOf(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return j.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "the whole number " + j.dump();
    case Json::value_t::number_float:
      return IsNumber(j) ? "the number " + j.dump() : "the out-of-range number " + j.dump();
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "a list of " + std::to_string(j.size());
    case Json::value_t::object: return "an object";
    default: return "an unreadable value";
  }
}

// Needs room for n floats in out. A bad element stops the loop with the earlier ones already
// written, so a caller that must keep its old value loads into a temporary, as Codec<Color>::Load
// does.
bool LoadFloats(const Json& j, float* out, int n, LoadContext& ctx) {
  if (!j.is_array() || j.size() != static_cast<size_t>(n))
    return ctx.Fail("expected a list of " + std::to_string(n) + " numbers, got " + KindOf(j));
  for (int i = 0; i < n; ++i) {
    const Json& e = j[static_cast<size_t>(i)];
    if (!IsNumber(e)) {
      // Adds the element's index to the reported location.
      PointerScope scope(ctx, std::to_string(i));
      return ctx.Fail("expected a number, got " + KindOf(e));
    }
    out[i] = GetFloat(e);
  }
  return true;
}

std::string Describe(const Value& v) {
  struct V {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return "the whole number " + Str(i); }
    std::string operator()(float f) const { return "the number " + Str(f); }
    std::string operator()(const std::string& s) const { return "the text \"" + s + "\""; }
    std::string operator()(const Vector3&) const { return "a vector3"; }
    std::string operator()(Object* o) const { return o ? "the object " + ValueToString(o) : "null"; }
  };
  return std::visit(V{}, v);
}

namespace {

// A binding argument as a value: the registered method's parameter type converts it on the call.
bool ArgToValue(const Json& j, Value& out, LoadContext& ctx) {
  if (j.is_boolean()) return out = j.get<bool>(), true;
  // Comes before the integer test, which would accept 2.0 as well: so 2.0 becomes a float and 2 an
  // int. Numbers out of range, such as 1e39 or 3000000000, pass neither test and reach the failure
  // at the end.
  if (j.is_number_float() && IsNumber(j)) return out = GetFloat(j), true;
  if (j.is_number() && IsInteger(j)) return out = GetInt(j), true;
  if (j.is_string()) return out = j.get<std::string>(), true;
  // The cast makes this a null object, which differs from the empty value that stands for nothing.
  if (j.is_null()) return out = static_cast<Object*>(nullptr), true;
  // A list is taken as a vector and must hold exactly three numbers.
  if (j.is_array()) {
    float f[3];
    if (!LoadFloats(j, f, 3, ctx)) return false;
    return out = Vector3(f[0], f[1], f[2]), true;
  }
  if (j.is_object()) {
    Object* o = ctx.Resolve(j, typeid(Object));
    if (!o) return false;
    return out = o, true;
  }
  return ctx.Fail("an argument cannot be " + KindOf(j));
}

// The method a binding would run on target: a component's own, or a game object's first component
// that has it.
const MethodInfo* BindingMethod(Object* target, const std::string& name) {
  // A component answers only for its own type, and one whose type is not registered has no
  // methods. For a game object the components are tried in their stored order and the first match
  // wins.
  if (auto* c = dynamic_cast<Component*>(target)) {
    const TypeDesc* d = TypeRegistry::Of(c);
    return d ? d->FindMethod(name) : nullptr;
  }
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    for (auto& c : go->components())
      if (const TypeDesc* d = TypeRegistry::Of(c.get()))
        if (const MethodInfo* m = d->FindMethod(name)) return m;
  }
  return nullptr;
}

// A game object's own switch, bound as {"ref": ..., "method": "SetActive", "arg": true|false}.
bool IsActivation(Object* target, const std::string& method) {
  // A component with a registered SetActive method takes precedence over the game object's own
  // switch.
  return method == "SetActive" && dynamic_cast<GameObject*>(target) && !BindingMethod(target, method);
}

}  // namespace

// Collects the bindings in a local list and stores it only once all have passed, so a failed load
// leaves e as it was. Resolving the method and checking its argument here brings a wrong binding
// to light on load instead of when the event fires.
bool LoadEvent(const Json& j, Event& e, LoadContext& ctx) {
  if (!j.is_array()) return ctx.Fail("expected a list of bindings, got " + KindOf(j));
  std::vector<Event::Binding> out;
  for (size_t i = 0; i < j.size(); ++i) {
    PointerScope item(ctx, std::to_string(i));
    const Json& b = j[i];
    if (!b.is_object()) return ctx.Fail("expected a binding {\"ref\", \"method\"}, got " + KindOf(b));
    // Gathers just the keys that identify the target, for Resolve. Keys outside the known five are
    // refused, so a misspelt one is reported and not silently ignored.
    Json target = Json::object();
    for (auto it = b.begin(); it != b.end(); ++it) {
      const std::string& k = it.key();
      if (k == "ref" || k == "asset" || k == "component") target[k] = it.value();
      else if (k != "method" && k != "arg") {
        PointerScope key(ctx, k);
        return ctx.Fail("unknown key \"" + k + "\" in a binding");
      }
    }
    auto mit = b.find("method");
    if (mit == b.end()) return ctx.Fail("a binding needs a \"method\"");
    if (!mit->is_string()) {
      PointerScope key(ctx, "method");
      return ctx.Fail("expected a method name, got " + KindOf(*mit));
    }
    const std::string method = mit->get<std::string>();
    // Without "component" the target is the game object itself.
    Object* o = ctx.Resolve(target, target.contains("component") ? typeid(Component) : typeid(GameObject));
    if (!o) return false;
    const MethodInfo* m = BindingMethod(o, method);
    if (!m && IsActivation(o, method)) {
      // The game object's own switch: SetActive with a true or false argument.
      Event::Binding binding{o, method, {}};
      auto ait = b.find("arg");
      // With no "arg" key to point at, the error is placed on "method".
      PointerScope key(ctx, ait == b.end() ? "method" : "arg");
      if (ait == b.end() || !ait->is_boolean()) return ctx.Fail("GameObject.SetActive needs a true or false \"arg\"");
      binding.arg = ait->get<bool>();
      out.push_back(std::move(binding));
      continue;
    }
    if (!m) {
      PointerScope key(ctx, "method");
      return ctx.Fail("unknown method \"" + method + "\" on " + ValueToString(o));
    }
    Event::Binding binding{o, method, {}};
    std::vector<Value> args;
    if (auto ait = b.find("arg"); ait != b.end()) {
      PointerScope key(ctx, "arg");
      if (!ArgToValue(*ait, binding.arg, ctx)) return false;
      // args stays empty when the binding has no "arg", so the check below also rejects a method
      // that requires one.
      args.push_back(binding.arg);
    }
    std::string err;
    // Tests the argument against the method's parameters without calling it.
    if (!m->check(args, err)) {
      PointerScope key(ctx, args.empty() ? "method" : "arg");
      return ctx.Fail(m->owner->name + "." + method + ": " + err);
    }
    out.push_back(std::move(binding));
  }
  e.bindings = std::move(out);
  return true;
}

// The map leads from originals to their copies. A binding to an object inside the copied group
// moves to its copy, while one to an object outside the map keeps its target.
void CopyEvent(Event& dst, const Event& src, const RefMap& map) {
  auto mapped = [&](Object* o) -> Object* {
    if (!o) return nullptr;
    auto it = map.find(o);
    return it == map.end() ? o : it->second;
  };
  dst.bindings = src.bindings;
  for (Event::Binding& b : dst.bindings) {
    b.target = mapped(b.target.get());
    // An object passed as the argument is redirected in the same way as the target.
    if (auto* o = std::get_if<Object*>(&b.arg)) *o = mapped(*o);
  }
}

const EnumDesc* FindEnum(const std::type_info& t) { return TypeRegistry::FindEnum(std::type_index(t)); }

std::string EnumName(const std::type_info& t) {
  const EnumDesc* e = FindEnum(t);
  return e ? e->name : "enum " + TypeNameOf(t);
}

namespace {
// Returns false so that callers can set the message and fail in one statement.
bool Unregistered(const std::type_info& t, std::string& err) {
  err = "enum " + TypeNameOf(t) + " has no registered values";
  return false;
}
}  // namespace

// A text is matched by name and a whole number by value.
bool EnumFromJson(const std::type_info& t, const Json& j, int& out, std::string& err) {
  if (IsString(j)) return EnumFromName(t, GetString(j), out, err);
  const EnumDesc* e = FindEnum(t);
  if (!e) return Unregistered(t, err);
  if (!IsInteger(j)) {
    err = "expected " + e->name + ": " + e->Allowed() + ", got " + KindOf(j);
    return false;
  }
  // Written before the value is checked, so after a failure out may hold a number the enum does
  // not have.
  out = GetInt(j);
  return EnumFromInt(t, out, err);
}

bool EnumFromInt(const std::type_info& t, int i, std::string& err) {
  const EnumDesc* e = FindEnum(t);
  if (!e) return Unregistered(t, err);
  if (e->Contains(i)) return true;
  err = "expected " + e->name + ": " + e->Allowed() + ", got " + Str(i);
  return false;
}

bool EnumFromName(const std::type_info& t, std::string_view name, int& out, std::string& err) {
  const EnumDesc* e = FindEnum(t);
  if (!e) return Unregistered(t, err);
  if (e->ValueOf(name, out)) return true;
  err = "expected " + e->name + ": " + e->Allowed() + ", got the text \"" + std::string(name) + "\"";
  return false;
}

// Prefers the registered name, then the fixed names of the engine's base types, and demangles the
// C++ name only as a last resort.
std::string TypeNameOf(const std::type_info& t) {
  if (const TypeDesc* d = TypeRegistry::Find(std::type_index(t))) return d->name;
  const std::type_index i(t);
  if (i == typeid(GameObject)) return "GameObject";
  if (i == typeid(Transform)) return "Transform";
  if (i == typeid(RectTransform)) return "RectTransform";
  if (i == typeid(Component)) return "Component";
  if (i == typeid(Object)) return "Object";
  if (i == typeid(Asset)) return "Asset";
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  // Falls back to the raw name if demangling fails. Template names skip the shortening below,
  // because the last "::" may lie inside the angle brackets and cutting there would leave a broken
  // name.
  std::string s = status == 0 && name ? name.get() : t.name();
  // Messages name classes as scene files do: without their namespaces.
  if (s.find('<') == std::string::npos)
    if (size_t p = s.rfind("::"); p != std::string::npos) s.erase(0, p + 2);
  return s;
}

}  // namespace codec

// Alpha is 1 when left out: [1, 0.5, 0] loads as (1, 0.5, 0, 1). Components are read into a local
// array, so out changes only when all are valid.
bool Codec<Color>::Load(const Json& j, Color& out, LoadContext& ctx) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    return ctx.Fail("expected a colour [r, g, b] or [r, g, b, a], got " + codec::KindOf(j));
  float f[4] = {1, 1, 1, 1};
  if (!codec::LoadFloats(j, f, static_cast<int>(j.size()), ctx)) return false;
  for (size_t i = 0; i < j.size(); ++i)
    if (f[i] < 0.f || f[i] > 1.f) {
      codec::PointerScope scope(ctx, std::to_string(i));
      return ctx.Fail("a colour component lies in 0..1, got " + Str(f[i]));
    }
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

bool EnumDesc::Contains(int v) const {
  for (const auto& [n, i] : values)
    if (i == v) return true;
  return false;
}

// Names must match exactly, including case; out is written only on a match.
bool EnumDesc::ValueOf(std::string_view n, int& out) const {
  for (const auto& [name, i] : values)
    if (name == n) return out = i, true;
  return false;
}

// Words the permitted values for error messages. Values 0 Off and 1 On give "0-1 (Off, On)"; with
// a gap, as in 1 Low and 4 High, each name carries its number: "1 Low, 4 High".
std::string EnumDesc::Allowed() const {
  if (values.empty()) return "no value";
  int lo = values.front().second, hi = lo;
  for (const auto& [n, i] : values) lo = std::min(lo, i), hi = std::max(hi, i);
  // Contiguous when every integer in [lo, hi] is named (aliases share a value).
  bool contiguous = true;
  // The wider counter can step past hi even when hi is the largest int, where an int would
  // overflow. The loop ends at the first gap, so widely spread values cost little.
  for (long long v = lo; v <= hi && contiguous; ++v) contiguous = Contains(static_cast<int>(v));
  std::string names;
  for (const auto& [n, i] : values) {
    if (!names.empty()) names += ", ";
    names += contiguous ? n : Str(i) + " " + n;
  }
  if (!contiguous) return names;
  // A single distinct value is shown without a range, as in "0 (Off)".
  return (lo == hi ? Str(lo) : Str(lo) + "-" + Str(hi)) + " (" + names + ")";
}

}  // namespace eng
