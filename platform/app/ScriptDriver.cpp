/*
 * Plays a parsed script against the running engine, one line after another. Each line goes to a
 * handler by its kind. Targets are looked up through Resolve, conditions through Evaluate, and the
 * outcome lands in the passed, failed and skipped counts. Game time moves only where a handler
 * calls Frame, so consecutive lines that run no frame act on the same moment of the game. A scene
 * load error or a quit request seen in Frame sets stop_; the handlers then unwind and Run takes no
 * further line.
 */
#include "platform/app/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/app/Runtime.h"
#include "platform/app/ScriptHooks.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"

namespace eng {

using script::CondKind;
using script::Condition;
using script::Line;
using script::LineKind;
using script::Op;
using script::Word;

ScriptHooks& ScriptHooks::Get() { return Runtime::Get().scriptHooks(); }

// Null for a null reference and for objects of other kinds, so callers can hand over a failed
// lookup's object and test only the result.
GameObject* OwnerObject(Object* o) {
  if (!o) return nullptr;
  if (auto* g = dynamic_cast<GameObject*>(o)) return g;
  if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
  if (auto* t = dynamic_cast<Transform*>(o)) return t->gameObject();
  return nullptr;
}

namespace {

// Slack for summed float steps: fifty steps of 0.02f add up to about 0.99999998, and without it a
// wait of 1 s would run a 51st frame.
constexpr double kEpsilon = 1e-6;

// Values as a script writes them, for messages.
std::string Shown(const Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return "null";
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
  return ValueToString(v);
}

// The text a value compares as when the script's value is a text.
std::string Plain(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  return ValueToString(v);
}

template <class T>
bool Ordered(const T& a, const T& b, Op op) {
  switch (op) {
    case Op::Eq: return a == b;
    case Op::Ne: return a != b;
    case Op::Lt: return a < b;
    case Op::Le: return a <= b;
    case Op::Gt: return a > b;
    case Op::Ge: return a >= b;
  }
  return false;
}

// Null comes in two forms: an empty Value and an object reference that holds nullptr.
bool IsNullValue(const Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return true;
  if (auto* o = std::get_if<Object*>(&v)) return *o == nullptr;
  return false;
}

// actual OP expected, with the expected word read as null, true/false, a number or a text.
bool Compare(const Value& actual, Op op, const Word& w) {
  // Only the bare word means null; a quoted "null" goes on to the text comparisons. Null has no
  // order, so <, <=, > and >= are false here.
  if (!w.quoted && w.text == "null") {
    if (op == Op::Eq) return IsNullValue(actual);
    if (op == Op::Ne) return !IsNullValue(actual);
    return false;
  }
  // The bools are compared as ints, false below true. When the actual value is no bool, the word
  // falls through and is compared as a text.
  if (!w.quoted && (w.text == "true" || w.text == "false")) {
    if (auto* b = std::get_if<bool>(&actual)) return Ordered<int>(*b, w.text == "true", op);
  }
  double d = 0;
  if (!w.quoted && script::ParseNumber(w.text, d)) {
    // An int is widened, so 3 < 3.5 comes out right. A float is matched in float instead: 0.1f
    // widened to double is about 0.1000000015 and would not equal a written 0.1.
    if (auto* i = std::get_if<int>(&actual)) return Ordered<double>(*i, d, op);
    if (auto* f = std::get_if<float>(&actual)) return Ordered<float>(*f, static_cast<float>(d), op);
  }
  // A text value is compared as text even when the script gives a number, so "10" < 9 holds,
  // because '1' sorts before '9'.
  if (auto* s = std::get_if<std::string>(&actual)) return Ordered(*s, w.text, op);
  if (auto* o = std::get_if<Object*>(&actual); o && *o && (op == Op::Eq || op == Op::Ne)) {
    // A reference compares with a text by its object's name.
    GameObject* g = OwnerObject(*o);
    bool same = (g && g->name == w.text) || Plain(actual) == w.text;
    // For Eq the result is same, for Ne its opposite.
    return (op == Op::Eq) == same;
  }
  return Ordered(Plain(actual), w.text, op);
}

// Script words as call arguments.
Value ArgValue(const Word& w) {
  // Quoting keeps a word a text: "5" is passed as a text, 5 as an int, 5.0 as a float.
  if (w.quoted) return w.text;
  if (w.text == "null") return std::monostate{};
  if (w.text == "true") return true;
  if (w.text == "false") return false;
  int i = 0;
  auto [p, ec] = std::from_chars(w.text.data(), w.text.data() + w.text.size(), i);
  // The whole word has to be consumed. For 1.5 the int parse stops at the dot, and 3000000000 is
  // out of range for a 32-bit int; both go on to the float attempt below.
  if (!w.text.empty() && ec == std::errc() && p == w.text.data() + w.text.size()) return i;
  double d = 0;
  if (script::ParseNumber(w.text, d)) return static_cast<float>(d);
  return w.text;
}

// Pre-order over every loaded object, inactive ones too; stops when f returns true.
template <class F>
bool Walk(GameObject* g, F& f) {
  // A dying object hides its whole subtree from the walk.
  if (!g || g->IsDestroying()) return false;
  if (f(g)) return true;
  for (Transform* c : g->transform()->children())
    if (Walk(c->gameObject(), f)) return true;
  return false;
}
template <class F>
void WalkAll(F f) {
  for (GameObject* r : Engine::Get().AllRoots())
    if (Walk(r, f)) return;
}

// The first component that is not being destroyed and is accepted by isInstance; a type without an
// isInstance function matches nothing. The pointer is borrowed, as the object keeps its
// components.
Component* ComponentOfType(const GameObject* g, const TypeDesc& d) {
  for (auto& c : g->components())
    if (!c->IsDestroying() && d.isInstance && d.isInstance(c.get())) return c.get();
  return nullptr;
}

// Splits at the first slash: "Canvas/Panel/Ok" looks for a root "Canvas" and asks its transform
// for "Panel/Ok". When several roots share a name, one that lacks the rest of the path is passed
// over for the next.
GameObject* FindPath(std::string_view path) {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* r : Engine::Get().AllRoots()) {
    if (r->IsDestroying() || r->name != first) continue;
    if (slash == std::string_view::npos) return r;
    if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

// A registered field of o (for a game object: of its first component that has it) and the address
// its accessors take.
struct FieldRef {
  // Null when nothing was found; callers test this and not instance, which is also null for a
  // static.
  const FieldInfo* field = nullptr;
  void* instance = nullptr;
};
// Searches from the object's own type up through its bases, so a derived field wins over a base
// field of the same name, and instance fields win over statics. For a game object, one component
// goes through that whole search before the next is tried.
FieldRef FieldOf(Object* o, std::string_view name) {
  if (!o) return {};
  if (auto* g = dynamic_cast<GameObject*>(o)) {
    for (auto& c : g->components())
      if (FieldRef r = FieldOf(c.get(), name); r.field) return r;
    return {};
  }
  for (const TypeDesc* d = TypeRegistry::Of(o); d; d = d->base) {
    // The cast is taken from the type that declares the field, not from the object's own type,
    // since a base part may sit at another address.
    for (const FieldInfo& f : d->fields)
      if (f.name == name) return {&f, d->cast ? d->cast(o) : static_cast<void*>(o)};
  }
  // A static named through an instance of its type.
  for (const TypeDesc* d = TypeRegistry::Of(o); d; d = d->base)
    if (const FieldInfo* f = d->FindStatic(name)) return {f, nullptr};
  return {};
}

std::string Describe(Object* o) { return Shown(Value(o)); }

}  // namespace

// Remembers a load error that is already present, so that Frame does not blame the script for it.
ScriptDriver::ScriptDriver(const script::Script& s, FrameFn frame, std::ostream& out)
    : script_(s), frame_(std::move(frame)), out_(out) {
  if (Engine::Exists()) lastLoadError_ = Engine::Get().lastLoadError();
}

// A failed line does not end the run; only stop_ does. current_ lets Frame name the line during
// which the game quit.
void ScriptDriver::Run() {
  for (const Line& l : script_.lines) {
    if (stop_) break;
    current_ = &l;
    RunLine(l);
  }
}

void ScriptDriver::PrintSummary() { out_ << passed_ << " passed, " << failed_ << " failed" << std::endl; }

// A scene error outranks failed checks, so a run with both gives 2. Skipped lines do not affect
// the status.
int ScriptDriver::ExitStatus() const { return sceneError_ ? 2 : failed_ ? 1 : 0; }

void ScriptDriver::Pass() { ++passed_; }

void ScriptDriver::Fail(const Line& l, const std::string& expected, const std::string& got) {
  ++failed_;
  out_ << script_.file << ":" << l.number << ": expected " << expected << ", got " << got << std::endl;
}

// Each skipped line is counted, but the message appears only at the first one for a service, so a
// script full of ad lines prints it once.
void ScriptDriver::Skip(const Line& l, const std::string& service) {
  ++skipped_;
  if (notedMissing_.insert(service).second)
    out_ << script_.file << ":" << l.number << ": skipped: " << service
         << (service == "screenshot" ? " needs the player" : " not available yet") << std::endl;
}

// Runs one frame and returns false once the script has to stop. dt, if given, receives the length
// of the step; when stop_ was already set no frame runs and dt is left alone.
bool ScriptDriver::Frame(float* dt) {
  if (stop_) return false;
  // Has to come before the frame, so that the game sees this line's fingers in it.
  FeedTouches();
  float step = frame_();
  if (dt) *dt = step;
  if (Engine::Exists()) {
    const std::string& e = Engine::Get().lastLoadError();
    // An error is new when its text differs from the one seen after the previous frame. An empty
    // text resets the memory, so the same error can be reported again after it was cleared.
    if (!e.empty() && e != lastLoadError_) {
      out_ << e << std::endl;
      sceneError_ = stop_ = true;
    }
    lastLoadError_ = e;
  }
  // After a load error the quit message is left out, as the cause has already been printed.
  if (!stop_ && Application::quitRequested()) {
    stop_ = true;
    if (current_) out_ << script_.file << ":" << current_->number << ": the game quit" << std::endl;
  }
  return !stop_;
}

// Runs whole frames, so it can overshoot: with steps of 0.4 s, a wait of 1 s takes three frames
// and 1.2 s. A wait of 0 runs none.
bool ScriptDriver::Advance(double seconds) {
  double done = 0;
  float dt = 0;
  while (done < seconds - kEpsilon) {
    if (!Frame(&dt)) return false;
    done += dt;
  }
  return true;
}

// Derives the touch phases by comparing fingers_, where the script wants the fingers now, with
// fedFingers_, what the last frame was given. A finger fed at (10, 10) and now at (15, 10) is
// Moved by (5, 0); left there, it is Stationary in the next frame.
void ScriptDriver::FeedTouches() {
  std::vector<Touch> t;
  for (size_t i = 0; i < fingers_.size(); ++i) {
    Touch x;
    x.fingerId = static_cast<int>(i);
    x.position = fingers_[i];
    // A finger with no counterpart in the last frame is new and keeps the phase a fresh Touch has.
    if (i < fedFingers_.size()) {
      x.deltaPosition = fingers_[i] - fedFingers_[i];
      x.phase = x.deltaPosition == Vector2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    t.push_back(x);
  }
  // Fingers beyond the current count were lifted. They are sent once more as Ended at their last
  // place, and are forgotten when fedFingers_ is replaced below.
  for (size_t i = fingers_.size(); i < fedFingers_.size(); ++i) {
    Touch x;
    x.fingerId = static_cast<int>(i);
    x.position = fedFingers_[i];
    x.phase = TouchPhase::Ended;
    t.push_back(x);
  }
  // Leaves the touches alone for scripts that never touch (the player may feed its own).
  if (!t.empty() || touchesFed_) {
    // After the last touches one empty list is still sent, to clear the Ended ones; from then on
    // Input is left alone.
    touchesFed_ = !t.empty();
    Input::SetTouches(std::move(t));
  }
  fedFingers_ = fingers_;
}

// Yields an object, a type in statics, or an error text for the message. The member matters only
// to the static lookup, so callers without one cannot get statics back.
ScriptDriver::Found ScriptDriver::Resolve(std::string_view t, std::string_view member) const {
  Found f;
  auto fail = [&](std::string why) {
    f.object = nullptr;
    f.error = std::move(why);
    return f;
  };
  if (t.empty()) return fail("an empty target");
  if (t[0] == '#') {
    std::string tag(t.substr(1));
    f.object = GameObject::FindWithTag(tag);
    return f.object ? f : fail("no active object tagged " + tag);
  }
  if (t[0] == '@') {
    std::string_view rest = t.substr(1);
    size_t dot = rest.find('.');
    std::string typeName(rest.substr(0, dot));
    const TypeDesc* d = TypeRegistry::Find(typeName);
    if (!d) return fail("no type " + typeName);
    Component* found = nullptr;
    // Ends the walk at the first match, so with several instances the first in hierarchy order is
    // taken, inactive ones included.
    WalkAll([&](GameObject* g) { return (found = ComponentOfType(g, *d)) != nullptr; });
    if (!found) return fail("no " + typeName + " in the loaded scenes");
    Object* cur = found;
    std::string path = "@" + typeName;
    // Follows one reference per round. For "@Player.weapon.owner" the first round reads weapon on
    // the Player component and the second reads owner on what weapon refers to. path grows along,
    // so an error names the hop that failed.
    while (dot != std::string_view::npos) {
      rest = rest.substr(dot + 1);
      dot = rest.find('.');
      std::string field(rest.substr(0, dot));
      FieldRef r = FieldOf(cur, field);
      if (!r.field) return fail(path + " has no field " + field);
      Value v = r.field->get(r.instance);
      path += "." + field;
      auto* o = std::get_if<Object*>(&v);
      if (!o) return fail(path + " is not a reference");
      if (!*o) return fail(path + " is null");
      cur = *o;
    }
    f.object = cur;
    return f;
  }
  std::string_view path = t, type;
  if (size_t colon = t.find(':'); colon != std::string_view::npos) {
    path = t.substr(0, colon);
    type = t.substr(colon + 1);
  }
  // A bare type name wins over a game object of the same name, but only if the type has the wanted
  // member as a static field or static method. Otherwise the name is looked up as a path.
  if (type.empty() && !member.empty() && path.find('/') == std::string_view::npos) {
    if (const TypeDesc* d = TypeRegistry::Find(path)) {
      const MethodInfo* m = d->FindMethod(member);
      if (d->FindStatic(member) || (m && m->isStatic)) {
        f.statics = d;
        return f;
      }
    }
  }
  GameObject* g = FindPath(path);
  if (!g) return fail("no object " + std::string(path));
  if (type.empty()) {
    f.object = g;
    return f;
  }
  const TypeDesc* d = TypeRegistry::Find(type);
  if (!d) return fail("no type " + std::string(type));
  f.object = ComponentOfType(g, *d);
  return f.object ? f : fail(std::string(path) + " has no " + std::string(type));
}

// Judges a condition at this moment without running a frame, so Until can call it again after
// every frame. got describes what was found, for a failure message. The one thing it changes in
// the driver is logMark_.
ScriptDriver::Result ScriptDriver::Evaluate(const Condition& c) {
  Result r;
  auto compare = [&](const Value& v) {
    r.holds = Compare(v, c.op, c.value);
    r.got = Shown(v);
  };
  switch (c.kind) {
    case CondKind::Scene: {
      Scene* s = Engine::Get().activeScene();
      std::string name = s ? s->name : "";
      r.holds = name == c.key;
      r.got = s ? "\"" + name + "\"" : "no scene";
      break;
    }
    case CondKind::Active:
    case CondKind::Inactive: {
      Found f = Resolve(c.target);
      GameObject* g = OwnerObject(f.object);
      bool active = g && g->activeInHierarchy();
      // A target that cannot be found counts as not active: Inactive holds for it, while Active
      // reports the lookup error.
      r.holds = (c.kind == CondKind::Active) == active;
      r.got = active ? "active" : g ? "inactive" : f.error;
      break;
    }
    case CondKind::Interactable:
    case CondKind::NotInteractable: {
      Found f = Resolve(c.target);
      GameObject* g = OwnerObject(f.object);
      Button* b = dynamic_cast<Button*>(f.object);
      // The target may name the button itself or just the object that carries one.
      if (!b && g) b = g->GetComponent<Button>();
      if (!g) {
        r.got = f.error;
      } else if (!b) {
        r.got = "no button on " + g->name;
      } else {
        bool can = b->IsInteractable();
        r.holds = (c.kind == CondKind::Interactable) == can;
        r.got = can ? "interactable" : "not interactable";
      }
      break;
    }
    case CondKind::Text: {
      Found f = Resolve(c.target);
      GameObject* g = OwnerObject(f.object);
      if (!g) {
        r.got = f.error;
        break;
      }
      // A UI label or a 3D text: whichever the object (or the named component) has.
      FieldRef text;
      for (const char* typeName : {"Text", "TextMesh"}) {
        const TypeDesc* d = TypeRegistry::Find(typeName);
        if (!d) continue;
        // A target that names a component of this type is read directly, which matters when the
        // object has more than one. Otherwise the object's first is taken, with Text tried before
        // TextMesh.
        Object* holder = f.object != g && d->isInstance(f.object) ? f.object : ComponentOfType(g, *d);
        if (holder && (text = FieldOf(holder, "text")).field) break;
      }
      if (!text.field) {
        r.got = "no text on " + g->name;
        break;
      }
      Value v = text.field->get(text.instance);
      r.holds = Plain(v) == c.key;
      r.got = Shown(v);
      break;
    }
    case CondKind::Field: {
      // With the member passed along, Resolve can answer with a type; instance then stays null, as
      // a static needs none.
      Found f = Resolve(c.target, c.member);
      const FieldInfo* field = nullptr;
      void* instance = nullptr;
      if (f.statics) {
        field = f.statics->FindStatic(c.member);
      } else if (f.object) {
        FieldRef fr = FieldOf(f.object, c.member);
        field = fr.field;
        instance = fr.instance;
      }
      if (!f.statics && !f.object) r.got = f.error;
      else if (!field) r.got = "no field " + c.member + " on " + c.target;
      else compare(field->get(instance));
      break;
    }
    case CondKind::Pref:
    case CondKind::NoPref: {
      bool has = PlayerPrefs::HasKey(c.key);
      Value v;
      if (has) {
        // The store's type is found by asking with two defaults: a read of another type gives the default.
        int i0 = PlayerPrefs::GetInt(c.key, 0), i1 = PlayerPrefs::GetInt(c.key, 1);
        float f0 = PlayerPrefs::GetFloat(c.key, 0.f), f1 = PlayerPrefs::GetFloat(c.key, 1.f);
        // Equal answers mean the default was not used. A stored int 5 reads as 5 and 5; a stored
        // text reads as 0 and 1 both times and so ends up as a string.
        if (i0 == i1) v = i0;
        else if (f0 == f1) v = f0;
        else v = PlayerPrefs::GetString(c.key);
      }
      if (c.kind == CondKind::NoPref) {
        r.holds = !has;
        r.got = Shown(v);
      } else if (!has) {
        r.got = "no key " + c.key;
      } else {
        compare(v);
      }
      break;
    }
    case CondKind::Log:
    case CondKind::NoLog: {
      const LogLine* hit = nullptr;
      uint64_t newest = logMark_.value_or(0);
      for (const LogLine& line : Log::Lines()) {
        if (logMark_ && line.seq <= *logMark_) continue;
        newest = std::max(newest, line.seq);
        if (!hit && line.text.find(c.key) != std::string::npos) hit = &line;
      }
      if (c.kind == CondKind::Log) {
        r.holds = hit != nullptr;
        r.got = "no such line";
        // The mark moves only on a hit, so a repeated check by Until still covers the lines it has
        // already looked through.
        if (hit) logMark_ = hit->seq;
      } else {
        r.holds = hit == nullptr;
        // A NoLog that holds uses up everything it looked at. With an empty log an unset mark has
        // to stay unset: a mark of 0 would hide a line numbered 0.
        if (hit) r.got = "\"" + hit->text + "\"";
        else if (!Log::Lines().empty()) logMark_ = newest;
      }
      break;
    }
    case CondKind::TimeScale:
      compare(Time::timeScale);
      break;
    case CondKind::Time:
      // Cast to float so that Compare takes its float branch.
      compare(static_cast<float>(Time::time));
      break;
    case CondKind::Opened: {
      const auto& urls = Application::openedURLs();
      // Looks for the text anywhere in an address. Unlike log lines, a match is not used up, so
      // the same address can satisfy several conditions.
      r.holds = std::any_of(urls.begin(), urls.end(),
                            [&](const std::string& u) { return u.find(c.key) != std::string::npos; });
      r.got = urls.empty() ? "nothing opened" : "";
      for (size_t i = 0; i < urls.size(); ++i) r.got += (i ? ", " : "") + urls[i];
      break;
    }
    case CondKind::Java: {
      auto& hook = ScriptHooks::Get().javaReceived;
      // Without a hook the condition is neither true nor false; the caller counts the line as
      // skipped.
      if (!hook) {
        r.unavailable = true;
        break;
      }
      std::vector<std::string> args;
      // Only the texts reach the hook, so 5 and "5" look the same to it.
      for (const Word& w : c.args) args.push_back(w.text);
      r.holds = hook(c.member, args);
      r.got = "no such call";
      break;
    }
    case CondKind::AdShowing:
    case CondKind::AdNone: {
      auto& hook = ScriptHooks::Get().adShowing;
      if (!hook) {
        r.unavailable = true;
        break;
      }
      bool showing = hook();
      r.holds = (c.kind == CondKind::AdShowing) == showing;
      r.got = showing ? "an ad showing" : "no ad";
      break;
    }
  }
  return r;
}

// Evaluates once and runs no frame. The line must carry a condition, since cond is dereferenced
// without a test.
void ScriptDriver::Check(const Line& l) {
  Result r = Evaluate(*l.cond);
  // Only the Java and the two ad conditions can be unavailable, so these two names cover the
  // cases.
  if (r.unavailable) return Skip(l, l.cond->kind == CondKind::Java ? "java" : "ads");
  if (r.holds) Pass();
  else Fail(l, l.cond->source, r.got);
}

// Checks before the first frame, so a condition that already holds costs no time. With a timeout
// of 1 s and steps of 0.5 s it is evaluated at 0, 0.5 and 1.0 s before the line fails.
void ScriptDriver::Until(const Line& l) {
  Result r = Evaluate(*l.cond);
  if (r.unavailable) return Skip(l, l.cond->kind == CondKind::Java ? "java" : "ads");
  double waited = 0;
  float dt = 0;
  while (!r.holds) {
    if (waited >= l.seconds - kEpsilon) {
      return Fail(l, l.cond->source + " within " + Str(l.seconds) + " s", r.got);
    }
    // When the script stops here the line counts as neither passed nor failed; Frame has printed
    // the reason.
    if (!Frame(&dt)) return;
    waited += dt;
    r = Evaluate(*l.cond);
  }
  Pass();
}

// Clicks by placing the pointer at the centre of the target's rectangle and not by calling the
// button, so the event system decides what receives it. The checks before that catch targets a
// player could not reach. Only failures are counted; a click that goes through is no pass.
void ScriptDriver::Click(const Line& l) {
  Found f = Resolve(l.target);
  GameObject* g = OwnerObject(f.object);
  const std::string what = "click " + l.target;
  if (!g) return Fail(l, what, f.error);
  if (!g->activeInHierarchy()) return Fail(l, what, "not shown (" + g->name + " is inactive)");
  RectTransform* rt = g->rectTransform();
  Vector2 lo, hi;
  if (!rt || !Canvas::ScreenRect(rt, lo, hi)) return Fail(l, what, "not shown (" + g->name + " is not on a canvas)");
  Vector2 centre = (lo + hi) * 0.5f;
  Vector2 screen = Input::screenSize();
  if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y)
    return Fail(l, what, "not shown (off screen at " + Str(centre.x) + " " + Str(centre.y) + ")");
  // ClipAt reuses lo and hi for the clip area, so the centre has to be computed before this call.
  if (ScrollRect::ClipAt(rt, lo, hi) && (centre.x < lo.x || centre.y < lo.y || centre.x >= hi.x || centre.y >= hi.y))
    return Fail(l, what, "not shown (outside its scroll view at " + Str(centre.x) + " " + Str(centre.y) + ")");
  // Input latches both edges, so the event system sees a press and a release in the same frame.
  Input::SetPointer(centre, true);
  Input::SetPointer(centre, false);
  Frame();
}

// Accepts the input field itself or an object that has one. Whether the field can take text is
// decided by SetTextAsTyped, and the frame afterwards lets the game react.
void ScriptDriver::Type(const Line& l) {
  Found f = Resolve(l.target);
  GameObject* g = OwnerObject(f.object);
  const std::string what = "type " + l.target;
  if (!g) return Fail(l, what, f.error);
  auto* field = dynamic_cast<InputField*>(f.object);
  if (!field) field = g->GetComponent<InputField>();
  if (!field) return Fail(l, what, "no input field on " + g->name);
  if (!field->SetTextAsTyped(l.text)) return Fail(l, what, "a field that cannot be used");
  Frame();
}

// Runs the method at once, with no frame afterwards, so the next line sees the game directly after
// the call.
void ScriptDriver::Call(const Line& l) {
  const std::string what = "call " + l.target + "." + l.member;
  std::vector<Value> args;
  for (const Word& w : l.args) args.push_back(ArgValue(w));
  Found f = Resolve(l.target, l.member);
  std::string err;
  if (f.statics) {
    if (!TypeRegistry::CallStatic(*f.statics, l.member, args, err)) Fail(l, what, err);
    return;
  }
  if (!f.object) return Fail(l, what, f.error);
  Component* target = dynamic_cast<Component*>(f.object);
  if (auto* g = dynamic_cast<GameObject*>(f.object)) {
    // A game object has no method of its own to call here: the first component that is not being
    // destroyed and whose type knows the method takes the call.
    for (auto& c : g->components()) {
      const TypeDesc* d = TypeRegistry::Of(c.get());
      if (!c->IsDestroying() && d && d->FindMethod(l.member)) {
        target = c.get();
        break;
      }
    }
    if (!target) return Fail(l, what, "no method " + l.member + " on " + g->name);
  }
  if (!target) return Fail(l, what, Describe(f.object) + " is not a component");
  if (!TypeRegistry::Call(target, l.member, args, err)) Fail(l, what, err);
}

// Only the text of the value is handed on, so 5 and "5" are the same to setText, which reports a
// refusal through err.
void ScriptDriver::Set(const Line& l) {
  const std::string what = "set " + l.target + "." + l.member;
  Found f = Resolve(l.target, l.member);
  FieldRef r;
  if (f.statics) r.field = f.statics->FindStatic(l.member);
  else if (f.object) r = FieldOf(f.object, l.member);
  else return Fail(l, what, f.error);
  if (!r.field) return Fail(l, what, "no field " + l.member + " on " + l.target);
  std::string err;
  if (!r.field->setText(r.instance, l.value.text, err)) Fail(l, what, err);
}

void ScriptDriver::Move(const Line& l) {
  const std::string what = "move " + l.target;
  Found f = Resolve(l.target);
  GameObject* g = OwnerObject(f.object);
  if (!g) return Fail(l, what, f.error);
  Vector3 pos;
  // The other object's position is read once; the moved object does not follow it afterwards.
  if (l.kind == LineKind::MoveTo) {
    Found to = Resolve(l.target2);
    GameObject* g2 = OwnerObject(to.object);
    if (!g2) return Fail(l, what + " " + l.target2, to.error);
    pos = g2->transform()->position();
  } else {
    pos = Vector3(l.coords[0], l.coords[1], l.coords[2]);
  }
  g->transform()->SetPosition(pos);
}

void ScriptDriver::Load(const Line& l) {
  Engine& e = Engine::Get();
  const auto& list = e.buildList();
  // A text made up of digits only is always taken as an index, even if a scene has such a name.
  bool index =
      !l.text.empty() && std::all_of(l.text.begin(), l.text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (index) {
    size_t i = 0;
    std::from_chars(l.text.data(), l.text.data() + l.text.size(), i);
    // The length test is needed because from_chars leaves i at 0 on overflow, and a far too long
    // number would then load scene 0. Nine digits also fit the int cast below.
    if (l.text.size() > 9 || i >= list.size())
      return Fail(l, "load " + l.text, "no scene " + l.text + " in the build list of " + std::to_string(list.size()));
    e.RequestLoad(static_cast<int>(i));
  } else {
    if (std::find(list.begin(), list.end(), l.text) == list.end())
      return Fail(l, "load " + l.text, "no scene " + l.text + " in the build list");
    e.RequestLoad(l.text);
  }
  // The load is only requested above; this frame gives it a chance to happen, and Frame notices a
  // load error.
  Frame();
}

// Puts the finger down at the start for one frame, then moves it in a straight line over the given
// time. The finger stays down at the end, until a release or a touch line changes fingers_.
void ScriptDriver::Drag(const Line& l) {
  Vector2 from(l.coords[0], l.coords[1]);
  Vector2 to = from + Vector2(l.coords[2], l.coords[3]);
  if (fingers_.empty()) fingers_.resize(1);
  fingers_[0] = from;
  float dt = 0;
  if (!Frame(&dt)) return;
  double done = 0;
  // Each position assumes that the coming frame lasts as long as the previous one. For 1 s in
  // steps of 0.25 s the finger is at 0.25, 0.5, 0.75 and 1 of the way. With a duration of 0 the
  // loop is skipped, which also avoids the division.
  while (done < l.seconds - kEpsilon) {
    float t = static_cast<float>(std::min(1.0, (done + dt) / l.seconds));
    fingers_[0] = from + (to - from) * t;
    float step = 0;
    if (!Frame(&step)) return;
    done += step;
    dt = step;
  }
  // Uneven steps or float rounding can leave the finger just short of the end, so one more frame
  // puts it there exactly.
  if (fingers_[0] != to) {
    fingers_[0] = to;
    Frame();
  }
}

void ScriptDriver::RunLine(const Line& l) {
  switch (l.kind) {
    case LineKind::Wait:
      Advance(l.seconds);
      break;
    case LineKind::Frames:
      for (long long i = 0; i < l.count && Frame(); ++i) {
      }
      break;
    case LineKind::Until:
      Until(l);
      break;
    case LineKind::Expect:
      Check(l);
      break;
    case LineKind::Click:
      Click(l);
      break;
    case LineKind::Key:
      // Press and release go into separate frames, so the game sees the key down for one frame and
      // then its release in the next.
      Input::SetKey(l.key, true);
      if (Frame()) {
        Input::SetKey(l.key, false);
        Frame();
      }
      // Also releases the key when the script stopped in the first frame.
      Input::SetKey(l.key, false);
      break;
    case LineKind::Hold:
      Input::SetKey(l.key, true);
      // A hold of 0 s still lasts one frame; Advance would run none, and the game would not see
      // the key down.
      if (l.seconds <= kEpsilon) Frame();
      else Advance(l.seconds);
      Input::SetKey(l.key, false);
      break;
    case LineKind::Touch:
      fingers_.clear();
      // Replaces the whole set of fingers. One that was already down at the same index moves to
      // the new place, and surplus ones end.
      for (size_t i = 0; i + 1 < l.coords.size(); i += 2) fingers_.emplace_back(l.coords[i], l.coords[i + 1]);
      Frame();
      break;
    case LineKind::Drag:
      Drag(l);
      break;
    case LineKind::Release:
      // With no fingers left, the next feed sends those that were down as Ended.
      fingers_.clear();
      Frame();
      break;
    case LineKind::Type:
      Type(l);
      break;
    case LineKind::Call:
      Call(l);
      break;
    case LineKind::Set:
      Set(l);
      break;
    case LineKind::Move:
    case LineKind::MoveTo:
      Move(l);
      break;
    case LineKind::Load:
      Load(l);
      break;
    case LineKind::PrefInt: {
      int v = 0;
      std::from_chars(l.value.text.data(), l.value.text.data() + l.value.text.size(), v);
      PlayerPrefs::SetInt(l.text, v);
      break;
    }
    case LineKind::PrefFloat: {
      double v = 0;
      script::ParseNumber(l.value.text, v);
      PlayerPrefs::SetFloat(l.text, static_cast<float>(v));
      break;
    }
    case LineKind::PrefString:
      PlayerPrefs::SetString(l.text, l.value.text);
      break;
    case LineKind::PrefDelete:
      PlayerPrefs::DeleteKey(l.text);
      break;
    case LineKind::Net:
      Application::SetInternetReachable(l.on);
      break;
    case LineKind::Ads:
      if (auto& hook = ScriptHooks::Get().ads) hook(l.text, l.value.text);
      else Skip(l, "ads");
      break;
    case LineKind::JavaOn:
      if (auto& hook = ScriptHooks::Get().javaOn) hook();
      else Skip(l, "java");
      break;
    case LineKind::JavaFail:
      if (auto& hook = ScriptHooks::Get().javaFail) hook(l.member);
      else Skip(l, "java");
      break;
    case LineKind::Screenshot:
      if (auto& hook = ScriptHooks::Get().screenshot) {
        // The hook returns an error text; an empty one means success.
        if (std::string err = hook(l.text); !err.empty()) Fail(l, "screenshot " + l.text, err);
      } else {
        Skip(l, "screenshot");
      }
      break;
    case LineKind::Log:
      out_ << l.text << std::endl;
      break;
  }
}

}  // namespace eng
