#pragma once

#include <atomic>
#include <memory>

#include "engine/Handle.h"
#include "engine/JoyStick.h"
#include "shell/NXBehaviour.h"

namespace game {

class GScene;

// The game screen controller. It makes the world scene when the game screen starts, hands it every
// frame and forwards map loading to it; the shell reaches it to close the game connection on quit.
// Its sequences host the scene's delayed actions.
class PlayZone : public NXBehaviour {
 public:
  static PlayZone* Instance() { return instance_.get(); }
  void CloseSocket();
  // Logs the request and loads the map and the leader into the scene.
  void LoadScene(int mapCode, float x, float y, float direction);

  // Milliseconds without an answer after which the ping check gives up.
  static constexpr int PING_TIMEOUT = 20000;
  // The on-screen joystick the scene samples every frame; none: the joystick does nothing.
  engine::Handle<engine::JoyStick> JoyStick;

  // Pings sent and not yet answered; every received command and an accepted login reset it.
  static inline std::atomic<int> InWaitPingCount{0};
  // Set by an accepted login and by the ping reply.
  static inline std::atomic<bool> IsSpeedCheck{false};

  // The world scene of this game screen; also Global::Data->GameScene.
  std::shared_ptr<GScene> scene;

  static void Reset() {
    InWaitPingCount = 0;
    IsSpeedCheck = false;
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  static inline engine::Handle<PlayZone> instance_;
};

}  // namespace game
