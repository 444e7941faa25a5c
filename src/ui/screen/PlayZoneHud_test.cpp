/*
 * Checks how the game screen builds its head-up display and wires the parts to the game. The first
 * tests watch the canvas, the radar map and the order of events at the start of play. Those after
 * them press the parts' buttons or call their callbacks, then compare notices, sent commands and
 * shared state such as Global::Data and RBAutoFightManager with a table of cases. Most use
 * HudReplay, which has the display ready; the test of its creation starts from a plain Replay to
 * see the parts being made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/SkillData.h"
#include "engine/JoyStick.h"
#include "engine/RectTransform.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIHoverableObject.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIJoyStick.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIPetPart.h"
#include "ui/hud/UIRadarMap.h"
#include "ui/hud/UIShortcutNPCTalk.h"
#include "ui/hud/UISkillBar.h"
#include "ui/hud/UISpecialChatBox.h"
#include "ui/hud/UISpecialEventButtons.h"
#include "ui/hud/UIStreakKillNotification.h"
#include "ui/hud/UITopFunctionButtons.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using Layer = CanvasManager::Layer;
using Made = std::pair<std::string, Layer>;

// Expected names come from the same map table the game loads, so no map name is written into the
// tests. An unknown code gives an empty string, which a comparison could match by accident, so a
// test that leans on it first asserts that it isn't empty.
std::string MapNameOf(int mapCode) {
  const Config::Map* map = Loader::Maps.Find(mapCode);
  return map ? map->Name : std::string();
}

TEST(PlayZoneHudTest, EnteringMakesEveryPartOnceOnItsLayerInOrder) {
  // A plain Replay, since HudReplay makes the parts in its constructor, before anything could
  // subscribe. Canvas and templates must both be in place before EnterGame.
  Replay r;
  r.WithCanvas();
  RegisterHudTemplates();
  std::vector<Made> made;
  r.canvas->WindowAdded.Subscribe(
      [&](std::string_view name, Layer layer) { made.emplace_back(std::string(name), layer); });
  PlayZone& zone = *r.w.zone;
  zone.EnterGame();

  // Compared as a whole: a part that is missing, made twice, out of turn or on another layer fails
  // the test. A new part has to be entered at its place in this order.
  const std::vector<Made> expected = {
      {"MainGame/MainUI/UIJoyStick", Layer::Main},
      {"MainGame/MainUI/UITextAutoFindPath", Layer::UnderLayer},
      {"MainGame/MainUI/UITextAutoAttack", Layer::UnderLayer},
      {"MainGame/MainUI/UIProgressBar", Layer::OnTop},
      {"MainGame/MainUI/UIBottomBar", Layer::Main},
      {"MainGame/MainUI/UITopFunctionButtons", Layer::Main},
      {"MainGame/MainUI/UIShortcutNPCTalk", Layer::Main},
      {"MainGame/MainUI/UIPetPart", Layer::Main},
      {"MainGame/MainUI/UIPetFace", Layer::Main},
      {"MainGame/MainUI/UIRolePart", Layer::Main},
      {"MainGame/MainUI/UIOtherRoleFace", Layer::Main},
      {"MainGame/MainUI/UIMonsterFace", Layer::Main},
      {"MainGame/MainUI/UIBrowseOtherRoleInfo", Layer::Main},
      {"MainGame/MainUI/UIChatBoxMini", Layer::Main},
      {"MainGame/MainUI/UISpecialChatBox", Layer::Main},
      {"MainGame/MainUI/UIMiniTaskAndTeamFrame", Layer::Main},
      {"MainGame/MainUI/UINearbyEnemyPlayer", Layer::Dynamic},
      {"MainGame/MainUI/UINearbyPlayers", Layer::Dynamic},
      {"MainGame/MainUI/UIEventBroadboardMini", Layer::Main},
      {"MainGame/MainUI/UIStreakKillNotification", Layer::Main},
      {"MainGame/SpecialEvents/UISpecialEventButtons", Layer::Main},
      {"MainGame/MainUI/UIRadarMap", Layer::Main},
  };
  EXPECT_EQ(made, expected);

  // Pointers to the common base let parts of different types share one loop. The ASSERT stops at a
  // part that was never made, before it is dereferenced.
  for (const HudPart* hidden : std::initializer_list<const HudPart*>{
           zone.UINearbyPlayer.Get(), zone.UIEventBroadboardMini.Get(), zone.UIStreakKillNotification.Get(),
           zone.UISpecialChatBox.Get()}) {
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->Visible()) << hidden->gameObject().name();
  }
  for (const HudPart* shown : std::initializer_list<const HudPart*>{
           zone.UIRadarMap.Get(), zone.UIJoyStick.Get(), zone.UIBottomBar.Get(), zone.UITopFunctionButtons.Get(),
           zone.UIShortcutNPCTalk.Get(), zone.UIPetPart.Get(), zone.UIChatBoxMini.Get(),
           zone.UIMiniTaskAndTeamFrame.Get(), zone.UINearbyEnemyPlayer.Get(), zone.UISpecialEventButtons.Get()}) {
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->Visible()) << shown->gameObject().name();
  }
  ASSERT_TRUE(zone.JoyStick);
  // Compares addresses, not states: a second stick component would look alike but never follow the
  // player's finger.
  EXPECT_EQ(zone.JoyStick.get(), zone.UIJoyStick.Get()->gameObject().GetComponent<engine::JoyStick>())
      << "the scene samples the display's stick";
  // The radar map comes last in the list above and still bears the name of map 5, so it must be
  // made before the map finishes loading.
  EXPECT_EQ(zone.UIRadarMap.Get()->MapName(), MapNameOf(5)) << "the radar map is there when the map loads";
}

TEST(PlayZoneHudTest, TheRadarMapTakesTheLoadedMapsName) {
  {
    // A screen with no canvas has to survive loading a map. The block ends this replay before the
    // next one is built.
    Replay bare;
    bare.w.zone->LoadScene(5, 10, 10, 0);  // no radar map: nothing to name
  }
  HudReplay r;
  r.zone().InitRadarMap();
  UIRadarMap& radar = *r.zone().UIRadarMap.Get();
  // A stale name, so that the first case proves the name is written and not merely left in place.
  radar.SetMapName("cũ");
  const std::string namPhong = MapNameOf(5);
  ASSERT_FALSE(namPhong.empty());
  const struct {
    int mapCode;
    // Map 5 replaces the stale name. The other two codes are not in the table, so the name set by
    // the first case has to stay through both.
    std::string name;
  } cases[] = {{5, namPhong}, {987654, namPhong}, {-1, namPhong}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mapCode);
    r.zone().LoadScene(c.mapCode, 10, 10, 0);
    EXPECT_EQ(radar.MapName(), c.name) << "an unknown map leaves the name";
    ASSERT_TRUE(radar.UIText_MapName);
    EXPECT_EQ(radar.UIText_MapName->text(), c.name);
  }
}

TEST(PlayZoneHudTest, PlayStartRefreshesTheDisplayAndStopsTheFightBeforeEnteringTheMap) {
  HudReplay r;
  r.zone().InitRadarMap();
  r.zone().LoadScene(5, 10, 10, 0);
  UIRadarMap& radar = *r.zone().UIRadarMap.Get();
  radar.SetMapName("cũ");
  RBAutoFightManager::IsAutoFighting = true;
  // A snapshot taken while the packet goes out. The defaults are the failing values, so a packet
  // that never comes can't pass for a good one.
  struct {
    bool seen = false;
    bool fighting = true;
    std::string name;
  } atEnter;
  // The replay's own observer is kept and still called for each packet, so its handling goes on as
  // before while this test listens in.
  std::function<void(const TCPOutPacket&)> keep = TCPGame::PacketObserver;
  TCPGame::PacketObserver = [&](const TCPOutPacket& p) {
    // Only a look at the moment of sending shows the order. Checked after Receive, a fight stopped
    // too late or a name set too late would seem right.
    if (p.PacketCmdID == Cmd(CMD_SPR_ENTERMAP)) atEnter = {true, RBAutoFightManager::IsAutoFighting, radar.MapName()};
    keep(p);
  };
  r.Receive(CMD_PLAY_GAME, "1");
  // Put back before the first ASSERT, which may leave the test early: the lambda refers to locals
  // that are gone after that.
  TCPGame::PacketObserver = keep;
  ASSERT_TRUE(atEnter.seen);
  EXPECT_FALSE(atEnter.fighting);
  EXPECT_EQ(atEnter.name, MapNameOf(5));
}

TEST(PlayZoneHudTest, ThePortraitSwitchesTheBottomBarAndTheBarTogglesTheNearbyPlayers) {
  HudReplay r;
  UIBottomBar& bar = *r.zone().UIBottomBar.Get();
  UIRolePart& panel = *r.zone().UIRolePart.Get();
  // Calling an empty std::function throws, so the wiring is asserted before the callbacks are
  // used.
  ASSERT_TRUE(panel.RoleFaceSelected);
  UISkillBar& skillBar = *bar._UISkillBar;
  ASSERT_TRUE(skillBar.RoleFaceSelected);
  // Which half stands at its place on show.
  const auto on = [](const HudPart& half, engine::Vector2 shown) {
    // Each half has a resting height stored in the bar, and a half that has slid away stands at
    // another one. Comparing y therefore tells which half is in place.
    return half.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y == shown.y;
  };
  const auto controls = [&] { return on(*bar._UIControlButtons, bar.UIControlButton_InitOffset); };
  const auto skills = [&] { return on(skillBar, bar.UISkillBar_InitOffset); };
  EXPECT_FALSE(controls());
  EXPECT_TRUE(skills());
  // Both portraits, the role panel's and the skill bar's, have to drive the same switch, so the
  // round trip is made once for each.
  for (const std::function<void(bool)>& portrait : {panel.RoleFaceSelected, skillBar.RoleFaceSelected}) {
    portrait(true);
    EXPECT_TRUE(bar.Sliding());
    // The slide takes several frames; the places are read only after ten, when it is over.
    r.w.Step(10);
    EXPECT_TRUE(controls());
    EXPECT_FALSE(skills());
    portrait(false);
    r.w.Step(10);
    EXPECT_FALSE(controls());
    EXPECT_TRUE(skills());
  }

  const UINearbyPlayer& list = *r.zone().UINearbyPlayer.Get();
  const UIMiniTaskAndTeamFrame& tasks = *r.zone().UIMiniTaskAndTeamFrame.Get();
  const UIEventBroadboardMini& board = *r.zone().UIEventBroadboardMini.Get();
  ASSERT_TRUE(bar.UIButton_NearbyPlayer);
  // The flag decides what returns when the list is hidden: the task frame when false, the event
  // board when true. While the list shows, both are out of sight.
  for (bool eventBoard : {false, true}) {
    SCOPED_TRACE(eventBoard);
    Global::Data->ShowUIMiniEventBroadboard = eventBoard;
    bar.UIButton_NearbyPlayer->Click();
    EXPECT_TRUE(list.Visible());
    EXPECT_FALSE(tasks.Visible());
    EXPECT_FALSE(board.Visible());
    bar.UIButton_NearbyPlayer->Click();
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(tasks.Visible(), !eventBoard);
    EXPECT_EQ(board.Visible(), eventBoard);
    EXPECT_TRUE(r.zone().UINearbyPlayer.IsOpen()) << "hidden, not closed";
  }
}

// The leader on the map with a learnt lightness skill, riding nothing, its bar shown.
struct SkillBarBindingReplay : HudReplay {
  // The packets of loading are cleared, so SentCmds holds just what the pressed button sent.
  SkillBarBindingReplay() {
    w.LoadMap();
    w.Step(3);
    w.sent.clear();
  }
  UISkillBar& Bar() const { return *w.zone->UIBottomBar.Get()->_UISkillBar; }
  // Base level and bonus are stored apart, which lets a case give a skill of level 0 with a bonus
  // of 3. That still counts as not learnt.
  void Learn(int skillID, int level, int bonus) const {
    SkillData& s = *w.role->add_skilldatalist();
    s.set_skillid(skillID);
    s.set_skilllevel(level);
    s.set_bonuslevel(bonus);
  }
  // Only the place worn is set. The mount cases tell a horse from other gear by it: 10 passes as a
  // horse and 3 does not.
  void Wear(int position) const { w.role->add_goodsdatalist()->set_using_(position); }
  std::vector<int> SentCmds() const {
    std::vector<int> cmds;
    for (const Sent& s : w.sent) cmds.push_back(s.cmd);
    return cmds;
  }
};

TEST(PlayZoneHudTest, JumpSitAndMountRefuseWithTheirNoticeAndSendNothing) {
  struct Case {
    const char* what;
    std::function<void(SkillBarBindingReplay&)> setUp;
    // A pointer to the member, so the table can name a button before any replay or bar exists. It
    // is bound to the real bar in the loop.
    std::function<void()> UISkillBar::*button;
    std::vector<std::string> notices;
    std::vector<int> sent;
  } cases[] = {
      {"jump unlearnt", [](SkillBarBindingReplay&) {}, &UISkillBar::JumpClicked, {"Bạn chưa học kỹ năng khinh công!"}, {}},
      {"jump of level 0 with a bonus", [](SkillBarBindingReplay& r) { r.Learn(10, 0, 3); }, &UISkillBar::JumpClicked,
       {"Bạn chưa học kỹ năng khinh công!"}, {}},
      {"jump", [](SkillBarBindingReplay& r) { r.Learn(10, 1, 0); }, &UISkillBar::JumpClicked, {},
       {Cmd(CMD_RB_C2G_USESKILL)}},
      {"sit riding", [](SkillBarBindingReplay& r) { r.w.role->set_isriding(true); }, &UISkillBar::SitClicked,
       {"Đang trong trạng thái cưỡi, không thể thực hiện ngồi!"}, {}},
      {"sit in a stall", [](SkillBarBindingReplay&) { Global::Data->StallDataItem.emplace(); }, &UISkillBar::SitClicked, {},
       {}},
      {"sit", [](SkillBarBindingReplay&) {}, &UISkillBar::SitClicked, {}, {Cmd(CMD_RB_C2G_CHANGEACTION)}},
      {"mount without a horse", [](SkillBarBindingReplay& r) { r.Wear(3); }, &UISkillBar::ToggleMountClicked,
       {"Bạn chưa trang bị ngựa cưỡi!"}, {}},
      {"mount", [](SkillBarBindingReplay& r) { r.Wear(10); }, &UISkillBar::ToggleMountClicked, {},
       {Cmd(CMD_RB_TOGGLE_HORSE_STATE)}},
      {"mount while dead", [](SkillBarBindingReplay& r) {
         // The horse is worn first, so the refusal must come from the death and not from a missing
         // horse.
         r.Wear(10);
         Global::Data->Leader()->DoDeath();
       },
       &UISkillBar::ToggleMountClicked, {"Bạn đang bị khống chế, không thể thay đổi trạng thái cưỡi!"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new replay for each case, so skills, worn goods and the riding state of one case don't
    // leak into the next.
    SkillBarBindingReplay r;
    c.setUp(r);
    // Notices may already be there from loading or from the set-up. Only those after this count
    // are compared.
    const std::size_t before = r.Notifications().size();
    std::function<void()> press = r.Bar().*c.button;
    ASSERT_TRUE(press);
    press();
    const std::vector<std::string> all = r.Notifications();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.notices);
    EXPECT_EQ(r.SentCmds(), c.sent);
  }
}

TEST(PlayZoneHudTest, TheAutomaticPlayButtonsStopTheirOwnFightAndStartTheOtherOne) {
  struct Case {
    // Two columns of state before the press, the button pressed, then the result. Farm on and farm
    // pressed stops the fight; PK on and farm pressed moves it to monsters; with both on, farm
    // wins when pressed.
    bool farm, pk;  // the bar's two states
    bool pressFarm;
    // onMonsters counts only while a fight runs. In rows where fighting is false its value is not
    // compared with the mode.
    bool fighting, onMonsters;
  } cases[] = {
      {false, false, true, true, true},   {true, false, true, false, true},  {false, true, true, true, true},
      {true, true, true, true, true},     {false, false, false, true, false}, {false, true, false, false, false},
      {true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.farm << c.pk << " farm pressed " << c.pressFarm);
    SkillBarBindingReplay r;
    // Settings and the hand attack, so that the fight that starts keeps running.
    RBAutoAttackSetting::AutoConfig.mutable_autotrainconfig();
    // Calling the mutable accessor is enough: in protobuf it makes the sub-message present, even
    // with nothing set in it.
    RBAutoAttackSetting::AutoConfig.mutable_autopkconfig();
    SkillDataEx hand;
    hand.ID = RBGlobal::NewbieHandAttackSkill;
    Loader::Skills.Set(hand.ID, std::move(hand));
    UISkillBar& bar = r.Bar();
    bar.SetAutoFarmEnable(c.farm);
    bar.SetAutoPKEnable(c.pk);
    EXPECT_EQ(bar.UIImage_AutoFarm->SpriteName, c.farm ? bar.AutoFarmSprite_Enable : bar.AutoFarmSprite_Disable);
    // The manager's state is made to agree with the bar's buttons, as it would if the fight had
    // been started from them.
    RBAutoFightManager::IsAutoFighting = c.farm || c.pk;
    RBAutoAttackSetting::IsTrainMode = !c.pk;
    // A path and a quest are left running on purpose, so the last two checks show that a press
    // ends both, whether it starts a fight or stops one.
    AutoPathManager::Instance()->currentPaths = std::vector<std::int32_t>{1};
    AutoQuest::Instance()->TaskDbID = 1;
    (c.pressFarm ? bar.UIButton_AutoFarm : bar.UIButton_AutoPK)->Click();
    EXPECT_EQ(RBAutoFightManager::IsAutoFighting, c.fighting);
    if (c.fighting) {
      EXPECT_EQ(RBAutoAttackSetting::IsTrainMode, c.onMonsters);
    }
    // The running fight's button alone is on.
    EXPECT_EQ(bar.AutoFarmEnable(), c.fighting && c.onMonsters);
    EXPECT_EQ(bar.AutoPKEnable(), c.fighting && !c.onMonsters);
    EXPECT_FALSE(AutoPathManager::Instance()->IsAutoPathing());
    EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
  }
}

TEST(PlayZoneHudTest, TheSkillBarsOtherButtonsReachTheirActions) {
  SkillBarBindingReplay r;
  UISkillBar& bar = r.Bar();
  bar.UIToggle_LockJoyStickMove->Click();
  EXPECT_TRUE(Global::Data->LockJoyStickMove);
  bar.UIToggle_LockJoyStickMove->Click();
  EXPECT_FALSE(Global::Data->LockJoyStickMove);
  const std::vector<std::string> notices = r.Notifications();
  // Guards the arithmetic below: end() - 2 is only valid with two notices at least. Earlier ones
  // are ignored, and the two toggles must give the last two, on before off.
  ASSERT_GE(notices.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(notices.end() - 2, notices.end()),
            (std::vector<std::string>{"Mở chức năng dùng JoyStick chỉ đổi hướng nhân vật.",
                                      "Tắt chức năng dùng JoyStick chỉ đổi hướng nhân vật."}));

  bar.UIHintButton_RoleAttributes->UIButton->Click();
  // Nothing was cleared since the fixture was built, so this also shows that the two toggle clicks
  // sent no packet.
  EXPECT_EQ(r.SentCmds().size(), 1u) << "the role attributes are asked for";
  int opened = 0;
  // Replaces the screen's callback with a counter, so the press is counted without opening a
  // window.
  bar.OpenAutoSetting = [&] { ++opened; };
  bar.UIHoverable_AutoPK->PointerDown();
  // Holds the button for 0.6 seconds, long enough to be a long press. The count is read after
  // release, so a second call on release would show.
  r.w.loop.Steps(6, 0.1f);
  bar.UIHoverable_AutoPK->PointerUp();
  EXPECT_EQ(opened, 1) << "a long press opens the settings";
}

TEST(PlayZoneHudTest, TheTopButtonsAskTheServerForTheirWindows) {
  HudReplay r;
  UITopFunctionButtons& buttons = *r.zone().UITopFunctionButtons.Get();
  const struct {
    // A reference to the part's own callback, not a copy, so the table tests what the screen
    // wired. The part has to outlive the table.
    const std::function<void()>& event;
    int cmd;
    const char* payload;
  } cases[] = {
      {buttons.OpenTokenShop, 50043, ""},     {buttons.OpenSeashellCircle, 50072, "0:-1"},
      {buttons.OpenLuckyCircle, 50154, "0"},  {buttons.OpenPlayerPray, 50135, "0"},
      {buttons.OpenTopRanking, 50175, ""},    {buttons.OpenDauGia, 50181, ""},
  };
  for (const auto& c : cases) {
    // Cleared for each button, so the one packet expected below is its own.
    r.w.sent.clear();
    ASSERT_TRUE(c.event) << c.cmd;
    c.event();
    ASSERT_EQ(r.w.sent.size(), 1u) << c.cmd;
    EXPECT_EQ(r.w.sent[0].cmd, c.cmd);
    EXPECT_EQ(r.w.sent[0].payload, c.payload) << c.cmd;
  }
}

}  // namespace
}  // namespace game
