/*
 * Advances move and scale tweens and then animation components, once per Animate call. Tween jobs
 * share one list; stopping, replacing or finishing a job only marks it dead, and StepTweens sweeps
 * the dead ones out after its pass, so the list does not shrink under the loop. Completion methods
 * run after that sweep, from a separate list, so they may add or stop tweens. Only Clear empties
 * the tween list directly.
 */
#include "platform/ui/UiAnimator.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/Animation.h"

namespace eng {

Vector3 UiAnimator::Read(const TweenJob& job) {
  const Transform* t = job.go->transform();
  if (job.kind == TweenJob::Kind::Scale) return t->localScale;
  return job.local ? t->localPosition : t->position();
}

void UiAnimator::Apply(const TweenJob& job, const Vector3& v) {
  Transform* t = job.go->transform();
  // Starts from the current value so the axes the job does not tween stay as they are: a y-only
  // job with v.y = 10 on an object at (5, 0, 2) writes (5, 10, 2).
  Vector3 cur = Read(job);
  for (int i = 0; i < 3; ++i)
    if (job.axis[static_cast<size_t>(i)]) cur[i] = v[i];
  if (job.kind == TweenJob::Kind::Scale) t->localScale = cur;
  else if (job.local) t->localPosition = cur;
  else t->SetPosition(cur);
}

void UiAnimator::Add(TweenJob job) { tweens_.push_back(std::move(job)); }

void UiAnimator::StopTweens(const GameObject* go) {
  for (auto& j : tweens_)
    if (j.go.get() == go) j.dead = true;
}

// Starts from the present value and overwrites it axis by axis with the ends of the jobs it stops;
// if two of them share an axis, the later one in the list wins. Call it before Add, or the new job
// would be stopped as well.
Vector3 UiAnimator::TakeOver(const TweenJob& job) {
  Vector3 rest = Read(job);
  for (auto& j : tweens_) {
    if (j.dead || j.kind != job.kind || j.go.get() != job.go.get()) continue;
    j.dead = true;
    // World and local moves do not share a resting value; the older one only stops.
    if (j.kind == TweenJob::Kind::Move && j.local != job.local) continue;
    // A "to" job still in its delay has not filled in its end yet, so its given value stands in:
    // an object at x = 100 waiting to move to 300 rests at 300.
    const bool endKnown = j.from || j.started;
    for (size_t a = 0; a < 3; ++a)
      if (j.axis[a]) rest[static_cast<int>(a)] = endKnown ? j.end[static_cast<int>(a)] : j.given[static_cast<int>(a)];
  }
  return rest;
}

int UiAnimator::TweenCount(const GameObject* go) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [&](const TweenJob& j) { return !j.dead && j.go.get() == go; }));
}

namespace {

// SendMessage-like: every component of a game object that has the method, or the one component.
void CallOnComplete(Object* target, const std::string& method) {
  std::vector<Component*> receivers;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    for (auto& c : go->components()) receivers.push_back(c.get());
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    receivers.push_back(c);
  }
  bool called = false;
  for (Component* c : receivers) {
    const TypeDesc* d = TypeRegistry::Of(c);
    if (!d || !d->FindMethod(method)) continue;
    std::string err;
    if (!TypeRegistry::Call(c, method, {}, err)) Log::Error(Cat("Tween oncomplete ", method, ": ", err));
    // A call that fails still counts as found, so its error is not followed by the "no method"
    // one.
    called = true;
  }
  if (!called) Log::Error(Cat("Tween oncomplete: no method ", method, " on the target"));
}

}  // namespace

void UiAnimator::StepTweens(float dt, float unscaledDt) {
  struct Done {
    Ptr<Object> target;
    std::string method;
  };
  std::vector<Done> done;
  // Index loop: completions run after the pass, but Stop may mark jobs dead meanwhile.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenJob& j = tweens_[i];
    GameObject* go = j.go.get();
    if (j.dead || !go) {
      j.dead = true;
      continue;
    }
    // Tested before the clock is advanced, so neither delay nor tween time runs while the object
    // is inactive.
    if (!go->activeInHierarchy()) continue;
    j.elapsed += j.unscaled ? unscaledDt : dt;
    if (!j.started) {
      if (j.elapsed < j.delay) continue;
      j.started = true;
      // Only started jobs are stopped. One still waiting keeps its turn and will stop this one
      // when it starts.
      for (auto& other : tweens_)
        if (&other != &j && other.started && other.kind == j.kind && other.go.get() == go) other.dead = true;
      // Read at the start rather than at the call, so movement during the delay is taken into
      // account. A "from" job must already carry its start and end.
      if (!j.from) {
        j.start = j.end = Read(j);
        for (int a = 0; a < 3; ++a)
          if (j.axis[static_cast<size_t>(a)]) j.end[a] = j.given[a];
      }
    }
    // Time beyond the delay counts at once: delay 0.5, time 0.4 and elapsed 0.52 give t = 0.05. A
    // time of zero finishes in this step.
    float t = j.time > 0.f ? (j.elapsed - j.delay) / j.time : 1.f;
    float e = Ease(j.ease, t);
    Apply(j, j.start + (j.end - j.start) * e);
    if (t >= 1.f) {
      j.dead = true;
      if (!j.onComplete.empty()) done.push_back({j.onCompleteTarget ? j.onCompleteTarget : Ptr<Object>(go), j.onComplete});
    }
  }
  std::erase_if(tweens_, [](const TweenJob& j) { return j.dead; });
  // Each target is looked up again because an earlier completion may have destroyed it.
  for (auto& d : done)
    if (Object* o = d.target.get()) CallOnComplete(o, d.method);
}

void UiAnimator::AddAnimation(Animation* a) {
  // Listed once at most; a second entry would advance the animation twice per frame.
  if (std::none_of(animations_.begin(), animations_.end(), [&](const Ptr<Animation>& p) { return p.get() == a; }))
    animations_.push_back(a);
}

void UiAnimator::RemoveAnimation(Animation* a) {
  std::erase_if(animations_, [&](const Ptr<Animation>& p) { return !p || p.get() == a; });
}

void UiAnimator::Animate(float dt, float unscaledDt) {
  StepTweens(dt, unscaledDt);
  // A copy: an animation may add or remove animations as it advances.
  advancing_.assign(animations_.begin(), animations_.end());
  // Whether it is active is checked at its own turn, so one disabled by an earlier animation in
  // this pass is skipped.
  for (auto& a : advancing_)
    if (Animation* anim = a.get(); anim && anim->isActiveAndEnabled()) anim->Advance(dt);
}

void UiAnimator::OnDestroyed(Object* o) {
  for (auto& j : tweens_)
    if (j.go.get() == o) j.dead = true;
  std::erase_if(animations_, [&](const Ptr<Animation>& p) { return !p || p.get() == o; });
}

void UiAnimator::Clear() {
  tweens_.clear();
  animations_.clear();
}

}  // namespace eng
