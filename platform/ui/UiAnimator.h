#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SoleInstance.h"
#include "platform/ui/Easing.h"

namespace eng {

class Animation;

// The engine module that advances tweens and animation components after routines, each frame.
// The runtime makes it and joins it to its engine; Existing() is null for removals during teardown.
class UiAnimator : public EngineModule, public SoleInstance<UiAnimator> {
 public:
  static constexpr const char* kServiceName = "UI animator";

  struct TweenJob {
    enum class Kind { Move, Scale } kind = Kind::Move;
    Ptr<GameObject> go;
    bool from = false, local = false, unscaled = false;
    float time = 1.f, delay = 0.f, elapsed = 0.f;
    EaseType ease = EaseType::EaseOutExpo;
    std::array<bool, 3> axis{};
    Vector3 given{0.f};  // the values of the given axes
    Vector3 start{0.f}, end{0.f};
    std::string onComplete;
    Ptr<Object> onCompleteTarget;
    bool started = false, dead = false;
  };
  void Add(TweenJob job);
  // The tweened value of the job's object, and a write of the job's axes of it.
  static Vector3 Read(const TweenJob& job);
  static void Apply(const TweenJob& job, const Vector3& v);
  void StopTweens(const GameObject* go);
  // Stops the job's object's other tweens of its kind and returns the value they would have left it
  // at: a "from" tween started while an older one was cut short must still end at the resting value.
  Vector3 TakeOver(const TweenJob& job);
  int TweenCount(const GameObject* go) const;

  void AddAnimation(Animation* a);
  void RemoveAnimation(Animation* a);

  void Animate(float dt, float unscaledDt) override;
  void OnDestroyed(Object* o) override;
  void Clear() override;

 private:
  void StepTweens(float dt, float unscaledDt);
  std::vector<TweenJob> tweens_;
  std::vector<Ptr<Animation>> animations_;
  std::vector<Ptr<Animation>> advancing_;  // this frame's copy of animations_, kept for its capacity
};

}  // namespace eng
