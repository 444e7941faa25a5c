#pragma once

#include <memory>

namespace game {

class GSprite;

// The world scene of the game screen. Only what the game session calls is here; the scene itself
// comes with the world.
class GScene {
 public:
  // The leader's world object; none after clearing.
  std::shared_ptr<GSprite> Leader;

  // Clears the current session's playing flag; harmless without a session or a scene.
  static void ServerStopGame();
};

}  // namespace game
