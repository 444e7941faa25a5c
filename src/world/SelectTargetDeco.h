#pragma once

#include "shell/NXBehaviour.h"

namespace game {

// The ring under the selected target. The map load makes it and the world input moves it; its
// picture comes with the target display.
class SelectTargetDeco : public NXBehaviour {};

}  // namespace game
