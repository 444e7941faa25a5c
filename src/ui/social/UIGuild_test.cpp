/*
 * Drives the guild window with replayed server records and button clicks, then compares its
 * labels, notices, opened boxes and sent payloads with expected text. Each test builds its own
 * GuildWindowReplay, which fixes the role's guild id, guild rank and family rank before any record
 * arrives. ReceiveGuild then delivers the guild record that opens the window or redraws an open
 * one. Requests gather in w.sent, so a test can show both what a click sends and that a refused
 * click sends nothing.
 */
#include "ui/social/UIGuild.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/RichText.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIMessageBox.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/SocialTemplates.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

const char* const kGuildWindowRecord = "GuildInfomation";

// The role (id 1) in guild `guildID` at `guildRank`, leading its family or not; the guild templates
// registered and what the screen sent as it started forgotten.
struct GuildWindowReplay : testing::CanvasReplay {
  // The defaults describe a role that passes the rank checks: guild rank 1 may edit the slogan and
  // limit, and family rank 1 may take the family out. A test names other values just for the check
  // it wants to fail.
  explicit GuildWindowReplay(int guildID = 5, int guildRank = 1, int familyRank = 1) {
    RegisterGuildTemplates();
    w.role->set_guildid(guildID);
    w.role->set_guildrank(guildRank);
    w.role->set_familyrank(familyRank);
    // Cleared last, so that comparisons against the whole of w.sent cover what the test itself
    // caused and nothing from start-up.
    w.sent.clear();
  }
  PlayZone& zone() const { return *w.zone; }
  UIGuild* window() const { return w.zone->UIGuild.Get(); }
  // 50101 with the guild's record, own money as given.
  void ReceiveGuild(int ownMoney = 500, const std::string& slogan = "Đoàn kết") {
    // The record's GuildID stays 5 whatever id the role was given, so a "no guild" refusal in a
    // test comes from the role and not from the record. The guild name carries markup to make the
    // escaping visible in the label.
    Receive(CMD_RB_GUILD_GETINFO,
            testing::Rec(kGuildWindowRecord,
                         {{"GuildID", 5}, {"GuildName", "Thiên <b>Long</b>"}, {"FamilyCount", 3}, {"MemberCount", 41},
                          {"TerritoryCount", 2}, {"TotalPrestige", 9001}, {"MoneyStore", 123456789},
                          {"MaxWithDraw", 20}, {"MoneyBound", 10000}, {"RoleGuildMoney", ownMoney},
                          {"Notify", slogan}, {"GuildMasterName", "Lão Đại"}}));
    w.Step();
  }
  // The order is relied on by index: 9 is the own money and 10 the slogan. Each handle is
  // dereferenced unchecked, so the template must have set all eleven labels.
  std::vector<std::string> Labels() const {
    const UIGuild& g = *window();
    std::vector<std::string> texts;
    for (const auto* label : {&g.UIText_GuildName, &g.UIText_GuildMasterName, &g.UIText_FamilyCount,
                              &g.UIText_MemberCount, &g.UIText_ColonyCount, &g.UIText_TotalPoints,
                              &g.UIText_GuildMoney, &g.UIText_Profit, &g.UIText_BonusAmount, &g.UIText_OwnMoney,
                              &g.UIText_Slogan}) {
      texts.push_back((*label)->text());
    }
    return texts;
  }
  // An empty result means that no request with this command was sent. Requests add up over a test,
  // so a later comparison also includes earlier ones of the same command.
  std::vector<std::string> Payloads(TCPGameServerCmds cmd) const {
    std::vector<std::string> payloads;
    for (const testing::Sent& s : w.SentOf(cmd)) payloads.push_back(s.payload);
    return payloads;
  }
  // Null stands for no box as well as for more than one, so a non-null result means exactly one
  // number box is on top.
  UIInputNumber* NumberBox() const {
    std::vector<UIInputNumber*> boxes = OnTopOf<UIInputNumber>(*canvas);
    return boxes.size() == 1 ? boxes[0] : nullptr;
  }
};

