/*
 * Drives the small windows through a replayed game screen: a test opens a window by a zone call, a
 * HUD click or a server command, steps frames, clicks buttons or feeds reply texts, then checks
 * what was sent, shown or closed. SmallWindowReplay registers the templates before any window
 * opens and empties the list of sent commands, so the counts in its tests start at zero. The
 * welfare tests also depend on frame time, since the clock and the wheel's delay advance with the
 * steps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIHintButton.h"
#include "ui/hud/UITopFunctionButtons.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIAdvertiseItem.h"
#include "ui/inventory/UIGiftCode.h"
#include "ui/inventory/UIWelcomeDialog.h"
#include "ui/inventory/UIWelfare.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// A replayed screen with the small windows' templates; what it sent so far is forgotten.
struct SmallWindowReplay : testing::CanvasReplay {
  SmallWindowReplay() {
    RegisterSmallWindowTemplates();
    // Commands sent while the screen was set up would otherwise break the exact counts below.
    w.sent.clear();
  }
  PlayZone& zone() const { return *w.zone; }
  ::game::UIWelfare& OpenWelfare() {
    zone().OpenUIWelfare();
    w.Step();
    return *zone().UIWelfare.Get();
  }
};

TEST(SmallWindowsTest, TheAdvertSendsTheLineUnderTheLeadersNameWithTheItemAndCloses) {
  SmallWindowReplay r;
  GoodsData item;
  item.set_id(5);
  r.zone().ShowUIAdvertiseItem(item);
  GoodsData other;
  other.set_id(6);
  r.zone().ShowUIAdvertiseItem(other);  // open already: the first item stays
  // UIAdvertiseItem subscribes to its buttons in Start, not when it is built, so a frame passes
  // before the first click.
  r.w.Step();
  ::game::UIAdvertiseItem* advert = r.zone().UIAdvertiseItem.Get();
  ASSERT_NE(advert, nullptr);
  EXPECT_EQ(advert->Item.id(), 5);
  // Set to something other than the default nearby channel, so the payload proves that the
  // window's own field is used.
  advert->Channel = Enum::ChatChannel::Global;
  advert->UIInput_Content->SetText("Bán gấp");
  advert->UIButton_Send->Click();

  const auto chats = r.w.SentOf(CMD_SPR_CHAT);
  ASSERT_EQ(chats.size(), 1u);
  // Role 1, "Tôi", to "", "Bán gấp", channel 8, items [{Id 5}].
  const unsigned char chat[] = {0x08, 0x01, 0x12, 0x04, 0x54, 0xC3, 0xB4, 0x69, 0x1A, 0x00, 0x22, 0x0A, 0x42,
                                0xC3, 0xA1, 0x6E, 0x20, 0x67, 0xE1, 0xBA, 0xA5, 0x70, 0x28, 0x08, 0x32, 0x02,
                                0x08, 0x05};
  // Compared as raw bytes, so a changed field number or order fails here, which parsing the
  // message back could hide.
  EXPECT_EQ(chats[0].payload, std::string(std::begin(chat), std::end(chat)));
  EXPECT_FALSE(r.zone().UIAdvertiseItem.IsOpen());

  // Closed by its own button: nothing goes out.
  r.zone().ShowUIAdvertiseItem(item);
  r.w.Step();
  r.zone().UIAdvertiseItem.Get()->UIButton_Close->Click();
  EXPECT_FALSE(r.zone().UIAdvertiseItem.IsOpen());
  // The one chat counted is still the one from the first half.
  EXPECT_EQ(r.w.SentOf(CMD_SPR_CHAT).size(), 1u);
}

TEST(SmallWindowsTest, TheServerOpensTheGiftCodeBoxWhoseEnterSendsTheCodeAsTyped) {
  SmallWindowReplay r;
  r.Receive(CMD_RB_G2C_OPEN_UI, testing::Rec("G2C_OpenUI", {{"UIName", "UIGiftCode"}}));
  r.w.Step();
  ::game::UIGiftCode* box = r.zone().UIGiftCode.Get();
  ASSERT_NE(box, nullptr);
  box->UIInput_Code->SetText("QUA-2024");
  // A second request keeps the open box and what is typed in it.
  r.Receive(CMD_RB_G2C_OPEN_UI, testing::Rec("G2C_OpenUI", {{"UIName", "UIGiftCode"}}));
  // The same pointer also means that box may go on being used below.
  ASSERT_EQ(r.zone().UIGiftCode.Get(), box);
  box->UIButton_Enter->Click();
  const auto sent = r.w.SentOf(CMD_SPR_GETSONGLIGIFT);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, "1:QUA-2024");
  // Counts every command, not just the gift one, so opening the box twice must have sent nothing.
  EXPECT_EQ(r.w.sent.size(), 1u);
  box->UIButton_Close->Click();
  EXPECT_FALSE(r.zone().UIGiftCode.IsOpen());
}

TEST(SmallWindowsTest, TheWelcomeDialogClosesOnOK) {
  SmallWindowReplay r;
  r.zone().ShowWelcomeDialog();
  r.w.Step();
  ASSERT_TRUE(r.zone().UIWelcomeDialog.IsOpen());
  r.zone().UIWelcomeDialog.Get()->UIButton_OK->Click();
  EXPECT_FALSE(r.zone().UIWelcomeDialog.IsOpen());
}

TEST(SmallWindowsTest, OpeningTheWelfareHubAsksForTheEverydayOnlineDataAlone) {
  SmallWindowReplay r;
  r.zone().OpenUIWelfare();
  r.zone().OpenUIWelfare();  // open already: nothing more
  ASSERT_TRUE(r.zone().UIWelfare.IsOpen());
  // Checked before any frame is stepped: the request goes out in the opening call itself, and once
  // for the two calls.
  ASSERT_EQ(r.w.sent.size(), 1u);
  EXPECT_EQ(r.w.sent[0].cmd, CmdId(CMD_SPR_UPDATEEVERYDAYONLINEAWARDGIFTINFO));
  EXPECT_EQ(r.w.sent[0].payload, "1");
  r.w.Step();
  r.zone().UIWelfare.Get()->UIButton_Close->Click();
  EXPECT_FALSE(r.zone().UIWelfare.IsOpen());
}

TEST(SmallWindowsTest, TheTopRowsWelfareButtonOpensTheHub) {
  // The button sits in the HUD's top row, so this test takes the HUD replay and must register the
  // small windows itself.
  testing::HudReplay r;
  RegisterSmallWindowTemplates();
  r.w.Step();
  r.w.sent.clear();
  ASSERT_TRUE(r.zone().UITopFunctionButtons.Get()->UIButton_Welfare->UIButton->Click());
  EXPECT_TRUE(r.zone().UIWelfare.IsOpen());
  EXPECT_EQ(r.w.SentOf(CMD_SPR_UPDATEEVERYDAYONLINEAWARDGIFTINFO).size(), 1u);
}

TEST(SmallWindowsTest, TabDataIsStampedOnItsTabAndALossHidesTheHub) {
  SmallWindowReplay r;
  ::game::UIWelfare& hub = r.OpenWelfare();
  // The same bytes serve for all six commands, as the loop checks which tab is stamped and when,
  // not what the record holds.
  const std::string record = "\x08\x01";
  using Hub = const ::game::UIWelfare&;
  // Pairs a command with the tab it must fill. The names do not line up: the series login command
  // fills SevenDayLogin, while the total login command fills SeriesLogin.
  struct Case {
    TCPGameServerCmds cmd;
    std::function<std::int64_t(Hub)> stamp;
  } cases[] = {
      {CMD_SPR_UPDATEEVERYDAYONLINEAWARDGIFTINFO, [](Hub h) { return h.EverydayOnline->DataTime; }},
      {CMD_SPR_UPDATEEVERYDAYSERIESLOGININFO, [](Hub h) { return h.SevenDayLogin->DataTime; }},
      {CMD_SPR_QUERYTOTALLOGININFO, [](Hub h) { return h.SeriesLogin->DataTime; }},
      {CMD_SPR_QUERYUPLEVELGIFTINFO, [](Hub h) { return h.LevelUp->DataTime; }},
      {CMD_SPR_QUERY_REPAYACTIVEINFO, [](Hub h) { return h.Recharge->DataTime; }},
      {CMD_SPR_GET_YUEKA_DATA, [](Hub h) { return h.MonthCard->DataTime; }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.stamp(hub), 0) << CmdId(c.cmd) << ": no other command fills this tab";
    // Three frames of 0.05 s move the clock by 150 ms, so one tab's stamp cannot pass for the next
    // one's.
    r.w.Step(3);
    // Read before the record arrives and compared for equality afterwards, which needs a clock
    // that does not move during the call.
    const std::int64_t now = RBGlobal::GetCurrentTimeMilis();
    r.Receive(c.cmd, record);
    EXPECT_EQ(c.stamp(hub), now) << CmdId(c.cmd);
  }
  EXPECT_TRUE(hub.EverydayOnline->Data.has_value());
  EXPECT_TRUE(r.Notifications().empty());

  // A record that cannot be read closes the whole hub, not only its tab, and gives exactly one
  // notice.
  r.Receive(CMD_SPR_UPDATEEVERYDAYONLINEAWARDGIFTINFO, "\x0A\x05");
  EXPECT_FALSE(r.zone().UIWelfare.IsOpen());
  EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Có lỗi khi tải dữ liệu, hãy thông báo với hỗ trợ!"});
  // Closed: a good record is dropped.
  r.Receive(CMD_SPR_UPDATEEVERYDAYONLINEAWARDGIFTINFO, record);
  EXPECT_FALSE(r.zone().UIWelfare.IsOpen());
}

TEST(SmallWindowsTest, AWonAwardTurnsTheWheelAndItsStateFollowsSevenSecondsLater) {
  SmallWindowReplay r;
  ::game::UIWelfare& hub = r.OpenWelfare();
  r.Receive(CMD_SPR_GETEVERYDAYONLINEAWARDGIFT, "0:0:4:0:1,2");  // not won: still
  // The first field tells whether the award was won, the third where the wheel stops: here 3, and
  // 6 for the other wheel.
  r.Receive(CMD_SPR_GETEVERYDAYONLINEAWARDGIFT, "1:0:3:0:1,2");
  r.Receive(CMD_SPR_GETEVERYDAYSERIESLOGINAWARDGIFT, "1:0:6:0:1,2");
  EXPECT_EQ(hub.EverydayOnline->RollingTo, 3);
  EXPECT_EQ(hub.SevenDayLogin->RollingTo, 6);
  r.w.Step(138);  // 6.9 s at 0.05 s a frame
  EXPECT_EQ(hub.EverydayOnline->StateUpdates, 0);
  // Seven seconds are 140 frames. The checks stand at 138 and 142, two frames on either side, so
  // rounding of the frame time cannot tip them.
  r.w.Step(4);
  EXPECT_EQ(hub.EverydayOnline->StateUpdates, 1);
  EXPECT_EQ(hub.SevenDayLogin->StateUpdates, 1);
  EXPECT_FALSE(hub.EverydayOnline->RollingTo.has_value());

  // The hub closed while the wheel turns: the late update finds no hub and does nothing.
  r.Receive(CMD_SPR_GETEVERYDAYONLINEAWARDGIFT, "1:0:2:0:1,2");
  // The hub reference belongs to the window closed here, so the checks that follow go through the
  // zone.
  r.zone().HideUIWelfare();
  r.w.Step(150);
  EXPECT_FALSE(r.zone().UIWelfare.IsOpen());
  // Closed, a won award only has its fields checked.
  r.Receive(CMD_SPR_GETEVERYDAYONLINEAWARDGIFT, "1:0:2:0:1,2");
  // Gives a wrongly queued update the time to run; 150 frames are 7.5 s.
  r.w.Step(150);
}

TEST(SmallWindowsTest, ClaimRepliesMarkTheirTabs) {
  SmallWindowReplay r;
  ::game::UIWelfare& hub = r.OpenWelfare();
  // The second field of the reply decides: 0 and 3 mark today as claimed, 9 and -4 give -1, and 3
  // alone also tells the player. The cases run on one hub, so an entry starts from the state the
  // previous one left.
  struct Case {
    const char* text;
    int state;  // today's entry afterwards
    const char* told;
  } monthCard[] = {
      {"0:0", 1, ""},
      {"0:3", 1, "Đã nhận quà ngày hôm nay rồi!"},
      {"0:9", -1, ""},
      {"0:-4", -1, ""},
  };
  for (const Case& c : monthCard) {
    // Notices pile up over the cases, so the difference is checked and not the total. An empty
    // told stands for no notice.
    const std::size_t before = r.Notifications().size();
    r.Receive(CMD_SPR_GET_YUEKA_AWARD, c.text);
    EXPECT_EQ(hub.MonthCard->CurrentDayState, c.state) << c.text;
    EXPECT_EQ(r.Notifications().size(), before + (*c.told ? 1 : 0)) << c.text;
    if (*c.told) {
      EXPECT_EQ(r.LastNotification(), c.told);
    }
  }

  r.Receive(CMD_SPR_GETTOTALLOGINAWARD, "-2:0:0");
  r.Receive(CMD_SPR_GETTOTALLOGINAWARD, "1:0:0");
  r.Receive(CMD_SPR_GETUPLEVELGIFTAWARD, "1:5");
  // Two replies came for this tab, but only the successful one may refresh it.
  EXPECT_EQ(hub.SeriesLogin->StateRefreshes, 1);
  EXPECT_EQ(hub.LevelUp->StateRefreshes, 1);

  r.Receive(CMD_SPR_GET_REPAYACTIVEAWARD, "-10:38:0");  // told, tab untouched
  EXPECT_FALSE(hub.Recharge->LastClaim.has_value());
  r.Receive(CMD_SPR_GET_REPAYACTIVEAWARD, "1:38:4,5,6");
  ASSERT_TRUE(hub.Recharge->LastClaim.has_value());
  EXPECT_EQ(hub.Recharge->LastClaim->kind, 38);
  EXPECT_EQ(hub.Recharge->LastClaim->values, (std::vector<std::int32_t>{4, 5, 6}));
  // A first field of 2 is recorded like 1. The new claim replaces the old one whole: the values
  // are 7 alone, not 4, 5, 6, 7.
  r.Receive(CMD_SPR_GET_REPAYACTIVEAWARD, "2:1:7");
  EXPECT_EQ(hub.Recharge->LastClaim->kind, 1);
  EXPECT_EQ(hub.Recharge->LastClaim->values, (std::vector<std::int32_t>{7}));
}

}  // namespace
}  // namespace game
