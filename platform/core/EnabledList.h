#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {

// The enabled components of one kind on active objects, in the order they were enabled. The
// components keep it themselves (Add in OnEnable, Remove in OnDisable), so finding them walks no
// hierarchy. A component freed without OnDisable (an engine reset) reads null and drops out.
template <class T>
class EnabledList {
 public:
  static void Add(T* c) {
    ++Version();
    auto& v = Entries();
    c->listIndex_ = static_cast<int>(v.size());
    v.emplace_back(c);
  }
  static void Remove(T* c) {
    auto& v = Entries();
    const int i = c->listIndex_;
    c->listIndex_ = -1;
    ++Version();
    if (i >= 0 && static_cast<size_t>(i) < v.size() && v[static_cast<size_t>(i)].get() == c) v[static_cast<size_t>(i)] = nullptr;
  }
  // The live ones into out (emptied first); removed entries are compacted away on the way.
  static void Collect(std::vector<T*>& out) {
    CollectWhere(out, [](const T* c) { return c->isActiveAndEnabled(); });
  }
  // Every entry still alive that keep accepts, in list order (for kinds listed from Awake to
  // OnDestroy rather than while enabled).
  template <class Keep>
  static void CollectWhere(std::vector<T*>& out, Keep keep) {
    out.clear();
    auto& v = Entries();
    size_t j = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      T* c = v[i].get();
      if (!c) continue;
      c->listIndex_ = static_cast<int>(j);
      if (j != i) v[j] = v[i];
      ++j;
      if (keep(c)) out.push_back(c);
    }
    v.resize(j);
  }
  // Changes with every Add and Remove, so a holder of something derived from the list knows
  // cheaply whether it may be stale.
  static uint64_t version() { return Version(); }
  // The first live one, without building a list.
  static T* First() {
    for (const Ptr<T>& p : Entries())
      if (T* c = p.get(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
  }
  static std::vector<T*> Collect() {
    std::vector<T*> out;
    Collect(out);
    return out;
  }

 private:
  static std::vector<Ptr<T>>& Entries() {
    static std::vector<Ptr<T>> list;
    return list;
  }
  static uint64_t& Version() {
    static uint64_t v = 0;
    return v;
  }
};

}  // namespace eng
