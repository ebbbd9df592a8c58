#pragma once
// The type registry: every component type (and every holder of statics) registers its name, a
// factory, its editor-set fields, its statics, its named methods and the values of the enums its
// fields hold. It serves scene files, delayed calls by name, button bindings, messages from the Java
// side and scripts.
//
//   void LevelManager::Describe(TypeInfo<LevelManager>& t) {
//     t.enumeration<Mode>("Mode", {{"Race", Mode::Race}, {"Free", Mode::Free}})
//         .field("mode", &LevelManager::mode)
//         .field("DamageAmount", &LevelManager::DamageAmount)
//         .method("HideHelp", &LevelManager::HideHelp);
//   }
//   // in the folder's register function, which the runtime calls at start-up:
//   TypeRegistry::Register<LevelManager>("LevelManager");
//
// The registry's contents belong to the runtime that made it: a new runtime starts from an empty
// registry and registers every type again.
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/SoleInstance.h"
#include "platform/core/Value.h"

namespace eng {

struct TypeDesc;

struct FieldInfo {
  std::string name;
  // The type that declared it: owner->cast(o) is the address get/set/load expect.
  const TypeDesc* owner = nullptr;
  std::string typeName;  // for messages: "int", "float", "ref Text", "list of ref GameObject"
  bool isStatic = false;
  // obj is the instance (ignored for statics).
  std::function<Value(const void* obj)> get;
  // Converts v to the field's type; false with err when it does not fit.
  std::function<bool(void* obj, const Value& v, std::string& err)> set;
  // Parses the text form of a value (scripts: "12", "0.5", "true", "\"text\"" already unquoted, "null").
  std::function<bool(void* obj, std::string_view text, std::string& err)> setText;
  std::function<bool(void* obj, const Json& j, LoadContext& ctx)> load;
  // Copies the value from src to dst, mapping references through map (Instantiate).
  std::function<void(void* dst, const void* src, const RefMap& map)> copy;
  // Statics: restores the value seen by TypeRegistry::SnapshotStatics.
  std::function<void()> snapshot, reset;
  // Elements of a list field as values (empty for non-lists).
  std::function<std::vector<Value>(const void* obj)> elements;
  // The enum the field holds (directly or in a list); void for none.
  std::type_index enumType = typeid(void);
};

struct MethodInfo {
  std::string name;
  const TypeDesc* owner = nullptr;  // as FieldInfo::owner
  int arity = 0;  // 0 or 1
  bool isStatic = false;
  std::string argType;  // for messages
  std::type_index argEnum = typeid(void);  // the enum the argument is, if it is one
  // Calls with args converted to the parameter types; false with err on a bad count or type.
  std::function<bool(void* obj, std::span<const Value> args, std::string& err)> call;
  // Whether call would accept args, without calling (scene files check bindings at load).
  std::function<bool(std::span<const Value> args, std::string& err)> check;
};

struct TypeDesc {
  std::string name;
  std::type_index type = typeid(void);
  const TypeDesc* base = nullptr;
  // The declared base; base is filled in when that type registers (registration order across
  // files is not fixed).
  std::type_index baseType = typeid(void);
  // Components only: a new instance.
  std::function<std::unique_ptr<Component>()> factory;
  // Data assets only (types derived from Asset): a new instance.
  std::function<std::unique_ptr<Object>()> assetFactory;
  std::vector<FieldInfo> fields;
  std::vector<FieldInfo> statics;
  std::vector<MethodInfo> methods;
  // Casts an Object* of this type (or a derived one) to the address the members are read from.
  std::function<void*(Object*)> cast;
  std::function<bool(const Object*)> isInstance;

  // Searched here, then in the bases.
  const FieldInfo* FindField(std::string_view n) const;
  const FieldInfo* FindStatic(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
};

class TypeRegistry : public SoleInstance<TypeRegistry> {
 public:
  static constexpr const char* kServiceName = "type registry";

