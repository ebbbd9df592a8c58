/*
 * Implements the handles and the untyped call path beneath the bridge's templates. Calls pass
 * through CallStatic or CallOn to AndroidHost::Invoke, and AsString or AsObject then checks the
 * kind of the result. Each live handle counts once in the host, from construction to Dispose or
 * destruction.
 */
#include "platform/android/JavaBridge.h"

#include "platform/android/AndroidHost.h"

namespace eng::android {

JavaObject::JavaObject(std::shared_ptr<HostObject> o) : o_(std::move(o)) {
  if (o_) AndroidHost::Get().HandleOpened();
}
// The move empties the source, so its destructor releases nothing and the handle stays counted
// once.
JavaObject::JavaObject(JavaObject&& o) noexcept : o_(std::move(o.o_)) {}
JavaObject& JavaObject::operator=(JavaObject&& o) noexcept {
  if (this != &o) {
    // The old object is released first; the incoming one is already counted.
    Dispose();
    o_ = std::move(o.o_);
  }
  return *this;
}
JavaObject::~JavaObject() { Dispose(); }

const std::string& JavaObject::className() const {
  // A null handle needs a lasting empty string, since the result is a reference.
  static const std::string none;
  return o_ ? o_->className : none;
}

void JavaObject::Dispose() {
  // Makes a second Dispose, or the destructor after one, harmless to the count.
  if (!o_) return;
  o_.reset();
  AndroidHost::Get().HandleReleased();
}

JavaClass::JavaClass(std::string name) : name_(std::move(name)) {
  // Thrown before the handle is counted; the destructor does not run for a constructor that
  // throws.
  if (!AndroidHost::Get().HasClass(name_)) throw JavaException("java.lang.ClassNotFoundException: " + name_);
  open_ = true;
  AndroidHost::Get().HandleOpened();
}
JavaClass::~JavaClass() { Dispose(); }

void JavaClass::Dispose() {
  if (!open_) return;
  open_ = false;
  AndroidHost::Get().HandleReleased();
}

JavaObject JavaClass::GetStaticObject(std::string_view field) {
  return detail::AsObject(detail::CallStatic(name_, open_, field, {}), field);
}

namespace detail {

JavaValue CallStatic(const std::string& cls, bool open, std::string_view method, std::vector<JavaArg> args) {
  if (!open) throw JavaException("java.lang.IllegalStateException: class handle of " + cls + " was released");
  return AndroidHost::Get().Invoke(cls, nullptr, method, args);
}

JavaValue CallOn(const std::shared_ptr<HostObject>& self, std::string_view method, std::vector<JavaArg> args) {
  if (!self) throw JavaException("java.lang.NullPointerException: " + std::string(method) + " on a null object");
  return AndroidHost::Get().Invoke(self->className, self, method, args);
}

std::string AsString(JavaValue v, std::string_view what) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  throw JavaException("java.lang.ClassCastException: " + std::string(what) + " returned no String");
}

JavaObject AsObject(JavaValue v, std::string_view what) {
  auto* o = std::get_if<std::shared_ptr<HostObject>>(&v);
  // A method that returns nothing fails here too, so an object handed back is not null.
  if (!o || !*o) throw JavaException("java.lang.NullPointerException: " + std::string(what) + " returned no object");
  return JavaObject(*o);
}

}  // namespace detail
}  // namespace eng::android
