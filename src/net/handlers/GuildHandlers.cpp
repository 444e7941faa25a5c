#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/map/UILocalMap.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UIGuild.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The guild windows (main, member list, vote, official ranks, dividends, donation, activity) open
// with, or refresh from, these replies once they exist; until then only their is-open tests and
// closers are used here.

// Fields: result, guild id.
void ReceiveCreateGuild(PlayZone&, const FieldView& fields) {
  if (fields.Number(0) != 0) return;
  const int guildID = fields.Number(1);
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return;
  leader->set_guildid(guildID);
  leader->set_guildrank(1);
  RB_TCPHandler::SendGetGuildInfo();
}

void ReceiveGetGuildInfo(PlayZone& zone, GuildInfomation& info) { zone.OpenUIGuild(info); }

// Opening the member window, or replacing its data, waits for the window.
void ReceiveGetGuildMembers(PlayZone&, GuildMemberData&) {}

// The member list is read again from its first page.
void ReloadGuildMembers(PlayZone& zone) {
  if (!zone.UIGuildMemberList.IsOpen()) return;
  zone.CloseUIGuildMemberList();
  RB_TCPHandler::SendGetGuildMembers(1);
}

// Field 0: the leader's new rank, -1 when it stays.
void ReceiveChangeGuildMemberRank(PlayZone& zone, const FieldView& fields) {
  const int rank = fields.Number(0);
  if (rank != -1) {
    if (std::shared_ptr<RoleData> leader = GData::RoleData()) leader->set_guildrank(rank);
  }
  ReloadGuildMembers(zone);
}

// Field 0 of 1 takes the leader out of the guild.
void ReceiveKickoutFamily(PlayZone& zone, const FieldView& fields) {
  if (fields.Number(0) == 1) {
    if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
      leader->set_guildid(0);
      leader->set_guildrank(0);
    }
  }
  ReloadGuildMembers(zone);
}

// Opening the vote window, or replacing its data, waits for the window.
void ReceiveGetGuildExcellenceMembers(PlayZone&, GuildVoteInfo&) {}

// Opening the official rank window waits for the window.
void ReceiveGetGuildOfficialRankInfo(PlayZone&, OfficeRankInfo&) {}

void ReceiveVoteExcellenceMember(PlayZone& zone) {
  if (zone.UIGuildVote.IsOpen()) RB_TCPHandler::SendGetGuildExcellenceMembers(1);
}

// Field 0: the guild's money, for the donation window's GuildMoney, which waits for the window.
void ReceiveDedicateMoneyToGuild(PlayZone&, const FieldView& fields) { fields.Number(0); }

// The activity window's colony dispute tab takes the record when the window exists.
void ReceiveGetGuildColonyDisputeInfo(PlayZone&, TerritoryInfo&) {}

// Setting the main castle or a colony's tax: the activity window reads the colonies again.
void ReceiveColonyChanged(PlayZone& zone) {
  if (zone.UIGuildActivity.IsOpen()) RB_TCPHandler::SendGetGuildColonyDisputeInfo();
}

// Edits an open guild window's record and redraws it; no window or no record, nothing.
template <class Edit>
void EditGuildWindow(PlayZone& zone, Edit edit) {
  UIGuild* window = zone.UIGuild.Get();
  if (!window || !window->Data) return;
  edit(*window->Data);
  window->Refresh();
}

// Field 0: the new rate.
void ReceiveChangeGuildProfit(PlayZone& zone, const FieldView& fields) {
  const int rate = fields.Number(0);
  EditGuildWindow(zone, [rate](GuildInfomation& data) { data.set_maxwithdraw(rate); });
}

void ReceiveChangeGuildSlogan(PlayZone& zone, GuildChangeSlogan& change) {
  EditGuildWindow(zone, [&change](GuildInfomation& data) { data.set_notify(change.slogan()); });
}

// Opening the dividend window, or replacing its data, waits for the window.
void ReceiveGetGuildShareList(PlayZone&, GuildShareInfo&) {}

// Fields: partner role id, partner name, partner family id, family name. Only a guild master is asked.
void ReceiveAskToJoinGuild(PlayZone&, const FieldView& fields) {
  const int partnerRoleID = fields.Number(0);
  const std::string& name = fields.Text(1);
  const int partnerFamilyID = fields.Number(2);
  const std::string& familyName = fields.Text(3);
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader || leader->guildid() <= 0 || leader->guildrank() != 1) return;
  RBGlobal::ShowMessageBox(
      "Thông báo",
      fmt::format("<color=#24c1ff>[{0}]</color>, tộc trưởng của gia tộc <color=yellow>[{1}]</color> xin vào bang "
                  "hội của bạn, đồng ý không?",
                  name, familyName),
      [=] { RB_TCPHandler::SendResponseAskToJoinGuildRequest(1, partnerRoleID, partnerFamilyID); },
      [=] { RB_TCPHandler::SendResponseAskToJoinGuildRequest(0, partnerRoleID, partnerFamilyID); });
}

