#include "world/GScene.h"

#include "net/GameInstance.h"
#include "net/TCPGame.h"

namespace game {

void GScene::ServerStopGame() {
  if (GameInstance::Game) GameInstance::Game->CurrentSession.PlayGame = false;
}

}  // namespace game
