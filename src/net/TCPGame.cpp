/*
 * Runs the game session over a replaceable connection. Socket events are copied, tagged with the
 * connection's serial and queued to the main thread, where OnSocketEvent drops stale ones and
 * turns the others into state changes, a login or one of the session events. The usual order is
 * Connect, a connected event that sends the login, a reply that OnLoginReply judges, then commands
 * passed on to SocketCommand. _ActiveDisconnect is shared by all the ending paths and keeps a
 * later close from being reported as a second failure.
 */
#include "net/TCPGame.h"

#include <chrono>
#include <future>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "net/CommandTable.h"
#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "shell/LogManager.h"
#include "shell/MainGame.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/login/KuaFuLoginManager.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"

namespace game {

namespace {

std::optional<int> ParseInt(std::string_view text) { return DataHelper::ParseInteger<int>(text); }

}  // namespace

TCPGame::TCPGame() : tcpClient(std::make_unique<TCPClient>(1)) {}

TCPGame::~TCPGame() = default;

std::int64_t TCPGame::ClientVersionCode() {
  auto& settings = engine::Settings::Instance();
  return settings.Has("clientVersionCode") ? settings.GetInt("clientVersionCode") : 2024140842;
}

void TCPGame::QueueOnMainThread(std::function<void()> action) {
  if (Dispatcher) {
    Dispatcher(std::move(action));
  } else if (!MainGame::Post(std::move(action))) {
    engine::Log::Error("TCPGame: no main-thread queue; a socket event was dropped");
  }
}

void TCPGame::ListenTo(TCPClient& client) {
  if (listened_) return;  // one listener per connection, however often it is connected
  listened_ = true;
  // Never locked on the I/O thread: the last owner must not go away there, where the connection
  // it would destroy cannot join its own thread.
  std::weak_ptr<TCPGame> self = weak_from_this();
  // Read at registration, not when an event arrives: after ResetGameClient the old connection's
  // events still carry the old number and can be told apart.
  std::uint64_t serial = clientSerial_.load();
  client.AddSocketConnect(
      [self, serial](TCPClient&, const SocketConnectEventArgs& e) { QueueSocketEvent(self, serial, e); });
}

void TCPGame::SocketConnect(TCPClient&, const SocketConnectEventArgs& e) {
  QueueSocketEvent(weak_from_this(), clientSerial_.load(), e);
}

// The event is captured by value because the caller's reference may be gone when the main thread
// gets to it. If the session has been destroyed by then, lock gives null and the event is dropped.
void TCPGame::QueueSocketEvent(std::weak_ptr<TCPGame> self, std::uint64_t serial, const SocketConnectEventArgs& e) {
  QueueOnMainThread([self = std::move(self), serial, e]() mutable {
    if (auto game = self.lock()) game->DispatchSocketEvent(serial, std::move(e));
  });
}

void TCPGame::DispatchSocketEvent(std::uint64_t serial, SocketConnectEventArgs e) {
  // Connection events and stale ones bypass the catch below, and a stale command leaves lastCmdID_
  // as it was.
  if (e.NetSocketType != NetSocketTypes::SOCKT_CMD || serial != clientSerial_.load()) {
    OnSocketEvent(serial, std::move(e));
    return;
  }
  // A bad command fails that command only; the line says enough to find the desync.
  const int id = e.CmdID;
  const int previous = std::exchange(lastCmdID_, id);
  // Measured before the event is moved away. The fields of "a::b:" are rebuilt as 3 separators
  // plus 2 characters, 5 bytes; for text that had invalid UTF-8 replaced, this is the decoded
  // size.
  std::size_t payload = e.bytesData.size();
  if (payload == 0 && !e.fields.empty()) {
    payload = e.fields.size() - 1;  // the separators
    for (const std::string& field : e.fields) payload += field.size();
  }
  try {
    OnSocketEvent(serial, std::move(e));
  } catch (...) {
    engine::Log::Exception(std::current_exception(),
                           fmt::format("received command {0} {1} failed (previous command {2}, payload {3} bytes)", id,
                                       CommandName(id), previous, payload));
  }
}

void TCPGame::Connect(const std::string& ip, int port, bool setEvent) {
  if (_GameState != GameStates::CLIENT_READY) throw std::logic_error("TCPGame connect faild");
  _ActiveDisconnect = false;
  // Registered before connecting, so that no early event is missed.
  if (setEvent) ListenTo(*tcpClient);
  bool started = tcpClient->Connect(ip, port);
  std::string where = fmt::format("{0} - {1}", ip, port);
  LogManager::WriteLog(LogTypes::Info, where);
  RBDebug::Log(where);
  // Set even when the start failed. Disconnect takes the state back to CLIENT_READY, which the
  // next Connect requires.
  _GameState = GameStates::CLIENT_CONNECTING;
  if (!started) {
    // A closed connection refuses a second connect without an event: report it as a failed connect.
    SocketConnectEventArgs e;
    e.RemoteEndPoint = tcpClient->GetRemoteEndPoint();
    e.Error = "Connect Fail";
    e.NetSocketType = NetSocketTypes::SOCKET_CONN;
    SocketConnect(*tcpClient, e);
  }
}

void TCPGame::Disconnect() {
  if (_GameState > GameStates::CLIENT_READY) {
    // The flag comes first so that the close event which follows raises no failure, and the logout
    // is sent before the connection is told to disconnect.
    _ActiveDisconnect = true;
    SpriteLogOut();
    tcpClient->Disconnect(TCPClient::DisconnectHow::Receive);
    GScene::ServerStopGame();
    _GameState = GameStates::CLIENT_READY;
  } else {
    RBDebug::LogError("TCPGame connect faild");
  }
}

void TCPGame::ResetGameClient() {
  // The old value labels the old connection and the new one is current at once: on the first
  // reset, 1 goes into closing_ and 2 is what later events must carry. The game state is not
  // touched here.
  std::uint64_t serial = clientSerial_++;
  // The reference stays valid because moving the unique_ptr does not move the client. The entry is
  // in closing_ before the close starts, so ForgetClosed finds it however soon the callback comes.
  TCPClient& old = *tcpClient;
  closing_.emplace_back(serial, std::move(tcpClient));
  tcpClient = std::make_unique<TCPClient>(1);
  listened_ = false;
  // Destroyed on the main thread: on its own I/O thread it could not join that thread.
  std::weak_ptr<TCPGame> self = weak_from_this();
  old.CloseAfterWrites([self, serial] {
    QueueOnMainThread([self, serial] {
      if (auto game = self.lock()) game->ForgetClosed(serial);
    });
  });
}

void TCPGame::CloseAfterWrites() {
  std::vector<std::future<void>> closed;
  auto close = [&closed](TCPClient& client) {
    // A std::function must be copyable and a promise is not, hence the shared pointer. It also
    // keeps the promise alive for a callback that comes after the wait below has given up.
    auto done = std::make_shared<std::promise<void>>();
    closed.push_back(done->get_future());
    client.CloseAfterWrites([done] { done->set_value(); });
  };
  for (auto& c : closing_) close(*c.second);
  close(*tcpClient);
  // One deadline for all the waits, so several slow connections do not add up their time-outs.
  auto until = std::chrono::steady_clock::now() + tcpClient->sendTimeout + std::chrono::seconds(1);
  for (auto& f : closed) f.wait_until(until);
}

void TCPGame::ForgetClosed(std::uint64_t serial) {
  std::erase_if(closing_, [serial](const auto& c) { return c.first == serial; });
}

// Raises SocketFailed directly instead of through the queue, so it must be called on the main
// thread. Neither the connection nor the game state changes.
void TCPGame::PingTimeOut() {
  PlayZone::InWaitPingCount = 0;
  _ActiveDisconnect = true;
  SocketConnectEventArgs e;
  e.ErrorMsg = "Connect to server faild.";
  e.ReturnStartPage = false;
  e.ShowMsgBox = false;
  SocketFailed.Invoke(*this, e);
}

// Sets the flag before invoking the handlers, so a close event that follows is not reported again.
// It stays set until Connect or the public setter clears it.
void TCPGame::Fail(SocketConnectEventArgs& e, std::string text, bool returnStartPage) {
  _ActiveDisconnect = true;
  e.ErrorMsg = std::move(text);
  e.ReturnStartPage = returnStartPage;
  e.ShowMsgBox = true;
  SocketFailed.Invoke(*this, e);
}

void TCPGame::OnSocketEvent(std::uint64_t serial, SocketConnectEventArgs e) {
  // Checked on the main thread when the event runs, because the connection may have been replaced
  // while the event waited in the queue.
  if (serial != clientSerial_.load()) return;  // a replaced connection's late event
  switch (e.NetSocketType) {
    case NetSocketTypes::SOCKET_CONN:
      if (e.Error == "Success") {
        _GameState = GameStates::CLIENT_CONNECTED;
        std::optional<std::string> login = LoginText();
        if (!login) {
          // A value holding ':' would shift every later field; fail instead of hanging unanswered.
          engine::Log::Warning("TCPGame: a value of the login holds ':'; login not sent");
          Fail(e, "Không thể gửi gói tin đến máy chủ");
          return;
        }
        SendPacket(TCPOutPacket::MakeTCPOutPacket(tcpClient->OutPacketPool(), *login,
                                                  CmdId(TCPGameServerCmds::CMD_LOGIN_ON)));
      } else {
        FailConnection(e, "Không thể kết nối tới máy chủ.");
      }
      return;
    case NetSocketTypes::SOCKET_SEND:
      FailConnection(e, "Không thể gửi gói tin đến máy chủ");
      return;
    case NetSocketTypes::SOCKET_RECV:  // a refused stream ends the connection as a close does
    case NetSocketTypes::SOCKET_CLOSE:
      // The scene stops for a deliberate disconnect too; only the failure report depends on the
      // flag.
      GScene::ServerStopGame();
      if (!_ActiveDisconnect) FailConnection(e, "Máy chủ hiện tại đang bảo trì, xin hãy quay lại sau!");
      return;
    case NetSocketTypes::SOCKT_CMD:
      // The login reply is consumed here and reaches listeners as SocketSuccess or SocketFailed,
      // not as a SocketCommand.
      if (e.CmdID == CmdId(TCPGameServerCmds::CMD_LOGIN_ON)) {
        OnLoginReply(e);
      } else {
        SocketCommand.Invoke(*this, e);
      }
      return;
    default:
      return;
  }
}

void TCPGame::OnLoginReply(SocketConnectEventArgs& e) {
  // A reply without fields counts as -1, the expired login. Text that is not an integer fails with
  // that text shown as the code; zero and above mean the login was accepted.
  std::optional<int> code = e.fields.empty() ? std::optional<int>(-1) : ParseInt(e.fields.front());
  if (!code) {
    Fail(e, fmt::format("Đăng nhập thất bại, mã lỗi: {0}", e.fields.front()));
    return;
  }
  if (*code >= 0) {
    _GameState = GameStates::CLIENT_LOGON;
    // Stored before SocketSuccess so that its handlers see the new token. LoginText puts the same
    // value into any later login.
    CurrentSession.RoleRandToken = *code;
    SocketSuccess.Invoke(*this, e);
    PlayZone::IsSpeedCheck = true;
    PlayZone::InWaitPingCount = 0;
    return;
  }
  switch (*code) {
    case -1:
      Fail(e, "Phiên đăng nhập đã hết hạn, hãy thoát Game và đăng nhập lại...");
      break;
    case -2:
    case -11006:
      Fail(e, "Tài khoản hiện đang Online, hãy thử đăng nhập lại!");
      break;
    case -3:
      Fail(e,
           "Không đăng nhập được vào server game, phiên bản client quá cũ, vui lòng cập nhật client và đăng nhập "
           "lại!");
      break;
    case -10:
      Fail(e, "Tài khoản bị hệ thống chặn, hãy liên hệ với hỗ trợ!");
      break;
    case -100:
      Fail(e, "Máy chủ hiện đã đầy, hãy chọn máy chủ khác!");
      break;
    default:
      Fail(e, fmt::format("Đăng nhập thất bại, mã lỗi: {0}", *code));
      break;
  }
}

std::optional<std::string> TCPGame::LoginText() const {
  const Session& s = CurrentSession;
  // The values carry no labels, so their order is part of the message. The separator check covers
  // these fields before KuaFuLoginManager gets the joined text.
  std::optional<std::string> text = DataHelper::JoinFields(
      {s.UserID, s.UserName, s.UserToken, std::to_string(s.RoleRandToken), std::to_string(ClientVersionCode()),
       std::to_string(s.UserIsAdult), RBGlobal::GetDeviceInfo()});
  if (!text) return std::nullopt;
  return KuaFuLoginManager::GetKuaFuLoginString(*text);
}

void TCPGame::SpriteLogOut() {
  if (!tcpClient->Connected()) return;
  SendPacket(TCPOutPacket::MakeTCPOutPacket(tcpClient->OutPacketPool(), "0", CmdId(TCPGameServerCmds::CMD_LOG_OUT)));
}

bool TCPGame::SendPacket(const std::shared_ptr<TCPOutPacket>& packet) {
  // The observer is skipped for a packet without bytes, but SendData still gets it and its answer
  // is returned.
  if (PacketObserver && packet->HasBytes()) PacketObserver(*packet);
  return tcpClient->SendData(packet);
}

}  // namespace game
