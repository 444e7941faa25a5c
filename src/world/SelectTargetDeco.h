#pragma once

#include <memory>

#include "shell/NXBehaviour.h"

namespace game {

class GSprite;

// The ring under the selected target. The map load makes it and the world input sets its target;
// every frame it stands under the target's view, and stays where it is once that view is gone or
// back in its pool.
class SelectTargetDeco : public NXBehaviour {
 public:
  // The selected object; none when nothing is selected (the scene then moves the ring to the
  // origin).
  std::shared_ptr<GSprite> TargetSprite;

 protected:
  void LateUpdate() override;
};

}  // namespace game
