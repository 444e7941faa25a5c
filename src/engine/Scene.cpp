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
    o->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  if (tearingDown_) MarkDestroyed(o);
  return o;
}

void Scene::Register(Component* c) {
  c->orderIndex_ = order_.size();
  order_.push_back(c);
  if (tearingDown_) {
    c->destroyPending_ = true;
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
  object->destroyPending_ = true;
  for (Transform* child : object->transform().children()) MarkDestroyed(&child->gameObject());
}

void Scene::Destroy(SceneObject* object) {
  if (!object || object->destroyPending_) return;
  MarkDestroyed(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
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

  auto starts = std::move(startQueue_);
  startQueue_.clear();
  for (auto& h : starts) {
    Component* c = h.get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || c->destroyPending_ || !c->enableDelivered_ || c->owner_->destroyPending_) continue;
    c->started_ = true;
    Guarded(c, [&] { c->Start(); });
  }

  // Components registered during a pass are beyond the count taken at its start.
  std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (!c || c->destroyPending_) continue;
    SceneObject* o = c->owner_;
    if (o->destroyPending_ || !o->activeInHierarchy_) continue;
    if (c->started_ && c->enabled_) Guarded(c, [&] { c->Update(); });
    if (!c->destroyPending_ && !o->destroyPending_ && o->activeInHierarchy_ && c->sequences_.Count() > 0)
      Guarded(c, [&] { c->sequences_.Resume(); });
  }

  count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (!c || c->destroyPending_ || !c->started_ || !c->enabled_) continue;
    SceneObject* o = c->owner_;
    if (o->destroyPending_ || !o->activeInHierarchy_) continue;
    Guarded(c, [&] { c->LateUpdate(); });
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
      o->destroyPending_ = true;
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
        if (c->destroyPending_) dyingComponents.push_back(c.get());
      }
    }
    if (dying.empty() && dyingComponents.empty()) break;

    // Callbacks, and the sequence frames they free, may create or destroy more. What they destroy
    // is torn down in the next round: only what this round collected and tore down is freed.
    auto lastRites = [&](Component* c) {
      c->destroyPending_ = true;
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
      Transform* parent = o->transform().parent();
      if (parent && !freedNow.contains(&parent->gameObject())) o->transform().Detach();
    }
    for (Component* c : dyingComponents) {
      order_[c->orderIndex_] = nullptr;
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

  if (std::find(order_.begin(), order_.end(), nullptr) != order_.end()) {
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
