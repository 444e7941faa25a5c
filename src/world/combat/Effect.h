#pragma once

#include <functional>

#include "data/Enum.h"
#include "data/SkillData.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class Character;
class EffectAnimation2D;
class GroupColor;
class Monster;

// A state effect on the map: a buff aura or cast flash following a character or monster, a title
// or rank mark, or the click-move mark. Pooled as "Effect"; main thread only.
class Effect : public NXBehaviour {
 public:
  static constexpr const char* kPoolName = "Effect";
  // The root with the effect, its animator and colour group; the model child carries the picture.
  static void BuildTemplate(engine::SceneObject& root);

  // Blank in a new object; cleared when the object is disabled after its first use.
  StateEffectXML Data;
  // Runs once when the effect is destroyed.
  std::function<void()> Destroyed;
  // Decides which hide setting applies.
  Enum::EffectType Type = Enum::EffectType::None;
  // Restarts of the animation and refreshes of its record, so that headless runs can tell what
  // would be drawn.
  int Plays = 0;
  int Refreshes = 0;

  engine::Handle<GroupColor> groupColor;
  engine::Handle<Character> ownerCharacter;
  engine::Handle<Monster> ownerMonster;
  engine::Handle<engine::SceneObject> Body;
  engine::Handle<EffectAnimation2D> animation;
  bool justAwaken = false;
  // The hide state last applied; false when forgotten.
  bool lastHidden = false;

  engine::SceneObject* Owner() const { return owner_.get(); }
  // Also records the owner's character or monster view, whose transparency the effect follows.
  void SetOwner(engine::SceneObject* owner);

  // Hands Data to the animator and places the model at (PosX, PosY).
  void RefreshAction();
  // Restarts the animation, once or looping by Data.Loop; a pass that does not loop destroys the
  // effect at its end. Nothing while inactive or hidden by the setting of its type.
  void Play();
  // Back to the pool (destroyed when it came from none), its callback run once.
  void Destroy();
  // The model's transparency, 1 opaque.
  float Alpha() const;
  void SetAlpha(float alpha);
  void PauseAllActions();
  void ResumeActions();
  // Whether the setting of its type hides it now.
  bool HiddenBySetting() const;
  // The 0.2 s upkeep: transparency of the owner, depth, the hide setting.
  void ExecuteBackgroundWork();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ApplyHideState(bool hidden);

  engine::Handle<engine::SceneObject> owner_;
  float alpha_ = 1;
  engine::SequenceId backgroundSequence_ = 0;
};

}  // namespace game
