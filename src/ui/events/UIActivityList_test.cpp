/*
 * Tests the activity list, its rows and the Tống Kim sign-up window through the play zone that
 * opens them. The tests fill the global Loader tables and shift the server clock first, then open
 * the window, because the list reads both when it starts. After that they press the real toggles
 * and buttons, step the world and compare the texts, marks, sent commands and notifications.
 * ActivityListReplay serves the tests that need only the HUD, while ActivityJoinWorld adds a map
 * with NPCs for the leader to walk to.
 */
#include "ui/events/UIActivityList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/MonsterDataXML.h"
#include "engine/Button.h"
#include "engine/Toggle.h"
#include "net/MyDateTime.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/Point.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UIActivityTongKim.h"
#include "ui/hud/UITopFunctionButtons.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/InputTestSupport.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Local milliseconds from the year 1 (the server clock's form) of a date and time.
std::int64_t ActivityClockAt(int y, unsigned m, unsigned d, int hour, int minute) {
  // The date is counted as if it were UTC, so the machine's time zone does not shift the local
  // time asked for.
  const std::chrono::sys_days day{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
  const std::int64_t unixMillis =
      std::chrono::duration_cast<std::chrono::milliseconds>(day.time_since_epoch()).count() +
      (hour * 60LL + minute) * 60'000LL;
  // The 719,162 days from the start of the year 1 to 1970, at 86,400,000 ms each.
  return unixMillis + 62'135'596'800'000LL;
}

// Moves the server clock to that local time.
void SetActivityServerClock(std::int64_t localMillis) {
  // Ticks are 100 ns long, so 10,000 of them make a millisecond. Only the difference is stored, so
  // the server clock keeps running during a test.
  RBGlobal::LastDiffTimeToServer = localMillis - MyDateTime::NowTicks() / 10'000;
}

// Fields other than these three keep their defaults; a test sets the ones it is about.
ActivityXML ActivityOf(int id, std::string name, std::vector<std::int32_t> days) {
  ActivityXML a;
  a.ID = id;
  a.ActivityName = std::move(name);
  a.DayOfWeek = std::move(days);
  return a;
}

// Reads the names from the labels, not from the stored data, so it also proves that the rows were
// drawn.
std::vector<std::string> ActivityNames(const UIActivityList& list) {
  std::vector<std::string> names;
  for (UIActivityList_ActivityInfo* row : list.Rows()) names.push_back(row->UIText_ActivityName->text());
  return names;
}

// Gives null for a name that is not showing. The tests use the result at once, so the row has to
// be listed.
UIActivityList_ActivityInfo* ActivityRow(const UIActivityList& list, const std::string& name) {
  for (UIActivityList_ActivityInfo* row : list.Rows())
    if (row->UIText_ActivityName->text() == name) return row;
  return nullptr;
}

// Which of the join button and the three marks show: join, running, ended, not open.
std::vector<bool> ActivityStateShown(const UIActivityList_ActivityInfo& row) {
  return {row.UIButton_Join->gameObject().activeSelf(), row.UIMark_Opening->activeSelf(),
          row.UIMark_Ended->activeSelf(), row.UIMark_Unopened->activeSelf()};
}

// The templates are registered before a window is opened. Open steps the world before it returns,
// so the list has already chosen its day when a test looks at it.
struct ActivityListReplay : testing::HudReplay {
  ActivityListReplay() { RegisterEventTemplates(); }
  UIActivityList& Open() {
    zone().OpenActivityList();
    w.Step(2);
    return *zone().UIActivityList.Get();
  }
};

// Goes from a Sunday through shorter days and back to Sunday, which makes the list hide rows and
// need them again.
TEST(UIActivityListTest, TheServersDayIsChosenAndEachDayListsItsActivitiesInTheCataloguesOrder) {
  ActivityListReplay r;
  Loader::Activities.Set(1, ActivityOf(1, "Đầu tuần", {2, 4}));
  Loader::Activities.Set(2, ActivityOf(2, "Chủ nhật A", {8}));
  Loader::Activities.Set(3, ActivityOf(3, "Mọi ngày", {2, 3, 4, 5, 6, 7, 8}));
  Loader::Activities.Set(4, ActivityOf(4, "Chủ nhật B", {8}));
  SetActivityServerClock(ActivityClockAt(2027, 1, 3, 10, 0));  // a Sunday
  // Checks the first minute of a Monday and the last minute of a Saturday, where an error in the
  // day count would show.
  EXPECT_EQ(UIActivityList::DayNumberOf(ActivityClockAt(2027, 1, 4, 0, 0)), 2) << "Monday";
  EXPECT_EQ(UIActivityList::DayNumberOf(ActivityClockAt(2027, 1, 9, 23, 59)), 7) << "Saturday";

  UIActivityList& list = r.Open();
  EXPECT_EQ(list.SelectedDay(), 8);
  // Activity 1 runs on days 2 and 4 only, so Sunday lists 2, 3 and 4, in the order of their ids.
  EXPECT_EQ(ActivityNames(list), (std::vector<std::string>{"Chủ nhật A", "Mọi ngày", "Chủ nhật B"}));

  struct Case {
    int toggle;  // index of the day toggle pressed
    std::vector<std::string> listed;
  } cases[] = {
      {0, {"Đầu tuần", "Mọi ngày"}},  // Monday
      {1, {"Mọi ngày"}},              // Tuesday
      {2, {"Đầu tuần", "Mọi ngày"}},  // Wednesday
      {6, {"Chủ nhật A", "Mọi ngày", "Chủ nhật B"}},
  };
  for (const Case& c : cases) {
    // The press goes to the engine toggle inside the sprite, so the list learns of the day through
    // OnSelected as it does in play.
    ASSERT_TRUE(list.UI_DayOfWeek[c.toggle].UIToggle->UIToggle->Click());
    r.w.Step();
    EXPECT_EQ(list.SelectedDay(), list.UI_DayOfWeek[c.toggle].Day);
    EXPECT_EQ(ActivityNames(list), c.listed) << "day " << list.UI_DayOfWeek[c.toggle].Day;
  }
  // Rows hidden by a shorter day are shown again, not made anew.
  std::size_t made = 0;
  // Counts the children of the list and not Rows(), which would leave out hidden rows. The five
  // draws show 3, 2, 1, 2 and 3 rows, and the three made for the first Sunday must serve them all.
  for (engine::Transform* child : list.UITransform_ActivityList->transform().children())
    if (!child->gameObject().destroyed()) ++made;
  EXPECT_EQ(made, 3u);
}

// Four activities on one Sunday, one for each state, are checked side by side; then the first row
// is used again for an activity with less to show.
TEST(UIActivityListTest, ARowShowsItsRewardsLevelTimesAndExactlyOneStateMark) {
  ActivityListReplay r;
  // One level below the first activity's 50 and equal to the second's 49, so both sides of the
  // level check are covered.
  r.w.role->set_level(49);
  ItemData sword;
  sword.ItemID = 100;
  sword.Name = "Kiếm";
  Loader::Items.Set(100, sword);
  const auto at = [](int hour, int minute) { return ActivityXML::ActivityTime{hour, minute}; };
  ActivityXML joinable = ActivityOf(1, "Có thể", {8});
  joinable.LevelJoin = 50;
  joinable.ItemReward = {100, 999};  // 999 is not in the catalogue
  // Out of order on purpose: at 10:29 the 8:00 start is past, and of the rest only the nearest
  // two, 10:30 and 12:00, are expected in the text.
  joinable.Time = {at(10, 30), at(20, 0), at(12, 0), at(8, 0)};
  ActivityXML running = ActivityOf(2, "Đang chạy", {8});
  running.LevelJoin = 49;
  // Started under eight minutes before the clock set below and is expected to be running, while
  // the 10:10 start of the next activity is expected to have ended.
  running.Time = {at(10, 22)};
  ActivityXML ended = ActivityOf(3, "Đã hết", {8});
  ended.Time = {at(10, 10)};
  ActivityXML closed = ActivityOf(4, "Chưa mở", {8});
  // Has no start time; the state set here is what makes it show as not open.
  closed.State = ActivityState::NOTOPEN;
  for (const ActivityXML& a : {joinable, running, ended, closed}) Loader::Activities.Set(a.ID, a);
  // Just before 10:30, so that the clock running on during the test stays in that minute.
  SetActivityServerClock(ActivityClockAt(2027, 1, 3, 10, 29) + 59'900);

  UIActivityList& list = r.Open();
  ASSERT_EQ(list.Rows().size(), 4u);
  UIActivityList_ActivityInfo& first = *ActivityRow(list, "Có thể");
  EXPECT_EQ(first.UIText_ActivityLevel->text(), "<color=red>Yêu cầu cấp 50</color>") << "level 49 of 50";
  EXPECT_EQ(ActivityRow(list, "Đang chạy")->UIText_ActivityLevel->text(), "Yêu cầu cấp 49");
  EXPECT_EQ(first.UIText_ActivityTime->text(), "10:30, 12:00");
  ASSERT_EQ(first.Rewards().size(), 1u) << "the unknown item is left out";
  EXPECT_EQ(first.Rewards()[0]->Data()->goodsid(), 100);

  EXPECT_EQ(ActivityStateShown(first), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(ActivityStateShown(*ActivityRow(list, "Đang chạy")), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(ActivityStateShown(*ActivityRow(list, "Đã hết")), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(ActivityStateShown(*ActivityRow(list, "Chưa mở")), (std::vector<bool>{false, false, false, true}));

  // A row used again for another activity keeps nothing of the first.
  ASSERT_TRUE(list.UI_DayOfWeek[0].UIToggle->UIToggle->Click());
  r.w.Step();
  EXPECT_TRUE(list.Rows().empty());
  // Replaces activity 1 by one without rewards or times. The list reads the catalogue anew at each
  // draw, so the change shows once Sunday is chosen again.
  Loader::Activities.Set(1, ActivityOf(1, "Có thể", {8}));
  ASSERT_TRUE(list.UI_DayOfWeek[6].UIToggle->UIToggle->Click());
  r.w.Step();
  EXPECT_TRUE(ActivityRow(list, "Có thể")->Rewards().empty());
  EXPECT_EQ(ActivityRow(list, "Có thể")->UIText_ActivityTime->text(), "");
}

// The leader's map 5 with NPC 7 at (200, 100), known to the server as NPC 3.
struct ActivityJoinWorld : ::testing::Test, testing::InputWorld {
  ActivityJoinWorld() {
    RegisterEventTemplates();
    scene->MapCode = 5;
    leader->RoleData->set_mapcode(5);
    // Both NPCs have a place to walk to, but only NPC 7 gets a sprite below, so arriving at NPC 8
    // finds nobody.
    map->NpcListByID = GMapData::PointsByID{{7, Point(200, 100)}, {8, Point(220, 100)}};
    MonsterDataXML npc;
    npc.ID = 7;
    npc.Name = "Lão Trương";
    Loader::ListMonsters.Set(7, npc);
    auto sprite = std::make_shared<GSprite>();
    sprite->SetBaseID(static_cast<int>(GScene::kNPCBaseID + 3));
    // The server's number is the role id less kNPCBaseID, here 3, while StaticID below carries the
    // catalogue's 7. The two differ so that a test can tell which one was sent.
    sprite->RoleID = GScene::kNPCBaseID + 3;
    sprite->SetSpriteType(GSpriteTypes::NPC);
    sprite->MonsterData = std::make_shared<MonsterData>();
    engine::SceneObject* object = loop.scene().CreateObject("ActivityNpc");
    object->AddComponent<Monster>()->StaticID = 7;
    sprite->SetRole2D(object);
    sprite->Start();
    sprite->SetCoordinate(Point(200, 100));
    npcSprite = sprite;
    // A Sunday, which is why Join gives its activity day 8.
    SetActivityServerClock(ActivityClockAt(2027, 1, 3, 10, 0));
  }
  // The Loader tables are global, so they are emptied to keep this test's entries out of the next
  // one.
  ~ActivityJoinWorld() override { Loader::Reset(); }
  PlayZone& zone() const { return *PlayZone::GlobalPlayZone(); }
  // Opens the list with one activity of today and presses its join button.
  void Join(int npcID, std::string tips) {
    ActivityXML a = ActivityOf(1, "Hoạt động", {8});
    a.MapCode = 5;
    a.NPCID = npcID;
    a.MsgTips = std::move(tips);
    Loader::Activities.Set(1, a);
    // Closes the list first, so that it is opened anew and starts with the activity just set.
    zone().CloseActivityList();
    zone().OpenActivityList();
    Step(0.05f);
    Step(0.05f);
    UIActivityList* list = zone().UIActivityList.Get();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Rows().size(), 1u);
    ASSERT_TRUE(list->Rows()[0]->UIButton_Join->Click());
  }
  // Waits for at most 40 steps of 0.05, two seconds in all, so a leader who never stops cannot
  // hang the test. The step after the loop leaves room for what happens on arrival.
  void Arrive() {
    for (int i = 0; i < 40 && leader->IsMoving; ++i) Step(0.05f);
    Step(0.05f);
  }
  std::shared_ptr<GSprite> npcSprite;
};

// Takes the ways a join can go in turn: a walk to an NPC in view, a walk to one that is not, the
// sign-up, and a plain tip.
TEST_F(ActivityJoinWorld, AJoinWalksToTheNpcAndTalksOrShowsTheTipOrOpensTheSignUp) {
  Join(7, "");
  EXPECT_EQ(std::count(sent.begin(), sent.end(), static_cast<int>(CMD_SPR_MOVE)), 1);
  EXPECT_TRUE(npcClicks.empty()) << "not before arriving";
  zone().CloseActivityList();  // the arrival needs no row
  Arrive();
  // The click carries the server's number 3, not the catalogue's 7.
  EXPECT_EQ(npcClicks, (std::vector<std::int64_t>{3}));

  // NPC 8 has its place on the map but is not in view.
  Join(8, "");
  Arrive();
  // Still the one click from NPC 7; the second arrival adds a notification instead.
  EXPECT_EQ(npcClicks.size(), 1u);
  EXPECT_EQ(Notifications().back(), "Không tìm thấy NPC tương ứng!");

  // Counted after both walks, so the check at the end covers the three joins with a tip, though
  // they name NPC 7 as well.
  const std::size_t moves = sentMoves.size();
  Join(7, "Tống Kim");
  EXPECT_TRUE(zone().UIActivityTongKim.IsOpen());
  ::game::UIActivityTongKim* signUp = zone().UIActivityTongKim.Get();
  Join(7, "Tống Kim");
  EXPECT_EQ(zone().UIActivityTongKim.Get(), signUp) << "an open sign-up is left as it is";

  Join(7, "Hãy đến gặp Lễ Quan");
  EXPECT_EQ(Notifications().back(), "Hãy đến gặp Lễ Quan");
  EXPECT_EQ(sentMoves.size(), moves) << "a tip walks nowhere";
}

TEST(UIActivityTongKimTest, TheStatusOpensTheSignUpOnceAndRefreshesIt) {
  ActivityListReplay r;
  // The first argument tells whether the message may open the window, the second whether signing
  // up is possible; the other fields stay the same, so changes in the window come from these two.
  const auto status = [](int first, int canSignUp) {
    return testing::Rec("SpriteChat", {{"TimeBaoDanh", "20:00 - 20:30"},
                              {"TimeTongBaoDanh", "30 phút"},
                              {"SoLuongPheT", 12},
                              {"SoLuongPheK", 9},
                              {"DanhDauLanDau", first},
                              {"CoDangBDK", "Đang báo danh"},
                              {"ChoBaoDanhK", canSignUp}});
  };
  // Fetches the window at each call, so it must be open by then.
  const auto shown = [&r] {
    const ::game::UIActivityTongKim& w = *r.zone().UIActivityTongKim.Get();
    return std::vector<std::string>{w.Text_TimeBaoDanh->text(), w.Text_TongTimeBD->text(), w.Text_SLT->text(),
                                    w.Text_SLK->text(), w.Text_CoDangBDK->text()};
  };

  r.Receive(CMD_RB_GOITK, status(0, 1));
  EXPECT_FALSE(r.zone().UIActivityTongKim.IsOpen()) << "neither open nor asked to open";

  r.Receive(CMD_RB_GOITK, status(1, 1));
  ASSERT_TRUE(r.zone().UIActivityTongKim.IsOpen());
  EXPECT_EQ(shown(), (std::vector<std::string>{"20:00 - 20:30", "30 phút", "12", "9", "Đang báo danh"}));
  EXPECT_EQ(r.zone().UIActivityTongKim.Get()->SoLuongPheT, 12);

  // The window is already open, so it is refreshed although the message does not ask to open it.
  // Without a sign-up the sent counts 12 and 9 give way to zeros and the time and status lines to
  // fixed texts; only the total time is kept.
  r.Receive(CMD_RB_GOITK, status(0, 0));
  EXPECT_EQ(shown(), (std::vector<std::string>{"Hiện không thể báo danh", "30 phút", "0", "0", "Không có trận báo danh"}));
  EXPECT_EQ(r.zone().UIActivityTongKim.Get()->TimeBaoDanhTxt, "Hiện không thể báo danh");

  // A sign-up window without its status line says so in the time line.
  ::game::UIActivityTongKim& window = *r.zone().UIActivityTongKim.Get();
  window.Text_CoDangBDK.Reset();
  window.Refresh("20:00", "30 phút", 1, 2, "Đang báo danh");
  EXPECT_EQ(window.Text_TimeBaoDanh->text(), "<color=#FFFFCC>Hiện không có Chiến Trường</color>");

  // The sign-up button asks with an empty text; the reply closes the window.
  r.w.Step();
  // Drops what was sent before, so that the count below covers this press alone.
  r.w.sent.clear();
  ASSERT_TRUE(window.UIButton_BaoDanh->Click());
  ASSERT_EQ(r.w.SentOf(CMD_RB_GBAODANHTK).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_RB_GBAODANHTK)[0].payload, "");
  r.Receive(CMD_RB_GBAODANHTK, "");
  EXPECT_FALSE(r.zone().UIActivityTongKim.IsOpen());

  // The server opens it by name too.
  r.Receive(CMD_RB_G2C_OPEN_UI, testing::Rec("G2C_OpenUI", {{"UIName", "UIActivityTongKim"}}));
  EXPECT_TRUE(r.zone().UIActivityTongKim.IsOpen());
}

// Follows the list from the button of the top bar to its own close button; the second press must
// find the same list and not build another.
TEST(UIActivityListTest, TheTopBarsButtonOpensTheListOnceAndItsCloseButtonClosesIt) {
  ActivityListReplay r;
  ::game::UITopFunctionButtons* bar = r.zone().UITopFunctionButtons.Get();
  ASSERT_TRUE(bar);
  bar->OpenActivityList();
  UIActivityList* list = r.zone().UIActivityList.Get();
  ASSERT_TRUE(list);
  bar->OpenActivityList();
  EXPECT_EQ(r.zone().UIActivityList.Get(), list);
  // Lets the list's Start run, which subscribes the close button, before it is pressed.
  r.w.Step();
  ASSERT_TRUE(list->UIButton_Close->Click());
  EXPECT_FALSE(r.zone().UIActivityList.IsOpen());
}

}  // namespace
}  // namespace game
