/*
 * Takes the player from a server list to an accepted account on one server. Start requests the
 * list; OnServerList decodes it and opens either the play-now frame for the last used server or
 * the grouped list. Both ways end in ButtonServer_Click, which checks the server, stores its
 * address and opens a TCP connection. Socket events are queued to the main thread and pass through
 * OnLineEvent to OnLineReply, which fills the session and raises NextStep. A serial number ties
 * queued events to their connection.
 */
#include "ui/login/UISelectServer.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/WebRequest.h"
#include "net/DataHelper.h"
#include "net/GameInstance.h"
#include "net/LoginLine.h"
#include "net/TCPGame.h"
#include "net/TCPOutPacket.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBDebug.h"
#include "shell/RequestOutcome.h"
#include "shell/Super.h"
#include "ui/core/BindClick.h"
#include "ui/core/CanvasManager.h"
#include "world/GScene.h"

namespace game {

namespace {

constexpr const char* kLoginError = "Lỗi đăng nhập";
constexpr const char* kWrongServer = "Máy chủ được lựa chọn không chính xác.";
constexpr const char* kConnectFailed = "Kết nối tới máy chủ thất bại, xin hãy thử lại sau.";

// Every message of the handshake closes the wait box first.
void LoginError(const char* text) {
  Super::HideNetWaiting();
  Super::ShowMessageBox(kLoginError, text, true);
}

}  // namespace

std::string UISelectServer::StatusText(int status) {
  switch (status) {
    case 4:
      return "Trạng thái: <color=#00ff00>Tốt</color>";
    case 3:
      return "Trạng thái: <color=#ffa333>Bận</color>";
    case 2:
      return "Trạng thái: <color=#ff2e2e>Đầy</color>";
    default:
      return "Trạng thái: <color=#adadad>Bảo trì</color>";
  }
}

// ---- the list ----

void UISelectServer::Start() {
  BindClick(UIButton_PlayNow, this, &UISelectServer::ClickPlayNow);
  BindClick(UIButton_BackToList, this, &UISelectServer::ClickBackToList);
  BindClick(UIButton_Back, this, &UISelectServer::ClickBack);
  if (UIFrame_PlayNow) UIFrame_PlayNow->SetActive(false);
  if (UIFrame_ServerList) UIFrame_ServerList->SetActive(false);
  for (auto& slot : ServerSlots)
    if (slot) slot->gameObject().SetActive(false);

  std::string url = MainGame::GameInfo ? MainGame::GameInfo->ServerListURL : std::string();
  request_ = engine::WebRequest::PostForm(url, {{"strUID", "-1"}});
  request_->timeout = ServerListTimeOut;
  engine::Handle<UISelectServer> self(this);
  request_->Send([self](engine::WebRequest& request) {
    if (UISelectServer* window = self.get()) window->OnServerList(request);
  });
}

void UISelectServer::OnServerList(engine::WebRequest& request) {
  request_.reset();
  if (std::optional<std::string> failure = RequestFailure(request)) {
    engine::Log::Warning("UISelectServer: the server list failed: " + *failure);
    Super::ShowMessageBox(kLoginError, "Không thể tải danh sách máy chủ. Hãy thử thoát game và đăng nhập lại.", true);
    return;
  }
  // A reply that does not decode stays empty and gets the same maintenance message as a list
  // without recommended servers.
  std::optional<BuffServerListDataEx> reply;
  const std::vector<std::uint8_t>& bytes = request.bytes();
  try {
    reply = DataHelper::BytesToObject<BuffServerListDataEx>(bytes, 0, static_cast<int>(bytes.size()));
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("UISelectServer: the server list does not decode: ") + error.what());
  }
  if (!reply || reply->recommendlistserverdata_size() == 0) {
    Super::ShowMessageBox(kLoginError, "Dịch vụ đang bảo trì, hãy thử đăng nhập lại sau.", true);
    return;
  }
  // The id has to be taken out before FromReply, which receives the reply by move.
  std::optional<int> lastID;
  if (reply->has_lastserverlogin()) lastID = reply->lastserverlogin().nserverid();
  serverData_ = XuanFuServerData::FromReply(std::move(*reply));
  if (Global::Data) Global::Data->ServerData = serverData_;
  Super::HideNetWaiting();
  const BuffServerInfo* last = lastID ? serverData_->FindServer(*lastID) : nullptr;
  if (last) {
    ShowPlayNow(*last);
  } else {
    ShowServerList();
  }
}

void UISelectServer::ShowPlayNow(const BuffServerInfo& server) {
  playNow_ = server;
  if (UIText_PlayNowServerName) UIText_PlayNowServerName->SetText(server.strservername());
  if (UIText_PlayNowStatus) UIText_PlayNowStatus->SetText(StatusText(server.nstatus()));
  if (UIFrame_ServerList) UIFrame_ServerList->SetActive(false);
  if (UIFrame_PlayNow) UIFrame_PlayNow->SetActive(true);
}

