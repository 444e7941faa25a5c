/*
 * Runs the ranking, battle board and cargo escort commands through a replayed client. Requests are
 * judged by the packets they send, and replies by the windows, notifications, log lines and
 * effects they leave behind. The tables of replies build a fresh replay for each row, so a window
 * or message from one row cannot decide the next; the table of requests shares one replay and
 * clears its list of sent packets instead. Tests that open the escort panel register the HUD
 * templates first.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/SkillData.h"
#include "net/CommandTable.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/EventRecords.pb.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UICargoCarriageTaskInfo.h"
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
  // An empty payload leaves the blank at the end, which is why the expected texts look like "50175
  // ".
  for (const Sent& s : r.w.sent) sent.push_back(std::to_string(s.cmd) + " " + s.payload);
  return sent;
}

// The leader's view on the loaded map, with the two quest flashes in the game data.
const SpriteView& RankingLeaderView(Replay& r) {
  for (int id : {RBGlobal::RoleReceiveTaskEffect, RBGlobal::RoleCompleteTaskEffect}) {
    StateEffectXML flash;
    flash.ID = id;
    // Looping keeps the flash from ending before a case looks for it, two steps after the command.
    flash.Loop = true;
    Loader::ListEffects.Set(id, flash);
  }
  r.w.LoadMap();
  r.w.Step(2);
  // The reference leads into the scene held by the replay, so it must not be used after that
  // replay is gone.
  return *r.w.scene().GetLeader()->ComponentCharacter();
}

TEST(RankingHandlersTest, TheRequestsSendTheirTextsAndTheTokenShopWaitsForTheGame) {
  struct Case {
    // A plain function pointer is enough: the static senders fit directly, and lambdas without
    // captures convert to it, which lets requests with arguments share the table.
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
    // The whole list is compared, so a sender that puts out a second packet fails too.
    EXPECT_EQ(RankingSent(r), std::vector<std::string>{c.sent});
    // Must stop the test here, since the next line reads the first packet and an EXPECT would let
    // it go on with an empty list.
    ASSERT_EQ(r.w.sent.size(), 1u) << c.sent;
    const CommandInfo* row = ClientSentCommand(r.w.sent[0].cmd);
    ASSERT_NE(row, nullptr) << c.sent;
    EXPECT_EQ(row->sent, c.kind) << c.sent;
  }
  // This line was logged by the Song Jin request in the table above, before its packet went out.
  EXPECT_NE(r.w.log.Text("Log").find("ReceiveSongJinRankingInfo được gọi 1!"), std::string::npos);

  // With play off, the token shop request is held back while the top ranking request still goes
  // out. The captcha answer "a:b" contains the character that separates fields, so it is refused
  // whatever the session's state, and "50175 " is the only packet left.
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
  // Each command is given bytes that do not decode, an empty payload or both, and has to answer
  // with the same message. The rows with a usable list or record expect silence, even where the
  // entries hold nothing but default values.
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
    // Comparing all notifications also catches a message posted twice, and one posted where none
    // is due.
    EXPECT_EQ(r.Notifications(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told})
        << CmdId(c.cmd) << " of " << c.payload.size() << " bytes";
  }
}

TEST(RankingHandlersTest, TheCargoPanelClosesWithoutItsTaskAndTheQuestFlashesPlayOnTheLeader) {
  struct Case {
    TCPGameServerCmds cmd;
    std::string payload;
    // Whether the panel is still there after the command.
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
    CanvasReplay r;
    RegisterHudTemplates();
    const SpriteView& leader = RankingLeaderView(r);
    // Each case starts with the panel open, so a closed one at the end proves that the command
    // closed it.
    r.w.zone->OpenUICargoCarriageTaskInfo(G2C_CargoCarriageTaskData());
    r.Receive(c.cmd, c.payload);
    r.w.Step(2);
    EXPECT_EQ(r.w.zone->UICargoCarriageTaskInfo.IsOpen(), c.open) << CmdId(c.cmd) << " " << c.payload.size();
    // The count rules out an extra flash and the id below a wrong one; neither check would do
    // alone.
    EXPECT_EQ(leader.listEffects.size(), c.flash ? 1u : 0u) << CmdId(c.cmd) << " " << c.payload.size();
    if (c.flash) {
      EXPECT_TRUE(leader.listEffects.contains(c.flash));
    }
  }

  CanvasReplay r;
  RegisterHudTemplates();
  r.w.zone->OpenUICargoCarriageTaskInfo(G2C_CargoCarriageTaskData());
  // "2:soon" gets past the state and fails at field 1, while "x" fails at field 0. The error text
  // names the field, so the two drops can be told apart in the log.
  r.Receive(CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "2:soon");
  r.Receive(CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "x");
  const std::string errors = r.w.log.Text("Error");
  EXPECT_NE(errors.find("Command 93 CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE dropped: field 1 is not a number"),
            std::string::npos);
  EXPECT_NE(errors.find("Command 93 CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE dropped: field 0 is not a number"),
            std::string::npos);
  EXPECT_TRUE(r.w.zone->UICargoCarriageTaskInfo.IsOpen());
  // -1 is what TimeLeft holds before a time has come from the server; a 0 here would mean the bad
  // text had been taken as a number.
  EXPECT_EQ(r.w.zone->UICargoCarriageTaskInfo.Get()->TimeLeft, -1) << "a non-number changes nothing";
}

// The texts of a frame list's lines that show.
std::vector<std::string> RankingEscortLines(const engine::SceneObject& list) {
  std::vector<std::string> texts;
  for (const engine::Transform* child : list.transform().children()) {
    const engine::Label* text = child->gameObject().GetComponent<engine::Label>();
    // Rows that are hidden, or that have no label on the object itself, are passed over, so the
    // result is what the player could read.
    if (child->gameObject().activeSelf() && text) texts.push_back(text->text());
  }
  return texts;
}

std::size_t RankingEscortItems(const engine::SceneObject& list) {
  std::size_t shown = 0;
  // Each flag adds 0 or 1, so hidden children are not counted.
  for (const engine::Transform* child : list.transform().children()) shown += child->gameObject().activeSelf();
  return shown;
}

TEST(RankingHandlersTest, TheEscortIconCountsDownAndItsFrameDrawsTheTask) {
  CanvasReplay r;
  RegisterHudTemplates();
  RegisterWidgetTemplates();
  // Only map 11 and item 501 are set up here. The task below also names map 99 and item 777, so
  // one record covers both the known and the unknown lookups.
  Config::Map map;
  map.Name = "Tương Dương";
  Loader::Maps.Set(11, map);
  ItemData award;
  award.ItemID = 501;
  award.Name = "Tiêu Lệnh";
  Loader::Items.Set(501, award);
  r.Receive(CMD_RB_NEW_CARGO_CARRIAGE_TASK,
            Rec("G2C_CargoCarriageTaskData", {{"SourceNPCName", "Tiêu Đầu"},
                                              {"SourceMapCode", 11},
                                              {"DestinationNPCName", "Chưởng Quỹ"},
                                              {"DestinationMapCode", 99},
                                              {"Type", 4},
                                              {"RequireBoundMoney", 50000},
                                              {"AwardMoney", 0},
                                              {"AwardBoundToken", 7},
                                              {"AwardItems", {{{"ItemID", 501}, {"Quantity", 3}, {"Bound", true}},
                                                              {{"ItemID", 777}, {"Quantity", 1}}}}}));
  UICargoCarriageTaskInfo* icon = r.w.zone->UICargoCarriageTaskInfo.Get();
  ASSERT_TRUE(icon);
  // This reference is used again after the second task arrives, which works only because the icon
  // and its frame are kept, not rebuilt.
  UICargoCarriageTaskInfo_Frame& frame = *icon->UI_Frame;
  EXPECT_FALSE(frame.Visible()) << "until the icon is tapped";
  EXPECT_FALSE(icon->Completed());
  r.w.Step(2);
  EXPECT_EQ(icon->UIText_CountdownTimer->text(), "") << "no time until the server gives it";
  ASSERT_TRUE(icon->UIButton_Icon->Click());
  r.w.Step();
  ASSERT_TRUE(frame.Visible());
  // Type 4 has no name to show, so the frame falls back to the same text as for the unknown map.
  EXPECT_EQ(frame.UIText_CarriageType->text(), "Chưa rõ");
  EXPECT_EQ(frame.UIText_SourceNPC->text(),
            "<color=yellow>Tiêu Đầu</color>\nVị trí: <color=green>Tương Dương</color>");
  EXPECT_EQ(frame.UIText_DestinationNPC->text(),
            "<color=yellow>Chưởng Quỹ</color>\nVị trí: <color=green>Chưa rõ</color>");
  // 50000 is shown as 5 Vạn, that is, five times ten thousand.
  EXPECT_EQ(RankingEscortLines(*frame.UITransform_RequireList),
            (std::vector<std::string>{"Bạc khóa: <color=yellow>5 Vạn</color>"}))
      << "bound silver only";
  // AwardMoney is 0 and gets no line, which leaves the 7 bound tokens alone in the list.
  EXPECT_EQ(RankingEscortLines(*frame.UITransform_AwardMoneyList),
            (std::vector<std::string>{"Đồng Khóa: <color=yellow>7</color>"}));
  ASSERT_EQ(RankingEscortItems(*frame.UITransform_AwardItemList), 1u) << "the unknown item is left out";
  const UIItemBox* box =
      frame.UITransform_AwardItemList->transform().GetChild(0)->gameObject().GetComponent<UIItemBox>();
  ASSERT_TRUE(box && box->Data());
  EXPECT_EQ(box->Data()->goodsid(), 501);
  EXPECT_EQ(box->Data()->gcount(), 3);
  // The record's Bound flag arrives in the item box as the number 1.
  EXPECT_EQ(box->Data()->binding(), 1);

  // A new task while the icon is there redraws the frame in place.
  r.Receive(CMD_RB_NEW_CARGO_CARRIAGE_TASK, Rec("G2C_CargoCarriageTaskData", {{"Type", 1}, {"RequireMoney", 20}}));
  r.w.Step();
  // The same pointer shows that the handler gave the new task to the existing icon.
  EXPECT_EQ(r.w.zone->UICargoCarriageTaskInfo.Get(), icon);
  EXPECT_EQ(frame.UIText_CarriageType->text(), "Nhiệm vụ hộ tống Tiêu Xa Thường");
  EXPECT_EQ(RankingEscortLines(*frame.UITransform_RequireList),
            (std::vector<std::string>{"Bạc: <color=yellow>20</color>"}));
  // The second task has no award items, so those drawn for the first must no longer show.
  EXPECT_EQ(RankingEscortItems(*frame.UITransform_AwardItemList), 0u);

  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, written without leading zeros
  // as "1:2:5".
  r.Receive(CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "2:3725");
  // Four steps of 0.25 make one second. The first second still shows the time as received, and the
  // next one brings it to 3724, or "1:2:4".
  r.w.loop.Steps(4, 0.25f);
  EXPECT_EQ(icon->UIText_CountdownTimer->text(), "1:2:5");
  r.w.loop.Steps(4, 0.25f);
  EXPECT_EQ(icon->UIText_CountdownTimer->text(), "1:2:4");
  // The icon may still be read after this, because completing keeps it open. After the "0" below
  // only the slot is asked, as the icon's window has been closed.
  r.Receive(CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "1");
  EXPECT_TRUE(icon->Completed());
  r.Receive(CMD_RB_UPDATE_CARGO_CARRIAGE_TASK_STATE, "0");
  EXPECT_FALSE(r.w.zone->UICargoCarriageTaskInfo.IsOpen());
}

TEST(RankingHandlersTest, TheEscortsWalkButtonsWalkToTheirNPCsPlace) {
  CanvasReplay r;
  RegisterHudTemplates();
  RegisterWidgetTemplates();
  r.w.LoadMap();
  // Puts the role on the map that the task gives as its source, so the first button needs a walk
  // on this map only, while the destination on map 99 needs a way between maps.
  r.w.role->set_mapcode(5);
  r.w.Step(2);
  GScene& scene = r.w.scene();
  std::shared_ptr<GSprite> leader = scene.GetLeader();
  ASSERT_TRUE(leader);
  // A walkable spot the leader can reach, a few cells east.
  engine::Vector2 from = leader->PositionInVector2();
  engine::Vector2 spot = from;
  // Tries goals 100, 120 and so on up to 580 units to the right, and stops at the first that is
  // walkable and has a path. Both tests are needed, as a walkable cell may still be cut off from
  // the leader.
  for (float dx = 100; dx < 600 && spot.x == from.x; dx += 20) {
    engine::Vector2 start = from, goal{from.x + dx, from.y};
    if (scene.CanMoveByWorldPos(goal) && !scene.FindPath(leader.get(), start, goal).empty()) spot = goal;
  }
  // If no goal qualified, the spot is still the leader's own place, and a walk there would prove
  // nothing.
  ASSERT_NE(spot.x, from.x);
  r.Receive(CMD_RB_NEW_CARGO_CARRIAGE_TASK,
            Rec("G2C_CargoCarriageTaskData", {{"SourceNPCName", "Tiêu Đầu"},
                                              {"SourceMapCode", 5},
                                              {"SourceNPCPosX", static_cast<int>(spot.x)},
                                              {"SourceNPCPosY", static_cast<int>(spot.y)},
                                              {"DestinationNPCName", "Chưởng Quỹ"},
                                              {"DestinationMapCode", 99}}));
  UICargoCarriageTaskInfo* icon = r.w.zone->UICargoCarriageTaskInfo.Get();
  ASSERT_TRUE(icon && icon->UIButton_Icon->Click());
  r.w.Step();
  UICargoCarriageTaskInfo_Frame& frame = *icon->UI_Frame;
  ASSERT_TRUE(frame.UIButton_SourceNPC->Click());
  EXPECT_EQ(r.w.SentOf(CMD_SPR_MOVE).size(), 1u) << "the walk to the source NPC";
  // The destination is on another map, and this world has no travel data.
  ASSERT_TRUE(frame.UIButton_DestinationNPC->Click());
  EXPECT_EQ(r.LastNotification(), "Không tìm thấy đường đi tương ứng!");
}

TEST(RankingHandlersTest, ArrivingWhereTheEscortsNPCIsNotInViewSaysSo) {
  CanvasReplay r;
  // A running quest and a path are set on the shared instances beforehand, so the two false
  // results below show that the arrival stopped both.
  AutoQuest::Instance()->TaskDbID = 1;
  AutoPathManager::Instance()->currentPaths = std::vector<std::int32_t>{1};
  UICargoCarriageTaskInfo_Frame::ArrivedAtNPC("Không Ai");
  EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
  EXPECT_FALSE(AutoPathManager::Instance()->IsAutoPathing());
  EXPECT_EQ(r.LastNotification(), "Không tìm thấy NPC tương ứng!");
}

TEST(RankingHandlersTest, TheSignUpReplyClosesTheBoardAndTheBattlefieldRankingLogsItsLengthNotItsBytes) {
  Replay r;
  // The slot needs an open window, or the sign-up reply would have nothing to close and the check
  // would pass by itself.
  PutStandInWindow(r.w.loop.scene(), r.w.zone->UIActivityTongKim);
  r.Receive(CMD_RB_GBAODANHTK, "");
  EXPECT_FALSE(r.w.zone->UIActivityTongKim.IsOpen());
  r.Receive(CMD_RB_GBAODANHTK, "");  // closed already: nothing

  // Two bytes and five letters make the 7 bytes that the log has to report. The letters are easy
  // to search for, should the record itself be logged; Q is no hex digit, so the escape before it
  // ends there.
  r.Receive(CMD_RB_SONGJINBATTLE_RANKING, "\x12\x05Qzkwv");
  std::string log = r.w.log.Text("Log");
  EXPECT_NE(log.find("ReceiveSongJinRankingInfo được gọi!"), std::string::npos);
  EXPECT_NE(log.find("ReceiveSongJinRankingInfo: 7 bytes"), std::string::npos) << log;
  EXPECT_EQ(log.find("Qzkwv"), std::string::npos) << "the record's bytes are no text";
  // Errors about a dropped command carry its number, so its absence shows that this record
  // decoded.
  EXPECT_EQ(r.w.log.Text("Error").find("50064"), std::string::npos);

  // The length is logged before decoding, so a broken record leaves its "2 bytes" line as well as
  // the failure.
  r.Receive(CMD_RB_SONGJINBATTLE_RANKING, "\xff\xff");
  log = r.w.log.Text("Log");
  EXPECT_NE(log.find("ReceiveSongJinRankingInfo: 2 bytes"), std::string::npos) << log;
  EXPECT_NE(log.find("Lỗi khi nhận dữ liệu bảng xếp hạng Tống Kim!"), std::string::npos) << log;
  EXPECT_NE(r.w.log.Text("Error").find("Command 50064 CMD_RB_SONGJINBATTLE_RANKING dropped: its record does not decode"),
            std::string::npos);
}

}  // namespace
}  // namespace game
