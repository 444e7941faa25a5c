/*
 * Runs the game screen: it makes the scene, enters the game, listens to the session and hands
 * received commands to their registered cases. Waking makes the scene and starting enters the
 * game, which subscribes to the session before play begins. A lost connection leads either back to
 * the start or to the disconnected window, whose reconnect button comes in again through
 * ReLoadGame. Callbacks that may outlive the screen hold a handle and check it before use.
 */
#include "ui/screen/PlayZone.h"

#include <fmt/format.h>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "engine/Log.h"
#include "net/CommandTable.h"
#include "net/GameInstance.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/LoginRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIDisconnected.h"
#include "ui/core/UISystemNotification.h"
#include "ui/hud/UIRolePart_PingInfo.h"
#include "ui/login/KuaFuLoginManager.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

void PlayZone::OnAwake() {
  // The first screen to wake stays the global one; OnDestroyed clears the pointer only when it is
  // this screen's own.
  if (!global_) global_ = this;
  InitManagers();
  // Made with the screen, so that whoever makes the screen can set the scene up before its start.
  InitializeGameScene();
}

void PlayZone::OnStart() { EnterGame(); }

void PlayZone::OnUpdate() {
  // The role panel is refreshed at most every 200 ms, the scene on each update.
  const std::int64_t now = RBGlobal::GetCurrentTimeMilis();
  // A clock set back counts as time passed: the panel must not wait for it to catch up.
  if (now - lastTickRefreshRoleFace >= 200 || now < lastTickRefreshRoleFace) {
    lastTickRefreshRoleFace = now;
    RefreshRoleFace();
  }
  if (scene) scene->OnRenderScene();
}

void PlayZone::OnDestroyed() {
  // Unsubscribes first, so that no command reaches the screen while its windows are closing.
  ClearNetwork();
  windows_.CloseAll();
  if (global_.get() == this) global_.Reset();
}

void PlayZone::EnterGame() {
  InitializeGameInterface();
  // The scene is made with the screen; its radar map comes after the rest of the display.
  InitRadarMap();
  // Subscribed before StartPlayGame, so that the answers to it find a listener.
  InitNetwork();
  if (std::shared_ptr<RoleData> role = GData::RoleData()) {
    LoadScene(role->mapcode(), static_cast<float>(role->posx()), static_cast<float>(role->posy()),
              static_cast<float>(role->roledirection()));
  } else {
    engine::Log::Error("PlayZone: no role record to enter the game with");
  }
  StartPlayGame();
}

void PlayZone::InitializeGameScene() {
  scene = std::make_shared<GScene>();
  if (Global::Data) Global::Data->GameScene = scene;
}

void PlayZone::StartPlayGame() {
  if (GameInstance::Game) GameInstance::Game->StartPlayGame();
}

void PlayZone::InitNetwork() {
  // Drops earlier subscriptions, or entering a second time would handle each command twice.
  ClearNetwork();
  std::shared_ptr<TCPGame> game = GameInstance::Game;
  if (!game) return;
  // The session raises these on the main thread for its current connection only.
  engine::Handle<PlayZone> self(this);
  failedToken_ = game->SocketFailed.Subscribe([self](TCPGame& g, SocketConnectEventArgs& e) {
    if (self) self->GameSocketFailed(g, e);
  });
  successToken_ = game->SocketSuccess.Subscribe([self](TCPGame& g, SocketConnectEventArgs& e) {
    if (self) self->GameSocketSuccess(g, e);
  });
  commandToken_ = game->SocketCommand.Subscribe([self](TCPGame& g, SocketConnectEventArgs& e) {
    if (self) self->GameSocketCommand(g, e);
  });
  listened_ = game;
}

void PlayZone::ClearNetwork() {
  // Unsubscribes from the session that was subscribed to, which may no longer be
  // GameInstance::Game. If that session is gone, there is nothing to remove. Calling this twice is
  // harmless, as the first call empties listened_.
  if (std::shared_ptr<TCPGame> game = listened_.lock()) {
    game->SocketFailed.Unsubscribe(failedToken_);
    game->SocketSuccess.Unsubscribe(successToken_);
    game->SocketCommand.Unsubscribe(commandToken_);
  }
  listened_.reset();
  failedToken_ = successToken_ = commandToken_ = 0;
}

void PlayZone::CloseNetwork() {
  ClearNetwork();
  if (GameInstance::Game) GameInstance::Game->Disconnect();
}

void PlayZone::GameSocketSuccess(TCPGame& sender, SocketConnectEventArgs&) {
  Super::HideNetWaiting();
  sender.InitPlayGame();
}

void PlayZone::GameSocketFailed(TCPGame&, SocketConnectEventArgs& e) {
  Super::HideNetWaiting();
  if (e.ReturnStartPage) {
    ReLoadGame(0);
    return;
  }
  // Stops automatic walking, the automatic quest and the leader, so that none runs on without a
  // server.
  AutoPathManager::Instance()->StopAutoPath();
  AutoQuest::Instance()->StopAutoQuest();
  if (Global::Data) {
    if (std::shared_ptr<GSprite> leader = Global::Data->Leader()) leader->StopMove(true);
  }
  ShowUIDisconnected();
}

