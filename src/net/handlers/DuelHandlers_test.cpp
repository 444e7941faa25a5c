/*
 * Replays server commands for challenges, free fights and the revive frame into a small game
 * world, then checks what the player would see and what goes back to the server. Tests feed text
 * through Receive or a JSON script through Run, and read the results from the message boxes, the
 * notifications, the effects on the views and the list of sent commands. The duel partner, the set
 * of active fights and the automatic-play flags are reached through statics and singletons, not
 * through the fixture. The last test goes the other way and checks the texts of the outgoing
 * requests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBAutoFightManager.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UIReviveFrame.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UIDecorationText.h"
#include "ui/screen/PlayZone.h"
#include "world/combat/EffectTestSupport.h"
#include "world/objects/Character.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The leader and player 7 on the map with their views, the duel's two effects known, the head-up
// display built.
struct DuelReplay : CanvasReplay {
  DuelReplay() {
    RegisterHudTemplates();
    w.zone->InitializeGameInterface();
    // The tests expect 62 on the winner of a duel and 63 on the loser.
    for (int id : {62, 63}) EffectWorld::Record(id, true);
    w.LoadMap();
    w.scene().ToLoadOtherRole(w.Other(7), 500, 500, 0, 1);
    w.Step(5);
    // Setting up the map may send commands of its own; clearing them lets the tests count only the
    // answers they cause.
    w.sent.clear();
  }
  // Id 1 is the leader, who is fetched separately from the other sprites. A missing sprite or view
  // gives {-100}, so it can't pass for a view without effects, which is what the "-1" case
  // expects.
  std::set<int> DuelEffectsOn(std::int64_t id) {
    std::shared_ptr<GSprite> sprite = id == 1 ? w.scene().GetLeader() : w.scene().FindSprite(id);
    auto* view = sprite ? dynamic_cast<Character*>(sprite->ComponentCharacter()) : nullptr;
    return view ? EffectWorld::Ids(*view) : std::set<int>{-100};
  }
  // Looks only for the start of the error line, the command's number, so the reason for the drop
  // does not matter here.
  bool DuelDropped(int cmd) const {
    return w.log.Text("Error").find("Command " + std::to_string(cmd)) != std::string::npos;
  }
};

TEST(DuelHandlersTest, EachChallengeBoxAnswersItsOwnInviter) {
  DuelReplay r;
  r.Receive(CMD_RB_ASK_CHALLENGE, "7:Bảy");
  r.Receive(CMD_RB_ASK_CHALLENGE, "8:Tám");
  // Receiving a challenge only opens a box; nothing goes to the server before a button is clicked.
  EXPECT_TRUE(r.w.sent.empty());
  std::vector<UIMessageBox*> boxes = r.Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->UIText_Title->text(), "Mời thách đấu");
  EXPECT_EQ(boxes[0]->UIText_Content->text(),
            "Người chơi <color=#66daf4>[Bảy]</color> muốn tỷ thí với bạn, đồng ý không?");
  EXPECT_EQ(boxes[1]->UIText_Content->text(),
            "Người chơi <color=#66daf4>[Tám]</color> muốn tỷ thí với bạn, đồng ý không?");
  // Answered in reverse order: the first box still names the first inviter.
  ASSERT_TRUE(boxes[1]->UIButton_Cancel->Click());
  ASSERT_TRUE(boxes[0]->UIButton_OK->Click());
  ASSERT_EQ(r.w.sent.size(), 2u);
  // The answer is the inviter's id, then 1 for yes or 0 for no. Cancel on the second box therefore
  // gives "8:0" and OK on the first gives "7:1", in the order of the clicks.
  EXPECT_EQ(r.w.sent[0].cmd, 50035);
  EXPECT_EQ(r.w.sent[0].payload, "8:0");
  EXPECT_EQ(r.w.sent[1].cmd, 50035);
  EXPECT_EQ(r.w.sent[1].payload, "7:1");
}

// The stop text holds the winner's id, the partner's id and the partner's name. "7:7:Bảy" means
// that the partner won, so the leader gets 63 and player 7 gets 62; a winner of -1 gives neither
// of them an effect.
TEST(DuelHandlersTest, ADuelEndsWithTheWinnersEffectsAndAlwaysClearsThePartner) {
  struct Case {
    const char* winner;
    std::set<int> leader, partner;
  } cases[] = {
      {"1", {62}, {63}},
      {"7", {63}, {62}},
      {"9", {63}, {62}},  // a winner that is neither: the leader lost
      {"-1", {}, {}},
  };
  // Each case gets its own world, so effects left on the views by one result can't satisfy the
  // next.
  for (const Case& c : cases) {
    DuelReplay r;
    r.Receive(CMD_RB_G2C_START_CHALLENGE, "7:Bảy");
    EXPECT_EQ(RBGlobal::ChallengePartnerID, 7) << c.winner;
    r.Receive(CMD_RB_G2C_STOP_CHALLENGE, std::string(c.winner) + ":7:Bảy");
    r.w.Step(2);
    EXPECT_EQ(RBGlobal::ChallengePartnerID, -1) << c.winner;
    EXPECT_EQ(r.DuelEffectsOn(1), c.leader) << c.winner;
    EXPECT_EQ(r.DuelEffectsOn(7), c.partner) << c.winner;
    EXPECT_EQ(r.Notifications(), (std::vector<std::string>{
                                     "<color=red>Bắt đầu tỷ thí với <color=yellow>Bảy</color>!</color>",
                                     "<color=red>Kết thúc tỷ thí với <color=yellow>Bảy</color>!</color>"}))
        << c.winner;
  }
  // A partner out of sight: the leader's effect only.
  DuelReplay r;
  // The fixture loads no role 30, so there is no partner view to put an effect on. The reply is
  // still valid and must not be logged as dropped.
  r.Receive(CMD_RB_G2C_STOP_CHALLENGE, "1:30:Ba");
  r.w.Step(2);
  EXPECT_EQ(r.DuelEffectsOn(1), std::set<int>{62});
  EXPECT_FALSE(r.DuelDropped(50037));
}

TEST(DuelHandlersTest, FreeFightsKeepOneEntryPerRole) {
  DuelReplay r;
  // 7 comes twice but is kept once. 5000000000 is above the 32-bit limit of 4294967295, so the id
  // has to stay 64-bit from the text to the set.
  r.Run(R"([{"cmd": 50053, "text": "7"}, {"cmd": 50053, "text": "7"}, {"cmd": 50053, "text": "5000000000"}])");
  EXPECT_EQ(RBGlobal::ActiveFightWith, (std::set<std::int64_t>{7, 5000000000}));
  // Ending a fight twice, or one with 8 that never began, changes nothing and leaves the other
  // entry alone.
  r.Run(R"([{"cmd": 50054, "text": "7"}, {"cmd": 50054, "text": "7"}, {"cmd": 50054, "text": "8"}])");
  EXPECT_EQ(RBGlobal::ActiveFightWith, std::set<std::int64_t>{5000000000});
}

TEST(DuelHandlersTest, NotPlayingOrUnreadableTheDuelCommandsChangeNothing) {
  DuelReplay r;
  // Three ways to be unreadable: a partner id that is no number, one field too many, and a
  // challenge without the inviter's name.
  r.Receive(CMD_RB_G2C_START_CHALLENGE, "x:Bảy");
  r.Receive(CMD_RB_G2C_START_ACTIVEFIGHT, "7:8");
  r.Receive(CMD_RB_ASK_CHALLENGE, "7");
  EXPECT_TRUE(r.DuelDropped(50036) && r.DuelDropped(50053) && r.DuelDropped(50034));
  // From here on the texts are well formed, so only the session flag can be what stops them.
  GameInstance::Game->CurrentSession.PlayGame = false;
  r.Run(R"([{"cmd": 50034, "text": "7:Bảy"}, {"cmd": 50036, "text": "7:Bảy"}, {"cmd": 50053, "text": "7"}])");
  // Set by hand, because the start commands are ignored now. The two ending commands must then
  // leave both values as they are.
  RBGlobal::ChallengePartnerID = 7;
  RBGlobal::ActiveFightWith = {7};
  r.Run(R"([{"cmd": 50037, "text": "1:7:Bảy"}, {"cmd": 50054, "text": "7"}])");
  EXPECT_TRUE(r.Boxes().empty());
  EXPECT_TRUE(r.Notifications().empty());
  EXPECT_EQ(RBGlobal::ChallengePartnerID, 7);
  EXPECT_EQ(RBGlobal::ActiveFightWith, std::set<std::int64_t>{7});
}

TEST(DuelHandlersTest, TheReviveFrameStopsAutomaticPlayOnlyOnceItsRecordReads) {
  DuelReplay r;
  // Switches on all three kinds of automatic play: fighting by its flag, questing by a task id,
  // and path finding by a path that is not empty.
  const auto autoPlaying = [] {
    RBAutoFightManager::IsAutoFighting = true;
    AutoQuest::Instance()->TaskDbID = 1;
    AutoPathManager::Instance()->currentPaths = std::vector<std::int32_t>{1};
  };
  // True means stopped, in the order fight, quest, path.
  const auto stopped = [] {
    return std::vector<bool>{!RBAutoFightManager::IsAutoFighting, !AutoQuest::Instance()->IsAutoQuesting(),
                             !AutoPathManager::Instance()->IsAutoPathing()};
  };
  autoPlaying();
  r.w.zone->ShowTextAutoFindPath();
  // The bytes announce a field of five bytes and then end, so the record can't be parsed.
  r.Receive(CMD_RB_G2C_SHOWREVIVEFRAME, "\x0A\x05");
  EXPECT_EQ(stopped(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(r.w.zone->UITextAutoFindPath.Get()->Visible());
  EXPECT_FALSE(r.w.zone->UIReviveFrame.IsOpen());
  EXPECT_TRUE(r.DuelDropped(50010));

  r.w.role->set_currenthp(0);
  r.Run(R"([{"cmd": 50010, "record": "G2C_ShowReviveFrame",
             "fields": {"Message": "Bạn bị Bảy đánh bại", "AllowReviveAtPos": true}}])");
  EXPECT_EQ(stopped(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(r.w.zone->UITextAutoFindPath.Get()->Visible());
  UIReviveFrame* frame = r.w.zone->UIReviveFrame.Get();
  // Ends the test here if no frame was opened, since the lines below dereference it.
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->UIText_Message->text(), "Bạn bị Bảy đánh bại");
  EXPECT_TRUE(frame->UIButton_ReviveAtPos->interactable);
}

TEST(DuelHandlersTest, TheDuelRequestsSendTheirTexts) {
  DuelReplay r;
  RB_TCPHandler::SendAskChallenge(7);
  RB_TCPHandler::SendAgreeChallenge(8);
  RB_TCPHandler::SendRefuseChallenge(9);
  RB_TCPHandler::SendActiveFight(10);
  // Asking for a duel uses 50034, the same command that brings an invitation in, while asking for
  // a free fight uses 50052 and its start arrives as 50053.
  const std::vector<std::pair<int, std::string>> expected = {{50034, "7"}, {50035, "8:1"}, {50035, "9:0"}, {50052, "10"}};
  EXPECT_EQ(r.w.SentPairs(), expected);
}

}  // namespace
}  // namespace game
