/*
 * Handles two connections and turns what arrives on them into callbacks and message boxes. The
 * login line's events are queued from its I/O thread, checked against lineSerial_ and, for a
 * reply, end in OnLineReply, which fills the session and raises UserConnected. BeginHandle
 * subscribes to the current game session, whose events serve the role screens, the role record and
 * the clock. A watchdog sends heartbeats and closes a silent session. Once NewTCPGame has replaced
 * the session, BeginHandle must run again for the new one to be heard.
 */
#include "net/PreGameTCPCmdHandler.h"

#include <exception>
#include <optional>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "net/DataHelper.h"
#include "net/GameInstance.h"
#include "net/LoginLine.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/TCPOutPacket.h"
#include "net/TimeManager.h"
#include "net/proto/RoleRecords.pb.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RaiseCallback.h"
#include "shell/Super.h"
#include "ui/login/KuaFuLoginManager.h"
#include "ui/social/UIChat.h"
#include "world/GScene.h"

namespace game {

namespace {

// One second more than the TimeOut period, so the first check after a start, at 120000 ms, still
// passes and sends a heartbeat. Without a reply the second check, at about 240000 ms, is over the
// limit and closes.
constexpr std::int64_t kPingLimitMs = 121000;
constexpr const char* kConnectFailed = "Không thể kết nối tới máy chủ.";
constexpr const char* kRoleDataFailed = "Không thể khởi tạo dữ liệu đăng nhập hệ thống.";
constexpr const char* kServerFull = "Máy chủ hiện tại đã đầy, không thể thao tác được. Hãy chọn một máy chủ khác.";

// A missing field and one that is not an integer both give nullopt, so comparing the result with a
// code is simply false for either.
std::optional<int> FieldInt(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? DataHelper::ParseInteger<int>(fields[index]) : std::nullopt;
}

// Takes down the box on screen first, such as the waiting notice of InitTCPClient, so the error
// replaces it.
void Notice(std::string_view text) {
  Super::HideMessageBox();
  Super::ShowMessageBox("Lỗi", text, true);
}

}  // namespace

// Queued line events find the component through this handle when they run, not through a captured
// pointer.
void PreGameTCPCmdHandler::Awake() { instance_ = this; }

void PreGameTCPCmdHandler::OnDestroy() {
  RemoveGameListeners();
  DropLineClient();
}

std::int64_t PreGameTCPCmdHandler::NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
}

// ---- the login line ----

void PreGameTCPCmdHandler::NewConnection() {
  // After a lost game connection the reconnection starts its login line before the game screen
  // asks for a new connection: that line, still on its way, is the new connection.
  if (tcpClient && lineInFlight_) return;
  // A connection that is no longer waiting for its reply is replaced, not reused, because it
  // cannot connect a second time.
  DropLineClient();
  tcpClient = std::make_unique<TCPClient>(2);
  ++lineSerial_;
}

// Ends the login line and makes its queued events stale. It does nothing without a connection, so
// callers need not check first. It must run on the main thread, since destroying the client waits
// for the I/O thread.
void PreGameTCPCmdHandler::DropLineClient() {
  if (!tcpClient) return;
  if (lineToken_) tcpClient->RemoveSocketConnect(lineToken_);
  lineToken_ = 0;
  tcpClient->Destroy();
  lineInFlight_ = false;
  tcpClient.reset();  // joins its I/O thread; this is the main thread, never that one
  ++lineSerial_;      // whatever it queued is now stale
}

void PreGameTCPCmdHandler::InitTCPClient() {
  InitTCPClient(Global::GetXapParamByName("serverip", "127.0.0.1"), Global::GetUserLoginPort());
}

