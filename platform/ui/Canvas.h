#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

template <class T>
class TypeInfo;

class Graphic;
class RectTransform;

// Root of a screen-space UI tree. Its rectangle is driven to the canvas size: the screen size divided
// by the scale factor, which blends the width and height ratios to the reference resolution in log
// space (0 = match width, 1 = match height). Canvas units are reference pixels.
class Canvas : public Component {
 public:
  static void Describe(TypeInfo<Canvas>& t);

  Vector2 referenceResolution{1280.f, 720.f};
  float matchWidthOrHeight = 0.5f;  // 0..1
  int sortingOrder = 0;             // higher draws on top

  // Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  // The canvas rectangle's size in canvas units.
  Vector2 size() const;

  // The outermost enabled canvas above t (t included), or nullptr.
  static Canvas* RootOf(const Transform* t);
  // rt's rectangle in screen pixels (origin bottom-left; the bounds of its four corners).
  // false when rt is under no canvas.
  static bool ScreenRect(const RectTransform* rt, Vector2& minPx, Vector2& maxPx);
  // rt's four corners in screen pixels, turned with its rotation and its parents': its own
  // bottom-left, bottom-right, top-right, top-left. false when rt is under no canvas.
  static bool ScreenCorners(const RectTransform* rt, Vector2 (&cornersPx)[4]);
  // A screen point in rt's local rectangle coordinates (relative to its pivot, canvas units).
  static bool ScreenToLocal(const RectTransform* rt, Vector2 screenPx, Vector2& local);
  // Every graphic that is drawn this frame, back to front: root canvases by sortingOrder (ties keep
  // hierarchy order), then hierarchy pre-order inside a canvas. Active and enabled graphics only.
  static std::vector<Graphic*> GraphicsInDrawOrder();

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Keeps the rectangle at the canvas size and installs the root-size hook.
  void Drive() const;
  mutable bool laidOut_ = false;  // children aligned to the current canvas size
};

}  // namespace eng