// Fields: inviter role id, inviter name, inviter guild id, guild name. Only a family chief without
// a guild is asked.
void ReceiveInviteToGuild(PlayZone&, const FieldView& fields) {
  const int inviterRoleID = fields.Number(0);
  const std::string& name = fields.Text(1);
  const int inviterGuildID = fields.Number(2);
  const std::string& guildName = fields.Text(3);
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader || leader->guildid() > 0 || leader->familyrank() != 1) return;
  RBGlobal::ShowMessageBox(
      "Thông báo",
      fmt::format("<color=#24c1ff>[{0}]</color>, bang chủ của bang <color=yellow>[{1}]</color> chiêu mộ gia tộc của "
                  "bạn, đồng ý không?",
                  name, guildName),
      [=] { RB_TCPHandler::SendResponseInviteToGuild(inviterRoleID, inviterGuildID, 1); },
      [=] { RB_TCPHandler::SendResponseInviteToGuild(inviterRoleID, inviterGuildID, 0); });
}

// Field 0: the leader's own guild money.
void ReceiveWithdrawSelfGuildMoney(PlayZone& zone, const FieldView& fields) {
  const int money = fields.Number(0);
  EditGuildWindow(zone, [money](GuildInfomation& data) { data.set_roleguildmoney(money); });
}

// The map window's colony tab takes the list when the window exists.
void ReceiveGuildsColonyMaps(PlayZone& zone, std::vector<GuildWarMiniMap>& owners) {
  RBGlobal::HideLoadingFrame();
  if (UILocalMap* map = zone.UILocalMap.Get()) map->RefreshColonyMap(std::move(owners));
}

}  // namespace

// The cases of the guild and its colonies.
void RegisterGuildHandlers(CommandRegistry& registry) {
  registry.OnFields(CMD_RB_GUILD_CREATE, {}, ReceiveCreateGuild);
  registry.OnRecord<GuildInfomation>(CMD_RB_GUILD_GETINFO, ReceiveGetGuildInfo, [](PlayZone&) {
    RBGlobal::AddNotification("Có lỗi khi truy vấn thông tin bang hội, hãy thử lại!");
  });
  registry.OnRecord<GuildMemberData>(CMD_RB_GUILD_GETMEMBERLIST, ReceiveGetGuildMembers, [](PlayZone&) {
    RBGlobal::AddNotification("Có lỗi khi truy vấn danh sách thành viên bang hội, hãy thử lại!");
  });
  registry.OnFields(CMD_RB_GUILD_CHANGERANK, {}, ReceiveChangeGuildMemberRank);
  registry.OnFields(CMD_RB_GUILD_KICKFAMILY, {}, ReceiveKickoutFamily);
  registry.OnRecord<GuildVoteInfo>(CMD_RB_GUILD_GETGIFTED, ReceiveGetGuildExcellenceMembers, [](PlayZone&) {
    RBGlobal::AddNotification("Có lỗi khi truy vấn danh sách thành viên ưu tú, hãy thử lại!");
  });
  registry.OnRecord<OfficeRankInfo>(CMD_RB_GUILD_OFFICE_RANK, ReceiveGetGuildOfficialRankInfo, [](PlayZone&) {
    RBGlobal::AddNotification("Có lỗi khi truy vấn danh sách quan hàm, hãy thử lại!");
  });
  registry.OnNothing(CMD_RB_GUILD_VOTEGIFTED, ReceiveVoteExcellenceMember);
  registry.OnFields(CMD_RB_GUILD_DONATE, {}, ReceiveDedicateMoneyToGuild);
  registry.OnRecord<TerritoryInfo>(CMD_RB_GUILD_TERRITORY, ReceiveGetGuildColonyDisputeInfo, [](PlayZone&) {
    RBGlobal::HideLoadingFrame();
    RBGlobal::AddNotification("Có lỗi khi truy vấn danh sách lãnh thổ, hãy thử lại!");
  });
  registry.OnNothing(CMD_RB_GUILD_SETCITY, ReceiveColonyChanged);
  registry.OnNothing(CMD_RB_GUILD_SETTAX, ReceiveColonyChanged);
  registry.OnFields(CMD_RB_GUILD_CHANGE_MAXWITHDRAW, {}, ReceiveChangeGuildProfit);
  registry.OnRecord<GuildChangeSlogan>(CMD_RB_GUILD_CHANGE_NOTIFY, ReceiveChangeGuildSlogan);
  registry.OnRecord<GuildShareInfo>(CMD_RB_GUILD_GETSHARE, ReceiveGetGuildShareList, [](PlayZone&) {
    RBGlobal::AddNotification("Có lỗi khi truy vấn danh sách cổ tức bang hội, hãy thử lại!");
  });
  registry.OnFields(CMD_RB_GUILD_ASKJOIN, {}, ReceiveAskToJoinGuild);
  registry.OnFields(CMD_RB_GUILD_INVITE, {}, ReceiveInviteToGuild);
  registry.OnFields(CMD_RB_GUILD_DOWTIHDRAW, {}, ReceiveWithdrawSelfGuildMoney);
  // The loading frame goes whether the list decodes or not.
  registry.OnList<GuildWarMiniMap>(CMD_RB_GETTERRORY_DATA, ReceiveGuildsColonyMaps,
                                   [](PlayZone&) { RBGlobal::HideLoadingFrame(); });
}

}  // namespace game
