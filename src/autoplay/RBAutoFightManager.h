#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace game {

class GGoodsPack;
class GSprite;

// A stopwatch on the client clock (milliseconds).
struct FightStopwatch {
  std::int64_t startedAt = -1;  // -1: stopped
  void Restart();
  void Stop() { startedAt = -1; }
  bool IsRunning() const { return startedAt >= 0; }
  // 0 while stopped.
  std::int64_t ElapsedMilliseconds() const;
};

// The automatic fight of the leader: one component on the game screen's object, reached through
// Instance. The flags below are the one instance's state, kept static because the world objects,
// the scene and the handlers read them whether or not the game screen exists.
class RBAutoFightManager : public NXBehaviour {
 public:
  // The manager of the game screen, or null outside the game.
  static RBAutoFightManager* Instance() { return instance_.get(); }

  // Waiting for a summoned companion; the leader's own path movement ends the wait.
  static inline bool IsCallingPet = false;
  // Dropped items (auto ids) the fight no longer tries to pick up.
  static inline std::set<int> IgnoredGoodsPacks;
  static inline bool DoingAutoSell = false;
  static inline bool DoingAutoFireCamp = false;
  static inline bool IsAutoFighting = false;
  using Stopwatch = FightStopwatch;

  // Revenge: the player who hurt the leader, for at most 20 seconds.
  static inline std::int64_t TrigerAttackID = -1;
  static inline bool IsTriger = false;
  static inline Stopwatch TrigerTime;
  // Since the last check of the training radius.
  static inline Stopwatch TrainResetRadius;
  // Ticks the leader has stood still; the leader movement sets 1000 when a walk of the fight finds
  // no route.
  static inline int BugPostion = 0;
  // The centre of the training area, and the leader's place at the end of the last tick.
  static inline engine::Vector2 startPos;
  static inline engine::Vector2 TmpPostion;
  // The fight's current target, when it last changed (client-clock milliseconds) and its life then.
  static inline std::weak_ptr<GSprite> AutoFightLastTarget;
  static inline std::int64_t AutoFightLastSuccessAttackTick = 0;
  static inline std::int64_t AutoFightLastTargetHP = 0;

  // The clock of the stamps and throttles: monotonic milliseconds.
  static std::int64_t Now();
  // A periodic step with this last run is due: a stamp of 0 is long ago.
  static bool IsDue(std::int64_t stamp, std::int64_t period) { return stamp == 0 || Now() - stamp >= period; }

  // Periods and throttles: milliseconds, the tick in seconds.
  float AutoFight_TickSec = 0.2f;
  std::int64_t AutoFight_MissTickToChangeEnemy = 5000;
  std::int64_t AutoFight_NotifyNoSkillTick = 5000;
  std::int64_t AutoFight_AutoPickUpItemsEveryTick = 500;
  std::int64_t AutoFight_CheckSellFullItemEveryTick = 10000;
  std::int64_t AutoFight_AutoClearListIgnoreGoodsPack = 60000;
  // (The side tasks' periods are with the side tasks below.)
  // Last runs of the fight's own periodic steps (0: long ago).
  std::int64_t LastCheckSellFullItemTick = 0;
  std::int64_t LastNotifyNoSkillTick = 0;
  // Skills never cast as self buffs.
  std::set<int> IgnoreBuffSkillID{861, 839};

  // The list form: the best target apart from the ignored ones becomes the skill system's selected
  // target and the fight's. Without a list: the skill result handler's call.
  static void ChangeAutoFightTarget(const std::vector<std::weak_ptr<GSprite>>& ignored);
  static void ChangeAutoFightTarget() { ChangeAutoFightTarget(std::vector<std::weak_ptr<GSprite>>{}); }
  // The player picked a target (a tap, the nearby lists): the fight turns to it, the selected
  // target stays.
  static void ChangeAutoFightTarget(const std::shared_ptr<GSprite>& target);
  // The target the fight would take: attackRadius -1 for any distance.
  static std::shared_ptr<GSprite> FindBestTarget(const std::vector<std::weak_ptr<GSprite>>& ignored,
                                                 bool ignoreLastTarget, int attackRadius);

  // Forgets the ignored dropped items (the scene is cleared).
  static void Clear() { IgnoredGoodsPacks.clear(); }
  // Stops every loop of the component and turns both skill-bar buttons off.
  static void StopAutoFight();
  // The fight on monsters (and players who hurt the leader), or on players only.
  static void StartAutoFarm();
  static void StartAutoPK();
  static void StopAutoFireCamp() { DoingAutoFireCamp = false; }
  static void StopAutoSell() { DoingAutoSell = false; }
  // Revenge on the other player that hurt the leader, while the fight runs and asks for it.
  static void ForceTaget(std::int64_t roleID);

  // ---- the side tasks: consumables, buffs, fire camps, team invites, the companion ----
  // (RBAutoFightManagerSupport.cpp)