void PreGameTCPCmdHandler::InitTCPClient(const std::string& ip, int port) {
  if (!tcpClient) NewConnection();
  // One listener per connection, however often this is called. The serial is captured here by
  // value, so an event keeps the number of the connection it came from even when it is handled
  // after that connection was replaced.
  if (!lineToken_) {
    std::uint64_t serial = lineSerial_.load();
    lineToken_ = tcpClient->AddSocketConnect([serial](TCPClient&, const SocketConnectEventArgs& e) {
      // The event is copied into the queued action because it runs later on the main thread, when
      // the I/O thread's own object may be gone.
      TCPGame::QueueOnMainThread([serial, e] {
        if (PreGameTCPCmdHandler* self = Instance()) self->OnLineEvent(serial, e);
      });
    });
  }
  bool started = tcpClient->Connect(ip, port);
  // Set before any queued event can be handled, as both happen on the main thread; from here
  // NewConnection leaves this line alone.
  lineInFlight_ = started;
  Super::ShowNetWaiting("Đang kết nối tới máy chủ...");
  if (!started) Notice(kConnectFailed);  // a used connection never connects again
}

void PreGameTCPCmdHandler::SocketConnect(TCPClient&, const SocketConnectEventArgs& e) {
  std::uint64_t serial = lineSerial_.load();
  TCPGame::QueueOnMainThread([serial, e] {
    if (PreGameTCPCmdHandler* self = Instance()) self->OnLineEvent(serial, e);
  });
}

// The main-thread half of the login line. The event belongs to the queued action and not to the
// client, so it stays valid even when OnLineReply destroys the client.
void PreGameTCPCmdHandler::OnLineEvent(std::uint64_t serial, const SocketConnectEventArgs& e) {
  if (serial != lineSerial_.load() || !tcpClient) return;  // a dropped connection's late event
  // Only a connect that succeeded leaves the line waiting for its reply.
  lineInFlight_ = e.NetSocketType == NetSocketTypes::SOCKET_CONN && e.Error == "Success";
  switch (e.NetSocketType) {
    case NetSocketTypes::SOCKET_CONN:
      if (e.Error == "Success") {
        SendLoginLine();
        Super::HideMessageBox();
      } else {
        Notice(kConnectFailed);
      }
      return;
    case NetSocketTypes::SOCKET_SEND:
      Notice("Không thể gửi gói tin tới máy chủ.");
      return;
    case NetSocketTypes::SOCKET_RECV:  // a refused stream ends the line as a close does
    case NetSocketTypes::SOCKET_CLOSE:
      GScene::ServerStopGame();
      Notice("Kết nối tới máy chủ bị gián đoạn.");
      return;
    case NetSocketTypes::SOCKT_CMD:
      // The line carries one request and one reply, so both directions are shut as soon as a reply
      // arrives, whether it accepts or refuses.
      tcpClient->Disconnect(TCPClient::DisconnectHow::Both);
      OnLineReply(e);
      return;
    default:
      return;
  }
}

void PreGameTCPCmdHandler::SendLoginLine() {
  std::shared_ptr<TCPOutPacket> packet = LoginLine::Packet(tcpClient->Session());
  if (PacketObserver && packet->HasBytes()) PacketObserver(*packet);
  tcpClient->SendData(packet);
}

// The refusal codes are compared before the identity is read, because ReadIdentity takes the first
// field as UserID whatever it holds: {"-1", "a", "b", "0"} would otherwise pass as user "-1".
// After a refusal the client object stays until the next NewConnection or CloseSocket.
void PreGameTCPCmdHandler::OnLineReply(const SocketConnectEventArgs& e) {
  const auto& f = e.fields;
  std::string_view code = f.empty() ? std::string_view() : std::string_view(f[0]);
  if (code == "-1") {
    Notice("Tài khoản hoặc mật khẩu không chính xác, hãy thử lại.");
    return;
  }
  if (code == "-2") {
    Notice("Phiên bản Client hiện tại đã cũ, hãy tải bản mới nhất và thử lại.");
    return;
  }
  if (code == "-100") {
    Notice("Phiên đăng nhập đã hết hạn, hãy thoát và tiến hành đăng nhập lại.");
    return;
  }
  std::optional<LoginLine::Identity> identity = LoginLine::ReadIdentity(f);
  if (!identity) {
    engine::Log::Warning(fmt::format("PreGameTCPCmdHandler: login line reply of {0} fields refused", f.size()));
    Notice(kConnectFailed);
    return;
  }
  // Init makes a session when there is none, so the dereference below has one to write to.
  if (!GameInstance::Game) GameInstance::Init();
  LoginLine::Apply(*identity, GameInstance::Game->CurrentSession);
  Super::HideMessageBox();
  DropLineClient();
  // Raised last, so the callback finds the session filled, the waiting box gone and no login
  // connection left.
  Raise(UserConnected);
}

