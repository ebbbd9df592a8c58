/*
 * Runs a component-based game loop: Step advances the clocks, runs Start, the frame hooks, delayed
 * calls, routines and module passes, frees what was queued for destruction, and last performs a
 * requested scene load. Impl owns the objects in one flat list, while scenes and transforms link
 * them by raw pointer. Callbacks may add, disable or free things at nearly any point, so the code
 * re-checks Ptr handles after calling out, walks lists by index and leaves null holes until it is
 * safe to compact them. The back-indices stored in components and objects must be updated together
 * with the lists they point into.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace eng {

namespace {
std::unique_ptr<Scene> NewScene(std::string name, int buildIndex) {
  auto s = std::make_unique<Scene>();
  s->name = std::move(name);
  s->buildIndex = buildIndex;
  return s;
}
}  // namespace

struct Engine::Impl {
  Engine& e;
  explicit Impl(Engine& engine) : e(engine) {}

  // Owns the objects. An object's engineIndex_ is its position here, which lets Free remove it
  // without a search; the order is not kept.
  std::vector<std::unique_ptr<GameObject>> objects;
  // For each frame hook (FixedUpdate, Update, LateUpdate), the live components whose type overrides
  // it, in creation order; freed ones leave a hole until the end of the frame, so the frame's loops
  // can run by index while callbacks add and remove components.
  std::vector<Component*> hooked[3];
  size_t hookHoles[3] = {0, 0, 0};
  // Components waiting for Start. A queued component's startIndex_ is its position here, and
  // Release uses it to null the entry when the component goes.
  std::vector<Component*> starts;
  std::vector<EngineModule*> modules;
  bool moduleHoles = false;

  std::vector<Ptr<Object>> pendingDestroy;
  struct TimedDestroy {
    double due;
    Ptr<Object> o;
  };
  // Destroy calls with a delay. They hold a Ptr, so an object freed earlier by other means is
  // simply dropped when its time comes.
  std::vector<TimedDestroy> timedDestroy;
  int requestedScene = -1;
  std::vector<std::pair<int, SceneLoaded>> sceneLoaded;
  int nextSceneLoadedId = 1;
  bool inStep = false;
  double fixedAcc = 0;

  // --- delayed calls: a slab of calls, each linked into its owner's list, and a min-heap of due
  // times with lazy deletion (a cancelled call's heap entry is skipped when it surfaces).
  struct Inv {
    Component* owner = nullptr;
    std::string method;
    double start = 0, interval = 0;  // due times are start + k * interval, so repeats never drift
    uint64_t k = 0;
    // Passes are numbered from 1, so 0 can never match a running pass.
    uint64_t phase = 0;  // the invoke pass it was scheduled in, 0 outside one
    // Goes up when the slot is freed, so heap entries made for an earlier call in the same slot no
    // longer match.
    uint32_t gen = 0;
    // Slab indices of the neighbours in the owner's list, with -1 for none; the owner's
    // invokeHead_ is the first.
    int prev = -1, next = -1;
    bool live = false;
  };
  struct HeapEntry {
    double due;
    uint64_t seq;
    uint32_t slot, gen;
  };
  // The standard heap functions keep the largest element in front, so the comparison is reversed
  // to bring up the earliest due time. Equal times run in the order they were pushed, by seq.
  static bool Later(const HeapEntry& a, const HeapEntry& b) { return a.due > b.due || (a.due == b.due && a.seq > b.seq); }
  std::vector<Inv> slab;
  std::vector<uint32_t> freeSlots;
  std::vector<HeapEntry> heap;
  size_t liveInvokes = 0;
  uint64_t seq = 0;
  uint64_t phase = 0;
  bool inInvokePass = false;

  // --- routines
  struct Run {
    Routine::Handle h;
    Component* owner = nullptr;  // null once the routine no longer counts for its owner
    RoutineHandle id = 0;
    WaitKind wait = WaitKind::None;
    double until = 0;
    long long frame = 0;  // frame in which it last suspended: it never resumes in that same frame
    bool stopped = false, running = false;
  };
  // Held by pointer so that a Run stays put when a routine starts another one and the vector grows
  // in the middle of Resume.
  std::vector<std::unique_ptr<Run>> runs;
  RoutineHandle nextRoutine = 1;
  size_t liveRuns = 0;

  // ---------------------------------------------------------------- lifecycle

  void Enable(Component* c) {
    // Set before OnEnable, so a component that disables itself inside the callback is seen as
    // enabled by OnEnabledChanged and gets its OnDisable.
    c->enabledCalled_ = true;
    // The startIndex_ test keeps a component that is toggled off and on before the next RunStarts
    // from being queued twice.
    if (!c->started_ && c->startIndex_ < 0) {
      c->startIndex_ = static_cast<int>(starts.size());
      starts.push_back(c);
    }
    c->OnEnable();
  }

  void Disable(Component* c) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }

  // Handles to the components as they are now. Callbacks can change components_ while the caller
  // walks the copy, and a component freed meanwhile reads null.
  static std::vector<Ptr<Component>> Snapshot(const GameObject* go) {
    std::vector<Ptr<Component>> out;
    out.reserve(go->components_.size());
    for (auto& c : go->components_) out.emplace_back(c.get());
    return out;
  }

  // For a component whose object is active in the hierarchy.
  void Wake(Component* c) {
    Ptr<Component> alive(c);
    if (!c->awoken_) {
      // Marked before the call, so turning enabled on or off inside Awake already goes through
      // OnEnabledChanged. Awake may also free the component, hence the handle check after it.
      c->awoken_ = true;
      c->Awake();
      if (!alive) return;
    }
    // Checked afresh because Awake may have disabled the component, deactivated its object or
    // already caused OnEnable to run.
    if (c->enabled_ && !c->enabledCalled_ && !c->freeing_ && c->gameObject_->activeInHierarchy()) Enable(c);
  }

  // Awake/OnEnable for go and its subtree, pre-order, each component in order. Callbacks may
  // deactivate, destroy or add things, so everything is re-checked as it goes.
  void Activate(GameObject* go) {
    if (!go->activeInHierarchy() || go->freeing_) return;
    Ptr<GameObject> alive(go);
    std::vector<Ptr<Component>> comps = Snapshot(go);
    for (auto& p : comps) {
      if (!alive || !go->activeInHierarchy()) return;
      Component* c = p.get();
      if (c && c->gameObject_ == go && !c->freeing_) Wake(c);
    }
    if (!alive || !go->activeInHierarchy()) return;
    // Children are listed only after the object's own components have woken, so ones created in
    // their Awake or OnEnable are included. The parent test below skips a child that a sibling's
    // callback has moved elsewhere.
    std::vector<Ptr<GameObject>> kids;
    for (Transform* t : go->transform_->children_) kids.emplace_back(t->gameObject_);
    for (auto& k : kids)
      if (GameObject* g = k.get(); g && g->transform_->parent_ == go->transform_.get()) Activate(g);
  }

  // OnDisable for the subtree of go, which is no longer active; its routines end.
  void Deactivate(GameObject* go) {
    std::vector<Ptr<Component>> comps = Snapshot(go);
    for (auto& p : comps) {
      Component* c = p.get();
      // An earlier callback may have switched the object back on; its components are then left
      // alone.
      if (!c || c->gameObject_->activeInHierarchy()) continue;
      if (c->enabledCalled_) Disable(c);
      // Tested through the handle again, since OnDisable may have freed the component. Routines
      // also end on components that were disabled, as they count for the object being active.
      if (p && p->routines_ > 0) StopRoutines(p.get());
    }
    std::vector<Ptr<GameObject>> kids;
    for (Transform* t : go->transform_->children_) kids.emplace_back(t->gameObject_);
    for (auto& k : kids)
      if (GameObject* g = k.get()) Deactivate(g);
  }

  // ---------------------------------------------------------------- destruction

  void CollectTree(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (Transform* t : g->transform_->children_) CollectTree(t->gameObject_, out);
  }

  // Tears down a whole subtree in phases: OnDisable everywhere, then routines stop, then OnDestroy
  // everywhere, and only then is memory freed. An OnDestroy can therefore still reach other
  // objects of the tree.
  void DestroyObjectNow(GameObject* go) {
    if (go->freeing_) return;
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    // The entire tree is marked before the first callback, so a callback that destroys part of it
    // returns at once instead of freeing it under this loop.
    for (GameObject* g : tree) g->freeing_ = true;
    std::vector<Ptr<Component>> comps;
    for (GameObject* g : tree)
      for (auto& c : g->components_) comps.emplace_back(c.get());
    // Each phase asks the handle again, because a callback in this phase or an earlier one may
    // have freed a component.
    for (auto& p : comps)
      if (Component* c = p.get(); c && c->enabledCalled_) Disable(c);
    for (auto& p : comps)
      if (Component* c = p.get(); c && c->routines_ > 0) StopRoutines(c);
    for (auto& p : comps)
      if (Component* c = p.get(); c && c->awoken_) {
        c->awoken_ = false;  // OnDestroy once
        c->OnDestroy();
      }
    go->transform_->Unlink();
    Free(go);
  }

  // Same order as for an object, for one component. Either callback may cause it to be freed, so
  // the handle is tested after each before c is touched again.
  void DestroyComponentNow(Component* c) {
    if (c->freeing_) return;
    c->freeing_ = true;
    Ptr<Component> alive(c);
    if (c->enabledCalled_) Disable(c);
    if (!alive) return;
    if (c->awoken_) {
      c->awoken_ = false;
      c->OnDestroy();
      if (!alive) return;
    }
    GameObject* go = c->gameObject_;
    Release(c);
    auto& v = go->components_;
    // Looked up only now, as the callbacks may have added or removed components and shifted its
    // position. Erasing the entry deletes c.
    auto it = std::find_if(v.begin(), v.end(), [c](auto& u) { return u.get() == c; });
    if (it != v.end()) v.erase(it);
  }

  // Everything the engine holds about c ends; the caller frees it.
  void Release(Component* c) {
    c->freeing_ = true;
    CancelInvokes(c, {});
    StopRoutines(c);
    for (int k = 0; k < 3; ++k)
      if (c->hookIndex_[k] >= 0) {
        // Leaves a hole instead of erasing, since a hook loop may be running over this list by
        // index. CompactBehaviours closes it later.
        hooked[k][static_cast<size_t>(c->hookIndex_[k])] = nullptr;
        c->hookIndex_[k] = -1;
        ++hookHoles[k];
      }
    if (c->startIndex_ >= 0) {
      starts[static_cast<size_t>(c->startIndex_)] = nullptr;
      c->startIndex_ = -1;
    }
    // Modules hear of it while c still exists, so they can drop their pointers to it.
    ForModules([c](EngineModule* m) { m->OnDestroyed(c); });
  }

  // Frees go and its subtree without callbacks (go is already unlinked or its parent is going too).
  void Free(GameObject* go) {
    go->freeing_ = true;
    // Walks a copy of the child list, depth first, so the descendants are gone before go itself is
    // deleted.
    for (Transform* t : std::vector<Transform*>(go->transform_->children_)) Free(t->gameObject_);
    go->transform_->children_.clear();
    for (auto& c : go->components_) Release(c.get());
    ForModules([go](EngineModule* m) {
      m->OnDestroyed(go->transform_.get());
      m->OnDestroyed(go);
    });
    // Read after the children are freed, because their removals may have moved go within the list.
    const size_t i = static_cast<size_t>(go->engineIndex_);
    if (i != objects.size() - 1) {
      // The last object takes the vacated place. With A, B, C and A freed, C moves to index 0, its
      // engineIndex_ becomes 0, and the pop deletes A.
      std::swap(objects[i], objects.back());
      objects[i]->engineIndex_ = static_cast<int>(i);
    }
    objects.pop_back();  // deletes go, its components and its transform
  }

  // Closes the holes in place, keeping the order and renumbering hookIndex_. It must not run while
  // ForRunning walks a list, as entries would shift under its index.
  void CompactBehaviours() {
    for (int k = 0; k < 3; ++k) {
      if (hookHoles[k] == 0) continue;
      size_t j = 0;
      for (Component* c : hooked[k])
        if (c) {
          c->hookIndex_[k] = static_cast<int>(j);
          hooked[k][j++] = c;
        }
      hooked[k].resize(j);
      hookHoles[k] = 0;
    }
  }

  // ---------------------------------------------------------------- modules

  template <class F>
  void ForModules(F&& f) {
    // By index with the size read each time, so a module added by a callback is visited in the
    // same walk. Modules removed during a step are null here and skipped.
    for (size_t i = 0; i < modules.size(); ++i)
      if (EngineModule* m = modules[i]) f(m);
  }

  // ---------------------------------------------------------------- delayed calls

  void FreeInvoke(uint32_t slot) {
    Inv& v = slab[slot];
    if (v.prev >= 0) slab[static_cast<size_t>(v.prev)].next = v.next;
    else v.owner->invokeHead_ = v.next;
    if (v.next >= 0) slab[static_cast<size_t>(v.next)].prev = v.prev;
    --v.owner->pendingInvokes_;
    v.owner = nullptr;
    v.live = false;
    ++v.gen;
    freeSlots.push_back(slot);
    --liveInvokes;
  }

  void PushHeap(const HeapEntry& h) {
    heap.push_back(h);
    std::push_heap(heap.begin(), heap.end(), Later);
  }

  bool Valid(const HeapEntry& h) const { return slab[h.slot].live && slab[h.slot].gen == h.gen; }

  // Cancelled calls leave entries behind; rebuild when they outnumber the live ones.
  void MaybeCompactHeap() {
    // With 100 live calls the rebuild starts at 264 entries, and with none at 64, so a small heap
    // is left as it is. During an invoke pass it waits for the call at the end of RunInvokes.
    if (inInvokePass || heap.size() < 64 || heap.size() < 2 * liveInvokes + 64) return;
    heap.erase(std::remove_if(heap.begin(), heap.end(), [this](const HeapEntry& h) { return !Valid(h); }),
               heap.end());
    std::make_heap(heap.begin(), heap.end(), Later);
  }

  // An empty method name cancels everything scheduled for c.
  void CancelInvokes(Component* c, std::string_view method) {
    for (int i = c->invokeHead_; i >= 0;) {
      const int next = slab[static_cast<size_t>(i)].next;
      if (method.empty() || slab[static_cast<size_t>(i)].method == method) FreeInvoke(static_cast<uint32_t>(i));
      i = next;
    }
    MaybeCompactHeap();
  }

  // Runs the calls due by the current game time, earliest first. A repeating call that fell behind
  // catches up within one pass: with an interval of 0.1 and a frame of 0.25 it can run two or
  // three times.
  void RunInvokes() {
    inInvokePass = true;
    const uint64_t pass = ++phase;
    const double now = Time::time;
    std::vector<HeapEntry> later;
    while (!heap.empty() && heap.front().due <= now) {
      std::pop_heap(heap.begin(), heap.end(), Later);
      const HeapEntry h = heap.back();
      heap.pop_back();
      if (!Valid(h)) continue;
      Inv& v = slab[h.slot];
      // Scheduled during this pass: it waits for the next frame, so a call cannot re-arm itself forever.
      if (v.phase == pass) {
        later.push_back(h);
        continue;
      }
      Component* owner = v.owner;
      const std::string method = v.method;  // the slab may grow during the call
      // Rescheduled or freed before the call, so the method may cancel itself, schedule itself
      // again or destroy its owner. With start 2 and interval 0.5, the third call leaves k at 3
      // and the next due time at 3.5.
      if (v.interval > 0) {
        ++v.k;
        PushHeap({v.start + static_cast<double>(v.k) * v.interval, ++seq, h.slot, v.gen});
      } else {
        FreeInvoke(h.slot);
      }
      std::string err;
      if (!TypeRegistry::Call(owner, method, {}, err)) Log::Error("Invoke " + method + ": " + err);
    }
    // Put back only after the loop, because they are already due and would otherwise surface again
    // at once. A call cancelled in the meantime is dropped.
    for (const HeapEntry& h : later)
      if (Valid(h)) PushHeap(h);
    inInvokePass = false;
    MaybeCompactHeap();
  }

  // ---------------------------------------------------------------- routines

  void Detach(Run* r) {
    if (!r->owner) return;
    --r->owner->routines_;
    r->owner = nullptr;
    --liveRuns;
  }

  void Stop(Run* r) {
    r->stopped = true;
    Detach(r);
    // A routine that stops itself is destroyed once it has suspended.
    if (r->h && !r->running) {
      r->h.destroy();
      r->h = {};
    }
  }

  void Resume(Run* r) {
    r->running = true;
    r->h.resume();
    r->running = false;
    if (r->stopped || r->h.done()) {
      Stop(r);
      return;
    }
    auto& p = r->h.promise();
    r->wait = p.wait;
    // Recorded after the routine suspends. RunRoutines compares it with the current frame, so even
    // an elapsed wait resumes in a later frame.
    r->frame = Time::frameCount;
    // Game time follows timeScale and real time does not. A wait of 0.5 taken at game time 3 ends
    // in the first later frame whose time is at least 3.5.
    if (p.wait == WaitKind::GameTime) r->until = Time::time + p.seconds;
    else if (p.wait == WaitKind::Realtime) r->until = Time::realtimeSinceStartup + p.seconds;
  }

  void RunRoutines() {
    // Routines started during the pass lie beyond n. They have already run to their first
    // suspension inside StartRoutine.
    const size_t n = runs.size();
    for (size_t i = 0; i < n; ++i) {
      Run* r = runs[i].get();
      if (!r->h || r->stopped || r->running || r->frame >= Time::frameCount) continue;
      bool ready = true;
      if (r->wait == WaitKind::GameTime) ready = Time::time >= r->until;
      else if (r->wait == WaitKind::Realtime) ready = Time::realtimeSinceStartup >= r->until;
      if (ready) Resume(r);
    }
    // Finished runs are removed only here, so stopping routines from a callback does not shift the
    // indices of the loop above.
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](auto& r) { return !r->h && !r->running; }), runs.end());
  }

  void StopRoutines(Component* c) {
    if (c->routines_ <= 0) return;
    for (size_t i = 0; i < runs.size(); ++i)
      if (runs[i]->owner == c) Stop(runs[i].get());
  }

  // ---------------------------------------------------------------- frame pieces

  void RunStarts() {
    // The size is read each time, so a component enabled by another's Start gets its own Start in
    // this same pass.
    for (size_t i = 0; i < starts.size(); ++i) {
      Component* c = starts[i];
      if (!c) continue;
      // Cleared before the call, so a Start that destroys its component does not leave Release an
      // index to a used entry.
      starts[i] = nullptr;
      c->startIndex_ = -1;
      // A component disabled since it was queued is skipped. Its startIndex_ is now -1, so the
      // next Enable queues it again.
      if (c->enabledCalled_ && !c->started_) {
        c->started_ = true;
        c->Start();
      }
    }
    starts.clear();
  }

  // Components added during the walk wait for the next one, as they would in the full list.
  template <class F>
  void ForRunning(int hook, F&& f) {
    std::vector<Component*>& list = hooked[hook];
    for (size_t i = 0, n = list.size(); i < n; ++i) {
      Component* c = list[i];
      // A component enabled after this frame's RunStarts has not started yet, so its first hook
      // call comes in the next frame.
      if (c && c->enabledCalled_ && c->started_) f(c);
    }
  }

  void EndOfFrame() {
    // Due entries pass through Destroy into pendingDestroy, so the loop after this one frees them
    // in the same frame.
    for (size_t i = 0; i < timedDestroy.size();) {
      if (timedDestroy[i].due <= Time::time) {
        Ptr<Object> o = timedDestroy[i].o;
        timedDestroy.erase(timedDestroy.begin() + static_cast<long>(i));
        if (o) e.Destroy(o.get());
      } else {
        ++i;
      }
    }
    // The size is read each time because OnDisable and OnDestroy may queue more objects, which
    // then also go this frame. One already freed with its parent reads null.
    for (size_t i = 0; i < pendingDestroy.size(); ++i)
      if (Object* o = pendingDestroy[i].get()) e.DestroyImmediate(o);
    pendingDestroy.clear();
    CompactBehaviours();
    if (moduleHoles) {
      modules.erase(std::remove(modules.begin(), modules.end(), nullptr), modules.end());
      moduleHoles = false;
    }
  }

  // ---------------------------------------------------------------- scenes

  int Resolve(const std::string& nameOrIndex) const {
    for (size_t i = 0; i < e.buildList_.size(); ++i)
      if (e.buildList_[i] == nameOrIndex) return static_cast<int>(i);
    // Nine digits at most, so the number always fits an int; signs and spaces are refused.
    if (nameOrIndex.empty() || nameOrIndex.size() > 9 ||
        !std::all_of(nameOrIndex.begin(), nameOrIndex.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      return -1;
    const int i = std::atoi(nameOrIndex.c_str());
    return i < static_cast<int>(e.buildList_.size()) ? i : -1;
  }

  // Only a scene that could not be built is kept as the load error (the runner stops on it); a
  // name outside the build list is the game's mistake, logged, and the scene stays.
  std::string Fail(std::string err, bool buildError = false) {
    if (buildError) e.lastLoadError_ = err;
    Log::Error(err);
    return err;
  }

  std::string LoadIndex(int idx) {
    if (!e.builder_) return Fail("LoadScene: no scene builder is installed", true);
    const std::string& name = e.buildList_[static_cast<size_t>(idx)];
    const std::string file = e.sceneDir_.empty() ? name + ".json" : e.sceneDir_ + "/" + name + ".json";
    return Load(name, idx, file, e.builder_);
  }

  // Replaces the active scene and returns an empty string, or an error with the old scene left in
  // place. The survivors scene is not touched.
  std::string Load(const std::string& name, int idx, const std::string& file, const SceneBuilder& build) {
    auto scene = NewScene(name, idx);
    scene->path = file;
    // Built outside the live scenes: no callbacks until the whole file is in.
    std::string err = build(file, *scene);
    if (!err.empty()) {
      // Nothing here was activated, so the half-built objects are freed without callbacks. Unlink
      // takes each root off the list, which lets the loop end.
      while (!scene->roots_.empty()) {
        GameObject* r = scene->roots_.back();
        r->transform_->Unlink();
        Free(r);
      }
      return Fail(err, true);
    }
    auto& old = e.active_->roots_;
    // The front is fetched anew each time because teardown callbacks may add or remove roots. The
    // old scene is still active here, so objects created by them without a parent or scene land in
    // this list and are destroyed too.
    while (!old.empty()) {
      GameObject* r = old.front();
      // Its teardown is already under way further up the call stack. DestroyObjectNow would return
      // without unlinking it, and this loop would never end.
      if (r->freeing_) {
        old.erase(old.begin());
        continue;
      }
      DestroyObjectNow(r);
    }
    e.active_ = std::move(scene);
    e.lastLoadError_.clear();
    std::vector<Ptr<GameObject>> roots(e.active_->roots_.begin(), e.active_->roots_.end());
    for (auto& r : roots)
      if (GameObject* g = r.get()) Activate(g);
    // Walked as a copy since callbacks may register or remove others. One removed by an earlier
    // callback is not called, and one added now waits for the next load.
    auto callbacks = sceneLoaded;
    for (auto& [id, cb] : callbacks) {
      // A plain copy, because a lambda cannot capture a structured binding before C++20.
      const int cid = id;
      if (std::any_of(sceneLoaded.begin(), sceneLoaded.end(), [cid](auto& p) { return p.first == cid; }))
        cb(*e.active_, "Single");
    }
    // Within a step a hook loop may be on the call stack, so compaction is left to EndOfFrame.
    if (!inStep) CompactBehaviours();
    return {};
  }

  // ---------------------------------------------------------------- copies

  struct CopyPair {
    const Component* src;
    Component* dst;
    const TypeDesc* desc;
  };

  // Builds the objects and components without their registered fields, and records each original
  // with its counterpart in map. The fields follow in Copy, once the map covers the whole tree.
  GameObject* CopyTree(GameObject* src, Transform* parent, Scene* staging, RefMap& map, std::vector<CopyPair>& pairs) {
    const Transform* st = src->transform();
    GameObject* dst = e.CreateObject(src->name, parent, st->IsRect(), parent ? nullptr : staging);
    dst->tag = src->tag;
    dst->layer = src->layer;
    dst->activeSelf_ = src->activeSelf_;
    Transform* dt = dst->transform();
    dt->localPosition = st->localPosition;
    dt->localRotation = st->localRotation;
    dt->localScale = st->localScale;
    if (st->IsRect()) {
      auto* sr = static_cast<const RectTransform*>(st);
      auto* dr = static_cast<RectTransform*>(dt);
      dr->anchorMin = sr->anchorMin;
      dr->anchorMax = sr->anchorMax;
      dr->pivot = sr->pivot;
      dr->sizeDelta = sr->sizeDelta;
    }
    map[src] = dst;
    map[st] = dt;
    for (size_t i = 0; i < src->components_.size(); ++i) {
      Component* c = src->components_[i].get();
      // Components already on their way out are not copied; they get no map entry either.
      if (c->IsDestroying() || c->freeing_) continue;
      const TypeDesc* d = TypeRegistry::Of(c);
      if (!d || !d->factory) {
        Log::Error("Instantiate: a component of '" + src->name + "' is of a type that is not registered; not copied");
        continue;
      }
      std::unique_ptr<Component> nc = d->factory();
      nc->enabled_ = c->enabled_;
      Component* raw = dst->AttachComponent(std::move(nc));
      map[c] = raw;
      pairs.push_back({c, raw, d});
    }
    for (Transform* t : st->children_) CopyTree(t->gameObject_, dt, staging, map, pairs);
    return dst;
  }

  // Copies in order: tree, fields, placement, activation. Awake therefore sees finished fields and
  // the final position.
  GameObject* Copy(GameObject* original, Transform* parent, const Vector3* pos, const Quaternion* rot) {
    if (!original) {
      Log::Error("Instantiate: the object to copy is not set");
      return nullptr;
    }
    // A temporary scene keeps the copy apart from the original while the tree is walked, so a
    // parent inside the original's own subtree does not make the copy copy itself.
    Scene staging;
    RefMap map;
    std::vector<CopyPair> pairs;
    GameObject* copy = CopyTree(original, nullptr, &staging, map, pairs);
    // Goes up the base types so inherited fields are copied too. Each level casts both components
    // to its own type, as a base part may sit at a different address.
    for (const CopyPair& p : pairs)
      for (const TypeDesc* t = p.desc; t; t = t->base) {
        if (!t->cast) continue;
        void* d = t->cast(p.dst);
        void* s = t->cast(const_cast<Component*>(p.src));
        if (!d || !s) continue;
        for (const FieldInfo& f : t->fields)
          if (f.copy) f.copy(d, s, map);
      }
    Transform* ct = copy->transform();
    ct->Unlink();
    if (parent) {
      ct->Link(parent, nullptr);
    } else {
      ct->Link(nullptr, e.active_.get());
      // Without a parent the copy takes the original's world placement. An unrotated, unscaled
      // original at local x 1 under a parent at x 4 yields a root at x 5.
      if (const Transform* ot = original->transform(); ot->parent_) {
        ct->localPosition = ot->position();
        ct->localRotation = ot->rotation();
        ct->localScale = ot->lossyScale();
      }
    }
    if (pos) ct->SetPosition(*pos);
    if (rot) ct->SetRotation(*rot);
    Activate(copy);
    return copy;
  }

  // ---------------------------------------------------------------- teardown

  void ClearAll(bool notifyModules) {
    if (notifyModules) ForModules([](EngineModule* m) { m->Clear(); });
    // The owners' counters and list heads are reset while the owners still exist; the objects
    // themselves are deleted further down.
    for (auto& r : runs) {
      if (r->owner) r->owner->routines_ = 0;
      if (r->h && !r->running) r->h.destroy();
    }
    runs.clear();
    liveRuns = 0;
    for (Inv& v : slab)
      if (v.live) {
        v.owner->invokeHead_ = -1;
        v.owner->pendingInvokes_ = 0;
      }
    slab.clear();
    freeSlots.clear();
    heap.clear();
    liveInvokes = 0;
    // Everything is marked first, so code running during the deletions below finds any object or
    // component already marked as going.
    for (auto& o : objects) {
      o->freeing_ = true;
      for (auto& c : o->components_) c->freeing_ = true;
    }
    // The roots are raw pointers into objects, so they are dropped before the objects are deleted.
    for (Scene* s : {e.active_.get(), e.survivors_.get(), e.assets_.get()})
      if (s) s->roots_.clear();
    objects.clear();
    for (int k = 0; k < 3; ++k) {
      hooked[k].clear();
      hookHoles[k] = 0;
    }
    starts.clear();
    pendingDestroy.clear();
    timedDestroy.clear();
    requestedScene = -1;
    sceneLoaded.clear();
    fixedAcc = 0;
  }
};

// ==================================================================== Engine

Engine::Engine() : impl_(std::make_unique<Impl>(*this)) {
  // The three negative build indices cannot clash with positions in the build list. There is an
  // active scene from the start, so Load can clear its roots without a null test.
  active_ = NewScene("", -1);
  survivors_ = NewScene("DontDestroyOnLoad", -2);
  assets_ = NewScene("Assets", -3);
}

// Modules are not called at this point; the engine holds them by plain pointer and does not own
// them.
Engine::~Engine() { impl_->ClearAll(false); }

void Engine::SetBuildList(std::vector<std::string> names, std::string sceneDir) {
  buildList_ = std::move(names);
  sceneDir_ = std::move(sceneDir);
}

// Loads at once, even from inside a callback, whereas RequestLoad waits for the end of the step.
std::string Engine::LoadSceneNow(const std::string& nameOrIndex) {
  const int idx = impl_->Resolve(nameOrIndex);
  if (idx < 0) return impl_->Fail("LoadScene: '" + nameOrIndex + "' is not in the build list");
  return impl_->LoadIndex(idx);
}

std::string Engine::LoadSceneWith(const std::string& name, const SceneBuilder& build) {
  return impl_->Load(name, -1, "", build);
}

void Engine::RequestLoad(const std::string& name) {
  const int idx = impl_->Resolve(name);
  if (idx < 0) {
    impl_->Fail("LoadScene: '" + name + "' is not in the build list");
    return;
  }
  // Only one request is kept, so the last valid one made in a frame wins.
  impl_->requestedScene = idx;
}

void Engine::RequestLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    impl_->Fail("LoadScene: build index " + std::to_string(buildIndex) + " is not in the build list (" +
                std::to_string(buildList_.size()) + " scenes)");
    return;
  }
  impl_->requestedScene = buildIndex;
}

int Engine::AddSceneLoaded(SceneLoaded cb) {
  const int id = impl_->nextSceneLoadedId++;
  impl_->sceneLoaded.emplace_back(id, std::move(cb));
  return id;
}

void Engine::RemoveSceneLoaded(int id) {
  auto& v = impl_->sceneLoaded;
  v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  if (go->transform()->parent()) {
    Log::Warning("DontDestroyOnLoad: '" + go->name + "' is not a root object, so it is not kept");
    return;
  }
  if (go->scene_ == survivors_.get()) return;
  // Moving between scenes may change whether the object counts as active; callbacks run only if it
  // did.
  const bool was = go->activeInHierarchy();
  go->transform_->Unlink();
  go->transform_->Link(nullptr, survivors_.get());
  if (was != go->activeInHierarchy()) OnActivationChanged(go);
}

std::vector<GameObject*> Engine::AllRoots() const {
  std::vector<GameObject*> out(active_->roots_);
  out.insert(out.end(), survivors_->roots_.begin(), survivors_->roots_.end());
  return out;
}

GameObject* Engine::CreateObject(std::string name, Transform* parent, bool rect, Scene* scene) {
  auto go = std::make_unique<GameObject>(std::move(name), rect);
  GameObject* raw = go.get();
  raw->engineIndex_ = static_cast<int>(impl_->objects.size());
  impl_->objects.push_back(std::move(go));
  if (parent) raw->transform_->Link(parent, nullptr);
  else raw->transform_->Link(nullptr, scene ? scene : active_.get());
  return raw;
}

void Engine::Destroy(Object* o, float delay) {
  if (!o) return;
  if (delay > 0.f) {
    // Counted in game time: at time 10 a delay of 2.5 ends in the first frame at 12.5 or later,
    // and a timeScale of 0 holds it back. destroying_ stays unset until then, so a plain Destroy
    // can still come first.
    impl_->timedDestroy.push_back({Time::time + delay, Ptr<Object>(o)});
    return;
  }
  if (o->destroying_) return;
  if (dynamic_cast<Transform*>(o)) {
    Log::Error("Destroy: a Transform cannot be destroyed; destroy its object instead");
    return;
  }
  // Makes a second Destroy in the same frame do nothing. The object itself lives until EndOfFrame.
  o->destroying_ = true;
  impl_->pendingDestroy.emplace_back(o);
}

void Engine::DestroyImmediate(Object* o) {
  if (!o) return;
  if (auto* g = dynamic_cast<GameObject*>(o)) {
    impl_->DestroyObjectNow(g);
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    impl_->DestroyComponentNow(c);
  } else {
    // Cleared so that another Destroy of this object is reported again instead of being ignored.
    o->destroying_ = false;
    Log::Error("Destroy: only game objects and components can be destroyed");
  }
}

GameObject* Engine::Instantiate(GameObject* original, Transform* parent) {
  return impl_->Copy(original, parent, nullptr, nullptr);
}

GameObject* Engine::Instantiate(GameObject* original, const Vector3& pos, const Quaternion& rot) {
  return impl_->Copy(original, nullptr, &pos, &rot);
}

void Engine::OnComponentAdded(Component* c) {
  for (int k = 0; k < 3; ++k)
    if (c->hooks_ & (1 << k)) {
      c->hookIndex_[k] = static_cast<int>(impl_->hooked[k].size());
      impl_->hooked[k].push_back(c);
    }
  // Comes last because Wake runs callbacks that may free c, and Release needs the hook indices to
  // be in place by then.
  if (c->gameObject_->activeInHierarchy() && !c->gameObject_->freeing_) impl_->Wake(c);
}

void Engine::OnActivationChanged(GameObject* go) {
  if (go->activeInHierarchy()) impl_->Activate(go);
  else impl_->Deactivate(go);
}

void Engine::OnEnabledChanged(Component* c) {
  if (c->enabled_) {
    // A component that has not had Awake is left to Wake, which reads enabled_ when its object
    // becomes active.
    if (c->awoken_ && !c->enabledCalled_ && !c->freeing_ && c->gameObject_->activeInHierarchy()) impl_->Enable(c);
  } else if (c->enabledCalled_) {
    impl_->Disable(c);
  }
}

void Engine::Step(float unscaledDt) {
  Impl& m = *impl_;
  m.inStep = true;

  Input::AdvanceAxes(unscaledDt);

  ++Time::frameCount;
  Time::unscaledDeltaTime = unscaledDt;
  Time::deltaTime = unscaledDt * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += unscaledDt;
  Time::realtimeSinceStartup = realtime_ ? realtime_() : Time::unscaledTime;

  // After the clocks and before any hook, so Start sees this frame's time and the component gets
  // its hooks in the same frame.
  m.RunStarts();

  const float frameDelta = Time::deltaTime;
  const float fixed = Time::fixedDeltaTime;
  m.fixedAcc += frameDelta;
  if (fixed > 0.f) {
    // The tolerance keeps float steps like 1/60 from losing a physics step to rounding.
    while (m.fixedAcc + 1e-6 >= fixed) {
      m.fixedAcc -= fixed;
      // Code in FixedUpdate reads the fixed step as deltaTime; the frame's own value is put back
      // after the loop.
      Time::deltaTime = fixed;
      m.ForRunning(0, [](Component* c) { c->FixedUpdate(); });
      m.ForModules([fixed](EngineModule* mod) { mod->FixedStep(fixed); });
    }
  }
  Time::deltaTime = frameDelta;

  m.ForRunning(1, [](Component* c) { c->Update(); });

  // After Update, so a call scheduled there with no delay runs in this same frame, ahead of the
  // routines and LateUpdate.
  m.RunInvokes();
  m.RunRoutines();

  m.ForModules([&](EngineModule* mod) { mod->Animate(Time::deltaTime, unscaledDt); });
  MainThread::Drain();
  m.ForRunning(2, [](Component* c) { c->LateUpdate(); });

  if (drawHook) drawHook();
  m.ForModules([](EngineModule* mod) { mod->EndFrame(); });

  m.EndOfFrame();
  // Cleared before the load below, so Load can close the holes left by the old scene itself.
  m.inStep = false;

  if (m.requestedScene >= 0) {
    const int idx = m.requestedScene;
    // Reset before loading, so a request made by the new scene's Awake is kept for the end of the
    // next step.
    m.requestedScene = -1;
    m.LoadIndex(idx);
  }
}

void Engine::AddModule(EngineModule* mod) {
  // A null or already registered module is ignored, so no module is called twice per pass.
  if (mod && std::find(impl_->modules.begin(), impl_->modules.end(), mod) == impl_->modules.end())
    impl_->modules.push_back(mod);
}

void Engine::RemoveModule(EngineModule* mod) {
  for (auto& p : impl_->modules)
    if (p == mod) {
      // During a step the entry is only nulled, since ForModules may be walking the list;
      // EndOfFrame erases it. Outside a step it is erased right away.
      p = nullptr;
      impl_->moduleHoles = true;
    }
  if (!impl_->inStep) {
    impl_->modules.erase(std::remove(impl_->modules.begin(), impl_->modules.end(), nullptr), impl_->modules.end());
    impl_->moduleHoles = false;
  }
}

void Engine::ScheduleInvoke(Component* c, std::string_view method, double delay, double interval) {
  if (!c || c->freeing_) return;
  const TypeDesc* d = TypeRegistry::Of(c);
  const MethodInfo* mi = d ? d->FindMethod(method) : nullptr;
  // Checked when scheduling, so a wrong name is reported at the caller rather than when the call
  // falls due.
  if (!mi || mi->arity != 0) {
    Log::Error("Invoke: '" + std::string(method) + "' is not a method without arguments of " +
               (d ? d->name : std::string("this component (its type is not registered)")));
    return;
  }
  Impl& m = *impl_;
  uint32_t slot;
  if (!m.freeSlots.empty()) {
    slot = m.freeSlots.back();
    m.freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(m.slab.size());
    m.slab.emplace_back();
  }
  Impl::Inv& v = m.slab[slot];
  v.owner = c;
  v.method.assign(method);
  // A negative delay counts as zero, and an interval of zero or less makes the call run once.
  v.start = Time::time + std::max(delay, 0.0);
  v.interval = interval > 0 ? interval : 0;
  v.k = 0;
  // Marks a call made from within a running pass, which RunInvokes then holds back until the next
  // one.
  v.phase = m.inInvokePass ? m.phase : 0;
  v.live = true;
  v.prev = -1;
  // Joins at the head of the owner's list. prev and next are set anew because a reused slot still
  // holds its old links.
  v.next = c->invokeHead_;
  if (v.next >= 0) m.slab[static_cast<size_t>(v.next)].prev = static_cast<int>(slot);
  c->invokeHead_ = static_cast<int>(slot);
  ++c->pendingInvokes_;
  ++m.liveInvokes;
  m.PushHeap({v.start, ++m.seq, slot, v.gen});
}

void Engine::CancelInvokes(Component* c, std::string_view method) {
  if (c) impl_->CancelInvokes(c, method);
}

bool Engine::IsInvoking(const Component* c, std::string_view method) const {
  if (!c) return false;
  // The counter answers for any method at once; only a named query walks the owner's list.
  if (method.empty()) return c->pendingInvokes_ > 0;
  for (int i = c->invokeHead_; i >= 0; i = impl_->slab[static_cast<size_t>(i)].next)
    if (impl_->slab[static_cast<size_t>(i)].method == method) return true;
  return false;
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine r) {
  // Takes the coroutine over from r, so from here each path must either store the handle in a Run
  // or destroy it.
  Routine::Handle h = r.Release();
  if (!h) return 0;
  if (!owner || owner->freeing_ || !owner->gameObject_->activeInHierarchy()) {
    Log::Error("StartRoutine: '" + (owner ? owner->gameObject_->name : std::string("?")) +
               "' is inactive, so the routine does not run");
    h.destroy();
    return 0;
  }
  Impl& m = *impl_;
  auto run = std::make_unique<Impl::Run>();
  Impl::Run* raw = run.get();
  raw->h = h;
  raw->owner = owner;
  raw->id = m.nextRoutine++;
  m.runs.push_back(std::move(run));
  ++owner->routines_;
  ++m.liveRuns;
  // Runs at once up to the first suspension, so the routine may already be finished when its id is
  // returned. Stopping that id later does nothing.
  m.Resume(raw);
  return raw->id;
}

void Engine::StopRoutine(Component* owner, RoutineHandle h) {
  if (!owner || h == 0) return;
  // The id and the owner must both match, so a component cannot stop another's routine.
  for (size_t i = 0; i < impl_->runs.size(); ++i)
    if (impl_->runs[i]->id == h && impl_->runs[i]->owner == owner) impl_->Stop(impl_->runs[i].get());
}

void Engine::StopRoutines(Component* owner) {
  if (owner) impl_->StopRoutines(owner);
}

size_t Engine::pendingInvokeCount() const { return impl_->liveInvokes; }
size_t Engine::runningRoutineCount() const { return impl_->liveRuns; }

void Engine::Clear() {
  impl_->ClearAll(true);
  MainThread::Clear();
  // Fresh empty scenes restore the state the constructor sets up. The build list, the scene
  // builder and the modules stay as they were.
  active_ = NewScene("", -1);
  survivors_ = NewScene("DontDestroyOnLoad", -2);
  assets_ = NewScene("Assets", -3);
  lastLoadError_.clear();
  Time::Reset();
}

}  // namespace eng
