/*
 * Runs the requests and replies of the four event windows through a replay session and compares
 * what is sent, shown and logged. The request tests call RB_TCPHandler and look at the packets in
 * r.w.sent; the reply tests pass raw text or bytes to Receive and search the error log for the
 * drop reason. CanvasReplay with registered templates serves where a window has to open, plain
 * Replay where none does. The reply tables build a new replay for each row, so neither log lines
 * nor windows carry over to the next.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "net/CommandTable.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/EventRecords.pb.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/WindowSlotTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// Each sent packet as "command payload".
std::vector<std::string> WheelSent(const Replay& r) {
  // Number and payload share one string, so a single comparison covers both and also fails on an
  // extra packet.
  std::vector<std::string> sent;
  for (const Sent& s : r.w.sent) sent.push_back(std::to_string(s.cmd) + " " + s.payload);
  return sent;
}

TEST(WheelHandlersTest, EachRequestSendsItsOperationOnItsWheelsCommand) {
  struct Case {
    // A plain function pointer: senders that take a value are wrapped in lambdas without captures,
    // which convert to it. A bet of 25 must come out as "50072 1:25", that is command, operation,
    // bet.
    void (*send)();
    const char* sent;
  } cases[] = {
      {RB_TCPHandler::SendOpenSeashellCircle, "50072 0:-1"},
      {[] { RB_TCPHandler::SendStartSeashellCircleTurn(25); }, "50072 1:25"},
      {RB_TCPHandler::SendGetSeashellCircleAward, "50072 2:-1"},
      {RB_TCPHandler::SendExchangeSeashellCircleSeashell, "50072 3:-1"},
      {RB_TCPHandler::SendOpenLuckyCircle, "50154 0"},
      {[] { RB_TCPHandler::SendStartLuckyCircleTurn(2); }, "50154 1:2"},
      {RB_TCPHandler::SendGetLuckyCircleAward, "50154 2"},
      {RB_TCPHandler::SendYouLongGetRandomAwardFromList, "50095 0"},
      {RB_TCPHandler::SendYouLongGetAward, "50095 1"},
      {RB_TCPHandler::SendYouLongExchangeCoin, "50095 2"},
      {RB_TCPHandler::SendYouLongTryAgain, "50095 3"},
      {RB_TCPHandler::SendYouLongNextRound, "50095 4"},
      {RB_TCPHandler::SendYouLongExit, "50095 -1"},
      {RB_TCPHandler::SendOpenPlayerPray, "50135 0"},
      {RB_TCPHandler::SendStartTurnPlayerPray, "50135 1"},
      {RB_TCPHandler::SendGetPlayerPrayAward, "50135 2"},
  };
  Replay r;
  r.w.game->CurrentSession.PlayGame = false;  // sent whatever the session's state
  for (const Case& c : cases) {
    // One replay serves all rows, so the packets of the row before have to go first.
    r.w.sent.clear();
    c.send();
    EXPECT_EQ(WheelSent(r), std::vector<std::string>{c.sent});
    // An ASSERT, as sent[0] below needs at least one packet.
    ASSERT_EQ(r.w.sent.size(), 1u) << c.sent;
    // The command must also be listed as one the client sends, with its payload marked as ASCII
    // text.
    const CommandInfo* row = ClientSentCommand(r.w.sent[0].cmd);
    ASSERT_NE(row, nullptr) << c.sent;
    EXPECT_EQ(row->sent, SentKind::AsciiText) << c.sent;
  }
}

TEST(WheelHandlersTest, OpeningTheLuckyWheelWritesWhatItSendsToTheDebugLogNotTheErrors) {
  Replay r;
  r.w.sent.clear();
  RB_TCPHandler::SendOpenLuckyCircle();
  ASSERT_EQ(r.w.sent.size(), 1u);
  const std::string log = r.w.log.Text("Log");
  // Each search starts at the last hit, so the lines must appear in this order. After a miss at is
  // npos, and the lines that follow fail as well. The bytes line shows 30, the hex code of the
  // character "0".
  std::size_t at = 0;
  // The test session has no connection, so the connection refuses the packet.
  for (const char* line : {"[DEBUG] SendOpenLuckyCircle được gọi!", "[DEBUG] strCmd = 0", "[DEBUG] bytes = 30",
                           "[DEBUG] CMD = 50154", "[DEBUG] SendData result = False"}) {
    at = log.find(line, at);
    EXPECT_NE(at, std::string::npos) << line << " in order in:\n" << log;
  }
  EXPECT_EQ(r.w.log.Text("Error").find("[DEBUG]"), std::string::npos);
}

TEST(WheelHandlersTest, ALuckyWheelReplyThatDoesNotDecodeIsToldAndOneWithoutItsOperationIsLogged) {
  CanvasReplay r;
  // Bytes that do not decode reach the handler's failure callback, which tells the player, and are
  // logged too.
  r.Receive(CMD_RB_LUCKYCIRCLE, "\xff\xff\xff");
  EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Dữ liệu vòng quay bị lỗi, hãy thử lại!"});
  EXPECT_NE(r.w.log.Text("Error").find("Command 50154 CMD_RB_LUCKYCIRCLE dropped: its record does not decode"),
            std::string::npos);

  // This record fails twice in different ways: with no fields, index 0 is missing; after
  // add_fields(1), the operation is there and index 1 is missing.
  G2C_LuckyCircle spin;
  spin.set_laststoppos(3);
  r.Receive(CMD_RB_LUCKYCIRCLE, spin.SerializeAsString());  // no operation
  spin.add_fields(1);
  // The open reply below builds a real window, which needs its templates.
  RegisterWidgetTemplates();
  RegisterEventTemplates();
  G2C_LuckyCircle open;
  open.add_fields(0);
  // The wheel is open before the short spin arrives, so the last check shows that a dropped reply
  // leaves it open.
  r.Receive(CMD_RB_LUCKYCIRCLE, open.SerializeAsString());
  r.Receive(CMD_RB_LUCKYCIRCLE, spin.SerializeAsString());  // a spin without its seconds
  const std::string errors = r.w.log.Text("Error");
  EXPECT_NE(errors.find("Command 50154 CMD_RB_LUCKYCIRCLE dropped: field 0 is missing"), std::string::npos);
  EXPECT_NE(errors.find("Command 50154 CMD_RB_LUCKYCIRCLE dropped: field 1 is missing"), std::string::npos);
  EXPECT_EQ(r.Notifications().size(), 1u) << "a record that decodes is no lost record";
  EXPECT_TRUE(r.w.zone->UILuckyCircle.IsOpen());
}

TEST(WheelHandlersTest, AMalformedSeashellReplyIsDroppedWholeAndLogged) {
  // Fields count from 0. "0:1:9000000000:2:5" ends at field 4, so the check of fields 3 to 9 stops
  // at 5. "1:0:2:1:0:0:1" is a refused turn and complete at field 6.
  struct Case {
    const char* text;
    const char* error;  // none: read in full
  } cases[] = {
      {"0:1:9000000000:2:5:10:1:0:1:1", nullptr},
      {"0:1:9000000000:2:5", "field 5 is missing"},
      {"0:1:x:2:5:10:1:0:1:1", "field 2 is not a number"},
      {"1:1:3:2500:40:2:1:0:0:1:9000000000:1", nullptr},
      {"1:1:3:2500:40:2:1:0:0:1:9000000000", "field 11 is missing"},
      {"1:0:2:1:0:0:1", nullptr},
      {"2:1:1:0:1:1:5:746:3", nullptr},
      {"2:1:1:0:1:1:5:746:many", "field 8 is not a number"},
      {"3:1:1:0:1:1:12", nullptr},
      {"3:0:1:0:1", "field 5 is missing"},
      {"y:1", "field 0 is not a number"},
      {"9", nullptr},  // another operation: nothing read
  };
  for (const Case& c : cases) {
    CanvasReplay r;
    RegisterEventTemplates();
    // Opens the wheel, so each text meets an open window. The rows with operation 0 are then
    // second opens, whose fields are still checked before they are ignored.
    r.Receive(CMD_RB_SEASHELL_CIRCLE, "0:1:5:-1:-1:2:1:1:1:1");
    r.Receive(CMD_RB_SEASHELL_CIRCLE, c.text);
    const std::string errors = r.w.log.Text("Error");
    if (c.error) {
      EXPECT_NE(errors.find(std::string("Command 50072 CMD_RB_SEASHELL_CIRCLE dropped: ") + c.error),
                std::string::npos)
          << c.text << "\n" << errors;
    } else {
      // With no error expected, the command number may not appear in the error log at all.
      EXPECT_EQ(errors.find("50072"), std::string::npos) << c.text << "\n" << errors;
    }
    EXPECT_TRUE(r.w.zone->UISeashellCircle.IsOpen()) << c.text;
  }
}

TEST(WheelHandlersTest, TheTreasureHallClosesOnAnyOtherOperationAndDropsAMalformedList) {
  // The open member is the state after the reply. Malformed rows expect true, since the hall was
  // opened beforehand and a dropped reply does not close it. In "0:5_2|x_1" the second entry is
  // bad and takes the whole list with it.
  struct Case {
    const char* text;
    bool open;
    const char* error;
  } cases[] = {
      {"7", false, nullptr},
      {"-1", false, nullptr},
      {"2", true, nullptr},
      {"0:", true, nullptr},                // an empty list
      {"0:900001_2|900002_1", true, nullptr},  // unknown ids are skipped
      {"0:5_2|x_1", true, "an item is not id_count"},
      {"0:5", true, "an item is not id_count"},
      {"1:5_1:300", true, "field 3 is missing"},
      {"1:5_1:300:1", true, nullptr},
  };
  for (const Case& c : cases) {
    CanvasReplay r;
    RegisterWidgetTemplates();
    RegisterEventTemplates();
    r.w.zone->OpenUIYouLong();
    r.Receive(CMD_RB_YOULONG, c.text);
    EXPECT_EQ(r.w.zone->UIYouLong.IsOpen(), c.open) << c.text;
    const std::string errors = r.w.log.Text("Error");
    if (c.error) {
      EXPECT_NE(errors.find(std::string("Command 50095 CMD_RB_YOULONG dropped: ") + c.error), std::string::npos)
          << c.text << "\n" << errors;
    } else {
      EXPECT_EQ(errors.find("50095"), std::string::npos) << c.text << "\n" << errors;
    }
  }
}

TEST(WheelHandlersTest, APrayerReplyIsReadInFullBeforeItsWindowIsAsked) {
  // In "1:2:x:Thủy:1:1:2" field 2 must be a number and fails, while field 3 is text and may hold
  // any word.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"0:Kim:1:0:3", nullptr},
      {"0:Kim:1:0", "field 4 is missing"},
      {"1:2:7:Thủy:1:1:2", nullptr},
      {"1:2:x:Thủy:1:1:2", "field 2 is not a number"},
      {"2:4", nullptr},
      {"2", "field 1 is missing"},
      {"5", nullptr},
  };
  for (const Case& c : cases) {
    // With no window to fill, a handler that asked for it first would return without an error, and
    // the malformed rows would fail.
    Replay r;  // the window is closed
    r.Receive(CMD_RB_G2C_PLAYERPRAY, c.text);
    const std::string errors = r.w.log.Text("Error");
    if (c.error) {
      EXPECT_NE(errors.find(std::string("Command 50135 CMD_RB_G2C_PLAYERPRAY dropped: ") + c.error),
                std::string::npos)
          << c.text << "\n" << errors;
    } else {
      EXPECT_EQ(errors.find("50135"), std::string::npos) << c.text << "\n" << errors;
    }
  }
}

}  // namespace
}  // namespace game
