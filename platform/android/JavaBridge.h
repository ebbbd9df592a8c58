#pragma once
// The game's side of the Java bridge: handles to Java classes and objects, calls by method name, and
// runnables posted to the Android UI thread. Every call goes to the emulated Android host; a class or
// method the host does not know, or an argument list that matches no signature, throws JavaException
// as a device would. Handles release themselves when destroyed; Dispose releases earlier.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng::android {

class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HostObject;

class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<HostObject> o);
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;
  JavaObject(JavaObject&& o) noexcept;
  JavaObject& operator=(JavaObject&& o) noexcept;
  ~JavaObject();

  bool IsNull() const { return !o_; }
  const std::string& className() const;
  void Dispose();

  // Calls by method name; the typed forms throw when the result is not of that kind.
  template <class... A>
  void Call(std::string_view method, A&&... args);
  template <class... A>
  std::string CallString(std::string_view method, A&&... args);
  template <class... A>
  JavaObject CallObject(std::string_view method, A&&... args);

  const std::shared_ptr<HostObject>& host() const { return o_; }

 private:
  std::shared_ptr<HostObject> o_;
};

// A task for the Android UI thread (runOnUiThread).
struct JavaRunnable {
  std::function<void()> run;
};

// An argument as the Java side sees it. Objects are passed by reference to the handle.
using JavaArg = std::variant<std::string, int, bool, const JavaObject*, JavaRunnable>;
// What a Java method hands back.
using JavaValue = std::variant<std::monostate, std::string, int, bool, std::shared_ptr<HostObject>>;

class JavaClass {
 public:
  // Throws JavaException when the host has no class of that name.
  explicit JavaClass(std::string name);
  JavaClass(const JavaClass&) = delete;
  JavaClass& operator=(const JavaClass&) = delete;
  ~JavaClass();

  const std::string& name() const { return name_; }
  void Dispose();

  template <class... A>
  void CallStatic(std::string_view method, A&&... args);
  template <class... A>
  std::string CallStaticString(std::string_view method, A&&... args);
  template <class... A>
  JavaObject CallStaticObject(std::string_view method, A&&... args);
  // A static field holding an object.
  JavaObject GetStaticObject(std::string_view field);

 private:
  std::string name_;
  bool open_ = false;
};

namespace detail {
JavaValue CallStatic(const std::string& cls, bool open, std::string_view method, std::vector<JavaArg> args);
JavaValue CallOn(const std::shared_ptr<HostObject>& self, std::string_view method, std::vector<JavaArg> args);
std::string AsString(JavaValue v, std::string_view what);
JavaObject AsObject(JavaValue v, std::string_view what);
inline JavaArg Arg(const std::string& s) { return s; }
inline JavaArg Arg(std::string_view s) { return std::string(s); }
inline JavaArg Arg(const char* s) { return std::string(s); }
inline JavaArg Arg(int i) { return i; }
inline JavaArg Arg(bool b) { return b; }
inline JavaArg Arg(const JavaObject& o) { return &o; }
inline JavaArg Arg(JavaRunnable r) { return r; }
}  // namespace detail

template <class... A>
void JavaObject::Call(std::string_view method, A&&... args) {
  detail::CallOn(o_, method, {detail::Arg(std::forward<A>(args))...});
}
template <class... A>
std::string JavaObject::CallString(std::string_view method, A&&... args) {
  return detail::AsString(detail::CallOn(o_, method, {detail::Arg(std::forward<A>(args))...}), method);
}
template <class... A>
JavaObject JavaObject::CallObject(std::string_view method, A&&... args) {
  return detail::AsObject(detail::CallOn(o_, method, {detail::Arg(std::forward<A>(args))...}), method);
}
template <class... A>
void JavaClass::CallStatic(std::string_view method, A&&... args) {
  detail::CallStatic(name_, open_, method, {detail::Arg(std::forward<A>(args))...});
}
template <class... A>
std::string JavaClass::CallStaticString(std::string_view method, A&&... args) {
  return detail::AsString(detail::CallStatic(name_, open_, method, {detail::Arg(std::forward<A>(args))...}), method);
}
template <class... A>
JavaObject JavaClass::CallStaticObject(std::string_view method, A&&... args) {
  return detail::AsObject(detail::CallStatic(name_, open_, method, {detail::Arg(std::forward<A>(args))...}), method);
}

}  // namespace eng::android
