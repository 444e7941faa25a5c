#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Enum.h"
#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "shell/NXBehaviour.h"
#include "world/objects/MonsterAnimationManager.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Plays one action of a single-picture model (monsters, NPCs, grow points, companions, carriages)
// in one direction on its one renderer, with the action's sound at the first frame. The owner
// binds Body and starts the requests it is handed.
class MonsterAnimation2D : public NXBehaviour {
 public:
  using ActionType = Enum::MonsterActionType;

  engine::SequenceId playerSequence = 0;
  engine::Handle<engine::SpriteRenderer> Body;
  std::int32_t AdditionSortingOrder = 0;
  ActionType LastAction = ActionType::NormalStand;
  std::string LastResID;  // empty before the first action
  Enum::Direction Dir = Enum::Direction::DOWN;
  bool IsPlaying = false;
  bool IsPausing = false;
  std::int32_t CurrentFrameID = -1;
  std::function<void()> OnStart, OnPause, OnResume, OnFrameChanging, OnCycleCompleted;

  const std::string& ResID() const { return resID_; }
  // A new model: the picture goes and the frame loop stops.
  void SetResID(const std::string& resID);

  // Loads the action's pictures and sound, then plays it; the caller starts the sequence. A cycle
  // repeats repeatCount more times (0: once), waiting repeatAfter seconds between cycles; the
  // callback runs when the last one has ended, the last frame staying on screen.
  engine::Sequence DoActionAsync(ActionType actionType, Enum::Direction dir, float duration, std::int32_t repeatCount,
                                 float repeatAfter, bool isContinueFromCurrentFrame, std::function<void()> callback);
  void Pause();
  void Resume();
  void Stop();
  void Reload() {}
  void RemoveAllAnimationSprites();

  // The frames of a picture set in frame order: each picture's number is the digits after its
  // last '_'; one without a number is left out with a warning naming archive and picture. An
  // entry that is not a picture is an empty frame.
  static std::vector<engine::AssetHandle<engine::Sprite>> FramesInOrder(const SubAssetMap& set,
                                                                        const std::string& archive);

 protected:
  void OnDisable() override;

 private:
  engine::Sequence LoadThenPlay(ActionType actionType, Enum::Direction dir, float duration, std::int32_t repeatCount,
                                float repeatAfter, bool isContinueFromCurrentFrame, std::function<void()> callback);
  engine::Sequence DoPlay(ActionType actionType, float duration, std::int32_t repeatCount, float repeatAfter,
                          bool isContinueFromCurrentFrame, std::function<void()> callback);
  void ReleaseSet();
  void ClearPicture();
  void PlaySound(ActionType actionType, float duration);

  std::string resID_;
  std::shared_ptr<ArchiveReference> taken_;
};

}  // namespace game
