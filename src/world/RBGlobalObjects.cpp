/*
 * Removes world objects, looks up sprites and the role's task entries, and turns compact role
 * records into full RoleData. Sprite searches pass a predicate to the object registry, and the
 * nearest-NPC ones then choose by distance to the leader. The record converters copy the plain
 * fields first and then add worn items to the goods list, where GetEquips can read them back by
 * position. Missing globals, such as the registry or the role data, lead to empty or null results
 * or to no action.
 */
#include <cmath>
#include <limits>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectsManager.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"

namespace game {

// With unregister false the object is still stopped and destroyed, but its registry entry stays,
// so the caller has to deal with that entry.
void RBGlobal::RemoveObject(const std::shared_ptr<IObject>& object, bool unregister) {
  if (!object) return;
  // The caller's reference may be the registry's own entry.
  std::shared_ptr<IObject> keep = object;
  // Only sprites have a movement to stop, and it is stopped while the object is still intact,
  // before Destroy.
  if (auto* sprite = dynamic_cast<GSprite*>(keep.get())) sprite->StopMove(true);
  if (unregister) {
    if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(*keep);
  }
  keep->Destroy();
}

void RBGlobal::RemoveAllObjects() {
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return;
  // Objects are destroyed directly, without the StopMove that RemoveObject gives sprites. The
  // registry is emptied in one go after the loop, so the list being walked is not edited entry by
  // entry here.
  for (const std::shared_ptr<IObject>& object : registry->GetObjects()) object->Destroy();
  registry->Clear();
}

namespace {

// A missing registry gives an empty list, so callers need no check of their own.
std::vector<std::shared_ptr<GSprite>> Sprites(const std::function<bool(const GSprite&)>& predicate) {
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return {};
  return registry->FindObjects<GSprite>(predicate);
}

// Gives null both for a sprite without the component and for a component of another type, so
// callers test a single pointer.
const Monster* MonsterView(const GSprite& sprite) { return dynamic_cast<const Monster*>(sprite.ComponentMonster()); }

// Returns null without a leader, even when there are candidates, and also for an empty list.
std::shared_ptr<GSprite> NearestToLeader(const std::vector<std::shared_ptr<GSprite>>& sprites) {
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (!leader) return nullptr;
  std::shared_ptr<GSprite> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const auto& sprite : sprites) {
    double d = std::hypot(static_cast<double>(sprite->PosX()) - leader->PosX(),
                          static_cast<double>(sprite->PosY()) - leader->PosY());
    // The strict comparison keeps the earlier sprite on a tie: distances 5, 3, 3 choose the
    // second.
    if (d < bestDistance) {
      bestDistance = d;
      best = sprite;
    }
  }
  return best;
}

}  // namespace

std::shared_ptr<GSprite> RBGlobal::FindSpriteByID(std::int64_t roleID) {
  // The search collects all matches and takes the first, so a duplicate id resolves to whichever
  // the registry lists first.
  auto found = Sprites([roleID](const GSprite& s) { return s.RoleID == roleID; });
  return found.empty() ? nullptr : found.front();
}

std::vector<std::shared_ptr<GSprite>> RBGlobal::FindSpritesByResID(int resID) {
  return Sprites([resID](const GSprite& s) {
    // The resource id is read from the Monster view, so sprites without one are left out. The
    // sprite type is not tested, unlike in FindNearestNPCByResID.
    const Monster* view = MonsterView(s);
    return view && view->StaticID == resID;
  });
}

std::shared_ptr<GSprite> RBGlobal::FindNearestNPCByResID(int resID) {
  return NearestToLeader(Sprites([resID](const GSprite& s) {
    const Monster* view = MonsterView(s);
    return s.SpriteType() == GSpriteTypes::NPC && view && view->StaticID == resID;
  }));
}

std::shared_ptr<GSprite> RBGlobal::FindNearestNPCByName(std::string_view name) {
  return NearestToLeader(Sprites([name](const GSprite& s) {
    // Matching by name needs no Monster view; the comparison is exact, including case.
    return s.SpriteType() == GSpriteTypes::NPC && s.RoleName() == name;
  }));
}