void PlayZone::LoadScene(int mapCode, float x, float y, float direction) {
  engine::Log::Info(fmt::format("PlayZone.LoadScene: map {0} at ({1}, {2}), direction {3}", mapCode,
                                static_cast<int>(x), static_cast<int>(y), static_cast<int>(direction)));
  // The qualified call runs the base version, as a plain one would call this method again. The
  // radar map follows the scene's load.
  BasePlayZone::LoadScene(mapCode, x, y, direction);
  LoadRadarMap();
}

void PlayZone::ServerMapConversion(std::int64_t roleID, int, int mapCode, int x, int y, int direction) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // A map change for another role is ignored.
  if (!role || role->roleid() != roleID) return;
  role->set_mapcode(mapCode);
  role->set_posx(x);
  role->set_posy(y);
  role->set_roledirection(direction);
  ShowLoadingMap();
}

void PlayZone::ShowLoadingMap(std::function<void()> done) {
  // Set until CompleteMapConversion clears it, once the loading screen reports back.
  if (Global::Data) Global::Data->WaitingForMapChange = true;
  Super::DestroyLoadingMap();
  engine::Handle<PlayZone> self(this);
  Super::ShowLoadingMap([self, done = std::move(done)](engine::Component*, const EventArgs&) {
    if (self) self->CompleteMapConversion();
    // Runs after the conversion is completed, and even if the screen is gone by then.
    if (done) done();
  });
}

void PlayZone::CompleteMapConversion() {
  StartPlayGame();
  if (Global::Data) Global::Data->WaitingForMapChange = false;
}

void PlayZone::CloseSocket() {
  // Unsubscribing comes before the disconnect, so that a failure raised by closing on purpose does
  // not bring up the disconnected window.
  ClearNetwork();
  if (GameInstance::Game) GameInstance::Game->Disconnect();
  PreGameTCPCmdHandler::NewTCPGame();
}

void PlayZone::ClearGameData(int) {
  if (Global::Data) Global::Data->OtherRoles.clear();
  CloseReviveFrame();
  if (std::shared_ptr<RoleData> role = GData::RoleData()) role->clear_goodsdatalist();
}

void PlayZone::ReLoadGame(int type) {
  RBLeaderMovingManager::StopMove(true, false);
  RBLeaderMovingManager::StopChasingTarget();
  ReLoadGameEx(type);
}

// Types 0 and 4 drop the session and its data, 1 also reconnects through the pre-game session, 3
// returns to the current line and 5 moves to another server. Other types close just the carriage
// window.
void PlayZone::ReLoadGameEx(int type) {
  CloseUICargoCarriageTaskInfo();
  switch (type) {
    case 0:
      KuaFuLoginManager::ClearLoginInfo();
      CloseSocket();
      ClearGameData(0);
      return;
    case 1:
      Global::g_bReconnRoleManager = true;
      CloseSocket();
      ClearGameData(0);
      KuaFuLoginManager::ClearLoginInfo();
      if (PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance()) pregame->ReconnectGame();
      return;
    case 3:
      ReconnectToCurrentLine();
      return;
    case 4:
      CloseSocket();
      ClearGameData(0);
      KuaFuLoginManager::ClearLoginInfo();
      return;
    case 5:
      SwitchServer();
      return;
    default:
      return;
  }
}

void PlayZone::ShowUIDisconnected() {
  // Repeated failures restart the countdown of the open window instead of opening another. The
  // game:: prefix names the class, which the member of the same name hides here.
  if (game::UIDisconnected* open = UIDisconnected.Get()) {
    open->RefreshCountDown();
    return;
  }
  game::UIDisconnected* notice = UIDisconnected.Open();
  if (!notice) return;
  notice->DurationTick = AutoQuitGameWhenDisconnectedAfter;
  engine::Handle<PlayZone> self(this);
  notice->Reconnect = [self] {
    if (self) self->ReLoadGame(3);
  };
  notice->QuitGame = [] { MainGame::QuitApplication(); };
}

// Unlike CloseSocket, this keeps the session object and the screen's subscriptions, so the outcome
// arrives in GameSocketSuccess or GameSocketFailed, which also hide the waiting notice.
void PlayZone::ReconnectToCurrentLine() {
  std::shared_ptr<TCPGame> game = GameInstance::Game;
  if (!Global::CurrentListData || !game) {
    engine::Log::Error("PlayZone: no server line to reconnect to");
    return;
  }
  CloseUIDisconnected();
  Super::ShowNetWaiting("Đang kết nối lại với máy chủ...");
  game->Disconnect();
  game->ResetGameClient();
  try {
    game->Connect(Global::CurrentListData->gameserverip(), Global::CurrentListData->gameserverport(), true);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PlayZone: reconnecting failed: ") + e.what());
  }
}

