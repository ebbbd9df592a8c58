/*
 * Passes a component's calls on to its game object and to the one Engine, which carries out the
 * delayed calls and routines. The component itself keeps only flags, counters and positions for
 * them. SendMessage finds its receivers through TypeRegistry instead. Name, tag and transform need
 * an attached component, since they go straight through gameObject_.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace eng {

Component::~Component() {
  // The engine ends these when it frees a component; this covers one freed by other means.
  if ((pendingInvokes_ > 0 || routines_ > 0) && Engine::Exists()) {
    // An empty name stands for all of this component's delayed calls.
    Engine::Get().CancelInvokes(this, {});
    Engine::Get().StopRoutines(this);
  }
}

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
std::string_view Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

void Component::set_enabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // Before the component is attached only the flag changes.
  if (gameObject_) Engine::Get().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::Invoke(std::string_view method, float delay) { Engine::Get().ScheduleInvoke(this, method, delay, 0.0); }

void Component::InvokeRepeating(std::string_view method, float first, float interval) {
  // Written as a negation so that NaN is refused too; interval <= 0 would let it through.
  if (!(interval > 0.f)) {
    Log::Error(Cat("InvokeRepeating ", method, ": the interval must be above 0, got ", interval));
    return;
  }
  Engine::Get().ScheduleInvoke(this, method, first, interval);
}

void Component::CancelInvoke(std::string_view method) {
  // Passed on, an empty name would cancel all delayed calls, so it is ignored.
  if (!method.empty()) Engine::Get().CancelInvokes(this, method);
}
void Component::CancelInvoke() { Engine::Get().CancelInvokes(this, {}); }
bool Component::IsInvoking(std::string_view method) const { return Engine::Get().IsInvoking(this, method); }
bool Component::IsInvoking() const { return pendingInvokes_ > 0; }

RoutineHandle Component::StartRoutine(Routine r) { return Engine::Get().StartRoutine(this, std::move(r)); }
void Component::StopRoutine(RoutineHandle h) { Engine::Get().StopRoutine(this, h); }
void Component::StopAllRoutines() { Engine::Get().StopRoutines(this); }

void Component::SendMessage(std::string_view method) {
  bool received = false;
  // By index: a receiver may add components.
  for (size_t i = 0; i < gameObject_->components().size(); ++i) {
    Component* c = gameObject_->components()[i].get();
    if (c->IsDestroying()) continue;
    const TypeDesc* d = TypeRegistry::Of(c);
    const MethodInfo* m = d ? d->FindMethod(method) : nullptr;
    // The call passes no arguments, so methods with parameters are skipped.
    if (!m || m->arity != 0) continue;
    received = true;
    std::string err;
    if (!TypeRegistry::Call(c, method, {}, err)) Log::Error(Cat("SendMessage ", method, ": ", err));
  }
  // A receiver whose call failed still counts, so its error is not followed by this one.
  if (!received) Log::Error(Cat("SendMessage ", method, " on '", gameObject_->name, "' has no receiver"));
}

}  // namespace eng
