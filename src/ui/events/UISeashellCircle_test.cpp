/*
 * Tests the seashell wheel from outside: server replies are fed in as text, buttons and toggles
 * are clicked, and labels, button states, history lines and sent payloads are compared.
 * SeashellReplay installs the configuration, items and bag that the expected numbers come from,
 * and Open brings up the window through a server message. Time moves only when a test steps frames
 * of 1/60 s, so spins and fades can be checked at exact moments. Some tests call the wheel's
 * setters directly to reach states without composing a reply.
 */
#include "ui/events/UISeashellCircle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Label.h"
#include "engine/ScrollRect.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;
using Cell = RBSeashellCircle::Cell;
using CellType = SeashellCircleCellType;

// Positions 1-2 gather points, 3 money, 4 bound tokens, 5 crystal stones (three stages listed of
// four), 6 a treasure, 7 nothing; rates 1, 5, 25; exchange 100, 150, 200 by stage (three of four).
std::shared_ptr<RBSeashellCircle> SeashellFixtureConfig() {
  auto config = std::make_shared<RBSeashellCircle>();
  config->BetRates = {1, 5, 25};
  // The positions are spread over all three position lists, so a lookup that skipped one would
  // fail. Position 2 is in the first and the last cell, to show that the first match wins.
  config->Cells = {Cell{CellType::GatherMakePoint, "Điểm", {10, 20, 30, 40}, {1, 2}, {}, {}},
                   Cell{CellType::Money, "Bạc", {1000, 2000, 3000, 4000}, {}, {3}, {}},
                   Cell{CellType::BoundToken, "Đồng", {5, 6, 7, 8}, {}, {}, {4}},
                   Cell{CellType::CrystalStone, "Đá", {201, 202, 203}, {5}, {}, {}},
                   Cell{CellType::Money, "Sau", {1, 1, 1, 1}, {2}, {}, {}}};
  config->ExchangeSeashells = {{1, 100}, {2, 150}, {3, 200}};
  config->TreasurePosition = {6};
  return config;
}

struct SeashellReplay : CanvasReplay {
  SeashellReplay() {
    RegisterWidgetTemplates();
    RegisterEventTemplates();
    // The configuration is global and one test resets it, so every fixture installs a fresh one.
    Loader::SeashellCircleInfo = SeashellFixtureConfig();
    for (auto [id, name] : {std::pair{746, "Vỏ Sò"}, {745, "Bảo Rương"}, {201, "Đá 1"}, {202, "Đá 2"}, {203, "Đá 3"}}) {
      ItemData item;
      item.ItemID = id;
      item.Name = name;
      Loader::Items.Set(id, item);
    }
    // Two stacks of the same item, 3 and 4, so the owned count of 7 proves that stacks are summed.
    for (int count : {3, 4}) {
      GoodsData& g = *w.role->add_goodsdatalist();
      g.set_goodsid(746);
      g.set_gcount(count);
    }
  }
  // Pool 500, then the stage, position and bet; every button usable.
  UISeashellCircle& Open(int stage = -1, int pos = -1, int bet = 10) {
    Receive(CMD_RB_SEASHELL_CIRCLE, "0:1:500:" + std::to_string(stage) + ":" + std::to_string(pos) + ":" +
                                        std::to_string(bet) + ":1:1:1:1");
    Frames(1);
    return *w.zone->UISeashellCircle.Get();
  }
  void Reply(const std::string& text) { Receive(CMD_RB_SEASHELL_CIRCLE, text); }
  void Frames(int n) { w.loop.Steps(n, 1.0f / 60); }
  // Covers everything sent since the last sent.clear(), so tests clear the list before the clicks
  // they check.
  std::vector<std::string> Payloads() const {
    std::vector<std::string> payloads;
    for (const testing::Sent& s : w.SentOf(CMD_RB_SEASHELL_CIRCLE)) payloads.push_back(s.payload);
    return payloads;
  }
  // The live history lines, oldest first.
  static std::vector<std::string> History(const UISeashellCircle& wheel) {
    std::vector<std::string> lines;
    for (engine::Transform* child : wheel.UITransform_HistoryList->transform().children()) {
      engine::SceneObject& object = child->gameObject();
      if (&object == &wheel.UIText_HistoryTemplate->gameObject() || object.destroyed()) continue;
      lines.push_back(object.GetComponent<engine::Label>()->text());
    }
    return lines;
  }
  // (bet toggles, start, claim, exchange)
  static std::vector<bool> Buttons(const UISeashellCircle& wheel) {
    return {wheel.UIToggle_Bet2->interactable, wheel.UIButton_Start->Enable(), wheel.UIButton_GetAward->Enable(),
            wheel.UIButton_GetSeashell->Enable()};
  }
  static bool PanelShown(const UISeashellCircle& wheel) { return wheel.UITransform_StageList->activeSelf(); }
};

