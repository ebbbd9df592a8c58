#pragma once
#include "platform/core/Event.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"

namespace eng {

template <class T>
class TypeInfo;

// A value between minValue and maxValue, shown by stretching fillRect and dragged with the pointer
// across the slider's rectangle (left is minValue).
class Slider : public Component {
 public:
  static void Describe(TypeInfo<Slider>& t);

  float minValue = 0.f;
  float maxValue = 1.f;
  float value = 0.f;
  bool wholeNumbers = false;
  bool interactable = true;
  Event onValueChanged;
  Ptr<RectTransform> fillRect;  // its anchorMax.x follows the normalised value

  // Clamps (and rounds with wholeNumbers), stores, updates the fill; onValueChanged when it changed.
  void SetValue(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  bool IsInteractable() const;

  void Awake() override;
  void Update() override;

 private:
  float Constrain(float v) const;
  void UpdateFill();
};

}  // namespace eng
