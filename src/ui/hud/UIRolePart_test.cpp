/*
 * Drives the HUD's role panel inside a replayed game screen and checks what the player would see
 * and what is sent to the server. Each test builds its own RolePartScreen, which registers three
 * skills and gives short ways to the panel and its buff and ping parts. Some tests call the
 * panel's setters directly, others feed in server commands or click buttons and then read the
 * labels, sprites and sent packets. Game time moves just when a test steps the loop or the clock,
 * so countdowns and delays come out as exact numbers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Picture.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TestSupport.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UISliderText.h"
#include "ui/hud/UIRolePart.h"
#include "ui/hud/UIRolePart_BuffDetailBox.h"
#include "ui/hud/UIRolePart_BuffInfo.h"
#include "ui/hud/UIRolePart_BuffList.h"
#include "ui/hud/UIRolePart_PKSelectionBox.h"
#include "ui/hud/UIRolePart_PingInfo.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using testing::HudReplay;

constexpr int kRolePartBuff = 410;      // an ordinary buff skill
constexpr int kRolePartAura = 411;      // an aura
constexpr int kRolePartOtherBuff = 412;

// The game screen with its display, and the buff skills.
struct RolePartScreen : HudReplay {
  // The second buff reuses the first record with a new ID and Name, so both carry the same
  // FullDesc. The aura differs by IsArua, which is what hides its timer in the countdown test.
  RolePartScreen() {
    SkillDataEx buff;
    buff.ID = kRolePartBuff;
    buff.Name = "Hộ Thể";
    buff.FullDesc = "Tăng phòng thủ";
    Loader::Skills.Set(kRolePartBuff, buff);
    buff.ID = kRolePartOtherBuff;
    buff.Name = "Kim Chung";
    Loader::Skills.Set(kRolePartOtherBuff, buff);
    SkillDataEx aura;
    aura.ID = kRolePartAura;
    aura.Name = "Hào Quang";
    aura.IsArua = true;
    Loader::Skills.Set(kRolePartAura, aura);
  }
  UIRolePart& panel() const { return *zone().UIRolePart.Get(); }
  UIRolePart_BuffList& buffs() const { return *panel()._UIRolePart_BuffList; }
  UIRolePart_PingInfo& ping() const { return *panel()._UIRolePart_PingInfo; }
  // Frames are 0.05 s each, so waiting five of them for a buff rebuild also uses up 0.25 s of
  // every running buff.
  void Frames(int n) { w.loop.Steps(n, 0.05f); }
  // Whole seconds of game time, a frame each.
  void Seconds(int n) { w.loop.Steps(n, 1.0f); }
  // A buff of the leader that started `agoMs` before now.
  static BufferData Buff(int id, std::int64_t secsMs, std::int64_t agoMs = 0) {
    // The start is taken from the server's clock and the length is in milliseconds; the tests pass
    // -1 for a buff without end. The value 3 is what later shows as the buff's level.
    BufferData b;
    b.set_bufferid(id);
    b.set_starttime(RBGlobal::GetServerTime() - agoMs);
    b.set_buffersecs(secsMs);
    b.set_bufferval(3);
    return b;
  }
  // Null when the list has no buff with this id, so callers that expect one must have added it
  // first.
  UIRolePart_BuffInfo* Entry(int id) const {
    auto it = buffs().Buffs.find(id);
    return it == buffs().Buffs.end() ? nullptr : it->second.second.get();
  }
  // The entries standing under the list, not being destroyed.
  std::size_t LiveEntries() const {
    // Destroyed objects can still be among the children, so counting children alone would include
    // entries that are on their way out.
    std::size_t n = 0;
    for (engine::Transform* child : buffs().UITransform_List->transform().children()) {
      if (!child->gameObject().destroyed()) ++n;
    }
    return n;
  }
  // A missing entry and an inactive timer both give "<hidden>", so that result alone does not
  // prove the buff is in the list. An endless buff gives an empty text instead.
  std::string Timer(int id) const {
    UIRolePart_BuffInfo* entry = Entry(id);
    return entry && entry->UIText_Timer->gameObject().activeSelf() ? entry->UIText_Timer->text() : "<hidden>";
  }
};

// The cases run in order on one panel and lean on each other: the one with maximum 0 expects the
// drawing left by the case before it.
TEST(UIRolePartTest, TheBarsAndTheExperienceDrawTheirValuesAndAZeroMaximumLeavesThem) {
  RolePartScreen r;
  UIRolePart& p = r.panel();
  EXPECT_EQ(p.UIText_ExpPercent->text(), "0%");
  struct Case {
    const char* what;
    std::int64_t value, max;
    float fill;
    const char* text;
  } cases[] = {
      {"a quarter", 50, 200, 0.25f, "50/200"},
      {"maximum 0 leaves the last drawing", 10, 0, 0.25f, "50/200"},
      {"above the maximum fills the bar", 12, 8, 1, "12/8"},
      {"below zero empties it", -3, 8, 0, "-3/8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With a maximum of 0 a setter leaves the drawing alone, so clearing the maximums first makes
    // the last call of each bar the one that draws. Otherwise setting 10 while the old maximum of
    // 200 still stood would draw "10/200", and the second case could not find "50/200" kept.
    p.SetHPMax(0);
    p.SetMPMax(0);
    p.SetVitalityMax(0);
    p.SetHP(c.value);
    p.SetHPMax(c.max);
    p.SetMP(static_cast<std::int32_t>(c.value));
    p.SetMPMax(static_cast<std::int32_t>(c.max));
    p.SetVitality(static_cast<std::int32_t>(c.value));
    p.SetVitalityMax(static_cast<std::int32_t>(c.max));
    for (const auto& [fill, text] : {std::pair{p.UISlider_HP, p.UIText_HP}, std::pair{p.UISlider_MP, p.UIText_MP},
                                     std::pair{p.UISlider_Vitality, p.UIText_Vitality}}) {
      // The fill is held between 0 and 1 while the text is not: 12 of 8 fills the bar but still
      // reads "12/8".
      EXPECT_FLOAT_EQ(fill->fillAmount, c.fill);
      EXPECT_EQ(text->text(), c.text);
    }
  }

  // Halves round to the even neighbour: 1/8 is 12.5% and reads 12%, 3/8 is 37.5% and reads 38%,
  // 9/8 is 112.5% and reads 112% with a full bar. The last row has maximum 0 and so repeats the
  // 38% of the row before.
  const struct {
    std::int64_t exp, max;
    const char* percent;
    float fill;
  } exp[] = {{1, 8, "12%", 0.125f}, {9, 8, "112%", 1}, {3, 8, "38%", 0.375f}, {5, 0, "38%", 0.375f}};
  for (const auto& c : exp) {
    SCOPED_TRACE(c.exp);
    p.SetExpMax(0);
    p.SetExp(c.exp);
    p.SetExpMax(c.max);
    EXPECT_EQ(p.UIText_ExpPercent->text(), c.percent);
    EXPECT_FLOAT_EQ(p.UISlider_Exp->fillAmount, c.fill);
  }
  EXPECT_NE(r.w.log.Text("Log").find("percentRounded:38"), std::string::npos);
}

TEST(UIRolePartTest, NameLevelAndElementAreDrawnFromTheRole) {
  RolePartScreen r;
  // Four pixels at four bytes each make the 16 bytes.
  auto picture = std::make_shared<engine::Picture>("elements", 2, 2, std::vector<std::uint8_t>(16, 255));
  ElementData fire;
  fire.ElementType = static_cast<Enum::Elemental>(4);
  fire.NormalSprite = std::make_shared<engine::Sprite>("fire", picture, engine::PixelRect{0, 0, 2, 2}, 0.5f, 0.5f);
  Loader::Elements.Set(fire.ElementType, fire);
  FactionXML sect;
  sect.ID = 3;
  sect.Elemental = fire.ElementType;
  Loader::Factions.Set(3, sect);
  FactionXML none;  // a record without an id stands for no sect
  none.Elemental = fire.ElementType;
  Loader::Factions.Set(9, none);

  r.w.role->set_level(57);
  r.w.role->set_factionid(3);
  r.w.role->set_experience(3);
  r.w.role->set_maxexperience(8);
  // The role was changed after the screen was built, so the panel is closed and InitPlayerSelfInfo
  // makes a new one that reads the level, sect and experience just set.
  r.zone().UIRolePart.Close();
  r.zone().InitPlayerSelfInfo();
  UIRolePart& p = r.panel();
  EXPECT_EQ(p.RoleName(), "Tôi");
  EXPECT_EQ(p.UIText_ExpPercent->text(), "38%");
  const engine::Image& icon = *p.UIImage_Element;
  EXPECT_TRUE(icon.gameObject().activeSelf());
  EXPECT_EQ(icon.sprite.get(), fire.NormalSprite.get());
  // Sect 9 is registered but its record has no ID, and sect 77 is not registered at all. Both must
  // hide the icon, even though the record under 9 names an element that has a sprite.
  for (int faction : {9, 77}) {
    p.SetFactionID(faction);
    EXPECT_FALSE(icon.gameObject().activeSelf()) << faction;
  }

  // The labels could hold the right text and still not be drawn, so a frame is run and its draw
  // list searched. Items outside the panel are skipped, because the same name or number elsewhere
  // on the screen would otherwise satisfy the check.
  r.w.loop.Step(0.05f);
  bool name = false, level = false;
  const engine::DrawList drawn = engine::DrawList::Capture(r.w.loop.scene());
  for (const engine::DrawItem& item : drawn.items()) {
    if (item.object.find("/UIRolePart/") == std::string::npos) continue;
    name = name || item.text == "Tôi";
    level = level || item.text == "57";
  }
  EXPECT_TRUE(name);
  EXPECT_TRUE(level);
}

TEST(UIRolePartTest, ThePKButtonShowsTheModeOrPeaceAndTheBoxAsksTheServer) {
  RolePartScreen r;
  UIRolePart& p = r.panel();
  UIButtonSprite& button = *p.UIButton_PKMode;
  // Joins both sprite names so that one comparison shows the button looks the same enabled and
  // disabled.
  const auto look = [&] { return button._NormalSpriteName + "|" + button._DisabledSpriteName; };
  const engine::Image& face = *button.gameObject().GetComponent<engine::Image>();
  // Modes 99 and -1 have no sprite of their own and fall back to the one for peace, which is also
  // what mode 5 shows.
  const struct {
    int mode;
    const char* sprite;
  } cases[] = {{3, "pk_all"}, {5, "pk_peace"}, {6, "pk_server"}, {99, "pk_peace"}, {-1, "pk_peace"}};
  for (const auto& c : cases) {
    p.SetPKMode(c.mode);
    EXPECT_EQ(look(), std::string(c.sprite) + "|" + c.sprite) << c.mode;
  }
  p.SetPKMode(3);
  EXPECT_EQ(face.color, p.UI_PKModeSprites[3].Color);
  // Emptying the table takes away the fallback as well. The button then keeps the look drawn for
  // mode 3, while PKMode() still moves on to 1.
  p.UI_PKModeSprites.clear();
  p.SetPKMode(1);
  EXPECT_EQ(look(), "pk_all|pk_all") << "neither entry: nothing changes";
  EXPECT_EQ(p.PKMode(), 1);

  UIRolePart_PKSelectionBox& box = *p._UIRolePart_PKSelectionBox;
  EXPECT_FALSE(box.Visible());
  r.w.loop.Step(0.05f);
  ASSERT_TRUE(button.UIButton->Click());
  EXPECT_TRUE(box.Visible());
  // Cleared so that the size check below counts just what the choice in the box sends.
  r.w.sent.clear();
  ASSERT_TRUE(box.UIButton_Moral->Click());
  EXPECT_FALSE(box.Visible());
  ASSERT_EQ(r.w.sent.size(), 1u);
  EXPECT_EQ(r.w.sent[0].cmd, testing::Cmd(TCPGameServerCmds::CMD_SPR_CHGPKMODE));
  // The role's id comes first, then the mode asked for. The panel's own mode stays at 1 until the
  // server answers, as the next check shows.
  EXPECT_EQ(r.w.sent[0].payload, "1:4");
  EXPECT_EQ(p.PKMode(), 1) << "the button waits for the server";
}

// The first field of both commands is a role id: mode 3 for role 1 is taken over, mode 2 for role
// 7 is ignored. In the experience command "1:12:3:8" the rest is level 12, experience 3 and
// maximum 8, hence 38%.
TEST(UIRolePartTest, TheServersPKModeAndExperienceReachThePanel) {
  RolePartScreen r;
  r.w.LoadMap();
  UIRolePart& p = r.panel();
  r.Receive(TCPGameServerCmds::CMD_SPR_CHGPKMODE, "1:3:0");
  EXPECT_EQ(p.PKMode(), 3);
  EXPECT_EQ(p.UIButton_PKMode->_NormalSpriteName, "pk_all");
  r.Receive(TCPGameServerCmds::CMD_SPR_CHGPKMODE, "7:2:0");
  EXPECT_EQ(p.PKMode(), 3) << "another role's mode";

  r.Receive(TCPGameServerCmds::CMD_SPR_EXPCHANGE, "1:12:3:8");
  EXPECT_EQ(p.Exp(), 3);
  EXPECT_EQ(p.ExpMax(), 8);
  EXPECT_EQ(p.RoleLevel(), 12);
  EXPECT_EQ(p.UIText_ExpPercent->text(), "38%");
  EXPECT_EQ(p.UIText_RoleLevel->text(), "12");
}

TEST(UIRolePartTest, ThePingLineIsColouredByTheDelayAndShowsTheLocalClock) {
  RolePartScreen r;
  // POSIX zone strings count hours west of UTC, so "ICT-7" means seven hours ahead and 02:07 UTC
  // reads 09:07.
  engine::ScopedTimeZone zone("ICT-7");
  // 2024-03-05 02:07:02 UTC, 09:07 local.
  r.w.loop.clock().SetWall(engine::WallTime(std::chrono::seconds(1709604422)));
  UIRolePart_PingInfo& ping = r.ping();
  const engine::Label& line = *ping.UIText;
  // Splits 0xRRGGBB into channels from 0 to 1; 0xfac60d gives 250, 198 and 13 over 255. The shift
  // binds tighter than the mask, so the green term needs no brackets.
  const auto colour = [](unsigned rgb) {
    return engine::Color{static_cast<float>(rgb >> 16) / 255.0f, static_cast<float>(rgb >> 8 & 0xff) / 255.0f,
                         static_cast<float>(rgb & 0xff) / 255.0f, 1};
  };
  // The rows sit on both sides of each limit: up to 300 ms is green, 301 to 800 amber, from 801
  // red. A delay of zero or below is shown as 20 ms.
  const struct {
    std::int64_t stampAfterSend;
    const char* text;
    unsigned rgb;
  } cases[] = {
      {300, "Ping: 300ms | FPS: 0.0 | 09:07", 0x17e43e}, {301, "Ping: 301ms | FPS: 0.0 | 09:07", 0xfac60d},
      {800, "Ping: 800ms | FPS: 0.0 | 09:07", 0xfac60d}, {801, "Ping: 801ms | FPS: 0.0 | 09:07", 0xff0000},
      {-5, "Ping: 20ms | FPS: 0.0 | 09:07", 0x17e43e},   {0, "Ping: 20ms | FPS: 0.0 | 09:07", 0x17e43e},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stampAfterSend);
    // SendPing notes the send time and starts the wait. The reply's arrival is faked by setting
    // the shared LastReceivePingTick relative to that time, after which ReceivePing works out the
    // delay and ends the wait.
    ping.SendPing();
    EXPECT_TRUE(ping.state);
    UIRolePart_PingInfo::LastReceivePingTick = ping.sendTick + c.stampAfterSend;
    ping.ReceivePing();
    EXPECT_FALSE(ping.state);
    EXPECT_EQ(line.text(), c.text);
    EXPECT_EQ(line.color, colour(c.rgb));
  }

  // No reply: 9999 in red from 10 seconds on, until one comes.
  ping.SendPing();
  // 99 steps of 0.1 s stop at 9.9 s, just short of the limit; the two further steps below reach
  // 10.1 s.
  r.w.loop.Steps(99, 0.1f);
  EXPECT_EQ(line.text(), "Ping: 20ms | FPS: 0.0 | 09:07") << "9.9 s";
  // Moving the wall clock by a minute shows that the line is redrawn with the current time, not
  // merely given a new delay.
  r.w.loop.clock().SetWall(engine::WallTime(std::chrono::seconds(1709604422 + 60)));
  r.w.loop.Steps(2, 0.1f);
  EXPECT_EQ(line.text(), "Ping: 9999ms | FPS: 0.0 | 09:08");
  EXPECT_EQ(line.color, colour(0xff0000));
  // Giving up on the display does not end the wait, so a late reply can still be taken.
  EXPECT_TRUE(ping.state);

  // The battery shows the device's charge; a device that does not tell leaves the slider.
  UISliderText& battery = *ping.UISlider_Battery;
  // The charge is cut, not rounded: 0.459 is 45.9% and shows as 45. The slider is refreshed by
  // ReceivePing, hence the call after each change.
  engine::Application::Current()->batteryLevel = 0.459f;
  ping.ReceivePing();
  EXPECT_EQ(battery.Value(), 45);
  EXPECT_EQ(battery.UIText->text(), "45%");
  engine::Application::Current()->batteryLevel = -1;
  ping.ReceivePing();
  EXPECT_EQ(battery.Value(), 45);
}

TEST(UIRolePartTest, APingReplyThroughTheRouterShowsTheTimeSinceTheSend) {
  RolePartScreen r;
  r.w.LoadMap();
  r.w.sent.clear();
  r.w.scene().PingTimeTick();
  ASSERT_EQ(r.w.sent.size(), 1u);
  EXPECT_EQ(r.w.sent[0].cmd, testing::Cmd(TCPGameServerCmds::CMD_SPR_CHECK));
  EXPECT_TRUE(r.ping().state) << "the scene's ping starts the wait";
  // The clock is moved without running a frame, so the delay is exactly 120 ms.
  r.w.loop.clock().Advance(std::chrono::milliseconds(120));
  r.Receive(TCPGameServerCmds::CMD_SPR_CHECK, "1");
  EXPECT_FALSE(r.ping().state);
  EXPECT_EQ(r.ping().serviceRespondTick, 120);
  // rfind with position 0 tests the start of the text, which leaves out the frame rate and the
  // clock.
  EXPECT_EQ(r.ping().UIText->text().rfind("Ping: 120ms | FPS: ", 0), 0u) << r.ping().UIText->text();
}

TEST(UIRolePartTest, BuffsCountDownAndGoWhenTheirTimeIsOver) {
  RolePartScreen r;
  UIRolePart_BuffList& list = r.buffs();
  // The rebuild asked for here fires five frames later; six frames let it finish before the first
  // buff is added.
  list.RefreshDataList();
  r.Frames(6);

  list.AddBuff(RolePartScreen::Buff(kRolePartBuff, 5000));
  list.AddBuff(RolePartScreen::Buff(kRolePartAura, 3000));
  list.AddBuff(RolePartScreen::Buff(kRolePartOtherBuff, -1));
  list.AddBuff(RolePartScreen::Buff(999, 5000));  // not a skill: not shown
  EXPECT_EQ(list.Buffs.size(), 3u);
  EXPECT_EQ(r.LiveEntries(), 3u);
  EXPECT_EQ(list.Buffs[kRolePartBuff].first.Level, 3);
  EXPECT_EQ(list.Buffs[kRolePartBuff].first.Description, "Tăng phòng thủ");
  EXPECT_EQ(r.Timer(kRolePartBuff), "0:04") << "a second less than is left";
  EXPECT_EQ(r.Timer(kRolePartAura), "<hidden>");
  EXPECT_EQ(r.Timer(kRolePartOtherBuff), "") << "endless: no countdown";

  // The 5 s buff started at "0:04" and loses one per step, so three steps leave "0:01". The 3 s
  // aura runs out in the same steps.
  r.Seconds(3);
  EXPECT_EQ(r.Timer(kRolePartBuff), "0:01");
  EXPECT_FALSE(list.Buffs.contains(kRolePartAura)) << "the aura counted down unseen";
  // Renewed with 10 s left: the same entry counts again.
  UIRolePart_BuffInfo* before = r.Entry(kRolePartBuff);
  list.AddBuff(RolePartScreen::Buff(kRolePartBuff, 10000));
  EXPECT_EQ(r.Entry(kRolePartBuff), before);
  EXPECT_EQ(r.Timer(kRolePartBuff), "0:09");
  // After nine steps the 10 s buff has counted down to its last second and is still listed; the
  // tenth removes it.
  r.Seconds(9);
  EXPECT_TRUE(list.Buffs.contains(kRolePartBuff));
  r.Seconds(1);
  EXPECT_FALSE(list.Buffs.contains(kRolePartBuff));
  r.Seconds(100);
  EXPECT_TRUE(list.Buffs.contains(kRolePartOtherBuff)) << "endless stays until removed";
  // Called twice on purpose: removing a buff that is no longer there must do nothing.
  list.RemoveBuff(kRolePartOtherBuff);
  list.RemoveBuff(kRolePartOtherBuff);
  r.Frames(1);
  EXPECT_EQ(r.LiveEntries(), 0u);

  // Over 1.5 s ago: 0 s left, gone at once rather than endless.
  list.AddBuff(RolePartScreen::Buff(kRolePartBuff, 1000, 2500));
  EXPECT_FALSE(list.Buffs.contains(kRolePartBuff));
  r.Frames(1);
  EXPECT_EQ(r.LiveEntries(), 0u);
}

TEST(UIRolePartTest, ARebuildKeepsABuffAddedMeanwhileAndRenewsTheRolesBuffs) {
  RolePartScreen r;
  UIRolePart_BuffList& list = r.buffs();
  r.Frames(6);  // the panel's own rebuild is over
  list.AddBuff(RolePartScreen::Buff(kRolePartAura, 60000));
  *r.w.role->add_bufferdatalist() = RolePartScreen::Buff(kRolePartBuff, 60000);
  r.Frames(1);

  // The request empties the list at once, but the role's buffs are added five frames later. What
  // is added in between has to survive that second stage.
  list.RefreshDataList();
  EXPECT_TRUE(list.Buffs.empty());
  list.AddBuff(RolePartScreen::Buff(kRolePartOtherBuff, 60000));
  UIRolePart_BuffInfo* added = r.Entry(kRolePartOtherBuff);
  // Read when the rebuild fires, not when it was asked for.
  *r.w.role->add_bufferdatalist() = RolePartScreen::Buff(kRolePartOtherBuff, 30000);
  r.Frames(4);
  EXPECT_EQ(list.Buffs.size(), 1u) << "the role's buffs come five frames later";
  r.Frames(1);
  // The two are the role's own buffs. The aura was added to the list alone and never to the role,
  // so nothing brings it back.
  EXPECT_EQ(list.Buffs.size(), 2u);
  EXPECT_TRUE(list.Buffs.contains(kRolePartBuff));
  EXPECT_EQ(r.Entry(kRolePartOtherBuff), added) << "renewed, not made twice";
  EXPECT_EQ(list.Buffs[kRolePartOtherBuff].first.DurationSecond, 29) << "30 s, a quarter second ago";
  r.Frames(1);
  EXPECT_EQ(r.LiveEntries(), 2u) << "the aura's entry went with the rebuild";
}

TEST(UIRolePartTest, ABuffsIconOpensItsDetailsBesideIt) {
  RolePartScreen r;
  UIRolePart_BuffList& list = r.buffs();
  r.Frames(6);
  // Endless, so the entry cannot run out while the box is being looked at.
  list.AddBuff(RolePartScreen::Buff(kRolePartBuff, -1));
  r.Frames(2);
  UIRolePart_BuffDetailBox& box = *list._UIRolePart_BuffDetailBox;
  EXPECT_FALSE(box.Visible());
  UIRolePart_BuffInfo& entry = *r.Entry(kRolePartBuff);
  ASSERT_TRUE(entry.UIButton_Icon->Click());
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(box.UIText_BuffName->text(), "Hộ Thể");
  EXPECT_EQ(box.UIText_BuffLevel->text(), "3");
  EXPECT_EQ(box.UIText_BuffDetail->text(),
            RBGlobal::GetBuffAttributeDescription(list.Buffs[kRolePartBuff].first.RefObject));
  // The box's pivot lands on the icon's centre, moved by the offset.
  const engine::Rect icon = entry.gameObject().GetComponent<engine::RectTransform>()->screenRect();
  // The pivot is a fraction of the box's size: 0 would stand for its left edge and 0.5 for its
  // middle. Corner plus size times pivot therefore gives the pivot's place on the screen,
  // whichever pivot the template uses.
  const engine::RectTransform& rect = *box.gameObject().GetComponent<engine::RectTransform>();
  const engine::Rect shown = rect.screenRect();
  EXPECT_NEAR(shown.x + shown.width * rect.pivot.x, icon.x + icon.width / 2 + box.Offset.x, 0.01);
  EXPECT_NEAR(shown.y + shown.height * rect.pivot.y, icon.y + icon.height / 2 + box.Offset.y, 0.01);
  r.Frames(1);
  ASSERT_TRUE(box.UIButton_Close->Click());
  EXPECT_FALSE(box.Visible());
}

}  // namespace
}  // namespace game
