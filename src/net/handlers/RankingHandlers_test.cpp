#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/CommandTable.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/EventRecords.pb.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/WindowSlotTestSupport.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// Each sent packet as "command payload".
std::vector<std::string> RankingSent(const Replay& r) {
  std::vector<std::string> sent;
  for (const Sent& s : r.w.sent) sent.push_back(std::to_string(s.cmd) + " " + s.payload);
  return sent;
}

// The leader's view on the loaded map, with the two quest flashes in the game data.
const SpriteView& RankingLeaderView(Replay& r) {
  for (int id : {RBGlobal::RoleReceiveTaskEffect, RBGlobal::RoleCompleteTaskEffect}) {
    StateEffectXML flash;
    flash.ID = id;
    flash.Loop = true;
    Loader::ListEffects.Set(id, flash);
  }
  r.w.LoadMap();
  r.w.Step(2);
  return *r.w.scene().GetLeader()->ComponentCharacter();
}

TEST(RankingHandlersTest, TheRequestsSendTheirTextsAndTheTokenShopWaitsForTheGame) {
  struct Case {
    void (*send)();
    const char* sent;
    SentKind kind;
  } cases[] = {
      {RB_TCPHandler::SendGetTopRankingInfo, "50175 ", SentKind::Utf8Text},
      {[] { RB_TCPHandler::SendGetTopRankingAward(2, 5); }, "50176 2:5", SentKind::Utf8Text},
      {RB_TCPHandler::SendGetDauGiaInfo, "50181 ", SentKind::Utf8Text},
      {[] { RB_TCPHandler::SendAnswerCaptcha("Đáp án"); }, "50153 Đáp án", SentKind::Utf8Text},
      {RB_TCPHandler::SendOpenSongJinRankingBoard, "50064 ", SentKind::AsciiText},
      {RB_TCPHandler::SendGetFactionBattleData, "50081 ", SentKind::AsciiText},
      {RB_TCPHandler::SendBaoDanhTK, "50179 ", SentKind::AsciiText},
      {RB_TCPHandler::SendGetColonyDisputeInfo, "50124 ", SentKind::AsciiText},
      {RB_TCPHandler::SendUpdateLocalMapSpecialMonster, "50150 ", SentKind::AsciiText},
      {RB_TCPHandler::SendOpenTokenShop, "50043 ", SentKind::AsciiText},
  };
  Replay r;
  for (const Case& c : cases) {
    r.w.sent.clear();
    c.send();
    EXPECT_EQ(RankingSent(r), std::vector<std::string>{c.sent});
    ASSERT_EQ(r.w.sent.size(), 1u) << c.sent;
    const CommandInfo* row = ClientSentCommand(r.w.sent[0].cmd);
    ASSERT_NE(row, nullptr) << c.sent;
    EXPECT_EQ(row->sent, c.kind) << c.sent;
  }
  EXPECT_NE(r.w.log.Text("Log").find("ReceiveSongJinRankingInfo được gọi 1!"), std::string::npos);

  r.w.game->CurrentSession.PlayGame = false;
  r.w.sent.clear();
  RB_TCPHandler::SendOpenTokenShop();
  EXPECT_TRUE(r.w.sent.empty()) << "not playing";
  RB_TCPHandler::SendGetTopRankingInfo();
  RB_TCPHandler::SendAnswerCaptcha("a:b");  // refused: the text has no escaping
  EXPECT_EQ(RankingSent(r), std::vector<std::string>{"50175 "});
}

TEST(RankingHandlersTest, AMissingRecordOrRankingIsTold) {
  const std::string noTop = "Máy chủ hiện không diễn ra sự kiện đua TOP!";
  const std::string notUpdated = "Bảng xếp hạng chưa cập nhật!";
  struct Case {
    TCPGameServerCmds cmd;
    std::string payload;
    std::string told;  // empty: nothing
  } cases[] = {
      {CMD_RB_TOPRANKING_INFO, "\xff\xff", noTop},
      {CMD_RB_TOPRANKING_INFO, "", noTop},
      {CMD_RB_TOPRANKING_INFO, ListPayload(std::vector<TopRankingConfig>(1)), ""},
      {CMD_RB_DAUGIA_INFO, "\x0a\x05", noTop},
      {CMD_RB_DAUGIA_INFO, "", noTop},
      {CMD_RB_FACTION_PVP_RANKING_INFO, "\xff\xff", notUpdated},
      {CMD_RB_FACTION_PVP_RANKING_INFO, "", notUpdated},
      {CMD_RB_FACTION_PVP_RANKING_INFO, Rec("FACTION_PVP_RANKING_INFO", {{"State", 1}}), ""},
      {CMD_RB_GUILDWAR_RANKING, "", "Chưa có thông tin chiến công!"},
      {CMD_RB_GUILDWAR_RANKING, "\x08\x01", ""},
      {CMD_DB_TEAMBATTLE, "", notUpdated},
      {CMD_DB_TEAMBATTLE, "\xff", notUpdated},
      {CMD_DB_TEAMBATTLE, ListPayload(std::vector<TeamBattleInfo>(2)), ""},
  };
  for (const Case& c : cases) {
    CanvasReplay r;
    r.Receive(c.cmd, c.payload);
    EXPECT_EQ(r.Notifications(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told})
        << CmdId(c.cmd) << " of " << c.payload.size() << " bytes";
  }
}

