#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/JoyStick.h"
#include "net/SocketConnectEventArgs.h"
#include "shell/NXBehaviour.h"

namespace game {

class CommandRegistry;
class GScene;
class TCPGame;
class UISystemNotification;
enum class TCPGameServerCmds : int;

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

  // The command cases this screen routes to; none: the game's own (tests give their own).
  const CommandRegistry* Commands = nullptr;

  // The game session's command event, already on the main thread: routes the command at once.
  void GameSocketCommand(TCPGame& sender, const SocketConnectEventArgs& e);
  // Never throws: a failing case is logged and the next command runs.
  void ProcessNetCommandByUI(const SocketConnectEventArgs& e);
  // Resets the unanswered pings, then runs the command's case; an id without one is ignored.
  void ProcessNetCommand(const SocketConnectEventArgs& e);
  // The guard of a case: false, with the error line "AssertException: <number>[, Socket: <name>]",
  // when the condition fails.
  bool AssertNetworkException(bool condition, int number, std::optional<TCPGameServerCmds> command = std::nullopt);

  // Queues a text on the main canvas's system-notification banner, kept from the first use;
  // nothing without a main canvas.
  void AddSystemNotification(const std::string& text);

  static void Reset() {
    InWaitPingCount = 0;
    IsSpeedCheck = false;
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  static inline engine::Handle<PlayZone> instance_;
  engine::Handle<UISystemNotification> systemNotification_;
};

}  // namespace game