void UISelectServer::ClickPlayNow() { ButtonServer_Click(playNow_ ? &*playNow_ : nullptr); }

void UISelectServer::ShowServerList() {
  if (UIFrame_PlayNow) UIFrame_PlayNow->SetActive(false);
  if (UIFrame_ServerList) UIFrame_ServerList->SetActive(true);
  if (!groupsBuilt_) BuildGroups();
}

void UISelectServer::BuildGroups() {
  // Set before anything can fail, so the entries are built at most once per window; going back to
  // the list shows the same ones.
  groupsBuilt_ = true;
  if (!serverData_) return;
  engine::SceneObject* parent = UIToggleGroup_Groups ? &UIToggleGroup_Groups->gameObject() : &gameObject();
  const std::string name = std::string(CanvasManager::kTemplateFolder) + kGroupTemplate;
  engine::Handle<UISelectServer> self(this);
  for (const XuanFuServerData::Group& group : serverData_->Groups()) {
    engine::SceneObject* object = engine::Templates::Instantiate(name, parent);
    auto* entry = object ? object->GetComponent<UISelectServer_ToggleGroupServer>() : nullptr;
    if (!entry) {
      // An instance without the entry component is destroyed again and building stops: entries
      // made so far remain, but no first group is switched on.
      if (object) engine::Destroy(object);
      engine::Log::Error(name + " has no group entry");
      return;
    }
    object->SetActive(true);
    entry->SetName(group.Name);
    if (entry->UIToggle) entry->UIToggle->SetGroup(UIToggleGroup_Groups.get());
    // The group is captured by value, so the handler does not rely on the storage behind Groups().
    // Moving to another group turns one toggle off and the other on, and only the one turned on
    // fills the slots.
    entry->OnActivated = [self, group](bool on) {
      if (UISelectServer* window = self.get(); window && on) window->FillSlots(group);
    };
    groups_.emplace_back(entry);
  }
  StartSequence(ActivateFirstGroup());
}

engine::Sequence UISelectServer::ActivateFirstGroup() {
  // The first toggle is switched on one frame after the entries were made, which then reaches
  // OnActivated and fills the slots. The entry is looked up after the wait, since it may be gone
  // by then.
  co_await engine::NextFrame{};
  UISelectServer_ToggleGroupServer* first = groups_.empty() ? nullptr : groups_.front().get();
  if (first && first->UIToggle) first->UIToggle->SetIsOn(true);
}

void UISelectServer::FillSlots(const XuanFuServerData::Group& group) {
  // Hiding the slots first keeps a short group from leaving servers of the previous one in view:
  // after ten entries, a group of three shows slots 0 to 2 only. Entries beyond the slot count are
  // not shown.
  for (auto& slot : ServerSlots)
    if (slot) slot->gameObject().SetActive(false);
  if (!serverData_) return;
  std::vector<const BuffServerInfo*> entries = serverData_->Entries(group);
  engine::Handle<UISelectServer> self(this);
  const std::size_t shown = std::min(entries.size(), ServerSlots.size());
  for (std::size_t i = 0; i < shown; ++i) {
    ButtonServerDetails* slot = ServerSlots[i].get();
    if (!slot) continue;
    slot->SetData(*entries[i]);
    slot->Click = [self](const BuffServerInfo& server) {
      if (UISelectServer* window = self.get()) window->ButtonServer_Click(&server);
    };
    slot->gameObject().SetActive(true);
  }
}

void UISelectServer::ClickBack() {
  if (CanvasManager* canvas = CanvasManager::Instance()) {
    canvas->RemoveUI(engine::Handle<engine::Component>(this));
  } else {
    engine::Destroy(&gameObject());
  }
  // The window has been given up for removal by now, so no member may be used from here on.
  Super::ShowGameLogin();
}

// ---- choosing a server and its login line ----

void UISelectServer::ButtonServer_Click(const BuffServerInfo* server) {
  if (!server) {
    Super::ShowMessageBox("Lỗi", kWrongServer, true);
    return;
  }
  // Checked before the address, so a server in maintenance gets its own message even if its
  // address is unusable.
  if (server->nstatus() == 1) {
    Super::ShowMessageBox("Lỗi", "Máy chủ được chọn hiện đang bảo trì.", true);
    return;
  }
  const int port = server->nserverport();
  // A TCP port lies between 1 and 65535: 0 or 70000 is logged and refused here, before any stored
  // parameter changes.
  if (server->strurl().empty() || port < 1 || port > 65535) {
    engine::Log::Warning(fmt::format("UISelectServer: server {0} has the address \"{1}\" and port {2}",
                                     server->nserverid(), server->strurl(), port));
    Super::ShowMessageBox("Lỗi", kWrongServer, true);
    return;
  }
  Global::RootParams["serverip"] = server->strurl();
  Global::RootParams["gameport"] = std::to_string(port);
  Global::RootParams["loginport"] = std::to_string(port);
  RBDebug::Log(fmt::format("{0}:{1}", server->strurl(), port));
  if (serverData_) serverData_->LastServer = *server;
  engine::PlayerPrefs::Shared().SetInt("NewLastServerInfoID", server->nserverid());
  Connect();
}