TEST(UISeashellCircleTest, OpeningShowsThePoolTheOwnSeashellsAndABetOfTwoForAnyOther) {
  SeashellReplay r;
  UISeashellCircle& wheel = r.Open(-1, -1, 7);
  EXPECT_EQ(wheel.CurrentBet(), 2);
  EXPECT_TRUE(wheel.UIToggle_Bet2->isOn());
  EXPECT_FALSE(wheel.UIToggle_Bet10->isOn());
  // Bet 2 has rate 1 in the fixture; the 7 sent by the server was replaced before the rate was
  // looked up.
  EXPECT_EQ(wheel.UI_AwardStages[0]->Number(), 1);
  EXPECT_EQ(wheel.UIText_ServerTotalSeashells->text(), "Hệ thống hiện tích trữ <color=green>500</color> vỏ sò.");
  EXPECT_EQ(wheel.UIText_CurrentSeashellOwning->text(), "7");
  // The bet's own line was written here first; the redraw for stage -1, before `initialized` was
  // set, replaced it with an empty text.
  EXPECT_EQ(wheel.UIText_AwardDesc->text(), "") << "no stage before the start";
  EXPECT_FALSE(SeashellReplay::PanelShown(wheel));
  EXPECT_TRUE(wheel.initialized);
  EXPECT_EQ(SeashellReplay::Buttons(wheel), (std::vector<bool>{true, true, true, true}));

  // A bet toggle sets the bet and the boxes' rate.
  ASSERT_TRUE(wheel.UIToggle_Bet50->Click());
  EXPECT_EQ(wheel.CurrentBet(), 50);
  EXPECT_EQ(wheel.UIText_AwardDesc->text(), "Cược <color=green>50</color> vỏ sò.");
  // No stage has been shown, so the box has no text and its line starts with the space before the
  // rate.
  EXPECT_EQ(wheel.UI_AwardStages[3]->UIText_AwardInfo->text(), " x25");

  // A second open while open is ignored whole, its buttons too.
  r.Reply("0:1:900:1:1:10:0:0:0:0");
  // The ignored message carried bet 10 and all buttons off, so both checks would fail if any part
  // of it were applied.
  EXPECT_EQ(wheel.CurrentBet(), 50);
  EXPECT_EQ(SeashellReplay::Buttons(wheel), (std::vector<bool>{true, true, true, true}));
}

