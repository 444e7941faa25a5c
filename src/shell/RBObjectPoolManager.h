#pragma once

#include <functional>

#include "engine/Handle.h"
#include "shell/RBPoolManager.h"

namespace game {

// The pool of world objects (roles, monsters, dropped items, bullets, effects, plain sprites).
class RBObjectPoolManager : public RBPoolManager {
 public:
  static RBObjectPoolManager* Instance() { return instance_.get(); }

  // A handed-out object goes back to its model's list at the local origin, inactive; any other
  // object is left as it is.
  void ReturnToPool(engine::SceneObject* object) override;
  // A handed-out object goes back to the pool; any other (no pool, or made outside it) is destroyed.
  static void ReturnToPoolOrDestroy(engine::SceneObject& object);
  // Gives back every handed-out object, in hand-out order, through the tear-down of the first
  // view it carries (IPoolTearDown), or directly when it carries none or its view kept it.
  void ClearPool();
  // The first handed-out object that satisfies the predicate, or null.
  engine::SceneObject* FindSpawn(const std::function<bool(engine::SceneObject&)>& predicate);

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<RBObjectPoolManager> instance_;
};

}  // namespace game
