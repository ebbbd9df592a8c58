/*
 * Turns a table of named arguments into a UiAnimator job and hands it over. Launch checks the
 * object, has Parse fill the job, and for the From calls also puts the object at its starting
 * value before adding the job. The To and From calls differ only in kind, direction and the name
 * shown in error messages, while Stop and Count pass straight to the animator.
 */
#include "platform/ui/Tween.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/ui/UiAnimator.h"

namespace eng {

namespace {

using Job = UiAnimator::TweenJob;

// Accepts a float or an int, so a table may give 1 as well as 1.0; out is left alone on failure.
bool Number(const Value& v, float& out) {
  if (auto* f = std::get_if<float>(&v)) return out = *f, true;
  if (auto* i = std::get_if<int>(&v)) return out = static_cast<float>(*i), true;
  return false;
}

// Reads the table into job; false (with the reason logged) when a value has the wrong kind.
bool Parse(const Tween::Args& args, Job& job, const char* call) {
  auto bad = [&](const std::string& key, const std::string& what) {
    Log::Error(Cat("Tween.", call, ": \"", key, "\" ", what));
    return false;
  };
  for (auto& [key, v] : args) {
    if (key == "x" || key == "y" || key == "z") {
      // The letters are consecutive, so "z" gives index 2. The axis flag records that a component
      // was given, which a value of 0 alone could not tell.
      int i = key[0] - 'x';
      if (!Number(v, job.given[i])) return bad(key, "needs a number");
      job.axis[static_cast<size_t>(i)] = true;
    } else if (key == "time" || key == "delay") {
      float f = 0;
      if (!Number(v, f) || f < 0.f) return bad(key, "needs a number of seconds, 0 or more");
      (key == "time" ? job.time : job.delay) = f;
    } else if (key == "islocal" || key == "ignoretimescale") {
      auto* b = std::get_if<bool>(&v);
      if (!b) return bad(key, "needs true or false");
      (key == "islocal" ? job.local : job.unscaled) = *b;
    } else if (key == "easetype") {
      auto* s = std::get_if<std::string>(&v);
      if (!s || !EaseFromName(*s, job.ease)) return bad(key, "needs an easing name, got " + ValueToString(v));
    } else if (key == "oncomplete") {
      auto* s = std::get_if<std::string>(&v);
      if (!s) return bad(key, "needs a method name");
      job.onComplete = *s;
    } else if (key == "oncompletetarget") {
      auto* o = std::get_if<Object*>(&v);
      if (!o) return bad(key, "needs an object or a component");
      job.onCompleteTarget = *o;
    } else {
      // An unknown key fails the whole call, so a misspelt argument is not silently ignored.
      return bad(key, "is not a tween argument");
    }
  }
  return true;
}

void Launch(GameObject* go, const Tween::Args& args, Job::Kind kind, bool from, const char* call) {
  if (!go) {
    Log::Error(Cat("Tween.", call, ": no object"));
    return;
  }
  Job job;
  job.kind = kind;
  job.from = from;
  job.go = go;
  // Parsing comes before anything touches the object or the animator, so a rejected call leaves
  // running tweens as they were.
  if (!Parse(args, job, call)) return;
  if (from) {
    // The object shows the from-value at once and goes back to where it rests: where it is now, or
    // where an older tween of the same kind was taking it.
    job.end = UiAnimator::Get().TakeOver(job);
    // Components not given start where they end: with end (5, 2, 0) and only x given as 0, start
    // is (0, 2, 0).
    job.start = job.end;
    for (int i = 0; i < 3; ++i)
      if (job.axis[static_cast<size_t>(i)]) job.start[i] = job.given[i];
    UiAnimator::Apply(job, job.start);
  }
  UiAnimator::Get().Add(std::move(job));
}

}  // namespace

void Tween::MoveTo(GameObject* go, const Args& args) { Launch(go, args, Job::Kind::Move, false, "MoveTo"); }
void Tween::MoveFrom(GameObject* go, const Args& args) { Launch(go, args, Job::Kind::Move, true, "MoveFrom"); }
void Tween::ScaleTo(GameObject* go, const Args& args) { Launch(go, args, Job::Kind::Scale, false, "ScaleTo"); }
void Tween::ScaleFrom(GameObject* go, const Args& args) { Launch(go, args, Job::Kind::Scale, true, "ScaleFrom"); }
void Tween::Stop(GameObject* go) {
  if (go) UiAnimator::Get().StopTweens(go);
}
int Tween::Count(const GameObject* go) { return go ? UiAnimator::Get().TweenCount(go) : 0; }

}  // namespace eng