// ---- the game session ----

void PreGameTCPCmdHandler::BeginHandle() {
  // Makes a repeated call harmless: the old subscriptions go first, so an event is not handled
  // twice.
  RemoveGameListeners();
  std::shared_ptr<TCPGame> game = GameInstance::Game;
  if (!game) return;
  // Only a weak reference is kept, so listening does not prolong the session's life when
  // NewTCPGame replaces it.
  listenedGame_ = game;
  // The component may be destroyed while the session lives: resolve it when the event comes.
  engine::Handle<PreGameTCPCmdHandler> self(this);
  // The three tokens are stored in the order failed, success, command, and RemoveGameListeners
  // takes them by index; change both places together.
  gameTokens_.push_back(game->SocketFailed.Subscribe([self](TCPGame& g, SocketConnectEventArgs& e) {
    if (auto* h = self.get()) h->GameSocketFailed(g, e);
  }));
  gameTokens_.push_back(game->SocketSuccess.Subscribe([self](TCPGame& g, SocketConnectEventArgs& e) {
    if (auto* h = self.get()) h->GameSocketSuccess(g, e);
  }));
  gameTokens_.push_back(game->SocketCommand.Subscribe([self](TCPGame& g, SocketConnectEventArgs& e) {
    if (auto* h = self.get()) h->GameSocketCommand(g, e);
  }));
}

void PreGameTCPCmdHandler::RemoveGameListeners() {
  // Unsubscribes from the session that was listened to, which need not be the one now in
  // GameInstance::Game. If that session is already gone, only the tokens are cleared.
  if (auto game = listenedGame_.lock(); game && gameTokens_.size() == 3) {
    game->SocketFailed.Unsubscribe(gameTokens_[0]);
    game->SocketSuccess.Unsubscribe(gameTokens_[1]);
    game->SocketCommand.Unsubscribe(gameTokens_[2]);
  }
  gameTokens_.clear();
  listenedGame_.reset();
}

void PreGameTCPCmdHandler::NewTCPGame() {
  // The role record is saved before the session holding it is replaced, and SetGameRoleData puts
  // it into the new one; the other way round there would be nothing left to copy.
  if (auto role = GData::RoleData()) Global::CopyRoleData(*role);
  // The old session, when nothing else holds it, closes without a logout and joins its thread.
  GameInstance::Game = std::make_shared<TCPGame>();
  Global::SetGameRoleData();
}

void PreGameTCPCmdHandler::GameSocketSuccess(TCPGame&, SocketConnectEventArgs&) { Raise(SocketSuccess); }