std::map<Enum::KE_EQUIP_POSITION, GoodsData> RBGlobal::GetEquips(const RoleData& role) {
  std::map<Enum::KE_EQUIP_POSITION, GoodsData> worn;
  // A worn item's Using is its position, 0 to 30; a bag item's is anything else.
  for (const GoodsData& item : role.goodsdatalist()) {
    // The map holds copies, so changing them leaves the role as it was. If two items claim the
    // same position, the later one in the list replaces the earlier.
    if (item.using_() >= 0 && item.using_() <= 30) worn[static_cast<Enum::KE_EQUIP_POSITION>(item.using_())] = item;
  }
  return worn;
}

namespace {

// A worn item of a converted record; nothing when the template is unknown.
GoodsData* Wear(RoleData& role, int itemID, Enum::KE_EQUIP_POSITION at) {
  // The template is looked up before anything is added, so an unknown id leaves the goods list
  // unchanged.
  const ItemData* item = Loader::Items.Find(itemID);
  if (!item) return nullptr;
  GoodsData* goods = role.add_goodsdatalist();
  goods->set_goodsid(item->ItemID);
  goods->set_gcount(1);
  // A default for all worn items; WearWeapon overwrites it through the returned pointer, which
  // refers to the entry inside the role's own list.
  goods->set_forge_level(0);
  goods->set_using_(static_cast<int>(at));
  return goods;
}

// A template because RoleDataMini and DecoBotData are separate message types that offer the same
// three weapon getters.
template <class Compact>
void WearWeapon(RoleData& role, const Compact& from) {
  if (GoodsData* weapon = Wear(role, from.weaponid(), Enum::KE_EQUIP_POSITION::emEQUIPPOS_WEAPON)) {
    weapon->set_forge_level(from.weaponenhancelevel());
    weapon->set_series(from.weaponseries());
  }
}

}  // namespace

std::shared_ptr<RoleData> RBGlobal::RoleDataMiniToRoleData(const RoleDataMini* mini) {
  // A record without its role id would be stored under 0.
  if (!mini || !mini->has_roleid()) return nullptr;
  const RoleDataMini& m = *mini;
  auto r = std::make_shared<RoleData>();
  r->set_zoneid(m.zoneid());
  r->set_roleid(m.roleid());
  r->set_rolename(m.rolename());
  r->set_rolesex(m.rolesex());
  r->set_factionid(m.factionid());
  r->set_level(m.level());
  r->set_posx(m.posx());
  r->set_posy(m.posy());
  r->set_movespeed(m.movespeed());
  r->set_attackspeed(m.attackspeed());
  r->set_castspeed(m.castspeed());
  *r->mutable_bufferdatalist() = m.bufferdatalist();
  r->set_mapcode(m.mapcode());
  r->set_isriding(m.isriding());
  r->set_pkmode(m.pkmode());
  r->set_pkvalue(m.pkvalue());
  r->set_camp(m.camp());
  r->set_stallname(m.stallname());
  r->set_title(m.title());
  r->set_guildtitle(m.guildtitle());
  r->set_totalvalue(m.totalvalue());
  // These four ids are stored here as plain fields and are also worn as goods below. An id without
  // an item template therefore still reaches the role, but adds no goods entry.
  r->set_windid(m.windid());
  r->set_garmentid(m.garmentid());
  r->set_outhatid(m.outhatid());
  r->set_trangsucid(m.trangsucid());
  r->set_guildid(m.guildid());
  r->set_familyid(m.familyid());
  r->set_guildrank(m.guildrank());
  r->set_familyrank(m.familyrank());
  r->set_officerank(m.officerank());
  r->set_hidewind(m.hidewind());
  r->set_hidegarment(m.hidegarment());
  r->set_hideouthat(m.hideouthat());
  r->set_hidetrangsuc(m.hidetrangsuc());
  r->set_valuteprops(m.valuteprops());
  r->set_selfcurrenttitleid(m.selfcurrenttitleid());
  r->set_teamid(m.teamid());
  // Several fields change their name on the way from here on: routeid becomes subid, currentdir
  // becomes roledirection, and avartaid becomes rolepic.
  r->set_subid(m.routeid());
  r->set_roledirection(m.currentdir());
  r->set_currenthp(m.hp());
  r->set_maxhp(m.maxhp());
  r->set_rolepic(m.avartaid());
  r->set_teamleaderroleid(m.teamleaderid());
  r->set_specialtitleid(m.specialtitle());
  using enum Enum::KE_EQUIP_POSITION;
  // The goods list is still empty at this point, and each call adds at most one entry, each at a
  // different position.
  WearWeapon(*r, m);
  Wear(*r, m.armorid(), emEQUIPPOS_BODY);
  Wear(*r, m.helmid(), emEQUIPPOS_HEAD);
  Wear(*r, m.mantleid(), emEQUIPPOS_MANTLE);
  Wear(*r, m.horseid(), emEQUIPPOS_HORSE);
  Wear(*r, m.maskid(), emEQUIPPOS_MASK);
  Wear(*r, m.windid(), emEQUIPPOS_WIND);
  Wear(*r, m.garmentid(), emEQUIPPOS_NGOAIAO);
  Wear(*r, m.outhatid(), emEQUIPPOS_NGOAINON);
  Wear(*r, m.trangsucid(), emEQUIPPOS_TRANGSUC);
  return r;
}