void UISelectServer::Connect() {
  // A second click replaces a running attempt. The first connection gets serial 1; releasing it
  // moves the counter to 2 and the new one gets 3, so an event still queued with 1 is dropped in
  // OnLineEvent.
  ReleaseClient();
  tcpClient_ = std::make_unique<TCPClient>(2);
  const std::uint64_t serial = ++lineSerial_;
  engine::Handle<UISelectServer> self(this);
  lineToken_ = tcpClient_->AddSocketConnect([self, serial](TCPClient&, const SocketConnectEventArgs& e) {
    // The event is copied into the queued call, and the window handle is looked up only there, on
    // the main thread, when the window may already be gone.
    TCPGame::QueueOnMainThread([self, serial, e] {
      if (UISelectServer* window = self.get()) window->OnLineEvent(serial, e);
    });
  });
  Super::ShowNetWaiting("Đang kết nối tới Server...");
  if (!tcpClient_->Connect(Global::GetXapParamByName("serverip", "127.0.0.1"), Global::GetUserLoginPort()))
    LoginError(kConnectFailed);
}

void UISelectServer::OnLineEvent(std::uint64_t serial, const SocketConnectEventArgs& e) {
  if (serial != lineSerial_ || !tcpClient_) return;  // a released connection's late event
  switch (e.NetSocketType) {
    case NetSocketTypes::SOCKET_CONN:
      if (e.Error != "Success") {
        LoginError(kConnectFailed);
      } else if (!tcpClient_->SendData(LoginLine::Packet(tcpClient_->Session()))) {
        LoginError("Không thể gửi gói tin tới máy chủ.");
      }
      return;
    case NetSocketTypes::SOCKET_SEND:
      LoginError("Không thể gửi gói tin tới máy chủ.");
      return;
    case NetSocketTypes::SOCKET_RECV:  // a refused stream ends the line as a close does
    case NetSocketTypes::SOCKET_CLOSE:
      GScene::ServerStopGame();
      LoginError("Kết nối tới máy chủ bị gián đoạn.");
      return;
    case NetSocketTypes::SOCKT_CMD:
      // One reply is all this line is used for, so it is closed both ways before the reply is
      // read; the client object itself stays until ReleaseClient.
      tcpClient_->Disconnect(TCPClient::DisconnectHow::Both);
      OnLineReply(e);
      return;
    default:
      return;
  }
}

void UISelectServer::OnLineReply(const SocketConnectEventArgs& e) {
  const std::string code = e.fields.empty() ? std::string() : e.fields[0];
  if (code == "-1") {
    LoginError("Tài khoản hoặc mật khẩu nhập vào không chính xác.");
    return;
  }
  if (code == "-2") {
    LoginError("Phiên bản Client đã cũ, hãy tiến hành cập nhật trước tiên.");
    return;
  }
  std::optional<LoginLine::Identity> identity = LoginLine::ReadIdentity(e.fields);
  if (!identity) {
    engine::Log::Warning(fmt::format("UISelectServer: login line reply of {0} fields refused", e.fields.size()));
    LoginError(kConnectFailed);
    return;
  }
  // The session lives in the game instance, which may not exist yet at the login stage.
  if (!GameInstance::Game) GameInstance::Init();
  LoginLine::Apply(*identity, GameInstance::Game->CurrentSession);
  Super::HideNetWaiting();
  ReleaseClient();
  // Last, because the handler may destroy this window; the copy keeps the callable alive while it
  // runs. By now the session is filled and the line released.
  if (auto next = NextStep) next(this, EventArgs{});
}

void UISelectServer::ReleaseClient() {
  if (!tcpClient_) return;
  // The listener goes first, so that closing the client does not queue further events through it.
  if (lineToken_) tcpClient_->RemoveSocketConnect(lineToken_);
  lineToken_ = 0;
  tcpClient_->Destroy();
  tcpClient_.reset();  // joins its I/O thread; this is the main thread, never that one
  ++lineSerial_;       // whatever it queued is now stale
}

void UISelectServer::OnDestroy() {
  ReleaseClient();
  if (request_) request_->Cancel();
  request_.reset();
}

}  // namespace game
