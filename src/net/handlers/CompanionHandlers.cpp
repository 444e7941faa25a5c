/*
 * Applies the server's companion messages to the leader's roster, the scene's companion records
 * and any open companion windows. RegisterCompanionHandlers binds each command to a handler; most
 * handlers read their fields into locals, update the stored data if it is there, then refresh the
 * window if it is open. Field reads come before changes, so a bad field throws CommandInputError
 * with the state untouched. List messages replace the whole roster, while the others edit or
 * remove single entries found by id.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBAutoPetManager.h"
#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/pet/UIOtherRolePet.h"
#include "ui/pet/UIPet.h"
#include "ui/pet/UIPet_StudySkill.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The companion windows read the leader's roster, its companion out and the scene's companion
// levels kept here.

// The leader's roster entry of the companion; null when it has none.
PetData* RosterPet(std::int64_t petID) {
  // The result points into the leader's own pet list so that callers can edit the entry in place.
  // Use it at once: StoreRoster and ReceiveReleasePet change that list and can leave the pointer
  // stale.
  auto leader = GData::RoleData();
  if (!leader) return nullptr;
  auto& pets = *leader->mutable_pets();
  auto it = std::find_if(pets.begin(), pets.end(), [petID](const PetData& p) { return p.id() == petID; });
  return it == pets.end() ? nullptr : &*it;
}

// Replaces the roster, moving the entries out of the caller's vector. Anything else that needs the
// list must read it before this call. Without a leader nothing is moved or stored.
void StoreRoster(std::vector<PetData>& pets) {
  auto leader = GData::RoleData();
  if (!leader) return;
  leader->clear_pets();
  for (PetData& p : pets) *leader->add_pets() = std::move(p);
}

// "id_level|..." with "" for none; one item that is not two numbers refuses the whole list. A
// skill listed twice keeps its last level.
std::map<int, int> ParseSkills(const std::string& text) {
  // For example, "3_2|5_1" gives {3: 2, 5: 1} and "3_2|3_4" gives {3: 4}, while "3_2|5" throws
  // because its second item has one part.
  std::map<int, int> skills;
  if (text.empty()) return skills;
  for (const std::string& item : DataHelper::SplitFields(text, '|')) {
    std::vector<std::string> parts = DataHelper::SplitFields(item, '_');
    std::optional<int> id, level;
    // An item with the wrong number of parts leaves both optionals empty and so ends in the same
    // throw as a part that is not a number.
    if (parts.size() == 2) {
      id = DataHelper::ParseInteger<int>(parts[0]);
      level = DataHelper::ParseInteger<int>(parts[1]);
    }
    // The index in the text is fixed, matching the one caller, which passes field 1.
    if (!id || !level) throw CommandInputError("field 1 is not a list of skills");
    skills[*id] = *level;
  }
  return skills;
}

// Unlike ReceiveUpdatePetList, this opens the companion window when it is closed.
void ReceiveGetPetList(PlayZone& zone, std::vector<PetData>& pets) {
  if (UIPet* window = zone.UIPet.Get())
    window->SetData(pets);
  else
    zone.ShowUIPet(pets);
  // Must come last: it moves the entries out, and the window would otherwise be given emptied
  // records.
  StoreRoster(pets);
}

// A closed companion window stays closed.
void ReceiveUpdatePetList(PlayZone& zone, std::vector<PetData>& pets) {
  if (UIPet* window = zone.UIPet.Get()) window->SetData(pets);
  // Runs after the window for the same reason, and also when the window is closed, so the roster
  // stays current.
  StoreRoster(pets);
}

void ReceiveDoPetCommand(PlayZone& zone, const FieldView& fields) {
  const int petID = fields.Number(0);
  const int state = fields.Number(1);
  if (auto leader = GData::RoleData()) {
    // State 0 clears the current companion to -1 and state 1 makes petID current. Any other state
    // leaves the id alone, yet the window refresh and the flag reset below still run.
    if (state == 0) leader->set_currentpetid(-1);
    if (state == 1) leader->set_currentpetid(petID);
  }
  // Comes after the leader's id is set, since the call passes no id of its own.
  if (UIPet* window = zone.UIPet.Get()) window->UpdateCurrentPetID();
  RBAutoFightManager::IsCallingPet = false;
}

void ReceiveChangePetName(PlayZone& zone, const FieldView& fields) {
  const int petID = fields.Number(0);
  const std::string& name = fields.Text(1);
  if (PetData* pet = RosterPet(petID)) pet->set_name(name);
  // The window is told even when the roster has no such companion.
  if (UIPet* window = zone.UIPet.Get()) window->UpdateNewName(petID, name);
}

void ReceivePetStudySkill(PlayZone& zone, const FieldView& fields) {
  const int petID = fields.Number(0);
  // Parsed in full before the roster is touched, so one bad item cannot leave a companion with
  // half a skill list.
  const std::map<int, int> skills = ParseSkills(fields.Text(1));
  const int enlightenment = fields.Number(2);
  if (PetData* pet = RosterPet(petID)) {
    // Clearing first matters twice: it drops skills missing from the new list, and insert does not
    // overwrite an existing key, so a skill going from level 2 to 3 would otherwise stay at 2.
    pet->mutable_skills()->clear();
    pet->mutable_skills()->insert(skills.begin(), skills.end());
    pet->set_enlightenment(enlightenment);
  }
  // The open skill-study window showing this companion keeps its own copy.
  UIPet_StudySkill* study = zone.UIPet_StudySkill.Get();
  // A study window showing another companion is left as it is.
  if (!study || study->Data.id() != petID) return;
  study->Data.mutable_skills()->clear();
  study->Data.mutable_skills()->insert(skills.begin(), skills.end());
  study->Data.set_enlightenment(enlightenment);
  // Refreshes only after both the skills and the enlightenment are in the window's copy.
  study->RefreshData();
}

// The command carries nothing this handler reads; its arrival alone ends the wait.
void ReceivePetUseSkillResult(PlayZone&) {
  if (RBAutoPetManager* ai = RBAutoPetManager::Instance()) ai->IsWaitingToUseSkill = false;
}

void ReceiveUpdatePetBaseAttributes(PlayZone& zone, const FieldView& fields) {
  const int petID = fields.Number(0);
  // The message order is joy, life, level, exp, enlightenment. All five are plain ints, so a
  // swapped index would compile and silently store the wrong value.
  const int joy = fields.Number(1), life = fields.Number(2), level = fields.Number(3), exp = fields.Number(4),
            enlightenment = fields.Number(5);
  if (PetData* pet = RosterPet(petID)) {
    pet->set_enlightenment(enlightenment);
    pet->set_joyful(joy);
    pet->set_life(life);
    pet->set_level(level);
    pet->set_exp(exp);
  }
  if (UIPet* window = zone.UIPet.Get()) window->UpdateBaseAttributes(petID, joy, life, level, exp, enlightenment);
}

void ReceiveUpdatePetAttributes(PlayZone& zone, const FieldView& fields) {
  const int petID = fields.Number(0);
  // 64-bit, as the record keeps them.
  const auto str = fields.Number<std::int64_t>(1), dex = fields.Number<std::int64_t>(2),
             sta = fields.Number<std::int64_t>(3), intelligence = fields.Number<std::int64_t>(4),
             points = fields.Number<std::int64_t>(5);
  if (PetData* pet = RosterPet(petID)) {
    pet->set_str(str);
    pet->set_dex(dex);
    pet->set_sta(sta);
    // The trailing underscore comes from protobuf, which adds it because the field's name is a C++
    // keyword.
    pet->set_int_(intelligence);
    pet->set_remainpoints(points);
  }
  if (UIPet* window = zone.UIPet.Get())
    window->UpdateBaseAttributesPoint(petID, str, dex, sta, intelligence, points);
}

void ReceiveReleasePet(PlayZone&, const FieldView& fields) {
  const int petID = fields.Number(0);
  if (auto leader = GData::RoleData()) {
    auto& pets = *leader->mutable_pets();
    // remove_if only gathers the kept entries at the front; erase then drops the tail. With no
    // match the erased range is empty and the roster stays as it was.
    pets.erase(std::remove_if(pets.begin(), pets.end(), [petID](const PetData& p) { return p.id() == petID; }),
               pets.end());
  }
  // Sent whether or not an entry was removed, or a leader exists.
  RB_TCPHandler::SendGetPetList();
}

// The server names the companion either by its roster id or by its scene object id; both forms
// reach the roster entry and the scene's record.
void ReceivePetLevelChanged(PlayZone&, const FieldView& fields) {
  const std::int64_t named = fields.Number<std::int64_t>(0);
  const int level = fields.Number(1);
  // With base B, both 7 and B + 7 become roster id 7, and adding B back below gives the scene key
  // B + 7. This relies on roster ids staying below the base.
  const std::int64_t petID = named >= GScene::kPetBaseID ? named - GScene::kPetBaseID : named;
  if (PetData* pet = RosterPet(petID)) {
    pet->set_level(level);
    // The effect plays only for a companion in the leader's roster; another player's companion
    // just has its scene level updated.
    RBGlobal::PlayPetLevelUpEffect();
  }
  if (!Global::Data) return;
  auto shown = Global::Data->SystemPets.find(petID + GScene::kPetBaseID);
  // A scene entry can hold a null record, so the value is tested as well as the key.
  if (shown != Global::Data->SystemPets.end() && shown->second) shown->second->set_level(level);
}

void ReceiveGetPlayerPetList(PlayZone& zone, OtherRolePetData& data) {
  if (UIOtherRolePet* open = zone.UIOtherRolePet.Get()) {
    open->SetData(data);
    return;
  }
  zone.ShowUIOtherRolePet(data);
}

// Runs in place of ReceiveGetPlayerPetList when the record does not decode, so the player sees a
// message instead of nothing.
void PlayerPetListFailed(PlayZone&) {
  RBGlobal::AddNotification("Truy vấn thông tin Đồng Hành của người chơi thất bại. Hãy thử lại sau!");
}

}  // namespace

// The cases of the companions.
void RegisterCompanionHandlers(CommandRegistry& registry) {
  // The Exactly counts below equal the highest field index each handler reads plus one: 6 for
  // indexes 0 to 5. Change a handler's reads and its count together.
  registry.OnList<PetData>(CMD_RB_GET_PET_LIST, ReceiveGetPetList);
  registry.OnFields(CMD_RB_DO_PET_COMMAND, FieldRule::Exactly(2), ReceiveDoPetCommand);
  registry.OnFields(CMD_RB_PET_CHANGENAME, FieldRule::Exactly(2), ReceiveChangePetName);
  registry.OnFields(CMD_RB_PET_STUDYSKILL, FieldRule::Exactly(3), ReceivePetStudySkill);
  registry.OnNothing(CMD_RB_PET_USE_SKILL, ReceivePetUseSkillResult);
  registry.OnFields(CMD_RB_PET_UPDATE_BASE_ATTRIBUTES, FieldRule::Exactly(6), ReceiveUpdatePetBaseAttributes);
  registry.OnFields(CMD_RB_PET_UPDATE_ATTRIBUTES, FieldRule::Exactly(6), ReceiveUpdatePetAttributes);
  registry.OnFields(CMD_RB_PET_RELEASE, FieldRule::Exactly(1), ReceiveReleasePet);
  registry.OnFields(CMD_RB_PET_UPDATE_LEVEL, FieldRule::Exactly(2), ReceivePetLevelChanged);
  registry.OnList<PetData>(CMD_RB_PET_UPDATE_PETLIST, ReceiveUpdatePetList);
  // The only case here with a third argument; the two list cases give none, so a list that does
  // not decode has no notice to show.
  registry.OnRecord<OtherRolePetData>(CMD_RB_PET_GET_PLAYER_LIST, ReceiveGetPlayerPetList, PlayerPetListFailed);
}

}  // namespace game
