/*
 * Resolves each binding at call time to a component, calls the named method through the type
 * registry and then runs the code listeners; a binding that fails is logged and the rest still
 * run.
 */
#include "platform/core/Event.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace eng {

namespace {

// Components being destroyed are passed over, so a binding can still reach a later one with the
// same method.
Component* ComponentWith(GameObject* go, const std::string& method) {
  for (auto& c : go->components()) {
    if (c->IsDestroying()) continue;
    if (const TypeDesc* d = TypeRegistry::Of(c.get()); d && d->FindMethod(method)) return c.get();
  }
  return nullptr;
}

}  // namespace

void Event::Invoke() const {
  // Copies: a handler may add listeners or rebind the event it was called from.
  const std::vector<Binding> bindings = this->bindings;
  const std::vector<std::function<void()>> listeners = listeners_;
  for (const Binding& b : bindings) {
    Object* target = b.target.get();
    if (!target) {
      Log::Error("Event: the target of " + b.method + " is missing");
      continue;
    }
    Component* c = dynamic_cast<Component*>(target);
    if (auto* go = dynamic_cast<GameObject*>(target)) {
      const bool* on = std::get_if<bool>(&b.arg);
      // A component method registered as SetActive wins over the object's own; without a bool
      // argument only the components are searched.
      if (on && b.method == "SetActive" && !ComponentWith(go, b.method)) {
        go->SetActive(*on);
        continue;
      }
      c = ComponentWith(go, b.method);
      if (!c) {
        Log::Error("Event: no component of " + go->name + " has a method " + b.method);
        continue;
      }
    }
    if (!c) {
      Log::Error("Event: the target of " + b.method + " is not a component or a game object");
      continue;
    }
    std::string err;
    const bool hasArg = !std::holds_alternative<std::monostate>(b.arg);
    // monostate gives an empty span, so the method gets no argument instead of an empty one.
    std::span<const Value> args(&b.arg, hasArg ? 1 : 0);
    if (!TypeRegistry::Call(c, b.method, args, err)) Log::Error("Event: " + err);
  }
  for (const auto& f : listeners) f();
}

}  // namespace eng
