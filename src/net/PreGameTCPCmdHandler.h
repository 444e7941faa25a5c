#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPClient.h"
#include "shell/NXBehaviour.h"

namespace game {

class TCPGame;
class TCPOutPacket;

// Carries the player from the role screens into the game: the login line on its own connection,
// the game session's replies turned into callbacks for the role screens, the heartbeat watchdog,
// and the rebuild of the session after a failure. Main thread only; socket listeners only queue.
class PreGameTCPCmdHandler : public NXBehaviour {
 public:
  static PreGameTCPCmdHandler* Instance() { return instance_.get(); }

  static constexpr int TimeOut = 120;  // heartbeat period, seconds

  // Monotonic milliseconds of the last heartbeat reply or of the watchdog's start: a correction of
  // the server clock must neither close a live session nor keep a dead one.
  std::int64_t currentPingTicks = 0;
  // The login-line connection, present only while the login line runs.
  std::unique_ptr<TCPClient> tcpClient;

  std::function<void(bool)> SocketClosed;
  std::function<void()> UserConnected;
  std::function<void()> SocketSuccess;
  std::function<void(SocketConnectEventArgs&)> EnterGameWithNewCreatedRole;
  std::function<void()> CreateRole;
  std::function<void(const std::vector<int>&)> GetNewbieVillage;
  std::function<void()> EnterGame;
  std::function<void()> InitGameError;
  std::function<void()> SynsTimeEnterGame;
  // The message of the last failure of the game connection, for the role screen to show.
  std::string LastErrorMsg;

  // Sees the login-line packet just before it is handed to the connection (a test seam).
  static inline std::function<void(const TCPOutPacket&)> PacketObserver;

  static void Reset() { PacketObserver = nullptr; }

  void NewConnection();
  void InitTCPClient();
  void InitTCPClient(const std::string& ip, int port);
  void StartCheckSocketStatus();
  void BeginHandle();
  static void NewTCPGame();
  void CloseSocket(bool notify);
  void ReconnectGame();
  void Reconnect(float delay);

  // The login line's listener, on the connection's I/O thread: only queues.
  void SocketConnect(TCPClient& sender, const SocketConnectEventArgs& e);
  // The game session raises its events on the main thread already.
  void GameSocketFailed(TCPGame& game, SocketConnectEventArgs& e);
  void GameSocketSuccess(TCPGame& game, SocketConnectEventArgs& e);
  void GameSocketCommand(TCPGame& game, SocketConnectEventArgs& e);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static std::int64_t NowMilliseconds();
  void OnLineEvent(std::uint64_t serial, const SocketConnectEventArgs& e);
  void OnLineReply(const SocketConnectEventArgs& e);
  void SendLoginLine();
  void DropLineClient();
  void RemoveGameListeners();
  void OnRoleList(const SocketConnectEventArgs& e);
  void OnRoleRecord(TCPGame& game, const SocketConnectEventArgs& e);
  void OnNewbieVillages(const SocketConnectEventArgs& e);
  // A box whose OK raises InitGameError (looked up when clicked: the component may be gone).
  void ShowErrorBox(const std::string& title, const std::string& text);
  void RaiseInitGameError();
  engine::Sequence CheckSocketStatus();
  engine::Sequence ReconnectAfter(float delay);

  static inline engine::Handle<PreGameTCPCmdHandler> instance_;
  std::atomic<std::uint64_t> lineSerial_{0};  // which login-line connection a queued event belongs to
  TCPClient::ListenerToken lineToken_ = 0;
  bool lineInFlight_ = false;  // the login line connected or connecting, its reply not yet read
  std::weak_ptr<TCPGame> listenedGame_;
  std::vector<std::uint64_t> gameTokens_;
  engine::SequenceId watchdog_{};
};

}  // namespace game
