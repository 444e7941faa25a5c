#include <utility>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/EventRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/events/UIRanking.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UIBrowsePlayer.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// A reply that does not decode is logged by the router and changes nothing.

void ReceiveBrowsePlayer(PlayZone& zone, std::vector<RoleDataMini>& players) {
  zone.ShowUIBrowsePlayer();
  if (UIBrowsePlayer* browser = zone.UIBrowsePlayer.Get()) browser->SetPlayers(std::move(players));
}

void ReceiveCheckPlayerLocation(PlayZone& zone, RoleDataMini& player) {
  if (UIBrowsePlayer* browser = zone.UIBrowsePlayer.Get()) browser->ShowPlayerLocationReport(player);
}

void ReceiveCheckPlayerInfo(PlayZone& zone, RoleDataMini& data) { zone.OpenUIPlayerInfo(data); }

void ReceiveGetOtherPlayerEquipInfo(PlayZone& zone, RoleData& data) {
  // An open equipment window keeps what it shows.
  if (zone.UIOtherRoleInfo.IsOpen()) return;
  zone.OpenUIOtherRoleInfo(data);
}

void OtherPlayerEquipInfoMissing(PlayZone&) {
  RBGlobal::AddNotification("Kiểm tra thông tin người chơi thất bại, hãy thử lại sau giây lát!");
}

void ReceivePlayerRanking(PlayZone& zone, Ranking& ranking) {
  // A closed board leaves the loading frame to whoever showed it.
  UIRanking* board = zone.UIRanking.Get();
  if (!board) return;
  RBGlobal::HideLoadingFrame();
  if (!board->Accepts(ranking)) {
    RBDebug::Log("ReceivePlayerRanking: ranking {0} was left, its page is dropped", ranking.type());
    return;
  }
  board->Data = std::move(ranking);
  board->RefreshData();
}

}  // namespace

// The cases of other players' queries.
void RegisterOtherPlayerHandlers(CommandRegistry& registry) {
  registry.OnList<RoleDataMini>(CMD_RB_BROWSE_PLAYER, ReceiveBrowsePlayer);
  registry.OnRecord<RoleDataMini>(CMD_RB_CHECK_PLAYER_LOCATION, ReceiveCheckPlayerLocation);
  registry.OnRecord<RoleDataMini>(CMD_RB_GET_PLAYER_INFO, ReceiveCheckPlayerInfo);
  registry.OnRecord<RoleData>(CMD_OTHER_ROLE_DATA, ReceiveGetOtherPlayerEquipInfo, OtherPlayerEquipInfoMissing);
  registry.OnRecord<Ranking>(CMD_RB_QUERY_PLAYERRANKING, ReceivePlayerRanking);
}

}  // namespace game