// Money is split into units of 10^8 and 10^4: 123456789 is 1 Ức, 2345 Vạn and 6789, while 10000
// leaves no remainder and reads just "1 Vạn". The second record must reach the same window object,
// so the pointer is kept and compared.
TEST(UIGuildTest, TheRecordFillsTheLabelsAndANewOneRedrawsTheOpenWindow) {
  GuildWindowReplay r;
  r.ReceiveGuild();
  ASSERT_NE(r.window(), nullptr);
  EXPECT_EQ(r.Labels(), (std::vector<std::string>{engine::EscapeRichText("Thiên <b>Long</b>"), "Lão Đại", "3", "41",
                                                   "2", "9001", "1 Ức 2345 Vạn 6789", "20%", "1 Vạn", "500",
                                                   "Đoàn kết"}));
  EXPECT_FALSE(r.window()->UIGuild_ChangeSloganFrame->Visible());

  UIGuild* first = r.window();
  r.ReceiveGuild(600, "<i>Lại</i>");
  EXPECT_EQ(r.window(), first) << "the open window takes the new record";
  EXPECT_EQ(r.Labels()[9], "600");
  EXPECT_EQ(r.Labels()[10], engine::EscapeRichText("<i>Lại</i>"));
  EXPECT_TRUE(r.w.sent.empty());
}

TEST(UIGuildTest, ProfitSloganAndMoneyRepliesRedrawOnlyAnOpenWindow) {
  GuildWindowReplay r;
  // With no window open, the three replies must be absorbed without opening one.
  r.Receive(CMD_RB_GUILD_CHANGE_MAXWITHDRAW, "35");
  r.Receive(CMD_RB_GUILD_CHANGE_NOTIFY, testing::Rec("GuildChangeSlogan", {{"Slogan", "x"}}));
  r.Receive(CMD_RB_GUILD_DOWTIHDRAW, "7");
  EXPECT_FALSE(r.zone().UIGuild.IsOpen()) << "a closed window stays closed";

  // The same replies now meet an open window. The limit goes from 20% to 35%, the own money from
  // 500 to 7 and the slogan to the new text; the full label list is compared so that a reply
  // disturbing another label fails.
  r.ReceiveGuild();
  r.Receive(CMD_RB_GUILD_CHANGE_MAXWITHDRAW, "35");
  r.Receive(CMD_RB_GUILD_CHANGE_NOTIFY, testing::Rec("GuildChangeSlogan", {{"Slogan", "<i>Mới</i>"}, {"GuildID", 5}}));
  r.Receive(CMD_RB_GUILD_DOWTIHDRAW, "7");
  EXPECT_EQ(r.Labels(), (std::vector<std::string>{engine::EscapeRichText("Thiên <b>Long</b>"), "Lão Đại", "3", "41",
                                                   "2", "9001", "1 Ức 2345 Vạn 6789", "35%", "1 Vạn", "7",
                                                   engine::EscapeRichText("<i>Mới</i>")}));
  EXPECT_TRUE(r.w.sent.empty());
}

TEST(UIGuildTest, WithoutDataTheLabelsAreEmptyAndEveryActionButLeavingIsRefused) {
  GuildWindowReplay r;
  // Opened directly, without a guild record, so Data is absent. The default role passes the guild
  // and rank checks, which leaves the missing record as the reason for the refusals below.
  ASSERT_NE(r.zone().UIGuild.Open(), nullptr);
  r.w.Step();
  EXPECT_EQ(r.Labels(), std::vector<std::string>(11, ""));
  for (const auto* button : {&r.window()->UIButton_ChangeSlogan, &r.window()->UIButton_SetProfit,
                             &r.window()->UIButton_WithdrawSelfMoney}) {
    ASSERT_TRUE((*button)->Click());
    EXPECT_EQ(r.LastNotification(), "Không có dữ liệu bang hội!");
  }
  EXPECT_FALSE(r.window()->UIGuild_ChangeSloganFrame->Visible());
  EXPECT_EQ(r.NumberBox(), nullptr);
  EXPECT_TRUE(r.w.sent.empty());
}