  // The consumables loop, run on the game screen: food and medicine every second.
  engine::Sequence AutoUseFoodAndMedicine();
  // One check each, throttled by its period.
  void AutoUseFood();
  void AutoUseMedicine();
  void AutoDrinkWine();
  void AutoEMBuff();
  void AutoPositiveBuff();
  // The fire-camp errand the fight loop waits on; `processed` is told each wood it handles.
  engine::Sequence AutoFireCamp(std::vector<std::weak_ptr<GSprite>> ignoredList,
                                std::function<void(const std::shared_ptr<GSprite>&)> processed);
  std::shared_ptr<GSprite> FindNearestFireCamp(const std::function<bool(const GSprite&)>& accept) const;
  std::shared_ptr<GSprite> FindNearestFireCampWood(const std::function<bool(const GSprite&)>& accept) const;
  void RemoveFireCampWoodsFromIgnoreList();
  void ProcessInviteToTeam();
  // The companion loop, run on the game screen for the whole game.
  engine::Sequence AutoPet();
  // The fire-camp woods handled lately; the fight loop adds each one the errand reports.
  std::vector<std::weak_ptr<GSprite>> ignoredFireCamps;

  // Periods and throttles of the side tasks, in milliseconds.
  std::int64_t AutoFight_AutoPositiveBuffEveryTick = 10000;
  std::int64_t AutoFight_AutoEMBuffEveryTick = 1000;
  std::int64_t AutoFight_AutoUseFoodEveryTick = 2000;
  std::int64_t AutoFight_AutoDrinkWineEveryTick = 2000;
  std::int64_t AutoFight_AutoUseMedicineEveryTick = 1000;
  std::int64_t AutoFight_NotifyNoFoodTick = 5000;
  std::int64_t AutoFight_NotifyNoWineTick = 5000;
  std::int64_t AutoFight_NotifyNoMedicineTick = 5000;
  std::int64_t AutoFight_CheckNearbyFireCampEveryTick = 2000;
  std::int64_t AutoFight_CheckNearbyPlayersToInviteToTeamEveryTick = 5000;

 private:
  // One pass of the companion loop.
  void AutoPetStep();
  // Last runs (Now()); 0 is long ago.
  std::int64_t LastAutoPositiveBuffTick = 0;
  std::int64_t LastAutoEMBuffTick = 0;
  std::int64_t LastAutoUseFoodTick = 0;
  std::int64_t LastAutoDrinkWineTick = 0;
  std::int64_t LastAutoUseMedicineTick = 0;
  std::int64_t LastNotifyNoFoodTick = 0;
  std::int64_t LastNotifyNoWineTick = 0;
  std::int64_t LastNotifyNoMedicineTick = 0;
  std::int64_t LastCheckNearbyFireCampTick = 0;
  std::int64_t LastInviteToTeamTick = 0;
  std::int64_t LastRemoveFireCampWoodsTick = 0;
  std::int64_t LastCallPetTick = 0;

 public:

  // ---- the bag: pick-up and the full-bag sale (RBAutoFightManagerSell.cpp) ----

  // The sale's steps.
  enum class AUTOSELLSTATE { NONE = 0, GOTONPC = 1, CLICKSELL = 2, STARTSELL = 3, MOVEBACK = 4, END = 5 };
  static inline AUTOSELLSTATE SELLSTATE = AUTOSELLSTATE::NONE;
  // The ground pack worth taking, throttled; none when nothing is or the check is not due.
  std::shared_ptr<GGoodsPack> AutoPickUpItems();
  // The sale the fight loop waits on at every tick.
  engine::Sequence DoSellItem();
  // Empties the ignored packs when their period has passed.
  void ResetListIgnoreGoodsPack();

 private:
  // Monotonic stamps (Global::GetMyTimer) of the last pick-up choice, sale check and emptying of
  // the ignored packs; "never" is long ago.
  std::int64_t lastPickUpTick_ = 0;
  std::int64_t lastClearIgnoreTick_ = 0;

 public:

  // ---- end of the side tasks ----

  static void Reset() {
    IsCallingPet = false;
    IgnoredGoodsPacks.clear();
    DoingAutoSell = false;
    SELLSTATE = AUTOSELLSTATE::NONE;
    DoingAutoFireCamp = false;
    IsAutoFighting = false;
    TrigerAttackID = -1;
    IsTriger = false;
    TrigerTime.Stop();
    TrainResetRadius.Stop();
    BugPostion = 0;
    startPos = TmpPostion = {};
    AutoFightLastTarget.reset();
    AutoFightLastSuccessAttackTick = 0;
    AutoFightLastTargetHP = 0;
  }

 protected:
  void Awake() override {
    if (!instance_) instance_ = this;
  }
  void Start() override;
  void OnDestroy() override {
    if (instance_.get() == this) instance_.Reset();
  }

 private:
  static inline engine::Handle<RBAutoFightManager> instance_;

  void StartFight(bool isTrainMonster);
  engine::Sequence ProcessAutoFight(bool IsTrainMonster);
  // The farm and PK slots, skill ids (-1 empty); none when the settings lack them.
  static bool SkillSlots(std::vector<int>& train, std::vector<int>& pk);
};

}  // namespace game
