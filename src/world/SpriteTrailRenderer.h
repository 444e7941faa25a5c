#pragma once

#include "engine/Component.h"

namespace game {

// A fading after-image trail of its object's sprite renderer, on while the component is enabled.
// The views switch it; the after-images themselves come later.
class SpriteTrailRenderer : public engine::Component {
 public:
  bool Enable() const { return enabled(); }
  void SetEnable(bool on) { SetEnabled(on); }
};

}  // namespace game
