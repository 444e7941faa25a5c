#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/Enum.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/IPoolTearDown.h"
#include "world/objects/CostumeSetters.h"
#include "world/objects/SpriteView.h"
#include "world/objects/SpriteViewSettings.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AudioPlayer;
class CharacterAnimation2D;
class GSprite;
class GroupColor;
class SpriteTrailRenderer;
class UIMinimapReference;
class UIRoleHeader;
class UIRoleShopName;

// The character view of the leader, players, bots and stall bots: a stack of part objects drawn by
// the layered animator, the actions its sprite hands it, the head widgets, the after-image trails
// and the click on the model. The appearance record holds each piece as a worn item's id, -1 for
// none.
class Character : public SpriteView, public IPoolTearDown, public CostumeSetters<Character> {
 public:
  ViewKind Kind() const override { return ViewKind::Character; }

  std::weak_ptr<GSprite> RefObject;
  // Head and minimap marks: name, life-bar and minimap colours, the inner-force bar, the icon.
  SpriteViewSettings Settings;
  RoleDataMini Data;
  std::string ShopName;
  bool ShopNameShown = false;
  int HPRefreshes = 0;
  std::function<void()> Destroyed;
  float MaxAlpha = 1;

  // Bound on wake-up from the template's objects.
  engine::Handle<GroupColor> groupColor;
  engine::Handle<AudioPlayer> audioPlayer;
  engine::Handle<CharacterAnimation2D> animation;
  engine::Handle<engine::SceneObject> Model, Shadow, Shadow_Horse;
  engine::Handle<engine::SceneObject> HeadOut, HairOut, Head, Hair, Body, Garment, Wind, TrangSuc, LeftArm, RightArm,
      LeftGar, RightGar, LeftWeapon, RightWeapon, Coat, HorseHead, HorseBody, HorseTail;
  engine::Handle<engine::SceneObject> LeftWeaponEnhanceEffects, RightWeaponEnhanceEffects;
  engine::Handle<SpriteTrailRenderer> Trail_Head, Trail_Hair, Trail_Body, Trail_LeftArm, Trail_RightArm, Trail_HeadOut,
      Trail_HairOut, Trail_LeftGar, Trail_RightGar, Trail_LeftWeapon, Trail_RightWeapon, Trail_Coat, Trail_HorseHead,
      Trail_HorseBody, Trail_HorseTail, Trail_Wind, Trail_Garment, Trail_TrangSuc;

  engine::Handle<game::UIRoleHeader> UIHeader;
  engine::Handle<game::UIMinimapReference> UIMinimapReference;
  engine::Handle<game::UIRoleShopName> UIRoleShopName;

  // Seconds of the current jump, set as it starts.
  float JumpDuration = 0;
  // What the action being played was asked with, for replaying it.
  float currentActionFrameSpeed = 0;
  std::int32_t otherParam = 0;
  std::int32_t lastVolume = -1;
  bool lastHideRole = false;
  bool isStarted = false;
  bool justAwaken = false;

  Enum::Direction Direction() const { return _Direction; }
  // A facing outside the eight other than NONE is drawn facing down, with a warning.
  void SetDirection(Enum::Direction direction) override;
  // The model root's local position when first read.
  engine::Vector3 OriginModelPos();
  void ResetModelPosition() override;

  void Stand() override;
  void FightStand() override;
  void Walk() override;
  void Run() override;
  void Jump(float duration) override;
  void PlayMagicAction(float duration) override;
  void Attack(float duration) override;
  void SpecialAttack(float duration) override;
  void RunAttack(float duration) override;
  // Fewer than one attack plays one.
  void AttackMultipleTimes(float each, int times) override;
  void SpecialAttackMultipleTimes(float each, int times) override;
  void Sit(float duration) override;
  void Hurt(float duration) override;
  void Die() override;
  // Replays the sprite's current action with the kept duration and count.
  void ResumeCurrentAction();

  void PauseAllActions() override;
  void ResumeActions() override;
  void MixColor(float r, float g, float b, float a) override;
  float CurrentAlpha() const;
  void SetModelVisible(bool visible);
  // On only at high render quality and without the setting that turns trails off.
  void ActivateTrailEffect(bool on);

  // Stores the appearance and hands it to the animator.
  void UpdateRoleData(const RoleDataMini& data);
  void UpdateRoleData();

  // Head widgets, from the sprite's records; each does nothing without its widget.
  void UpdateName();
  void UpdateTitle();
  void UpdateGuildTitle();
  void UpdateSpecialTitle();
  void UpdateRoleValue();
  void UpdateRoleOfficeRank();
  void UpdateMyselfRoleTitle();
  void UpdateHP() override;
  void UpdateMP();
  // An empty name does nothing.
  void ShowMyselfShopName(const std::string& name);
  void HideMyselfShopName();

  // Applies the system settings that changed: volume, hiding the model, the head's name and bar,
  // the weapon glow.
  void ExecuteSetting();
  void OnClick();

  // Back to the pool that handed it out; destroyed when no pool did.
  void Destroy() override;
  Order PoolTearDownOrder() const override { return Order::Character; }
  void PoolTearDown() override;

  // The template's children: the model under a clickable parent, the part objects, the glows and
  // the shadows, with the animator, the colour group and the sound player on the root.
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  bool HasStarted() const override { return isStarted; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<GSprite> Sprite() const { return RefObject.lock(); }
  bool IsLeaderView() const;
  // The model is hidden by the settings.
  bool HiddenBySettings() const;
  // Not on an active object, a dead sprite (unless allowed) or a hidden model.
  bool CanPlay(bool whenDead) const;
  void StopAction();
  void Play(Enum::PlayerActionType type, float duration, bool repeat, bool continueFromCurrentFrame,
            std::function<void()> done = nullptr);
  void PlayTimes(Enum::PlayerActionType type, float each, int times);
  void PlayRun(Enum::PlayerActionType type, float each, int left);
  float MoveFrameDuration() const;
  void ShowShadow();
  // The piece setters' reload, a frame later; a reload still pending is dropped.
  void ReloadAnimation();
  friend class CostumeSetters<Character>;
  void DisplayUI();
  void SetModelHidden(bool hidden);
  engine::Sequence BackgroundWork();
  // The name, life bar and minimap icon of another player by how the leader sees it.
  void UpdateUIHeaderColor();
  void UpdateUI();
  void BindClick();
  void DestroyWidgets();

  Enum::Direction _Direction = Enum::Direction::DOWN;
  std::optional<engine::Vector3> _OriginModelPos;
  engine::SequenceId actionSequence = 0;
  engine::SequenceId reloadAnimationSequence = 0;
  engine::SequenceId backgroundSequence_ = 0;
};

}  // namespace game
