#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Value.h"

namespace eng {

class GameObject;
class Object;

// The tween engine: moves and scales objects over time, called with argument tables
//   Tween::MoveFrom(popUp, {{"y", 1000}, {"time", 0.4f}, {"islocal", true}, {"easetype", "spring"}});
// Keys: "x" "y" "z" (the axes to tween; the others keep their values), "time" (seconds, default 1),
// "delay" (seconds, default 0), "easetype" (a name of Easing.h, default "easeOutExpo"), "islocal" (move:
// local instead of world position), "oncomplete" (a registered method name), "oncompletetarget"
// (object or component that receives it; default the tweened object), "ignoretimescale" (run on
// unscaled time instead of game time).
//
// A "to" tween goes from the value it finds when it starts (after its delay) to the given one. A
// "from" tween puts the object at the given value at once, holds it through the delay, then returns it
// to the value it had when called, or to the end of an older tween of the same kind on the object,
// which it stops at once. When a tween starts, other running tweens of the same kind (move, scale) on
// that object stop. Tweens of an inactive object wait; they end with the object.
class Tween {
 public:
  // One entry of an argument table; takes the literals pages write (1000, 0.4, true, "spring", an object).
  struct Arg {
    Arg(std::string k, bool v) : key(std::move(k)), value(v) {}
    Arg(std::string k, int v) : key(std::move(k)), value(v) {}
    Arg(std::string k, float v) : key(std::move(k)), value(v) {}
    Arg(std::string k, double v) : key(std::move(k)), value(static_cast<float>(v)) {}
    Arg(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
    Arg(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    Arg(std::string k, Object* v) : key(std::move(k)), value(v) {}
    std::string key;
    Value value;
  };
  using Args = std::vector<Arg>;

  static void MoveTo(GameObject* go, const Args& args);
  static void MoveFrom(GameObject* go, const Args& args);
  static void ScaleTo(GameObject* go, const Args& args);
  static void ScaleFrom(GameObject* go, const Args& args);
  // Stops every tween on go (waiting ones too); the object keeps its current values.
  static void Stop(GameObject* go);
  // Tweens on go, running or waiting for their delay.
  static int Count(const GameObject* go);
};

}  // namespace eng
