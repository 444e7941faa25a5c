#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enum.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "world/objects/ObjectBase.h"
#include "world/objects/SpriteSeriesState.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

class SpriteView;
class Teleport;

// The logic object of every world entity (leader, players, bots, monsters, NPCs, companions,
// gathering points, dynamic areas, trader carriages, stall bots). It keeps the kind's record, the
// position, the facing, a queue of timed actions, a path, buffs, states, named timers and head
// texts, and turns them into calls on its view once a frame. Main thread only. Made with
// std::make_shared: its sequences and chained callbacks hold it weakly.
//
// Every time it keeps is milliseconds of Global::GetMyTimer (the monotonic clock).
class GSprite : public ObjectBase {
 public:
  // Milliseconds after the last fighting action before the fighting stance becomes the normal one.
  static constexpr std::int64_t StandIdleChangeToNormalStandTime = 10000;
  // Seconds between two head texts.
  static constexpr double TextFlyAddTime = 0.1;
  // A clock mark long before any: the clock starts at 0, and "never" must count as long ago.
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min() / 4;

  using CoordinateEventHandler = std::function<void(GSprite*)>;

  // A sequence running on a host component; stopping one that ended or whose host is gone does
  // nothing.
  struct SequenceHandle {
    engine::Handle<engine::Component> Host;
    engine::SequenceId Id = 0;
    bool Running() const;
    void Stop();
  };

  struct QueueActionInfo {
    Enum::KE_NPC_DOING Action = Enum::KE_NPC_DOING::do_none;
    std::int64_t DurationTick = -1;  // -1: endless
    std::int64_t StartTick = -1;     // -1: not started
    std::function<void()> Start;     // run when it starts
    std::function<void()> Done;      // run when it is replaced
    // Repeat count of repeated attacks; for a stand 1 (fighting stance) or 0 (normal stance).
    std::int32_t Param1 = 0;
    bool IsAuto = false;  // a stand the queue made itself
    bool IsCompleted() const;
  };

  struct SpriteBuff {
    std::int32_t ID = 0;
    std::int64_t AddTick = 0;
    std::int64_t Duration = -1;  // -1: endless
    bool IsOver() const;
  };

  struct OthersAction {
    std::function<void()> Process;
    std::function<bool()> IsDone;
    std::function<void()> Finish;
  };

  struct SpriteTimer {
    std::string Name;
    SequenceHandle Sequence;
  };

  GSprite() = default;
  GSprite(const GSprite&) = delete;
  GSprite& operator=(const GSprite&) = delete;

  // IObject.
  // Looks the views up on the object (none on a null one).
  void SetRole2D(engine::SceneObject* object) override;
  // Stores x, then y, each followed by a coordinate change, then one more change.
  void SetCoordinate(Point p) override;
  void Start() override;
  void Destroy() override;
  void OnFrameRender() override;
  GSpriteTypes SpriteType() const override { return _SpriteType; }
  void SetSpriteType(GSpriteTypes type) override { _SpriteType = type; }
  Enum::KE_NPC_DOING CurrentAction() const override { return _CurrentAction; }
  Enum::Direction Direction() const override { return _CurrentDir; }
  // Stores the facing and turns the view; a facing outside DOWN..DOWN_RIGHT is logged and ignored.
  void SetDirection(Enum::Direction direction) override;
  // Turns the view without changing the stored facing.
  void ChangeDirection(Enum::Direction direction);

  SpriteView* ComponentCharacter() const { return _ComponentCharacter.get(); }
  SpriteView* ComponentMonster() const { return _ComponentMonster.get(); }
  Teleport* ComponentTeleport() const { return _ComponentTeleport.get(); }

  // What the kind records say; the first record present wins.
  std::string RoleName() const;
  std::string Title() const;
  std::string GuildTitle() const;
  std::int32_t SpecialTitleID() const;
  std::int64_t HP() const;
  std::int64_t HPMax() const;
  std::int32_t MP() const;
  std::int32_t MPMax() const;
  std::int32_t Stamina() const;
  std::int32_t StaminaMax() const;
  std::int32_t Camp() const;
  Enum::Elemental Elemental() const;
  std::int32_t MoveSpeed() const;
  std::int32_t AttackSpeed() const;
  std::int32_t CastSpeed() const;
  bool ThuPhuc() const { return MonsterData != nullptr; }
  std::string ToString() const;

