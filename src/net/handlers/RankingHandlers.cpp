/*
 * Turns the server's ranking, battle board, captcha and cargo escort commands into changes of the
 * play zone's windows. RegisterRankingHandlers ties each command to a handler by the shape of its
 * payload, and some commands also get a fallback for a payload that gives no record. The handlers
 * keep no state of their own: where a window can be refreshed, they look it up in the zone's slot
 * on each call, so a reply updates an open window and otherwise opens one or posts a notification.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/DialogRecords.pb.h"
#include "net/proto/EventRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/events/UITopDauGia.h"
#include "ui/events/UITopRanking.h"
#include "ui/hud/UICargoCarriageTaskInfo.h"
#include "ui/map/UILocalMap.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

constexpr const char* kNoTopEvent = "Máy chủ hiện không diễn ra sự kiện đua TOP!";
constexpr const char* kBoardNotUpdated = "Bảng xếp hạng chưa cập nhật!";

// An empty list is taken as none: the server has no race to show. An open window is closed by
// it, else the player is told.
void NoTopRankingInfo(PlayZone& zone) {
  if (UITopRanking* window = zone.UITopRanking.Get()) {
    window->SetData(std::nullopt);
    return;
  }
  RBGlobal::AddNotification(kNoTopEvent);
}

void ReceiveTopRankingInfo(PlayZone& zone, std::vector<TopRankingConfig>& configs) {
  if (configs.empty()) {
    NoTopRankingInfo(zone);
    return;
  }
  if (UITopRanking* window = zone.UITopRanking.Get()) {
    // The list can be moved from because the function returns at once; the call below, for a
    // closed window, still gets it whole.
    window->SetData(std::move(configs));
    return;
  }
  zone.ShowUITopRanking(configs);
}

// Fields: rank type, award index. The window that sent that claim takes it, else the top ranking.
void ReceiveGetTopRankingAward(PlayZone& zone, const FieldView& fields) {
  // Both fields are read before a window is touched, so a field that is not a number drops the
  // command with nothing changed.
  const int rankType = fields.Number(0);
  const int awardIndex = fields.Number(1);
  UITopRanking* top = zone.UITopRanking.Get();
  UITopDauGia* auction = zone.UITopDauGia.Get();
  // The reply does not say which window asked, and both may be open, so the top ranking is asked
  // first and the auction window only if that one does not take the claim. When neither takes it,
  // an open top ranking is updated anyway; with only the auction window open, nothing changes.
  if (top && top->TakeClaim(rankType, awardIndex)) {
    top->UpdateState(rankType, awardIndex);
  } else if (auction && auction->TakeClaim(rankType, awardIndex)) {
    auction->UpdateState(rankType, awardIndex);
  } else if (top) {
    top->UpdateState(rankType, awardIndex);
  }
}

void NoDauGiaInfo(PlayZone& zone) {
  if (UITopDauGia* window = zone.UITopDauGia.Get()) {
    window->SetData(std::nullopt);
    return;
  }
  RBGlobal::AddNotification(kNoTopEvent);
}

// As the top ranking, with the second ranking window.
void ReceiveDauGiaInfo(PlayZone& zone, std::vector<DauGiaConfig>& configs) {
  if (configs.empty()) {
    NoDauGiaInfo(zone);
    return;
  }
  if (UITopDauGia* window = zone.UITopDauGia.Get()) {
    window->SetData(std::move(configs));
    return;
  }
  zone.ShowUITopDauGia(configs);
}

// A captcha without its picture opens nothing.
void ReceiveCaptcha(PlayZone& zone, G2C_Captcha& captcha) {
  if (!captcha.has_data() || captcha.data().empty()) return;
  zone.ShowUICaptcha(captcha);
}

// The length only: the record's bytes are no text.
void ReceiveSongJinRankingInfo(PlayZone& zone, int, std::span<const std::uint8_t> bytes) {
  RBDebug::Log("ReceiveSongJinRankingInfo được gọi!");
  RBDebug::Log("ReceiveSongJinRankingInfo: {0} bytes", bytes.size());
  std::optional<SongJinBattleRankingInfo> info;
  try {
    // A decode error is caught so that a throw and an empty result meet in the one check below,
    // which logs the failure and reports the command as bad input. Other exceptions pass through.
    info = DataHelper::BytesToObject<SongJinBattleRankingInfo>(bytes, 0, static_cast<int>(bytes.size()));
  } catch (const DecodeError&) {
  }
  if (!info) {
    RBDebug::Log("Lỗi khi nhận dữ liệu bảng xếp hạng Tống Kim! its record does not decode");
    throw CommandInputError("its record does not decode");
  }
  zone.ShowUISongJinRankingBoard(*info);
}

void ReceiveSendTongKim(PlayZone& zone) { zone.CloseActivityTongKim(); }

void ReceiveFactionBattleData(PlayZone& zone, FACTION_PVP_RANKING_INFO& info) {
  // State 1 opens the round view and 0 the ranking, built from the record's player ranks; another
  // state opens nothing.
  if (info.state() == 1) {
    zone.OpenUIFactionBattleRoundInfo(info);
  } else if (info.state() == 0) {
    zone.OpenUIFactionBattleRanking({info.playerranks().begin(), info.playerranks().end()});
  }
}

void ReceiveColonyDisputeInfo(PlayZone& zone, GuildWarReport& report) { zone.OpenUIColonyDisputeAchievement(report); }

void ReceiveTeamBattleRanking(PlayZone& zone, std::vector<TeamBattleInfo>& ranking) {
  if (ranking.empty()) {
    RBGlobal::AddNotification(kBoardNotUpdated);
    return;
  }
  zone.OpenUITeamBattleRankingBoard(ranking);
}

void ReceiveUpdateLocalMapSpecialMonster(PlayZone& zone, std::vector<LocalMapMonsterData>& monsters) {
  // An empty list does not clear the map: the monsters it already has stay. A map that is closed
  // or hidden is not updated either.
  if (monsters.empty()) return;
  if (UILocalMap* map = zone.UILocalMap.Get(); map && map->Visible()) map->UpdateSpecialMonsterList(monsters);
}

void ReceiveTakeNewCargoCarriageTask(PlayZone& zone, G2C_CargoCarriageTaskData& task) {
  // Played before the window is looked up, so a task that replaces another flashes as well as a
  // first one.
  RBGlobal::PlayRoleReceiveQuestEffect();
  if (UICargoCarriageTaskInfo* icon = zone.UICargoCarriageTaskInfo.Get()) {
    // The icon keeps shared data, so it gets its own copy of the record, which belongs to the
    // caller.
    icon->SetData(std::make_shared<G2C_CargoCarriageTaskData>(task));
    return;
  }
  zone.OpenUICargoCarriageTaskInfo(task);
}

// Field 0: 0 ends the task, 1 completes it, 2 gives the seconds left (field 1).
void ReceiveUpdateCargoCarriageTaskState(PlayZone& zone, const FieldView& fields) {
  const int state = fields.Number(0);
  switch (state) {
    case 0:
      zone.CloseUICargoCarriageTaskInfo();
      return;
    case 1:
      RBGlobal::PlayRoleCompleteQuestEffect();
      // Completing the task leaves the icon open; only state 0 closes it.
      if (UICargoCarriageTaskInfo* icon = zone.UICargoCarriageTaskInfo.Get()) icon->SetCompleted(true);
      return;
    case 2: {
      // Field 1 is read only for this state, so "0" and "1" are whole payloads by themselves. It
      // is read before the icon is looked up: "2:soon" fails here and TimeLeft keeps its value.
      const int seconds = fields.Number(1);
      if (UICargoCarriageTaskInfo* icon = zone.UICargoCarriageTaskInfo.Get()) icon->TimeLeft = seconds;
      return;
    }
    // An unknown state, such as 3, is ignored without an error.
    default:
      return;
  }
}

}  // namespace

// The cases of the rankings, the battle boards, the cargo escort and the captcha.
void RegisterRankingHandlers(CommandRegistry& registry) {
  // The last callback runs when the payload gives no list. The handler tests for an empty list
  // itself and calls the same function, so both cases end alike.
  registry.OnList<TopRankingConfig>(CMD_RB_TOPRANKING_INFO, ReceiveTopRankingInfo, NoTopRankingInfo);
  registry.OnFields(CMD_RB_TOPRANKING_GETAWARD, {}, ReceiveGetTopRankingAward);
  registry.OnList<DauGiaConfig>(CMD_RB_DAUGIA_INFO, ReceiveDauGiaInfo, NoDauGiaInfo);
  registry.OnRecord<G2C_Captcha>(CMD_RB_CAPTCHA, ReceiveCaptcha);
  registry.OnBytes(CMD_RB_SONGJINBATTLE_RANKING, ReceiveSongJinRankingInfo);
  registry.OnNothing(CMD_RB_GBAODANHTK, ReceiveSendTongKim);
  registry.OnRecord<FACTION_PVP_RANKING_INFO>(CMD_RB_FACTION_PVP_RANKING_INFO, ReceiveFactionBattleData,
                                              [](PlayZone&) { RBGlobal::AddNotification(kBoardNotUpdated); });
  registry.OnRecord<GuildWarReport>(CMD_RB_GUILDWAR_RANKING, ReceiveColonyDisputeInfo,
                                    [](PlayZone&) { RBGlobal::AddNotification("Chưa có thông tin chiến công!"); });
  registry.OnList<TeamBattleInfo>(CMD_DB_TEAMBATTLE, ReceiveTeamBattleRanking,
                                  [](PlayZone&) { RBGlobal::AddNotification(kBoardNotUpdated); });
  registry.OnList<LocalMapMonsterData>(CMD_RB_UPDATE_LOCALMAP_MONSTER, ReceiveUpdateLocalMapSpecialMonster);
  // Without a usable task the panel is closed, where the boards above post a notification instead.
  registry.OnRecord<G2C_CargoCarriageTaskData>(CMD_RB_NEW_CARGO_CARRIAGE_TASK, ReceiveTakeNewCargoCarriageTask,
                                               [](PlayZone& zone) { zone.CloseUICargoCarriageTaskInfo(); });
  registry.OnFields(CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, {}, ReceiveUpdateCargoCarriageTaskState);
}

}  // namespace game