// Two ways out. A refused cross-server login (-2 or -11007) retries silently after 2.5 seconds;
// any other failure shows its notice if asked to, builds a new session at once and raises
// EnterGame.
void PreGameTCPCmdHandler::GameSocketFailed(TCPGame& game, SocketConnectEventArgs& e) {
  LastErrorMsg = e.ErrorMsg;
  std::optional<int> code = FieldInt(e.fields, 0);
  if (KuaFuLoginManager::DirectLogin() && e.CmdID == CmdId(TCPGameServerCmds::CMD_LOGIN_ON) &&
      (code == -2 || code == -11007)) {
    // The event is passed by reference, so clearing this also tells whoever raised it not to show
    // a box of its own.
    e.ShowMsgBox = false;
    // -11007 sends the retry to the original server, while -2 leaves the login target as it is.
    if (code == -11007) KuaFuLoginManager::ChangeToOriginalServer();
    // The listeners go before the disconnect, so that nothing it raises can come back into this
    // handler.
    RemoveGameListeners();
    game.Disconnect();
    Reconnect(2.5f);
    return;
  }
  Super::HideMessageBox();
  RemoveGameListeners();
  game.Disconnect();
  if (e.ShowMsgBox && code == -2) Super::ShowMessageBox("Lỗi đăng nhập", "Tài khoản đã đăng nhập ở thiết bị khác.");
  NewTCPGame();
  Raise(EnterGame);
}

void PreGameTCPCmdHandler::GameSocketCommand(TCPGame& game, SocketConnectEventArgs& e) {
  using enum TCPGameServerCmds;
  switch (static_cast<TCPGameServerCmds>(e.CmdID)) {
    case CMD_SPR_CLIENTHEART:
      // The reply only moves the time the watchdog measures from; CheckSocketStatus sends the next
      // heartbeat on its own schedule.
      currentPingTicks = NowMilliseconds();
      return;
    case CMD_ROLE_LIST:
    case CMD_CREATE_ROLE:
      OnRoleList(e);
      return;
    case CMD_INIT_GAME:
      OnRoleRecord(game, e);
      return;
    case CMD_SYNC_TIME:
      // A reply that TimeManager refuses changes nothing here: the waiting box stays and the game
      // is not entered.
      if (!TimeManager::OnSyncTimeReply(e.fields)) return;
      Raise(SynsTimeEnterGame);
      Super::HideMessageBox();
      return;
    case CMD_GETRANDOMNAME:
      Super::HideMessageBox();
      return;
    case CMD_SPR_PUSH_VERSION:
      if (e.fields.size() == 3 && FieldInt(e.fields, 0) == 1) {
        Super::ShowMessageBox(
            "Thông báo",
            "Phiên bản Client hiện tại đã cũ, hãy thoát game và tiến hành cập nhật để có trải nghiệm tốt nhất!",
            [] {
              if (auto* app = engine::Application::Current()) app->Quit();
            });
      }
      return;
    case CMD_RB_GET_NEWBIE_VILLAGES:
      OnNewbieVillages(e);
      return;
    default:
      return;
  }
}

void PreGameTCPCmdHandler::RaiseInitGameError() { Raise(InitGameError); }

void PreGameTCPCmdHandler::ShowErrorBox(const std::string& title, const std::string& text) {
  engine::Handle<PreGameTCPCmdHandler> self(this);
  Super::ShowMessageBox(title, text, [self] {
    if (auto* h = self.get()) h->RaiseInitGameError();
  });
}

