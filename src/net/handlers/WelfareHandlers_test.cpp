/*
 * Feeds raw server replies for the welfare commands through a CanvasReplay and checks what the
 * player is told, with no welfare window opened. Handlers that would update a tab therefore find
 * none, which leaves notifications, the loading frame and the captured error log as the things to
 * observe. Notifications pile up within one replay, so the tests compare the whole list after a
 * reply and its order matters. Each test builds its own replay and starts from an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestSupport.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "shell/RBGlobal.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

TEST(WelfareHandlersTest, AwardRepliesTellTheirResultsWithTheWindowClosed) {
  // Field 0 is the result, except for the month card, whose result is field 1. For recharge, field
  // 1 picks the message set: "-30:27:1,2" has no message for kind 27, so field 2 is parsed as the
  // list 1, 2 and then dropped for want of a tab. "-1:2:0" stops earlier, because kind 2 is not
  // handled.
  struct Case {
    TCPGameServerCmds cmd;
    const char* text;
    const char* told;  // empty: nothing
  } cases[] = {
      {CMD_SPR_GETTOTALLOGINAWARD, "-3:0:0", "Có lỗi khi nhận thưởng!"},
      {CMD_SPR_GETTOTALLOGINAWARD, "-2:0:0", "Bạn đã nhận thưởng mốc này rồi!"},
      {CMD_SPR_GETTOTALLOGINAWARD, "1:0:0", ""},
      {CMD_SPR_GETUPLEVELGIFTAWARD, "-103", "Bạn đã nhận quà ở mốc này rồi, không thể nhận thêm."},
      {CMD_SPR_GETUPLEVELGIFTAWARD, "-101:5", "Cấp độ của bạn chưa đủ để nhận quà phúc lợi này."},
      {CMD_SPR_GETUPLEVELGIFTAWARD, "1:5", ""},
      // first recharge
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-1:1:0", "Bạn đã nhận thưởng ở mốc này rồi!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-10:1:0", "Bạn chưa nạp thẻ!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-30:1:0", "Bạn chưa nạp thẻ!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-20:1:0", "Túi của bạn đã đầy, không thể nhận thưởng!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "1:1:3", ""},
      // everyday recharge
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-1:27:0", "Phúc lợi không tồn tại!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-5:27:0", "Hôm nay bạn chưa nạp đủ số lượng để nhận quà phúc lợi này!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-10:27:0", "Bạn đã nhận thưởng gói phúc lợi này rồi!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-20:27:0", "Túi đồ của bạn đã đầy, không thể nhận thưởng!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-30:27:1,2", ""},
      // total recharge and total consume
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-1:38:0", "Phúc lợi không tồn tại!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-10:38:0", "Bạn đã nhận thưởng gói phúc lợi này rồi!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-20:39:0", "Túi đồ của bạn đã đầy, không thể nhận thưởng!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-30:38:0", "Bạn chưa nạp đủ số lượng để nhận quà phúc lợi này!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-30:39:0", "Bạn chưa tiêu đủ số lượng để nhận quà phúc lợi này!"},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-5:38:1,2,3", ""},
      {CMD_SPR_GET_REPAYACTIVEAWARD, "-1:2:0", ""},
      // month card
      {CMD_SPR_GET_YUEKA_AWARD, "0:1", "Không có thẻ tháng, không thể nhận thưởng!"},
      {CMD_SPR_GET_YUEKA_AWARD, "0:2", "Đã quá hạn nhận thưởng!"},
      {CMD_SPR_GET_YUEKA_AWARD, "0:3", "Đã nhận quà ngày hôm nay rồi!"},
      {CMD_SPR_GET_YUEKA_AWARD, "0:4", "Chưa đén thời gian nhận quà này!"},
      {CMD_SPR_GET_YUEKA_AWARD, "0:5", "Túi đồ không đủ khoảng trống!"},
      {CMD_SPR_GET_YUEKA_AWARD, "0:6", "Lỗi tham số!"},
      {CMD_SPR_GET_YUEKA_AWARD, "0:7", "Thiết lập hệ thống bị lỗi!"},
      {CMD_SPR_GET_YUEKA_AWARD, "0:8", "Thiết lập hệ thống bị lỗi!"},
      {CMD_SPR_GET_YUEKA_AWARD, "0:0", ""},
      {CMD_SPR_GET_YUEKA_AWARD, "0:9", ""},
      {CMD_SPR_GET_YUEKA_AWARD, "0:-1", ""},
  };
  CanvasReplay r;
  std::vector<std::string> expected;
  // The full list is compared after every reply, so a silent case that added a message would fail
  // at its own text.
  for (const auto& c : cases) {
    r.Receive(c.cmd, c.text);
    if (*c.told) expected.push_back(c.told);
    EXPECT_EQ(r.Notifications(), expected) << c.text;
  }
}

TEST(WelfareHandlersTest, UnreadableAwardDataStopsItsCommandAlone) {
  CanvasReplay r;
  engine::CapturedLog log("welfare");
  // The award data is parsed before the tab is looked up, so a bad entry raises an error even with
  // the window closed.
  for (const char* bad : {"1:1:x", "1:27:1,x", "1:38:"}) r.Receive(CMD_SPR_GET_REPAYACTIVEAWARD, bad);
  // In order: a list of one number instead of two, a second entry that is no number, and a bad
  // field 3, which is read only to check it.
  for (const char* bad : {"1:0:2:0:3", "1:0:2:0:3,x", "1:0:2:x:3,4"}) r.Receive(CMD_SPR_GETEVERYDAYONLINEAWARDGIFT, bad);
  // A well-formed pair passes the checks and then returns quietly for lack of a tab, so this
  // command must not appear in the log.
  r.Receive(CMD_SPR_GETEVERYDAYSERIESLOGINAWARDGIFT, "1:0:2:0:3,4");
  r.Receive(CMD_SPR_GETUPLEVELGIFTAWARD, "");
  const std::string errors = log.Text("Error");
  for (const char* cmd : {"CMD_SPR_GET_REPAYACTIVEAWARD", "CMD_SPR_GETEVERYDAYONLINEAWARDGIFT"}) {
    EXPECT_NE(errors.find(cmd), std::string::npos) << errors;
  }
  EXPECT_EQ(errors.find("CMD_SPR_GETEVERYDAYSERIESLOGINAWARDGIFT"), std::string::npos) << errors;
  EXPECT_TRUE(r.Notifications().empty());
  // The same command is still handled after its failures.
  r.Receive(CMD_SPR_GET_REPAYACTIVEAWARD, "-1:27:0");
  EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Phúc lợi không tồn tại!"});
}

TEST(WelfareHandlersTest, TabDataHidesTheLoadingFrameAndALossIsTold) {
  const TCPGameServerCmds told[] = {CMD_SPR_UPDATEEVERYDAYONLINEAWARDGIFTINFO, CMD_SPR_UPDATEEVERYDAYSERIESLOGININFO,
                                    CMD_SPR_QUERYTOTALLOGININFO, CMD_SPR_QUERYUPLEVELGIFTINFO,
                                    CMD_SPR_QUERY_REPAYACTIVEINFO};
  // In protobuf's wire format this is field 1 announcing 5 bytes with none following, so parsing
  // fails. The readable payload "\x08\x01" is field 1 as the varint 1.
  const std::string cut = "\x0A\x05";
  CanvasReplay r;
  for (TCPGameServerCmds cmd : told) {
    // Shown again before each reply, so that the handler itself has to hide it.
    RBGlobal::ShowLoadingFrame("Đang tải...");
    r.Receive(cmd, "\x08\x01");
    EXPECT_FALSE(r.LoadingFrame().Visible()) << CmdId(cmd);
    EXPECT_TRUE(r.Notifications().empty()) << CmdId(cmd);
  }
  std::size_t n = 0;
  for (TCPGameServerCmds cmd : told) {
    RBGlobal::ShowLoadingFrame("Đang tải...");
    r.Receive(cmd, cut);
    EXPECT_FALSE(r.LoadingFrame().Visible()) << CmdId(cmd);
    // The nth loss expects n copies of the message, one per command so far.
    EXPECT_EQ(r.Notifications(), std::vector<std::string>(++n, "Có lỗi khi tải dữ liệu, hãy thông báo với hỗ trợ!"))
        << CmdId(cmd);
  }
  for (const std::string& payload : {std::string("\x08\x01"), cut}) {
    RBGlobal::ShowLoadingFrame("Đang tải...");
    r.Receive(CMD_SPR_GET_YUEKA_DATA, payload);
    EXPECT_FALSE(r.LoadingFrame().Visible());
  }
  // n stays at the number of losses told above, so neither month card payload may add to it.
  EXPECT_EQ(r.Notifications().size(), n) << "the month card's loss is not told";
}

}  // namespace
}  // namespace game
