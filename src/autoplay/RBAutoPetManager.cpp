/*
 * Runs a companion through coroutine sequences: one decides what it does, one reports its
 * position, and a chase or a return to the owner is started when needed. A decision pass picks a
 * skill and tries it on the target; out of reach, it begins a chase that calls the same skill
 * function again on arrival. IsWaitingToUseSkill holds further decisions back after a cast is
 * sent, until it is cleared. Walks go through FindPath(), which hands them to the storyboard.
 * Until Pet() has supplied a companion, the loops idle.
 */
#include "autoplay/RBAutoPetManager.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/RBStoryBoard.h"
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/MAGIC_ATTRIB.h"
#include "data/SkillData.h"
#include "net/ProtocolRecords.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "world/GScene.h"
#include "world/RBMath.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

constexpr float kPetLoopSeconds = 0.2f;
constexpr float kPetSyncSeconds = 0.5f;
// Moves shorter than this are not worth a new path or a report.
constexpr double kPetMoveSlack = 10;
// How far from its owner an idle companion settles.
constexpr float kPetIdleSpread = 90;

double PetDistance(engine::Vector2 a, engine::Vector2 b) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

engine::Vector2 PetPos(const GSprite& s) { return {static_cast<float>(s.PosX()), static_cast<float>(s.PosY())}; }

// The companion's level of a skill; 0 when it does not hold it.
int PetSkillLevel(const GSprite& pet, int skillID) {
  // 0 means no usable level: GetSkillCooldown() answers -1 for it, while DoUseSkill() falls back
  // to level 1.
  if (!pet.PetData) return 0;
  auto it = pet.PetData->skills().find(skillID);
  return it != pet.PetData->skills().end() ? it->second : 0;
}

}  // namespace

// Changing the companion drops what belonged to the previous one: cooldown stamps, target, pending
// cast and chase. The behaviour and sync loops need no restart, since they ask for the companion
// anew on each pass.
void RBAutoPetManager::Pet(const std::shared_ptr<GSprite>& pet) {
  usedSkillTimes_.clear();
  pet_ = pet;
  target_.reset();
  LastUseSkillID = -1;
  IsWaitingToUseSkill = false;
  StopChase();
  owner_.reset();
  if (pet && pet->PetData) owner_ = RBGlobal::FindSpriteByID(pet->PetData->roleid());
}

void RBAutoPetManager::Target(const std::shared_ptr<GSprite>& target) {
  // Setting the same target again must not interrupt a chase in progress. Null does not take this
  // exit, so it stops the chase and the walk even when no target was held.
  if (target && target == target_.lock()) return;
  StopChase();
  if (std::shared_ptr<GSprite> pet = Pet()) pet->StopMove(true);
  target_ = target;
}

void RBAutoPetManager::Clear() {
  pet_.reset();
  owner_.reset();
  target_.reset();
  LastUseSkillID = -1;
  IsWaitingToUseSkill = false;
  StopChase();
}

// The loops need both started_ and Running, and whichever of Start() and the first Restart() comes
// second launches them.
void RBAutoPetManager::Start() {
  started_ = true;
  if (Running) Restart();
}

void RBAutoPetManager::Restart() {
  Running = true;
  // A map load before the start is taken up by the start.
  if (!started_) return;
  // Stopping first keeps a repeated restart from leaving two behaviour loops that both cast.
  StopLoops();
  behaviour_ = StartSequence(BehaviourLoop());
  sync_ = StartSequence(SyncPositionLoop());
}

void RBAutoPetManager::StopLoops() {
  // The list holds addresses so that the members themselves are zeroed; an id of 0 means that no
  // such sequence runs.
  for (engine::SequenceId* id : {&behaviour_, &sync_, &chase_, &return_}) {
    if (*id) StopSequence(*id);
    *id = 0;
  }
}

void RBAutoPetManager::StopChase() {
  if (chase_) StopSequence(chase_);
  chase_ = 0;
}

// A skill without a stamp is ready. With a stamp at 1000 and a cooldown of 500 it is still cooling
// at 1499 and ready at 1500. An unknown cooldown of -1 also counts as ready, as elapsed time is
// not below it.
bool RBAutoPetManager::IsSkillCooldown(int skillID) const {
  auto it = usedSkillTimes_.find(skillID);
  if (it == usedSkillTimes_.end()) return false;
  return Global::GetMyTimer() - it->second < GetSkillCooldown(skillID);
}

