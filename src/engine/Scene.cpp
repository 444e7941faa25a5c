#include "engine/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/LayoutGroup.h"
#include "engine/Log.h"

namespace engine {

template <class F>
void Scene::Guarded(Component*, F&& f) {
  try {
    f();
  } catch (...) {
    Log::Exception(std::current_exception(), "component callback failed");
  }
}

Scene::~Scene() {
  tearingDown_ = true;
  for (auto& o : objects_) MarkDestroyed(o.get());
  FlushDestroyed();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject* o = objects_.back().get();
  if (parent) {
    o->transform().parent_ = &parent->transform();
    parent->transform().children_.push_back(&o->transform());
    o->SetActiveInHierarchy(parent->activeInHierarchy_);
  }
  if (tearingDown_) MarkDestroyed(o);
  return o;
}

void Scene::Register(Component* c) {
  c->orderIndex_ = order_.size();
  order_.push_back(c);
  if (tearingDown_) {
    c->walk_.destroyPending = true;
    destroyRequested_ = true;
  }
}

void Scene::QueueStart(Component* c) {
  if (c->startQueued_) return;
  c->startQueued_ = true;
  startQueue_.emplace_back(c);
}

void Scene::MarkDestroyed(SceneObject* object) {
  if (!object) return;
  destroyRequested_ = true;
  object->MarkDestroyPending();
  for (Transform* child : object->transform().children()) MarkDestroyed(&child->gameObject());
}

void Scene::Destroy(SceneObject* object) {
  if (!object || object->destroyPending_) return;
  MarkDestroyed(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->walk_.destroyPending) return;
  component->walk_.destroyPending = true;
  destroyRequested_ = true;
}

SceneObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyPending_ && o->activeInHierarchy_ && o->name() == name) return o.get();
  }
  return nullptr;
}

void Scene::RunFrame() {
  inFrame_ = true;

  if (!startQueue_.empty()) {
    auto starts = std::move(startQueue_);
    startQueue_.clear();
    for (auto& h : starts) {
      Component* c = h.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->walk_.started || c->walk_.destroyPending || !c->enableDelivered_ || c->owner_->destroyPending_) continue;
      c->walk_.started = true;
      Guarded(c, [&] { c->Start(); });
    }
  }

  // The walks read only the component, its state as one word: it takes part while it is not
  // destroyed and its owner is live (ownerLive is its copy of the owner's state), and is called
  // while it is also started and enabled. Components registered during a pass are beyond the
  // count taken at its start.
  constexpr std::uint32_t kPartMask = Component::Word({false, false, true, true});
  constexpr std::uint32_t kPart = Component::Word({false, false, false, true});
  constexpr std::uint32_t kCalled = Component::Word({true, true, false, true});

  std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (!c) continue;
    const std::uint32_t state = Component::Word(c->walk_);
    if ((state & kPartMask) != kPart) continue;
    if (state == kCalled) Guarded(c, [&] { c->Update(); });
    // Update may have destroyed or deactivated it: asked again, but only when there is a sequence.
    if (c->sequences_.Count() > 0 && (Component::Word(c->walk_) & kPartMask) == kPart)
      Guarded(c, [&] { c->sequences_.Resume(); });
  }

  count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c && Component::Word(c->walk_) == kCalled) Guarded(c, [&] { c->LateUpdate(); });
  }

  LayoutGroup::RebuildDirty(*this);
  FlushDestroyed();
  inFrame_ = false;
}

void Scene::FlushDestroyed() {
  while (destroyRequested_) {
    destroyRequested_ = false;

    // Objects to free, parents before children, and components destroyed on their own.
    std::vector<SceneObject*> dying;
    std::vector<Component*> dyingComponents;
    auto collect = [&](auto& self, SceneObject* o) -> void {
      o->MarkDestroyPending();
      dying.push_back(o);
      for (Transform* child : o->transform().children()) self(self, &child->gameObject());
    };
    for (auto& o : objects_) {
      Transform* parent = o->transform().parent();
      if (o->destroyPending_ && (!parent || !parent->gameObject().destroyPending_)) collect(collect, o.get());
    }
    for (auto& o : objects_) {
      if (o->destroyPending_) continue;
      for (auto& c : o->components_) {
        if (c->walk_.destroyPending) dyingComponents.push_back(c.get());
      }
    }
    if (dying.empty() && dyingComponents.empty()) break;

    // Callbacks, and the sequence frames they free, may create or destroy more. What they destroy
    // is torn down in the next round: only what this round collected and tore down is freed.
    auto lastRites = [&](Component* c) {
      c->walk_.destroyPending = true;
      if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        Guarded(c, [&] { c->OnDisable(); });
      }
      c->StopAllSequences();
    };
    auto finalRite = [&](Component* c) {
      if (c->awoken_) Guarded(c, [&] { c->OnDestroy(); });
    };
    std::vector<Component*> all = dyingComponents;
    for (SceneObject* o : dying) {
      for (auto& c : o->components_) all.push_back(c.get());
    }
    for (Component* c : all) lastRites(c);
    for (Component* c : all) finalRite(c);

    const std::unordered_set<const SceneObject*> freedNow(dying.begin(), dying.end());
    for (SceneObject* o : dying) {
      // Children put under a dying object by those callbacks are let go and die in the next round.
      auto children = o->transform().children();
      for (Transform* child : children) {
        if (freedNow.contains(&child->gameObject())) continue;
        child->Detach();
        MarkDestroyed(&child->gameObject());
      }
      for (auto& c : o->components_) order_[c->orderIndex_] = nullptr;
      orderHoles_ = true;
      Transform* parent = o->transform().parent();
      if (parent && !freedNow.contains(&parent->gameObject())) o->transform().Detach();
    }
    for (Component* c : dyingComponents) {
      order_[c->orderIndex_] = nullptr;
      orderHoles_ = true;
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }), list.end());
    }
    std::vector<std::unique_ptr<SceneObject>> freed;
    auto it = std::stable_partition(objects_.begin(), objects_.end(),
                                    [&](const auto& o) { return !freedNow.contains(o.get()); });
    std::move(it, objects_.end(), std::back_inserter(freed));
    objects_.erase(it, objects_.end());
    freed.clear();
  }

  if (orderHoles_) {
    orderHoles_ = false;
    order_.erase(std::remove(order_.begin(), order_.end(), nullptr), order_.end());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i]->orderIndex_ = i;
  }
}

void Destroy(SceneObject* object) {
  if (object) object->scene().Destroy(object);
}

void Destroy(Component* component) {
  if (component) component->scene().Destroy(component);
}

}  // namespace engine
