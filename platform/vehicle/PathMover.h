#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace eng {

template <class T>
class TypeInfo;

// Moves its object through a list of points at a constant speed, once told to start, facing the
// way it goes.
class PathMover : public Component {
 public:
  std::vector<Ptr<Transform>> points;
  float speed = 10.f;       // world units per second
  bool faceMotion = true;   // turn the object towards where it goes
  bool loop = false;        // after the last point, go on to the first

  void StartMoving();
  void StopMoving() { moving_ = false; }
  bool isMoving() const { return moving_; }
  // Index of the point being travelled to.
  int nextPoint() const { return next_; }

  void Update() override;

  static void Describe(TypeInfo<PathMover>& t);

 private:
  bool moving_ = false;
  int next_ = 0;
};

}  // namespace eng