std::int64_t RBAutoPetManager::GetSkillCooldown(int skillID) const {
  const SkillDataEx* skill = Loader::Skills.Find(skillID);
  std::shared_ptr<GSprite> pet = Pet();
  if (!skill || !pet) return -1;
  const int level = PetSkillLevel(*pet, skillID);
  if (level < 1 || static_cast<std::size_t>(level) >= skill->Properties.size()) return -1;
  return SkillManager::GetSkillCooldown(*skill, level);
}

void RBAutoPetManager::PetUseSkillSuccess(int skillID) { usedSkillTimes_[skillID] = Global::GetMyTimer(); }

// Two waits must be over: a fixed 100 ms after one stamp, and the action time of the last skill
// after the other. That time follows attack speed for physical skills and cast speed for the rest,
// so a frame duration of 0.4 s gives 400 ms. Without a known last skill it is 0.
bool RBAutoPetManager::FinishedUseSkillAction() const {
  const std::int64_t now = Global::GetMyTimer();
  if (now - LastUseSkillNoAffectAtkSpeedTick < 100) return false;
  std::int64_t duration = 0;
  std::shared_ptr<GSprite> pet = Pet();
  if (const SkillDataEx* last = Loader::Skills.Find(LastUseSkillID); last && pet) {
    const int speed = last->IsPhysical ? pet->AttackSpeed() : pet->CastSpeed();
    duration = static_cast<std::int64_t>(RBGlobal::AttackSpeedToFrameDuration(speed) * 1000);
  }
  return now - LastUseSkillTick >= duration;
}

// Picks the ready skill with the longest cooldown, leaving out types 3 and 4. The comparison is
// strict and ids ascend, so a tie goes to the lower id: of 7 with 3000 ms and 9 and 12 with 8000
// ms, 9 is chosen. The base attack is the fallback and is not checked for its cooldown.
int RBAutoPetManager::ChooseSkill() const {
  std::shared_ptr<GSprite> pet = Pet();
  // Skill ids ascending: the record's map keeps no order of its own.
  std::map<int, int> held;
  if (pet && pet->PetData) {
    for (const auto& [skillID, level] : pet->PetData->skills()) held[skillID] = level;
  }
  int best = -1;
  std::int64_t bestCooldown = 0;
  for (const auto& [skillID, level] : held) {
    const SkillDataEx* skill = Loader::Skills.Find(skillID);
    if (!skill) continue;
    const int type = static_cast<int>(skill->Type);
    if (type == 3 || type == 4 || IsSkillCooldown(skillID)) continue;
    const std::int64_t cooldown = GetSkillCooldown(skillID);
    if (best == -1 || cooldown > bestCooldown) {
      best = skillID;
      bestCooldown = cooldown;
    }
  }
  if (best != -1) return best;
  return Loader::PetConfig ? Loader::PetConfig->BaseAttackSkillID : -1;
}

