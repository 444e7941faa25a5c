#include "net/handlers/RBTCPSkillManager.h"

#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/objects/GSprite.h"

namespace game {

std::shared_ptr<GSprite> RBTCPSkillManager::FindSprite(std::int64_t roleID) {
  if (Global::Data) {
    std::shared_ptr<GSprite> leader = Global::Data->Leader();
    if (leader && leader->RoleID == roleID) return leader;
  }
  return RBGlobal::FindSpriteByID(roleID);
}

}  // namespace game
