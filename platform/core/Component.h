#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;
template <class T>
class EnabledList;

// A behaviour attached to a game object. The engine calls the virtual hooks at fixed points of the
// frame (Engine::Step); every hook is optional.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  std::string_view tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool e);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnGUI() {}
  // The app goes to the background (true) or comes back (false); see ApplicationPause.h.
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Delayed calls of registered methods by name, on game time. They run whether or not the object
  // is active and end when the component is destroyed. An unknown name logs an error.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float first, float interval);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  // Runs the routine at once up to its first wait; it then belongs to this component and stops when
  // the object is deactivated or the component destroyed. On an inactive object: an error, nothing runs.
  RoutineHandle StartRoutine(Routine r);
  void StopRoutine(RoutineHandle h);
  void StopAllRoutines();

  // Calls a registered method of a component on this object by name (the engine's SendMessage).
  void SendMessage(std::string_view method);

  // The per-frame hooks a type overrides, so the frame walks only the components that have one.
  enum Hook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllHooks = 7 };
  template <class T>
  static constexpr uint8_t HooksOf() {
    return (std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()> ? 0 : kFixedUpdate) |
           (std::is_same_v<decltype(&T::Update), void (Component::*)()> ? 0 : kUpdate) |
           (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()> ? 0 : kLateUpdate);
  }
  // Set by whoever makes a component of a known type, before it is attached; unknown: all.
  void SetHooks(uint8_t hooks) { hooks_ = hooks; }

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool freeing_ = false;  // being torn down by the engine
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  int startIndex_ = -1;         // position in the engine's start queue, -1 when none
  int hookIndex_[3] = {-1, -1, -1};  // positions in the engine's lists of each hook
  template <class T>
  friend class EnabledList;
  int listIndex_ = -1;  // position in the enabled list of its kind, if its kind keeps one
  uint8_t hooks_ = kAllHooks;
  int pendingInvokes_ = 0;
  int invokeHead_ = -1;  // first of this component's delayed calls in the engine's table
  int routines_ = 0;     // routines running on this component
};

}  // namespace eng

#include "platform/core/GameObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
}  // namespace eng
