/*
 * Replays server messages as text into the treasure hall window and checks what it shows and what
 * it sends back. The messages read "0:awards", "1:award:coins:remove flag" and "2", an award being
 * id_count. HallReplay supplies the catalogue and the readers for board, buttons and sent
 * payloads. Each test is one running session, so a line depends on the messages and clicks before
 * it.
 */
#include "ui/events/UIYouLong.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

struct HallReplay : CanvasReplay {
  HallReplay() {
    RegisterWidgetTemplates();
    RegisterEventTemplates();
    // Ids 1 to 30 become known items, which makes 900 in the tests an unknown one.
    for (int id = 1; id <= 30; ++id) SetCatalogueItem(id, 1, 1, 1, 0).Name = "Vật " + std::to_string(id);
  }
  UIYouLong* Hall() const { return w.zone->UIYouLong.Get(); }
  void Send(const std::string& text) { Receive(CMD_RB_YOULONG, text); }
  // Payloads pile up over the whole test, so an expectation lists the earlier clicks too.
  std::vector<std::string> HallSent() const {
    std::vector<std::string> sent;
    for (const Sent& s : w.SentOf(CMD_RB_YOULONG)) sent.push_back(s.payload);
    return sent;
  }
  // The board as "id_count" per slot, "" for an empty one.
  std::vector<std::string> Board() const {
    std::vector<std::string> board;
    for (UIItemBox* slot : Hall()->BoardSlots()) {
      const auto& item = slot->Data();
      board.push_back(item ? std::to_string(item->goodsid()) + "_" + std::to_string(item->gcount()) : "");
    }
    return board;
  }
  // Which of get-award, exchange, try-again, next-round and exit are usable.
  std::vector<bool> Usable() const {
    const UIYouLong& hall = *Hall();
    return {hall.UIButton_GetAward->interactable, hall.UIButton_ExchangeCoin->interactable,
            hall.UIButton_TryAgain->interactable, hall.UIButton_NextRound->interactable,
            hall.UIButton_Exit->interactable};
  }
};

std::string HallList(int from, int to) {
  std::string list;
  // Counts run through 2, 3, 1 as ids rise: HallList(1, 3) gives "1_2|2_3|3_1", and id 20 gets 20
  // % 3 + 1 = 3.
  for (int id = from; id <= to; ++id) list += (list.empty() ? "" : "|") + std::to_string(id) + "_" + std::to_string(id % 3 + 1);
  return list;
}

