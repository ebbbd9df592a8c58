/*
 * Stores the descriptors of registered types and enums, and finds, calls and resets things through
 * them. Add makes an empty descriptor and indexes it by name and by C++ type; the registration
 * templates then fill in its members. Call goes from a component to its descriptor through Of,
 * then to a method through the chain of bases. Descriptor pointers stay valid until the registry
 * is destroyed. Conflicting registrations abort, while failed lookups return null and failed calls
 * return false with a message.
 */
#include "platform/core/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace eng {

struct TypeRegistry::Store {
  std::deque<TypeDesc> descs;  // a deque keeps addresses stable as types register
  std::unordered_map<std::string, TypeDesc*> byName;
  std::unordered_map<std::type_index, TypeDesc*> byType;
  // In registration order.
  std::vector<const TypeDesc*> all;
  std::unordered_map<std::type_index, EnumDesc> enums;
  // Of() answers per dynamic type; unregistered derived types are resolved once.
  std::mutex ofMutex;
  // Holds null too, for objects that match no registered type, so a miss is also searched for only
  // once.
  std::unordered_map<std::type_index, const TypeDesc*> ofCache;
};

namespace {

// Length of the base chain including d itself: 1 for a type without a base, 0 for null.
int Depth(const TypeDesc* d) {
  int n = 0;
  for (; d; d = d->base) ++n;
  return n;
}

// Member selects which list to search: fields, statics or methods. The most derived type is
// searched first, so its entry hides one of the same name in a base.
template <class Info, class Member>
const Info* FindIn(const TypeDesc* d, std::string_view n, Member member) {
  for (; d; d = d->base)
    for (const Info& i : d->*member)
      if (i.name == n) return &i;
  return nullptr;
}

}  // namespace

TypeRegistry::TypeRegistry() : store_(std::make_unique<Store>()) {}
// Defined here because destroying the unique_ptr needs the complete Store.
TypeRegistry::~TypeRegistry() = default;

const FieldInfo* TypeDesc::FindField(std::string_view n) const { return FindIn<FieldInfo>(this, n, &TypeDesc::fields); }
const FieldInfo* TypeDesc::FindStatic(std::string_view n) const {
  return FindIn<FieldInfo>(this, n, &TypeDesc::statics);
}
const MethodInfo* TypeDesc::FindMethod(std::string_view n) const {
  return FindIn<MethodInfo>(this, n, &TypeDesc::methods);
}

TypeDesc& TypeRegistry::Add(std::string name, std::type_index t) {
  Store& s = store();
  if (auto it = s.byName.find(name); it != s.byName.end()) {
    // A second registration of one name would make scene files ambiguous: fail loudly at start-up.
    std::fprintf(stderr, "type registry: \"%s\" is registered twice\n", name.c_str());
    std::abort();
  }
  if (s.byType.count(t)) {
    std::fprintf(stderr, "type registry: a type is registered under two names (second: \"%s\")\n", name.c_str());
    std::abort();
  }
  TypeDesc& d = s.descs.emplace_back();
  d.name = std::move(name);
  d.type = t;
  // name has been moved from by now, so the key is copied from d.name.
  s.byName.emplace(d.name, &d);
  s.byType.emplace(t, &d);
  s.all.push_back(&d);
  // Types that named this one as their base before it registered.
  for (TypeDesc& other : s.descs)
    if (other.baseType == t && !other.base) other.base = &d;
  // A cached answer may be out of date now: an object resolved to a base, or to null, may be an
  // instance of the new type.
  std::lock_guard lock(s.ofMutex);
  s.ofCache.clear();
  return d;
}

void TypeRegistry::AddEnum(std::type_index t, EnumDesc e) {
  Store& s = store();
  // try_emplace leaves e untouched when the key already exists, so the comparison below still sees
  // its values.
  auto [it, added] = s.enums.try_emplace(t, std::move(e));
  // Two types holding one enum may both register it; differing values would make one of them wrong.
  if (!added && (it->second.name != e.name || it->second.values != e.values)) {
    std::fprintf(stderr, "type registry: enum \"%s\" is registered twice with different values\n",
                 it->second.name.c_str());
    std::abort();
  }
}