// Casts at once when the skill needs no target or the target is in reach, and otherwise starts a
// chase whose end calls this again with chasing set.
void RBAutoPetManager::DoUseSkill(int skillID, bool chasing) {
  const SkillDataEx* skill = Loader::Skills.Find(skillID);
  std::shared_ptr<GSprite> pet = Pet();
  if (!skill || !pet) return;
  // Stopping comes before direction and position are read, so the cast reports where the companion
  // stands.
  pet->StopMove(true);
  const int petID = static_cast<int>(pet->RoleID);
  const int direction = static_cast<int>(pet->Direction());
  if (SkillManager::IsSkillNoNeedTarget(*skill)) {
    IsWaitingToUseSkill = true;
    PetUseSkillSuccess(skillID);
    RB_TCPHandler::SendPetUseSkill(petID, skillID, -1, direction, pet->PosX(), pet->PosY());
    return;
  }
  const int held = PetSkillLevel(*pet, skillID);
  // The fallback attack may not be among the held skills; it is then treated as level 1.
  const int level = held > 0 ? held : 1;
  int reach = skill->AttackRadius;
  // The table is keyed by an 8-bit level, so 257 would wrap to 1 and read the wrong entry. Above
  // 255 the skill's general radius stays in force.
  if (level <= 255) {
    auto bag = skill->Properties.find(static_cast<std::uint8_t>(level));
    const auto key = static_cast<std::int16_t>(MAGIC_ATTRIB::magic_skill_attackradius);
    if (bag != skill->Properties.end() && bag->second && bag->second->ContainsKey(key))
      reach = bag->second->Get<KMagicAttrib>(key).nValue[0];
  }
  const bool revivable = skill->TargetType == "revivable";
  std::shared_ptr<GSprite> target = Target();
  if (!SkillManager::IsValidTarget(target, !revivable, !revivable)) {
    target_.reset();
    return;
  }
  if (!revivable) target_ = target;
  const double distance = PetDistance(PetPos(*pet), PetPos(*target));
  // The slack after a chase allows for a target that moved on meanwhile. With a reach of 200, a
  // target at 250 is chased on the first try, down to 180, but is accepted on the retry, which
  // takes anything up to 300.
  if (distance > reach + (chasing ? 100 : 0)) {
    if (!pet->CanPositiveMove()) IsWaitingToUseSkill = false;
    StartChase(target, static_cast<float>(reach - 20), [this, skillID] { DoUseSkill(skillID, true); });
    return;
  }
  // Only the retry after a chase gets here beyond reach: it casts, then lets the target go.
  if (distance > reach) target_.reset();
  IsWaitingToUseSkill = true;
  PetUseSkillSuccess(skillID);
  RB_TCPHandler::SendPetUseSkill(petID, skillID, target->RoleID, direction, pet->PosX(), pet->PosY());
}

// Calls failed before returning when there is no walk to make; otherwise done goes to the
// storyboard for the end of the walk. Coordinates are cut to whole numbers, so (10, 20) and (30.7,
// 40) become "10_20|30_40".
void RBAutoPetManager::FindPath(engine::Vector2 destination, std::function<void()> done,
                                std::function<void()> failed) {
  std::shared_ptr<GSprite> pet = Pet();
  GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr;
  RBStoryBoard* board = RBStoryBoard::Instance();
  std::vector<engine::Vector2> path;
  if (pet && scene) {
    engine::Vector2 from = PetPos(*pet);
    path = scene->FindPath(pet.get(), from, destination);
  }
  // A single point is no walk: the storyboard would never report its end.
  if (path.size() < 2 || !board) {
    if (failed) failed();
    return;
  }
  std::string text;
  for (const engine::Vector2& p : path) {
    if (!text.empty()) text += '|';
    text += std::to_string(static_cast<int>(p.x)) + "_" + std::to_string(static_cast<int>(p.y));
  }
  board->AddOrUpdate(pet, text, std::move(done), Enum::KE_NPC_DOING::do_run, true);
}

void RBAutoPetManager::StartChase(const std::shared_ptr<GSprite>& target, float stopDistance,
                                  std::function<void()> done) {
  StopChase();
  chase_ = StartSequence(ChaseTarget(target, stopDistance, std::move(done)));
}

void RBAutoPetManager::StartReturn() {
  if (return_) StopSequence(return_);
  return_ = StartSequence(ReturnToOwner());
}

engine::Sequence RBAutoPetManager::BehaviourLoop() {
  engine::Vector2 ownerWas{0, 0};
  // The wait sits in the loop's step expression, so the first pass runs at once and each continue
  // below still waits before the next.
  for (;; co_await engine::WaitForSeconds{kPetLoopSeconds}) {
    std::shared_ptr<GSprite> pet = Pet();
    std::shared_ptr<GSprite> owner = Owner();
    if (!pet || !owner) continue;
    if (IsWaitingToUseSkill || !pet->CanDoLogic() || pet->IsMoving || !FinishedUseSkillAction()) continue;
    const engine::Vector2 ownerAt = PetPos(*owner);
    const double fromOwner = PetDistance(PetPos(*pet), ownerAt);
    // ownerWas moves on only when a return starts, so small steps add up: four steps of 3 make 12
    // and count as a move. A valid target puts the return off while the owner is near enough.
    if (PetDistance(ownerAt, ownerWas) > kPetMoveSlack) {
      if (!SkillManager::IsValidTarget(Target(), true, true) || fromOwner >= ContinueWorkingOnDistanceToOwner) {
        ownerWas = ownerAt;
        StopChase();
        StartReturn();
        continue;
      }
    }
    // This limit holds even with a valid target and an owner standing still.
    if (fromOwner >= MaxDistanceToOwner) {
      StopChase();
      StartReturn();
      continue;
    }
    // DoUseSkill() stops the companion's walk, so a pass during a chase must not reach it.
    if (IsChasing()) continue;
    DoUseSkill(ChooseSkill(), false);
  }
}

