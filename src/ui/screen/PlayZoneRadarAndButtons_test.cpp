/*
 * Tests the play screen's radar map, quick medicine box, top button row, control buttons and
 * progress bar on a replayed HUD. A test feeds in server messages or clicks, steps the loop's
 * clock, then reads the widgets, the notifications and the requests recorded in w.sent.
 * RadarReplay adds item templates and a radar map to the common HudReplay. Requests and
 * notifications pile up during a test, so w.sent is cleared before an action whose requests
 * matter, and notifications are compared by count or by the last one.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoplayTemplates.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIHoverableObject.h"
#include "ui/core/UIItemBox.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIControlButtons.h"
#include "ui/hud/UIRadarMap.h"
#include "ui/hud/UIRadarMap_QuickMedicineBox.h"
#include "ui/hud/UISelectItem.h"
#include "ui/hud/UITopFunctionButtons.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UIBrowsePlayer.h"
#include "world/GMapData.h"

namespace game {
namespace {

using namespace game::testing;
using Pairs = std::vector<std::pair<int, std::string>>;
using Medicine = UIRadarMap_QuickMedicineBox::Slot;

// Template ids, not bag ids: the quick-use slots store these, while each stack in the bag has its
// own database id.
constexpr int kRadarLifePotion = 9101;
constexpr int kRadarManaPotion = 9102;
constexpr int kRadarScroll = 9103;
constexpr int kRadarSword = 9104;

// Templates of a life and a mana medicine, a script item and a sword.
void RadarItemTemplates() {
  // The sword has neither a medicine's genre nor a script, which makes it the one item here that
  // the chooser must leave out and UseMedicine must refuse.
  const struct {
    int id, genre, script;
  } kinds[] = {{kRadarLifePotion, 17, -1}, {kRadarManaPotion, 17, -1}, {kRadarScroll, 18, 4}, {kRadarSword, 1, -1}};
  for (const auto& k : kinds) {
    ItemData item;
    item.ItemID = k.id;
    item.Genre = k.genre;
    item.ScriptID = k.script;
    Loader::Items.Set(k.id, item);
  }
}

// Appends one stack to the role's bag and returns the stored record itself, so a caller can set
// further fields on it, such as the binding. Stacks of one template differ by dbID, and the order
// of the calls is the bag order.
GoodsData& RadarCarry(RoleData& role, int dbID, int goodsID, int count) {
  GoodsData& item = *role.add_goodsdatalist();
  item.set_id(dbID);
  item.set_goodsid(goodsID);
  item.set_gcount(count);
  return item;
}

// The display, the item templates, and the role's map known to show a mini map or not.
// The quick-use slots of each settings record saved (50015), decoded from its Base64 text.
std::vector<std::pair<int, int>> RadarSavedSlots(const SceneWorld& w) {
  std::vector<std::pair<int, int>> slots;
  for (const auto& s : w.SentOf(TCPGameServerCmds::CMD_RB_C2G_SAVEAUTOSETTINGS)) {
    auto bytes = DataHelper::FromBase64(s.payload);
    AutoSettingConfig record;
    if (!bytes || !record.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
      // A record that cannot be decoded is kept as {0, 0}, so it still counts as a save and fails
      // the comparison with the expected slots instead of vanishing.
      slots.emplace_back(0, 0);
      continue;
    }
    slots.emplace_back(record.qickitemconfig().quickkeyslot1(), record.qickitemconfig().quickkeyslot2());
  }
  return slots;
}

// A HUD whose item templates are set before its radar map is made. The accessors dereference
// without a check, so they may be used only while the radar map is open.
struct RadarReplay : HudReplay {
  RadarReplay() {
    RadarItemTemplates();
    zone().InitRadarMap();
    w.Step();  // the radar map and its box start
  }
  UIRadarMap& radar() const { return *zone().UIRadarMap.Get(); }
  UIRadarMap_QuickMedicineBox& box() const { return *radar().UIRadarMap_QuickMedicineBox; }
  UIItemBox& slot(Medicine s) const {
    return s == Medicine::HP ? *box().UIItemBox_HPMedicine : *box().UIItemBox_MPMedicine;
  }
  // An empty slot reads as -1, the same value the settings hold for a slot that has been emptied.
  int shown(Medicine s) const { return slot(s).Data() ? slot(s).Data()->goodsid() : -1; }
  std::int32_t count(Medicine s) const { return slot(s).Data() ? slot(s).Data()->gcount() : 0; }
  bool effect(Medicine s) const { return slot(s).UIAnimatedImage_UseItemSuccessfully->gameObject().activeSelf(); }
  // Runs the loop in frames of 0.05 s, twenty to the second. Adding 0.5 before the cast rounds to
  // the nearest frame, so 4.9 s gives 98 frames and 0.2 s gives 4 even when the float product
  // falls just short.
  void Seconds(float s) { w.loop.Steps(static_cast<int>(s * 20 + 0.5f), 0.05f); }
  // Writes the map record and the role's map code but tells the screen nothing; the test calls
  // OnEnterGame afterwards to have the radar follow.
  void OnMap(int mapCode, bool miniMap) {
    Config::Map map;
    map.Name = "thử";
    map.ShowMiniMap = miniMap;
    Loader::Maps.Set(mapCode, map);
    w.role->set_mapcode(mapCode);
  }
};

TEST(PlayZoneRadarTest, TheServersIconStatesReachTheTopButtonsByTheirTable) {
  HudReplay r;
  r.w.Step();
  UITopFunctionButtons& row = *r.zone().UITopFunctionButtons.Get();
  UIHintButton& welfare = *row.UIButton_Welfare;
  UIHintButton& lucky = *row.UIButton_LuckyCircle;
  ASSERT_FALSE(welfare.Hint());
  r.w.sent.clear();
  // {OpenWelfare: Hint}: a map entry of type 3, action 4.
  r.Receive(CMD_SPR_REFRESH_ICON_STATE, std::string("\x0A\x04\x08\x03\x10\x04", 6));
  EXPECT_TRUE(welfare.Visible());
  EXPECT_TRUE(welfare.Enable());
  EXPECT_TRUE(welfare.Hint());

  // {OpenTopRanking: Hide} has no button in the row; values outside both enumerations are ignored.
  std::vector<bool> before;
  // The buttons are compared with their own earlier state rather than with fixed values, so the
  // check does not depend on how the row starts out.
  for (const UIHintButton* b : {row.UIButton_TopRanking.get(), row.UIButton_TokenShop.get(), &lucky})
    before.push_back(b->Visible());
  r.Receive(CMD_SPR_REFRESH_ICON_STATE, std::string("\x0A\x04\x08\x0F\x10\x01", 6));
  // The explicit length is needed here: the data holds a zero byte, at which a string built from
  // the bare literal would end.
  r.Receive(CMD_SPR_REFRESH_ICON_STATE, std::string("\x0A\x04\x08\x11\x10\x01" "\x0A\x04\x08\x00\x10\x05", 12));
  r.Receive(CMD_SPR_REFRESH_ICON_STATE, std::string("\x0A\x0D\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01\x10\x01", 15));
  std::vector<bool> after;
  for (const UIHintButton* b : {row.UIButton_TopRanking.get(), row.UIButton_TokenShop.get(), &lucky})
    after.push_back(b->Visible());
  EXPECT_EQ(after, before);
  EXPECT_TRUE(welfare.Hint());

  // The first-recharge state drives the lucky-circle button; of the two, the higher type wins.
  r.Receive(CMD_SPR_REFRESH_ICON_STATE, std::string("\x0A\x04\x08\x02\x10\x03", 6));
  EXPECT_TRUE(lucky.Visible());
  EXPECT_FALSE(lucky.Enable());
  r.Receive(CMD_SPR_REFRESH_ICON_STATE, std::string("\x0A\x04\x08\x10\x10\x01" "\x0A\x04\x08\x02\x10\x04", 12));
  EXPECT_FALSE(lucky.Visible());
  // Icon states only change the display; none of these messages may cause a request.
  EXPECT_TRUE(r.w.sent.empty());
}

// Each row sets both ids, clicks one button and compares the exact requests and notices. The guild
// and family rows give the other id the opposite state, so a button that looked at the wrong id
// would fail. An id of zero or below means none: guild 0 and family -2 are both refused.
TEST(PlayZoneRadarTest, TheControlButtonsAskForTheirWindowsOrRefuse) {
  HudReplay r;
  UIBottomBar& bar = *r.zone().UIBottomBar.Get();
  bar.ShowUIControlButtons(true);
  r.w.Step();
  UIControlButtons& row = *bar._UIControlButtons;
  RoleData& role = *r.w.role;
  const struct {
    const char* what;
    // A pointer to member lets the table name a button before it is applied to this test's row of
    // buttons.
    engine::Handle<UIHintButton> UIControlButtons::*button;
    int guild, family;
    Pairs sent;
    std::vector<std::string> told;
  } cases[] = {
      {"companions", &UIControlButtons::UIButton_OpenPet, 0, 0, {{Cmd(CMD_RB_GET_PET_LIST), ""}}, {}},
      {"friends", &UIControlButtons::UIButton_OpenFriendsFrame, 0, 0, {{Cmd(CMD_SPR_GETFRIENDS), "1"}}, {}},
      {"mail", &UIControlButtons::UIButton_OpenMailBox, 0, 0, {{Cmd(CMD_SPR_GETUSERMAILLIST), "1"}}, {}},
      {"no guild", &UIControlButtons::UIButton_OpenGuildManager, 0, 4, {}, {"Bạn chưa có bang hội!"}},
      {"a guild", &UIControlButtons::UIButton_OpenGuildManager, 7, 0, {{Cmd(CMD_RB_GUILD_GETINFO), "1:7"}}, {}},
      {"no family", &UIControlButtons::UIButton_OpenFamilyManager, 7, -2, {}, {"Bạn chưa có gia tộc!"}},
      {"a family", &UIControlButtons::UIButton_OpenFamilyManager, 0, 9, {{Cmd(CMD_RB_FAMILY_OPEN), "9"}}, {}},
      {"the bag, which sends nothing", &UIControlButtons::UIButton_OpenBag, 0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    role.set_guildid(c.guild);
    role.set_familyid(c.family);
    r.w.sent.clear();
    // Notices stay in the list from row to row, so only those past this count belong to the click
    // below.
    const std::size_t told = r.Notifications().size();
    ASSERT_TRUE(((row).*(c.button))->UIButton->Click());
    EXPECT_EQ(r.w.SentPairs(), c.sent);
    const std::vector<std::string> all = r.Notifications();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(told), all.end()), c.told);
  }
  // Each group of templates is registered ahead of the click that has to open one of its windows.
  RegisterAutoplayTemplates();
  ASSERT_TRUE(row.UIButton_OpenQuestManager->UIButton->Click());
  EXPECT_TRUE(r.zone().UITaskBox.IsOpen()) << "the task book";
  RegisterForgeTemplates();
  ASSERT_TRUE(row.UIButton_OpenLifeSkill->UIButton->Click());
  EXPECT_TRUE(r.zone().UICrafting.IsOpen()) << "the crafting window";
  RegisterSocialTemplates();
  ASSERT_TRUE(row.UIButton_OpenBrowsePlayer->UIButton->Click());
  EXPECT_TRUE(r.zone().UIBrowsePlayer.IsOpen()) << "the player browser";
  r.w.sent.clear();
  ASSERT_TRUE(row.UIButton_OpenRoleAttributes->UIButton->Click());
  ASSERT_EQ(r.w.sent.size(), 1u);
  EXPECT_EQ(r.w.sent[0].cmd, Cmd(CMD_RB_ROLE_ATRIBUTES));

  // The row's table: settings, friends, guild, tasks, players, mail, bag, role, skills, crafting.
  row.ChangeButtonState(FunctionButtonType::OpenBag, FunctionButtonAction::Disable);
  // Disabling differs from hiding: the button stays in view but its click is refused.
  EXPECT_TRUE(row.UIButton_OpenBag->Visible());
  EXPECT_FALSE(row.UIButton_OpenBag->UIButton->Click());
  row.ChangeButtonState(FunctionButtonType::OpenRoleInfo, FunctionButtonAction::Hint);
  EXPECT_TRUE(row.UIButton_OpenRoleAttributes->Hint());
  row.ChangeButtonState(FunctionButtonType::OpenTaskBox, FunctionButtonAction::Hide);
  EXPECT_FALSE(row.UIButton_OpenQuestManager->Visible());
  // None of these types belongs to this row, so hiding them must not reach a button that is merely
  // missing from the table.
  for (auto type : {FunctionButtonType::OpenTokenShop, FunctionButtonType::OpenWelfare,
                    FunctionButtonType::OpenLuckyCircle})
    row.ChangeButtonState(type, FunctionButtonAction::Hide);
  EXPECT_TRUE(row.UIButton_OpenPet->Visible()) << "the companion button has no type";
}

// The opening day is compared as month and day in local time, 26 March unless the settings move
// it. The clock holds UTC: 18:00 on 25 March is 01:00 on 26 March seven hours further east, so
// that case opens. The New Year case is later than the March 2027 ones yet is refused, which shows
// that the year does not count and the auction closes again each January.
TEST(PlayZoneRadarTest, TheAuctionOpensOnItsLocalDay) {
  using namespace std::chrono;
  const auto at = [](year_month_day day, hours hour) { return sys_days(day) + hour; };
  const struct {
    const char* what;
    // A POSIX zone string, whose sign counts westward: ICT-7 is seven hours ahead of UTC.
    const char* zone;
    engine::WallTime now;
    const char* settings;
    bool opens;
    const char* notice;
  } cases[] = {
      {"25 March", "UTC0", at(2027y / March / 25, 12h), nullptr, false, "Chức năng đấu giá sẽ được mở từ ngày 26/03."},
      {"26 March", "UTC0", at(2027y / March / 26, 0h), nullptr, true, ""},
      {"late 25 March in UTC, 26 March here", "ICT-7", at(2027y / March / 25, 18h), nullptr, true, ""},
      {"New Year", "UTC0", at(2028y / January / 1, 0h), nullptr, false, "Chức năng đấu giá sẽ được mở từ ngày 26/03."},
      {"a day moved by the settings", "UTC0", at(2027y / March / 26, 0h),
       R"({"auctionOpenMonth": 4, "auctionOpenDay": 2})", false, "Chức năng đấu giá sẽ được mở từ ngày 02/04."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new HUD for each case, so the notices of an earlier one cannot be taken for this one's.
    HudReplay r;
    engine::ScopedTimeZone here(c.zone);
    if (c.settings) engine::Settings::Instance().LoadTexts(c.settings);
    r.w.loop.clock().SetWall(c.now);
    r.w.sent.clear();
    r.zone().UITopFunctionButtons.Get()->OpenDauGia();
    EXPECT_EQ(r.w.SentPairs(), (c.opens ? Pairs{{50181, ""}} : Pairs{}));
    const std::vector<std::string> told = r.Notifications();
    EXPECT_EQ(told.empty() ? std::string() : told.back(), c.notice);
    // The settings are one shared instance; without the reset the moved opening day would stay in
    // force for later tests.
    engine::Settings::Instance().Reset();
  }
}

TEST(PlayZoneRadarTest, TheTopRowTakesItsEventsWhenFirstShownAndSlidesOnce) {
  HudReplay r;
  UITopFunctionButtons& row = *r.zone().UITopFunctionButtons.Get();
  // Both handlers set this one flag, so the order of the clicks matters: Welfare must leave it
  // false before Ranking turns it true.
  bool late = false;
  row.OpenRanking = [&late] { late = true; };  // before the first showing: copied
  r.w.Step();
  row.OpenWelfare = [&late] { late = true; };  // after it: not
  EXPECT_TRUE(row.IsVisible());
  EXPECT_TRUE(row.UIButton_Welfare->UIButton->Click());
  EXPECT_FALSE(late);
  EXPECT_TRUE(row.UIButton_Ranking->UIButton->Click());
  EXPECT_TRUE(late);

  r.w.sent.clear();
  row.UIButton_WelfareFirstRecharge->UIButton->Click();
  EXPECT_EQ(r.w.SentPairs(), (Pairs{{50154, "0"}})) << "the lucky circle";
  EXPECT_NE(r.w.log.Text("Log").find("code chạy qua đây"), std::string::npos);
  r.w.sent.clear();
  row.UIButton_LuckyCircle->UIButton->Click();
  EXPECT_TRUE(r.w.sent.empty()) << "the lucky-circle button has no action";

  engine::RectTransform& rect = *row.gameObject().GetComponent<engine::RectTransform>();
  // Guards the half-way checks below, which would prove little with a duration close to zero.
  ASSERT_GT(row.AnimationDuraiton, 0.1f);
  ASSERT_TRUE(row.UIButton_Hide->Click());
  // The row counts as hidden from the start of the slide, not from its end.
  EXPECT_FALSE(row.IsVisible());
  r.w.loop.Step(row.AnimationDuraiton / 2);
  // The slide is even, so half the duration puts the row midway between its two positions.
  const engine::Vector2 half{(row.VisiblePos.x + row.InvisiblePos.x) / 2, (row.VisiblePos.y + row.InvisiblePos.y) / 2};
  EXPECT_NEAR(rect.anchoredPosition.y, half.y, 0.01f);
  // Neither call may restart or reverse the running slide. If one did, the remaining half of the
  // duration would not bring the row exactly to InvisiblePos.
  row.SlideOut();  // pressing hide again while sliding
  row.SlideIn();
  EXPECT_NEAR(rect.anchoredPosition.y, half.y, 0.01f);
  r.w.loop.Step(row.AnimationDuraiton / 2);
  EXPECT_EQ(rect.anchoredPosition, row.InvisiblePos);
  EXPECT_FALSE(row.IsVisible());
  EXPECT_TRUE(row.UIButton_Show->gameObject().activeSelf());
  ASSERT_TRUE(row.UIButton_Show->Click());
  // Twice the time needed: the row must stop at VisiblePos and not run past it.
  r.w.loop.Steps(2, row.AnimationDuraiton);
  EXPECT_EQ(rect.anchoredPosition, row.VisiblePos);
  EXPECT_TRUE(row.IsVisible());
}

TEST(PlayZoneRadarTest, AProgressBarEndsOnTimeAndAMoveClosesItWithoutCompleting) {
  HudReplay r;
  UIProgressBar& bar = r.bar();
  const struct {
    float offset;
    // With a 3 s bar and no offset, the bar is still up after 31 frames and gone after one more.
    // An offset of 1 s counts as time already spent, which takes ten frames off and leaves 21.
    int framesToEnd;  // of 0.1 s: the frame whose time passes the duration
  } runs[] = {{0, 31}, {1, 21}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.offset);
    r.zone().ShowProgressBar(run.offset, 3, "Đang đào");
    std::vector<std::int32_t> seen;
    // Bound again after each showing, as the bar does not keep the handler of an earlier run; the
    // last check of this test relies on that.
    bar.ProgressChanged = [&seen](std::int32_t v) { seen.push_back(v); };
    r.w.loop.Steps(run.framesToEnd, 0.1f);
    EXPECT_TRUE(r.zone().IsProgressBarVisible());
    r.w.loop.Step(0.1f);
    EXPECT_FALSE(r.zone().IsProgressBarVisible());
    ASSERT_FALSE(seen.empty());
    if (run.offset > 0) {
      // One second of three is 33.3 percent, reported as the whole number 33.
      EXPECT_EQ(seen.front(), 33) << "a third in at once";
    }
    EXPECT_EQ(seen.back(), 100);
  }

  r.zone().ShowProgressBar(3, "Đang đào");
  int completed = 0;
  bar.Complete = [&completed] { ++completed; };
  r.w.loop.Steps(5, 0.1f);
  // The new position arrives 0.5 s into a 3 s bar, which closes it early.
  r.Receive(CMD_SPR_CHANGEPOS, "1:300:300:2");
  EXPECT_FALSE(r.zone().IsProgressBarVisible());
  // Four more seconds go well past the original end, so a completion that was only delayed would
  // show up in the count.
  r.w.loop.Steps(40, 0.1f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(bar.ProgressChanged);
}

// Everyone sees the grid cell, while the world position is shown only when gmauth is 1. Whole
// coordinates print without decimals, so {12, 7.5} reads 12,7.5.
TEST(PlayZoneRadarTest, TheRadarMapShowsTheCellAndForGameMastersTheWorldPosition) {
  for (const int gm : {0, 1}) {
    SCOPED_TRACE(gm);
    RadarReplay r;
    // Set before the radar map is made again, so that the new map is built with this authority.
    r.w.role->set_gmauth(gm);
    r.zone().InitRadarMap();  // the old one goes first
    r.w.Step();
    // Taken only after InitRadarMap, since a reference from before would point at the map that was
    // replaced.
    UIRadarMap& radar = r.radar();
    EXPECT_EQ(radar.MapName(), r.zone().UIRadarMap.Get()->MapName());
    radar.SetLeaderPosition({12, 7.5f});
    EXPECT_EQ(radar.UIText_Position->text(), "12,7.5");
    EXPECT_EQ(radar.UIText_WorldPosition->gameObject().activeSelf(), gm == 1);
    std::shared_ptr<GSprite> leader = r.w.scene().GetLeader();
    ASSERT_TRUE(leader);
    if (gm == 1) {
      EXPECT_EQ(radar.UIText_WorldPosition->text(), fmt::format("{0},{1}", leader->PosX(), leader->PosY()));
    }
  }

  // The leader's move reaches the radar as its grid cell.
  RadarReplay r;
  GScene& scene = r.w.scene();
  ASSERT_TRUE(scene.EnableChangMap && scene.CurrentMapData);
  r.Receive(CMD_SPR_CHANGEPOS, "1:700:300:2");
  const GMapData& map = *scene.CurrentMapData;
  // The division is done on integers before the cast, so the radar gets a whole cell: with a grid
  // 32 wide, 700 / 32 would give 21, not 21.875.
  EXPECT_EQ(r.radar().LeaderPosition(),
            (engine::Vector2{static_cast<float>(700 / map.GridSizeX), static_cast<float>(300 / map.GridSizeY)}));
}

TEST(PlayZoneRadarTest, AMapWithoutMiniMapMasksTheRadarAndRefusesTheMapWindow) {
  RadarReplay r;
  UIRadarMap& radar = r.radar();
  int opened = 0;
  // A counter takes the place of the real handler, so the test sees whether the button asks for
  // the window without opening one.
  radar.GoToLocalMap = [&opened] { ++opened; };
  // Both totals run on through the two rows. The first press is refused and told once; the second
  // opens and adds no notice, so told stays at 1.
  const struct {
    bool miniMap;
    bool masked;
    int opened;
    std::size_t told;
  } cases[] = {{false, true, 0, 1}, {true, false, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.miniMap);
    r.OnMap(777, c.miniMap);
    r.zone().OnEnterGame();
    EXPECT_EQ(radar.UIImage_MiniMapMask->activeSelf(), c.masked);
    ASSERT_TRUE(radar.UIButton_OpenMap->Click());
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(r.Notifications().size(), c.told);
  }
  EXPECT_EQ(r.Notifications().front(), "Ở đây không được sử dụng bản đồ khu vực!");

  // The slide out and back, the buttons swapping; a press while sliding does nothing.
  ASSERT_TRUE(radar.UIButton_Hide->Click());
  EXPECT_FALSE(radar.UIButton_Show->Click());
  // Two steps of the whole duration, so the slide has ended and the buttons have swapped when they
  // are checked.
  r.w.loop.Steps(2, radar.AnimationDuration);
  EXPECT_EQ(radar.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition, radar.InvisiblePosition);
  EXPECT_FALSE(radar.UIButton_Hide->gameObject().activeSelf());
  ASSERT_TRUE(radar.UIButton_Show->Click());
  r.w.loop.Steps(2, radar.AnimationDuration);
  EXPECT_EQ(radar.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition, radar.VisiblePosition);
  EXPECT_TRUE(radar.UIButton_Hide->gameObject().activeSelf());
}

// Each refused row fails for one reason only. The first uses a good medicine with no life left,
// and the other two have life but an item that is unknown or of no use.
TEST(PlayZoneRadarTest, AQuickMedicineIsUsedOnlyWhenTheLeaderMayAndTheItemCanBe) {
  RadarReplay r;
  RoleData& role = *r.w.role;
  const struct {
    const char* what;
    int goodsID;
    std::int64_t hp;
    // Null marks a row that must be accepted, with exactly one use request sent.
    const char* told;
  } cases[] = {
      {"held (no life)", kRadarLifePotion, 0, "Trong trạng thái bị khống chế không thể sử dụng vật phẩm!"},
      {"no template", 424242, 100, "Vật phẩm bị lỗi, hãy thông báo với hỗ trợ để được xử lý!"},
      {"a sword", kRadarSword, 100, "Vật phẩm này không thể sử dụng được!"},
      {"a medicine", kRadarLifePotion, 100, nullptr},
      {"a script item", kRadarScroll, 100, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    role.set_currenthp(c.hp);
    r.w.sent.clear();
    // The item is handed to UseMedicine directly and is not put in the bag by this test.
    auto item = std::make_shared<GoodsData>();
    item->set_id(55);
    item->set_goodsid(c.goodsID);
    r.radar().UseMedicine(item);
    if (c.told) {
      EXPECT_TRUE(r.w.sent.empty());
      EXPECT_EQ(r.Notifications().back(), c.told);
    } else {
      EXPECT_EQ(r.w.SentOf(CMD_SPR_USEGOODS).size(), 1u);
    }
  }
}

TEST(PlayZoneRadarTest, TheChooserListsEachUsableTemplateOnceAndTheChoiceIsSavedOnce) {
  RadarReplay r;
  RoleData& role = *r.w.role;
  // Stack 1 cannot be used and stack 4 repeats the template of stack 2, so the chooser is left
  // with stacks 2, 3 and 5: index 0 is the mana medicine, 1 the life medicine and 2 the script
  // item.
  RadarCarry(role, 1, kRadarSword, 1);
  RadarCarry(role, 2, kRadarManaPotion, 3);
  RadarCarry(role, 3, kRadarLifePotion, 2).set_binding(1);
  RadarCarry(role, 4, kRadarManaPotion, 4);
  RadarCarry(role, 5, kRadarScroll, 1);
  UIRadarMap_QuickMedicineBox& box = r.box();
  UISelectItem& chooser = *box.UISelectItem;
  // A tap on an empty slot, or a long press, opens the chooser.
  UIHoverableObject& hold = *r.slot(Medicine::MP).gameObject().GetComponent<UIHoverableObject>();
  // The pointer goes down and is not released, so the second that follows is a long press.
  hold.PointerDown();
  r.Seconds(1);
  ASSERT_TRUE(chooser.gameObject().activeSelf());
  EXPECT_EQ(chooser.Title(), "Chọn vật phẩm sử dụng nhanh");
  std::vector<int> listed;
  for (const auto& item : chooser.Shown()) listed.push_back(item->id());
  EXPECT_EQ(listed, (std::vector<int>{2, 3, 5})) << "first stack of each usable template, in order";
  r.w.Step();
  EXPECT_EQ(chooser.UIList_Items->transform().children().size(), 3u);

  r.w.sent.clear();
  chooser.Choose(0);
  EXPECT_FALSE(chooser.gameObject().activeSelf());
  EXPECT_EQ(r.shown(Medicine::MP), kRadarManaPotion);
  // The slot counts every stack of the template, not just the one chosen: 3 + 4.
  EXPECT_EQ(r.count(Medicine::MP), 7);
  EXPECT_EQ(RBAutoAttackSetting::AutoConfig.qickitemconfig().quickkeyslot2(), kRadarManaPotion);
  // The first choice would be saved 5 s after it was made. The second comes at 3 s and starts the
  // wait again, so nothing is sent at 7.9 s and one record with both slots is out by 8.1 s.
  r.Seconds(3);
  box.TapSlot(Medicine::HP);  // empty: the chooser again
  ASSERT_TRUE(chooser.gameObject().activeSelf());
  chooser.Choose(1);
  // The slot carries the binding of the stack that was chosen, here stack 3.
  EXPECT_EQ(r.slot(Medicine::HP).Data()->binding(), 1);
  r.Seconds(4.9f);
  EXPECT_TRUE(RadarSavedSlots(r.w).empty()) << "the second choice put the save off";
  r.Seconds(0.2f);
  using SlotPairs = std::vector<std::pair<int, int>>;
  EXPECT_EQ(RadarSavedSlots(r.w), (SlotPairs{{kRadarLifePotion, kRadarManaPotion}}));
  // What is sent is also what the role keeps, so the local settings and the server's agree.
  EXPECT_EQ(r.w.SentOf(CMD_RB_C2G_SAVEAUTOSETTINGS)[0].payload, r.w.role->autosettings());
  // Longer than another full wait, to show that the save is not repeated.
  r.Seconds(6);
  EXPECT_EQ(RadarSavedSlots(r.w).size(), 1u);

  // A tap uses the first item of the slot's template; one it no longer finds is told.
  r.w.sent.clear();
  box.TapSlot(Medicine::MP);
  ASSERT_EQ(r.w.SentOf(CMD_SPR_USEGOODS).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_SPR_USEGOODS)[0].payload, std::string("\x08\x01\x10\x02", 4));
}

// Follows the slots as the bag changes beneath them. The box looks at the bag about once a second,
// so each change is followed by a second of frames before the counts are read. A drop in the count
// plays the effect, a rise does not, and a count of zero empties the slot and puts off a save by 5
// s.
TEST(PlayZoneRadarTest, TheCountRoutineFollowsTheBag) {
  RadarReplay r;
  RoleData& role = *r.w.role;
  // The configuration is static and the box reads it on its own; writing the templates here fills
  // the slots without the chooser.
  QickItemConfig& stored = *RBAutoAttackSetting::AutoConfig.mutable_qickitemconfig();
  RadarCarry(role, 1, kRadarLifePotion, 2);
  RadarCarry(role, 2, kRadarLifePotion, 1);
  RadarCarry(role, 3, kRadarManaPotion, 1);
  stored.set_quickkeyslot1(kRadarLifePotion);
  stored.set_quickkeyslot2(kRadarManaPotion);
  r.Seconds(1.1f);
  ASSERT_EQ(r.shown(Medicine::HP), kRadarLifePotion);
  // Stacks of 2 and 1 add up to 3; filling the slot for the first time is not a use and plays no
  // effect.
  EXPECT_EQ(r.count(Medicine::HP), 3);
  EXPECT_FALSE(r.effect(Medicine::HP));

  // One of several used: the count drops and the effect plays once.
  role.mutable_goodsdatalist(0)->set_gcount(1);
  r.Seconds(1);
  EXPECT_EQ(r.count(Medicine::HP), 2);
  EXPECT_TRUE(r.effect(Medicine::HP));
  // Switched off by hand, so that the passes of the next two seconds would be caught if they
  // played it again for the same drop.
  r.slot(Medicine::HP).UIAnimatedImage_UseItemSuccessfully->gameObject().SetActive(false);
  r.Seconds(2);
  EXPECT_FALSE(r.effect(Medicine::HP));
  // A pick-up: more, without the effect.
  RadarCarry(role, 4, kRadarLifePotion, 5);
  r.Seconds(1);
  EXPECT_EQ(r.count(Medicine::HP), 7);
  EXPECT_FALSE(r.effect(Medicine::HP));

  // The last mana medicine used: the slot empties within a second, the save comes 5 s later, once.
  r.w.sent.clear();
  role.mutable_goodsdatalist()->RemoveLast();  // the pick-up
  role.mutable_goodsdatalist()->RemoveLast();  // the mana medicine
  // Stops at the frame in which the slot empties, so the 5 s wait is measured from there: nothing
  // at 4.9 s, the save by 5.1 s.
  for (int frame = 0; frame < 21 && r.shown(Medicine::MP) != -1; ++frame) r.w.Step();
  EXPECT_EQ(r.shown(Medicine::MP), -1);
  EXPECT_EQ(stored.quickkeyslot2(), -1);
  EXPECT_EQ(r.count(Medicine::HP), 2);
  r.Seconds(4.9f);
  EXPECT_TRUE(RadarSavedSlots(r.w).empty());
  r.Seconds(0.2f);
  using SlotPairs = std::vector<std::pair<int, int>>;
  // Only the emptied slot turns to -1; the life medicine keeps its place in the same record.
  EXPECT_EQ(RadarSavedSlots(r.w), (SlotPairs{{kRadarLifePotion, -1}}));
  r.Seconds(8);
  EXPECT_EQ(RadarSavedSlots(r.w).size(), 1u);
  EXPECT_FALSE(r.effect(Medicine::MP));

  // A stored template the role does not carry is taken, found empty and forgotten in one pass.
  stored.set_quickkeyslot2(kRadarScroll);
  r.Seconds(1);
  EXPECT_EQ(r.shown(Medicine::MP), -1);
  EXPECT_EQ(stored.quickkeyslot2(), -1);
  EXPECT_TRUE(r.box().SavePending());

  // Stacks whose sum passes 32 bits: the largest count, not a wrapped one that would empty the slot.
  RadarCarry(role, 5, kRadarManaPotion, std::numeric_limits<std::int32_t>::max());
  RadarCarry(role, 6, kRadarManaPotion, std::numeric_limits<std::int32_t>::max());
  stored.set_quickkeyslot2(kRadarManaPotion);
  r.Seconds(1);
  EXPECT_EQ(r.count(Medicine::MP), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(stored.quickkeyslot2(), kRadarManaPotion);
}

TEST(PlayZoneRadarTest, ATapOnASlotWhoseItemsAreGoneTellsIt) {
  RadarReplay r;
  RoleData& role = *r.w.role;
  RadarCarry(role, 8, kRadarLifePotion, 1);
  // The slot gets a copy of the bag's record, so clearing the bag below does not leave it with a
  // dead item.
  r.box().ChooseItem(Medicine::HP, std::make_shared<GoodsData>(role.goodsdatalist(0)));
  // No frame is run after this, so the count routine has no chance to empty the slot and the tap
  // still finds an item in it.
  role.clear_goodsdatalist();
  r.w.sent.clear();
  // Down and up with no time between them make a tap, not the long press that opens the chooser.
  r.slot(Medicine::HP).gameObject().GetComponent<UIHoverableObject>()->PointerDown();
  r.slot(Medicine::HP).gameObject().GetComponent<UIHoverableObject>()->PointerUp();
  EXPECT_TRUE(r.w.sent.empty());
  EXPECT_EQ(r.Notifications().back(), "Không tìm thấy vật phẩm.");
  // A choice without a template changes nothing.
  auto unknown = std::make_shared<GoodsData>();
  unknown->set_goodsid(424242);
  // This id has no template, so the choice is dropped and the slot stays empty.
  r.box().ChooseItem(Medicine::MP, unknown);
  EXPECT_EQ(r.shown(Medicine::MP), -1);
}

}  // namespace
}  // namespace game