TEST(RankingHandlersTest, TheCargoPanelClosesWithoutItsTaskAndTheQuestFlashesPlayOnTheLeader) {
  struct Case {
    TCPGameServerCmds cmd;
    std::string payload;
    bool open;
    int flash;  // 0: none
  } cases[] = {
      {CMD_RB_NEW_CARGO_CARRIAGE_TASK, "\xff\xff", false, 0},
      {CMD_RB_NEW_CARGO_CARRIAGE_TASK, "", false, 0},
      {CMD_RB_NEW_CARGO_CARRIAGE_TASK, "\x08\x01", true, RBGlobal::RoleReceiveTaskEffect},
      {CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "0", false, 0},
      {CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "1", true, RBGlobal::RoleCompleteTaskEffect},
      {CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "2:30", true, 0},
      {CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "3", true, 0},
  };
  for (const Case& c : cases) {
    Replay r;
    const SpriteView& leader = RankingLeaderView(r);
    PutStandInWindow(r.w.loop.scene(), r.w.zone->UICargoCarriageTaskInfo);
    r.Receive(c.cmd, c.payload);
    r.w.Step(2);
    EXPECT_EQ(r.w.zone->UICargoCarriageTaskInfo.IsOpen(), c.open) << CmdId(c.cmd) << " " << c.payload.size();
    EXPECT_EQ(leader.listEffects.size(), c.flash ? 1u : 0u) << CmdId(c.cmd) << " " << c.payload.size();
    if (c.flash) {
      EXPECT_TRUE(leader.listEffects.contains(c.flash));
    }
  }

  Replay r;
  PutStandInWindow(r.w.loop.scene(), r.w.zone->UICargoCarriageTaskInfo);
  r.Receive(CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "2:soon");
  r.Receive(CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "x");
  const std::string errors = r.w.log.Text("Error");
  EXPECT_NE(errors.find("Command 93 CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE dropped: field 1 is not a number"),
            std::string::npos);
  EXPECT_NE(errors.find("Command 93 CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE dropped: field 0 is not a number"),
            std::string::npos);
  EXPECT_TRUE(r.w.zone->UICargoCarriageTaskInfo.IsOpen());
}

TEST(RankingHandlersTest, TheSignUpReplyClosesTheBoardAndTheBattlefieldRankingLogsItsLengthNotItsBytes) {
  Replay r;
  PutStandInWindow(r.w.loop.scene(), r.w.zone->UIActivityTongKim);
  r.Receive(CMD_RB_GBAODANHTK, "");
  EXPECT_FALSE(r.w.zone->UIActivityTongKim.IsOpen());
  r.Receive(CMD_RB_GBAODANHTK, "");  // closed already: nothing

  r.Receive(CMD_RB_SONGJINBATTLE_RANKING, "\x0a\x05Qzkwv");
  std::string log = r.w.log.Text("Log");
  EXPECT_NE(log.find("ReceiveSongJinRankingInfo được gọi!"), std::string::npos);
  EXPECT_NE(log.find("ReceiveSongJinRankingInfo: 7 bytes"), std::string::npos) << log;
  EXPECT_EQ(log.find("Qzkwv"), std::string::npos) << "the record's bytes are no text";
  EXPECT_EQ(r.w.log.Text("Error").find("50064"), std::string::npos);

  r.Receive(CMD_RB_SONGJINBATTLE_RANKING, "\xff\xff");
  log = r.w.log.Text("Log");
  EXPECT_NE(log.find("ReceiveSongJinRankingInfo: 2 bytes"), std::string::npos) << log;
  EXPECT_NE(log.find("Lỗi khi nhận dữ liệu bảng xếp hạng Tống Kim!"), std::string::npos) << log;
  EXPECT_NE(r.w.log.Text("Error").find("Command 50064 CMD_RB_SONGJINBATTLE_RANKING dropped: its record does not decode"),
            std::string::npos);
}

}  // namespace
}  // namespace game
