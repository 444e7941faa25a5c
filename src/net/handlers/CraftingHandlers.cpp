/*
 * Applies the server's gathering and crafting messages to the leader's role record and then
 * refreshes the windows that show it. Each handler reads the fields it needs before it stores
 * anything, so a message with a bad number changes nothing. A closed window yields null and is
 * skipped, while the record is updated all the same.
 */
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/forge/UICrafting.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

constexpr int kGatherPointText = 5, kMakePointText = 6;

// Throws instead of returning null, so callers may dereference the result at once. The shared
// pointer keeps the record alive while they use it.
std::shared_ptr<RoleData> LeaderRecord() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) throw std::runtime_error("no role record");
  return role;
}

// A life skill the role does not have changes nothing.
void SetLifeSkill(RoleData& role, int id, int level, int exp) {
  // Looked up with find, because operator[] would add an entry for a skill the role lacks.
  auto skill = role.mutable_lifeskills()->find(id);
  if (skill == role.mutable_lifeskills()->end()) return;
  skill->second.set_lifeskilllevel(level);
  skill->second.set_lifeskillexp(exp);
}

void ReceiveUpdateGatherMakePoint(PlayZone& zone, const FieldView& fields) {
  const int gather = fields.Number(0);
  const int make = fields.Number(1);
  std::shared_ptr<RoleData> role = LeaderRecord();
  // The old values are taken before the new ones are stored, as the texts show the difference: 10
  // to 13 gives +3. A fall or an equal value shows no text.
  const int oldGather = role->gatherpoint();
  const int oldMake = role->makepoint();
  role->set_gatherpoint(gather);
  role->set_makepoint(make);
  if (gather > oldGather) {
    RBGlobal::ShowTextForExpMoneyOrGatherMakePoint(kGatherPointText, fmt::format("Tinh lực +{0}", gather - oldGather));
  }
  if (make > oldMake) {
    RBGlobal::ShowTextForExpMoneyOrGatherMakePoint(kMakePointText, fmt::format("Hoạt lực +{0}", make - oldMake));
  }
  if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->UpdateRoleData();
  if (::game::UICrafting* window = zone.UICrafting.Get()) window->UpdatePoints();
}

void ReceiveUpdateLifeSkillLevel(PlayZone& zone, const FieldView& fields) {
  const int id = fields.Number(0);
  const int level = fields.Number(1);
  const int exp = fields.Number(2);
  // The temporary pointer lives until the call ends, so the reference passed to SetLifeSkill stays
  // valid throughout it.
  SetLifeSkill(*LeaderRecord(), id, level, exp);
  // The window redraws that skill, known or not.
  if (::game::UICrafting* window = zone.UICrafting.Get()) window->UpdateCurrentLifeSkillLevelAndExp(id);
}

// No field is read.
void ReceiveBeginCraft(PlayZone& zone) {
  if (::game::UICrafting* window = zone.UICrafting.Get()) window->StartProgress();
}

// -1: nothing was made, and only the progress ends; the level and experience are read otherwise.
void ReceiveFinishCraft(PlayZone& zone, const FieldView& fields) {
  // The id decides how many fields are needed: "-1" alone is complete, while "3:5" fails at the
  // missing experience, before anything is stored or the progress ends.
  const int id = fields.Number(0);
  if (id != -1) {
    const int level = fields.Number(1);
    const int exp = fields.Number(2);
    SetLifeSkill(*LeaderRecord(), id, level, exp);
  }
  if (::game::UICrafting* window = zone.UICrafting.Get()) {
    if (id != -1) window->UpdateCurrentLifeSkillLevelAndExp(id);
    window->FinishProgress();
  }
}

}  // namespace

// The cases of gathering and crafting.
void RegisterCraftingHandlers(CommandRegistry& registry) {
  registry.OnFields(CMD_RB_G2C_UPDATE_ROLE_GATHERMAKEPOINT, FieldRule::Exactly(2), ReceiveUpdateGatherMakePoint);
  registry.OnFields(CMD_RB_G2C_UPDATE_LIFESKILL_LEVEL, FieldRule::Exactly(3), ReceiveUpdateLifeSkillLevel);
  registry.OnNothing(CMD_RB_BEGIN_CRAFT, ReceiveBeginCraft);
  // No field count is fixed here, since a failed craft may send only its id; the handler's own
  // reads catch a short message.
  registry.OnFields(CMD_RB_G2C_FINISH_CRAFT, {}, ReceiveFinishCraft);
}

}  // namespace game
