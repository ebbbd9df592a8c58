/*
 * Turns a Value into readable text: ValueToString visits the variant with ToText, which prints
 * plain values directly and describes objects by name or asset path, with the type in brackets.
 */
#include "platform/core/Value.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace eng {

namespace {

struct ToText {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool b) const { return Str(b); }
  std::string operator()(int i) const { return Str(i); }
  std::string operator()(float f) const { return Str(f); }
  std::string operator()(const std::string& s) const { return s; }
  std::string operator()(const Vector3& v) const { return Cat("(", v.x, ", ", v.y, ", ", v.z, ")"); }
  std::string operator()(Object* o) const {
    if (!o) return "null";
    const TypeDesc* d = TypeRegistry::Of(o);
    // Types without a registry entry fall back to a name made from their runtime type.
    std::string type = d ? d->name : codec::TypeNameOf(typeid(*o));
    if (auto* go = dynamic_cast<GameObject*>(o)) return go->name + " (GameObject)";
    // A component or transform without a game object has no name to show, so it falls through to
    // the bare "(type)" at the end.
    if (auto* c = dynamic_cast<Component*>(o); c && c->gameObject()) return c->name() + " (" + type + ")";
    if (auto* t = dynamic_cast<Transform*>(o); t && t->gameObject()) return t->gameObject()->name + " (" + type + ")";
    if (auto* a = dynamic_cast<Asset*>(o)) return a->assetPath + " (" + type + ")";
    return "(" + type + ")";
  }
};

}  // namespace

std::string ValueToString(const Value& v) { return std::visit(ToText{}, v); }

}  // namespace eng
