#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"
#include "shell/RBGlobal.h"

namespace game {

class GSprite;

// The companion's automatic behaviour, always on: keeps the leader's companion near its owner,
// sends it after the leader's target, casts its skills on cooldowns of its own and reports its
// position. One component on the game screen's object, reached through Instance. The companion,
// its owner and its target are weak: a vanished one is none.
class RBAutoPetManager : public NXBehaviour {
 public:
  static RBAutoPetManager* Instance() { return instance_.get(); }

  // World units.
  static constexpr float MaxDistanceToOwner = 800;
  static constexpr float ContinueWorkingOnDistanceToOwner = 300;
  static constexpr float IdleRadiusNearByOwner = 100;

  // The leader's own companion; none when none is out. Setting it forgets the last cast, the
  // target and the chase, and finds the owner by the companion record's role id.
  std::shared_ptr<GSprite> Pet() const { return pet_.lock(); }
  void Pet(const std::shared_ptr<GSprite>& pet);
  std::shared_ptr<GSprite> Owner() const { return owner_.lock(); }

  // The loops were asked to run (they begin once the component has started).
  bool Running = false;
  // The companion's last cast (Global::GetMyTimer), written by the combat handlers.
  std::int64_t LastUseSkillTick = RBGlobal::kNeverTick;
  std::int64_t LastUseSkillNoAffectAtkSpeedTick = RBGlobal::kNeverTick;
  std::int32_t LastUseSkillID = -1;
  // A companion skill request awaits the server.
  bool IsWaitingToUseSkill = false;

  // What the companion attacks; none is idle.
  std::shared_ptr<GSprite> Target() const { return target_.lock(); }
  // A new target stops the chase and the companion where it is; the same one again changes nothing.
  void Target(const std::shared_ptr<GSprite>& target);

  // After each map load: the old loops stop and the behaviour and position loops start again.
  void Restart();
  // The scene is cleared: forgets the companion, its owner and target, and stops the chase.
  void Clear();

  // The companion asked for the skill less than its cooldown ago.
  bool IsSkillCooldown(int skillID) const;
  // The cooldown (ms) at the companion's level of the skill; -1 for a skill unknown, not held, or
  // held at a level the skill has no record for.
  std::int64_t GetSkillCooldown(int skillID) const;
  void PetUseSkillSuccess(int skillID);
  // The companion's last skill action is over.
  bool FinishedUseSkillAction() const;

  // The skill the behaviour loop casts next: the held skill with the longest cooldown that is not
  // cooling, else the base attack.
  int ChooseSkill() const;
  // Casts the skill on the target, or chases into reach first (chasing: the retry after a chase).
  void DoUseSkill(int skillID, bool chasing);

  bool IsChasing() const { return chase_ != 0 && sequences().Running(chase_); }
  bool IsReturning() const { return return_ != 0 && sequences().Running(return_); }
  void StopChase();
  // Walks the companion to a point: a path goes to the storyboard with done as its completion; no
  // path calls failed.
  void FindPath(engine::Vector2 destination, std::function<void()> done, std::function<void()> failed);

 protected:
  void Awake() override {
    if (!instance_) instance_ = this;
  }
  void Start() override;
  void OnDestroy() override {
    if (instance_.get() == this) instance_.Reset();
  }

 private:
  engine::Sequence BehaviourLoop();
  engine::Sequence SyncPositionLoop();
  engine::Sequence ChaseTarget(std::weak_ptr<GSprite> target, float stopDistance, std::function<void()> done);
  engine::Sequence ReturnToOwner();
  void StartChase(const std::shared_ptr<GSprite>& target, float stopDistance, std::function<void()> done);
  void StartReturn();
  void StopLoops();

  static inline engine::Handle<RBAutoPetManager> instance_;
  std::weak_ptr<GSprite> pet_;
  std::weak_ptr<GSprite> owner_;
  std::weak_ptr<GSprite> target_;
  // Skill id to the time of the companion's last request for it (Global::GetMyTimer).
  std::map<int, std::int64_t> usedSkillTimes_;
  engine::SequenceId behaviour_ = 0;
  engine::SequenceId sync_ = 0;
  engine::SequenceId chase_ = 0;
  engine::SequenceId return_ = 0;
  bool started_ = false;
};

}  // namespace game
