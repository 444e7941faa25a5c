#pragma once

#include <map>
#include <optional>

#include "data/Enum.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class Effect;
class GSprite;
class GroupColor;

// Base of the views a GSprite drives: the character view of players and bots, the monster view of
// every other drawn kind. It declares every call the sprite makes; a view leaves out what it does
// not show. Durations are seconds.
class SpriteView : public NXBehaviour {
 public:
  // Which of the sprite's view slots the view fills; some actions differ between the two.
  enum class ViewKind { Character, Monster };
  virtual ViewKind Kind() const = 0;

  // Turns the view, replaying its current action in the new facing.
  virtual void SetDirection(Enum::Direction) {}
  // The sprite has moved the view's scene object.
  virtual void OnPositionChanged() {}
  // Puts the model back to its initial local position, undoing a jump offset (character views).
  virtual void ResetModelPosition() {}

  virtual void Stand() {}
  virtual void FightStand() {}
  virtual void Walk() {}
  virtual void Run() {}
  virtual void Jump(float) {}
  virtual void PlayMagicAction(float) {}
  virtual void Attack(float) {}
  virtual void SpecialAttack(float) {}
  virtual void RunAttack(float) {}
  // Plays `times` attacks one after another, each lasting `each`.
  virtual void AttackMultipleTimes(float, int) {}
  virtual void SpecialAttackMultipleTimes(float, int) {}
  virtual void Sit(float) {}
  virtual void Hurt(float) {}
  virtual void Die() {}

  // Freezes the animation where it is, and lets it go on.
  virtual void PauseAllActions() {}
  virtual void ResumeActions() {}
  virtual void UnlockRender() {}
  // Tints the model; white (1, 1, 1, 1) is no tint.
  virtual void MixColor(float, float, float, float) {}
  // State effects shown, by effect id.
  std::map<int, engine::Handle<Effect>> listEffects;
  // Once the view has started, destroys a shown effect of that id and a frame later shows a new
  // one on this object (none when the skill layer makes none). A later add or a removal of the
  // same id drops an add still waiting.
  virtual void AddEffect(int id, Enum::EffectType type);
  // Destroys the shown effect of that id.
  virtual void RemoveEffect(int id);
  // Refreshes the life bar from the sprite's record.
  virtual void UpdateHP() {}

  // The view's own tear-down; without one, its scene object is destroyed.
  virtual void Destroy();

  // Half of `maxAlpha` on a cover cell of the current map (an odd blur value), all of it elsewhere;
  // none without map data or off its grid (the alpha is then left as it is). Gates and dropped
  // items share it.
  static std::optional<float> CoverAlpha(const engine::Vector3& at, float maxAlpha);

 protected:
  // Whether the view's start has run; effects wait for it.
  virtual bool HasStarted() const { return true; }
  // Every shown and waiting state effect, for the tear-down.
  void RemoveAllEffects();
  // A view taken from the object pool goes back to it; any other is destroyed.
  void ReturnToPoolOrDestroy();
  // The cover alpha on the group; nothing where CoverAlpha gives none.
  void SynsLocation(GroupColor* group, float maxAlpha);
  // Lower on the map is nearer the viewer.
  void SortingOrderHandler();
  // How the leader sees the sprite: a player who may attack it, then a hostile one, take their
  // colour (none: the header's own) and the hostile one the enemy icon; anyone else the teammate or
  // the other icon (empty: the icon stays).
  struct HostilityLook {
    std::optional<engine::Color> color;
    const char* icon = "";
  };
  static HostilityLook LookOf(const GSprite& sprite);

 private:
  // The adds that wait, by effect id.
  std::map<int, engine::SequenceId> pendingEffects_;
};

}  // namespace game
