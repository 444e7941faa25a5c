/*
 * Runs the leader's automatic fight as a coroutine that, pass after pass, does the side jobs,
 * chooses a skill and a target, casts, and judges whether the target's life moves. StartFight
 * replaces whatever sequence was running and starts ProcessAutoFight; StopAutoFight ends it, also
 * from inside the loop. FindBestTarget picks by mode, and ForceTaget turns the fight to a given
 * player for a limited time. The AutoFightLast members carry the target, its last seen life and
 * the time of the last success from one pass to the next, so a change of target goes through
 * ChangeAutoFightTarget to renew all three.
 */
#include "autoplay/RBAutoFightManager.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "autoplay/HorseToggle.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/KMagicAttrib.h"
#include "data/Loader.h"
#include "data/MAGIC_ATTRIB.h"
#include "data/SkillData.h"
#include "net/ProtocolRecords.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/Point.h"
#include "shell/RBObjectsManager.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZone.h"
#include "world/GGoodsPack.h"
#include "world/GScene.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

constexpr const char* kNoSkillSlots = "Chưa thiết lập chọn kỹ năng tự đánh!";
constexpr const char* kNoNewbieSkill = "Dữ liệu kỹ năng tân thủ bị lỗi!";
constexpr const char* kTargetBug = "Phát hiện ra bug mục tiêu tự đổi mục tiêu khác";
constexpr const char* kBackToArea = "Quay về vị trí bãi vì chạy quá xa bán kinh đánh quái";
// A revenge target is taken only this near, and kept at most this long.
constexpr double kRevengeReach = 600;
constexpr std::int64_t kRevengeMillis = 20000;
constexpr std::int64_t kRadiusCheckMillis = 10000;

std::shared_ptr<GSprite> Leader() { return Global::Data ? Global::Data->Leader() : nullptr; }

UISkillBar* SkillBar(PlayZone& zone) {
  ::game::UIBottomBar* bottom = zone.UIBottomBar.Get();
  return bottom ? bottom->_UISkillBar.get() : nullptr;
}

void SetButtons(bool farm, bool pk) {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  if (!zone) return;
  if (UISkillBar* bar = SkillBar(*zone)) {
    bar->SetAutoFarmEnable(farm);
    bar->SetAutoPKEnable(pk);
  }
}

void HideFaces() {
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->HideAllFace();
}

// An expired entry locks to null, which never equals the address of a living sprite, so the lists
// need no pruning when sprites vanish.
bool Ignored(const std::vector<std::weak_ptr<GSprite>>& ignored, const GSprite& s) {
  return std::any_of(ignored.begin(), ignored.end(), [&s](const std::weak_ptr<GSprite>& w) {
    std::shared_ptr<GSprite> o = w.lock();
    return o.get() == &s;
  });
}

// Looks up an id in a map whatever its integer key type is. The mapped value is returned by copy
// and must be constructible from null, which stands for a missing entry.
template <class Map>
auto Entry(const Map& map, std::int64_t id) -> std::remove_cvref_t<decltype(map.begin()->second)> {
  auto it = map.find(static_cast<typename Map::key_type>(id));
  return it != map.end() ? it->second : nullptr;
}

double DistanceTo(const GSprite& a, double x, double y) {
  return std::hypot(static_cast<double>(a.PosX()) - x, static_cast<double>(a.PosY()) - y);
}

// Asks the monster table first, then the player table. A sprite found in neither keeps life 0 and
// counts as dead, so a target that has left the scene's tables is dropped even if the sprite
// object still exists.
bool AliveInItsTable(const std::shared_ptr<GSprite>& s) {
  if (!s || !Global::Data || s->IsDeath) return false;
  std::int64_t life = 0;
  if (auto monster = Entry(Global::Data->SystemMonsters, s->RoleID)) {
    life = monster->hp();
  } else if (auto role = Entry(Global::Data->OtherRoles, s->RoleID)) {
    life = role->currenthp();
  }
  return life > 0 && SkillManager::GetTargetTrueHP(s) > 0;
}