// CloseSocket has removed this screen's subscriptions, so the pre-game callbacks set below carry
// the switch until EnterGameForCrossServer subscribes again.
void PlayZone::SwitchServer() {
  CloseSocket();
  ClearGameData(0);
  PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance();
  if (!pregame) {
    engine::Log::Error("PlayZone: no pre-game session to switch servers with");
    return;
  }
  pregame->NewConnection();
  Global::g_bReconnRoleManager = true;
  pregame->ReconnectGame();
  pregame->BeginHandle();
  std::string address;
  std::int32_t port = 0;
  // Without a cross-server login to use, the current line's address and port are taken.
  if (!KuaFuLoginManager::LoginKuaFuServer(address, port) && Global::CurrentListData) {
    address = Global::CurrentListData->gameserverip();
    port = Global::CurrentListData->gameserverport();
  }
  engine::Handle<PlayZone> self(this);
  pregame->SynsTimeEnterGame = [self] {
    Super::HideNetWaiting();
    if (self) {
      self->ShowLoadingMap([self] {
        if (self) self->EnterGameForCrossServer();
      });
    }
  };
  pregame->UserConnected = [] { Global::SetGameRoleData(); };
  pregame->SocketSuccess = [] {
    Super::HideNetWaiting();
    if (GameInstance::Game) GameInstance::Game->InitPlayGame();
  };
  pregame->SocketClosed = [](bool) {};
  if (address.empty() || !GameInstance::Game) {
    engine::Log::Error("PlayZone: no server to switch to");
    return;
  }
  try {
    GameInstance::Game->Connect(address, port, true);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PlayZone: switching servers failed: ") + e.what());
  }
}

void PlayZone::EnterGameForCrossServer() {
  if (scene) scene->Scene_Loaded();
  InitNetwork();
}

void PlayZone::GameSocketCommand(TCPGame&, const SocketConnectEventArgs& e) {
  // Takes the time the reply arrived, so that waiting in the queue does not count as ping.
  if (e.CmdID == CmdId(TCPGameServerCmds::CMD_SPR_CHECK)) UIRolePart_PingInfo::LastReceivePingTick = e.ArrivalMillis;
  ProcessNetCommandByUI(e);
}

void PlayZone::ProcessNetCommandByUI(const SocketConnectEventArgs& e) {
  // A command that fails is logged and dropped, so the commands after it are still handled.
  try {
    ProcessNetCommand(e);
  } catch (...) {
    RBDebug::LogException(std::current_exception());
    // The reason only: the payload may hold what the log must not.
    std::string reason;
    try {
      // Rethrows the caught exception to sort it by type: a CommandInputError gives its own text,
      // anything else a fixed phrase.
      throw;
    } catch (const CommandInputError& bad) {
      reason = bad.what();
    } catch (...) {
      reason = "its case failed";
    }
    engine::Log::Error(fmt::format("Command {0} {1} dropped: {2}", e.CmdID, CommandName(e.CmdID), reason));
  }
}

void PlayZone::ProcessNetCommand(const SocketConnectEventArgs& e) {
  InWaitPingCount = 0;  // any command shows the connection is alive
  // A registry set on the screen replaces the game's own.
  const CommandRegistry& cases = Commands ? *Commands : CommandRegistry::Game();
  const CommandRegistry::Case* c = cases.Find(e.CmdID);
  // A command without a case is ignored, though it has already reset the ping count.
  if (!c) return;
  const auto cmd = static_cast<TCPGameServerCmds>(e.CmdID);
  switch (c->shape) {
    case PayloadShape::Fields: {
      const std::size_t count = e.fields.size();
      // The field count is checked before the case runs, so a case can rely on its rule for the
      // fields it reads.
      if (!AssertNetworkException(c->rule.Holds(count), static_cast<int>(count), cmd)) {
        throw CommandInputError(fmt::format("{0} fields", count));
      }
      c->fields(*this, FieldView(e.fields));
      return;
    }
    case PayloadShape::Bytes:
      c->bytes(*this, e.CmdID, e.bytesData);
      return;
    case PayloadShape::Record:
    case PayloadShape::List: {
      if (c->decoded(*this, e.bytesData)) return;
      // Lets the case react to a broken record before the exception ends the command.
      if (c->undecodable) c->undecodable(*this);
      AssertNetworkException(false, e.CmdID);
      throw CommandInputError("its record does not decode");
    }
    case PayloadShape::Nothing:
      c->nothing(*this);
      return;
  }
}

// Logs a failed condition and returns it; it throws nothing itself, so callers decide whether to
// go on.
bool PlayZone::AssertNetworkException(bool condition, int number, std::optional<TCPGameServerCmds> command) {
  if (condition) return true;
  std::string line = fmt::format("AssertException: {0}", number);
  if (command) line += fmt::format(", Socket: {0}", CommandName(CmdId(*command)));
  RBDebug::LogError(line);
  return false;
}

void PlayZone::AddSystemNotification(const std::string& text) {
  // The banner is looked up at first use and again if its handle has emptied; with no canvas the
  // text is dropped.
  if (!systemNotification_) {
    if (CanvasManager* canvas = CanvasManager::Instance()) systemNotification_ = canvas->UISystemNotification;
  }
  if (UISystemNotification* banner = systemNotification_.get()) banner->AddMessage(text);
}

}  // namespace game
