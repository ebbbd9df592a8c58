#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace eng {

namespace {
struct Slot {
  Object* obj = nullptr;
  uint32_t gen = 0;
};
struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out, so a zeroed Ptr is never alive
  std::vector<uint32_t> free;
  uint64_t nextId = 1;
};
// Function-local so objects made during static initialisation find it ready.
SlotTable& Table() {
  static SlotTable t;
  return t;
}
}  // namespace

Object::Object() {
  SlotTable& t = Table();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  Slot& s = t.slots[slot_];
  s.obj = this;
  gen_ = ++s.gen;
  id_ = t.nextId++;
}

Object::~Object() {
  SlotTable& t = Table();
  Slot& s = t.slots[slot_];
  s.obj = nullptr;
  ++s.gen;  // references to the old generation stay dead once the slot is reused
  t.free.push_back(slot_);
}

bool Object::Alive(uint32_t slot, uint32_t gen) { return At(slot, gen) != nullptr; }

Object* Object::At(uint32_t slot, uint32_t gen) {
  const SlotTable& t = Table();
  if (slot == 0 || slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.gen == gen ? s.obj : nullptr;
}

void FailMissingReference(const char* typeName) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeName, nullptr, nullptr, &status),
                                                   std::free);
  const char* shown = status == 0 && demangled ? demangled.get() : typeName;
  std::fprintf(stderr,
               "Missing reference: an object of type %s was used through a reference that is not set "
               "or whose object has been destroyed.\n",
               shown);
  std::fflush(stderr);
  std::abort();
}

}  // namespace eng
