/*
 * Drives the lucky wheel window with server records and button presses, then checks what it shows
 * and sends. Each test builds a LuckyReplay, opens a wheel from a Ring record and feeds it further
 * records through Reply. The first field picks the step: 0 opens the wheel, 1 starts a spin of the
 * given seconds, 2 confirms a claim and 3 sets the start and claim buttons. Presses are checked by
 * the payloads they send, such as 1:3 for a start paid with the ticket item.
 */
#include "ui/events/UILuckyCircle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/RichText.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/EventRecords.pb.h"
#include "ui/core/UIAnimatedSprite.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIRichText.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// Cells hold items 101 to 112; 112 is not in the catalogue. Cell i holds i + 1 of its item, but
// cell 3 holds none.
constexpr int kLuckyUnknownCell = 11;

struct LuckyReplay : CanvasReplay {
  LuckyReplay() {
    RegisterWidgetTemplates();
    RegisterEventTemplates();
    for (int id = 101; id <= 111; ++id) {
      ItemData item;
      item.ItemID = id;
      item.Name = "Vật " + std::to_string(id);
      Loader::Items.Set(id, item);
    }
  }
  // The defaults make a full ring with no award waiting. Another cell count gives a mismatched
  // ring, and a stop from 0 to 11 names a cell to stop on or to claim.
  static G2C_LuckyCircle Ring(int cells = UILuckyCircle::kCells, int stop = -1) {
    G2C_LuckyCircle record;
    for (int i = 0; i < cells; ++i) {
      G2C_LuckyCircle_ItemInfo& item = *record.add_items();
      item.set_itemid(101 + i);
      item.set_quantity(i == 3 ? 0 : i + 1);
      item.set_effecttype(i == 1 ? 1 : i == 2 ? 7 : 0);
    }
    record.set_laststoppos(stop);
    // Field 0 makes this an opening record; Reply puts its own fields in place of it.
    record.add_fields(0);
    return record;
  }
  // The record is a copy, so clearing its fields leaves the caller's ring as it was.
  void Reply(G2C_LuckyCircle record, std::vector<int> fields) {
    record.clear_fields();
    for (int f : fields) record.add_fields(f);
    Receive(CMD_RB_LUCKYCIRCLE, record.SerializeAsString());
  }
  // The reference is to the wheel open now. A later Open puts another window in its place, so an
  // older reference must not be read after that.
  UILuckyCircle& Open(const G2C_LuckyCircle& record) {
    Receive(CMD_RB_LUCKYCIRCLE, record.SerializeAsString());
    Frames(1);
    return *w.zone->UILuckyCircle.Get();
  }
  void Frames(int n) { w.loop.Steps(n, 1.0f / 60); }
  std::vector<std::string> Payloads() const {
    std::vector<std::string> payloads;
    for (const testing::Sent& s : w.SentOf(CMD_RB_LUCKYCIRCLE)) payloads.push_back(s.payload);
    return payloads;
  }
  static bool Usable(const engine::Handle<UIButtonSprite>& button) { return button->Enable(); }
  static void Press(const engine::Handle<UIButtonSprite>& button) { button->UIButton->Click(); }
  // The cells whose light shows its first picture: lit within its first tenth of a second.
  static std::vector<int> JustLit(const UILuckyCircle& wheel) {
    std::vector<int> lit;
    for (std::size_t i = 0; i < wheel.UIItems.size(); ++i) {
      // Playing is asked as well as the index, since a light that is not running may also stand at
      // its first picture.
      const UIAnimatedSprite& light = *wheel.UIItems[i]->UIAnimation;
      if (light.Playing() && light.CurrentIndex() == 0) lit.push_back(static_cast<int>(i));
    }
    return lit;
  }
};

