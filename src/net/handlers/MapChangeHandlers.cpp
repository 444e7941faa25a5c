#include <memory>
#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/LoginStateRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"
#include "ui/login/KuaFuLoginManager.h"

namespace game {

namespace {

using enum TCPGameServerCmds;

void OnMapChange(PlayZone& zone, SCMapChange& change) {
  zone.CloseReviveFrame();
  switch (change.errorcode()) {
    case -1:
      zone.ServerMapConversion(change.roleid(), change.teleportid(), change.mapcode(), change.posx(), change.posy(),
                               change.direction());
      return;
    case 0:
      RBGlobal::AddNotification("Bản đồ hiện tại không hợp lệ.");
      return;
    case 1:
      RBGlobal::AddNotification("Đường đi phía trước không thông.");
      return;
    case 2:
      RBGlobal::AddNotification("Cấp độ không đủ.");
      return;
    case 3:
      RBGlobal::AddNotification("Dữ liệu cổng dịch chuyển không tồn tại.");
      return;
    case 4:
      RBGlobal::AddNotification("Không thể tiến nhập bản đồ phía trước.");
      return;
    default:
      RBGlobal::AddNotification("Không thể tiến nhập bản đồ phía trước, lỗi chưa rõ!");
      return;
  }
}

}  // namespace

// The cases of map change and the cross-server switch.
void RegisterMapChangeHandlers(CommandRegistry& registry) {
  registry.OnRecord<SCMapChange>(CMD_SPR_MAPCHANGE, OnMapChange, [](PlayZone& zone) {
    zone.CloseReviveFrame();
    RBGlobal::AddNotification("Không thể chuyển bản đồ do dữ liệu truyền về bị lỗi!");
  });
  registry.OnFields(CMD_SPR_NOTIFYCHGMAP, FieldRule::Exactly(6), [](PlayZone& zone, const FieldView& f) {
    int n[6];
    for (std::size_t i = 0; i < 6; ++i) n[i] = f.Number(i);  // all six are read before anything is asked
    // The six are role id, map code, x, y, direction, relife (the role id first, as in the other text
    // commands); the map-code form takes the last five in that order and the role id is not used.
    zone.MapConversion(n[1], n[2], n[3], n[4], n[5]);
  });
  registry.OnRecord<KuaFuServerLoginData>(CMD_SPR_KF_SWITCH_SERVER, [](PlayZone& zone, KuaFuServerLoginData& login) {
    if (login.roleid() >= 1) {
      KuaFuLoginManager::ChangeToKuaFuServer(std::make_shared<KuaFuServerLoginData>(std::move(login)));
    } else {
      KuaFuLoginManager::ChangeToOriginalServer();
    }
    zone.ReLoadGame(5);
  });
}

}  // namespace game