// Serves both the role list and the answer to a creation, which share a layout but not a meaning:
// an empty list or a code of 0 leads to creating a role, while an empty creation answer is an
// error and its 0 is ignored.
void PreGameTCPCmdHandler::OnRoleList(const SocketConnectEventArgs& e) {
  const bool list = e.CmdID == CmdId(TCPGameServerCmds::CMD_ROLE_LIST);
  const auto& f = e.fields;
  Super::HideMessageBox();
  if (f.empty()) {
    if (list)
      Raise(CreateRole);
    else
      ShowErrorBox("Lỗi", kRoleDataFailed);  // a creation answer with no record
    return;
  }
  std::optional<int> code = FieldInt(f, 0);
  // A creation that reports success must carry the record in a second field. A list of {"3"}
  // passes this check and, having no second field, ends at CreateRole below.
  if (!code || (!list && *code >= 1 && f.size() < 2)) {
    ShowErrorBox("Lỗi", kRoleDataFailed);
    return;
  }
  if (*code >= 1 && f.size() >= 2) {
    // The callback takes a mutable reference, so it gets a copy and the caller's event stays
    // unchanged.
    SocketConnectEventArgs copy = e;
    Raise(EnterGameWithNewCreatedRole, copy);
    return;
  }
  if (*code >= 0) {
    if (list) Raise(CreateRole);
    return;
  }
  // A refused list shows a box only for -2; -1 raises InitGameError directly, and other negative
  // codes do nothing more than hide the box.
  if (list) {
    if (*code == -2) {
      engine::Handle<PreGameTCPCmdHandler> self(this);
      Super::ShowMessageBox(kServerFull, [self] {
        if (auto* h = self.get()) h->RaiseInitGameError();
      });
    } else if (*code == -1) {
      Raise(InitGameError);
    }
    return;
  }
  std::string text;
  switch (*code) {
    case -2:
      text = kServerFull;
      break;
    case -3:
      text = "Tên nhân vật có chứa ký tự đặc biệt, hãy chọn một tên khác.";
      break;
    case -4:
      text = "Tên nhân vật đã tồn tại, hãy chọn một tên khác và thử lại.";
      break;
    case -5:
      text = "Lỗi chưa xác định!";
      break;
    case -7: {
      // The wait arrives in milliseconds and is cut to whole seconds, so 4999 shows as 4; a
      // missing, unreadable or zero wait gets the text without a number.
      int wait = FieldInt(f, 1).value_or(0);
      text = wait >= 1 ? fmt::format("Thao tác quá nhanh, vui lòng đợi {0}s và tiến hành thử lại.", wait / 1000)
                       : std::string("Thao tác quá nhanh, hãy thử lại sau giây lát.");
      break;
    }
    default:
      text = "Tên nhân vật đã tồn tại, vui lòng chọn một tên khác.";
      break;
  }
  ShowErrorBox("Lỗi thao tác", text);
}

// Takes the role record, or the refusal code sent in place of its role id. The map-change flag is
// cleared first, so refused and unreadable records clear it too.
void PreGameTCPCmdHandler::OnRoleRecord(TCPGame& game, const SocketConnectEventArgs& e) {
  if (Global::Data) Global::Data->WaitingForMapChange = false;
  std::optional<RoleData> role;
  try {
    role = DataHelper::BytesToObject<RoleData>(e.bytesData, 0, static_cast<int>(e.bytesData.size()));
  } catch (const std::exception& error) {
    // A throw leaves role empty, so bytes that cannot be parsed reach the same error box as an
    // empty result.
    engine::Log::Warning(std::string("PreGameTCPCmdHandler: role record refused: ") + error.what());
  }
  if (!role) {
    ShowErrorBox("Lỗi", kRoleDataFailed);
    return;
  }
  if (role->roleid() >= 0) {
    KuaFuLoginManager::OnChangeServerComplete();
    // The record is stored before the clock is asked for, so it is in the session by the time the
    // reply to TimeSynchronization raises SynsTimeEnterGame.
    game.CurrentSession.roleData = std::make_shared<RoleData>(*role);
    UIChat::EnterWithRole(role->roleid());
    RBAutoAttackSetting::SetAutoConfig(*role);
    game.TimeSynchronization();
    return;
  }
  switch (role->roleid()) {
    case -20:
    case -50:
    case -80:
      // totalvalue is in seconds and the division drops the remainder: 1800 shows 30 minutes, 119
      // shows 1.
      ShowErrorBox("Lỗi", fmt::format("Hệ thống phát hiện hành vi phi pháp của tài khoản. Tạm thời bị khóa trong {0} phút.",
                                      role->totalvalue() / 60));
      return;
    case -30:
      KuaFuLoginManager::ClearLoginInfo();
      // Closing also clears the role screens' callbacks, so they get SocketClosed(true) and no
      // error box.
      CloseSocket(true);
      return;
    case -40:
      return;
    case -60:
      Super::HideMessageBox();
      CloseSocket(true);
      return;
    case -10:
      ShowErrorBox("Lỗi", "Tài khoản đã bị khóa bởi Admin!");
      return;
    case -2:
      ShowErrorBox("Lỗi", "Máy chủ hiện đã đầy, hãy chọn một máy chủ khác và tiến hành đăng nhập lại!");
      return;
    case -1:
      ShowErrorBox("Lỗi", "Số lượng tài khoản cho phép trên thiết bị đã đạt ngưỡng tối đa!");
      return;
    default:
      ShowErrorBox("Lỗi", kRoleDataFailed);
      return;
  }
}

