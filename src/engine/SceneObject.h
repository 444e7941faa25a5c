#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

// A named object in the scene tree, with its components. Created and destroyed through its Scene.
class SceneObject : public Tracked {
 public:
  SceneObject(Scene& scene, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool destroyed() const { return destroyPending_; }

  // Which bit of a camera's culling mask covers the object, 0..31; another value is refused with
  // an error line.
  static constexpr int kLayerCount = 32;
  int layer() const { return layer_; }
  bool SetLayer(int layer);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // The first component of type T (or derived from it), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // Every component of type T (or derived from it, or carrying T as an interface), in the order
  // they were added.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (auto* t = child->gameObject().GetComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
  std::size_t componentCount() const { return components_.size(); }

  // A descendant by name or '/'-joined path of names.
  SceneObject* Find(std::string_view path) const;

 private:
  friend class Transform;
  friend class Scene;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  // Every change of the two flags the frame walk asks about goes through here, so that each
  // component's copy of them stays right.
  void SetActiveInHierarchy(bool on);
  void MarkDestroyPending();
  void RefreshActivation();
  void CollectActivationChanges(std::vector<Handle<SceneObject>>& changed);
  std::vector<Handle<Component>> LiveComponents() const;

  Scene& scene_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  int layer_ = 0;
};

}  // namespace engine
