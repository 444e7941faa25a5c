#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "shell/NXBehaviour.h"
#include "world/objects/SpriteSets.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// What the bullet, explosion and state-effect animators share: one renderer whose picture is
// swapped frame by frame, a play that may pause, and the notifications around it.
class FrameSetAnimation2D : public NXBehaviour {
 public:
  engine::Handle<engine::SpriteRenderer> Body;
  std::int32_t AdditionSortingOrder = 0;
  bool IsPlaying = false;
  bool IsPausing = false;
  std::int32_t CurrentFrameID = -1;
  std::function<void()> OnStart, OnPause, OnResume, OnFrameChanging, OnCycleCompleted;

  void Pause();
  void Resume();
  void Stop();

  // The depth offset in front of AdditionSortingOrder / 10000 at which frames are drawn.
  static constexpr float kDepthOffset = 0.000009f;

 protected:
  struct PlayRequest {
    float duration = 0;
    bool repeat = false;
    bool continueFromCurrentFrame = false;
    float pauseBetween = 0;
    std::function<void()> callback;
  };
  using Frames = std::vector<engine::AssetHandle<engine::Sprite>>;

  // The frames the play shows now; none ends it at once with its callback.
  virtual Frames CurrentFrames() = 0;
  virtual float DepthOffset() const { return kDepthOffset; }
  // After each frame is shown.
  virtual void FrameShown(std::int32_t /*frameID*/) {}
  // Forgets what was loaded, after its archives are given back.
  virtual void ForgetIdentity() = 0;

  // Waits for `loads` started loads to end, then stops the running play and starts the frame loop.
  engine::Sequence PlayWhenLoaded(std::shared_ptr<int> ended, int loads, PlayRequest request);
  // The reference this animator holds on the archive; one per archive however often it loads.
  std::shared_ptr<ArchiveReference> ReferenceFor(const std::string& archive);
  void ReleaseArchives();
  // The set's frames in frame order, none when not cached.
  static Frames FramesOf(const std::string& archive, const std::string& asset);

  void OnDisable() override;

  engine::SequenceId playSequence_ = 0;

 private:
  engine::Sequence FrameLoop(PlayRequest request);

  std::map<std::string, std::shared_ptr<ArchiveReference>> taken_;
};

}  // namespace game
