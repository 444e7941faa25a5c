/*
 * Applies received skill results to the scene by writing the new life into a record and then
 * updating what the player sees. Both public entry points run through ProcessSkillResult, which
 * splits on three cases: the leader's side cast the skill, an object other than the leader was
 * named as target, or the leader's side was hit. Records are written before any sprite is touched,
 * since the life bar, the death test and the damage text all come after the new value.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "net/proto/SkillRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

template <class Table>
auto RecordIn(Table GData::*table, std::int64_t id) -> typename Table::mapped_type {
  // The member pointer picks the table, so one lookup serves several record types; absent data and
  // an unknown id both give null, and callers need a single test.
  if (!Global::Data) return nullptr;
  auto& entries = (*Global::Data).*table;
  auto it = entries.find(id);
  return it == entries.end() ? nullptr : it->second;
}

// The target's record of its kind, when the client keeps one.
void WriteHP(const GSprite& target, std::int64_t hp) {
  switch (target.SpriteType()) {
    case GSpriteTypes::Other:
      if (auto role = RecordIn(&GData::OtherRoles, target.RoleID)) role->set_currenthp(hp);
      break;
    case GSpriteTypes::Pet:
      if (auto pet = RecordIn(&GData::SystemPets, target.RoleID)) pet->set_hp(hp);
      break;
    case GSpriteTypes::Monster:
      if (auto monster = RecordIn(&GData::SystemMonsters, target.RoleID)) monster->set_hp(hp);
      break;
    default:
      break;
  }
}

// Goes by type alone, so it is true even when the table has no entry for the target. Keep its
// types in step with the switch in WriteHP.
bool HasWrittenRecord(const GSprite& target) {
  GSpriteTypes type = target.SpriteType();
  return type == GSpriteTypes::Other || type == GSpriteTypes::Pet || type == GSpriteTypes::Monster;
}

void RefreshFace(std::int64_t targetID, std::int64_t leaderID) {
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->NotifyRoleFace(targetID, leaderID, false);
}

}  // namespace

void GScene::ReceiveSkillResult(const ::game::SkillResult& result) { ProcessSkillResult(result); }

void GScene::ReceiveSkillResults(const std::vector<::game::SkillResult>& results) {
  for (const ::game::SkillResult& result : results) ProcessSkillResult(result);
}

void GScene::ProcessSkillResult(const ::game::SkillResult& result) {
  // A blow past zero is stored as zero: -30 becomes 0.
  const std::int64_t hp = std::max<std::int64_t>(0, result.targetcurrenthp());
  const auto type = static_cast<Enum::SkillResult>(result.type());
  if (type == Enum::SkillResult::None) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  const std::int64_t leaderID = role->roleid();
  const bool hasPet = role->currentpetid() != -1;
  // With no pet the sum would be kPetBaseID - 1, a meaningless id, so each comparison with petID
  // also tests hasPet.
  const std::int64_t petID = std::int64_t{role->currentpetid()} + kPetBaseID;

  // Life bar and death, then the text; the face first when asked.
  auto finish = [&](GSprite* caster, GSprite& target, bool face) {
    if (face) RefreshFace(target.RoleID, leaderID);
    RefreshSpriteLife(target);
    if (target.HP() <= 0) target.DoDeath();
    RBGlobal::ShowSkillResultText(caster, &target, type, result.damage());
  };

  if (result.casterid() == leaderID) {
    std::shared_ptr<GSprite> caster;
    if (result.petid() == -1) {
      caster = Leader;
    } else if (hasPet && result.petid() == petID) {
      caster = FindSprite(petID);
      if (!caster) return;
    } else {
      return;  // a pet not the leader's
    }
    std::shared_ptr<GSprite> target = FindSprite(result.targetid());
    if (!target) return;
    const bool written = HasWrittenRecord(*target);
    if (written) WriteHP(*target, hp);
    finish(caster.get(), *target, written);
    return;
  }

  // May be null from here on; a hit still counts when its caster is not in the scene.
  std::shared_ptr<GSprite> caster = FindSprite(result.casterid());
  // Hits among others change life, face and bar but show no damage text.
  if (result.targetid() != leaderID) {
    std::shared_ptr<GSprite> target = FindSprite(result.targetid());
    if (!target) return;
    WriteHP(*target, hp);
    RefreshFace(target->RoleID, leaderID);
    RefreshSpriteLife(*target);
    if (target->HP() <= 0) target->DoDeath();
    return;
  }
  if (hasPet && result.petid() == petID) {
    std::shared_ptr<GSprite> pet = FindSprite(petID);
    if (!pet) return;
    if (pet->PetData) pet->PetData->set_hp(hp);
    finish(caster.get(), *pet, false);
  } else if (result.tradercarriageid() != -1) {
    std::shared_ptr<GSprite> carriage = FindSprite(result.tradercarriageid());
    if (!carriage) return;
    if (carriage->TraderCarriageData) carriage->TraderCarriageData->set_hp(hp);
    finish(caster.get(), *carriage, false);
  } else if (result.petid() == -1) {
    // The record is updated even while there is no leader sprite to redraw.
    role->set_currenthp(hp);
    if (Leader) RefreshSpriteLife(*Leader);
    RefreshLeaderMagic();
    if (Leader && role->currenthp() <= 0) Leader->DoDeath();
    RBGlobal::ShowSkillResultText(caster.get(), Leader.get(), type, result.damage());
  }
}

}  // namespace game
