#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SoleInstance.h"

namespace eng {

class Scene {
 public:
  std::string name;
  int buildIndex = -1;
  std::string path;  // the file it was loaded from
  const std::vector<GameObject*>& roots() const { return roots_; }
  bool IsSurvivor() const { return buildIndex == -2; }  // holds the roots kept across scene loads

 private:
  friend class Engine;
  friend class Transform;
  friend class GameObject;
  std::vector<GameObject*> roots_;
};

// A subsystem of the engine that takes part in the frame (physics, tweens, audio, drawing).
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  // One fixed physics step of dt seconds, after FixedUpdate; contact callbacks are delivered here.
  virtual void FixedStep(float /*dt*/) {}
  // After routines, before LateUpdate (tweens, animations).
  virtual void Animate(float /*dt*/, float /*unscaledDt*/) {}
  // After LateUpdate (audio mixing, drawing).
  virtual void EndFrame() {}
  // An object (or one of its components) is about to be freed.
  virtual void OnDestroyed(Object*) {}
  // Everything is being torn down (engine reset).
  virtual void Clear() {}
};

// Loads a scene file into the engine (set by the scene loader). Returns an error text, empty on success.
using SceneBuilder = std::function<std::string(const std::string& file, Scene& into)>;

// Objects, scenes, the frame. One instance at a time (Engine::Get()), which the runtime makes.
class Engine : public SoleInstance<Engine> {
 public:
  static constexpr const char* kServiceName = "engine";

  Engine();
  ~Engine();

  // --- build list and scenes ---
  // Scene names in build order, and the folder of the scene files (NAME.json).
  void SetBuildList(std::vector<std::string> names, std::string sceneDir);
  const std::vector<std::string>& buildList() const { return buildList_; }
  const std::string& sceneDir() const { return sceneDir_; }
  void SetSceneBuilder(SceneBuilder b) { builder_ = std::move(b); }
  // Loads at once (start-up, tests). Returns an error text, empty on success.
  std::string LoadSceneNow(const std::string& nameOrIndex);
  // Loads at once a scene that is not in the build list (build index -1), built by build (tests, tools).
  std::string LoadSceneWith(const std::string& name, const SceneBuilder& build);
  // Requests a load at the end of this frame; an unknown name or index logs an error and is ignored.
  void RequestLoad(const std::string& name);
  void RequestLoad(int buildIndex);
  Scene* activeScene() const { return active_.get(); }
  Scene& survivors() { return *survivors_; }
  // Error of the last scene that could not be built, empty once a load works. A name or index
  // outside the build list is only logged.
  const std::string& lastLoadError() const { return lastLoadError_; }
  // Scene-loaded callbacks: (scene name, build index, "Single").
  using SceneLoaded = std::function<void(const Scene&, const std::string& mode)>;
  int AddSceneLoaded(SceneLoaded cb);
  void RemoveSceneLoaded(int id);
  void DontDestroyOnLoad(GameObject* go);
  // Roots of every loaded scene in hierarchy order: the active scene's, then the survivors'.
  std::vector<GameObject*> AllRoots() const;
  // Objects of the active scene and the survivors take part in the frame; those of a scene being
  // built, of a copy being made and of the assets do not.
  bool IsLive(const Scene* s) const { return s && (s == active_.get() || s == survivors_.get()); }

  // --- objects ---
  GameObject* CreateObject(std::string name, Transform* parent = nullptr, bool rect = false, Scene* scene = nullptr);
  // Deferred to the end of the frame (or after delay seconds of game time).
  void Destroy(Object* o, float delay = 0.f);
  void DestroyImmediate(Object* o);
  // A copy of original (a live object or a prefab template) as a new active root of the active scene,
  // or under parent. Registered fields are copied; references inside the copied tree point into the copy.
  GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
  GameObject* Instantiate(GameObject* original, const Vector3& pos, const Quaternion& rot);
  // Objects that belong to no scene (prefab templates, data assets): never active, kept for the run.
  Scene& assets() { return *assets_; }

  // --- lifecycle (called by GameObject/Component) ---
  void OnComponentAdded(Component* c);
  void OnActivationChanged(GameObject* go);
  void OnEnabledChanged(Component* c);

  // --- frame ---
  // Runs one frame of unscaledDt seconds in the documented order.
  void Step(float unscaledDt);
  // Realtime source: the player passes wall time; headless the frame clock is used.
  void SetRealtimeClock(std::function<double()> clock) { realtime_ = std::move(clock); }
  void AddModule(EngineModule* m);
  void RemoveModule(EngineModule* m);
  // Drawing and the immediate-mode GUI pass (player only): called between LateUpdate and end of frame.
  std::function<void()> drawHook;

  // --- delayed calls and routines (called by Component) ---
  void ScheduleInvoke(Component* c, std::string_view method, double delay, double interval);
  void CancelInvokes(Component* c, std::string_view method);  // empty name: all
  bool IsInvoking(const Component* c, std::string_view method) const;
  RoutineHandle StartRoutine(Component* owner, Routine r);
  void StopRoutine(Component* owner, RoutineHandle h);
  void StopRoutines(Component* owner);
  size_t pendingInvokeCount() const;
  size_t runningRoutineCount() const;

  // Tears down every object and scene and resets time (tests; the runner at exit).
  void Clear();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> buildList_;
  std::string sceneDir_;
  SceneBuilder builder_;
  std::unique_ptr<Scene> active_, survivors_, assets_;
  std::string lastLoadError_;
  std::function<double()> realtime_;
  friend class GameObject;
  friend class Transform;
};

// Engine-style free functions.
inline void Destroy(Object* o, float delay = 0.f) { Engine::Get().Destroy(o, delay); }
inline GameObject* Instantiate(GameObject* original, Transform* parent = nullptr) {
  return Engine::Get().Instantiate(original, parent);
}
inline void DontDestroyOnLoad(GameObject* go) { Engine::Get().DontDestroyOnLoad(go); }

// The first component of type T in the loaded scenes, active objects only (includeInactive: all).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (GameObject* r : Engine::Get().AllRoots())
    if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (GameObject* r : Engine::Get().AllRoots())
    for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

struct SceneManager {
  static void LoadScene(const std::string& name) { Engine::Get().RequestLoad(name); }
  static void LoadScene(int buildIndex) { Engine::Get().RequestLoad(buildIndex); }
  static Scene& GetActiveScene() { return *Engine::Get().activeScene(); }
};

}  // namespace eng
