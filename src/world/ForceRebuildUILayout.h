#pragma once

#include "shell/NXBehaviour.h"

namespace game {

// Lays its rectangle's children out at once when it starts, instead of at the end of the frame.
class ForceRebuildUILayout : public NXBehaviour {
 protected:
  void Start() override;
};

}  // namespace game
