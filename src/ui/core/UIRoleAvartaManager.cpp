/*
 * Passes a role's new portrait id to the registered portraits of that role, leaving the others
 * unchanged.
 */
#include "ui/core/UIRoleAvartaManager.h"

#include "ui/character/UIRoleAvarta.h"

namespace game {

void UIRoleAvartaManager::UpdateAvarta(std::int32_t roleID, std::int32_t avartaID) {
  NotifyAllElements([roleID, avartaID](UIRoleAvarta* portrait) {
    if (portrait->RoleID == roleID) portrait->SetAvartaID(avartaID);
  });
}

}  // namespace game
