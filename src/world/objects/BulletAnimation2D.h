#pragma once

#include <cstdint>
#include <functional>

#include "data/Enum.h"
#include "engine/Asset.h"
#include "engine/SoundClip.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/FrameSetAnimation2D.h"

namespace game {

// The fly and fade-out pictures of a bullet resource, per facing.
class BulletAnimation2D : public FrameSetAnimation2D {
 public:
  // Setting it only records the id.
  std::int32_t ResID = 0;
  Enum::Direction16 Direction = static_cast<Enum::Direction16>(-1);
  std::int32_t LastResID = -1;

  // Plays one pass over `duration` seconds (looping when repeat, waiting pauseBetween between
  // passes); the callback runs when the play ends. Nothing while the object is inactive.
  void DoFlyAsync(Enum::Direction16 direction, float duration, bool repeat, bool continueFromCurrentFrame,
                  float pauseBetween, std::function<void()> callback);
  // The same with the fade-out pictures, whose sound plays at the first frame.
  void DoFadeOutAsync(Enum::Direction16 direction, float duration, bool repeat, bool continueFromCurrentFrame,
                      float pauseBetween, std::function<void()> callback);

  // The resource's fade-out clip when the sound table names one and it is loaded.
  engine::AssetHandle<engine::SoundClip> FadeOutSound() const;

 protected:
  Frames CurrentFrames() override;
  void FrameShown(std::int32_t frameID) override;
  void ForgetIdentity() override;

 private:
  void Request(BulletAnimationManager::Animation animation, Enum::Direction16 direction, PlayRequest request);

  BulletAnimationManager::Animation playing_ = BulletAnimationManager::Animation::Fly;
};

}  // namespace game
