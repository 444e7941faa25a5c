#pragma once

namespace game {

// The world scene of the game screen. Only what the game session calls is here; the scene itself
// comes with the world.
class GScene {
 public:
  // Clears the current session's playing flag; harmless without a session or a scene.
  static void ServerStopGame();
};

}  // namespace game
