#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class GGoodsPack;
class GSprite;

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
  // The attacker a running fight turns on; the turn itself comes with automatic play.
  static inline std::int64_t TrigerAttackID = -1;
  static inline bool IsTriger = false;
  // The fight's current target, when it last changed (wall-clock milliseconds) and its life then.
  static inline std::weak_ptr<GSprite> AutoFightLastTarget;
  static inline std::int64_t AutoFightLastSuccessAttackTick = 0;
  static inline std::int64_t AutoFightLastTargetHP = 0;

  // The player picked a target (a tap, the nearby lists): the fight turns to it.
  static void ChangeAutoFightTarget(const std::shared_ptr<GSprite>& target);

  // Forgets the ignored dropped items (the scene is cleared).
  static void Clear() { IgnoredGoodsPacks.clear(); }
  static void StopAutoFight() { IsAutoFighting = false; }
  // The fight on monsters, or on players; the fight loop itself comes with automatic play.
  static void StartAutoFarm();
  static void StartAutoPK();
  static void StopAutoFireCamp() { DoingAutoFireCamp = false; }
  static void StopAutoSell() { DoingAutoSell = false; }
  // Revenge on the attacker that hurt the leader, while the fight runs.
  static void ForceTaget(std::int64_t roleID) {
    if (!IsAutoFighting) return;
    TrigerAttackID = roleID;
    IsTriger = true;
  }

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

  // ---- end of the side tasks ----

  static void Reset() {
    IsCallingPet = false;
    IgnoredGoodsPacks.clear();
    DoingAutoSell = false;
    DoingAutoFireCamp = false;
    IsAutoFighting = false;
    TrigerAttackID = -1;
    IsTriger = false;
    AutoFightLastTarget.reset();
    AutoFightLastSuccessAttackTick = 0;
    AutoFightLastTargetHP = 0;
  }

 protected:
  void Awake() override {
    if (!instance_) instance_ = this;
  }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.Reset();
  }

 private:
  static inline engine::Handle<RBAutoFightManager> instance_;
};

}  // namespace game