TEST(UILuckyCircleTest, OpeningDrawsEachCellAndAMismatchedRingIsBadData) {
  LuckyReplay r;
  UILuckyCircle& wheel = r.Open(LuckyReplay::Ring());
  ASSERT_EQ(wheel.UIItems.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    const UILuckyCircle_Cell& cell = *wheel.UIItems[static_cast<std::size_t>(i)];
    // The unknown id 112 in cell 11 reads back as -1, the value of an empty slot.
    EXPECT_EQ(cell.ItemID(), i == kLuckyUnknownCell ? -1 : 101 + i) << i;
    EXPECT_EQ(cell.UIText_Quantity->text(), std::to_string(i == 3 ? 0 : i + 1)) << i;
    EXPECT_FALSE(cell.Selected()) << i;
  }
  // Cell 1 shows decoration 1 alone; cell 2's type 7 lies past the three: none shows.
  auto shown = [&wheel](int cell) {
    // Every active decoration is gathered, so a second one left showing would fail the test too.
    std::vector<int> on;
    const auto& effects = wheel.UIItems[static_cast<std::size_t>(cell)]->UIEffects;
    for (std::size_t k = 0; k < effects.size(); ++k)
      if (effects[k]->activeSelf()) on.push_back(static_cast<int>(k));
    return on;
  };
  EXPECT_EQ(shown(1), std::vector<int>{1});
  EXPECT_EQ(shown(2), std::vector<int>{});
  EXPECT_EQ(shown(0), std::vector<int>{0});
  EXPECT_EQ(wheel.UIText_AwardInfo->text(), UILuckyCircle::kInfoText);
  EXPECT_TRUE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_GetAward));
  EXPECT_TRUE(r.Notifications().empty());

  // A cell's item opens its information.
  wheel.UIItems[4]->UIItem->UIButton->Click();
  ASSERT_TRUE(r.w.zone->UISuperToolTip.IsOpen());
  EXPECT_NE(r.w.zone->UISuperToolTip.Get()->MainToolTip()->UIText_Title->text().find("Vật 105"), std::string::npos);

  // A second open replaces the wheel; eleven items do not fill twelve cells.
  UILuckyCircle& eleven = r.Open(LuckyReplay::Ring(11));
  // Only the addresses are compared, as wheel refers to the window that was replaced.
  EXPECT_NE(&eleven, &wheel);
  EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Thông tin vòng quay bị lỗi!"});
  // Bad data fills no part of the ring: even cell 0, whose item was in the record, stays empty.
  EXPECT_EQ(eleven.UIItems[0]->ItemID(), -1);
}

TEST(UILuckyCircleTest, AStartPaysByTheTogglesAndTheServerSetsTheButtons) {
  LuckyReplay r;
  UILuckyCircle& wheel = r.Open(LuckyReplay::Ring());
  r.w.sent.clear();
  LuckyReplay::Press(wheel.UIButton_GetAward);  // not usable
  // Called directly to get past the disabled button and reach the method's own check for a waiting
  // award.
  wheel.GetAward_Clicked();
  EXPECT_EQ(r.LastNotification(), "Không có vật phẩm nào chưa nhận!");

  LuckyReplay::Press(wheel.UIButton_StartTurn);
  EXPECT_EQ(r.Payloads(), std::vector<std::string>{"1:3"}) << "no toggle on: the ticket item";
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  EXPECT_FALSE(wheel.UIToggle_UseToken->UIToggle->interactable);
  EXPECT_FALSE(wheel.UIToggle_UseBoundToken->UIToggle->Click()) << "the toggles wait for the server";

  // Start on and claim off also unlocks the toggles, which the next click relies on. Each start
  // locks them again, so such a reply comes before each change of payment.
  r.Reply(LuckyReplay::Ring(), {3, 1, 0});
  EXPECT_TRUE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_GetAward));
  ASSERT_TRUE(wheel.UIToggle_UseBoundToken->UIToggle->Click());
  r.Frames(1);
  LuckyReplay::Press(wheel.UIButton_StartTurn);
  r.Reply(LuckyReplay::Ring(), {3, 1, 0});
  ASSERT_TRUE(wheel.UIToggle_UseToken->UIToggle->Click());
  r.Frames(1);
  LuckyReplay::Press(wheel.UIButton_StartTurn);
  EXPECT_EQ(r.Payloads(), (std::vector<std::string>{"1:3", "1:2", "1:1"}));

  // With start off and claim on, the toggles stay locked.
  r.Reply(LuckyReplay::Ring(), {3, 0, 1});
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  EXPECT_TRUE(LuckyReplay::Usable(wheel.UIButton_GetAward));
  EXPECT_FALSE(wheel.UIToggle_UseItem->UIToggle->interactable);

  // Replies while no wheel is open are dropped.
  r.w.zone->CloseUILuckyCircle();
  r.Frames(1);
  r.Reply(LuckyReplay::Ring(), {1, 8});
  r.Reply(LuckyReplay::Ring(), {3, 1, 1});
  EXPECT_FALSE(r.w.zone->UILuckyCircle.IsOpen());
}