TEST(UIYouLongTest, TheBoardShowsTheFirstTwentyKnownAwardsAndADrawRemovesOneMatchingSlot) {
  HallReplay r;
  r.Send("0:" + HallList(1, 25));
  ASSERT_NE(r.Hall(), nullptr);
  std::vector<std::string> board = r.Board();
  ASSERT_EQ(board.size(), 20u);
  EXPECT_EQ(board.front(), "1_2");
  EXPECT_EQ(board.back(), "20_3");
  // The five awards beyond the last slot are still held in Items, just not shown.
  EXPECT_EQ(r.Hall()->Items.size(), 25u);
  EXPECT_EQ(r.Usable(), (std::vector<bool>{true, false, false, false, false}));

  // A new board empties the old one; the unknown id is left off.
  r.Send("0:4_1|900_2|7_2|4_1");
  board = r.Board();
  // Dropping 900 closes the gap, so 7_2 sits in slot 1 and slot 3 is left empty.
  EXPECT_EQ(std::vector<std::string>(board.begin(), board.begin() + 4), (std::vector<std::string>{"4_1", "7_2", "4_1", ""}));
  ASSERT_TRUE(r.Hall()->UIButton_GetAward->Click());
  EXPECT_EQ(r.HallSent(), std::vector<std::string>{"0"});

  r.Send("1:4_1:300:1");
  board = r.Board();
  // The draw empties the first 4_1 slot in place; the others don't move up, and the second 4_1
  // remains.
  EXPECT_EQ(std::vector<std::string>(board.begin(), board.begin() + 3), (std::vector<std::string>{"", "7_2", "4_1"}));
  EXPECT_EQ(r.Hall()->UIText_CoinExchangeAmount->text(), "300");
  ASSERT_NE(r.Hall()->UIItem_Award->Data(), nullptr);
  EXPECT_EQ(r.Hall()->UIItem_Award->Data()->goodsid(), 4);
  EXPECT_EQ(r.Usable(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(r.Hall()->CurrentStep(), 1);
  // Without the flag nothing leaves the board.
  r.Send("1:7_2:300:0");
  EXPECT_EQ(r.Board()[1], "7_2");
}

TEST(UIYouLongTest, EachChoiceSendsItsOperationOrSaysWhyNot) {
  HallReplay r;
  r.Send("0:1_1|2_1");
  UIYouLong& hall = *r.Hall();
  // An unknown draw: nothing to take or change.
  r.Send("1:900_1:300:1");
  EXPECT_EQ(hall.CurrentAward, nullptr);
  // The button is usable at step 1 even without an award, so the click goes through and ends in a
  // notice.
  ASSERT_TRUE(hall.UIButton_GetAward->Click());
  EXPECT_EQ(r.LastNotification(), UIYouLong::kNoAward);
  ASSERT_TRUE(hall.UIButton_ExchangeCoin->Click());
  EXPECT_EQ(r.LastNotification(), UIYouLong::kNoAward);
  EXPECT_TRUE(r.HallSent().empty());

  r.Send("1:2_1:0:1");
  ASSERT_TRUE(hall.UIButton_ExchangeCoin->Click());
  EXPECT_EQ(r.LastNotification(), UIYouLong::kNoCoins);
  // Called directly, because step 1 leaves this button and try-again unusable.
  hall.NextRound_Clicked();
  EXPECT_EQ(r.LastNotification(), UIYouLong::kAwardHeld);
  hall.TryAgain_Clicked();
  EXPECT_EQ(r.LastNotification(), UIYouLong::kAwardHeld);
  EXPECT_TRUE(r.HallSent().empty());
  ASSERT_TRUE(hall.UIButton_GetAward->Click());
  // The same award now comes with 50 coins, so the exchange that was refused at 0 goes out.
  r.Send("1:2_1:50:0");
  ASSERT_TRUE(hall.UIButton_ExchangeCoin->Click());

  r.Send("2");
  EXPECT_EQ(r.Usable(), (std::vector<bool>{false, false, true, true, true}));
  EXPECT_EQ(hall.CurrentAward, nullptr);
  ASSERT_NE(hall.UIItem_Award->Data(), nullptr) << "the drawn award stays shown until the next draw";
  EXPECT_EQ(hall.UIText_CoinExchangeAmount->text(), "0");
  ASSERT_TRUE(hall.UIButton_TryAgain->Click());
  ASSERT_TRUE(hall.UIButton_NextRound->Click());
  // Step 2 has get-award turned off, so the handler itself is called to reach its last branch.
  hall.GetAward_Clicked();
  EXPECT_EQ(r.LastNotification(), UIYouLong::kNoAward);

  ASSERT_TRUE(hall.UIButton_Exit->Click());
  ASSERT_EQ(r.Boxes().size(), 1u);
  EXPECT_EQ(r.Boxes()[0]->UIText_Title->text(), "Thông báo");
  EXPECT_EQ(r.Boxes()[0]->UIText_Content->text(), UIYouLong::kExitQuestion);
  // Cancelling must send nothing; the step after it lets the box go, so that the next exit click
  // again finds one box.
  ASSERT_TRUE(r.Boxes()[0]->UIButton_Cancel->Click());
  r.w.Step();
  ASSERT_TRUE(hall.UIButton_Exit->Click());
  ASSERT_EQ(r.Boxes().size(), 1u);
  ASSERT_TRUE(r.Boxes()[0]->UIButton_OK->Click());
  // In click order: take the award "1", change it for coins "2", try again "3", next round "4",
  // and the confirmed exit "-1".
  EXPECT_EQ(r.HallSent(), (std::vector<std::string>{"1", "2", "3", "4", "-1"}));

  // A step outside 0-2 only disables.
  r.Send("2");
  hall.Refresh(5, false);
  EXPECT_EQ(r.Usable(), (std::vector<bool>{false, false, false, false, false}));
  EXPECT_EQ(hall.CurrentStep(), 2);

  ASSERT_TRUE(hall.UIButton_Close->Click());
  EXPECT_FALSE(r.w.zone->UIYouLong.IsOpen());
  EXPECT_EQ(r.HallSent().size(), 5u) << "closing tells the server nothing";
  // Steps 1 and 2 don't reopen a closed window, step 0 does, and the unknown step 7 closes it.
  r.Send("1:2_1:50:0");
  r.Send("2");
  EXPECT_FALSE(r.w.zone->UIYouLong.IsOpen());
  r.Send("0:1_1");
  ASSERT_TRUE(r.w.zone->UIYouLong.IsOpen());
  r.Send("7");
  EXPECT_FALSE(r.w.zone->UIYouLong.IsOpen());
}

}  // namespace
}  // namespace game
