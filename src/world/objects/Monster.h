#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SequenceRunner.h"
#include "shell/IPoolTearDown.h"
#include "world/objects/GSpriteTypes.h"
#include "world/objects/SpriteView.h"
#include "world/objects/SpriteViewSettings.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AudioPlayer;
class GSprite;
class GroupColor;
class MonsterAnimation2D;
class SpriteTrailRenderer;
class UIMinimapReference;
class UIMonsterHeader;

// The monster view of monsters, NPCs, grow points, dynamic areas, companions and trader
// carriages: one animated picture, its head widget and minimap marker, its trail and its clicks.
class Monster : public SpriteView, public IPoolTearDown {
 public:
  ViewKind Kind() const override { return ViewKind::Monster; }

  std::weak_ptr<GSprite> RefObject;
  // The head and minimap settings the scene gives (name colours, bars, icon size).
  SpriteViewSettings Settings;
  // The template id (a monster's ExtensionID, an NPC's ResID) and its resource name.
  int StaticID = 0;
  std::string ResID;
  // The quest mark above an NPC (0: hidden) and on its minimap mark.
  int TaskState = 0;
  int MinimapNPCTaskState = 0;
  int HPRefreshes = 0;

  std::function<void()> Destroyed;
  float MaxAlpha = 1;
  bool isStarted = false;
  bool justAwaken = false;
  bool uiHeaderOffsetChanged = false;
  engine::Handle<GroupColor> groupColor;
  engine::Handle<AudioPlayer> audioPlayer;
  engine::Handle<engine::SceneObject> Body;
  engine::Handle<engine::SceneObject> Shadow;
  engine::Handle<MonsterAnimation2D> animation;
  engine::Handle<SpriteTrailRenderer> Trail_Body;
  engine::Handle<engine::SpriteRenderer> bodySpriteRenderer;
  engine::SequenceId actionSequence = 0;
  float currentActionFrameSpeed = 0;
  std::int32_t otherParam = 0;
  std::int32_t lastVolume = -1;
  bool lastHideRole = false;
  engine::Handle<UIMonsterHeader> UIHeader;
  engine::Handle<::game::UIMinimapReference> UIMinimapReference;

  Enum::Direction Direction() const { return _Direction; }
  // A changed facing replays the current action.
  void SetDirection(Enum::Direction direction) override;
  engine::Vector2 UIHeaderOffset() const { return _UIHeaderOffset; }
  void SetUIHeaderOffset(engine::Vector2 offset);
  // The model root's first local position.
  engine::Vector3 OriginModelPos();
  // The drawn height of the model the header stands on: 3/4 of the picture for an NPC, 5/6 else.
  int Height() const;

  void Stand() override;
  void FightStand() override;
  void Run() override;
  void Attack(float duration) override;
  void SpecialAttack(float duration) override;
  void AttackMultipleTimes(float duration, int times) override;
  void SpecialAttackMultipleTimes(float duration, int times) override;
  void RunAttack(float duration) override;
  void Hurt(float duration) override;
  void Die() override;

  // Applies the settings, then replays the sprite's current action.
  void ResumeCurrentAction();
  // Hands ResID to the animation.
  void UpdateData();
  void PauseAllActions() override;
  void ResumeActions() override;
  void MixColor(float r, float g, float b, float a) override;
  float CurrentAlpha() const;
  void SetModelVisible(bool visible);
  void ActivateTrailEffect(bool on);
  void UpdateHP() override;
  void UpdateName();
  void UpdateTitle();
  void UpdateMinimapNPCTaskState(int state);
  // The head widget and the minimap marker from the interface pool, filled from the sprite.
  void DisplayUI();
  // The sound volume, the hide setting and the head widget's settings flags, as they changed.
  void ExecuteSetting();
  // Routes a click on the model by the sprite's kind.
  void OnClick();

  // Whether the header shows the boss life bar.
  static bool IsBoss(const GSprite& sprite);
  // The minimap icon of a kind: empty for a kind without one.
  static std::string MinimapIcon(GSpriteTypes kind, int monsterType);

  // Back to the pool that handed it out; destroyed when no pool did.
  void Destroy() override;
  Order PoolTearDownOrder() const override { return Order::Monster; }
  void PoolTearDown() override;

 protected:
  bool HasStarted() const override { return isStarted; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  bool Playable(bool evenDead) const;
  void Play(Enum::MonsterActionType action, float duration, std::int32_t repeatCount, bool continueFromCurrentFrame,
            std::function<void()> done = nullptr);
  void InstallHeaderPlacement();
  void ShowHeader(bool shown);
  void ExecuteBackgroundWork();
  // A companion's or carriage's name and minimap icon by how the leader sees its owner.
  void UpdateUIHeaderColor();

  Enum::Direction _Direction = Enum::Direction::DOWN;
  engine::Vector2 _UIHeaderOffset;
  std::optional<engine::Vector3> _OriginModelPos;
  engine::SequenceId backgroundSequence_ = 0;
};

}  // namespace game
