/*
 * Connects to the chosen game server, ties the pre-game session's events and the role list's
 * buttons to this window, and reports the outcome through StartGameByRole and GoBack. Refresh does
 * the wiring and, through ShowSelectRole, the connecting; from then on control comes back in
 * callbacks. A successful connection asks for the role list or, with DirectLogin, enters the game
 * at once; role answers fill the list or open role creation. The callbacks hold a Handle instead
 * of a bare this, because they can outlive the window.
 */
#include "ui/login/UIRoleManager.h"

#include <cstdint>
#include <string>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "net/GameInstance.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/proto/LoginRecords.pb.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RaiseCallback.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/login/KuaFuLoginManager.h"
#include "ui/login/PlatformUserLogin.h"
#include "ui/login/UICreateRole.h"
#include "ui/login/UISelectRole.h"

namespace game {

namespace {

constexpr const char* kEnteringGame = "Đang vào game...";

// The flag reaches SocketClosed, where true also opens the server list. Without a session the call
// does nothing.
void CloseSession(bool showServerList) {
  if (PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance()) pregame->CloseSocket(showServerList);
}

}  // namespace

// The status check starts last, so that the handlers assigned by Refresh are in place when it
// begins.
void UIRoleManager::Start() {
  PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance();
  if (pregame) pregame->NewConnection();
  Refresh();
  if (pregame) pregame->StartCheckSocketStatus();
}

// Runs again on every UserConnected, so it has to be repeatable: each handler is assigned and
// replaces the previous one instead of piling up beside it.
void UIRoleManager::Refresh() {
  ShowSelectRole();
  PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance();
  if (!pregame) return;
  engine::Handle<UIRoleManager> self(this);
  pregame->SocketClosed = [self](bool showServerList) {
    // The screen may already be on its way out; the server list opens all the same.
    if (CanvasManager* canvas = CanvasManager::Instance(); canvas && self) canvas->RemoveUI(self);
    if (showServerList) Super::ShowSelectServer();
  };
  pregame->UserConnected = [self] {
    if (UIRoleManager* s = self.get()) s->Refresh();
  };
  pregame->SocketSuccess = [self] {
    if (UIRoleManager* s = self.get()) s->OnSocketSuccess();
  };
  pregame->EnterGame = [self] {
    if (UIRoleManager* s = self.get()) s->OnEnterGame();
  };
  // Despite its name this event also carries the ordinary role list; OnRoles tells the two answers
  // apart by command ID.
  pregame->EnterGameWithNewCreatedRole = [self](SocketConnectEventArgs& e) {
    if (UIRoleManager* s = self.get()) s->OnRoles(e);
  };
  pregame->CreateRole = [self] {
    if (UIRoleManager* s = self.get()) s->OnCreateRole();
  };
  pregame->InitGameError = [self] {
    if (UIRoleManager* s = self.get()) s->RaiseGoBack();
  };
  pregame->SynsTimeEnterGame = [self] {
    if (UIRoleManager* s = self.get()) s->OnSynsTimeEnterGame();
  };
}

void UIRoleManager::ShowSelectRole() {
  // Inside the class the member UISelectRole hides the type of the same name, so the type needs
  // its namespace here.
  game::UISelectRole* list = UISelectRole.get();
  if (list) list->gameObject().SetActive(true);
  if (engine::SceneObject* create = createRolePanel.get()) create->SetActive(false);
  if (list) {
    engine::Handle<UIRoleManager> self(this);
    list->StartGameByRole = [self] {
      // The close leads to SocketClosed, which removes this window, so the handle is looked up
      // only after it.
      CloseSession(false);
      if (UIRoleManager* s = self.get()) s->RaiseStartGameByRole();
    };
    list->EnterGame = [self] {
      if (UIRoleManager* s = self.get()) s->PressEnter();
    };
    list->BackToSelectServer = [self] {
      CloseSession(true);
      if (UIRoleManager* s = self.get()) s->RaiseGoBack();
    };
    list->QuitGame = [] {
      CloseSession(true);
      if (auto* app = engine::Application::Current()) app->Quit();
    };
    list->CreateRole = [self] {
      if (UIRoleManager* s = self.get()) s->ShowCreateRole();
    };
  }
  PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance();
  if (!pregame) return;
  if (GameInstance::Game && GameInstance::Game->ConnectedState()) pregame->NewTCPGame();
  pregame->BeginHandle();
  // Without a chosen server line the buttons and handlers stay wired, but no connection is
  // attempted.
  if (!Global::CurrentListData || !GameInstance::Game) return;
  std::string address;
  std::int32_t port = 0;
  // LoginKuaFuServer fills both values when it returns true; otherwise they come from the line
  // picked in the server list.
  if (!KuaFuLoginManager::LoginKuaFuServer(address, port)) {
    address = Global::CurrentListData->gameserverip();
    port = Global::CurrentListData->gameserverport();
  }
  GameInstance::Game->Connect(address, port, true);
}

void UIRoleManager::OnSocketSuccess() {
  if (!GameInstance::Game) return;
  // Without Global::Data the request names server 1.
  if (!DirectLogin) GameInstance::Game->GetRoleList(Global::Data ? Global::Data->GameServerID() : 1);
  Super::HideNetWaiting();
  // The old waiting notice is hidden before this one is shown; in the opposite order the entering
  // notice would vanish at once.
  if (DirectLogin) {
    Super::ShowNetWaiting(kEnteringGame);
    GameInstance::Game->InitPlayGame();
  }
}

void UIRoleManager::OnEnterGame() {
  // On a first visit there is no role record for the map-loading screen: the failure is shown and
  // the player returns to the server list.
  if (GData::RoleData()) {
    RaiseStartGameByRole();
    return;
  }
  PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance();
  engine::Handle<UIRoleManager> self(this);
  Super::ShowMessageBox("Lỗi đăng nhập", pregame ? pregame->LastErrorMsg : std::string(), [self] {
    if (UIRoleManager* s = self.get()) s->RaiseGoBack();
  });
}

void UIRoleManager::OnRoles(SocketConnectEventArgs& e) {
  game::UISelectRole* list = UISelectRole.get();
  if (!list) return;
  const bool created = e.CmdID == CmdId(TCPGameServerCmds::CMD_CREATE_ROLE);
  const std::string text = e.fields.size() >= 2 ? e.fields[1] : std::string();
  // The text is the second field; an answer with fewer fields counts as empty text. An ordinary
  // list stops after being filled in, while a creation answer goes straight on into the game.
  const int accepted = list->AddRoleList(text, created);
  if (!created) return;
  if (accepted == 0) list->ListRole.clear();  // an old list must not stand in for the new role
  list->DirectEnterGame();
}

void UIRoleManager::OnCreateRole() {
  game::UISelectRole* list = UISelectRole.get();
  // An answer without roles opens creation only while nothing is listed, so a late one cannot push
  // the player off a filled list.
  if (!list || list->RolesCount() <= 0) ShowCreateRole();
}

void UIRoleManager::OnSynsTimeEnterGame() {
  // A direct login never went through the list, so the session is closed here and the list is left
  // out.
  if (DirectLogin) {
    CloseSession(false);
    RaiseStartGameByRole();
    return;
  }
  if (game::UISelectRole* list = UISelectRole.get()) list->StartGame();
}

void UIRoleManager::PressEnter() {
  game::UISelectRole* list = UISelectRole.get();
  if (!list) return;
  if (!list->LastSelectedRole) {
    Super::ShowMessageBox("Lỗi", "Xin hãy chọn một nhân vật.", true);
    return;
  }
  // InitPlayGame sends the role held in the session, so the choice must be written there before
  // EnterGame.
  if (GameInstance::Game) {
    Session& session = GameInstance::Game->CurrentSession;
    session.RoleID = list->LastSelectedRole->ID;
    session.RoleSex = list->LastSelectedRole->Sex;
    session.RoleName = list->LastSelectedRole->Name;
  }
  EnterGame();
}

void UIRoleManager::EnterGame() {
  Super::ShowNetWaiting(kEnteringGame);
  if (!GameInstance::Game) return;
  GameInstance::Game->InitPlayGame();
  PlatformUserLogin::RecordChosenServer();
}

void UIRoleManager::ShowCreateRole() {
  SendPacketGetVillagesList();
  if (game::UISelectRole* list = UISelectRole.get()) list->gameObject().SetActive(false);
  engine::SceneObject* create = createRolePanel.get();
  if (!create) return;
  if (auto* panel = create->GetComponent<UICreateRole>()) {
    engine::Handle<UIRoleManager> self(this);
    // Assigned before the panel is activated, so its back button works from the moment it is
    // visible.
    panel->GoBack = [self] {
      CloseSession(true);
      if (UIRoleManager* s = self.get()) s->RaiseGoBack();
    };
  }
  create->SetActive(true);
}

void UIRoleManager::SendPacketGetVillagesList() {
  if (GameInstance::Game) {
    GameInstance::Game->GetNewbieVillages();
    return;
  }
  engine::Handle<UIRoleManager> self(this);
  Super::ShowMessageBox("Lỗi", "Có lỗi xảy ra, hãy thử đăng nhập lại trò chơi!", [self] {
    if (UIRoleManager* s = self.get()) s->RaiseGoBack();
  });
}

void UIRoleManager::RaiseStartGameByRole() { Raise(StartGameByRole); }

void UIRoleManager::RaiseGoBack() { Raise(GoBack); }

}  // namespace game
