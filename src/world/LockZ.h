#pragma once

#include "shell/NXBehaviour.h"

namespace game {

// Holds its object's local z at `FixedZ` every frame; x and y are left alone.
class LockZ : public NXBehaviour {
 public:
  float FixedZ = 0;

 protected:
  void Update() override { transform().localPosition.z = FixedZ; }
};

}  // namespace game
