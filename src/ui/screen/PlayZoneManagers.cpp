#include "ui/core/UIBagManager.h"
#include "ui/core/UIMoneyManager.h"
#include "ui/core/UIRoleAvartaManager.h"
#include "ui/screen/PlayZone.h"

namespace game {

void PlayZone::InitManagers() {
  UIBagManager::NewInstance();
  UIMoneyManager::NewInstance();
  UIRoleAvartaManager::NewInstance();
}

}  // namespace game
