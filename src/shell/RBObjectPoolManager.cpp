/*
 * Takes handed-out objects back, one at a time or all together, and searches those still out.
 * Membership in the inherited listUnavailableSpawns decides whether an object is the pool's to
 * take.
 */
#include "shell/RBObjectPoolManager.h"

#include "engine/Scene.h"
#include "shell/IPoolTearDown.h"
#include "shell/RBDebug.h"

namespace game {

namespace {
IPoolTearDown* FirstTearDown(const engine::SceneObject& o) {
  IPoolTearDown* first = nullptr;
  for (IPoolTearDown* view : o.GetComponents<IPoolTearDown>()) {
    // The strict comparison keeps the view found first when two share an order.
    if (!first || view->PoolTearDownOrder() < first->PoolTearDownOrder()) first = view;
  }
  return first;
}
}  // namespace

void RBObjectPoolManager::ReturnToPool(engine::SceneObject* object) { TakeBack(object); }

void RBObjectPoolManager::ReturnToPoolOrDestroy(engine::SceneObject& object) {
  RBObjectPoolManager* pool = Instance();
  if (pool && pool->listUnavailableSpawns.Contains(&object)) {
    pool->ReturnToPool(&object);
  } else {
    engine::Destroy(&object);
  }
}

void RBObjectPoolManager::ClearPool() {
  listUnavailableSpawns.Sweep();
  for (engine::SceneObject* o : listUnavailableSpawns.Objects()) {
    // A tear-down before may have given this one back already.
    if (!listUnavailableSpawns.Contains(o)) continue;
    if (!o->destroyed()) {
      try {
        if (IPoolTearDown* view = FirstTearDown(*o)) view->PoolTearDown();
      } catch (...) {
        // A tear-down that throws is logged and its object is still returned below, as are the
        // ones after it.
        RBDebug::LogException(std::current_exception());
      }
    }
    // Harmless when the tear-down has already returned the object, since a second return does
    // nothing.
    ReturnToPool(o);
  }
}

engine::SceneObject* RBObjectPoolManager::FindSpawn(const std::function<bool(engine::SceneObject&)>& predicate) {
  if (!predicate) return nullptr;
  for (engine::SceneObject* o : listUnavailableSpawns.Objects()) {
    // Objects destroyed outright can stay listed until a sweep.
    if (!o->destroyed() && predicate(*o)) return o;
  }
  return nullptr;
}

}  // namespace game
