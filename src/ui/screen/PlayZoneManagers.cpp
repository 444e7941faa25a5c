/*
 * Sets up the managers the play screen works with: it asks three UI managers for a new instance,
 * puts four manager components on the screen's own object, then prepares the auto-path data and
 * starts its loop.
 */
#include "audio/RBVoiceChatManager.h"
#include "autoplay/AutoPathManager.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBAutoPetManager.h"
#include "autoplay/RBBackgroundWorkManager.h"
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
  // Each component is added only if the object has none, so calling this again does not double it.
  if (!gameObject().GetComponent<RBVoiceChatManager>()) gameObject().AddComponent<RBVoiceChatManager>();
  if (!gameObject().GetComponent<RBAutoFightManager>()) gameObject().AddComponent<RBAutoFightManager>();
  if (!gameObject().GetComponent<RBAutoPetManager>()) gameObject().AddComponent<RBAutoPetManager>();
  if (!gameObject().GetComponent<RBBackgroundWorkManager>()) gameObject().AddComponent<RBBackgroundWorkManager>();
  AutoPathManager::Instance()->PrepareData();
  AutoPathManager::Instance()->StartLoop(*this);
}

}  // namespace game