// Monster kinds a fight that skips bosses still takes: normal, hater, special normal, static.
bool NotABoss(int type) { return type == 0 || type == 5 || type == 6 || type == 8 || type == 9; }

// The pointer leads into the role's own list, so it must not outlive a change to that list. An
// entry at level 0 is returned too; the caller has to test the level.
const SkillData* Learnt(const RoleData& role, int skillID) {
  for (const SkillData& s : role.skilldatalist()) {
    if (s.skillid() == skillID) return &s;
  }
  return nullptr;
}

// The slots that the fight can use: known, learnt above level 0 and allowed by the kind, weapon
// and faction checks. Their use counts start again.
std::vector<int> UsableSlots(const std::vector<int>& slots, const RoleData& role) {
  std::vector<int> kept;
  for (int id : slots) {
    // SkillSlots writes -1 for an empty slot.
    if (id < 0) continue;
    const SkillDataEx* skill = Loader::Skills.Find(id);
    const SkillData* learnt = Learnt(role, id);
    if (!skill || !learnt || learnt->skilllevel() <= 0) continue;
    if (!SkillManager::ValidateUseSkill(*skill, false)) continue;
    // The count belongs to the learnt record, not to the list, so a skill placed in both the train
    // and the PK slots shares one count.
    SetPrioritized(*learnt, 0);
    kept.push_back(id);
  }
  return kept;
}

// The skill of the list to cast now: with combo the least used (ties in slot order), else the first
// usable; -1 for none.
int ChooseSkill(const std::vector<int>& list, const RoleData& role, bool combo) {
  int chosen = -1;
  std::int32_t fewest = 0;
  for (int id : list) {
    const SkillDataEx* skill = Loader::Skills.Find(id);
    const SkillData* learnt = Learnt(role, id);
    if (!skill || !learnt) continue;
    if (SkillManager::IsSkillCooldown(id) || !SkillManager::IsAbleToUseSkill(*skill, learnt->skilllevel(), false))
      continue;
    if (!combo) return id;
    const std::int32_t used = Prioritized(*learnt);
    // The strict comparison keeps the earlier slot on a tie: with use counts 2, 1, 1 the second
    // skill is chosen, not the third.
    if (chosen == -1 || used < fewest) {
      chosen = id;
      fewest = used;
    }
  }
  return chosen;
}

// A list skill uses the attack radius stored for its learnt level, if there is one; otherwise, and
// for the weapon skill, the template's own AttackRadius applies.
int Reach(const SkillDataEx& skill, int learntLevel, bool fromList) {
  // The upper bound matters for the cast below: the table key is one byte, so level 256 would turn
  // into 0.
  if (fromList && skill.ID > 10 && learntLevel >= 1 && learntLevel <= 255) {
    auto it = skill.Properties.find(static_cast<std::uint8_t>(learntLevel));
    const auto key = static_cast<std::int16_t>(MAGIC_ATTRIB::magic_skill_attackradius);
    if (it != skill.Properties.end() && it->second && it->second->ContainsKey(key))
      return it->second->Get<KMagicAttrib>(key).nValue[0];
  }
  return skill.AttackRadius;
}

}  // namespace

std::int64_t RBAutoFightManager::Now() { return Global::GetMyTimer(); }

void FightStopwatch::Restart() { startedAt = RBAutoFightManager::Now(); }

std::int64_t FightStopwatch::ElapsedMilliseconds() const {
  // A stopped watch reads 0, so a test for a minimum elapsed time fails on it.
  return IsRunning() ? RBAutoFightManager::Now() - startedAt : 0;
}

void RBAutoFightManager::Start() {
  // The consumables and the companion run on the game screen, so that stopping the fight leaves them.
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) {
    zone->StartSequence(AutoUseFoodAndMedicine());
    zone->StartSequence(AutoPet());
  }
}

void RBAutoFightManager::StartAutoFarm() {
  if (RBAutoFightManager* self = Instance()) self->StartFight(true);
}

