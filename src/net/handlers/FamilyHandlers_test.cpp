/*
 * Checks the family commands in both directions. The first test sends every request in play and
 * out of play and compares the payloads. The others feed replies into a canvas session and look at
 * the notifications, the create window and the error log, which tells whether a reply was read or
 * dropped and why. Most replies are texts split at colons; the list, the slogan and the family
 * itself are protobuf records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/CommandTable.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/TeamRecords.pb.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/WindowSlotTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// Only the id and the name vary; the member count is a fixed filler.
FamilyInfo FamilyRow(int id, const std::string& name) {
  FamilyInfo f;
  f.set_familyid(id);
  f.set_familyname(name);
  f.set_totalmember(29);
  return f;
}

struct FamilySend {
  std::function<void()> send;
  TCPGameServerCmds cmd;
  std::string payload;
  // False for the two requests that go out as records, which are sent even when the session is not
  // in play.
  bool whilePlayingOnly;
};

TEST(FamilyHandlersTest, TheRequestsCarryTheLeadersIdsAndTheTextOnesWaitForTheGame) {
  // This family has id 12 while the role belongs to family 9, so a payload shows which of the two
  // ids a sender used.
  Family mine;
  mine.set_familyid(12);
  // The bytes 08 09 are field 1 with the value 9, and 12 03 is field 2 with three bytes to follow.
  // The literal is split before "a:b" because a hex escape would otherwise swallow the letters a
  // and b as further digits.
  const FamilySend sends[] = {
      {[] { RB_TCPHandler::SpriteCreateFamily("Thiên Long"); }, CMD_RB_FAMILY_CREATE, "1:Thiên Long", true},
      {[] { RB_TCPHandler::SendToSeverFamilyAskToJoin(12); }, CMD_RB_FAMILY_REQUESTJOIN, "1:12", true},
      {[] { RB_TCPHandler::SendToSeverKickMemberOutFamily(40); }, CMD_RB_FAMILY_KICKMEMBER, "40:9", true},
      {[] { RB_TCPHandler::SendToSeverFamilyList(); }, CMD_RB_FAMILY_GETLISTFAMILY, "1", true},
      {[&mine] { RB_TCPHandler::SendToSeverDestroyFamily(mine); }, CMD_RB_FAMILY_DESTROY, "1:12", true},
      // FamilyID [1] 9, Slogen [2] "a:b".
      {[] { RB_TCPHandler::SendToSeverChangeSlogsn("a:b"); }, CMD_RB_FAMILY_CHANGENOTIFY, "\x08\x09\x12\x03" "a:b",
       false},
      {[] { RB_TCPHandler::SendToSeverChangeRequestFamily("a:b"); }, CMD_RB_FAMILY_CHANGE_REQUESTJOIN_NOTIFY,
       "\x08\x09\x12\x03" "a:b", false},
      {[] { RB_TCPHandler::SendToSeverChangeRank(40, 2); }, CMD_RB_FAMILY_CHANGE_RANK, "40:2", true},
      {[] { RB_TCPHandler::SendToSeverFamilyResponseRequest(40, true); }, CMD_RB_FAMILY_RESPONSE_REQUEST, "40:1:9",
       true},
      {[] { RB_TCPHandler::SendToSeverFamilyResponseRequest(40, false); }, CMD_RB_FAMILY_RESPONSE_REQUEST, "40:0:9",
       true},
      {[] { RB_TCPHandler::SendToSeverOutFamily(); }, CMD_RB_FAMILY_QUIT, "1:9", true},
      {[] { RB_TCPHandler::SendToSeverOpenFamily(); }, CMD_RB_FAMILY_OPEN, "9", true},
  };
  Replay r;
  // The senders take this id from the role by themselves, which is why kicking member 40 gives
  // "40:9".
  r.w.role->set_familyid(9);
  for (bool playing : {true, false}) {
    r.w.game->CurrentSession.PlayGame = playing;
    for (const FamilySend& s : sends) {
      r.w.sent.clear();
      s.send();
      // Out of play a text request must leave nothing behind, while the two records fall through
      // to the same checks as in play.
      if (!playing && s.whilePlayingOnly) {
        EXPECT_TRUE(r.w.sent.empty()) << CmdId(s.cmd) << " not playing";
        continue;
      }
      ASSERT_EQ(r.w.sent.size(), 1u) << CmdId(s.cmd) << (playing ? "" : " not playing");
      EXPECT_EQ(r.w.sent[0].cmd, CmdId(s.cmd));
      EXPECT_EQ(r.w.sent[0].payload, s.payload) << CmdId(s.cmd);
    }
  }

  // Back in play, so the colon in the name is the only thing left that can stop the request.
  r.w.game->CurrentSession.PlayGame = true;
  r.w.sent.clear();
  // A colon separates fields, so this name would reach the server as two. The slogan "a:b" above
  // is allowed because a record stores its length.
  RB_TCPHandler::SpriteCreateFamily("Gia:Tộc");
  EXPECT_TRUE(r.w.sent.empty());
  EXPECT_NE(r.w.log.Text().find("TCPGame: command 50082 not sent: a value holds ':'"), std::string::npos);
}

TEST(FamilyHandlersTest, AnUnreadableListOrFamilyIsTold) {
  CanvasReplay r;
  r.Receive(CMD_RB_FAMILY_GETLISTFAMILY, ListPayload(std::vector{FamilyRow(1, "Một"), FamilyRow(2, "Hai")}));
  r.Receive(CMD_RB_FAMILY_GETLISTFAMILY, "");  // the empty list
  // A family with nothing but its id, 12, is complete enough to be read.
  r.Receive(CMD_RB_FAMILY_OPEN, "\x08\x0C");
  r.Receive(CMD_RB_FAMILY_CHANGENOTIFY, "\x08\x0C");
  EXPECT_TRUE(r.Notifications().empty());
  EXPECT_EQ(r.w.log.Text("Error").find("Command "), std::string::npos) << r.w.log.Text("Error");

  // The payload announces five bytes and ends there, so it can't be parsed as any of these
  // records.
  r.Receive(CMD_RB_FAMILY_GETLISTFAMILY, "\x0A\x05");
  r.Receive(CMD_RB_FAMILY_OPEN, "\x0A\x05");
  // An empty payload is fine for the list, where it means no families, but counts as a failure for
  // a single family.
  r.Receive(CMD_RB_FAMILY_OPEN, "");  // no family
  r.Receive(CMD_RB_FAMILY_CHANGENOTIFY, "\x0A\x05");
  // Four replies fail but only three are told: the slogan command is registered without a failure
  // notice, so it appears in the log alone.
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Truy vấn danh sách gia tộc thất bại, hãy thử lại!",
                                                         "Truy vấn thông tin gia tộc thất bại, hãy thử lại!",
                                                         "Truy vấn thông tin gia tộc thất bại, hãy thử lại!"}));
  const std::string errors = r.w.log.Text("Error");
  EXPECT_NE(errors.find("Command 50085 CMD_RB_FAMILY_GETLISTFAMILY dropped"), std::string::npos);
  EXPECT_NE(errors.find("Command 50087 CMD_RB_FAMILY_CHANGENOTIFY dropped"), std::string::npos);
}

TEST(FamilyHandlersTest, TheCreateReplyClosesTheCreateWindow) {
  CanvasReplay r;
  PlayZone& zone = *r.w.zone;
  r.Receive(CMD_RB_FAMILY_CREATE, "1");  // nothing open: nothing
  PutStandInWindow(r.w.loop.scene(), zone.UICreateFamily);
  // The text is never read; the reply's arrival is enough to close the window, whatever it says.
  r.Receive(CMD_RB_FAMILY_CREATE, "-1:whatever");
  EXPECT_FALSE(zone.UICreateFamily.IsOpen());
}

// Covers both field rules. Joining and kicking want exactly two fields, so one or three are
// refused; the rank change and the answer to a request only set a lower limit. Fields are numbered
// from 0 in the messages.
TEST(FamilyHandlersTest, TheTextRepliesAreReadWholeOrDropped) {
  struct Case {
    TCPGameServerCmds cmd;
    const char* text;
    const char* dropped;  // what the router's line says, empty when read
  } cases[] = {
      {CMD_RB_FAMILY_REQUESTJOIN, "1:12", ""},
      {CMD_RB_FAMILY_REQUESTJOIN, "1", "1 fields"},
      {CMD_RB_FAMILY_REQUESTJOIN, "1:12:3", "3 fields"},
      {CMD_RB_FAMILY_REQUESTJOIN, "1:x", "field 1 is not a number"},
      {CMD_RB_FAMILY_KICKMEMBER, "1:40", ""},
      {CMD_RB_FAMILY_KICKMEMBER, "1:40:2", "3 fields"},
      {CMD_RB_FAMILY_KICKMEMBER, "x:40", "field 0 is not a number"},
      {CMD_RB_FAMILY_CHANGE_RANK, "40:2", ""},
      {CMD_RB_FAMILY_CHANGE_RANK, "40", "1 fields"},
      {CMD_RB_FAMILY_CHANGE_RANK, "40:x", "field 1 is not a number"},
      {CMD_RB_FAMILY_RESPONSE_REQUEST, "1:40", ""},
      {CMD_RB_FAMILY_RESPONSE_REQUEST, "200:40:Lão Hổ:1:0:50:300:1", ""},
      // An accepted request without all of the member's fields adds nobody, so they are not read.
      {CMD_RB_FAMILY_RESPONSE_REQUEST, "200:40:Lão Hổ:1:0:x:300", ""},
      {CMD_RB_FAMILY_RESPONSE_REQUEST, "200:40:Lão Hổ:1:0:x:300:1", "field 5 is not a number"},
      {CMD_RB_FAMILY_RESPONSE_REQUEST, "1:x", "field 1 is not a number"},
  };
  for (const Case& c : cases) {
    // The test opens no family window, so a bad number is logged only because the handlers read
    // their fields before they look for the window.
    CanvasReplay r;
    r.Receive(c.cmd, c.text);
    const std::string errors = r.w.log.Text("Error");
    const std::string line = "Command " + std::to_string(CmdId(c.cmd));
    // An empty string marks a reply that must be read; otherwise the log has to give exactly this
    // reason after the command's name.
    if (*c.dropped) {
      EXPECT_NE(errors.find(line + " " + CommandName(CmdId(c.cmd)) + " dropped: " + c.dropped), std::string::npos)
          << c.text << "\n" << errors;
    } else {
      EXPECT_EQ(errors.find(line), std::string::npos) << c.text << "\n" << errors;
    }
  }
}

}  // namespace
}  // namespace game
