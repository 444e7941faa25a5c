/*
 * Applies the server's changes of names, titles, ranks, repute, mount and prestige to the client's
 * records, then refreshes whatever shows them. Registration ties each command to a handler that
 * takes either a parsed record or text fields. A handler finds the record, by role id where the
 * command names one, writes it, and then updates the character in the scene and the open window,
 * either of which may be absent. The record is written first because redraw calls such as
 * UpdateName take no value and rely on what is stored.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/hud/UIRolePart.h"
#include "ui/screen/PlayZone.h"
#include "world/objects/Character.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Gives null when there is no game data or the id is unknown. It uses find because operator[]
// would insert an empty entry for an unknown id.
std::shared_ptr<MonsterData> MonsterRecord(std::int64_t roleID) {
  if (!Global::Data) return nullptr;
  auto it = Global::Data->SystemMonsters.find(roleID);
  return it == Global::Data->SystemMonsters.end() ? nullptr : it->second;
}

// A missing sprite and a component of another type both come out as null, so callers need a single
// test. The raw pointer carries no ownership.
Character* CharacterOf(const std::shared_ptr<GSprite>& sprite) {
  return sprite ? dynamic_cast<Character*>(sprite->ComponentCharacter()) : nullptr;
}

// The same for monsters: null covers both a missing sprite and a missing or different component.
Monster* MonsterOf(const std::shared_ptr<GSprite>& sprite) {
  return sprite ? dynamic_cast<Monster*>(sprite->ComponentMonster()) : nullptr;
}

// Another player's new name; the by-name table follows it.
void RenameOther(const std::shared_ptr<RoleData>& role, const std::string& name) {
  // The old key is built from the name still in the record, so this lookup has to come before
  // set_rolename. Afterwards the old entry could no longer be found.
  auto& byName = Global::Data->OtherRolesByName;
  auto old = byName.find(Global::FormatRoleName(*role, role->rolename()));
  // The entry is erased only if it belongs to this role; another player filed under the same key
  // keeps theirs.
  if (old != byName.end() && old->second == role) byName.erase(old);
  role->set_rolename(name);
  // An entry already filed under the new name is replaced, so the role renamed last holds the key.
  byName[Global::FormatRoleName(*role, name)] = role;
}

// Tries the leader, then other players, then monsters, and an id found in none of them changes
// nothing. The record is renamed even when its sprite is not in the scene. Only the leader's name
// goes to the role panel.
void ReceiveNameChanged(PlayZone& zone, G2C_RoleNameChanged& changed) {
  std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(changed.roleid());
  const std::string& name = changed.rolename();
  if (std::shared_ptr<RoleData> leader = GData::LeaderRecord(changed.roleid())) {
    leader->set_rolename(name);
    if (Character* view = CharacterOf(sprite)) view->UpdateName();
    if (UIRolePart* panel = zone.UIRolePart.Get()) panel->SetRoleName(name);
  } else if (std::shared_ptr<RoleData> other = GData::OtherRoleRecord(changed.roleid())) {
    RenameOther(other, name);
    if (Character* view = CharacterOf(sprite)) view->UpdateName();
  } else if (std::shared_ptr<MonsterData> monster = MonsterRecord(changed.roleid())) {
    monster->set_rolename(name);
    if (Monster* view = MonsterOf(sprite)) view->UpdateName();
  }
}

// Players get both the title and the guild title, while for a monster only the title is taken.
void ReceiveTitleChanged(PlayZone&, G2C_RoleTitleChanged& changed) {
  std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(changed.roleid());
  if (std::shared_ptr<RoleData> role = GData::KnownRole(changed.roleid())) {
    role->set_title(changed.title());
    role->set_guildtitle(changed.guildtitle());
    if (Character* view = CharacterOf(sprite)) {
      view->UpdateGuildTitle();
      view->UpdateTitle();
    }
  } else if (std::shared_ptr<MonsterData> monster = MonsterRecord(changed.roleid())) {
    monster->set_title(changed.title());
    if (Monster* view = MonsterOf(sprite)) view->UpdateTitle();
  }
}

// Field 1 is the value in hundreds; the product is kept in 64 bits.
void ReciveRoleValueChanged(PlayZone& zone, const FieldView& fields) {
  // Both fields are read before anything is written, so a text like "7:x" leaves the old value in
  // place.
  const int roleID = fields.Number(0);
  // Widening comes before the multiplication: 30000000 * 100 is 3000000000, more than a 32-bit int
  // can hold.
  const std::int64_t value = std::int64_t{fields.Number(1)} * 100;
  std::shared_ptr<RoleData> role = GData::KnownRole(roleID);
  if (!role) return;
  role->set_totalvalue(value);
  if (Character* view = CharacterOf(RBGlobal::FindSpriteByID(roleID))) view->UpdateRoleValue();
  if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->UpdateRoleData();
}

// Concerns the leader alone. The entry is matched by dbid and its level and exp are replaced, not
// added to. A dbid the leader does not have is not inserted, though an open window is refreshed
// either way.
void ReceiveReputeChanged(PlayZone& zone, ReputeInfo& repute) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return;
  auto& list = *leader->mutable_repute();
  auto entry =
      std::find_if(list.begin(), list.end(), [&repute](const ReputeInfo& r) { return r.dbid() == repute.dbid(); });
  if (entry != list.end()) {
    entry->set_level(repute.level());
    entry->set_exp(repute.exp());
  }
  if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->RefreshRepute();
}

void ReceiveHorseStateChanged(PlayZone&, const FieldView& fields) {
  const int roleID = fields.Number(0);
  // Only 1 means riding; any other number, such as 0 or 2, dismounts.
  const bool riding = fields.Number(1) == 1;
  std::shared_ptr<GSprite> sprite;
  if (std::shared_ptr<RoleData> leader = GData::LeaderRecord(roleID)) {
    leader->set_isriding(riding);
    sprite = Global::Data ? Global::Data->Leader() : nullptr;
  } else if (std::shared_ptr<RoleData> other = GData::OtherRoleRecord(roleID)) {
    other->set_isriding(riding);
    sprite = RBGlobal::FindSpriteByID(roleID);
  } else {
    // A character can still stand in the scene after its record has left the tables; it is then
    // left as it was.
    return;
  }
  if (!sprite) return;
  // The sprite may point to a record other than the table's, so it is written as well. If both are
  // the same object the second write changes nothing.
  if (sprite->RoleData) sprite->RoleData->set_isriding(riding);
  // Resuming the current action lets the view take up the new riding state.
  if (Character* view = CharacterOf(sprite)) view->ResumeCurrentAction();
}

// All six fields are read before the first write, so a bad last field cannot leave the record half
// changed.
void ReceiveGuildAndFamilyRankChange(PlayZone&, const FieldView& fields) {
  const int roleID = fields.Number(0);
  const int guildID = fields.Number(1), guildRank = fields.Number(2);
  const int familyID = fields.Number(3), familyRank = fields.Number(4);
  const int officeRank = fields.Number(5);
  std::shared_ptr<RoleData> role = GData::KnownRole(roleID);
  if (!role) return;
  // Taken before the record is overwritten; read any later it would equal the new rank and the
  // redraw would be skipped every time.
  const int oldOfficeRank = role->officerank();
  role->set_guildid(guildID);
  role->set_guildrank(guildRank);
  role->set_familyid(familyID);
  role->set_familyrank(familyRank);
  role->set_officerank(officeRank);
  if (officeRank == oldOfficeRank) return;
  if (Character* view = CharacterOf(RBGlobal::FindSpriteByID(roleID))) view->UpdateRoleOfficeRank();
}

// The titles are kept in the role's record even while its character is not in the scene, which
// shows them when it comes.
void ReceivePlayerRoleTitleChanged(PlayZone& zone, const FieldView& fields) {
  const int roleID = fields.Number(0);
  const int currentTitleID = fields.Number(1), specialTitleID = fields.Number(2);
  std::shared_ptr<RoleData> role = GData::KnownRole(roleID);
  if (role) {
    role->set_selfcurrenttitleid(currentTitleID);
    role->set_specialtitleid(specialTitleID);
  }
  std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(roleID);
  Character* view = CharacterOf(sprite);
  // A view is found only through a sprite, so once view is tested the sprite can be used without a
  // test of its own.
  if (!view || !sprite->RoleData) return;
  // True when the sprite holds another record, or when the tables know no such role. The sprite's
  // record then needs the ids too, before the redraws below.
  if (sprite->RoleData != role) {
    sprite->RoleData->set_selfcurrenttitleid(currentTitleID);
    sprite->RoleData->set_specialtitleid(specialTitleID);
  }
  view->UpdateMyselfRoleTitle();
  view->UpdateSpecialTitle();
  if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->RefreshCurrentTitle();
}

// The leader's owned titles; ids missing from the title table are ignored.
void ReceiveModRoleTitle(PlayZone& zone, const FieldView& fields) {
  const int change = fields.Number(0);
  const int titleID = fields.Number(1);
  std::shared_ptr<RoleData> leader = GData::RoleData();
  // The table test covers removal as well as gain, so "-1:77" does nothing while 77 is not in the
  // table.
  if (!leader || !Loader::RoleTitles.Contains(titleID)) return;
  auto& titles = *leader->mutable_selftitles();
  // Only -1 and 1 act; another number, such as 2, leaves the list and the window alone.
  if (change == -1) {
    // remove moves the ids to keep to the front and erase cuts the rest, so duplicates go
    // together: 5, 5, 4 without 5 becomes 4.
    titles.erase(std::remove(titles.begin(), titles.end(), titleID), titles.end());
    if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->RemoveRoleTitle(titleID);
  } else if (change == 1) {
    // A title already owned is not added again; the window keeps one row of it.
    if (std::find(titles.begin(), titles.end(), titleID) == titles.end()) titles.Add(titleID);
    if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->AddRoleTitle(titleID);
  }
}

// Fields 2 and 3 are read but not used.
void ReceivePrestigeAndHonorChanged(PlayZone& zone, const FieldView& fields) {
  const int prestige = fields.Number(0), worldHonor = fields.Number(1);
  // Reading them still matters: a text whose third or fourth field is missing or not a number is
  // refused before prestige and honor are written.
  static_cast<void>(fields.Number(2));
  static_cast<void>(fields.Number(3));
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return;
  leader->set_prestige(prestige);
  leader->set_worldhonor(worldHonor);
  if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->UpdatePrestigeAndWorldHonor();
}

}  // namespace

// The cases of names, titles and ranks.
void RegisterNameAndTitleHandlers(CommandRegistry& registry) {
  // No field counts are given in these registrations. How many fields a text needs follows from
  // the highest index its handler reads, for example six for the guild and family ranks.
  registry.OnFields(CMD_RB_TOGGLE_HORSE_STATE, {}, ReceiveHorseStateChanged);
  registry.OnRecord<G2C_RoleTitleChanged>(CMD_RB_UPDATE_TITLE, ReceiveTitleChanged);
  registry.OnRecord<G2C_RoleNameChanged>(CMD_RB_UPDATE_NAME, ReceiveNameChanged);
  registry.OnRecord<ReputeInfo>(CMD_RB_UPDATE_REPUTE, ReceiveReputeChanged);
  registry.OnFields(CMD_RB_UPDATE_TOTALVALUE, {}, ReciveRoleValueChanged);
  registry.OnFields(CMD_RB_UPDATE_GUILDANDFAMILY_RANK, {}, ReceiveGuildAndFamilyRankChange);
  registry.OnFields(CMD_RB_UPDATE_CURRENT_ROLETITLE, {}, ReceivePlayerRoleTitleChanged);
  registry.OnFields(CMD_RB_G2C_MOD_ROLETITLE, {}, ReceiveModRoleTitle);
  registry.OnFields(CMD_RB_G2C_UPDATE_PRESTIGE_AND_HONOR, {}, ReceivePrestigeAndHonorChanged);
}

}  // namespace game
