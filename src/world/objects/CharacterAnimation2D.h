#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ActionSets.h"
#include "data/Enum.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The glow of an enhanced weapon, one per hand. The animator sets its colours and brightness; the
// glow itself is state the draw list can read (colour, brightness), applied to the weapon layer.
class WeaponEnhanceEffect_Particle : public NXBehaviour {
 public:
  // The glow on a carrier object, or null.
  static WeaponEnhanceEffect_Particle* On(const engine::Handle<engine::SceneObject>& carrier);

  // The weapon layer the glow outlines.
  engine::Handle<engine::SpriteRenderer> Weapon;
  bool isPlaying = false;
  bool isWaitingToPlay = false;
  bool isEffectDisabled = false;
  std::pair<engine::Color, engine::Color> _GlowColorRange;  // from, to
  float GlowAlpha = 0;

  float BodyGlowThreshold() const { return bodyGlowThreshold_; }
  void SetBodyGlowThreshold(float value);
  // The glow colour shown now (zero while off).
  const engine::Color& GlowColor() const { return glowColor_; }

  // Plays with the animator's next frame loop.
  void PlayLater() { isWaitingToPlay = true; }
  void Play();
  void Stop();
  void Clear();

 protected:
  void OnDisable() override;

 private:
  void Apply();
  engine::Sequence WaitForWeaponThenGlow();

  float bodyGlowThreshold_ = 0;
  engine::Color glowColor_{0, 0, 0, 0};
  engine::SequenceId glowSequence_ = 0;
};

// Draws a character as a stack of separately drawn parts: for one action in one direction it
// takes each worn part's frames from the character sprite sets, orders the parts per frame from
// the layer-sort table and steps through the frames. Its owner (the character view, the preview)
// binds each layer to one of its part objects' renderers and starts the returned requests.
class CharacterAnimation2D : public NXBehaviour {
 public:
  // The 19 layers; the horse layers may stay unbound, Outhat is never drawn.
  engine::Handle<engine::SpriteRenderer> Armor, Head, Hair, LeftHand, RightHand, HeadOut, HairOut, LeftHandOut,
      RightHandOut, LeftWeapon, RightWeapon, Mantle, HorseHead, HorseBody, HorseTail, Wind, Garment, Outhat, TrangSuc;
  engine::Handle<WeaponEnhanceEffect_Particle> LeftWeaponEnhanceEffects, RightWeaponEnhanceEffects;

  std::int32_t AdditionSortingOrder = 0;
  Enum::PlayerActionType LastAction = Enum::PlayerActionType::None;
  bool IsPlaying = false;
  bool IsPausing = false;
  std::int32_t CurrentFrameID = -1;

  // The appearance drawn; null before the first set and after a disable.
  const RoleDataMini* Data() const { return data_.get(); }
  // Stores the appearance and sets the weapon glow up again.
  void SetData(const RoleDataMini& data);
  // Sets the weapon glow up again.
  void Reload();

  // Loads the action's sprite sets, then plays it; the caller starts the sequence. The callback
  // runs once a non-repeating action has shown its last frame.
  engine::Sequence DoActionAsync(bool isRiding, Enum::PlayerActionType actionType, Enum::Direction dir, float duration,
                                 bool isRepeat, float repeatAfter, bool isContinueFromCurrentFrame,
                                 std::function<void()> callback);
  // Freezes the frame shown; Resume goes on from the next one.
  void Pause() { IsPausing = true; }
  void Resume() { IsPausing = false; }
  // Stops the frame loop; the pictures stay.
  void Stop();
  // Stops the frame loop and clears every layer's picture.
  void RemoveAllAnimationSprites();

  // The part's place in the frame's draw order from the layer-sort table; -1 without one.
  static int GetLayer(int sex, int frameNumber, int dir, const std::string& actionName, int partType);

 protected:
  void OnDisable() override;

 private:
  // The drawn layers (all but Outhat), each filled from one prefix of one worn part's set.
  static constexpr int kLayerCount = 18;
  struct Request;
  using FrameList = std::vector<ActionSetFrameInfo>;

  static engine::Sequence RunRequest(engine::Handle<CharacterAnimation2D> self, std::shared_ptr<Request> request);
  static engine::Sequence DoPlay(engine::Handle<CharacterAnimation2D> self, std::shared_ptr<Request> request);
  // Gives back every archive reference the last request took.
  void ReleaseTaken();
  void StopPlaying();
  void BuildFrameLists(const Request& request);
  void ShowFrame(int layer);
  void PlayActionSound(const Request& request);
  void SetUpWeaponGlow();

  std::unique_ptr<RoleDataMini> data_;
  std::array<FrameList, kLayerCount> frames_;
  std::vector<std::string> taken_;  // archives whose references the last request holds
  std::uint64_t takenPurge_ = 0;    // the cache's purge count when they were taken
  std::uint64_t requests_ = 0;      // a load that ends after a newer request gives its reference back
  engine::SequenceId playerSequence_ = 0;
};

}  // namespace game