TEST(UILuckyCircleTest, TheLightRunsItsLapsOnGameTimeAndStopsOnTheServersCell) {
  LuckyReplay r;
  UILuckyCircle& wheel = r.Open(LuckyReplay::Ring());
  std::uint32_t seed = 1;
  // Finds a seed whose first draw from 3 to 5 gives 3. Seeding with it again before the press
  // makes the wheel draw 3 laps, on which the 41 steps rest; another draw ahead of the wheel's
  // could change the lap count.
  for (;; ++seed) {
    engine::Random::Seed(seed);
    if (engine::Random::Range(3, 6) == 3) break;
  }
  engine::Random::Seed(seed);
  LuckyReplay::Press(wheel.UIButton_StartTurn);
  G2C_LuckyCircle turn = LuckyReplay::Ring(12, 5);
  const double start = engine::Time::time();
  r.Reply(turn, {1, 8});
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_GetAward));
  EXPECT_EQ(wheel.UIText_AwardInfo->text(), UILuckyCircle::kInfoText);

  // Step k is due at k x 8/41 s: 5 + 3 laps of 12 = 41 steps from cell 0.
  std::vector<int> lit = LuckyReplay::JustLit(wheel);
  EXPECT_EQ(lit, std::vector<int>{0}) << "the first step lights cell 0 at once";
  int steps = 1;
  int frame = 0;
  // 600 frames are 10 s, so a wheel that never stops fails the checks below instead of hanging the
  // test.
  while (!wheel.UIItems[5]->Selected() && frame < 600) {
    r.Frames(1);
    ++frame;
    const double at = engine::Time::time() - start;
    const std::vector<int> now = LuckyReplay::JustLit(wheel);
    for (int cell : now) {
      // A light keeps its first picture for several frames, so a cell already seen in the frame
      // before is not a new step.
      if (std::find(lit.begin(), lit.end(), cell) != lit.end()) continue;
      EXPECT_EQ(cell, steps % 12) << "step " << steps;
      // A step must light on the first frame at or after its time. Step 1 is due at 8/41, about
      // 0.195 s: frame 11 comes at 0.183 s and frame 12 at 0.2 s, so frame 12 it is.
      EXPECT_GE(at + 1e-9, 8.0 * steps / 41) << "step " << steps;
      EXPECT_LT(at - 1.0 / 60, 8.0 * steps / 41) << "step " << steps << " is late";
      ++steps;
    }
    lit = now;
  }
  // Steps 0 to 40 light a cell, the last one 40 % 12 = 4. Step 41 is the stop on cell 5, which
  // shows as selected and is not counted as a light.
  EXPECT_EQ(steps, 41);
  EXPECT_EQ(frame, 480) << "cell 5 is reached at 8 s";
  for (int i = 0; i < 12; ++i) EXPECT_EQ(wheel.UIItems[static_cast<std::size_t>(i)]->Selected(), i == 5) << i;
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  EXPECT_TRUE(LuckyReplay::Usable(wheel.UIButton_GetAward));
  EXPECT_EQ(wheel.UIText_AwardInfo->text(),
            "Nhận được <color=#1afff4>6 cái</color> <color=#FFFFFF>[Vật 106]</color>");

  // A stop off the ring is malformed: no spin, and the window is ready as before the click.
  r.Reply(LuckyReplay::Ring(), {3, 1, 0});
  LuckyReplay::Press(wheel.UIButton_GetAward);
  r.Reply(LuckyReplay::Ring(), {2});  // LastStopPos -1: nothing to add
  // A start is refused while an award waits, so the claim reply above has to come first.
  LuckyReplay::Press(wheel.UIButton_StartTurn);
  r.Reply(LuckyReplay::Ring(12, 12), {1, 3});
  EXPECT_EQ(r.LastNotification(), "Thông tin vòng quay bị lỗi!");
  r.Frames(1);
  EXPECT_TRUE(LuckyReplay::JustLit(wheel).empty());
  EXPECT_TRUE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_GetAward));
  EXPECT_TRUE(wheel.UIToggle_UseToken->UIToggle->interactable);

  // A negative duration is none: the spin ends within its reply.
  LuckyReplay::Press(wheel.UIButton_StartTurn);
  // No frame is stepped after this reply, so the selection must be there as soon as it returns.
  r.Reply(LuckyReplay::Ring(12, 2), {1, -4});
  EXPECT_TRUE(wheel.UIItems[2]->Selected());
  EXPECT_TRUE(LuckyReplay::Usable(wheel.UIButton_GetAward));
}