engine::Sequence RBAutoPetManager::SyncPositionLoop() {
  engine::Vector2 reported{0, 0};
  for (;; co_await engine::WaitForSeconds{kPetSyncSeconds}) {
    std::shared_ptr<GSprite> pet = Pet();
    if (!pet) continue;
    const engine::Vector2 at = PetPos(*pet);
    // Measured from the last reported place, not the last pass: from 100, a step to 106 is silent
    // and the next to 112 is sent.
    if (PetDistance(at, reported) <= kPetMoveSlack) continue;
    reported = at;
    RB_TCPHandler::SendSyncPetPos(pet->RoleID, pet->PosX(), pet->PosY());
  }
}

engine::Sequence RBAutoPetManager::ChaseTarget(std::weak_ptr<GSprite> target, float stopDistance,
                                               std::function<void()> done) {
  bool planned = false;
  engine::Vector2 plannedAt{0, 0};
  for (;; co_await engine::WaitForSeconds{kPetLoopSeconds}) {
    std::shared_ptr<GSprite> pet = Pet();
    std::shared_ptr<GSprite> chased = target.lock();
    if (!pet || !chased) co_return;
    const engine::Vector2 at = PetPos(*chased);
    if (PetDistance(PetPos(*pet), at) <= stopDistance) {
      // Cleared before done() runs, because done() calls DoUseSkill(), which may start a new
      // chase. With the old id still set, that would stop the sequence now running, and clearing
      // it afterwards would wipe the new id.
      chase_ = 0;
      if (done) done();
      co_return;
    }
    if (planned && PetDistance(at, plannedAt) <= kPetMoveSlack) continue;
    planned = true;
    plannedAt = at;
    // The storyboard may call back after this sequence has been stopped, so the flag is shared
    // rather than a local. noPath can be captured by reference because FindPath() reports failure
    // before it returns.
    auto reported = std::make_shared<bool>(false);
    bool noPath = false;
    FindPath(at, [reported] { *reported = true; }, [&noPath] { noPath = true; });
    // A target no path reaches would hold the companion for ever: give it up.
    if (noPath) {
      chase_ = 0;
      target_.reset();
      co_return;
    }
    engine::WaitUntil arrived{[reported] { return *reported; }};
    co_await std::move(arrived);
  }
}

engine::Sequence RBAutoPetManager::ReturnToOwner() {
  engine::Vector2 offset = RBMath::GetRandomPointAroundPos({0, 0}, kPetIdleSpread);
  // The draw is per axis: a corner could lie beyond the idle radius, where the companion would
  // stand and be pulled back for ever.
  if (const double length = PetDistance(offset, {0, 0}); length > kPetIdleSpread) {
    // A draw of (90, 90) is about 127 long, so it is scaled by about 0.71 to roughly (64, 64).
    const float scale = static_cast<float>(kPetIdleSpread / length);
    offset = {offset.x * scale, offset.y * scale};
  }
  for (;; co_await engine::WaitForSeconds{kPetLoopSeconds}) {
    std::shared_ptr<GSprite> pet = Pet();
    std::shared_ptr<GSprite> owner = Owner();
    if (!pet || !owner) break;
    const engine::Vector2 ownerAt = PetPos(*owner);
    if (PetDistance(PetPos(*pet), ownerAt) > IdleRadiusNearByOwner) {
      // The path is planned again on each pass from the owner's present place, so a walking owner
      // is followed. The offset stays the same for the whole return, and a failed path is simply
      // tried again.
      FindPath({ownerAt.x + offset.x, ownerAt.y + offset.y}, nullptr, nullptr);
      continue;
    }
    pet->StopMove(true);
    return_ = 0;
    StopChase();
    co_return;
  }
  return_ = 0;
}

}  // namespace game
