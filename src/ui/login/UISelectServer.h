#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPClient.h"
#include "net/proto/LoginRecords.pb.h"
#include "shell/DispatcherTimer.h"
#include "shell/NXBehaviour.h"
#include "ui/login/ButtonServerDetails.h"
#include "ui/login/UISelectServer_ToggleGroupServer.h"
#include "ui/login/XuanFuServerData.h"

namespace engine {
class WebRequest;
}

namespace game {

// The server list window (template "SelectServer/UISelectServer"): fetches the list, shows the
// play-now frame for the server the account used last or the list in groups of ten, and logs in
// on the chosen server's login line (command 20) on a connection of its own. Main thread only;
// the connection's listener only queues.
class UISelectServer : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "SelectServer/UISelectServer";
  // A group entry of the list, instantiated under the groups' toggle group.
  static constexpr const char* kGroupTemplate = "SelectServer/UISelectServer_ToggleGroupServer";

  // Set in the template.
  engine::Handle<engine::SceneObject> UIFrame_PlayNow;
  engine::Handle<engine::Label> UIText_PlayNowServerName;
  engine::Handle<engine::Label> UIText_PlayNowStatus;
  engine::Handle<engine::Button> UIButton_PlayNow;
  engine::Handle<engine::Button> UIButton_BackToList;
  engine::Handle<engine::SceneObject> UIFrame_ServerList;
  engine::Handle<engine::ToggleGroup> UIToggleGroup_Groups;
  std::vector<engine::Handle<ButtonServerDetails>> ServerSlots;
  engine::Handle<engine::Button> UIButton_Back;

  // Seconds the list's request may take before it counts as a transport failure.
  double ServerListTimeOut = 10;

  // Raised once the login line accepted the account on the chosen server.
  std::function<void(engine::Component* sender, const EventArgs& e)> NextStep;

  // Chooses a server (null: none chosen).
  void ButtonServer_Click(const BuffServerInfo* server);

  // The play-now frame's status text for a server's nStatus.
  static std::string StatusText(int status);
  // The group entries, top to bottom.
  const std::vector<engine::Handle<UISelectServer_ToggleGroupServer>>& Groups() const { return groups_; }
  // The login-line connection, while the handshake runs.
  TCPClient* LineClient() const { return tcpClient_.get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnServerList(engine::WebRequest& request);
  void ShowPlayNow(const BuffServerInfo& server);
  void ShowServerList();
  void BuildGroups();
  void FillSlots(const XuanFuServerData::Group& group);
  engine::Sequence ActivateFirstGroup();
  void ClickPlayNow();
  void ClickBackToList() { ShowServerList(); }
  void ClickBack();

  void Connect();
  void OnLineEvent(std::uint64_t serial, const SocketConnectEventArgs& e);
  void OnLineReply(const SocketConnectEventArgs& e);
  void ReleaseClient();

  std::shared_ptr<engine::WebRequest> request_;
  std::shared_ptr<XuanFuServerData> serverData_;
  std::optional<BuffServerInfo> playNow_;
  std::vector<engine::Handle<UISelectServer_ToggleGroupServer>> groups_;
  bool groupsBuilt_ = false;
  std::unique_ptr<TCPClient> tcpClient_;
  TCPClient::ListenerToken lineToken_ = 0;
  std::uint64_t lineSerial_ = 0;  // which connection a queued event belongs to
};

}  // namespace game
