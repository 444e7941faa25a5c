/*
 * Replays trade and stall messages and checks the notices, the stored trade and stall, the boxes
 * and the replies sent. Two tests run large tables against one shared replay: each round sets the
 * stored state afresh and counts only the notices told since, because notices pile up. The others
 * follow a request through its box, a trade whose partner is not known, and the contents and names
 * kept for windows and scene. The leader is role 1 throughout, except where a test replaces the
 * session.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "net/CommandTable.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/core/UIMessageBox.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The notifications told since `before` of them were.
std::vector<std::string> TradeToldSince(const CanvasReplay& r, std::size_t before) {
  std::vector<std::string> all = r.Notifications();
  // The start is capped at the list's size, so a list that has become shorter gives an empty
  // result and not a range past its end.
  return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
}

// Returns the payloads of one command in the order the replay holds them; an empty list means
// nothing was sent under it.
std::vector<std::string> TradeSent(const CanvasReplay& r, TCPGameServerCmds cmd) {
  std::vector<std::string> payloads;
  for (const Sent& s : r.w.SentOf(cmd)) payloads.push_back(s.payload);
  return payloads;
}

// A trade in progress with role 7: session 99 and its contents.
void OpenTrade() {
  // The ID and the contents are set as a pair because the end of a trade must clear both.
  Global::Data->ExchangeID = 99;
  ExchangeData contents;
  contents.set_exchangeid(99);
  Global::Data->ExchangeDataItem = contents;
}

TEST(TradeHandlersTest, EachSideAndOperationTellsItsTextAndSetsTheTrade) {
  CanvasReplay r;
  r.w.Other(7);
  // The same result can mean different things by who acts: with operation 13, -1 is the partner's
  // full bag when the leader acts and the leader's own when the partner does. Operation 13 ends
  // the trade for either side whatever the result, even one without a text, but operation 4 ends
  // it only when it comes from the partner. In "55:1:7:1" the result 55 becomes the trade's ID.
  struct Case {
    const char* text;  // result:acting role:other role:operation; the leader is 1, the partner 7
    const char* told;  // empty: nothing
    int exchangeID;    // afterwards; 99 is the trade in progress
  } cases[] = {
      // The leader's own steps come back.
      {"55:1:7:1", "", 55},
      {"-10:1:7:1", "Đã gửi yêu cầu giao dịch đến đối phương trước đó, hãy kiên nhẫn chờ phản hồi!", 99},
      {"-4:1:7:1", "Khoảng cách đến đối phương quá xa!", 99},
      {"-3:1:7:1", "Khoảng cách đến đối phương quá xa!", 99},
      {"-2:1:7:1", "Đối phương đang thực hiện giao dịch cùng người khác!", 99},
      {"-1:1:7:1", "Đối phương đã Offline, không thể thực hiện giao dịch!", 99},
      {"-7:1:7:1", "Gửi yêu cầu giao dịch thất bại, mã lỗi: -7!", 99},
      {"0:1:7:3", "", 99},
      {"-10:1:7:3", "Giao dịch thất bại, mã lỗi: -10!", 99},
      {"-4:1:7:3", "Khoảng cách đến đối phương quá xa!", 99},
      {"-2:1:7:3", "Đối phương đang thực hiện giao dịch cùng người khác!", 99},
      {"-1:1:7:3", "Đối phương đã Offline, không thể giao dịch!", 99},
      {"0:1:7:12", "Bạn đã hủy xác nhận giao dịch với P7", 99},
      {"-5:1:7:12", "Bạn đã hủy xác nhận giao dịch với P7", 99},
      {"0:1:7:13", "Giao dịch thành công!", -1},
      {"-1:1:7:13", "Giao dịch thất bại, túi đồ của đối phương đã đầy!", -1},
      {"-1001:1:7:13", "Giao dịch thất bại, túi đồ của đối phương đã đầy!", -1},
      {"-2:1:7:13", "Giao dịch thất bại, số bạc mang theo không đủ!", -1},
      {"-11:1:7:13", "Giao dịch thất bại, túi đồ của bạn đã đầy!", -1},
      {"-1011:1:7:13", "Giao dịch thất bại, túi đồ của bạn đã đầy!", -1},
      {"-12:1:7:13", "Giao dịch thất bại, số bạc của đối phương mang theo không đủ!", -1},
      {"-5:1:7:13", "", -1},
      {"0:1:7:2", "", 99},
      {"0:1:7:4", "", 99},
      {"0:1:7:5", "", 99},
      {"0:1:7:11", "", 99},
      // The partner acts.
      {"0:7:1:2", "Đối phương từ chối giao dịch cùng bạn!", 99},
      {"-3:7:1:2", "Đối phương từ chối giao dịch cùng bạn!", 99},
      {"0:7:1:3", "", 99},
      {"-10:7:1:3", "Bạn đang thực hiện giao dịch, không thể thực hiện thêm!", 99},
      {"-4:7:1:3", "Khoảng cách quá xa!", 99},
      {"-3:7:1:3", "Khoảng cách quá xa!", 99},
      {"-2:7:1:3", "Đối phương đang tiến hành giao dịch cùng người khác!", 99},
      {"-1:7:1:3", "Đối phương đã Offline, không thể thực hiện giao dịch!", 99},
      {"-6:7:1:3", "Giao dịch thất bại, mã lỗi: -6!", 99},
      {"0:7:1:4", "Đối phương đã hủy giao dịch!", -1},
      {"-3:7:1:4", "Đối phương đã hủy giao dịch!", -1},
      {"0:7:1:12", "Đối phương đã hủy xác nhận!", 99},
      {"0:7:1:13", "Giao dịch thành công!", -1},
      {"-1:7:1:13", "Giao dịch thất bại, túi của bạn đã đầy!", -1},
      {"-2:7:1:13", "Giao dịch thất bại, số bạc của đối phương mang theo không đủ!", -1},
      {"-11:7:1:13", "Giao dịch thất bại, túi của đối phương đã đầy!", -1},
      {"-12:7:1:13", "", -1},
      {"-1001:7:1:13", "", -1},
      {"0:7:1:5", "", 99},
      {"0:7:1:11", "", 99},
  };
  for (const Case& c : cases) {
    // Needed in every round, since earlier ones leave the ID at 55 or -1 and may have dropped the
    // contents.
    OpenTrade();
    const std::size_t before = r.Notifications().size();
    r.Receive(CMD_SPR_GOODSEXCHANGE, c.text);
    const std::vector<std::string> told = TradeToldSince(r, before);
    EXPECT_EQ(told, *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{}) << c.text;
    EXPECT_EQ(Global::Data->ExchangeID, c.exchangeID) << c.text;
    // Contents go exactly when the ID becomes -1. In the first case the ID changes to 55 and the
    // contents stay.
    EXPECT_EQ(Global::Data->ExchangeDataItem.has_value(), c.exchangeID != -1)
        << c.text << ": an ended trade drops its contents";
  }
  EXPECT_TRUE(r.Boxes().empty());
  EXPECT_TRUE(TradeSent(r, CMD_SPR_GOODSEXCHANGE).empty());
  // Rules out that a case with no expected text passed just because its message was turned away.
  EXPECT_EQ(r.w.log.Text("Error").find("dropped"), std::string::npos) << r.w.log.Text("Error");
}

TEST(TradeHandlersTest, ARequestAsksInABoxWhoseButtonsAnswerWithTheRequestsValues) {
  CanvasReplay r;
  r.w.Other(7);
  r.w.Other(8);
  r.Receive(CMD_SPR_GOODSEXCHANGE, "55:7:1:1");
  // The negative result is kept as the request's value and returned in the answer, as the "-3" at
  // the end of "1:8:2:-3" shows.
  r.Receive(CMD_SPR_GOODSEXCHANGE, "-3:8:1:1");  // the same box for a negative result
  std::vector<UIMessageBox*> boxes = r.Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->UIText_Title->text(), "Yêu cầu giao dịch");
  EXPECT_EQ(boxes[0]->UIText_Content->text(), "<color=#47b9ff>P7</color> muốn giao dịch cùng bạn, xác nhận không?");
  EXPECT_EQ(boxes[1]->UIText_Content->text(), "<color=#47b9ff>P8</color> muốn giao dịch cùng bạn, xác nhận không?");
  EXPECT_EQ(Global::Data->ExchangeID, -1) << "nothing is agreed before a button";

  ASSERT_TRUE(boxes[1]->Cancel);
  // Runs the second box's action directly; the first box remains unanswered and must keep its own
  // values.
  boxes[1]->Cancel();
  // The answer is own role, asker, operation 2 and the value of the request. Refusing leaves the
  // trade ID at -1.
  EXPECT_EQ(TradeSent(r, CMD_SPR_GOODSEXCHANGE), std::vector<std::string>{"1:8:2:-3"});
  EXPECT_EQ(Global::Data->ExchangeID, -1);

  // The box answers on the session current when it is pressed.
  r.w.sent.clear();
  // Replaces the session while the first box is still open, so the sender's ID must change from 1
  // to 2. The asker 7 and the value 55 still come from the request, giving "2:7:3:55".
  GameInstance::Init();
  GameInstance::Game->CurrentSession.RoleID = 2;
  GameInstance::Game->CurrentSession.PlayGame = true;
  ASSERT_TRUE(boxes[0]->OK);
  boxes[0]->OK();
  EXPECT_EQ(TradeSent(r, CMD_SPR_GOODSEXCHANGE), std::vector<std::string>{"2:7:3:55"});
  // Accepting takes over the request's value as the trade's ID at once, without waiting for a
  // reply.
  EXPECT_EQ(Global::Data->ExchangeID, 55);
}

TEST(TradeHandlersTest, ATradeCommandNeedsFourNumbersAndAKnownPartnerButItsEndAlwaysCloses) {
  CanvasReplay r;
  r.w.Other(7);
  OpenTrade();
  // One field too few, one too many, a word in the first or last place, and an empty text. The
  // open trade must outlast them all.
  for (const char* bad : {"0:1:7", "0:7:1:4:9", "x:1:7:1", "0:1:7:y", ""}) {
    r.Receive(CMD_SPR_GOODSEXCHANGE, bad);
    EXPECT_EQ(Global::Data->ExchangeID, 99) << bad;
    EXPECT_TRUE(Global::Data->ExchangeDataItem.has_value()) << bad;
  }
  EXPECT_NE(r.w.log.Text("Error").find("Command 172"), std::string::npos) << r.w.log.Text("Error");

  // A role the client does not hold: its requests and answers change nothing.
  for (const char* unknown : {"55:1:9:1", "-1:1:9:1", "55:9:1:1", "0:9:1:2", "0:9:1:12", "-2:1:9:3"}) {
    // The texts cover both directions, with 9 as partner and as acting role. "55:1:9:1" would set
    // the ID to 55 if the unknown partner were not noticed.
    r.Receive(CMD_SPR_GOODSEXCHANGE, unknown);
    EXPECT_EQ(Global::Data->ExchangeID, 99) << unknown;
  }
  EXPECT_TRUE(r.Notifications().empty());
  EXPECT_TRUE(r.Boxes().empty());

  // The partner left the area, then the server ends the trade: it closes all the same.
  Global::Data->OtherRoles.erase(7);
  r.Receive(CMD_SPR_GOODSEXCHANGE, "0:7:1:4");
  EXPECT_EQ(Global::Data->ExchangeID, -1);
  EXPECT_FALSE(Global::Data->ExchangeDataItem.has_value());
  EXPECT_EQ(r.LastNotification(), "Đối phương đã hủy giao dịch!");
  // A new trade, because the one before has just been closed. This time the end comes by operation
  // 13 with the leader acting, while the partner is still unknown.
  OpenTrade();
  r.Receive(CMD_SPR_GOODSEXCHANGE, "-11:1:7:13");
  EXPECT_EQ(Global::Data->ExchangeID, -1);
  EXPECT_FALSE(Global::Data->ExchangeDataItem.has_value());
  EXPECT_EQ(r.LastNotification(), "Giao dịch thất bại, túi đồ của bạn đã đầy!");
}

TEST(TradeHandlersTest, EachStallAnswerTellsItsTextAndKeepsOrForgetsTheStall) {
  CanvasReplay r;
  // The outcome depends on the operation as well as the result. Operation 3 forgets the stall on 0
  // but keeps it on -2; operation 6 sends "1:2:-1:" whether the result is 0 or -5, unless the
  // leader is riding. Answers for role 7 leave the leader's stall alone, so "0:7:3" does not
  // remove it.
  struct Case {
    const char* text;  // result:role:operation, the leader is 1
    bool riding;
    const char* told;  // empty: nothing
    bool stallAfter;   // the leader's stall is still known
    const char* sent;  // the stall request sent, empty for none
  } cases[] = {
      {"0:1:1", false, "", true, ""},
      {"-9:1:1", false, "Cần đạt tối thiểu cấp 10 mới có thể bày bán!", true, ""},
      {"-8:1:1", false, "Nơi này không thể bày bán được!", true, ""},
      {"-3:1:1", false, "Yêu cầu mở gian hàng thất bại, mã lỗi: -3!", true, ""},
      {"0:1:2", false, "", true, ""},
      {"-4:1:2", false, "Bắt đầu mở bán thất bại, mã lỗi: -4!", true, ""},
      {"0:1:3", false, "", false, ""},
      {"-2:1:3", false, "Hủy gian hàng thất bại, mã lỗi: -2!", true, ""},  // the server keeps it
      {"-1:1:4", false, "", true, ""},
      {"-1:1:5", false, "", true, ""},
      {"0:1:6", false, "", true, "1:2:-1:"},
      {"-5:1:6", false, "", true, "1:2:-1:"},
      {"0:1:6", true, "Trong trạng thái cưỡi không thể mở sạp hàng!", true, ""},
      {"0:1:7", false, "", true, ""},
      {"-1:1:7", false, "Không tìm thấy người chơi tương ứng!", true, ""},
      {"-2:1:7", false, "Không tìm thấy gian hàng tương ứng!", true, ""},
      {"-5:1:7", false, "Hiển thị gian hàng thất bại, mã lỗi: -5!", true, ""},
      {"0:1:8", false, "", true, ""},
      {"-1:1:8", false, "Mua hàng thất bại, mã lỗi: -1!", true, ""},
      {"-10:1:8", false, "Mua hàng thất bại, mã lỗi: -10!", true, ""},
      {"-11:1:8", false, "Mặt hàng này đã được người khác mua rồi!", true, ""},
      {"-12:1:8", false, "Mặt hàng này đã được người khác mua rồi!", true, ""},
      {"-13:1:8", false, "Số tiền mang theo không đủ!", true, ""},
      {"-14:1:8", false, "Mặt hàng này đã được người khác mua rồi!", true, ""},
      {"0:1:0", false, "", true, ""},
      {"0:7:3", false, "", true, ""},  // another role's answer
      {"-9:7:1", false, "", true, ""},
  };
  for (const Case& c : cases) {
    // The stall is put back for each case, since "0:1:3" removes it. Riding and the sent messages
    // are also set afresh, so the order of the cases does not matter.
    StallData stall;
    stall.set_roleid(1);
    Global::Data->StallDataItem = stall;
    r.w.role->set_isriding(c.riding);
    r.w.sent.clear();
    const std::size_t before = r.Notifications().size();
    r.Receive(CMD_SPR_GOODSSTALL, c.text);
    EXPECT_EQ(TradeToldSince(r, before), *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{})
        << c.text;
    EXPECT_EQ(Global::Data->StallDataItem.has_value(), c.stallAfter) << c.text;
    EXPECT_EQ(TradeSent(r, CMD_SPR_GOODSSTALL), *c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{})
        << c.text;
  }
  EXPECT_EQ(r.w.log.Text("Error").find("dropped"), std::string::npos) << r.w.log.Text("Error");

  // Selling needs a known stall; a malformed answer changes nothing.
  Global::Data->StallDataItem.reset();
  r.w.role->set_isriding(false);
  r.w.sent.clear();
  // The same text sent a request in the table above; with no stall stored it gives a notice and
  // sends nothing.
  r.Receive(CMD_SPR_GOODSSTALL, "0:1:6");
  EXPECT_EQ(r.LastNotification(), "Mở gian hàng thất bại!");
  EXPECT_TRUE(TradeSent(r, CMD_SPR_GOODSSTALL).empty());
  // Gives the malformed answers a stall to lose: "0:x:3" would cancel it if the bad role were
  // overlooked.
  Global::Data->StallDataItem.emplace();
  for (const char* bad : {"0:1", "0:x:3", "0:1:z"}) r.Receive(CMD_SPR_GOODSSTALL, bad);
  EXPECT_TRUE(Global::Data->StallDataItem.has_value());
  EXPECT_NE(r.w.log.Text("Error").find("Command 175"), std::string::npos);

  // A stall request's text is one field: one holding ':' is not sent.
  r.w.game->SpriteGoodsInstall(6, -1, "Quán:Ngon");
  // Still empty since the last clear, because a ':' in the name would add a field to the request.
  EXPECT_TRUE(TradeSent(r, CMD_SPR_GOODSSTALL).empty());
  EXPECT_NE(r.w.log.Text().find("command 175 not sent"), std::string::npos);
}

TEST(TradeHandlersTest, ContentsAndStallsAreKeptForTheirWindowsAndAStallNameReachesTheScene) {
  CanvasReplay r;
  // Stall names are applied through the scene, so a map has to be loaded first.
  r.w.LoadMap();
  r.w.Other(7);
  r.Receive(CMD_SPR_EXCHANGEDATA, Rec("ExchangeData", {{"ExchangeID", 55}, {"RequestRoleID", 1}, {"AgreeRoleID", 7},
                                                       {"MoneyDict", {{"7", 1234}}}}));
  ASSERT_TRUE(Global::Data->ExchangeDataItem);
  EXPECT_EQ(Global::Data->ExchangeDataItem->exchangeid(), 55);
  EXPECT_EQ(Global::Data->ExchangeDataItem->moneydict().at(7), 1234);
  // A record that does not parse must leave the stored contents whole, not half overwritten.
  r.Receive(CMD_SPR_EXCHANGEDATA, "\x0A\x05");  // cut short: kept as it was
  EXPECT_EQ(Global::Data->ExchangeDataItem->exchangeid(), 55);

  r.Receive(CMD_SPR_STALLDATA, Rec("StallData", {{"StallID", 3}, {"RoleID", 1}, {"StallName", "Của tôi"}}));
  r.Receive(CMD_SPR_STALLDATA, Rec("StallData", {{"StallID", 4}, {"RoleID", 7}, {"StallName", "Quán"}}));
  ASSERT_TRUE(Global::Data->StallDataItem && Global::Data->OtherStallDataItem);
  EXPECT_EQ(Global::Data->StallDataItem->stallid(), 3);
  EXPECT_EQ(Global::Data->OtherStallDataItem->stallid(), 4);
  // There is one place for others' stalls, so the stall of role 8 takes over from that of role 7.
  r.Receive(CMD_SPR_STALLDATA, Rec("StallData", {{"StallID", 5}, {"RoleID", 8}}));
  EXPECT_EQ(Global::Data->StallDataItem->stallid(), 3) << "another's stall never replaces the leader's";
  EXPECT_EQ(Global::Data->OtherStallDataItem->stallid(), 5);

  // One command serves both another role and the player itself; the ID in the first field picks
  // the record.
  r.Receive(CMD_SPR_STALLNAME, "7:Quán Ngon");
  r.Receive(CMD_SPR_STALLNAME, "1:Sạp");
  EXPECT_EQ(Global::Data->OtherRoles.at(7)->stallname(), "Quán Ngon");
  EXPECT_EQ(r.w.role->stallname(), "Sạp");
  // A word for the ID, a missing name and a name split by ':' are each turned away, so the earlier
  // name stays.
  for (const char* bad : {"x:Quán", "7", "7:a:b"}) r.Receive(CMD_SPR_STALLNAME, bad);
  EXPECT_EQ(Global::Data->OtherRoles.at(7)->stallname(), "Quán Ngon");
  EXPECT_NE(r.w.log.Text("Error").find("Command 177"), std::string::npos);
}

}  // namespace
}  // namespace game
