/*
 * Works out whether an object is effectively active, attaches its components and finds objects by
 * name or tag. Activity and scene are read by walking up to the root, whose scene is the one that
 * counts. Changes that affect the lifecycle are reported to the engine, and searches go down from
 * the engine's roots.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace eng {

GameObject::GameObject(std::string n, bool rect)
    : name(std::move(n)),
      transform_(rect ? std::make_unique<RectTransform>(this) : std::make_unique<Transform>(this)) {}

GameObject::~GameObject() {
  // Components go before the transform they may point at.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
  return Engine::Get().CreateObject(std::move(name), parent, rect);
}

RectTransform* GameObject::rectTransform() const {
  return transform_->IsRect() ? static_cast<RectTransform*>(transform_.get()) : nullptr;
}

// One inactive ancestor is enough for false. At the root the scene must also be live, so objects
// of a scene still being built, or of the assets, are inactive whatever their flags say.
bool GameObject::activeInHierarchy() const {
  const Transform* t = transform_.get();
  for (;;) {
    const GameObject* g = t->gameObject();
    if (!g->activeSelf_) return false;
    if (!t->parent()) return Engine::Exists() && Engine::Get().IsLive(g->scene_);
    t = t->parent();
  }
}

// The engine hears only of a change in the effective state: below an inactive parent the flag
// flips, but activeInHierarchy is false before and after, so no call is made.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  if (was != activeInHierarchy()) Engine::Get().OnActivationChanged(this);
}

Scene* GameObject::scene() const {
  return const_cast<Transform*>(transform_.get())->root()->gameObject()->scene_;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  // Told last, when the component already has its owner and is in the list.
  Engine::Get().OnComponentAdded(raw);
  return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  const TypeDesc* d = TypeRegistry::Find(typeName);
  if (!d || !d->isInstance) return nullptr;
  for (auto& c : components_)
    if (!c->IsDestroying() && d->isInstance(c.get())) return c.get();
  return nullptr;
}

namespace {
// Checking activeSelf on the way down is enough, because an inactive object cuts off its whole
// subtree.
GameObject* FindIn(GameObject* g, std::string_view name) {
  if (!g->activeSelf()) return nullptr;
  if (g->name == name) return g;
  for (Transform* c : g->transform()->children())
    if (GameObject* f = FindIn(c->gameObject(), name)) return f;
  return nullptr;
}
void CollectTagged(GameObject* g, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
  // With firstOnly the first match ends the search: the sibling loops still run, but each call
  // returns here.
  if (!g->activeSelf() || (firstOnly && !out.empty())) return;
  if (g->tag == tag) out.push_back(g);
  for (Transform* c : g->transform()->children()) CollectTagged(c->gameObject(), tag, out, firstOnly);
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  const auto roots = Engine::Get().AllRoots();
  if (name.find('/') == std::string_view::npos) {
    for (GameObject* r : roots)
      if (GameObject* f = FindIn(r, name)) return f;
    return nullptr;
  }
  // "/A/B/C" and "A/B/C" both give first "A" and rest "B/C"; "A/" leaves rest empty and means the
  // root itself.
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  const size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
  // Roots may share a name, so a path that fails under one is tried under the next.
  for (GameObject* r : roots) {
    if (r->name != first) continue;
    Transform* t = rest.empty() ? r->transform() : r->transform()->Find(rest);
    if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : Engine::Get().AllRoots()) {
    CollectTagged(r, tag, out, true);
    if (!out.empty()) return out.front();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : Engine::Get().AllRoots()) CollectTagged(r, tag, out, false);
  return out;
}

}  // namespace eng
