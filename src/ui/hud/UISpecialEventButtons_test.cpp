/*
 * Feeds event-state messages to a replayed game screen and checks which of the three buttons show
 * and what a click on them sends. The helper reads the buttons' active flags in a fixed order, so
 * each expected vector names one button by its position. The test covers a state that arrives
 * early, each event on and off, an event with no button and a change of scene.
 */
#include "ui/hud/UISpecialEventButtons.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Button.h"
#include "net/TCPGameServerCmds.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

struct SpecialEventButtonsReplay : testing::HudReplay {
  UISpecialEventButtons& buttons() const { return *zone().UISpecialEventButtons.Get(); }
  // Which buttons show: battlefield, sect tournament, territory war.
  std::vector<bool> ButtonsShown() const {
    return {buttons().UIButton_SongJin_OpenRankingBoard->gameObject().activeSelf(),
            buttons().UIButton_FactionBattle_OpenBoard->gameObject().activeSelf(),
            buttons().UIButton_ColonyDispute_OpenBoard->gameObject().activeSelf()};
  }
};

TEST(UISpecialEventButtonsTest, EachEventShowsItsOwnButtonWhichAsksForItsBoard) {
  SpecialEventButtonsReplay r;
  // A state that came before the part started is drawn when it starts.
  r.Receive(CMD_RB_EVENT_STATE, testing::Rec("G2C_EventState", {{"EventID", 21}, {"State", 1}}));
  // The first step starts the part; until then the message for event 21 has changed nothing but
  // the kept state.
  r.w.Step();
  EXPECT_EQ(r.ButtonsShown(), (std::vector<bool>{false, true, false}));
  r.Receive(CMD_RB_EVENT_STATE, testing::Rec("G2C_EventState", {{"EventID", 21}, {"State", 0}}));
  EXPECT_EQ(r.ButtonsShown(), (std::vector<bool>{false, false, false}));
  struct Case {
    int eventID;
    std::vector<bool> shown;
    TCPGameServerCmds asks;
  } cases[] = {
      {20, {true, false, false}, CMD_RB_SONGJINBATTLE_RANKING},
      {21, {false, true, false}, CMD_RB_FACTION_PVP_RANKING_INFO},
      {50, {false, false, true}, CMD_RB_GUILDWAR_RANKING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eventID);
    r.Receive(CMD_RB_EVENT_STATE, testing::Rec("G2C_EventState", {{"EventID", c.eventID}, {"State", 1}}));
    EXPECT_EQ(r.ButtonsShown(), c.shown);
    // Drops what was sent before the click, so that the single request counted below is the
    // click's own.
    r.w.sent.clear();
    engine::Button* shown[] = {r.buttons().UIButton_SongJin_OpenRankingBoard.get(),
                               r.buttons().UIButton_FactionBattle_OpenBoard.get(),
                               r.buttons().UIButton_ColonyDispute_OpenBoard.get()};
    // Clicks whatever shows instead of a named button, so a wrong button left on would send a
    // second request and fail the count.
    for (engine::Button* b : shown) {
      if (b->gameObject().activeSelf()) {
        ASSERT_TRUE(b->Click());
      }
    }
    ASSERT_EQ(r.w.sent.size(), 1u);
    EXPECT_EQ(r.w.sent[0].cmd, testing::Cmd(c.asks));
    EXPECT_EQ(r.w.sent[0].payload, "");
    // Switches the event off again, so the next case starts with no button showing.
    r.Receive(CMD_RB_EVENT_STATE, testing::Rec("G2C_EventState", {{"EventID", c.eventID}, {"State", 0}}));
    EXPECT_EQ(r.ButtonsShown(), (std::vector<bool>{false, false, false}));
  }
  r.Receive(CMD_RB_EVENT_STATE, testing::Rec("G2C_EventState", {{"EventID", 7}, {"State", 1}}));
  EXPECT_EQ(r.ButtonsShown(), (std::vector<bool>{false, false, false})) << "an event without a button";

  r.Receive(CMD_RB_EVENT_STATE, testing::Rec("G2C_EventState", {{"EventID", 20}, {"State", 1}}));
  r.Receive(CMD_RB_EVENT_STATE, testing::Rec("G2C_EventState", {{"EventID", 50}, {"State", 1}}));
  // Two events are on at this point, so hiding just one button would not pass.
  r.Receive(CMD_PLAY_GAME, "1");
  EXPECT_EQ(r.ButtonsShown(), (std::vector<bool>{false, false, false})) << "a scene change hides all";
  // The part itself has to stay visible, or buttons switched on later could not appear.
  EXPECT_TRUE(r.buttons().Visible());
}

}  // namespace
}  // namespace game
