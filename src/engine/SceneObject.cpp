/*
 * Keeps an object's own active flag, its effective state in the tree and the copy held by its
 * components in step, and delivers the callbacks that follow from a change. The object owns its
 * components, but each is also registered with the scene, which runs it every frame.
 */
#include "engine/SceneObject.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

// Links between transforms are undone by the scene before it frees an object.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  RefreshActivation();
}

void SceneObject::CollectActivationChanges(std::vector<Handle<SceneObject>>& changed) {
  Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // nothing below changes either
  SetActiveInHierarchy(now);
  changed.emplace_back(this);
  for (Transform* child : transform_.children()) child->gameObject().CollectActivationChanges(changed);
}

void SceneObject::SetActiveInHierarchy(bool on) {
  activeInHierarchy_ = on;
  // An object marked for destruction stays not live here, even if it is activated again before it
  // is freed.
  for (auto& c : components_) c->walk_.ownerLive = on && !destroyPending_;
}

void SceneObject::MarkDestroyPending() {
  destroyPending_ = true;
  for (auto& c : components_) c->walk_.ownerLive = false;
}

void SceneObject::RefreshActivation() {
  // Flags of the whole affected subtree are settled before the first callback runs. Callbacks may
  // destroy or switch objects, so the list holds handles and each object's state is read again
  // when its turn comes.
  std::vector<Handle<SceneObject>> changed;
  CollectActivationChanges(changed);
  for (auto& h : changed) {
    SceneObject* o = h.get();
    if (!o || o->destroyPending_) continue;
    bool active = o->activeInHierarchy_;
    for (auto& ch : o->LiveComponents()) {
      Component* c = ch.get();
      if (!c || c->walk_.destroyPending) continue;
      if (active) {
        c->DeliverAwake();
        c->DeliverEnable();
      } else {
        c->DeliverDisable();
        c->StopAllSequences();
      }
    }
  }
}

bool SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Layer " + std::to_string(layer) + " refused for '" + name_ + "': layers are 0.." +
               std::to_string(kLayerCount - 1));
    return false;
  }
  layer_ = layer;
  return true;
}

std::vector<Handle<Component>> SceneObject::LiveComponents() const {
  std::vector<Handle<Component>> out;
  out.reserve(components_.size());
  for (const auto& c : components_) out.emplace_back(c.get());
  return out;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->walk_.ownerLive = activeInHierarchy_ && !destroyPending_;
  components_.push_back(std::move(c));
  scene_.Register(raw);
  // On an inactive object Awake is held back until RefreshActivation finds the object active.
  if (!activeInHierarchy_ || destroyPending_) return;
  Handle<Component> h(raw);
  raw->DeliverAwake();
  // Awake runs code of the component's own, so raw is used again only if the handle still
  // resolves.
  if (h) raw->DeliverEnable();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  Transform* t = transform_.Find(path);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace engine
