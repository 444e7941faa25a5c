#pragma once

#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "shell/RBPoolManager.h"

namespace game {

// The pool of interface elements (head widgets, floating texts): rectangles, which whoever takes
// one parents to a canvas root, keeping its layout.
class RBUIElementPoolManager : public RBPoolManager {
 public:
  static RBUIElementPoolManager* Instance() { return instance_.get(); }

  // A handed-out element goes back under the pool, at its origin, inactive; one already back in
  // its list stays as it is; any other element is destroyed.
  // A rectangle goes back at its anchors' point, its anchors and size kept.
  void ReturnToPool(engine::SceneObject* element) override;
  void ReturnToPool(engine::RectTransform* element);

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<RBUIElementPoolManager> instance_;
};

}  // namespace game
