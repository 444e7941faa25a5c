/*
 * Gives the program its numbered vocabularies and turns a member into its name, or a name into its
 * member, at run time or in constant expressions. For each vocabulary a list macro is defined,
 * expanded once with GAME_ENUM_MEMBER into the enumeration and once with GAME_ENUM_ENTRY into a
 * Names specialisation, then undefined so that the next list can reuse the macro's name. FromName
 * and NameOf are the two ways into those tables, and both walk them from front to back, so the
 * order of a list decides which of two equal values is reported. The tables are constants, so
 * there is no setup to run and no shared state to guard.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The enumerations shared by server messages, game-data files and every subsystem. Their numbers
// are part of the protocol and of the file formats, gaps, duplicates and negative values included.
//
// Each enumeration's members are listed once, in GAME_ENUM_LIST, which makes both the enumeration
// and its table of names, so the names the game-data files use cannot drift from the code.
namespace game::Enum {

// One row of a name table. It stays a plain aggregate because GAME_ENUM_ENTRY fills it with a bare
// braced pair.
template <class E>
struct NameValue {
  // Views a string literal made by the preprocessor, so it stays valid for the whole run and may
  // be kept without copying.
  std::string_view name;
  E value;
};

// Names<E>::kEntries: every member of E with its name, in declaration order.
template <class E>
struct Names;

// The member with exactly this name (letter case counts); none for a name E does not have.
template <class E>
constexpr std::optional<E> FromName(std::string_view name) {
  // A plain scan from the front. Member names cannot repeat within one enumeration, so at most one
  // row matches and the order of the list does not affect this lookup.
  for (const NameValue<E>& entry : Names<E>::kEntries) {
    if (entry.name == name) return entry.value;
  }
  // Having no match is kept apart from every number. Looking up "NONE" in Direction succeeds with
  // -1, while "Down" there gives nullopt, so a caller must test the optional and not the value.
  return std::nullopt;
}

// The name of the first member with this value; empty when no member has it.
template <class E>
constexpr std::string_view NameOf(E value) {
  // Goes in list order, which matters where two members share a number: for 32 in
  // KE_ITEM_EQUIP_DETAILTYPE the scan stops at equip_nonpet and never reaches equip_detailnum.
  // Swapping the two in the list would change the answer.
  for (const NameValue<E>& entry : Names<E>::kEntries) {
    if (entry.value == value) return entry.name;
  }
  // Reached for numbers that fall in a gap or outside the list, such as 2 in RankMode. No member
  // has an empty name, so an empty result cannot be mistaken for a match.
  return {};
}

// Turns X(LEFT, 2) into "LEFT = 2,". The comma after the last member is allowed in an enumerator
// list, so the lists need no special last item.
#define GAME_ENUM_MEMBER(name, value) name = value,
// Turns X(LEFT, 2) into {"LEFT", Type::LEFT},. The number is ignored here and taken from the
// enumeration itself, so a row cannot hold a different value from its member. Type is the alias
// that GAME_ENUM_NAMES declares, since this macro is not told which enumeration it serves.
#define GAME_ENUM_ENTRY(name, value) {#name, Type::name},
// Expands whatever GAME_ENUM_LIST means at the point of use, so it must stand after its
// enumeration and before the #undef that follows. Used later, it would find no list, or would find
// the next enumeration's list. std::to_array works out the length, so adding a member to a list
// needs no size changed here.
#define GAME_ENUM_NAMES(E)                                                                         \
  template <>                                                                                      \
  struct Names<E> {                                                                                \
    using Type = E;                                                                                \
    static constexpr auto kEntries =                                                               \
        std::to_array<NameValue<E>>({GAME_ENUM_LIST(GAME_ENUM_ENTRY)});                            \
  };

// World objects and movement.

#define GAME_ENUM_LIST(X)                                                                          \
  X(NONE, -1) X(DOWN, 0) X(DOWN_LEFT, 1) X(LEFT, 2) X(UP_LEFT, 3) X(UP, 4) X(UP_RIGHT, 5)          \
  X(RIGHT, 6) X(DOWN_RIGHT, 7) X(Count, 8)
// The values 0 to 7 go round the screen in eighth turns: down, left, up, right, with the diagonals
// between. Opposite directions are therefore four apart, as DOWN 0 and UP 4 or LEFT 2 and RIGHT 6.
// Count is 8 because it leaves out NONE, which is -1 and must not be used as an index.
enum class Direction : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Makes Names<Direction>, without which FromName and NameOf would not compile for this type. The
// table has ten rows, NONE and Count among them, so both are found by name like real directions.
GAME_ENUM_NAMES(Direction)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(None, -1) X(Down, 0) X(Down_Down_Left, 1) X(Down_Left, 2) X(Down_Up_Left, 3) X(Left, 4)        \
  X(Up_Down_Left, 5) X(Up_Left, 6) X(Up_Up_Left, 7) X(Up, 8) X(Up_Up_Right, 9)                     \
  X(Up_Right, 10) X(Up_Down_Right, 11) X(Right, 12) X(Down_Up_Right, 13) X(Down_Right, 14)         \
  X(Down_Down_Right, 15) X(Count, 16)
enum class Direction16 : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The same circle in sixteenths. Doubling a Direction from 0 to 7 gives its counterpart here:
// UP_LEFT 3 becomes Up_Left 6, and RIGHT 6 becomes Right 12. The odd values are the steps in
// between. NONE must be left out of the doubling, since -1 would become -2, which is no member.
GAME_ENUM_NAMES(Direction16)
#undef GAME_ENUM_LIST

// The start of the id range of each kind of world object.
#define GAME_ENUM_LIST(X)                                                                          \
  X(Role, 0) X(NPC, 0x7F000000) X(Monster, 0x7F010000) X(GrowPoint, 0x7F400000)                    \
  X(DynamicArea, 0x7F410000) X(GoodsPack, 0x7F420000) X(DecoBot, 0x7F430000)                       \
  X(StallBot, 0x7F440000) X(Pet, 0x7F460000) X(Max, 0x7F500000)
enum class ObjectBaseID : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// These are lower bounds, so an id has to be compared by range and not by equality. An id of
// 0x7F010005 lies at or above Monster and below GrowPoint, which makes it offset 5 in the Monster
// range, yet NameOf gives an empty name for it. The ranges differ in size: NPC spans 0x10000 ids,
// Monster 0x3F0000 and StallBot 0x20000. Max closes the Pet range and still fits a signed 32-bit
// number.
GAME_ENUM_NAMES(ObjectBaseID)
#undef GAME_ENUM_LIST

// What a world object is doing.
#define GAME_ENUM_LIST(X)                                                                          \
  X(do_none, 0) X(do_stand, 1) X(do_walk, 2) X(do_run, 3) X(do_jump, 4) X(do_skill, 5)             \
  X(do_magic, 6) X(do_attack, 7) X(do_sit, 8) X(do_hurt, 9) X(do_death, 10) X(do_idle, 11)         \
  X(do_specialskill, 12) X(do_special1, 13) X(do_special2, 14) X(do_special3, 15)                  \
  X(do_special4, 16) X(do_runattack, 17) X(do_manyattack, 18) X(do_jumpattack, 19)                 \
  X(do_revive, 20) X(do_stall, 21) X(do_movepos, 22) X(do_knockback, 23) X(do_drag, 24)            \
  X(do_rushattack, 25) X(do_runattackmany, 26) X(do_num, 27)
enum class KE_NPC_DOING : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// do_num is the count of the 27 members before it, but it is written out and not computed. A new
// state at 27 needs do_num moved to 28 and the counts in the test changed with it.
GAME_ENUM_NAMES(KE_NPC_DOING)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(None, 0) X(FightStand, 1) X(NormalStand, 2) X(Walk, 3) X(Run, 4) X(Wound, 5) X(Die, 6)         \
  X(NormalAttack, 7) X(CritAttack, 8) X(Magic, 9) X(Sit, 10) X(Jump, 11) X(RunAttack, 12)
enum class PlayerActionType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The numbers run from 0 to 12 without a closing count member, so the last usable value is
// RunAttack itself.
GAME_ENUM_NAMES(PlayerActionType)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(None, 0) X(FightStand, 1) X(NormalStand, 2) X(Wound, 3) X(Run, 4)                              \
  X(NormalAttack, 5) X(CritAttack, 6) X(Die, 7) X(RunAttack, 8)
enum class MonsterActionType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Shares most of its names with PlayerActionType but not the numbers: 7 is Die here and
// NormalAttack there, while Run is 4 in both. Casting from one to the other would silently change
// the action. Convert by name or with an explicit mapping.
GAME_ENUM_NAMES(MonsterActionType)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X) X(City, 0) X(Village, 1) X(Faction, 2) X(Fight, 3)
enum class MapType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Zero is a real kind of map, City, so a zero-initialised field cannot be told from one that was
// set to City.
GAME_ENUM_NAMES(MapType)
#undef GAME_ENUM_LIST

// Roles.

#define GAME_ENUM_LIST(X) X(NONE, -1) X(MALE, 0) X(FEMALE, 1)
enum class Sex : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The unset value is -1 and zero means MALE, so a field that should start as unknown has to be set
// to NONE explicitly.
GAME_ENUM_NAMES(Sex)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(NONE, 0) X(METAL, 1) X(WOOD, 2) X(WATER, 3) X(FIRE, 4) X(EARTH, 5) X(COUNT, 6)
enum class Elemental : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// COUNT includes NONE here, unlike Direction's Count. There are five elements, 1 to 5, and an
// array of COUNT entries can be indexed directly by the value, with slot 0 for NONE.
GAME_ENUM_NAMES(Elemental)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(None, 0) X(Injury, 1) X(Weak, 2) X(Stun, 3) X(Slow, 4) X(Burn, 5) X(Knockback, 6)              \
  X(Freeze, 7) X(Panic, 8) X(Blind, 9)
enum class ElementState : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Numbered apart from KE_STATE, although several names look alike: Stun is 3 here and emSTATE_STUN
// is 6, while Burn and emSTATE_BURN are both 5. A cast between the two would be right for some
// states and wrong for others.
GAME_ENUM_NAMES(ElementState)
#undef GAME_ENUM_LIST

// Combat states; each range is marked by its begin and end members.
#define GAME_ENUM_LIST(X)                                                                          \
  X(emSTATE_INVALID, -1) X(emSTATE_BEGIN, 0) X(emSTATE_SERISE_BEGIN, 1) X(emSTATE_HURT, 2)         \
  X(emSTATE_WEAK, 3) X(emSTATE_SLOWALL, 4) X(emSTATE_BURN, 5) X(emSTATE_STUN, 6)                   \
  X(emSTATE_SERISE_END, 7) X(emSTATE_SPECIAL_BEGIN, 8) X(emSTATE_FIXED, 9)                         \
  X(emSTATE_PALSY, 10) X(emSTATE_SLOWRUN, 11) X(emSTATE_FREEZE, 12) X(emSTATE_CONFUSE, 13)         \
  X(emSTATE_KNOCK, 14) X(emSTATE_DRAG, 15) X(emSTATE_SILENCE, 16) X(emSTATE_ZHICAN, 17)            \
  X(emSTATE_FLOAT, 18) X(emSTATE_SPECIAL_END, 19) X(emSTATE_NUM, 20) X(emSTATE_POISON, 21)         \
  X(emSTATE_HIDE, 22) X(emSTATE_SHIELD, 23) X(emSTATE_SUDDENDEATH, 24)                             \
  X(emSTATE_IGNORETRAP, 25) X(emSTATE_ALLNUM, 26)
enum class KE_STATE : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The begin and end members are not states themselves, so a range test must exclude both ends: 2
// to 6 lie inside the first range and 9 to 18 inside the special one. emSTATE_NUM is 20 but does
// not cover the whole list, because emSTATE_POISON to emSTATE_IGNORETRAP follow it as 21 to 25. A
// table indexed by any state needs emSTATE_ALLNUM entries, 26.
GAME_ENUM_NAMES(KE_STATE)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(Peace, 0) X(Team, 1) X(Guild, 2) X(All, 3) X(Moral, 4) X(Custom, 5) X(Server, 6)               \
  X(Count, 7)
enum class PKMode : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Count is 7, one past Server, so a mode received as a number is in range when it is at least 0
// and below Count.
GAME_ENUM_NAMES(PKMode)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(Member, 0) X(Master, 1) X(ViceMaster, 2) X(Ambassador, 3) X(Elite, 4) X(Count, 5)
enum class GuildRank : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The numbers are not an order of seniority: Member is 0, Master 1, ViceMaster 2 and Elite 4.
// Rights should be decided by naming ranks, not by comparing with less or greater.
GAME_ENUM_NAMES(GuildRank)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X) X(Member, 0) X(Master, 1) X(ViceMaster, 2) X(Count, 3)
enum class FamilyRank : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The first three ranks have the same numbers as in GuildRank, but 3 is the count here and
// Ambassador there, so the two types cannot stand in for each other.
GAME_ENUM_NAMES(FamilyRank)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X) X(BacKhoa, 0) X(Bac, 1) X(Dong, 2) X(DongKhoa, 3)
enum class MoneyType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// All four values are real kinds, and none of them means "no money"; a zero-initialised field
// already reads as BacKhoa.
GAME_ENUM_NAMES(MoneyType)
#undef GAME_ENUM_LIST

// Ranking lists; no member has the values 2 or 6 to 10.
#define GAME_ENUM_LIST(X)                                                                          \
  X(CapDo, 0) X(TaiPhu, 1) X(Sorvel, 3) X(LienDau, 4) X(UyDanh, 5) X(ThieuLam, 11)                 \
  X(ThienVuong, 12) X(DuongMon, 13) X(NguDoc, 14) X(NgaMy, 15) X(ThuyYen, 16)                      \
  X(CaiBang, 17) X(ThienNhan, 18) X(VoDang, 19) X(ConLon, 20) X(MinGiao, 21) X(DoanThi, 22)
enum class RankMode : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// A loop over the numbers 0 to 22 would meet six that have no member. Walking
// Names<RankMode>::kEntries visits just the 17 real lists.
GAME_ENUM_NAMES(RankMode)
#undef GAME_ENUM_LIST

// Skills and combat.

#define GAME_ENUM_LIST(X) X(Passive, 0) X(Buff, 1) X(Attack, 2)
enum class SkillType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Passive is 0, so there is no value for an unknown type and a zero-initialised field reads as
// Passive.
GAME_ENUM_NAMES(SkillType)
#undef GAME_ENUM_LIST

// The outcome of one hit.
#define GAME_ENUM_LIST(X) X(None, 0) X(Miss, 1) X(Adjust, 2) X(Immune, 3) X(Normal, 4) X(Crit, 5)
enum class SkillResult : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Miss, Adjust and Immune are 1 to 3 here, while DamageType has DODGE, ADJUST and IMMUNE at 5 to
// 7, so going from an outcome to its text takes a mapping and not a cast.
GAME_ENUM_NAMES(SkillResult)
#undef GAME_ENUM_LIST

// Kinds of floating combat text.
#define GAME_ENUM_LIST(X)                                                                          \
  X(PET_DAMAGE_DEALT, 0) X(PET_CRIT_DAMAGE_DEALT, 1) X(DAMAGE_DEALT, 2)                            \
  X(CRIT_DAMAGE_DEALT, 3) X(DAMAGE_TAKEN, 4) X(DODGE, 5) X(ADJUST, 6) X(IMMUNE, 7)
enum class DamageType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// For damage dealt, the critical kind is one above the normal kind: 0 and 1 for the pet, 2 and 3
// otherwise. DAMAGE_TAKEN has no critical partner, since 5 is DODGE, so adding one does not work
// there.
GAME_ENUM_NAMES(DamageType)
#undef GAME_ENUM_LIST

// Whether a skill can be used, and why not when it cannot.
#define GAME_ENUM_LIST(X)                                                                          \
  X(None, 0) X(Caster_Is_Null, 1) X(Target_Not_In_Range, 2) X(Not_Enough_Mana, 3)                  \
  X(No_Corresponding_Skill_Found, 4) X(Passive_Skill_Can_Not_Be_Used, 5)                           \
  X(Skill_Is_Cooldown, 6) X(No_Target_Found, 7) X(Bullet_Data_Not_Found, 8)                        \
  X(Can_Not_Attack_Peace_Target, 9) X(Caster_Is_Dead, 10) X(Can_Not_Fly_This_Time, 11)             \
  X(Can_Not_Use_Skill_While_Being_Locked, 12) X(Can_Not_Use_Skill_While_Riding, 13)                \
  X(Unsuitable_Weapon, 14) X(Unsuitable_Faction, 15) X(Unsuitable_Route, 16)                       \
  X(Not_Enough_Life, 17) X(Not_Enough_Stamina, 18) X(Can_Not_Use_Skill, 19)                        \
  X(Not_Enough_Buff, 20) X(Success, 21)
enum class UseSkillResult : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Success is the last value, 21, and 0 is None, so a test against zero says nothing about success.
// Compare with Success itself. A new reason for refusal can take 22 without moving the numbers
// already in use.
GAME_ENUM_NAMES(UseSkillResult)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(HAND, 0) X(DART, 1) X(MACE, 2) X(BLADE, 3) X(SWORD, 4) X(SPEAR, 5) X(STAFF, 6)
enum class WeaponType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Unrelated in number to KE_EQUIP_WEAPON_CATEGORY: SWORD is 4 here and 12 there, and HAND is 0
// here and 11 there.
GAME_ENUM_NAMES(WeaponType)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X) X(None, 0) X(Buff, 1) X(CastEffect, 2)
enum class EffectType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Zero means no effect, so a zero-initialised field starts out as None.
GAME_ENUM_NAMES(EffectType)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(Self, 0) X(Enemy, 1) X(Teammate, 2) X(PeacePlayer, 3) X(EnemyMonster, 4) X(EnemyPlayer, 5)
enum class BuffTargetType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Plain numbers and not bit flags: 3 is PeacePlayer, not Enemy and Teammate combined. One value
// names one kind of target.
GAME_ENUM_NAMES(BuffTargetType)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X) X(AddProperties, 0)
enum class BuffEffectType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// With a single member at 0, a zero-initialised field is already AddProperties and cannot express
// "no effect".
GAME_ENUM_NAMES(BuffEffectType)
#undef GAME_ENUM_LIST

// Items.

#define GAME_ENUM_LIST(X)                                                                          \
  X(item_equip_general, 1) X(item_equip_purple, 2) X(item_equip_BoundMoney, 3)                     \
  X(item_equip_green, 4) X(item_pet_equip, 7) X(item_medicine, 17) X(item_script, 18)              \
  X(item_skill, 19) X(item_quest, 20) X(item_extbag, 21) X(item_stuff, 22) X(item_plan, 23)
enum class KE_ITEM_GENRE : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Numbering starts at 1 and leaves out 5, 6 and 8 to 16. ItemData tests these numbers as literals:
// 1 to 4 count as equipment, 17 as medicine and 18 as a script item. Any change to them has to be
// made there too. item_pet_equip, 7, falls outside the equipment range.
GAME_ENUM_NAMES(KE_ITEM_GENRE)
#undef GAME_ENUM_LIST

// equip_detailnum equals the last member, not one past it.
#define GAME_ENUM_LIST(X)                                                                          \
  X(equip_meleeweapon, 1) X(equip_rangeweapon, 2) X(equip_armor, 3) X(equip_ring, 4)               \
  X(equip_necklace, 5) X(equip_amulet, 6) X(equip_boots, 7) X(equip_belt, 8)                       \
  X(equip_helm, 9) X(equip_cuff, 10) X(equip_pendant, 11) X(equip_horse, 12)                       \
  X(equip_mask, 13) X(equip_book, 14) X(equip_zhen, 15) X(equip_signet, 16)                        \
  X(equip_mantle, 17) X(equip_chop, 18) X(equip_wind, 19) X(equip_garment, 20)                     \
  X(equip_outhat, 21) X(equip_trangs, 22) X(equip_vukhipet, 23) X(equip_aopet, 24)                 \
  X(equip_nhanpet, 25) X(equip_taypet, 26) X(equip_phupet, 27) X(equip_lienpet, 28)                \
  X(equip_lungpet, 29) X(equip_giaypet, 30) X(equip_boipet, 31) X(equip_nonpet, 32)                \
  X(equip_detailnum, 32)
enum class KE_ITEM_EQUIP_DETAILTYPE : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Because details start at 1 and equip_detailnum is 32, a loop has to run up to and including it,
// and a table indexed by detail needs 33 entries. equip_nonpet must stay before equip_detailnum in
// the list, or NameOf would report the marker for 32.
GAME_ENUM_NAMES(KE_ITEM_EQUIP_DETAILTYPE)
#undef GAME_ENUM_LIST

// Worn positions.
#define GAME_ENUM_LIST(X)                                                                          \
  X(emEQUIPPOS_HEAD, 0) X(emEQUIPPOS_BODY, 1) X(emEQUIPPOS_BELT, 2)                                \
  X(emEQUIPPOS_WEAPON, 3) X(emEQUIPPOS_FOOT, 4) X(emEQUIPPOS_CUFF, 5)                              \
  X(emEQUIPPOS_AMULET, 6) X(emEQUIPPOS_RING, 7) X(emEQUIPPOS_NECKLACE, 8)                          \
  X(emEQUIPPOS_PENDANT, 9) X(emEQUIPPOS_HORSE, 10) X(emEQUIPPOS_MASK, 11)                          \
  X(emEQUIPPOS_BOOK, 12) X(emEQUIPPOS_ZHEN, 13) X(emEQUIPPOS_SIGNET, 14)                           \
  X(emEQUIPPOS_MANTLE, 15) X(emEQUIPPOS_CHOP, 16) X(emEQUIPPOS_WIND, 17)                           \
  X(emEQUIPPOS_NGOAIAO, 18) X(emEQUIPPOS_NGOAINON, 19) X(emEQUIPPOS_TRANGSUC, 20)                  \
  X(emEQUIPPOS_VUKHIPET, 21) X(emEQUIPPOS_AOPET, 22) X(emEQUIPPOS_NHANPET, 23)                     \
  X(emEQUIPPOS_TAYPET, 24) X(emEQUIPPOS_PHUPET, 25) X(emEQUIPPOS_LIENPET, 26)                      \
  X(emEQUIPPOS_LUNGPET, 27) X(emEQUIPPOS_GIAYPET, 28) X(emEQUIPPOS_BOIPET, 29)                     \
  X(emEQUIPPOS_NONPET, 30) X(emEQUIPPOS_NUM, 31)
enum class KE_EQUIP_POSITION : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// A position is not the item's detail type minus some constant: equip_helm is 9 and the head is 0,
// while equip_ring is 4 and the ring position is 7. Here emEQUIPPOS_NUM is a true count, 31 for
// the positions 0 to 30.
GAME_ENUM_NAMES(KE_EQUIP_POSITION)
#undef GAME_ENUM_LIST

// The companion's worn positions (the type's name is spelled so).
#define GAME_ENUM_LIST(X)                                                                          \
  X(emEQUIPPOS_HEAD, 200) X(emEQUIPPOS_BODY, 201) X(emEQUIPPOS_BELT, 202)                          \
  X(emEQUIPPOS_WEAPON, 203) X(emEQUIPPOS_FOOT, 204) X(emEQUIPPOS_CUFF, 205)                        \
  X(emEQUIPPOS_AMULET, 206) X(emEQUIPPOS_RING, 207) X(emEQUIPPOS_NECKLACE, 208)                    \
  X(emEQUIPPOS_PENDANT, 209) X(emEQUIPPOS_NUM, 210)
enum class KE_EQUIP_PET_POSTION : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Repeats the first ten names of KE_EQUIP_POSITION with 200 added, so emEQUIPPOS_RING is 7 there
// and 207 here. Scoped enumerations allow the shared names, but the type must be spelled out to
// pick the right one. emEQUIPPOS_NUM is the end of the range and not a size; there are ten
// positions.
GAME_ENUM_NAMES(KE_EQUIP_PET_POSTION)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(Helm, 0) X(Armor, 1) X(Belt, 2) X(Weapon, 3) X(Boot, 4) X(Cuff, 5) X(Necklace, 6)              \
  X(Ring, 7) X(Amulet, 8) X(Pendant, 9)
enum class PetEquipSlot : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Close to KE_EQUIP_PET_POSTION minus 200, but not equal to it: Necklace is 6 and Amulet 8 here,
// while 206 is the amulet and 208 the necklace there. Plain subtraction would exchange those two.
GAME_ENUM_NAMES(PetEquipSlot)
#undef GAME_ENUM_LIST

// ALL and UNLIMITED are the same value.
#define GAME_ENUM_LIST(X)                                                                          \
  X(emKEQUIP_WEAPON_CATEGORY_ALL, 0) X(emKEQUIP_WEAPON_CATEGORY_UNLIMITED, 0)                      \
  X(emKEQUIP_WEAPON_CATEGORY_MELEE, 10) X(emKEQUIP_WEAPON_CATEGORY_HAND, 11)                       \
  X(emKEQUIP_WEAPON_CATEGORY_SWORD, 12) X(emKEQUIP_WEAPON_CATEGORY_KNIFE, 13)                      \
  X(emKEQUIP_WEAPON_CATEGORY_STICK, 14) X(emKEQUIP_WEAPON_CATEGORY_SPEAR, 15)                      \
  X(emKEQUIP_WEAPON_CATEGORY_HAMMER, 16) X(emKEQUIP_WEAPON_CATEGORY_RANGE, 20)                     \
  X(emKEQUIP_WEAPON_CATEGORY_DART, 21) X(emKEQUIP_WEAPON_CATEGORY_FLYBAR, 22)                      \
  X(emKEQUIP_WEAPON_CATEGORY_ARROW, 23) X(emKEQUIP_WEAPON_CATEGORY_NUM, 30)
enum class KE_EQUIP_WEAPON_CATEGORY : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The values fall into tens: MELEE is 10 with its kinds at 11 to 16, and RANGE is 20 with its
// kinds at 21 to 23. NUM, 30, is therefore an upper bound and not the number of categories. For 0,
// NameOf reports ALL because it is listed before UNLIMITED, while FromName accepts both names.
GAME_ENUM_NAMES(KE_EQUIP_WEAPON_CATEGORY)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X)                                                                          \
  X(emEQUIP_REQ_NONE, 0) X(emEQUIP_REQ_ROUTE, 1) X(emEQUIP_REQ_LEVEL, 5)                           \
  X(emEQUIP_REQ_FACTION, 6) X(emEQUIP_REQ_SERIES, 7) X(emEQUIP_REQ_SEX, 8)
enum class KE_ITEM_REQUIREMENT : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The values jump from 1 to 5, so 2 to 4 have no name and a table indexed by requirement would
// have unused slots.
GAME_ENUM_NAMES(KE_ITEM_REQUIREMENT)
#undef GAME_ENUM_LIST

// Indices of an item's parameters.
#define GAME_ENUM_LIST(X) X(Pram_1, 0) X(Pram_2, 1) X(Pram_3, 2) X(Creator, 3) X(Max, 4)
enum class ItemPramenter : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The digit in a name is one more than the index: Pram_1 is at 0 and Pram_3 at 2. Max, 4, is the
// number of parameters, Creator included.
GAME_ENUM_NAMES(ItemPramenter)
#undef GAME_ENUM_LIST

// User interface and services.

#define GAME_ENUM_LIST(X)                                                                          \
  X(Default, -1) X(System, 0) X(System_Broad_Chat, 1) X(Guild, 2) X(Family, 3) X(Team, 4)          \
  X(Near, 5) X(Faction, 6) X(Private, 7) X(Global, 8) X(Special, 9) X(KuaFuLine, 10)               \
  X(All, 11)
enum class ChatChannel : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Default is -1 and has to be handled before a channel is used as an index. All is an ordinary
// member at 11 and not a count, so a table of the channels from 0 needs 12 entries.
GAME_ENUM_NAMES(ChatChannel)
#undef GAME_ENUM_LIST

// The main screen's function buttons that the server can switch.
#define GAME_ENUM_LIST(X)                                                                          \
  X(OpenTokenShop, 0) X(OpenSeashellCircle, 1) X(OpenWelfareFirstRecharge, 2)                      \
  X(OpenWelfare, 3) X(OpenActivityList, 4) X(OpenSystemSetting, 5) X(OpenFriendBox, 6)             \
  X(OpenGuildBox, 7) X(OpenTaskBox, 8) X(OpenBrowsePlayer, 9) X(OpenMailBox, 10)                   \
  X(OpenBag, 11) X(OpenRoleInfo, 12) X(OpenSkill, 13) X(OpenLifeSkill, 14)                         \
  X(OpenTopRanking, 15) X(OpenLuckyCircle, 16)
enum class FunctionButtonType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// There is no count member; valid buttons are 0 to 16. A number beyond that can still be cast to
// this type, and an empty result from NameOf shows that it is not a known button.
GAME_ENUM_NAMES(FunctionButtonType)
#undef GAME_ENUM_LIST

#define GAME_ENUM_LIST(X) X(Show, 0) X(Hide, 1) X(Enable, 2) X(Disable, 3) X(Hint, 4)
enum class FunctionButtonAction : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Show with Hide and Enable with Disable are two separate pairs, all given as distinct numbers, so
// one value carries one action and cannot combine two.
GAME_ENUM_NAMES(FunctionButtonAction)
#undef GAME_ENUM_LIST

// The gain texts shown at the bottom of the screen.
#define GAME_ENUM_LIST(X)                                                                          \
  X(Money, 0) X(BoundMoney, 1) X(Coupon, 2) X(Coupon_Bound, 3) X(Exp, 4) X(Gather, 5)              \
  X(Make, 6)
enum class BottomTextDecorationType : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// The first four are currencies, but their numbers are not those of MoneyType: 2 is Coupon here
// and Dong there.
GAME_ENUM_NAMES(BottomTextDecorationType)
#undef GAME_ENUM_LIST

// Month-card award results.
#define GAME_ENUM_LIST(X)                                                                          \
  X(YK_Success, 0) X(YK_CannotAward_HasNotYueKa, 1) X(YK_CannotAward_DayHasPassed, 2)              \
  X(YK_CannotAward_AlreadyAward, 3) X(YK_CannotAward_TimeNotReach, 4)                              \
  X(YK_CannotAward_BagNotEnough, 5) X(YK_CannotAward_ParamInvalid, 6)                              \
  X(YK_CannotAward_ConfigError, 7) X(YK_CannotAward_DBError, 8)
enum class YueKaError : std::int32_t { GAME_ENUM_LIST(GAME_ENUM_MEMBER) };
// Success is 0 here, the opposite of UseSkillResult, where 0 is None and Success is 21. Code
// handling both kinds of result cannot share one success test.
GAME_ENUM_NAMES(YueKaError)
#undef GAME_ENUM_LIST

#undef GAME_ENUM_NAMES
#undef GAME_ENUM_ENTRY
#undef GAME_ENUM_MEMBER

}  // namespace game::Enum
