/*
 * Decides whether the leader may cast a skill, picks the target, and then either sends the cast
 * request or starts a chase that retries the cast on arrival. LeaderUseSkill drives this: refusals
 * by the leader's state, a stop of automatic movement, checks of the skill itself, target choice,
 * then the distance test. The checks read the role from GData and the templates from Loader at
 * each call and keep nothing themselves. Between calls the flow is carried by SelectedTarget,
 * CurrentWaitingSkillID, LastWaitingTarget and IsWaitingToUseSkill, the last being raised around a
 * sent request.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "autoplay/AutoPathManager.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBAutoPetManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/MAGIC_ATTRIB.h"
#include "data/SkillData.h"
#include "net/ProtocolRecords.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectsManager.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

// Attribute bags are looked up by the enumerator's number, so a shifted enum would quietly read
// another attribute or none; these stop the build instead.
static_assert(static_cast<int>(MAGIC_ATTRIB::magic_skill_cost_v) == 1281);
static_assert(static_cast<int>(MAGIC_ATTRIB::magic_skill_mintimepercast_v) == 1283);
static_assert(static_cast<int>(MAGIC_ATTRIB::magic_skill_attackradius) == 1301);

// Kind 3 is refused outright, 4 casts without a target, 5 needs one whatever its target type
// unless IsSkillNoTarget is set, and 2 never starts a search for the nearest enemy.
constexpr int kTypeUnusable = 3, kTypeNeverTarget = 4, kTypeAlwaysTarget = 5, kTypeNoSearch = 2;
constexpr int kHandWeapon = 11;
constexpr const char* kNoTarget = "Không tìm thấy mục tiêu xung quanh!";

int TypeOf(const SkillDataEx& skill) { return static_cast<int>(skill.Type); }

const PropertyDictionary* LevelBag(const SkillDataEx& skill, int level) {
  // The map is keyed by one byte, so the range is tested before the cast: 257 would otherwise wrap
  // to 1 and return the properties of level 1. The returned pointer belongs to the skill template.
  if (level < 1 || level > 255) return nullptr;
  auto it = skill.Properties.find(static_cast<std::uint8_t>(level));
  return it != skill.Properties.end() ? it->second.get() : nullptr;
}

// The first value of an attribute of the bag; none when the bag lacks it.
std::optional<std::int32_t> FirstValue(const PropertyDictionary* bag, MAGIC_ATTRIB id) {
  const auto key = static_cast<std::int16_t>(id);
  // Absent stays distinct from a stored 0, so that each caller picks its own fallback: the radius
  // takes the template's value, the cooldown becomes 0.
  if (!bag || !bag->ContainsKey(key)) return std::nullopt;
  return bag->Get<KMagicAttrib>(key).nValue[0];
}

// Gives an empty role when none is loaded, so callers need no null check. The local shared pointer
// ends with the call, so the reference relies on GData still holding that role; use it at once and
// do not store it.
const RoleData& Role() {
  static const RoleData none;
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role ? *role : none;
}

// The kind of the worn weapon: none without one; 0 present but its template unknown.
struct Weapon {
  bool worn = false;
  // Null both without a weapon and with an unknown template; worn tells the two apart.
  const ItemData* item = nullptr;
};
// The item pointer comes from Loader's table and not from the local equipment map, so it stays
// usable after the return.
Weapon WornWeapon(const RoleData& role) {
  auto worn = RBGlobal::GetEquips(role);
  auto it = worn.find(Enum::KE_EQUIP_POSITION::emEQUIPPOS_WEAPON);
  if (it == worn.end()) return {};
  return {true, Loader::Items.Find(it->second.goodsid())};
}

// Why the worn weapon does not fit the skill's limit; empty when it fits.
std::string WeaponMismatch(const SkillDataEx& skill, const RoleData& role) {
  if (skill.WeaponLimit == 0) return "";
  Weapon weapon = WornWeapon(role);
  if (skill.WeaponLimit == kHandWeapon) {
    // An empty weapon slot leaves item null and so passes here, whereas any other limit demands
    // that something is worn.
    if (weapon.item && weapon.item->Category != kHandWeapon)
      return "Kỹ năng này yêu cầu vũ khí tay không hoặc " + RBGlobal::GetWeaponKind(kHandWeapon) + "!";
    return "";
  }
  // A weapon whose template the item table lacks passes any limit.
  if (!weapon.worn || (weapon.item && weapon.item->Category != skill.WeaponLimit))
    return "Kỹ năng này yêu cầu vũ khí " + RBGlobal::GetWeaponKind(skill.WeaponLimit) + "!";
  return "";
}

// Why the role's faction or branch cannot use the skill; empty when it can.
std::string FactionMismatch(const SkillDataEx& skill, const RoleData& role) {
  if (skill.FactionID == 0) return "";
  if (role.factionid() != skill.FactionID) return "Môn phái không thích hợp!";
  // Reached once the faction matches; a SubID of 0 admits every branch of it.
  if (skill.SubID != 0 && role.subid() != skill.SubID) return "Hệ phái không phù hợp!";
  return "";
}

// Returns false so that a check can end with it in one statement. Unlike Refuse, it leaves
// IsWaitingToUseSkill alone, because these checks also run outside a cast.
bool Fail(const std::string& text, bool notification) {
  if (notification) RBGlobal::AddNotification(text);
  return false;
}

// A refusal of the leader's cast.
bool Refuse(const char* text, bool silentMode) {
  // Lowered in silent mode too; a flag left up would turn away the next press.
  SkillManager::IsWaitingToUseSkill = false;
  if (!silentMode) RBGlobal::AddNotification(text);
  return false;
}

// Subtracts as doubles and keeps the fraction: offsets of 100 and 11 give about 100.6, which the
// sorting below relies on.
double Distance(const GSprite& a, const GSprite& b) {
  return std::hypot(static_cast<double>(a.PosX()) - b.PosX(), static_cast<double>(a.PosY()) - b.PosY());
}

// The result points into the role's own list, so it must not be kept across a change of that list.
const SkillData* LearntSkill(int skillID) {
  for (const SkillData& skill : Role().skilldatalist()) {
    if (skill.skillid() == skillID) return &skill;
  }
  return nullptr;
}

// Both signs must agree: a sprite not yet flagged dead but without life counts as dead. The
// pointer is dereferenced unchecked, so null has to be ruled out first, as IsValidTarget does.
bool Alive(const std::shared_ptr<GSprite>& s) { return !s->IsDeath && SkillManager::GetTargetTrueHP(s) > 0; }
bool IsOtherPlayer(const std::shared_ptr<GSprite>& s) {
  return Global::Data && Global::Data->OtherRoles.contains(s->RoleID);
}

// The automatic fight's order of the enemies within range; empty when it keeps the distance order.
std::optional<std::vector<std::shared_ptr<GSprite>>> AutoFightOrder(const GSprite& sprite,
                                                                    std::vector<std::shared_ptr<GSprite>> near) {
  // The list arrives nearest first, and the stable sorts below keep that order among equals. An
  // empty list is not the same as nullopt: it means the kind filter left nobody, and
  // FindNearestEnemy then falls back to its overall nearest.
  const AutoSettingConfig& config = RBAutoAttackSetting::AutoConfig;
  auto keep = [&near](GSpriteTypes type) {
    std::erase_if(near, [type](const std::shared_ptr<GSprite>& s) { return s->SpriteType() != type; });
  };
  auto lowHPFirst = [](const std::shared_ptr<GSprite>& a, const std::shared_ptr<GSprite>& b) { return a->HP() < b->HP(); };
  const std::int32_t mine = sprite.RoleData ? sprite.RoleData->factionid() : 0;
  // Targets whose element the sprite's restrains come first.
  auto restrained = [mine](const std::shared_ptr<GSprite>& s) {
    return RBGlobal::g_IsConquer(mine, s->RoleData ? s->RoleData->factionid() : 0);
  };
  if (RBAutoAttackSetting::IsTrainMode) {
    // Train mode looks at its own flag alone; the two PK flags have no effect while it is on.
    if (!config.autotrainconfig().islowhpselect()) return std::nullopt;
    keep(GSpriteTypes::Monster);
    std::stable_sort(near.begin(), near.end(), lowHPFirst);
    return near;
  }
  const bool elemental = config.autopkconfig().iselementalselect(), lowHP = config.autopkconfig().islowhpselect();
  if (!elemental && !lowHP) return std::nullopt;
  keep(GSpriteTypes::Other);
  // Element outranks life, and life decides within each group. With both flags on, restrained
  // targets with 30 and 20 life and others with 50 and 10 come out as 20, 30, 10, 50. With the
  // life flag off, members of a group compare equal and stay nearest first.
  std::stable_sort(near.begin(), near.end(), [&](const auto& a, const auto& b) {
    if (elemental) {
      const bool ra = restrained(a), rb = restrained(b);
      if (ra != rb) return ra;
    }
    return lowHP && lowHPFirst(a, b);
  });
  return near;
}

}  // namespace

// Looser than ValidateUseSkill: the weapon limit matters just for the listed basic attacks, so
// another skill passes here with the wrong weapon in hand. No notice is shown.
bool RBGlobal::IsCanUseSkill(const SkillDataEx& skillData) {
  if (TypeOf(skillData) == kTypeUnusable) return false;
  const RoleData& role = Role();
  const bool basic = std::find(ListNewbieAttackSkill.begin(), ListNewbieAttackSkill.end(), skillData.ID) !=
                     ListNewbieAttackSkill.end();
  if (basic && !WeaponMismatch(skillData, role).empty()) return false;
  return FactionMismatch(skillData, role).empty();
}

const SkillDataEx* RBGlobal::GetNewbieSkillCorrespondingToCurrentWeapon() {
  Weapon weapon = WornWeapon(Role());
  if (!weapon.item) return nullptr;
  for (int id : ListNewbieAttackSkill) {
    const SkillDataEx* skill = Loader::Skills.Find(id);
    // A limit of 0 fits any weapon and therefore identifies none, so it is skipped. Among several
    // matches the order of ListNewbieAttackSkill decides.
    if (skill && skill->WeaponLimit != 0 && skill->WeaponLimit == weapon.item->Category) return skill;
  }
  return nullptr;
}

// A skill the role has not learnt counts as not cooling down; LeaderUseSkill refuses it afterwards
// for its missing data.
bool SkillManager::IsSkillCooldown(int skillID) {
  const SkillData* skill = LearntSkill(skillID);
  return skill && IsCooldown(*skill);
}

bool SkillManager::IsSkillNoNeedTarget(const SkillDataEx& skillData) {
  // The explicit flag and kind 4 win over the target type. After them kind 5 needs a target even
  // for "self", while kind 2 with "self" needs none.
  if (skillData.IsSkillNoTarget || TypeOf(skillData) == kTypeNeverTarget) return true;
  const std::string& t = skillData.TargetType;
  return TypeOf(skillData) != kTypeAlwaysTarget && t != "enemy" && t != "ally" && t != "revivable";
}

std::int64_t SkillManager::GetSkillCooldown(const SkillDataEx& skillData, int level) {
  std::optional<std::int32_t> steps = FirstValue(LevelBag(skillData, level), MAGIC_ATTRIB::magic_skill_mintimepercast_v);
  // The attribute counts steps of 1/18 second and the result is in milliseconds: 18 steps give
  // 1000, 1 step gives 55 with the fraction dropped. Widening comes before the multiplication,
  // since a large count times 1000 exceeds 32 bits.
  return steps ? std::int64_t{*steps} * 1000 / 18 : 0;
}

bool SkillManager::ValidateUseSkill(const SkillDataEx& skillData, bool notification) {
  // The first failing check supplies the single notice, so the order of kind, weapon and faction
  // decides what the user reads.
  if (TypeOf(skillData) == kTypeUnusable) return Fail("Kỹ năng này không thể sử dụng!", notification);
  const RoleData& role = Role();
  if (std::string why = WeaponMismatch(skillData, role); !why.empty()) return Fail(why, notification);
  if (std::string why = FactionMismatch(skillData, role); !why.empty()) return Fail(why, notification);
  return true;
}

bool SkillManager::IsAbleToUseSkill(const SkillDataEx& skillData, int level, bool notification) {
  const PropertyDictionary* bag = LevelBag(skillData, level);
  if (!bag) return Fail("Dữ liệu kỹ năng bị lỗi!", notification);
  // A level without a cost attribute is free, but a level without any bag was refused above. A
  // balance equal to the cost is enough. Cost comes before weapon and faction, so its notice wins
  // when several fail.
  if (std::optional<std::int32_t> cost = FirstValue(bag, MAGIC_ATTRIB::magic_skill_cost_v)) {
    const RoleData& role = Role();
    switch (skillData.SkillCostType) {
      case 2:
        if (role.currentstamina() < *cost) return Fail("Thể lực không đủ!", notification);
        break;
      case 1:
        if (role.currentmp() < *cost) return Fail("Nội lực không đủ!", notification);
        break;
      case 0:
        if (role.currenthp() < *cost) return Fail("Sinh lực không đủ!", notification);
        break;
      default:
        break;
    }
  }
  return ValidateUseSkill(skillData, notification);
}

bool SkillManager::IsValidTarget(const std::shared_ptr<GSprite>& target, bool targetMustBeEnemy, bool targetMustAlive) {
  if (!target) return false;
  // Both flags are compared for equality, not treated as minimum demands: passing false for both
  // accepts a dead sprite that cannot be attacked and rejects a living enemy.
  if (Alive(target) != targetMustAlive) return false;
  return RBGlobal::CanAttack(*target) == targetMustBeEnemy;
}

namespace {

// Every registered attackable living sprite with its distance, nearest first (ties keep registry
// order).
std::vector<std::pair<double, std::shared_ptr<GSprite>>> EnemiesByDistance(const GSprite& sprite) {
  std::vector<std::pair<double, std::shared_ptr<GSprite>>> byDistance;
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return byDistance;
  std::vector<std::shared_ptr<GSprite>> found = registry->FindObjects<GSprite>(nullptr);
  byDistance.reserve(found.size());
  for (auto& s : found) {
    // std::move is a mere cast here; the pointer is emptied inside emplace_back, after Distance
    // has read it, whatever the order of evaluation of the arguments.
    if (SkillManager::IsValidTarget(s, true, true)) byDistance.emplace_back(Distance(sprite, *s), std::move(s));
  }
  // Real distances: a truncated difference would be no strict weak order.
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return byDistance;
}

}  // namespace

// Has no distance limit, so it also returns enemies beyond FindEnemyRange.
std::vector<std::shared_ptr<GSprite>> SkillManager::FindNearestEnemies(const GSprite& sprite) {
  std::vector<std::shared_ptr<GSprite>> found;
  for (auto& entry : EnemiesByDistance(sprite)) found.push_back(std::move(entry.second));
  return found;
}

// One pass over the registry: the nearest accepted enemy within FindEnemyRange, the first in
// registry order of equal distances, as the sorted list would give; only the few within a range
// are sorted, for the automatic fight's order.
std::shared_ptr<GSprite> SkillManager::FindNearestEnemy(const GSprite& sprite, const TargetPredicate& predicate,
                                                        int MaxRanger) {
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return nullptr;
  auto accepted = [&predicate](const std::shared_ptr<GSprite>& s) { return !predicate || predicate(s); };
  std::vector<std::pair<double, std::shared_ptr<GSprite>>> inRange;
  std::shared_ptr<GSprite> nearest;
  double best = 0;
  for (std::shared_ptr<GSprite>& s : registry->FindObjects<GSprite>(nullptr)) {
    if (!IsValidTarget(s, true, true)) continue;
    const double distance = Distance(sprite, *s);
    // A MaxRanger of -1 means no range. The copy must be stored before the block below, which may
    // move s away. The predicate is left for later, after the automatic fight's order is known.
    if (MaxRanger != -1 && distance <= MaxRanger) inRange.emplace_back(distance, s);
    // The strict comparison keeps the first of equal distances, and the predicate comes last so
    // that it runs just for candidates that would win.
    if (distance <= FindEnemyRange && (!nearest || distance < best) && accepted(s)) {
      best = distance;
      nearest = std::move(s);
    }
  }
  if (!inRange.empty()) {
    std::stable_sort(inRange.begin(), inRange.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<GSprite>> near;
    near.reserve(inRange.size());
    for (auto& entry : inRange) near.push_back(std::move(entry.second));
    // AutoFightOrder works on a copy, so near keeps its distance order when nullopt comes back.
    if (auto ordered = AutoFightOrder(sprite, near)) near = std::move(*ordered);
    for (const auto& s : near) {
      if (accepted(s)) return s;
    }
  }
  // Also reached when nobody in range was accepted, so the result can lie beyond MaxRanger, though
  // within FindEnemyRange.
  return nearest;
}

bool SkillManager::LeaderUseSkill(int skillID, bool findNearestTarget, bool ignoreTarget, bool silentMode,
                                  bool isSubPhrase) {
  // A true result means that a request left or a chase began, not that the skill took effect.
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (!leader) {
    IsWaitingToUseSkill = false;
    return false;
  }
  if (leader->IsDeath) return Refuse("Các hạ đã tử nạn, không thể sử dụng kỹ năng!", silentMode);
  if (Global::Data->StallDataItem) return Refuse("Trong trạng thái bán hàng không thể sử dụng kỹ năng!", silentMode);
  if (!leader->IsReadyToMove()) return false;
  // A press while a request is pending ends here too, and clears the flag.
  if (!RBGlobal::FinishedUseSkillAction()) {
    IsWaitingToUseSkill = false;
    return false;
  }
  if (IsWaitingToUseSkill) return false;
  std::shared_ptr<GSprite> waitingFor = LastWaitingTarget.lock();
  // A repeated press for the skill and target already being chased is dropped, so the chase goes
  // on instead of being stopped and restarted below. The null test matters because two expired
  // targets would compare equal.
  if (skillID == CurrentWaitingSkillID && waitingFor && waitingFor == SelectedTarget.lock() && leader->IsMoving)
    return false;
  if (!leader->CanDoLogic())
    return Refuse("Bạn đang trong trạng thái bị khống chế, không thể sử dụng kỹ năng!", silentMode);

  // Placed after the refusals by state, so those do not interrupt a walk; the refusals that follow
  // leave the leader halted.
  RBLeaderMovingManager::StopMoveImmediately(true, true);
  AutoPathManager::Instance()->StopAutoPath();
  RBAutoFightManager::StopAutoFireCamp();
  RBAutoFightManager::StopAutoSell();

  const SkillDataEx* skill = Loader::Skills.Find(skillID);
  if (!skill) return Refuse("Kỹ năng không tồn tại!", silentMode);
  if (IsSkillCooldown(skillID)) return Refuse("Kỹ năng đang trong trạng thái phục hồi!", silentMode);
  const SkillData* learnt = LearntSkill(skillID);
  // Level 0 stands for an unlearnt skill, and LevelBag has no properties for it.
  const int level = learnt ? Level(*learnt) : 0;
  const PropertyDictionary* bag = LevelBag(*skill, level);
  if (!learnt || !bag) return Refuse("Dữ liệu kỹ năng không tồn tại!", silentMode);
  if (!IsAbleToUseSkill(*skill, level, !silentMode)) {
    IsWaitingToUseSkill = false;
    return false;
  }

  auto send = [skillID](bool noTarget) {
    IsWaitingToUseSkill = true;
    // A request that did not leave must not block taps and the joystick.
    if (RBTCPSkillManager::SendUseSkill(skillID, noTarget)) return true;
    IsWaitingToUseSkill = false;
    return false;
  };
  if (IsSkillNoNeedTarget(*skill) || ignoreTarget) return send(true);

  // The level's own radius overrides the template's.
  const int radius = FirstValue(bag, MAGIC_ATTRIB::magic_skill_attackradius).value_or(skill->AttackRadius);
  // The chase callback reads this field when it runs, so it has to be set before ChaseTarget.
  CurrentWaitingSkillID = skillID;
  // A revival turns both demands round: the target must be dead and not attackable.
  const bool mustBeEnemy = skill->TargetType != "revivable";
  const bool mustAlive = mustBeEnemy;

  auto player = [](const std::shared_ptr<GSprite>& s) { return IsOtherPlayer(s) && Alive(s); };
  auto living = [](const std::shared_ptr<GSprite>& s) { return Alive(s); };
  std::shared_ptr<GSprite> selected = SelectedTarget.lock();
  std::shared_ptr<GSprite> target;
  if (IsValidTarget(selected, mustBeEnemy, mustAlive)) {
    target = selected;
    if (!RBAutoAttackSetting::IsTrainMode) {
      // Outside train mode the nearest living player takes over from a valid selection. This
      // branch changes target alone, not SelectedTarget.
      if (std::shared_ptr<GSprite> found = FindNearestEnemy(*leader, player, -1)) target = found;
    }
  } else if (!findNearestTarget || TypeOf(*skill) == kTypeNoSearch) {
    // A revival passes the selection on even though it failed the check above; an enemy skill ends
    // in the notice below.
    target = mustBeEnemy ? nullptr : selected;
  } else {
    std::shared_ptr<GSprite> found;
    // Players are preferred at any distance within FindEnemyRange; other living enemies count when
    // no player is found. The -1 keeps the automatic fight's order out of it.
    if (!RBAutoAttackSetting::IsTrainMode) found = FindNearestEnemy(*leader, player, -1);
    if (!found) found = FindNearestEnemy(*leader, living, -1);
    if (!IsValidTarget(found, mustBeEnemy, mustAlive)) {
      SelectedTarget.reset();
      RBGlobal::AddNotification(kNoTarget);
      return false;
    }
    SelectedTarget = found;
    target = found;
  }
  if (!target) {
    SelectedTarget.reset();
    // Shown in silent mode as well, unlike the refusals above.
    RBGlobal::AddNotification(kNoTarget);
    return false;
  }

  if (mustBeEnemy) {
    if (RBAutoPetManager* pets = RBAutoPetManager::Instance()) pets->Target(target);
  }
  if (Global::Data->GameScene) Global::Data->GameScene->SetSelectTarget(target);
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->NotifyRoleFace(target->RoleID, -1, true);

  const double distance = Distance(*leader, *target);
  // The retry gets 100 units of slack for a target that moved on. With a radius of 100, a target
  // at 150 is chased on the first press but cast at on the retry, while one at 250 is chased
  // again.
  const double limit = radius + (isSubPhrase ? 100 : 0);
  if (distance > limit) {
    if (!leader->CanPositiveMove()) {
      IsWaitingToUseSkill = false;
      return false;
    }
    LastWaitingTarget = target;
    // The chase aims 20 units inside the radius, so 80 for a radius of 100. The callback clears
    // LastWaitingTarget first, because a leader still moving would otherwise have the retry
    // dropped as a repeated press. It passes silentMode as false, so the retry shows its notices.
    RBLeaderMovingManager::ChaseTarget(target, static_cast<float>(radius - 20), [findNearestTarget] {
      LastWaitingTarget.reset();
      LeaderUseSkill(CurrentWaitingSkillID, findNearestTarget, false, false, true);
    });
    return true;
  }
  // Only the retry reaches here beyond the radius: the cast goes without a target.
  if (distance > radius) SelectedTarget.reset();
  return send(false);
}

}  // namespace game
