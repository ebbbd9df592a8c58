#pragma once
// A service the runtime makes once and owns: Get() reaches the instance that is running. A call with
// none, or a second instance beside the first, is a fault in the program's start-up, so it stops
// the program with a line that names the service. T names itself in kServiceName ("mixer").
#include <cstdio>
#include <cstdlib>

namespace eng {

template <class T>
class SoleInstance {
 public:
  static T& Get() {
    if (!instance_) Stop("The %s was used before the runtime made it.\n");
    return static_cast<T&>(*instance_);
  }
  static T* Existing() { return static_cast<T*>(instance_); }
  static bool Exists() { return instance_ != nullptr; }

  SoleInstance(const SoleInstance&) = delete;
  SoleInstance& operator=(const SoleInstance&) = delete;

 protected:
  // Kept as the base: while this constructor runs, the object is not yet a T.
  SoleInstance() {
    if (instance_) Stop("A second %s while one is in use.\n");
    instance_ = this;
  }
  ~SoleInstance() {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  [[noreturn]] static void Stop(const char* format) {
    std::fprintf(stderr, format, T::kServiceName);
    std::abort();
  }
  static inline SoleInstance* instance_ = nullptr;
};

}  // namespace eng
