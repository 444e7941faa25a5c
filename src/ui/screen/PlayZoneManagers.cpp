#include "audio/RBVoiceChatManager.h"
#include "engine/SceneObject.h"
#include "ui/core/UIBagManager.h"
#include "ui/core/UIMoneyManager.h"
#include "ui/core/UIRoleAvartaManager.h"
#include "ui/screen/PlayZone.h"

namespace game {

void PlayZone::InitManagers() {
  UIBagManager::NewInstance();
  UIMoneyManager::NewInstance();
  UIRoleAvartaManager::NewInstance();
  if (!gameObject().GetComponent<RBVoiceChatManager>()) gameObject().AddComponent<RBVoiceChatManager>();
}

}  // namespace game
