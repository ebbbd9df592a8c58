#pragma once
// Base of every engine object (game objects, components, assets) and the weak reference Ptr<T>.
// A destroyed object's Ptr compares equal to nullptr, so game code can test references to objects
// of an unloaded scene the way it tests a reference that was never set.
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <string>
#include <vector>

namespace eng {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return gen_; }
  // Unique for the run; never reused.
  uint64_t GetInstanceID() const { return id_; }
  // True once Destroy has been requested (the object still exists until the end of the frame).
  bool IsDestroying() const { return destroying_; }

  // True when the slot still holds the object of that generation.
  static bool Alive(uint32_t slot, uint32_t gen);
  static Object* At(uint32_t slot, uint32_t gen);

 protected:
  bool destroying_ = false;
  friend class Engine;

 private:
  uint32_t slot_;
  uint32_t gen_;
  uint64_t id_;
};

// Weak reference to an engine object. Null when never set or when the object has been destroyed.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  Ptr(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ptr(const Ptr<U>& o) { Reset(o.get()); }

  void Reset(T* p) {
    p_ = p;
    if (p) {
      slot_ = static_cast<const Object*>(p)->slot();
      gen_ = static_cast<const Object*>(p)->generation();
    } else {
      slot_ = gen_ = 0;
    }
  }
  T* get() const { return (p_ && Object::Alive(slot_, gen_)) ? p_ : nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const Ptr& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T* Checked() const;
  T* p_ = nullptr;
  uint32_t slot_ = 0, gen_ = 0;
};

[[noreturn]] void FailMissingReference(const char* typeName);

template <class T>
T* Ptr<T>::Checked() const {
  T* p = get();
  if (!p) FailMissingReference(typeid(T).name());
  return p;
}

}  // namespace eng