// Each button's checks against the role and the record: the first refusal's notice, or what opens.
TEST(UIGuildTest, EachButtonsChecksGiveTheFirstRefusalOrOpenItsBox) {
  // Declared before the table because the cases keep its c_str() pointer; the string has to
  // outlive them. The slogan and the profit button share this rank notice.
  const std::string kSlogan = "Chỉ có Bang chủ và Phó bang chủ mới có quyền sửa tôn chỉ bang hội!";
  // The order must match the buttons array in the loop, which is indexed by this value.
  enum class Press { Slogan, Profit, Withdraw, Leave };
  // The rows sit on the edges of each check. Guild ranks 1 and 2 pass while 0 and 3 are refused;
  // own money 1 is refused and 2 passes; family rank 1 passes while 0 and 2 are refused. The
  // accepted rows set the ranks that do not matter to 0, to show that the button ignores them.
  struct Case {
    Press press;
    int guildID, guildRank, familyRank, ownMoney;
    const char* refused;  // null: the editor or box opens
  } cases[] = {
      {Press::Slogan, 0, 1, 1, 500, "Bạn không có bang hội!"},
      {Press::Slogan, -1, 1, 1, 500, "Bạn không có bang hội!"},
      {Press::Slogan, 5, 0, 1, 500, kSlogan.c_str()},
      {Press::Slogan, 5, 3, 1, 500, kSlogan.c_str()},
      {Press::Slogan, 5, 1, 0, 500, nullptr},
      {Press::Slogan, 5, 2, 0, 500, nullptr},
      {Press::Profit, 0, 1, 1, 500, "Bạn không có bang hội!"},
      {Press::Profit, 5, 0, 1, 500, kSlogan.c_str()},
      {Press::Profit, 5, 1, 0, 500, nullptr},
      {Press::Profit, 5, 2, 0, 500, nullptr},
      {Press::Withdraw, 5, 0, 0, 1, "Bạn không có tài sản cá nhân trong bang hội!"},
      {Press::Withdraw, 5, 0, 0, 0, "Bạn không có tài sản cá nhân trong bang hội!"},
      {Press::Withdraw, 5, 0, 0, 2, nullptr},
      {Press::Leave, 5, 1, 0, 500, "Chỉ tộc trưởng mới có thể rời tộc khỏi bang hội!"},
      {Press::Leave, 5, 1, 2, 500, "Chỉ tộc trưởng mới có thể rời tộc khỏi bang hội!"},
      {Press::Leave, 5, 0, 1, 500, nullptr},
  };
  for (const Case& c : cases) {
    // Names the failing row in the output; the first one reads "0 id 0 rank 1 family 1 money 500".
    const std::string what = std::to_string(static_cast<int>(c.press)) + " id " + std::to_string(c.guildID) +
                             " rank " + std::to_string(c.guildRank) + " family " + std::to_string(c.familyRank) +
                             " money " + std::to_string(c.ownMoney);
    // A new replay for each row keeps notices, boxes and sent requests of one case out of the
    // next.
    GuildWindowReplay r(c.guildID, c.guildRank, c.familyRank);
    r.ReceiveGuild(c.ownMoney);
    ASSERT_NE(r.window(), nullptr) << what;
    UIGuild& g = *r.window();
    const engine::Handle<engine::Button>* buttons[] = {&g.UIButton_ChangeSlogan, &g.UIButton_SetProfit,
                                                       &g.UIButton_WithdrawSelfMoney, &g.UIButton_LeaveGuild};
    // Counted before the click, so that a refusal can be shown to add exactly one notice and an
    // accepted press none.
    const std::size_t notes = r.Notifications().size();
    ASSERT_TRUE((*buttons[static_cast<int>(c.press)])->Click()) << what;
    r.w.Step();
    const bool editor = g.UIGuild_ChangeSloganFrame->Visible();
    const bool number = r.NumberBox() != nullptr;
    const bool box = !r.Boxes().empty();
    if (c.refused) {
      ASSERT_EQ(r.Notifications().size(), notes + 1) << what;
      EXPECT_EQ(r.LastNotification(), c.refused) << what;
      EXPECT_FALSE(editor || number || box) << what;
    } else {
      EXPECT_EQ(r.Notifications().size(), notes) << what;
      // Compared for equality rather than for true, so each press must open its own box and
      // neither of the others: Profit expects the number box, with the editor and the message box
      // absent.
      EXPECT_EQ(editor, c.press == Press::Slogan) << what;
      EXPECT_EQ(number, c.press == Press::Profit || c.press == Press::Withdraw) << what;
      EXPECT_EQ(box, c.press == Press::Leave) << what;
    }
    EXPECT_TRUE(r.w.sent.empty()) << "the checks send nothing: " << what;
  }
}

