// Stand-ins for the leader's movement members the scene calls, until they arrive.

#include "autoplay/RBLeaderMovingManager.h"

namespace game {

void RBLeaderMovingManager::StopMove(bool stopSprite, bool) {
  if (stopSprite) StopMoveImmediately();
}
void RBLeaderMovingManager::StopChasingTarget() {}

}  // namespace game