const EnumDesc* TypeRegistry::FindEnum(std::type_index t) {
  if (!Exists()) return nullptr;
  Store& s = store();
  auto it = s.enums.find(t);
  return it == s.enums.end() ? nullptr : &it->second;
}

const TypeDesc* TypeRegistry::Find(std::string_view name) {
  if (!Exists()) return nullptr;
  Store& s = store();
  auto it = s.byName.find(std::string(name));
  return it == s.byName.end() ? nullptr : it->second;
}

// Exact matches only; Of also handles classes derived from a registered type.
const TypeDesc* TypeRegistry::Find(std::type_index t) {
  if (!Exists()) return nullptr;
  Store& s = store();
  auto it = s.byType.find(t);
  return it == s.byType.end() ? nullptr : it->second;
}

const TypeDesc* TypeRegistry::Of(const Object* o) {
  if (!o) return nullptr;
  const std::type_index dyn = typeid(*o);
  if (const TypeDesc* d = Find(dyn)) return d;
  if (!Exists()) return nullptr;
  Store& s = store();
  std::lock_guard lock(s.ofMutex);
  if (auto it = s.ofCache.find(dyn); it != s.ofCache.end()) return it->second;
  // An unregistered class derived from registered ones: the deepest registered type it is.
  const TypeDesc* best = nullptr;
  // Depth follows the declared bases, so the answer does not hang on registration order within one
  // chain: with A registered and B declaring A as its base, an object derived from B matches both,
  // and B wins with depth 2 over 1.
  for (const TypeDesc* d : s.all)
    if (d->isInstance && d->isInstance(o) && (!best || Depth(d) > Depth(best))) best = d;
  s.ofCache.emplace(dyn, best);
  return best;
}

const std::vector<const TypeDesc*>& TypeRegistry::All() {
  // Gives the returned reference something to refer to when no registry exists.
  static const std::vector<const TypeDesc*> none;
  return Exists() ? store().all : none;
}

bool TypeRegistry::Call(Component* c, std::string_view method, std::span<const Value> args, std::string& err) {
  if (!c) {
    err = "no component to call " + std::string(method) + " on";
    return false;
  }
  const TypeDesc* d = Of(c);
  if (!d) {
    err = "the component's type is not registered (calling " + std::string(method) + ")";
    return false;
  }
  const MethodInfo* m = d->FindMethod(method);
  if (!m) {
    err = d->name + " has no method \"" + std::string(method) + "\"";
    return false;
  }
  // The method may come from a base, and its call casts the void pointer straight to the owner's
  // type. The owner must therefore do the cast, as a base subobject can lie at another address
  // than c.
  void* self = m->isStatic ? nullptr : m->owner->cast(c);
  if (!m->call(self, args, err)) {
    // Puts the type and method before the reason, as in "Door.Open: takes no argument, got 1". The
    // type named is that of the component, even for an inherited method.
    err = d->name + "." + m->name + ": " + err;
    return false;
  }
  return true;
}

bool TypeRegistry::CallStatic(const TypeDesc& t, std::string_view method, std::span<const Value> args,
                              std::string& err) {
  const MethodInfo* m = t.FindMethod(method);
  if (!m) {
    err = t.name + " has no method \"" + std::string(method) + "\"";
    return false;
  }
  // Since the nearest name wins, an instance method in t hides a static one of the same name in a
  // base, and the call fails here.
  if (!m->isStatic) {
    err = t.name + "." + m->name + " is not static: it needs an instance";
    return false;
  }
  if (!m->call(nullptr, args, err)) {
    err = t.name + "." + m->name + ": " + err;
    return false;
  }
  return true;
}

void TypeRegistry::SnapshotStatics() {
  if (!Exists()) return;
  Store& s = store();
  // Each descriptor lists just the statics registered on it, so bases are covered by their own
  // entries and need no walk up the chain.
  for (const TypeDesc* d : s.all)
    for (const FieldInfo& f : d->statics)
      if (f.snapshot) f.snapshot();
}

// Restores values only: descriptors, enums and the recorded copies stay, so it can be called again
// after each run.
void TypeRegistry::ResetStatics() {
  if (!Exists()) return;
  for (const TypeDesc* d : store().all)
    for (const FieldInfo& f : d->statics)
      if (f.reset) f.reset();
}

}  // namespace eng
