/*
 * Sizes UI canvases from the screen, maps rectangles to and from screen pixels, and lists graphics
 * in paint order. Drive writes the computed size into the canvas rectangle and relays out its
 * tree; Awake and Update call it, and so do both conversions before they measure, so a resized
 * screen is picked up even ahead of the next Update. GraphicsInDrawOrder walks the scene from its
 * roots and keeps the result in a static cache, reused until a version counter or a sorting order
 * differs.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EnabledList.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/ui/Graphic.h"

namespace eng {

void Canvas::Describe(TypeInfo<Canvas>& t) {
  t.field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("sortingOrder", &Canvas::sortingOrder);
}

namespace {

// Floored at one pixel per axis, so a screen reported as zero-sized cannot put zero into the
// logarithms and divisions below.
Vector2 ScreenSize() {
  Vector2 s = Input::screenSize();
  return {std::max(s.x, 1.f), std::max(s.y, 1.f)};
}

// Rectangles without a rectangle parent lay out in the canvas they belong to (the canvas object
// itself may lack a rectangle), or in the screen when under none.
Vector2 RootSize(const RectTransform* rt) {
  if (const Canvas* c = rt ? Canvas::RootOf(rt) : nullptr) return c->size();
  return ScreenSize();
}

// A hook that is already set is kept, so repeated calls from Drive cost only a test.
void InstallRootSize() {
  if (!RectTransform::rootSize) RectTransform::rootSize = RootSize;
}

}  // namespace

float Canvas::scaleFactor() const {
  Vector2 screen = ScreenSize();
  Vector2 ref{std::max(referenceResolution.x, 1.f), std::max(referenceResolution.y, 1.f)};
  float match = math::Clamp01(matchWidthOrHeight);
  float logW = std::log2(screen.x / ref.x), logH = std::log2(screen.y / ref.y);
  return std::exp2(logW + (logH - logW) * match);
}

Vector2 Canvas::size() const { return ScreenSize() / scaleFactor(); }

void Canvas::Drive() const {
  InstallRootSize();
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt) return;
  // Centred anchors and pivot put the canvas origin in its middle, which the half-size shifts in
  // the conversions rely on. They are rewritten on every call, so values loaded or assigned
  // elsewhere do not last.
  rt->anchorMin = rt->anchorMax = rt->pivot = Vector2(0.5f);
  const Vector2 s = size();
  // An unchanged size skips the relayout. laidOut_ forces the first pass even when the loaded
  // sizeDelta already equals the canvas size.
  if (s == rt->sizeDelta && laidOut_) return;
  rt->sizeDelta = s;
  laidOut_ = true;
  RectTransform::RelayoutTree(rt);
}

void Canvas::Awake() { Drive(); }
void Canvas::OnEnable() { EnabledList<Canvas>::Add(this); }
void Canvas::OnDisable() { EnabledList<Canvas>::Remove(this); }
void Canvas::Update() { Drive(); }

// The walk goes on past a match, so the last hit, the outermost canvas, wins; disabled canvases
// are passed over.
Canvas* Canvas::RootOf(const Transform* t) {
  Canvas* root = nullptr;
  for (; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

namespace {

// rt's local point in the canvas's own space, whose origin is the canvas centre.
Vector2 ToCanvas(const Canvas* c, const Transform* t, Vector2 local) {
  Vector3 world = t->TransformPoint(Vector3(local, 0.f));
  return Vector2(c->transform()->InverseTransformPoint(world));
}

}  // namespace

bool Canvas::ScreenCorners(const RectTransform* rt, Vector2 (&cornersPx)[4]) {
  Canvas* c = rt ? RootOf(rt) : nullptr;
  if (!c) return false;
  c->Drive();
  Vector4 r = rt->rect();
  Vector2 half = c->size() * 0.5f;
  float scale = c->scaleFactor();
  const Vector2 local[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
  // Shifts from the centred origin to the bottom-left corner, then scales to pixels. With a
  // 1280x720 canvas at scale 1.5, the canvas point (0, 0) becomes (640, 360) and then (960, 540).
  for (int i = 0; i < 4; ++i) cornersPx[i] = (ToCanvas(c, rt, local[i]) + half) * scale;
  return true;
}

bool Canvas::ScreenRect(const RectTransform* rt, Vector2& minPx, Vector2& maxPx) {
  Vector2 q[4];
  if (!ScreenCorners(rt, q)) return false;
  // A rotated rectangle may have its extremes at any corner, so all four take part; the result is
  // the enclosing upright box.
  minPx = glm::min(glm::min(q[0], q[1]), glm::min(q[2], q[3]));
  maxPx = glm::max(glm::max(q[0], q[1]), glm::max(q[2], q[3]));
  return true;
}

bool Canvas::ScreenToLocal(const RectTransform* rt, Vector2 screenPx, Vector2& local) {
  Canvas* c = rt ? RootOf(rt) : nullptr;
  if (!c) return false;
  c->Drive();
  // Undoes the mapping of ScreenCorners in reverse order: pixel (960, 540) at scale 1.5 gives
  // (640, 360), less half of 1280x720 gives (0, 0).
  Vector2 inCanvas = screenPx / c->scaleFactor() - c->size() * 0.5f;
  Vector3 world = c->transform()->TransformPoint(Vector3(inCanvas, 0.f));
  local = Vector2(rt->InverseTransformPoint(world));
  return true;
}

namespace {

void Collect(const Transform* t, std::vector<Graphic*>& out) {
  // An inactive object hides its whole subtree, while a disabled graphic leaves out only itself
  // and its children are still visited.
  if (!t->gameObject()->activeSelf()) return;
  for (Graphic* g : t->gameObject()->GetComponents<Graphic>())
    if (g->enabled()) out.push_back(g);
  for (const Transform* c : t->children()) Collect(c, out);
}

void FindCanvases(const Transform* t, std::vector<Canvas*>& out) {
  if (!t->gameObject()->activeSelf()) return;
  if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;  // nested canvases draw with their root
  }
  for (const Transform* ch : t->children()) FindCanvases(ch, out);
}

}  // namespace

namespace {

// The order of the last walk, asked for several times a frame (drawing, hits, layout). It holds
// while no transform changed parent or place, no graphic or canvas was enabled or disabled (which
// object activation does too) and no root canvas changed its sorting order.
struct DrawOrder {
  bool valid = false;
  uint64_t hierarchy = 0, graphics = 0, canvases = 0;
  std::vector<std::pair<Ptr<Canvas>, int>> roots;
  std::vector<Ptr<Graphic>> graphicsInOrder;
};
DrawOrder& LastDrawOrder() {
  static DrawOrder d;
  return d;
}

}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
  DrawOrder& d = LastDrawOrder();
  std::vector<Graphic*> out;
  bool fresh = d.valid && d.hierarchy == Transform::hierarchyVersion() &&
               d.graphics == EnabledList<Graphic>::version() && d.canvases == EnabledList<Canvas>::version();
  // sortingOrder is a plain field that bumps no counter, so the value remembered for each root is
  // compared; a destroyed root also ends the reuse.
  for (size_t i = 0; fresh && i < d.roots.size(); ++i) {
    const Canvas* c = d.roots[i].first.get();
    fresh = c && c->sortingOrder == d.roots[i].second;
  }
  if (fresh) {
    out.reserve(d.graphicsInOrder.size());
    for (const Ptr<Graphic>& g : d.graphicsInOrder) {
      Graphic* p = g.get();
      // A graphic that no longer exists drops the partly filled list and falls through to a full
      // walk.
      if (!p) {
        fresh = false;
        break;
      }
      out.push_back(p);
    }
    if (fresh) return out;
    out.clear();
  }

  std::vector<Canvas*> canvases;
  for (GameObject* root : Engine::Get().AllRoots()) FindCanvases(root->transform(), canvases);
  // The sort must be stable: canvases with equal orders keep the hierarchy order in which they
  // were found.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : canvases) Collect(c->transform(), out);

  d.valid = true;
  d.hierarchy = Transform::hierarchyVersion();
  d.graphics = EnabledList<Graphic>::version();
  d.canvases = EnabledList<Canvas>::version();
  d.roots.clear();
  for (Canvas* c : canvases) d.roots.emplace_back(Ptr<Canvas>(c), c->sortingOrder);
  d.graphicsInOrder.assign(out.begin(), out.end());
  return out;
}

}  // namespace eng