// Guild rank 2 shows that a vice-leader gets through to sending, and family rank 1 lets the same
// role also take the family out.
TEST(UIGuildTest, TheEditorAndTheBoxesSendTheirRequests) {
  GuildWindowReplay r(5, 2, 1);
  r.ReceiveGuild(500, "Đoàn kết");
  UIGuild& g = *r.window();

  ASSERT_TRUE(g.UIButton_ChangeSlogan->Click());
  UIGuild_ChangeSlogan& editor = *g.UIGuild_ChangeSloganFrame;
  EXPECT_EQ(editor.UIInput_Text->text(), "Đoàn kết") << "it starts from the slogan";
  // Text of blanks alone counts as no text: it gives the notice and sends nothing.
  editor.SetCurrentText("   ");
  ASSERT_TRUE(editor.UIButton_Accept->Click());
  EXPECT_EQ(r.LastNotification(), "Chưa nhập tôn chỉ!");
  EXPECT_TRUE(r.w.sent.empty());
  // The outer blanks are gone and the tab has become a single space by the time the text is sent,
  // which gives the same 12 bytes as the plain slogan.
  editor.SetCurrentText("  Đoàn\tkết  ");
  ASSERT_TRUE(editor.UIButton_Accept->Click());
  // Field 1 (slogan) "Đoàn kết", 12 bytes of UTF-8; field 2 (guild id) 5.
  EXPECT_EQ(r.Payloads(CMD_RB_GUILD_CHANGE_NOTIFY),
            std::vector<std::string>{"\x0A\x0C" "\xC4\x90" "o" "\xC3\xA0" "n k" "\xE1\xBA\xBF" "t" "\x10\x05"});
  EXPECT_FALSE(editor.Visible()) << "the frame goes once the text is sent";

  ASSERT_TRUE(g.UIButton_SetProfit->Click());
  r.w.Step();  // the box starts from its initial value
  UIInputNumber* profit = r.NumberBox();
  ASSERT_NE(profit, nullptr);
  EXPECT_EQ(profit->UIText_Text->text(), "Nhập lợi tức bang hội.");
  EXPECT_EQ(profit->MinValue, 0);
  EXPECT_EQ(profit->MaxValue, std::numeric_limits<std::int32_t>::max());
  profit->UIInput_Value->SetText("30");
  ASSERT_TRUE(profit->UIButton_OK->Click());
  r.w.Step();
  // The payload is the guild id, a colon and the entered value.
  EXPECT_EQ(r.Payloads(CMD_RB_GUILD_CHANGE_MAXWITHDRAW), std::vector<std::string>{"5:30"});

  ASSERT_TRUE(g.UIButton_WithdrawSelfMoney->Click());
  r.w.Step();  // the box starts from its initial value
  UIInputNumber* withdraw = r.NumberBox();
  ASSERT_NE(withdraw, nullptr);
  EXPECT_EQ(withdraw->UIText_Text->text(), "Nhập số bạc muốn rút.");
  EXPECT_EQ(withdraw->MinValue, 0);
  EXPECT_EQ(withdraw->MaxValue, std::numeric_limits<std::int32_t>::max());
  // The largest 32-bit signed value must pass the box unchanged. This request carries the amount
  // alone, without the guild id.
  withdraw->UIInput_Value->SetText("2147483647");
  ASSERT_TRUE(withdraw->UIButton_OK->Click());
  r.w.Step();
  EXPECT_EQ(r.Payloads(CMD_RB_GUILD_DOWTIHDRAW), std::vector<std::string>{"2147483647"});

  // Cancel comes first and must leave the list of quit requests empty; OK then makes it exactly
  // one, holding the guild id. Finding a single box again on the second pass also shows that the
  // cancelled one has gone.
  for (bool ok : {false, true}) {
    ASSERT_TRUE(g.UIButton_LeaveGuild->Click());
    ASSERT_EQ(r.Boxes().size(), 1u);
    UIMessageBox& box = *r.Boxes()[0];
    EXPECT_EQ(box.UIText_Title->text(), "Thông báo");
    EXPECT_EQ(box.UIText_Content->text(), "Xác nhận rời gia tộc khỏi bang?");
    ASSERT_TRUE((ok ? box.UIButton_OK : box.UIButton_Cancel)->Click());
    r.w.Step();
    EXPECT_EQ(r.Payloads(CMD_RB_GUILD_FAMILYQUIT), std::vector<std::string>(ok ? 1 : 0, "5")) << ok;
  }
}

TEST(UIGuildTest, TheOpenButtonsAskForTheFirstPagesAndTheCloseButtonCloses) {
  GuildWindowReplay r;
  r.ReceiveGuild();
  UIGuild& g = *r.window();
  ASSERT_TRUE(g.UIButton_MemberList->Click());
  ASSERT_TRUE(g.UIButton_Share->Click());
  ASSERT_TRUE(g.UIButton_ExcellenceVote->Click());
  ASSERT_TRUE(g.UIButton_Dedication->Click());
  ASSERT_TRUE(g.UIButton_Activity->Click());
  // The whole list is compared in click order, so a request from the dedication or activity
  // button, clicked last, would make it fail.
  EXPECT_EQ(r.w.SentPairs(), (std::vector<std::pair<int, std::string>>{
                                 {testing::Cmd(CMD_RB_GUILD_GETMEMBERLIST), "1:5:1"},
                                 {testing::Cmd(CMD_RB_GUILD_GETSHARE), "5:1"},
                                 {testing::Cmd(CMD_RB_GUILD_GETGIFTED), "1:5:1"},
                             }))
      << "dedication and activity have no window yet";
  ASSERT_TRUE(g.UIButton_Close->Click());
  r.w.Step();
  EXPECT_FALSE(r.zone().UIGuild.IsOpen());
}

}  // namespace
}  // namespace game