TEST(UISeashellCircleTest, TheStageViewShowsWhatTheCellReachedPaysAtEachStage) {
  SeashellReplay r;
  UISeashellCircle& wheel = r.Open();
  const std::string money = RBGlobal::GetDisplayMoney(1000);
  const std::string tail = "<color=yellow>[Vỏ Sò]</color>";
  // Each row gives the bet, position and stage to set and the view expected. For bet 50, position
  // 4, stage 2 the amount is 7 x 25 = 175 and the exchange 200 x 50 / 100 = 100. The rows share
  // one wheel, so each also has to replace what the row before it left.
  struct Case {
    int bet, pos, stage;
    bool panel;
    std::string desc;  // ending in a space: the seashell's name follows
    std::vector<std::string> boxes;  // none: not checked
  } cases[] = {
      // 20 x 5 gather points, or 150 x 10 / 100 = 15 seashells.
      {10, 1, 1, true,
       "Nhận được <color=green>100</color> <color=yellow>Tinh hoạt lực</color> hoặc đổi được <color=green>15</color> ",
       {"10 Điểm x5", "20 Điểm x5", "30 Điểm x5", "40 Điểm x5"}},
      // Position 2 is the first cell's too, before the last cell's.
      {2, 2, 0, true,
       "Nhận được <color=green>10</color> <color=yellow>Tinh hoạt lực</color> hoặc đổi được <color=green>2</color> ",
       {}},
      {50, 4, 2, true,
       "Nhận được <color=green>" + RBGlobal::GetDisplayMoney(175) +
           "</color> <color=yellow>Đồng khóa</color> hoặc đổi được <color=green>100</color> ",
       {}},
      // Three stages listed: the fourth box is empty and the fourth stage exchanges nothing.
      {10, 5, 2, true,
       "Nhận được <color=green>5 cái</color> <color=yellow>[Đá 3]</color> hoặc đổi được <color=green>20</color> ",
       {"Đá 1 Đá x5", "Đá 2 Đá x5", "Đá 3 Đá x5", " x5"}},
      {10, 5, 3, true,
       "Nhận được <color=green>5 cái</color> <color=yellow>[]</color> hoặc đổi được <color=green>0</color> ", {}},
      {10, 6, 0, true, "Nhận được <color=green>5 cái</color> <color=yellow>[Bảo Rương]</color>", {}},
      {10, 6, -1, false, "Chúc mừng bạn nhận được Bảo rương!", {}},
      {10, 2, 4, false, "Thật đáng tiếc, cần chút may mắn nữa thôi!", {}},
      {10, 25, 0, false, "Thật đáng tiếc, cần chút may mắn nữa thôi!", {}},
      {10, 7, 0, false, "", {}},
  };
  for (const Case& c : cases) {
    // The stage comes last: it alone redraws the view, from the bet and position stored by then,
    // and it replaces the bet line that SetCurrentBet writes into the same label.
    wheel.SetCurrentBet(c.bet);
    wheel.SetCurrentPos(c.pos);
    wheel.SetCurrentStage(c.stage);
    const std::string desc = wheel.UIText_AwardDesc->text();
    const std::string& want = c.desc;
    if (want.ends_with(" ")) {
      EXPECT_EQ(desc, want + tail) << c.pos << "/" << c.stage;
    } else {
      EXPECT_EQ(desc, want) << c.pos << "/" << c.stage;
    }
    EXPECT_EQ(SeashellReplay::PanelShown(wheel), c.panel) << c.pos << "/" << c.stage;
    // With an invalid stage the redraw returns before it touches the toggles, so they are compared
    // only when the panel is shown.
    if (c.panel) {
      for (std::size_t i = 0; i < wheel.UI_AwardStages.size(); ++i)
        EXPECT_EQ(wheel.UI_AwardStages[i]->Selected(), static_cast<int>(i) == c.stage) << c.pos << "/" << i;
    }
    for (std::size_t i = 0; i < c.boxes.size(); ++i)
      EXPECT_EQ(wheel.UI_AwardStages[i]->UIText_AwardInfo->text(), c.boxes[i]) << c.pos << "/" << i;
  }
  // Money at rate 1 stays 1000, and the exchange is 100 x 2 / 100 = 2.
  wheel.SetCurrentBet(2);
  wheel.SetCurrentPos(3);
  wheel.SetCurrentStage(0);
  EXPECT_EQ(wheel.UIText_AwardDesc->text(), "Nhận được <color=green>" + money +
                                                "</color> <color=yellow>Bạc khóa</color> hoặc đổi được "
                                                "<color=green>2</color> " + tail);

  // Without a configuration the panel stays hidden.
  Loader::SeashellCircleInfo.reset();
  // Position 3 and stage 1 are both valid, so the empty text comes from the missing configuration
  // and not from the closing message.
  wheel.SetCurrentStage(1);
  EXPECT_FALSE(SeashellReplay::PanelShown(wheel));
  EXPECT_EQ(wheel.UIText_AwardDesc->text(), "");
}

TEST(UISeashellCircleTest, TheRingFlashesFromTheStartAndStandsOnThePlaceAfterTheLast) {
  SeashellReplay r;
  UISeashellCircle& wheel = r.Open();
  // A ring of 16 makes the run wrap: from 14 over 5 places it flashes 14, 15, 0, 1, 2 and stands
  // on (14 + 5) % 16 = 3.
  wheel.UIItems.resize(16);
  bool done = false;
  wheel.StartPlayTurn(14, 5, 0, [&done] { done = true; });
  // Zero seconds finish the turn inside StartPlayTurn, so `done` has run with no frame stepped,
  // and the flashes below still have alpha 1.
  EXPECT_TRUE(done);
  for (int i = 0; i < 16; ++i) {
    const bool flashed = i == 14 || i == 15 || i <= 2;
    EXPECT_FLOAT_EQ(wheel.UIItems[static_cast<std::size_t>(i)]->FlashAlpha(), flashed ? 1.0f : 0.0f) << i;
    EXPECT_EQ(wheel.UIItems[static_cast<std::size_t>(i)]->Selected(), i == 3) << i;
  }
  EXPECT_EQ(wheel.CurrentPos(), 3);
  r.Frames(15);  // a quarter of a second into the half-second fade
  // 15 frames of 1/60 s are 0.25 s, half of the 0.5 s fade; the tolerance allows for rounding in
  // the summed frame times.
  EXPECT_NEAR(wheel.UIItems[14]->FlashAlpha(), 0.5f, 0.02f);
  // 31 frames in all, about 0.517 s, are just past the end of the fade.
  r.Frames(16);
  EXPECT_FLOAT_EQ(wheel.UIItems[14]->FlashAlpha(), 0);

  // No cells flash nothing; a start off the ring is 0.
  wheel.StartPlayTurn(9, -3, 1, {});
  EXPECT_EQ(wheel.CurrentPos(), 9);
  // The start 40 becomes 0 and the negative time 0, so places 0 and 1 flash at once and the light
  // stands on 2.
  wheel.StartPlayTurn(40, 2, -1, {});
  EXPECT_EQ(wheel.CurrentPos(), 2);
  EXPECT_FLOAT_EQ(wheel.UIItems[0]->FlashAlpha(), 1);
}