  // Whether this is the leader: its RoleID is the session role's.
  bool IsLeader() const;

  // Ability checks.
  bool CanDoLogic() const;
  bool CanMove() const;
  bool CanPositiveMove() const;
  bool IsReadyToMove() const;

  // Action requests; the dead ignore them (but for DoRevive). Durations in seconds.
  void DoStand(bool force);
  void DoStand(double duration, std::function<void()> done);
  void DoWalk();
  void DoRun();
  // byAttackSpeed: the attack speed times the action, else the cast speed; isShort: 0.2 s.
  void DoNormalAttack(bool byAttackSpeed, bool isShort);
  void DoSpecialAttack(bool byAttackSpeed, bool isShort);
  void DoMagic(bool byAttackSpeed, bool isShort);
  // 0.7 s in all, shared by the hits; fewer than one hit counts one.
  void DoAttackMultipleTimes(int times);
  void DoSpecialAttackMultipleTimes(int times);
  void DoRunAttack(double duration);
  void DoFly(double duration);
  void DoSit();
  void DoHurt(double duration);
  void DoDeath();
  void DoRevive();

  void ClearActions();
  // Queues an action (duration -1: endless; times -1: once), or merges it into the last queued
  // entry of the same action: the longer total (duration x times) wins, an endless entry stays
  // endless, and the callbacks of both run, in order.
  void AddAction(Enum::KE_NPC_DOING action, double duration, std::function<void()> start,
                 std::function<void()> done, int times);
  // Makes a current action at once, without its start callback and without touching the queue.
  void ReplaceCurrentActionWith(Enum::KE_NPC_DOING action, double duration, std::function<void()> start,
                                std::function<void()> done, int times);
  // Freezes the current action with the time it has left; resuming restarts that remainder.
  void PauseCurrentAction();
  void ResumeCurrentAction();

  // Walks or runs along the points on the storyboard's host; done runs once, at the path's end or
  // at the first StopMove.
  void StartMove(std::deque<engine::Vector2> path, Enum::KE_NPC_DOING action, std::function<void()> done);
  // Restarts the path after a speed or action change, without running done.
  void RefreshMove(Enum::KE_NPC_DOING action);
  void StopMove(bool clearPath);

  void AddSeriesState(Enum::KE_STATE state, float durationSeconds);
  void RemoveSeriesState(Enum::KE_STATE state);

  void AddBuff(std::int32_t id, std::int64_t durationMs);
  void RemoveBuff(std::int32_t id);

  // Named timers on the timer manager's host. A failure of a callback is caught; the timer is
  // forgotten when it ends.
  void SetTimer(const std::string& name, float seconds, std::function<void()> done);
  void SetTimer(const std::string& name, float duration, float period, std::function<void()> tick,
                std::function<void()> done);
  // Stops it; the name stays until replaced or the sprite is destroyed.
  void StopTimer(const std::string& name);
  // Turns the view for a while, then back to the stored facing.
  void TempChangeDir(Enum::Direction direction, float seconds);
  void TempChangeDirFollowTarget(const std::shared_ptr<GSprite>& target, float seconds);

  void QueueOthersAction(std::function<void()> process, std::function<bool()> isDone, std::function<void()> finish);

  // Queues a floating text over the view, its template picked by the kind; a colour of all zeros
  // keeps the template's. Nothing for a kind out of range or a sprite without a view.
  void AddHeadText(Enum::DamageType type, std::string content, engine::Color color = {0, 0, 0, 0});

  // True when the sprite is dead and the rest of the update is skipped; removes a dead non-player
  // 3000 ms after its death.
  bool ProcessDead();

  // Fields, in declaration order.
 private:
  engine::Handle<SpriteView> _ComponentCharacter;
  engine::Handle<SpriteView> _ComponentMonster;
  // A gate's view, on a view object that carries one.
  engine::Handle<Teleport> _ComponentTeleport;

 public:
  engine::Event<GSprite*> CoordinateChanged;