void RBAutoFightManager::StartAutoPK() {
  if (RBAutoFightManager* self = Instance()) self->StartFight(false);
}

// Sequences are stopped first, so starting a second time, or switching between farm and PK,
// replaces the running loop instead of adding one.
void RBAutoFightManager::StartFight(bool isTrainMonster) {
  StopAllSequences();
  IgnoredGoodsPacks.clear();
  // Everything is on before the loop's first step, so a start that fails there leaves it all off.
  IsAutoFighting = true;
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->ShowTextAutoAttack();
  SetButtons(isTrainMonster, !isTrainMonster);
  StartSequence(ProcessAutoFight(isTrainMonster));
}

void RBAutoFightManager::StopAutoFight() {
  // The loop also calls this on itself, so each such call in ProcessAutoFight is followed at once
  // by co_return. The rest below needs no instance and clears the shared state regardless.
  if (RBAutoFightManager* self = Instance()) self->StopAllSequences();
  IgnoredGoodsPacks.clear();
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->HideTextAutoAttack();
  SetButtons(false, false);
  IsAutoFighting = false;
}

void RBAutoFightManager::ChangeAutoFightTarget(const std::vector<std::weak_ptr<GSprite>>& ignored) {
  // The current target is excluded as well as the ignored ones. If nothing is found, both the
  // selection and the last target become empty, and the loop searches afresh on a later pass.
  std::shared_ptr<GSprite> target = FindBestTarget(ignored, true, -1);
  SkillManager::SelectedTarget = target;
  ChangeAutoFightTarget(target);
}

void RBAutoFightManager::ChangeAutoFightTarget(const std::shared_ptr<GSprite>& target) {
  AutoFightLastTarget = target;
  // The miss clock starts again here, so a new target gets the full
  // AutoFight_MissTickToChangeEnemy before it is given up.
  AutoFightLastSuccessAttackTick = Now();
  AutoFightLastTargetHP = SkillManager::GetTargetTrueHP(target);
}

void RBAutoFightManager::ForceTaget(std::int64_t roleID) {
  if (!IsAutoFighting || !RBAutoAttackSetting::AutoConfig.autopkconfig().isautopkagain()) return;
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return;
  for (const auto& o : registry->GetObjects(GSpriteTypes::Other)) {
    auto player = std::dynamic_pointer_cast<GSprite>(o);
    if (!player || player->RoleID != roleID) continue;
    if (player->IsDeath || SkillManager::GetTargetTrueHP(player) <= 0) return;
    TrigerAttackID = roleID;
    // Each accepted call restarts the time limit, and a different player simply replaces the
    // earlier one. A dead player returns above and leaves a revenge under way untouched.
    TrigerTime.Restart();
    IsTriger = true;
    ChangeAutoFightTarget(player);
    return;
  }
}

