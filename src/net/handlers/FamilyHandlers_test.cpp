#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/handlers/RB_TCPHandler.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/TeamRecords.pb.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

struct FamilySend {
  std::function<void()> send;
  TCPGameServerCmds cmd;
  std::string payload;
  bool whilePlayingOnly;
};

TEST(FamilyHandlersTest, TheRequestsCarryTheLeadersIdsAndTheTextOnesWaitForTheGame) {
  Family mine;
  mine.set_familyid(12);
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
  r.w.role->set_familyid(9);
  for (bool playing : {true, false}) {
    r.w.game->CurrentSession.PlayGame = playing;
    for (const FamilySend& s : sends) {
      r.w.sent.clear();
      s.send();
      if (!playing && s.whilePlayingOnly) {
        EXPECT_TRUE(r.w.sent.empty()) << CmdId(s.cmd) << " not playing";
        continue;
      }
      ASSERT_EQ(r.w.sent.size(), 1u) << CmdId(s.cmd) << (playing ? "" : " not playing");
      EXPECT_EQ(r.w.sent[0].cmd, CmdId(s.cmd));
      EXPECT_EQ(r.w.sent[0].payload, s.payload) << CmdId(s.cmd);
    }
  }

  r.w.game->CurrentSession.PlayGame = true;
  r.w.sent.clear();
  RB_TCPHandler::SpriteCreateFamily("Gia:Tộc");
  EXPECT_TRUE(r.w.sent.empty());
  EXPECT_NE(r.w.log.Text().find("TCPGame: command 50082 not sent: a value holds ':'"), std::string::npos);
}

}  // namespace
}  // namespace game
