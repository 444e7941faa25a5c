#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace engine {

// Owns every scene object and runs their components once per frame:
//   1. Start for components that became enabled and active since the last frame;
//   2. Update of each component in creation order, each followed by its sequences;
//   3. LateUpdate of each component in creation order, then the rebuild of dirty layout groups;
//   4. deferred destruction: objects and components destroyed during the frame (or before it)
//      get OnDisable and OnDestroy and are freed, parents before children; what those callbacks
//      destroy gets the same in a further round, so nothing is freed before its last rites.
// Components and objects created during a pass first take part in the next frame. Destroyed ones
// take no further part in the frame. The walk is over a snapshot, so callbacks may create,
// reparent, activate and destroy freely.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Destroys every object (with OnDisable and OnDestroy) before freeing anything.
  ~Scene();

  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  void Destroy(SceneObject* object);
  void Destroy(Component* component);

  // The first active object with that name, in creation order.
  SceneObject* Find(std::string_view name) const;
  std::size_t objectCount() const { return objects_.size(); }

  void RunFrame();
  bool InFrame() const { return inFrame_; }

 private:
  friend class SceneObject;
  friend class Component;
  void Register(Component* c);
  void QueueStart(Component* c);
  void FlushDestroyed();
  void MarkDestroyed(SceneObject* object);
  template <class F>
  void Guarded(Component* c, F&& f);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> order_;  // update order; null where a component was freed
  bool orderHoles_ = false;        // some entry of order_ is null
  std::vector<Handle<Component>> startQueue_;
  bool destroyRequested_ = false;
  bool inFrame_ = false;
  bool tearingDown_ = false;
};

void Destroy(SceneObject* object);
void Destroy(Component* component);

}  // namespace engine