// While training without revenge, takes the nearest farm target. In revenge the attacker comes
// first, then the nearest player, and in train mode a farm target last. Outside training a farm
// target is never returned.
std::shared_ptr<GSprite> RBAutoFightManager::FindBestTarget(const std::vector<std::weak_ptr<GSprite>>& ignored,
                                                            bool ignoreLastTarget, int attackRadius) {
  std::shared_ptr<GSprite> leader = Leader();
  if (!leader || !Global::Data) return nullptr;
  const GData& data = *Global::Data;
  std::shared_ptr<GSprite> last = AutoFightLastTarget.lock();
  // With no last target the pointer is null and matches no sprite, so the flag then excludes
  // nothing.
  auto passes = [&](const GSprite& s) { return !(ignoreLastTarget && last.get() == &s) && !Ignored(ignored, s); };
  SkillManager::TargetPredicate player = [&](const std::shared_ptr<GSprite>& s) {
    auto role = Entry(data.OtherRoles, s->RoleID);
    return role && role->currenthp() >= 1 && passes(*s);
  };
  const bool skipBoss = RBAutoAttackSetting::AutoConfig.autotrainconfig().isskipboss();
  // Unlike the player test, this one accepts both tables: a monster by its life and the boss
  // setting, and a sprite without a monster entry by its player entry.
  SkillManager::TargetPredicate farm = [&](const std::shared_ptr<GSprite>& s) {
    if (auto monster = Entry(data.SystemMonsters, s->RoleID)) {
      if (monster->hp() <= 0 || (skipBoss && !NotABoss(monster->monstertype()))) return false;
    } else {
      auto role = Entry(data.OtherRoles, s->RoleID);
      if (!role || role->currenthp() <= 0) return false;
    }
    return passes(*s);
  };
  const bool train = RBAutoAttackSetting::IsTrainMode;
  const bool revenge = IsTriger && TrigerAttackID != -1;
  if (train && !revenge) return SkillManager::FindNearestEnemy(*leader, farm, attackRadius);
  if (revenge) {
    if (RBObjectsManager* registry = RBObjectsManager::Instance()) {
      for (const auto& o : registry->GetObjects(GSpriteTypes::Other)) {
        auto attacker = std::dynamic_pointer_cast<GSprite>(o);
        if (!attacker || attacker->RoleID != TrigerAttackID) continue;
        // A dead attacker ends the revenge, yet this call still goes on to the nearest player,
        // since the revenge flag was read before; the next search is back to the normal mode.
        if (attacker->IsDeath || SkillManager::GetTargetTrueHP(attacker) <= 0) {
          TrigerTime.Stop();
          TrigerAttackID = -1;
          // Within reach the attacker is returned without regard to the ignored list or
          // attackRadius. Farther away, revenge stays on and the search below decides for now.
          IsTriger = false;
        } else if (DistanceTo(*leader, attacker->PosX(), attacker->PosY()) < kRevengeReach) {
          return attacker;
        }
        break;
      }
    }
  }
  if (std::shared_ptr<GSprite> found = SkillManager::FindNearestEnemy(*leader, player, attackRadius)) return found;
  return train ? SkillManager::FindNearestEnemy(*leader, farm, attackRadius) : nullptr;
}

// The settings engineer's slot lists replace this read of the record's two lists.
bool RBAutoFightManager::SkillSlots(std::vector<int>& train, std::vector<int>& pk) {
  // The slot lists are built with the record's parts: before the settings are read there are none.
  const AutoSettingConfig& config = RBAutoAttackSetting::AutoConfig;
  if (!config.has_autotrainconfig() || !config.has_autopkconfig()) return false;
  auto ids = [](const std::vector<const SkillDataEx*>& slots, std::vector<int>& out) {
    out.clear();
    for (const SkillDataEx* skill : slots) out.push_back(skill ? skill->ID : -1);
  };
  ids(RBAutoAttackSetting::SkillAutoTrain, train);
  ids(RBAutoAttackSetting::SkillAutoPK, pk);
  return true;
}

