#pragma once

#include "engine/Handle.h"
#include "shell/RBPoolManager.h"

namespace game {

// The pool of interface elements (head widgets, floating texts). Its elements are scene objects
// until the canvas gives them rectangles of their own.
class RBUIElementPoolManager : public RBPoolManager {
 public:
  static RBUIElementPoolManager* Instance() { return instance_.get(); }

  // A handed-out element goes back under the pool, at its origin, inactive; one already back in
  // its list stays as it is; any other element is destroyed.
  void ReturnToPool(engine::SceneObject* element) override;

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<RBUIElementPoolManager> instance_;
};

}  // namespace game