TEST(UISeashellCircleTest, ATurnAppliesItsButtonsAndStageWhenTheSpinEndsAndItsBetLineAtOnce) {
  SeashellReplay r;
  UISeashellCircle& wheel = r.Open();
  // Drops whatever opening the window sent, leaving only the turn request.
  r.w.sent.clear();
  wheel.UIButton_Start->UIButton->Click();
  EXPECT_EQ(r.Payloads(), std::vector<std::string>{"1:10"});
  EXPECT_EQ(SeashellReplay::Buttons(wheel), (std::vector<bool>{false, false, false, false}));

  // From 0 over 26 places for 2500 ms: position 1 at stage 1; buttons start and claim.
  r.w.role->mutable_goodsdatalist(0)->set_gcount(1);
  // The pool is larger than 32 bits can hold, which checks that it stays 64-bit all the way to the
  // label.
  r.Reply("1:1:0:2500:26:1:1:1:0:0:9000000000:1");
  EXPECT_EQ(wheel.UIText_ServerTotalSeashells->text(),
            "Hệ thống hiện tích trữ <color=green>9000000000</color> vỏ sò.");
  EXPECT_EQ(wheel.UIText_CurrentSeashellOwning->text(), "5");
  EXPECT_EQ(SeashellReplay::History(wheel),
            std::vector<std::string>{"<color=#2aceef>Cược <color=green>10</color> <color=yellow>[Vỏ Sò]</color>.</color>"});
  // 2500 ms are 150 frames. After 149 the last flash is over, but the final step is still being
  // waited out, so buttons and stage have not changed.
  r.Frames(149);
  EXPECT_TRUE(wheel.Spinning());
  EXPECT_EQ(SeashellReplay::Buttons(wheel), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(wheel.CurrentStage(), -1);
  r.Frames(1);
  EXPECT_FALSE(wheel.Spinning());
  // 26 places from 0 on the ring of 25 end on (0 + 26) % 25 = 1.
  EXPECT_EQ(wheel.CurrentPos(), 1);
  EXPECT_EQ(wheel.CurrentStage(), 1);
  EXPECT_TRUE(SeashellReplay::PanelShown(wheel));
  EXPECT_EQ(SeashellReplay::Buttons(wheel), (std::vector<bool>{false, true, true, false}));

  // Flag 0: no bet line. A failed turn sets the stage and buttons at once.
  r.Reply("1:1:1:0:1:2:1:1:1:1:10:0");
  EXPECT_EQ(SeashellReplay::History(wheel).size(), 1u);
  EXPECT_EQ(wheel.CurrentStage(), 2);
  r.Reply("1:0:-1:0:0:0:1");
  EXPECT_EQ(wheel.CurrentStage(), -1);
  // The last turn stood on position 2, which is no treasure place, so stage -1 brings the
  // consolation text.
  EXPECT_EQ(wheel.UIText_AwardDesc->text(), "Thật đáng tiếc, cần chút may mắn nữa thôi!");
  EXPECT_EQ(SeashellReplay::Buttons(wheel), (std::vector<bool>{true, false, false, false}));
  r.Reply("2:0:1:0:0:0");
  EXPECT_EQ(SeashellReplay::Buttons(wheel), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(SeashellReplay::History(wheel).size(), 1u);
}

TEST(UISeashellCircleTest, AClaimOrExchangeWritesItsLineAndTheHistoryKeepsTwenty) {
  SeashellReplay r;
  // Opens on a stage already reached, so the panel is there to be kept by a refusal and cleared by
  // a success.
  UISeashellCircle& wheel = r.Open(1, 1, 10);
  ASSERT_TRUE(SeashellReplay::PanelShown(wheel));
  r.w.sent.clear();
  wheel.UIButton_GetAward->UIButton->Click();
  EXPECT_EQ(SeashellReplay::Buttons(wheel), (std::vector<bool>{false, false, false, false}));
  // The refusal also unlocks the exchange button, which the next click needs.
  r.Reply("2:0:1:1:1:1");  // refused: buttons again, no line
  wheel.UIButton_GetSeashell->UIButton->Click();
  EXPECT_EQ(r.Payloads(), (std::vector<std::string>{"2:-1", "3:-1"}));
  EXPECT_TRUE(SeashellReplay::History(wheel).empty());
  EXPECT_TRUE(SeashellReplay::PanelShown(wheel));

  const std::string silver = RBGlobal::GetDisplayMoney(12000);
  r.w.sent.clear();
  // The replies differ in the kind of award, given by the number after the four button flags: 0
  // names an item and its count, while 1, 2 and 3 give an amount. Kind 5 still adds a line, an
  // empty one. The last reply is an exchange.
  for (const char* reply : {"2:1:1:0:0:1:0:203:2", "2:1:1:0:0:1:1:0:30", "2:1:1:0:0:1:2:0:12000",
                            "2:1:1:0:0:1:3:0:12000", "2:1:1:0:0:1:5:0:4", "3:1:0:0:1:1:12"})
    r.Reply(reply);
  EXPECT_EQ(SeashellReplay::History(wheel),
            (std::vector<std::string>{
                "<color=#ff52ab>Nhận <color=green>2 cái</color> <color=yellow>[Đá 3]</color>.</color>",
                "<color=#ff52ab>Nhận <color=green>30</color> <color=yellow>Tinh hoạt lực</color>.</color>",
                "<color=#ff52ab>Nhận <color=green>" + silver + "</color> <color=yellow>Bạc</color>.</color>",
                "<color=#ff52ab>Nhận <color=green>" + silver + "</color> <color=yellow>Đồng khóa</color>.</color>",
                "",
                "<color=#ff8438>Đổi được <color=green>12</color> <color=yellow>[Vỏ Sò]</color>.</color>",
            }));
  // Each reply overwrites the buttons, so these are the flags of the exchange, the last one.
  EXPECT_EQ(SeashellReplay::Buttons(wheel), (std::vector<bool>{true, false, false, true}));
  EXPECT_FALSE(SeashellReplay::PanelShown(wheel));
  EXPECT_EQ(wheel.UIText_AwardDesc->text(), "");

  // No bet toggle on: told, nothing sent, nothing locked.
  wheel.UIToggle_Bet10->Click();
  ASSERT_FALSE(wheel.UIToggle_Bet10->isOn());
  r.Reply("2:0:1:0:0:1");
  wheel.UIButton_Start->UIButton->Click();
  EXPECT_EQ(r.LastNotification(), "Hãy đặt cược số vỏ sò của bạn!");
  // The list was cleared before the award replies, so this covers the refused start as well.
  EXPECT_TRUE(r.Payloads().empty());
  EXPECT_TRUE(wheel.UIButton_Start->Enable());

  // Twenty-one lines in one burst keep the newest twenty.
  for (int i = 0; i < 21; ++i) wheel.AddHistory("dòng " + std::to_string(i));
  std::vector<std::string> lines = SeashellReplay::History(wheel);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.front(), "dòng 1");
  EXPECT_EQ(lines.back(), "dòng 20");
  r.Frames(1);
  wheel.AddHistory("dòng 21");
  lines = SeashellReplay::History(wheel);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.front(), "dòng 2");
  // Read before another frame runs, so this is the position left by the burst's scrolling; the
  // scroll for "dòng 21" is still waiting for its frame.
  EXPECT_EQ(wheel.UIScroll_History->normalizedPosition().y, 0);

  // Closed: replies but an open are dropped.
  wheel.UIButton_Close->Click();
  r.Frames(1);
  EXPECT_FALSE(r.w.zone->UISeashellCircle.IsOpen());
  r.Reply("2:1:1:0:0:1:5:0:4");
  EXPECT_FALSE(r.w.zone->UISeashellCircle.IsOpen());
}

}  // namespace
}  // namespace game