// One coroutine; the comments name the state each wait resumes from.
engine::Sequence RBAutoFightManager::ProcessAutoFight(bool IsTrainMonster) {
  // State 0: the start.
  RBAutoAttackSetting::IsTrainMode = IsTrainMonster;
  LastCheckSellFullItemTick = Now();
  TrainResetRadius.Restart();
  if (Global::Data && Global::Data->StallDataItem) {
    StopAutoFight();
    co_return;
  }
  std::vector<int> trainSlots, pkSlots;
  if (!SkillSlots(trainSlots, pkSlots)) {
    RBGlobal::AddNotification(kNoSkillSlots);
    StopAutoFight();
    co_return;
  }
  std::shared_ptr<GSprite> leader = Leader();
  if (!leader || !leader->RoleData) {
    // Nothing to fight with outside a scene.
    StopAutoFight();
    co_return;
  }
  // Both lists are built once for the whole fight, so a skill learnt or a slot changed later takes
  // part only after a new start.
  const std::vector<int> trainList = UsableSlots(trainSlots, *leader->RoleData);
  const std::vector<int> pkList = UsableSlots(pkSlots, *leader->RoleData);
  AutoFightLastTarget.reset();
  AutoFightLastTargetHP = 0;
  AutoFightLastSuccessAttackTick = 0;
  BugPostion = 0;
  // startPos stays fixed as the centre of the training area, while TmpPostion follows the leader
  // to detect standing still.
  startPos = TmpPostion = {static_cast<float>(leader->PosX()), static_cast<float>(leader->PosY())};
  // Lives outside the loop on purpose: once set to the weapon's basic skill it stays in use over
  // the following passes until a list skill becomes usable.
  const SkillDataEx* weaponSkill = nullptr;
  // This skill is the last fallback when the current weapon yields none, so its presence is
  // settled before the loop begins.
  if (!Loader::Skills.Find(RBGlobal::NewbieHandAttackSkill)) {
    RBGlobal::AddNotification(kNoNewbieSkill);
    StopAutoFight();
    co_return;
  }
  ignoredFireCamps.clear();
  std::vector<std::weak_ptr<GSprite>> ignoredTargets;
  std::vector<std::weak_ptr<GSprite>> hitTargets;
  leader.reset();  // looked up again at every tick: the scene may replace it

  for (;;) {
    leader = Leader();
    // A missing leader or missing data only pauses the fight for a frame; death or an open stall,
    // tested next, ends it.
    if (!leader || !leader->RoleData || !Global::Data) {
      co_await engine::NextFrame{};  // state 1
      continue;
    }
    const GData& data = *Global::Data;
    if (leader->IsDeath || data.StallDataItem) {
      StopAutoFight();
      co_return;
    }
    if (!leader->CanDoLogic() || data.WaitingForMapChange) {
      co_await engine::NextFrame{};  // state 1
      continue;
    }
    if (IsCallingPet) {
      co_await engine::NextFrame{};  // state 2
      continue;
    }
    const engine::Vector2 here{static_cast<float>(leader->PosX()), static_cast<float>(leader->PosY())};
    const float mx = here.x - TmpPostion.x, my = here.y - TmpPostion.y;
    // Counts passes in a row without movement, not time. The limit is on the squared distance, so
    // anything under 0.00001 units counts as standing still, and a single real step sets the count
    // back to 0.
    BugPostion = mx * mx + my * my < 1e-10f ? BugPostion + 1 : 0;

    // These jobs run before the wait for a pending skill, so they are also done on passes that
    // cast nothing.
    AutoDrinkWine();
    AutoEMBuff();
    AutoPositiveBuff();
    ResetListIgnoreGoodsPack();
    ProcessInviteToTeam();
    RemoveFireCampWoodsFromIgnoreList();

    if (SkillManager::IsWaitingToUseSkill) {
      co_await engine::NextFrame{};  // state 3
      continue;
    }
    // After 20 seconds the revenge ends, and since farmSkills below reads IsTriger, training
    // returns to its own skills in this same pass.
    if (TrigerTime.IsRunning() && TrigerTime.ElapsedMilliseconds() >= kRevengeMillis) {
      TrigerAttackID = -1;
      TrigerTime.Stop();
      IsTriger = false;
    }

    // While the leader walks or a skill action is unfinished, the pass skips selling, pick-up and
    // attack and goes straight to the closing wait.
    if (!leader->IsMoving && leader->IsReadyToMove() && RBGlobal::FinishedUseSkillAction()) {
      engine::Sequence camp = AutoFireCamp(
          ignoredFireCamps, [this](const std::shared_ptr<GSprite>& wood) { ignoredFireCamps.push_back(wood); });
      co_await camp;  // state 4
      engine::Sequence sale = DoSellItem();
      co_await sale;  // state 5
      // Time may have passed in the two waits, so the leader is fetched again. The bare continue
      // does not spin: the top of the loop finds the same gap and waits a frame.
      leader = Leader();
      if (!leader || !leader->RoleData || !Global::Data) continue;

      // The attack step.
      if (!DoingAutoSell && !DoingAutoFireCamp && !IsCallingPet) {
        // Picking up comes before attacking and uses up the pass.
        if (std::shared_ptr<GGoodsPack> pack = AutoPickUpItems()) {
          if (Global::Data->GameScene) Global::Data->GameScene->DropItemClick(pack);
          // Recorded whether or not a scene was there to take the click.
          IgnoredGoodsPacks.insert(pack->AutoID);
          co_await engine::WaitForSeconds{2 * AutoFight_TickSec};  // state 6
          continue;
        }
        const RoleData& role = *leader->RoleData;
        const SupportAndPkConfig& pkConfig = RBAutoAttackSetting::AutoConfig.autopkconfig();
        const AutoTrainConfig& trainConfig = RBAutoAttackSetting::AutoConfig.autotrainconfig();
        // During revenge a training fight uses the PK list together with the PK combo setting.
        const bool farmSkills = IsTrainMonster && !IsTriger;
        const int found = farmSkills ? ChooseSkill(trainList, role, trainConfig.useskillbycombo())
                                     : ChooseSkill(pkList, role, pkConfig.useskillbycombo());
        // This switch follows the mode the fight was started in, so a training fight in revenge
        // still obeys the training setting for the basic skill.
        if ((IsTrainMonster && trainConfig.usenewbieskill()) || (!IsTrainMonster && pkConfig.usingbaseskill())) {
          if (found != -1) {
            weaponSkill = nullptr;
          } else if (IsDue(LastNotifyNoSkillTick, AutoFight_NotifyNoSkillTick)) {
            LastNotifyNoSkillTick = Now();
            weaponSkill = RBGlobal::GetNewbieSkillCorrespondingToCurrentWeapon();
            if (!weaponSkill) weaponSkill = Loader::Skills.Find(RBGlobal::NewbieHandAttackSkill);
          }
        }
        // The basic skill wins while it is set. It has no learnt record here, so it takes the
        // template's reach and its casts are not counted.
        const SkillDataEx* skill = weaponSkill ? weaponSkill : (found != -1 ? Loader::Skills.Find(found) : nullptr);
        const SkillData* learnt = !weaponSkill && found != -1 ? Learnt(role, found) : nullptr;
        if (!skill) {
          co_await engine::WaitForSeconds{AutoFight_TickSec};  // state 7
          continue;
        }
        HorseToggle::Seen(role.isriding());
        // A skill barred on horseback is not cast now: the toggle is requested and, half a second
        // later, the whole choice is made again.
        if (skill->HorseLimit && role.isriding()) {
          HorseToggle::Request(true);
          co_await engine::WaitForSeconds{0.5f};  // state 8
          continue;
        }
        const int reach = Reach(*skill, learnt ? learnt->skilllevel() : 0, learnt != nullptr);

        std::shared_ptr<GSprite> target = AutoFightLastTarget.lock();
        // A living target is kept, and the area check and the search below run only between
        // targets, so the leader is not called back in the middle of a fight.
        if (!AliveInItsTable(target)) {
          bool radiusCheck = false;
          if (IsTrainMonster && TrainResetRadius.ElapsedMilliseconds() > kRadiusCheckMillis) {
            TrainResetRadius.Restart();
            radiusCheck = trainConfig.isradius();
          }
          if (radiusCheck) {
            // With startPos at (1000, 1000) and a radius of 200, a leader at (1120, 1160) is
            // exactly 200 away and is already sent back.
            if (DistanceTo(*leader, startPos.x, startPos.y) >= trainConfig.raidus()) {
              if (!RBGlobal::FinishedUseSkillAction()) {
                co_await engine::WaitForSeconds{AutoFight_TickSec};  // state 9
                continue;
              }
              if (!leader->CanPositiveMove()) {
                co_await engine::WaitForSeconds{AutoFight_TickSec};  // state 10
                continue;
              }
              RBLeaderMovingManager::StopMoveImmediately();
              co_await engine::WaitForSeconds{AutoFight_TickSec};  // state 11
              // The return step.
              RBGlobal::AddNotification(kBackToArea);
              RBLeaderMovingManager::AutoFindRoad(Point(static_cast<int>(startPos.x), static_cast<int>(startPos.y)));
              co_await engine::WaitForSeconds{AutoFight_TickSec};  // state 12
              continue;
            }
            // Inside the area the check still costs this frame; the search for a target follows on
            // the next pass.
            HideFaces();
            co_await engine::NextFrame{};  // state 13
            continue;
          }
          // The last target is allowed again here, and the search is limited to the skill's reach,
          // whereas ChangeAutoFightTarget passes -1 as the radius.
          target = FindBestTarget({}, false, reach);
          if (!target) {
            HideFaces();
            co_await engine::NextFrame{};  // state 13
            continue;
          }
        }
        if (target->IsDeath || SkillManager::GetTargetTrueHP(target) < 1) {
          HideFaces();
          co_await engine::NextFrame{};  // state 13
          continue;
        }

        AutoFightLastTarget = target;
        // Set before the cast, so that a different selection found afterwards must have come about
        // during the cast.
        SkillManager::SelectedTarget = target;
        SkillManager::LeaderUseSkill(skill->ID, false, false, true, false);
        // The cast's outcome is not looked at, so an attempt counts as a use and the combo moves
        // on to another skill even if this one misses.
        if (learnt) SetPrioritized(*learnt, Prioritized(*learnt) + 1);

        std::shared_ptr<GSprite> selected = SkillManager::SelectedTarget.lock();
        // Three outcomes: the selection is gone and a new target is sought, it has changed and the
        // fight follows it, or it is the same and its life is examined.
        if (!selected) {
          ChangeAutoFightTarget();
        } else if (selected != target) {
          ChangeAutoFightTarget(selected);
        } else {
          bool hit = false;
          const std::int64_t life = SkillManager::GetTargetTrueHP(target);
          // Any change of life counts as success, a rise as well as a fall. The stored life is 0
          // at the start of a fight, so the first look at a living target also counts and sets the
          // miss clock going.
          if (life >= 1 && life != AutoFightLastTargetHP) {
            hit = true;
            AutoFightLastSuccessAttackTick = Now();
            // A success makes the targets given up earlier eligible again.
            ignoredTargets.clear();
            AutoFightLastTargetHP = life;
          }
          const bool missedLong = Now() - AutoFightLastSuccessAttackTick >= AutoFight_MissTickToChangeEnemy;
          // Standing still is tolerated for fewer passes when hits are missing too: more than 100
          // then, against 1000 while hits still land.
          if ((missedLong && BugPostion > 100) || (!missedLong && BugPostion >= 1000)) {
            BugPostion = 0;
            RBGlobal::AddNotification(kTargetBug);
            ignoredTargets.push_back(target);
            // This also renews the time of the last success, so the miss test below starts from a
            // fresh clock and does not normally give up a second target in the same pass.
            ChangeAutoFightTarget(ignoredTargets);
          }
          // A leader still walking towards the target is not held to the time limit, as it may not
          // have been able to strike yet.
          if (Now() - AutoFightLastSuccessAttackTick >= AutoFight_MissTickToChangeEnemy && !leader->IsMoving) {
            ignoredTargets.push_back(target);
            ChangeAutoFightTarget(ignoredTargets);
          }
          // Attack mode 2 spreads the hits: each target is left after one success in favour of one
          // not hit lately.
          if (IsTrainMonster && hit && trainConfig.attackmode() == 2) {
            // The list holds up to six targets; the seventh hit empties it first, so earlier ones
            // can be chosen again.
            if (hitTargets.size() > 5) hitTargets.clear();
            hitTargets.push_back(target);
            ChangeAutoFightTarget(hitTargets);
          }
        }
      }
    }
    // End of the tick.
    if ((leader = Leader())) TmpPostion = {static_cast<float>(leader->PosX()), static_cast<float>(leader->PosY())};
    co_await engine::WaitForSeconds{AutoFight_TickSec};  // state 14
  }
}

}  // namespace game
