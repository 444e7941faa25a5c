#pragma once

#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace game {

// Holds its object's local rotation at `Degree` (Euler angles in degrees) every frame.
class LockRotation : public NXBehaviour {
 public:
  engine::Vector3 Degree;

 protected:
  void Update() override { transform().localEulerAngles = Degree; }
};

}  // namespace game