  // The registry in use while it lives (the runtime makes it). Lookups without one find nothing;
  // registering without one stops the program.
  TypeRegistry();
  ~TypeRegistry();

  template <class T>
  static bool Register(const char* name);

  static const TypeDesc* Find(std::string_view name);
  static const TypeDesc* Find(std::type_index t);
  // The most derived registered type of o.
  static const TypeDesc* Of(const Object* o);
  static const std::vector<const TypeDesc*>& All();

  // Calls a registered method by name on a component (its type and bases). false with err when
  // the method is unknown or the arguments do not fit.
  static bool Call(Component* c, std::string_view method, std::span<const Value> args, std::string& err);
  static bool CallStatic(const TypeDesc& t, std::string_view method, std::span<const Value> args, std::string& err);

  // Records the current value of every static; ResetStatics restores them. A static's value at its
  // registration counts as recorded, so types registered late are restored too.
  static void SnapshotStatics();
  static void ResetStatics();

  static TypeDesc& Add(std::string name, std::type_index t);

  // Enums of fields and parameters. Registering one enum twice with other values aborts.
  static void AddEnum(std::type_index t, EnumDesc e);
  static const EnumDesc* FindEnum(std::type_index t);

  struct Store;  // the types and enums (defined in Registry.cpp)

 private:
  static Store& store() { return *Get().store_; }
  std::unique_ptr<Store> store_;
};

template <class T>
class TypeInfo {
 public:
  explicit TypeInfo(TypeDesc& d) : d_(d) {}
  TypeDesc& desc() { return d_; }

  template <class B>
  TypeInfo& base() {
    static_assert(std::is_base_of_v<B, T>);
    d_.baseType = typeid(B);
    d_.base = TypeRegistry::Find(typeid(B));
    return *this;
  }

  // Registers the values an enum may take in scene files and scripts; a field of an enum type
  // accepts nothing else.
  template <class E>
  TypeInfo& enumeration(const char* name, std::initializer_list<std::pair<const char*, E>> values) {
    static_assert(std::is_enum_v<E>);
    EnumDesc e;
    e.name = name;
    for (const auto& [n, v] : values) e.values.emplace_back(n, static_cast<int>(v));
    TypeRegistry::AddEnum(typeid(E), std::move(e));
    return *this;
  }

  template <class F>
  TypeInfo& field(const char* name, F T::*mp) {
    FieldInfo f;
    f.name = name;
    f.enumType = typeid(typename EnumOf<F>::type);
    f.owner = &d_;
    f.typeName = Codec<F>::Name();
    f.get = [mp](const void* o) { return Codec<F>::ToValue(static_cast<const T*>(o)->*mp); };
    f.set = [mp](void* o, const Value& v, std::string& err) {
      return Codec<F>::FromValue(v, static_cast<T*>(o)->*mp, err);
    };
    f.setText = [mp](void* o, std::string_view text, std::string& err) {
      return Codec<F>::FromText(text, static_cast<T*>(o)->*mp, err);
    };
    f.load = [mp](void* o, const Json& j, LoadContext& ctx) {
      return Codec<F>::Load(j, static_cast<T*>(o)->*mp, ctx);
    };
    f.copy = [mp](void* dst, const void* src, const RefMap& map) {
      Codec<F>::Copy(static_cast<T*>(dst)->*mp, static_cast<const T*>(src)->*mp, map);
    };
    f.elements = [mp](const void* o) { return Codec<F>::Elements(static_cast<const T*>(o)->*mp); };
    d_.fields.push_back(std::move(f));
    return *this;
  }

