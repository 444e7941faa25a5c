#pragma once

#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "shell/NXBehaviour.h"

namespace game {

// Copies its target's width and height to its own rect every frame, each capped when its maximum
// is positive.
class TargetContentSizeFitter : public NXBehaviour {
 public:
  engine::Handle<engine::RectTransform> Target;
  float _MaxWidth = 0;
  float _MaxHeight = 0;
  bool _FitWidth = true;
  bool _FitHeight = true;

 protected:
  void Update() override;
};

}  // namespace game
