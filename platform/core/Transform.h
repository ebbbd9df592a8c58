#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {

class GameObject;
class Scene;

// Position, rotation and scale of a game object relative to its parent. Left-handed, y up, z forward.
class Transform : public Object {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  ~Transform() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  Transform* root();
  // Moves this transform under parent (nullptr: a root of its scene), at the end of its children.
  // worldPositionStays keeps the world pose, as the engine does by default.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path "a/b/c" of children; inactive children count.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;

  Vector3 localPosition{0.f};
  Quaternion localRotation{1.f, 0.f, 0.f, 0.f};
  Vector3 localScale{1.f};

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& e);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& e);
  Vector3 lossyScale() const;

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;

  Matrix4 localToWorldMatrix() const { return World().world; }
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;

  // Relative to self (the engine's default) unless world is set.
  void Translate(const Vector3& d, bool world = false);
  void Rotate(const Vector3& eulerDegrees, bool world = false);
  void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));

  virtual bool IsRect() const { return false; }

  // Changes whenever the world pose (of this transform or of a parent) changes, and never repeats, so
  // a holder of a copy of the pose knows cheaply whether it is still current.
  uint64_t worldStamp() const { return World().stamp; }
  // Changes whenever any transform anywhere changes parent, place among its siblings, or is unlinked.
  static uint64_t hierarchyVersion() { return hierarchyVersion_; }
  // Whether a comes before b in hierarchy pre-order over the loaded scenes, as the walks of
  // FindObjectsOfType meet them (the active scene's roots, then the surviving ones).
  static bool HierarchyBefore(const Transform* a, const Transform* b);

  // A stretch of reads in which no transform is written (the physics world checking every pose
  // before a ray): a chain checked once in it is taken as checked for the rest of it, so objects
  // under one parent do not each check the parent again. Nests.
  class ReadPass {
   public:
    ReadPass() {
      if (readPassDepth_++ == 0) ++readPass_;
    }
    ~ReadPass() {
      if (--readPassDepth_ == 0) ++readPass_;
    }
    ReadPass(const ReadPass&) = delete;
    ReadPass& operator=(const ReadPass&) = delete;
  };

 private:
  friend class GameObject;
  friend class Engine;
  // World values, built from the local ones they were last computed with. The local fields are
  // written directly all over the game, so a read checks them (and the parent's stamp) instead of
  // relying on writers to mark the cache: an unchanged chain costs a few compares, and only what
  // changed is recomputed. Reads come from the main thread only.
  struct WorldCache {
    Vector3 localPosition{0.f};
    Quaternion localRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale{1.f};
    const Transform* parent = nullptr;
    uint64_t parentStamp = 0;
    uint64_t stamp = 0;  // 0: never computed
    Matrix4 world{1.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    Vector3 lossyScale{1.f};
    Matrix4 inverse{1.f};
    bool inverseValid = false;
    uint64_t checkedPass = 0;  // the read pass it was last found current in
  };
  const WorldCache& World() const;
  // Unlinks from the parent's children or the scene's roots; links under parent, or as the last root of
  // scene. No pose change and no lifecycle calls.
  void Unlink();
  void Link(Transform* parent, Scene* scene);
  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable WorldCache cache_;
  static inline uint64_t hierarchyVersion_ = 1;
  // Odd while a pass is open: marks left by a closed pass never match a later one.
  static inline uint64_t readPass_ = 0;
  static inline int readPassDepth_ = 0;
};

// Layout rectangle of a UI element inside its parent rectangle. localPosition is what tweens move;
// anchoredPosition is the pivot's offset from the anchor reference point, kept in step with it.
class RectTransform : public Transform {
 public:
  using Transform::Transform;
  bool IsRect() const override { return true; }

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.f, 100.f};

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& p);
  // Size of the rectangle in its parent's units.
  Vector2 size() const;
  // Rectangle in local coordinates (x, y, width, height), relative to the pivot.
  Vector4 rect() const;
  // Corners in world (canvas) space: bottom-left and top-right.
  void GetWorldCorners(Vector2& min, Vector2& max) const;
  // Parent rectangle size, or the canvas size for the root.
  Vector2 ParentSize() const;

  // Size of the space a rectangle without a rectangle parent lays out in (the UI installs the canvas
  // size; unset, the screen size). The argument is that root rectangle. Such a parent space is taken
  // as centred on the parent's origin.
  static inline std::function<Vector2(const RectTransform*)> rootSize;

  // Keeps anchoredPosition when the parent rectangle has changed size since the position was set
  // (a file sets positions before its canvas is sized). Moves localPosition by the change of the
  // anchor reference point, so offsets that tweens add are kept too.
  void Relayout();
  // Relayout of every rectangle under (and including) root, parents first.
  static void RelayoutTree(Transform* root);

 private:
  // Parent-local position of the anchor reference point that anchoredPosition is measured from.
  Vector2 AnchorReference() const;
  Vector2 ref_{0.f};  // the anchor reference localPosition was last aligned to
  bool hasRef_ = false;
};

}  // namespace eng