// All or nothing: one unreadable id drops the whole list and shows the box, so the callback never
// gets a partial list. A reply without fields raises it with an empty list.
void PreGameTCPCmdHandler::OnNewbieVillages(const SocketConnectEventArgs& e) {
  std::vector<int> villages;
  for (const std::string& field : e.fields) {
    std::optional<int> id = DataHelper::ParseInteger<int>(field);
    if (!id) {
      Super::ShowMessageBox("Lỗi", "Không thể tải dữ liệu danh sách tân thủ thôn. Hãy thử lại lần nữa.", true);
      return;
    }
    villages.push_back(*id);
  }
  Raise(GetNewbieVillage, villages);
}

// ---- watchdog, close and reconnection ----

void PreGameTCPCmdHandler::StartCheckSocketStatus() {
  // Stops the earlier watchdog, so restarting does not leave two of them sending heartbeats.
  if (sequences().Running(watchdog_)) StopSequence(watchdog_);
  watchdog_ = StartSequence(CheckSocketStatus());
}

engine::Sequence PreGameTCPCmdHandler::CheckSocketStatus() {
  // Counting starts now; an old time from an earlier session could close the new one at its first
  // check.
  currentPingTicks = NowMilliseconds();
  for (;;) {
    co_await engine::WaitForSeconds{static_cast<float>(TimeOut)};
    if (NowMilliseconds() - currentPingTicks >= kPingLimitMs) {
      CloseSocket(true);
      co_return;
    }
    // The session is looked up at each check, so one that was replaced during the wait gets the
    // heartbeat.
    if (GameInstance::Game) GameInstance::Game->SpriteHeart();
  }
}

// Stops listening, tells SocketClosed, then clears callbacks and drops the login line. Anything
// the SocketClosed handler installs in the cleared callbacks, or a login connection it opens, is
// lost when it returns, so set those up after this call.
void PreGameTCPCmdHandler::CloseSocket(bool notify) {
  RemoveGameListeners();
  if (tcpClient) tcpClient->Disconnect(TCPClient::DisconnectHow::Both);
  Raise(SocketClosed, notify);
  SocketClosed = nullptr;
  UserConnected = nullptr;
  SocketSuccess = nullptr;
  CreateRole = nullptr;
  GetNewbieVillage = nullptr;
  EnterGame = nullptr;
  InitGameError = nullptr;
  SynsTimeEnterGame = nullptr;
  DropLineClient();
}

void PreGameTCPCmdHandler::ReconnectGame() {
  if (Global::g_bReconnRoleManager) {
    std::string address;
    std::int32_t port = 0;
    // On true, address and port have been filled with the cross-server target; otherwise the line
    // goes to the server from the launch values.
    if (KuaFuLoginManager::LoginKuaFuServer(address, port)) {
      InitTCPClient(address, port);
    } else {
      InitTCPClient();
    }
  }
  // The watchdog starts with or without a login line.
  StartCheckSocketStatus();
}

void PreGameTCPCmdHandler::Reconnect(float delay) { StartSequence(ReconnectAfter(delay)); }

engine::Sequence PreGameTCPCmdHandler::ReconnectAfter(float delay) {
  co_await engine::WaitForSeconds{delay};
  // The close must come before NewTCPGame: it raises SocketClosed(false) while the old session is
  // still the current one, and takes the listeners off that session.
  CloseSocket(false);
  NewTCPGame();
}

}  // namespace game
