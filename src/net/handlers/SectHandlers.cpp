/*
 * Applies a sect change sent by the server. For a role other than the leader, the stored record is
 * updated if there is one, and its face is redrawn. For the leader, both quick-key strings are
 * emptied as well, each one stored before the bar refresh that shows it.
 */
#include "net/handlers/RBFactionSocketManager.h"

#include <memory>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZone.h"

namespace game {

using enum TCPGameServerCmds;

void RBFactionSocketManager::ReceiveFactionRouteChanged(PlayZone& zone, const RoleFactionChanged& changed) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  // Without a leader record, the change goes down the other-role branch too.
  if (!leader || changed.roleid() != leader->roleid()) {
    if (auto other = GData::OtherRoleRecord(changed.roleid())) {
      other->set_factionid(changed.factionid());
      other->set_subid(changed.routeid());
    }
    zone.NotifyRoleFace(changed.roleid(), -1, false);
    return;
  }
  leader->set_factionid(changed.factionid());
  leader->set_subid(changed.routeid());
  zone.UpdateLeaderRoleFaction();
  ::game::UIBottomBar* bar = zone.UIBottomBar.Get();
  UISkillBar* skills = bar ? bar->_UISkillBar.get() : nullptr;
  leader->set_mainquickbarkeys("-1|-1|-1|-1|-1|-1|-1|-1|-1|-1");
  if (skills) skills->RefreshSkillIcon();
  // The aura's id stands before the underscore and its active flag after it, so this means no
  // aura, switched off.
  leader->set_otherquickbarkeys("-1_0");
  if (skills) skills->RefreshAruaIcon();
}

// The cases of a role's sect change.
void RegisterSectHandlers(CommandRegistry& registry) {
  registry.OnRecord<RoleFactionChanged>(CMD_RB_FACTIONROUTE_CHANGED, RBFactionSocketManager::ReceiveFactionRouteChanged);
}

}  // namespace game
