#pragma once

#include <memory>

namespace game {

class TCPGame;

// The current game session of the whole client; replaced (on the main thread) on every reconnect.
class GameInstance {
 public:
  static inline std::shared_ptr<TCPGame> Game;

  // Makes the first session when there is none and connects the cross-server login's session
  // hooks to whatever session is current.
  static void Init();
  // Drops the session (its connection is closed without a logout); the hooks stay connected.
  static void Reset();
};

}  // namespace game
