/*
 * Takes the client from the role record to the map and keeps the session clock in step with the
 * server. The role record is stored in the session first; the time answer then loads the scene
 * from it and starts play, and the play answer sets up the display before asking to enter the map.
 * A record that moves the role to another map sends the version and shows the loading screen
 * instead of asking for the time. Failures that end the session show a box whose OK quits the
 * application.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "autoplay/RBAutoAttackSetting.h"
#include "engine/Log.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/TimeManager.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBGlobal.h"
#include "shell/Super.h"
#include "ui/hud/UIRolePart.h"
#include "ui/login/KuaFuLoginManager.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UIChat.h"
#include "world/GScene.h"

namespace game {

namespace {

using enum TCPGameServerCmds;

constexpr const char* kErrorTitle = "Lỗi";

TCPGame& Game() {
  // Throwing here stops a handler before it works on a session that is not there.
  if (!GameInstance::Game) throw std::logic_error("no game session");
  return *GameInstance::Game;
}

// A box whose OK ends the application: the session cannot go on.
void FatalBox(const char* title, const char* text) {
  RBGlobal::ShowMessageBox(title, text, RBGlobal::Action(MainGame::QuitApplication));
}

// The role record ends any wait, whether it decodes or not.
void EndWaits() {
  Super::HideNetWaiting();
  if (Global::Data) Global::Data->WaitingForMapChange = false;
}

// The code is the negative role id of a record that carries no role. -60 reloads the game, -40 is
// passed over without a box, and a code not listed gets the general failure box.
void OnRoleError(PlayZone& zone, int code) {
  switch (code) {
    case -10:
      FatalBox(kErrorTitle, "Tài khoản đã bị khóa vĩnh viễn do vi phạm quy định của trò chơi.");
      return;
    case -30:
      FatalBox(kErrorTitle, "Mật khẩu cấp 2 chưa được kiểm chứng.");
      return;
    case -70:
      FatalBox(kErrorTitle, "Tài khoản tạm thời bị khóa. Hãy liên lạc với BQT để được hỗ trợ.");
      return;
    case -40:
      return;
    case -60:
      zone.ReLoadGame(0);
      return;
    default:
      FatalBox(kErrorTitle, "Khởi tạo dữ liệu đăng nhập thất bại.");
      return;
  }
}

void OnInitGame(PlayZone& zone, RoleData& record) {
  EndWaits();
  if (record.roleid() < 0) {
    OnRoleError(zone, record.roleid());
    return;
  }
  TCPGame& game = Game();
  KuaFuLoginManager::OnChangeServerComplete();
  // Kept before the session's record is replaced, since the map comparison below needs the old map
  // code.
  std::shared_ptr<RoleData> previous = game.CurrentSession.roleData;
  // The record is moved from here, so the code below has to read role instead.
  auto role = std::make_shared<RoleData>(std::move(record));
  game.CurrentSession.roleData = role;
  UIChat::EnterWithRole(role->roleid());
  RBAutoAttackSetting::SetAutoConfig(*role);
  // The first record has no previous one and goes on to the time request, as does a new record for
  // the same map. Only a change of map code, say from 1 to 2, takes this branch.
  if (previous && previous->mapcode() != role->mapcode()) {
    game.SendVersion();
    zone.ShowLoadingMap();
  } else {
    game.TimeSynchronization();
  }
}

void OnSyncTime(PlayZone& zone, const FieldView& f) {
  f.Text(2);  // both tick fields, or the command is dropped
  std::shared_ptr<RoleData> role = GData::RoleData();
  // The scene is loaded at the place held in the role record, so that record has to have arrived
  // before the time answer.
  if (!role) throw std::logic_error("no role record");
  TimeManager::OnSyncTimeReply(f.All());
  zone.LoadScene(role->mapcode(), static_cast<float>(role->posx()), static_cast<float>(role->posy()),
                 static_cast<float>(role->roledirection()));
  zone.StartPlayGame();
}

void OnPlayGame(PlayZone& zone, const FieldView&) {
  TCPGame& game = Game();
  GScene::ServerPlayGame();
  game.SendToServerDeviceType();
  // The display leaves the old place and follows the new one before the server is asked to put the
  // role in it.
  zone.OnChangeSceneUI();
  zone.SetMainUIForScene();
  zone.OnEnterGame();
  game.SpriteEnterMap();
}

void OnClientHeart(PlayZone& zone, SCClientHeart& heart) {
  // Without the server's clock the offset would jump to minus the local clock.
  if (!heart.has_ticks() || heart.ticks() <= 0) {
    engine::Log::Warning("Heartbeat answer without the server's clock: the server offset is kept");
    return;
  }
  if (zone.scene) zone.scene->ServerClientHeart(heart.roleid(), heart.ticks());
}

void OnLoadAlready(PlayZone& zone, LoadAlreadyData& d) {
  // Before a scene exists there is nowhere to put the role, so the command is dropped.
  if (!zone.scene) return;
  zone.scene->ServerLoadAlready(d.roleid(), d.posx(), d.posy(), d.tox(), d.toy(), d.direction(), d.action(),
                                d.pathstring(), d.camp());
}

}  // namespace

// The cases of entering the game and the session clock.
void RegisterSessionHandlers(CommandRegistry& registry) {
  // The last argument handles a record that does not decode. OnInitGame does not run then, so the
  // waits have to be ended here as well.
  registry.OnRecord<RoleData>(CMD_INIT_GAME, OnInitGame, [](PlayZone&) {
    EndWaits();
    FatalBox(kErrorTitle, "Không tìm thấy dữ liệu nhân vật. Hãy thử ấn OK và khởi động lại trò chơi.");
  });
  registry.OnFields(CMD_SYNC_TIME, {}, OnSyncTime);
  registry.OnFields(CMD_SYNC_TIME_BY_CLIENT, FieldRule::MoreThan(2), [](PlayZone&, const FieldView& f) {
    TimeManager::OnTimeSynchronizationByClient(f.All());
  });
  registry.OnFields(CMD_SYNC_TIME_BY_SERVER, FieldRule::MoreThan(2), [](PlayZone&, const FieldView& f) {
    TimeManager::OnTimeSynchronizationByServer(f.All());
  });
  registry.OnFields(CMD_PLAY_GAME, FieldRule::Exactly(1), OnPlayGame);
  registry.OnFields(CMD_SPR_CHECK, FieldRule::Exactly(1), [](PlayZone& zone, const FieldView&) {
    // The flag and the count are set even when the role panel is closed; the panel just shows the
    // ping.
    PlayZone::IsSpeedCheck = true;
    PlayZone::InWaitPingCount = 0;
    UIRolePart* panel = zone.UIRolePart.Get();
    if (panel && panel->_UIRolePart_PingInfo) panel->_UIRolePart_PingInfo->ReceivePing();
  });
  registry.OnRecord<SCClientHeart>(CMD_SPR_CLIENTHEART, OnClientHeart);
  registry.OnFields(CMD_SPR_PUSH_VERSION, FieldRule::Exactly(3), [](PlayZone&, const FieldView& f) {
    // Only a 1 in the first field brings up the box.
    if (f.Number(0) != 1) return;
    FatalBox("Thông báo",
             "Phiên bản Client hiện tại đã cũ, hãy thoát game và tiến hành cập nhật để có trải nghiệm tốt nhất!");
  });
  registry.OnFields(CMD_SPR_GMAUTH, FieldRule::Exactly(2), [](PlayZone&, const FieldView& f) {
    const int auth = f.Number(1);
    // Without a role record the value is dropped, not kept for later.
    if (std::shared_ptr<RoleData> role = GData::RoleData()) role->set_gmauth(auth);
  });
  registry.OnRecord<LoadAlreadyData>(CMD_SPR_LOADALREADY, OnLoadAlready);
}

}  // namespace game
