#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

// Scales a group of objects together (a model's parts).
class GroupScale : public NXBehaviour {
 public:
  // Set by the template.
  std::vector<engine::Handle<engine::SceneObject>> _Members;

  const engine::Vector3& Scale() const { return scale_; }
  // Every member still there takes it as its local scale.
  void SetScale(const engine::Vector3& scale);

 private:
  engine::Vector3 scale_{1, 1, 1};
};

}  // namespace game
