/*
 * Keeps the tree of game objects, turns local poses into world ones, and lays out UI rectangles on
 * top. Re-parenting runs Unlink and then Link, which hold a transform either in its parent's
 * children or, through its game object, in a scene's roots. World reads climb to the root through
 * World(), which recomputes a link when its local values, its parent or the parent's stamp differ
 * from the cached ones. World setters convert to local values and write just those, so the next
 * read picks up the change.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace eng {

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::Unlink() {
  ++hierarchyVersion_;
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    parent_ = nullptr;
  } else if (Scene* s = gameObject_->scene_) {
    auto& r = s->roots_;
    r.erase(std::remove(r.begin(), r.end(), gameObject_), r.end());
  }
  gameObject_->scene_ = nullptr;
}

// Appends without looking for an earlier entry, so Unlink has to run first or the transform would
// sit in two lists. A child's scene_ stays null; its scene is found through root().
void Transform::Link(Transform* parent, Scene* scene) {
  ++hierarchyVersion_;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    gameObject_->scene_ = nullptr;
  } else {
    parent_ = nullptr;
    gameObject_->scene_ = scene;
    if (scene) scene->roots_.push_back(gameObject_);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so parent == this is refused too. A cycle would make
  // root() and World() climb forever.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent: '" + gameObject_->name + "' cannot be put under itself or one of its children");
    return;
  }
  GameObject* go = gameObject_;
  // Active state, world pose and scene are read before Unlink, which clears the links they are
  // derived from.
  const bool wasActive = go->activeInHierarchy();
  const Vector3 pos = position();
  const Quaternion rot = rotation();
  const Vector3 scale = lossyScale();
  Scene* scene = root()->gameObject_->scene_;
  if (!scene && Engine::Exists()) scene = Engine::Get().activeScene();
  Unlink();
  Link(parent, scene);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const Vector3 ps = parent ? parent->lossyScale() : Vector3(1.f);
    // World scale 6 under a parent of world scale 2 becomes local 3. On an axis where the parent's
    // scale is 0 the world value is kept, avoiding a division by zero.
    for (int i = 0; i < 3; ++i) localScale[i] = ps[i] != 0.f ? scale[i] / ps[i] : scale[i];
  }
  if (wasActive != go->activeInHierarchy() && Engine::Exists()) Engine::Get().OnActivationChanged(go);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  size_t pos = 0;
  // For "a/b" (size 3) pos goes 0, 2, 4 and the loop ends. An empty path or a trailing slash gets
  // a round with an empty part, which matches just a child with an empty name.
  while (t && pos <= path.size()) {
    size_t end = path.find('/', pos);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(pos, end - pos);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject_->name == part) {
        next = c;
        break;
      }
    t = next;
    pos = end + 1;
  }
  return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
  }
  if (Scene* s = gameObject_->scene_) {
    auto& r = s->roots_;
    return static_cast<int>(std::find(r.begin(), r.end(), gameObject_) - r.begin());
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  ++hierarchyVersion_;
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    // The index counts places after the removal: moving A to 1 in [A, B, C] gives [B, A, C].
    // Values out of range land at the nearer end, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
  } else if (Scene* s = gameObject_->scene_) {
    auto& r = s->roots_;
    r.erase(std::remove(r.begin(), r.end(), gameObject_), r.end());
    index = std::clamp(index, 0, static_cast<int>(r.size()));
    r.insert(r.begin() + index, gameObject_);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

namespace {
// Sibling indices from the root down; the root's is its place over the loaded scenes' roots.
void PathOf(const Transform* t, std::vector<size_t>& path) {
  path.clear();
  for (; t; t = t->parent()) path.push_back(static_cast<size_t>(std::max(t->GetSiblingIndex(), 0)));
  std::reverse(path.begin(), path.end());
}
}  // namespace

bool Transform::HierarchyBefore(const Transform* a, const Transform* b) {
  if (a == b || !a || !b) return false;
  std::vector<size_t> pa, pb;
  PathOf(a, pa);
  PathOf(b, pb);
  // Roots of the scene that survives loads come after the active scene's.
  const auto rank = [](const Transform* t) {
    while (t->parent_) t = t->parent_;
    const Scene* s = t->gameObject_->scene_;
    return Engine::Exists() && s == Engine::Get().activeScene() ? 0 : 1;
  };
  // Compared before the paths, because each scene numbers its roots from 0 and paths from two
  // scenes could be equal.
  const int ra = rank(a), rb = rank(b);
  if (ra != rb) return ra < rb;
  // A prefix sorts first, so a parent [0, 2] comes before its child [0, 2, 1], and both before [0,
  // 3].
  return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

namespace {
// One counter for all transforms, so a stored parentStamp cannot match another parent or a later
// state of the same one by chance.
uint64_t g_nextStamp = 0;

// Bitwise, so that a rewrite with the same value keeps the cache and any change (even of a sign of
// zero) drops it.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const Transform::WorldCache& Transform::World() const {
  WorldCache& c = cache_;
  // Skips the whole climb, so a local value written during an open pass goes unseen here once the
  // transform has been checked in it.
  if (readPassDepth_ > 0 && c.checkedPass == readPass_) return c;
  // The parent is brought up to date first, so its stamp already reflects any change further up.
  const WorldCache* p = parent_ ? &parent_->World() : nullptr;
  const uint64_t ps = p ? p->stamp : 0;
  c.checkedPass = readPassDepth_ > 0 ? readPass_ : 0;
  // A new root's local values equal the cache's defaults, so stamp 0 is tested separately;
  // otherwise it would pass as computed.
  if (c.stamp != 0 && c.parent == parent_ && c.parentStamp == ps && SameBits(c.localPosition, localPosition) &&
      SameBits(c.localRotation, localRotation) && SameBits(c.localScale, localScale))
    return c;
  // The same products, in the same order, as composing the chain on every read.
  const Matrix4 m = glm::translate(Matrix4(1.f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(Matrix4(1.f), localScale);
  c.world = p ? p->world * m : m;
  c.rotation = p ? p->rotation * localRotation : localRotation;
  // Multiplied per axis, so the skew of a rotated child under an unevenly scaled parent shows in
  // the matrix but not here.
  c.lossyScale = p ? p->lossyScale * localScale : localScale;
  c.localPosition = localPosition;
  c.localRotation = localRotation;
  c.localScale = localScale;
  c.parent = parent_;
  c.parentStamp = ps;
  c.inverseValid = false;
  c.stamp = ++g_nextStamp;
  return c;
}

Vector3 Transform::position() const {
  return parent_ ? Vector3(parent_->localToWorldMatrix() * Vector4(localPosition, 1.f)) : localPosition;
}

void Transform::SetPosition(const Vector3& p) { localPosition = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const { return World().rotation; }

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent * local, hence the parent's inverse on the left. Normalizing keeps
  // rounding errors from building up.
  localRotation = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
Vector3 Transform::localEulerAngles() const { return math::EulerAngles(localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& e) { localRotation = math::Euler(e); }

Vector3 Transform::lossyScale() const { return World().lossyScale; }

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

Matrix4 Transform::worldToLocalMatrix() const {
  const WorldCache& c = World();
  // Inverted on first request and kept until World() recomputes the matrix. c refers to cache_
  // itself, so it sees the new inverse.
  if (!c.inverseValid) {
    cache_.inverse = glm::inverse(c.world);
    cache_.inverseValid = true;
  }
  return c.inverse;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const Vector3& d, bool world) {
  // TransformDirection rotates without scaling, so d is a distance in world units even under a
  // scaled parent.
  SetPosition(position() + (world ? d : TransformDirection(d)));
}

void Transform::Rotate(const Vector3& e, bool world) {
  // Multiplying on the left turns about the world axes, on the right about the transform's own.
  if (world) SetRotation(math::Euler(e) * rotation());
  else localRotation = glm::normalize(localRotation * math::Euler(e));
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  const Vector3 d = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays.
  if (glm::dot(d, d) < 1e-12f) return;
  SetRotation(math::LookRotation(d, up));
}

// --- RectTransform ---

Vector2 RectTransform::ParentSize() const {
  if (parent() && parent()->IsRect()) return static_cast<const RectTransform*>(parent())->size();
  if (rootSize) return rootSize(this);
  return Input::screenSize();
}

// Anchors 0 to 1 in a parent 800 wide with sizeDelta -20 give 780; with equal anchors the size is
// sizeDelta alone.
Vector2 RectTransform::size() const { return sizeDelta + (anchorMax - anchorMin) * ParentSize(); }

Vector2 RectTransform::AnchorReference() const {
  const Vector2 ps = ParentSize();
  const Vector2 parentPivot =
      parent() && parent()->IsRect() ? static_cast<const RectTransform*>(parent())->pivot : Vector2(0.5f);
  const Vector2 parentMin = -parentPivot * ps;
  // In a 200 x 100 parent with a centred pivot, both anchors at (1, 1) give (100, 50). Between
  // spread anchors, this rectangle's own pivot picks the point.
  return parentMin + ps * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vector2 RectTransform::anchoredPosition() const {
  // Measured from the recorded reference, so a parent's resize does not alter the result before
  // Relayout has moved the rectangle.
  return Vector2(localPosition) - (hasRef_ ? ref_ : AnchorReference());
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
  ref_ = AnchorReference();
  hasRef_ = true;
  localPosition.x = p.x + ref_.x;
  localPosition.y = p.y + ref_.y;
}

void RectTransform::Relayout() {
  const Vector2 r = AnchorReference();
  // With reference x going from 100 to 150, localPosition.x 130 becomes 180 and the anchored 30
  // stays. Without a recorded reference the position is left alone and the current reference is
  // stored.
  if (hasRef_) {
    localPosition.x += r.x - ref_.x;
    localPosition.y += r.y - ref_.y;
  }
  ref_ = r;
  hasRef_ = true;
}

void RectTransform::RelayoutTree(Transform* root) {
  if (!root) return;
  // Plain transforms are passed through, so rectangles beneath them are still reached.
  if (root->IsRect()) static_cast<RectTransform*>(root)->Relayout();
  for (Transform* c : root->children()) RelayoutTree(c);
}

Vector4 RectTransform::rect() const {
  const Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vector2& min, Vector2& max) const {
  const Vector4 r = rect();
  const Matrix4 m = localToWorldMatrix();
  min = Vector2(1e30f);
  max = Vector2(-1e30f);
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the right edge, bit 1 the top. All four corners are needed because under
    // rotation the result is the axis-aligned box around them.
    const Vector3 c(r.x + ((i & 1) ? r.z : 0.f), r.y + ((i & 2) ? r.w : 0.f), 0.f);
    const Vector2 w(m * Vector4(c, 1.f));
    min = glm::min(min, w);
    max = glm::max(max, w);
  }
}

}  // namespace eng
