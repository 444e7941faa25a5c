/*
 * Decides how the leader stands towards a sprite: mate, enemy, attackable or dangerous. Resolve
 * first swaps a companion or carriage for its owner, then Judge runs the rules that IsEnemy and
 * CanAttack share, and each adds its own rule only where Judge settles nothing. CanAttack also
 * asks IsEnemy first, so whatever can be attacked is an enemy. IsDangerous walks its own similar
 * ladder, weighing mainly the other player's mode. In these ladders the first matching rule wins,
 * so their order is part of the result. The inputs are global state: the role tables, the current
 * map, the duel partner and the active fights.
 */
#include <cmath>
#include <memory>
#include <optional>

#include "data/ActionSets.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/GMapData.h"
#include "world/objects/GSprite.h"

namespace game {

using Enum::PKMode;

namespace {

constexpr std::int32_t kDynamicNPC = 10;  // MonsterTypes.DynamicNPC

// Whom a rule judges: the object itself, or the owner a companion or carriage stands for.
struct Subject {
  enum class Kind { Object, OwnLeader, MissingPet, MissingCarriage } kind = Kind::Object;
  // Set only when kind is Object, so callers test kind first. It may point at the judged target
  // itself, which must then outlive the Subject.
  const GSprite* sprite = nullptr;
  std::shared_ptr<GSprite> owner;  // keeps a found owner alive while it is judged
};

Subject Resolve(const GSprite& target) {
  std::int64_t ownerID = 0;
  bool pet = false;
  if (target.PetData) {
    ownerID = target.PetData->roleid();
    pet = true;
  } else if (target.TraderCarriageData) {
    ownerID = target.TraderCarriageData->ownerid();
  } else {
    return {Subject::Kind::Object, &target, nullptr};
  }
  std::shared_ptr<RoleData> me = GData::RoleData();
  // The leader may be absent from the registry, so its id is compared first.
  if (me && me->roleid() == ownerID) return {Subject::Kind::OwnLeader, nullptr, nullptr};
  std::shared_ptr<GSprite> owner = RBGlobal::FindSpriteByID(ownerID);
  // The two kinds are kept apart because they are judged in opposite ways: a carriage without a
  // visible owner is hostile, a companion without one is not.
  if (!owner) return {pet ? Subject::Kind::MissingPet : Subject::Kind::MissingCarriage, nullptr, nullptr};
  if (owner->IsLeader()) return {Subject::Kind::OwnLeader, nullptr, nullptr};
  // Taken before the move below empties `owner`; it stays valid because the Subject then holds the
  // reference.
  const GSprite* sprite = owner.get();
  return {Subject::Kind::Object, sprite, std::move(owner)};
}

// The other player's record; none when the object is not another player.
std::shared_ptr<RoleData> OtherPlayer(const GSprite& sprite) {
  if (!Global::Data) return nullptr;
  auto it = Global::Data->OtherRoles.find(sprite.RoleID);
  return it != Global::Data->OtherRoles.end() ? it->second : nullptr;
}

bool MapAllowsPK() { return Global::CurrentMapData && Global::CurrentMapData->Setting.AllowPK; }

bool Protected(const RoleData& me, const RoleData& them) {
  // One low level shields both sides. The test is strict, so a player exactly at ProtectionLevel
  // can already fight and be fought.
  return them.level() < RBGlobal::ProtectionLevel || me.level() < RBGlobal::ProtectionLevel;
}

bool InFightWith(std::int64_t roleID) {
  // -1 stands for no duel; without the first test a sprite whose id is -1 would pass as the
  // partner.
  return (RBGlobal::ChallengePartnerID != -1 && RBGlobal::ChallengePartnerID == roleID) ||
         RBGlobal::ActiveFightWith.contains(roleID);
}

PKMode Mode(const RoleData& role) { return static_cast<PKMode>(role.pkmode()); }
bool BothCustom(const RoleData& me, const RoleData& them) {
  return Mode(me) == PKMode::Custom && Mode(them) == PKMode::Custom;
}
// Camp -1 is unset and opposes nobody: 1 against 2 is true, 1 against -1 is false.
bool OtherCamps(const RoleData& me, const RoleData& them) {
  return me.camp() != -1 && them.camp() != -1 && me.camp() != them.camp();
}
bool TeamOrGuild(PKMode mode) { return mode == PKMode::Team || mode == PKMode::Guild; }
bool Mates(const GSprite& sprite) { return RBGlobal::IsTeammate(sprite) || RBGlobal::IsGuildMate(sprite); }

bool OnSafeCell(const GSprite& sprite) {
  return RBGlobal::InSafeArea(static_cast<float>(sprite.PosX()), static_cast<float>(sprite.PosY()));
}
bool IsBot(const GSprite& sprite) {
  return sprite.SpriteType() == GSpriteTypes::Bot || sprite.SpriteType() == GSpriteTypes::StallBot;
}
bool IsDynamicNPC(const GSprite& sprite) { return sprite.MonsterData && sprite.MonsterData->monstertype() == kDynamicNPC; }

// What IsEnemy and CanAttack judge alike, before each applies its own rule: a settled answer, or
// the leader's record and, for another player, theirs.
struct Standing {
  Subject subject;
  std::shared_ptr<RoleData> me;
  std::shared_ptr<RoleData> them;  // null: not another player
  // While this is empty, `me` and `subject.sprite` are both non-null, and callers dereference them
  // without a check.
  std::optional<bool> settled;
};

// The order ranks the rules: level protection and the map's ban beat a duel, a duel beats Custom
// camps, and Custom camps beat team and guild. A duel partner who is also a teammate is therefore
// hostile.
Standing Judge(const GSprite& target) {
  Standing standing{Resolve(target), nullptr, nullptr, std::nullopt};
  const Subject& s = standing.subject;
  if (s.kind == Subject::Kind::MissingCarriage) {
    standing.settled = true;
  } else if (s.kind != Subject::Kind::Object || !(standing.me = GData::RoleData())) {
    // The condition above also loads the leader's record into `standing`, so it has to run before
    // the player branch reads it. A missing record settles as not hostile.
    standing.settled = false;
  } else if ((standing.them = OtherPlayer(*s.sprite))) {
    const RoleData &me = *standing.me, &them = *standing.them;
    if (Protected(me, them) || !MapAllowsPK()) {
      standing.settled = false;
    } else if (InFightWith(s.sprite->RoleID)) {
      standing.settled = true;
    } else if (BothCustom(me, them)) {
      // Settles both ways, before mates are asked: in Custom, teammates of camps 1 and 2 are
      // enemies, and strangers of one camp are not.
      standing.settled = OtherCamps(me, them);
    } else if (Mates(*s.sprite)) {
      standing.settled = false;
    }
  }
  // Still unsettled here are objects without a player record, such as monsters, and players whom
  // no shared rule decided.
  return standing;
}

// Cached colour: parsed while it is still white.
engine::Color CachedColor(engine::Color& cache, const char* html) {
  // Squared distance from opaque white over the four channels; the small tolerance stands in for
  // an exact float comparison.
  const float d = (cache.r - 1) * (cache.r - 1) + (cache.g - 1) * (cache.g - 1) + (cache.b - 1) * (cache.b - 1) +
                  (cache.a - 1) * (cache.a - 1);
  if (d < 1e-10f) cache = ParseHtmlColor(html).value_or(RgbaColor{}).ToColor();
  return cache;
}

}  // namespace

bool RBGlobal::InSafeArea(float x, float y) {
  const GMapData* map = Global::CurrentMapData.get();
  // NaN and infinity must go before the grid maths, because they would slip through or break the
  // comparisons and the casts to int below.
  if (!map || map->SafeAreas.empty() || !std::isfinite(x) || !std::isfinite(y)) return false;
  engine::Vector2 cell = WorldPositionToGridPosition(x, y);
  // Floored like every other cell of the map, so that a negative position is off the grid.
  const float cx = std::floor(cell.x), cy = std::floor(cell.y);
  // Compared as floats, so that a far-off position is rejected before a cast that could overflow
  // int.
  if (cx < 0 || cy < 0 || cx >= static_cast<float>(map->SafeAreas.Width()) ||
      cy >= static_cast<float>(map->SafeAreas.Height()))
    return false;
  return map->SafeAreas.Get(static_cast<int>(cx), static_cast<int>(cy)) == 1;
}

bool RBGlobal::IsTeammate(const GSprite& target) {
  Subject s = Resolve(target);
  // Also true for an owner who can't be found, so a carriage can count as a mate here and still be
  // an enemy in IsEnemy.
  if (s.kind != Subject::Kind::Object) return true;
  if (!Global::Data) return false;
  for (const RoleDataMini& mate : Global::Data->Teammates) {
    if (mate.roleid() == s.sprite->RoleID) return true;
  }
  return false;
}

bool RBGlobal::IsGuildMate(const GSprite& target) {
  Subject s = Resolve(target);
  if (s.kind != Subject::Kind::Object) return true;
  std::shared_ptr<RoleData> them = OtherPlayer(*s.sprite);
  std::shared_ptr<RoleData> me = GData::RoleData();
  if (!them || !me) return false;
  // Ids below 1 mean no guild, and two players without one would otherwise match as 0 == 0. If
  // just one has a guild, the comparison below already fails.
  if (them->guildid() < 1 && me->guildid() < 1) return false;
  return them->guildid() == me->guildid();
}

bool RBGlobal::IsEnemy(const GSprite& target) {
  // The cell is that of the target itself, not of its owner: a carriage on a safe cell is spared
  // wherever its owner stands.
  if (OnSafeCell(target) || IsBot(target)) return false;
  const Standing standing = Judge(target);
  if (standing.settled) return *standing.settled;
  const RoleData& me = *standing.me;
  if (const RoleData* them = standing.them.get()) {
    const PKMode mine = Mode(me), theirs = Mode(*them);
    if (mine == PKMode::All || theirs == PKMode::All) return true;
    // One side in Server mode is enough to make the zones decide, so the modes below are not
    // looked at.
    if (mine == PKMode::Server || theirs == PKMode::Server) return me.zoneid() != them->zoneid();
    // Mates were already ruled out in Judge, so any mix of Team and Guild left here is hostile.
    if (TeamOrGuild(mine) && TeamOrGuild(theirs)) return true;
    if (mine != PKMode::Moral && theirs != PKMode::Moral) return false;
    // Each Moral side looks at the other's PK value: a leader in Moral facing a value of 5 gets
    // true, while the leader's own value counts only if the target is in Moral.
    return (mine == PKMode::Moral && them->pkvalue() > 0) || (theirs == PKMode::Moral && me.pkvalue() > 0);
  }
  const GSprite& sprite = *standing.subject.sprite;
  const std::int32_t camp = sprite.Camp();
  if (camp == -1 || IsDynamicNPC(sprite)) return false;
  return me.camp() != camp;
}

bool RBGlobal::CanAttack(const GSprite& sprite) {
  if (OnSafeCell(sprite) || !IsEnemy(sprite)) return false;
  const Standing standing = Judge(sprite);
  // A duel or declared fight returns true here, ahead of the Peace test, so a leader at peace can
  // still strike that opponent.
  if (standing.settled) return *standing.settled;
  // IsEnemy has already found this player hostile; what remains is that a leader in Peace can't
  // strike first. A target in All is thus an enemy but not attackable.
  if (standing.them) return Mode(*standing.me) != PKMode::Peace;
  return standing.subject.sprite->Camp() != -1 && !IsDynamicNPC(*standing.subject.sprite);
}

bool RBGlobal::IsDangerous(const GSprite& target) {
  if (OnSafeCell(target) || IsBot(target)) return false;
  Subject s = Resolve(target);
  if (s.kind == Subject::Kind::MissingCarriage) return true;
  if (s.kind != Subject::Kind::Object) return false;
  std::shared_ptr<RoleData> me = GData::RoleData();
  std::shared_ptr<RoleData> them = OtherPlayer(*s.sprite);
  // Needs a player record, so monsters are not dangerous even when they are enemies.
  if (!me || !them || Protected(*me, *them) || !MapAllowsPK()) return false;
  // Duel and fight opponents show as enemies instead.
  if (InFightWith(s.sprite->RoleID)) return false;
  if (BothCustom(*me, *them)) return OtherCamps(*me, *them);
  if (Mates(*s.sprite)) return false;
  // The leader's own aggression doesn't count: with the leader in All and the target in Peace,
  // IsEnemy is true and this is false.
  const PKMode mine = Mode(*me), theirs = Mode(*them);
  if (theirs == PKMode::All) return true;
  if (theirs == PKMode::Server) return me->zoneid() != them->zoneid();
  if (TeamOrGuild(mine) && TeamOrGuild(theirs)) return true;
  return theirs == PKMode::Moral && me->pkvalue() > 0;
}

engine::Color RBGlobal::EnemyPlayerNameColor() { return CachedColor(_EnemyPlayerNameColor, "#FF5200"); }
engine::Color RBGlobal::DangerousPlayerNameColor() { return CachedColor(_DangerousPlayerNameColor, "#ff52df"); }

void RBGlobal::UpdateTeammateAttributes(const TeamMemberAttributes& teamMember) {
  if (!Global::Data) return;
  for (RoleDataMini& mate : Global::Data->Teammates) {
    // Updates the first entry with this id and stops. An unknown id changes nothing, and no entry
    // is added.
    if (mate.roleid() != teamMember.roleid()) continue;
    mate.set_mapcode(teamMember.mapcode());
    mate.set_posx(teamMember.posx());
    mate.set_posy(teamMember.posy());
    mate.set_hp(teamMember.hp());
    mate.set_maxhp(teamMember.maxhp());
    mate.set_avartaid(teamMember.avartaid());
    mate.set_factionid(teamMember.factionid());
    mate.set_level(teamMember.level());
    return;
  }
}

}  // namespace game