TEST(UILuckyCircleTest, AWaitingAwardIsClaimedFirstAndItsHistoryLineLinksTheItem) {
  LuckyReplay r;
  // A stop of 4 in the opening record is an award still to be claimed: five of item 105.
  UILuckyCircle& wheel = r.Open(LuckyReplay::Ring(12, 4));
  EXPECT_TRUE(wheel.UIItems[4]->Selected());
  EXPECT_EQ(wheel.UIText_AwardInfo->text(),
            "Nhận được <color=#1afff4>5 cái</color> <color=#FFFFFF>[Vật 105]</color>");
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  EXPECT_TRUE(LuckyReplay::Usable(wheel.UIButton_GetAward));

  r.w.sent.clear();
  // Turns start on although the award still waits, so the press reaches the window and is refused
  // there.
  r.Reply(LuckyReplay::Ring(), {3, 1, 1});
  LuckyReplay::Press(wheel.UIButton_StartTurn);
  EXPECT_EQ(r.LastNotification(), "Hãy nhận vật phẩm trước rồi mới tiến hành quay tiếp!");
  EXPECT_TRUE(r.Payloads().empty());

  LuckyReplay::Press(wheel.UIButton_GetAward);
  EXPECT_EQ(r.Payloads(), std::vector<std::string>{"2"});
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_GetAward));
  EXPECT_FALSE(wheel.UIToggle_UseToken->UIToggle->interactable);
  // The reply's stop names the claimed cell; the one history line checked below comes from here.
  r.Reply(LuckyReplay::Ring(12, 4), {2});
  EXPECT_TRUE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_GetAward));
  EXPECT_TRUE(wheel.UIToggle_UseToken->UIToggle->interactable);
  // Claimed: a start is no longer refused.
  LuckyReplay::Press(wheel.UIButton_StartTurn);
  EXPECT_EQ(r.Payloads(), (std::vector<std::string>{"2", "1:3"}));

  // Cell 3's quantity 0 and cell 11's unknown item add no line.
  r.Reply(LuckyReplay::Ring(12, 3), {2});
  r.Reply(LuckyReplay::Ring(12, kLuckyUnknownCell), {2});
  r.Frames(1);
  const UILuckyCircle_HistoryBox& box = *wheel.UIHistoryBox;
  std::vector<UIRichText*> lines;
  for (engine::Transform* child : box.UITransform_List->transform().children()) {
    // A child that is inactive, destroyed or without rich text is not counted as a line.
    auto* line = child->gameObject().GetComponent<UIRichText>();
    if (line && child->gameObject().activeSelf() && !child->gameObject().destroyed()) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 1u);
  const std::string text = lines[0]->Text();
  // The text after ITEM_ is left open, so the start and the end of the line are checked apart.
  // rfind with position 0 matches at the start alone.
  EXPECT_EQ(text.rfind("Nhận được <color=#1afff4>5 cái</color> <color=#FFFFFF><link=\"ITEM_", 0), 0u) << text;
  EXPECT_NE(text.find("\">[Vật 105]</link></color>"), std::string::npos) << text;
  ASSERT_EQ(lines[0]->UIText->parsed().links.size(), 1u);
  EXPECT_TRUE(lines[0]->ClickAt(lines[0]->UIText->parsed().links[0].begin));
  ASSERT_TRUE(r.w.zone->UISuperToolTip.IsOpen());
  EXPECT_NE(r.w.zone->UISuperToolTip.Get()->MainToolTip()->UIText_Title->text().find("Vật 105"), std::string::npos);
}

TEST(UILuckyCircleTest, AWaitingAwardTheCatalogueLacksCanStillBeClaimed) {
  LuckyReplay r;
  UILuckyCircle& wheel = r.Open(LuckyReplay::Ring(12, kLuckyUnknownCell));
  EXPECT_TRUE(wheel.UIItems[kLuckyUnknownCell]->Selected());
  EXPECT_EQ(wheel.UIText_AwardInfo->text(), UILuckyCircle::kInfoText) << "no award text without the item";
  EXPECT_FALSE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
  // Start is off, so if the unknown item also disabled the claim, the player would have neither
  // button to go on with.
  ASSERT_TRUE(LuckyReplay::Usable(wheel.UIButton_GetAward));
  r.w.sent.clear();
  LuckyReplay::Press(wheel.UIButton_GetAward);
  EXPECT_EQ(r.Payloads(), std::vector<std::string>{"2"});
  r.Reply(LuckyReplay::Ring(12, kLuckyUnknownCell), {2});
  EXPECT_TRUE(LuckyReplay::Usable(wheel.UIButton_StartTurn));
}

}  // namespace
}  // namespace game
