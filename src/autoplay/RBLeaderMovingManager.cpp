#include "autoplay/RBLeaderMovingManager.h"

#include "shell/GData.h"
#include "shell/Global.h"
#include "world/objects/GSprite.h"

namespace game {

void RBLeaderMovingManager::StopMoveImmediately() {
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (leader) leader->StopMove(true);
}

}  // namespace game