// Fields not set here keep their message defaults. As with RoleDataMini, a null record or one
// without a role id gives null.
std::shared_ptr<RoleData> RBGlobal::DecoBotDataToRoleData(const DecoBotData* bot) {
  if (!bot || !bot->has_roleid()) return nullptr;
  const DecoBotData& b = *bot;
  auto r = std::make_shared<RoleData>();
  r->set_roleid(b.roleid());
  r->set_rolename(b.rolename());
  r->set_rolesex(b.sex());
  r->set_posx(b.posx());
  r->set_posy(b.posy());
  *r->mutable_bufferdatalist() = b.buffs();
  r->set_title(b.title());
  r->set_movespeed(b.movespeed());
  r->set_attackspeed(b.atkspeed());
  r->set_castspeed(b.castspeed());
  // No hit points are read from the bot record; equal current and maximum values make it appear at
  // full health.
  r->set_currenthp(1000);
  r->set_maxhp(1000);
  r->set_isriding(false);
  using enum Enum::KE_EQUIP_POSITION;
  WearWeapon(*r, b);
  Wear(*r, b.armorid(), emEQUIPPOS_BODY);
  Wear(*r, b.helmid(), emEQUIPPOS_HEAD);
  Wear(*r, b.mantleid(), emEQUIPPOS_MANTLE);
  // Riding follows from the horse item really being added, so a horse id without a template leaves
  // the bot on foot.
  if (Wear(*r, b.horseid(), emEQUIPPOS_HORSE)) r->set_isriding(true);
  Wear(*r, b.windid(), emEQUIPPOS_WIND);
  Wear(*r, b.garmentid(), emEQUIPPOS_NGOAIAO);
  Wear(*r, b.outhatid(), emEQUIPPOS_NGOAINON);
  return r;
}

// Returns the first match as a pointer into the role's own list: writes change the role, and the
// pointer must not be used after that entry is removed.
NPCTaskState* RBGlobal::FindTaskByNPCResID(int npcResID) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return nullptr;
  for (NPCTaskState& state : *role->mutable_npctaskstatelist()) {
    if (state.npcid() == npcResID) return &state;
  }
  return nullptr;
}

// Matches by dbid, under the same pointer rule as FindTaskByNPCResID.
TaskData* RBGlobal::GetTaskData(int dbID) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return nullptr;
  for (TaskData& task : *role->mutable_taskdatalist()) {
    if (task.dbid() == dbID) return &task;
  }
  return nullptr;
}

void RBGlobal::ShowNPCTaskState(GSprite& sprite, int state) {
  // A sprite whose component is not a Monster, or that has none, is silently left alone.
  if (auto* view = dynamic_cast<Monster*>(sprite.ComponentMonster())) view->TaskState = state;
}

void RBGlobal::HideNPCTaskState(GSprite& sprite) {
  // Hiding is simply state 0, the same as calling ShowNPCTaskState with 0.
  if (auto* view = dynamic_cast<Monster*>(sprite.ComponentMonster())) view->TaskState = 0;
}

}  // namespace game
