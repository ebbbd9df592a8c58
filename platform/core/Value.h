#pragma once
#include <string>
#include <variant>

#include "platform/core/Math.h"

namespace eng {

class Object;

// A value passed by scripts, button bindings and delayed calls: nothing, a flag, a number, a text,
// a vector or an engine object. Conversions to the declared type of a field or parameter are the
// registry's (an int converts to float, a whole float to int, an enum's name or number to the enum).
using Value = std::variant<std::monostate, bool, int, float, std::string, Vector3, Object*>;

std::string ValueToString(const Value& v);

}  // namespace eng
