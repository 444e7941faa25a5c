#pragma once

#include <memory>

#include "shell/NXBehaviour.h"

namespace game {

class GSprite;

// The ring under the selected target. The map load makes it and the world input moves it; its
// picture comes with the target display.
class SelectTargetDeco : public NXBehaviour {
 public:
  // The selected object; none when nothing is selected.
  std::shared_ptr<GSprite> TargetSprite;
};

}  // namespace game
