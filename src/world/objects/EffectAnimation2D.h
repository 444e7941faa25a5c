#pragma once

#include <functional>
#include <optional>

#include "data/SkillData.h"
#include "world/objects/FrameSetAnimation2D.h"

namespace game {

// The pictures of a state effect.
class EffectAnimation2D : public FrameSetAnimation2D {
 public:
  std::optional<StateEffectXML> Data;
  std::optional<StateEffectXML> LastData;

  // One pass over `duration` seconds (looping when repeat); the callback runs when the play ends.
  // Nothing while the object is inactive.
  void DoActionAsync(float duration, bool repeat, float pauseBetween, bool continueFromCurrentFrame,
                     std::function<void()> callback);

 protected:
  Frames CurrentFrames() override;
  // An effect on the ground lies at its order's own depth.
  float DepthOffset() const override;
  void ForgetIdentity() override { LastData.reset(); }
};

}  // namespace game
