#pragma once

#include "engine/Math.h"
#include "world/TweenBehaviour.h"

namespace game {

// Scales its object from `From` to `To` over `Duration` (local scale (x, y, 0)).
class SpriteZoom : public TweenBehaviour {
 public:
  engine::Vector2 From;
  engine::Vector2 To;

 protected:
  engine::Sequence Run() override;

 private:
  void Show(engine::Vector2 scale);
};

}  // namespace game