  template <class F>
  TypeInfo& static_field(const char* name, F* p) {
    FieldInfo f;
    f.name = name;
    f.typeName = Codec<F>::Name();
    f.owner = &d_;
    f.isStatic = true;
    f.enumType = typeid(typename EnumOf<F>::type);
    f.get = [p](const void*) { return Codec<F>::ToValue(*p); };
    f.set = [p](void*, const Value& v, std::string& err) { return Codec<F>::FromValue(v, *p, err); };
    f.setText = [p](void*, std::string_view text, std::string& err) { return Codec<F>::FromText(text, *p, err); };
    f.load = [p](void*, const Json& j, LoadContext& ctx) { return Codec<F>::Load(j, *p, ctx); };
    f.elements = [p](const void*) { return Codec<F>::Elements(*p); };
    auto saved = std::make_shared<F>(*p);
    f.snapshot = [p, saved] { *saved = *p; };
    f.reset = [p, saved] { *p = *saved; };
    d_.statics.push_back(std::move(f));
    return *this;
  }

  template <class R, class... A>
  TypeInfo& method(const char* name, R (T::*mp)(A...)) {
    MethodInfo m = Method<A...>(name, false);
    m.call = [mp](void* o, std::span<const Value> args, std::string& err) {
      return CallWith<R, A...>(args, err, [&](auto&&... a) { (static_cast<T*>(o)->*mp)(a...); });
    };
    d_.methods.push_back(std::move(m));
    return *this;
  }
  template <class R, class... A>
  TypeInfo& method(const char* name, R (T::*mp)(A...) const) {
    MethodInfo m = Method<A...>(name, false);
    m.call = [mp](void* o, std::span<const Value> args, std::string& err) {
      return CallWith<R, A...>(args, err, [&](auto&&... a) { (static_cast<const T*>(o)->*mp)(a...); });
    };
    d_.methods.push_back(std::move(m));
    return *this;
  }

  template <class R, class... A>
  TypeInfo& static_method(const char* name, R (*fp)(A...)) {
    MethodInfo m = Method<A...>(name, true);
    m.call = [fp](void*, std::span<const Value> args, std::string& err) {
      return CallWith<R, A...>(args, err, [&](auto&&... a) { fp(a...); });
    };
    d_.methods.push_back(std::move(m));
    return *this;
  }

 private:
  template <class... A>
  MethodInfo Method(const char* name, bool isStatic) {
    static_assert(sizeof...(A) <= 1, "registered methods take at most one argument");
    MethodInfo m;
    m.name = name;
    m.owner = &d_;
    m.arity = sizeof...(A);
    m.isStatic = isStatic;
    if constexpr (sizeof...(A) == 1) {
      m.argType = (Codec<std::decay_t<A>>::Name() + ...);
      m.argEnum = typeid(typename EnumOf<std::decay_t<A>...>::type);
    }
    m.check = [](std::span<const Value> args, std::string& err) {
      return CallWith<void, A...>(args, err, [](auto&&...) {});
    };
    return m;
  }

  template <class R, class... A, class F>
  static bool CallWith(std::span<const Value> args, std::string& err, F&& f) {
    if (args.size() != sizeof...(A)) {
      if constexpr (sizeof...(A) == 0) err = "takes no argument, got " + std::to_string(args.size());
      else err = "takes 1 argument (" + (Codec<std::decay_t<A>>::Name() + ...) + "), got " + std::to_string(args.size());
      return false;
    }
    if constexpr (sizeof...(A) == 0) {
      f();
      return true;
    } else {
      using P = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
      P p{};
      if (!Codec<P>::FromValue(args[0], p, err)) return false;
      f(p);
      return true;
    }
  }
  TypeDesc& d_;
};

template <class T>
bool TypeRegistry::Register(const char* name) {
  TypeDesc& d = Add(name, typeid(T));
  if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    d.factory = [] {
      std::unique_ptr<Component> c(new T());
      c->SetHooks(Component::HooksOf<T>());
      return c;
    };
  if constexpr (std::is_base_of_v<Object, T>) {
    d.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    d.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
  }
  if constexpr (IsAssetType<T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    d.assetFactory = [] { return std::unique_ptr<Object>(new T()); };
  TypeInfo<T> info(d);
  T::Describe(info);
  return true;
}

}  // namespace eng