  std::shared_ptr<PetDataMini> PetData;
  std::shared_ptr<::game::TraderCarriageData> TraderCarriageData;
  SequenceHandle FlyingSequence;

 private:
  GSpriteTypes _SpriteType = GSpriteTypes::None;
  Enum::Direction _CurrentDir = Enum::Direction::DOWN;

 public:
  // The records; shared with the global state and the handlers.
  std::shared_ptr<::game::RoleData> RoleData;
  std::shared_ptr<::game::MonsterData> MonsterData;
  std::shared_ptr<NPCRole> NPCData;
  std::shared_ptr<GrowPointObject> GPData;
  std::shared_ptr<DynamicArea> DynAreaData;
  std::int64_t RoleID = 0;
  bool IsMoving = false;
  bool IsDeath = false;
  std::int64_t deathDelay = 0;
  // In the order each state was first added.
  std::vector<SpriteSeriesState> seriesStates;
  bool lastIsIncapacitated = false;

 private:
  bool _Started = false;
  Enum::KE_NPC_DOING _CurrentAction = Enum::KE_NPC_DOING::do_none;

 public:
  int _OldGridX = -1;
  int _OldGridY = -1;
  std::deque<std::shared_ptr<QueueActionInfo>> QueueActions;
  bool pauseCurrentAction = false;
  std::int64_t lastProcessFightTick = kNever;
  std::shared_ptr<QueueActionInfo> doingAction;
  std::map<std::int32_t, SpriteBuff> Buffs;
  std::deque<engine::Vector2> MovePaths;
  SequenceHandle movingSequence;
  std::function<void()> moveDone;
  std::deque<OthersAction> othersAction;
  std::optional<OthersAction> currentOthersAction;
  std::map<std::string, SpriteTimer> SpriteTimers;
  // Head texts waiting to be shown, one per 100 ms.
  std::deque<std::function<void()>> queueFlyingText;
  std::int64_t lastProcessHeadTextTick = kNever;

 private:
  // The view actions are handed to: the character view, else the monster view.
  SpriteView* View() const;
  // Sprites are made shared; one that is not has no self to hand out.
  std::shared_ptr<GSprite> Self() { return std::static_pointer_cast<GSprite>(weak_from_this().lock()); }
  std::weak_ptr<GSprite> Weak() { return Self(); }
  void CoordinateChange();
  bool IsCurrentActionCompleted() const;
  void ChainOnDone(std::function<void()> request);
  void ProcessAction();
  void StartAction(QueueActionInfo& action);
  void HandToView(const QueueActionInfo& action);
  void StopMoving(bool clearPath, bool runDone);
  void StartMoving();
  bool IsStallSelling() const;
  bool Blocked(bool positive, bool logic) const;
  void RefreshSeriesStateDisplay();
  void ProcessOthersAction();
  void ProcessBuffs();
  void ProcessHeadText();
  void DeathDisplay();
  // The dead leader's revive frame, on a map of the map table, when none is open.
  void ShowLeaderReviveFrame() const;
  // The timer's sequence learns its id once started, to forget only its own entry.
  void StartTimer(const std::string& name, engine::Sequence sequence, std::shared_ptr<engine::SequenceId> id);
  void ForgetTimer(const std::string& name, engine::SequenceId id);

  static engine::Sequence MoveRoutine(std::weak_ptr<GSprite> weak, std::uint64_t serial);
  static engine::Sequence StepMove(std::weak_ptr<GSprite> weak, engine::Vector2 target, float seconds);
  static engine::Sequence TimerRoutine(std::weak_ptr<GSprite> weak, std::string name, float seconds,
                                       std::function<void()> done, std::shared_ptr<engine::SequenceId> id);
  static engine::Sequence PeriodicTimerRoutine(std::weak_ptr<GSprite> weak, std::string name, float duration,
                                               float period, std::function<void()> tick, std::function<void()> done,
                                               std::shared_ptr<engine::SequenceId> id);

  std::shared_ptr<QueueActionInfo> pausedAction_;  // the action PauseCurrentAction froze
  std::uint64_t moveSerial_ = 0;  // a path sequence started before the last start or stop ends itself
};

}  // namespace game
