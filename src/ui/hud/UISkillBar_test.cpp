/*
 * Drives the skill bar, the bottom bar's slide and the joystick through a replayed game screen,
 * stepping its loop by fixed times instead of waiting. SkillBarReplay fills the skill catalogue
 * and the role's keys, shows the screen, then records casts in place of performing them. The tests
 * press buttons or call the bar, then compare the slots, the role's key strings and the requests
 * sent. Times are written as steps times seconds, so the checks sit just before and just after a
 * deadline.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Image.h"
#include "engine/JoyStick.h"
#include "engine/RectTransform.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIJoyStick.h"
#include "ui/hud/UISkillBar.h"
#include "ui/hud/UISkillBar_SkillButton.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using namespace game::testing;

constexpr int kSkillBarFirst = 300, kSkillBarSecond = 301, kSkillBarAura = 20;

// Adds bare entries with nothing but an id, which is enough for the bar to accept the skill as
// catalogued.
void SkillBarCatalogue(std::initializer_list<int> ids) {
  for (int id : ids) {
    SkillDataEx skill;
    skill.ID = id;
    Loader::Skills.Set(id, skill);
  }
}

// The game screen's bar, once it has been shown, its casts recorded.
struct SkillBarReplay : HudReplay {
  std::vector<std::pair<int, bool>> casts;
  // The order matters: catalogue and keys must be in place before the step that first shows the
  // bar. The click handler is set after that step so that it replaces the screen's own, and the
  // requests sent so far are dropped so that tests count just their own.
  explicit SkillBarReplay(const char* keys = "300|-1|-1|-1|-1|-1|-1|-1|-1|-1") {
    SkillBarCatalogue({kSkillBarFirst, kSkillBarSecond, kSkillBarAura});
    w.role->set_mainquickbarkeys(keys);
    w.Step();
    Bar().SkillButtonClicked = [this](int id, bool ignoreTarget) { casts.emplace_back(id, ignoreTarget); };
    w.sent.clear();
  }
  UISkillBar& Bar() const { return *w.zone->UIBottomBar.Get()->_UISkillBar; }
  UISkillBar_SkillButton& Button(int i) const { return *Bar().Buttons[static_cast<std::size_t>(i)]; }
  std::vector<std::string> Payloads(TCPGameServerCmds cmd) const {
    std::vector<std::string> payloads;
    for (const testing::Sent& s : w.SentOf(cmd)) payloads.push_back(s.payload);
    return payloads;
  }
};

// Each case gives the role's key string and the ten slots expected after a refresh. An unreadable
// key becomes -1 while "+5" reads as 5. With the sword worn, 5 in slot 0 and 4 in slot 6 both turn
// into 2; with bare hands 5 turns into 1.
TEST(UISkillBarTest, TheKeysAreParsedAndANewbieAttackBecomesTheWeaponsBasicAttack) {
  using Slots = std::array<int, 10>;
  constexpr int kSword = 7;
  struct Case {
    const char* what;
    const char* keys;
    bool handAttack;  // the bare-hand attack is catalogued
    bool sword;       // a sword is worn, whose basic attack is 2
    Slots slots;
  } cases[] = {
      {"a key that is no number", "300|x|-1|-1|-1|301|-1|-1|-1|+5", false, false, {300, -1, -1, -1, -1, 301, -1, -1, -1, 5}},
      {"a newbie attack, sword worn", "5|300|-1|-1|-1|-1|4|-1|-1|-1", true, true, {2, 300, -1, -1, -1, -1, 2, -1, -1, -1}},
      {"a newbie attack, bare hands", "5|-1|-1|-1|-1|-1|-1|-1|-1|-1", true, false, {1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"no bare-hand attack: kept", "5|-1|-1|-1|-1|-1|-1|-1|-1|-1", false, true, {5, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"an empty slot 0 takes it, slot 5 never", "-1|300|-1|-1|-1|-1|-1|-1|-1|-1", true, false, {1, 300, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"not ten keys: kept, from the first showing", "300|301", true, false, {1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"no keys at all", "", false, false, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkillBarReplay r(c.keys);
    if (c.handAttack) SkillBarCatalogue({1});
    if (c.sword) {
      ItemData sword;
      sword.Category = 12;
      Loader::Items.Set(kSword, sword);
      SkillDataEx basic;
      basic.ID = 2;
      // Equal to the sword's Category, which makes skill 2 the basic attack expected for that
      // weapon.
      basic.WeaponLimit = 12;
      Loader::Skills.Set(2, basic);
      GoodsData& worn = *r.w.role->add_goodsdatalist();
      worn.set_goodsid(kSword);
      worn.set_using_(3);
    }
    // The bar was already shown in the constructor, before the attacks and the sword existed, so
    // it has to read them again here.
    r.Bar().RefreshSkillIcon();
    Slots slots;
    std::copy(r.Bar().skills.begin(), r.Bar().skills.end(), slots.begin());
    EXPECT_EQ(slots, c.slots);
    EXPECT_EQ(r.w.role->mainquickbarkeys(), c.keys) << "the substitution stays in memory";
    // A slot can hold an id the catalogue lacks. When 5 is kept for want of a bare-hand attack,
    // the slot says 5 but the button stays empty with its icon hidden.
    const int shown = Loader::Skills.Find(c.slots[0]) ? c.slots[0] : -1;
    EXPECT_EQ(r.Button(0).SkillID, shown);
    EXPECT_EQ(r.Button(0).ShowIcon(), shown != -1);
  }
}

TEST(UISkillBarTest, ChangedKeysAreSavedOnceTenSecondsAfterTheLastChange) {
  SkillBarReplay r;
  r.Bar().AddSkill(kSkillBarFirst, 2);
  // Five seconds, half of the save delay, pass before the next change.
  r.w.loop.Steps(50, 0.1f);
  r.Bar().AddSkill(kSkillBarSecond, 7);
  r.Bar().AddSkill(kSkillBarSecond, 10);  // no such slot
  r.Bar().AddSkill(999, 3);               // not in the catalogue
  // Slot 2 holds 300 and slot 7 holds 301; the two refused calls leave no trace in the string.
  const std::string keys = "300|-1|300|-1|-1|-1|-1|301|-1|-1";
  EXPECT_EQ(r.w.role->mainquickbarkeys(), keys);
  // Now 9.9 s after the second change but 14.9 s after the first, so a wait that had not been
  // restarted would have sent by now. Two more steps make 10.1 s.
  r.w.loop.Steps(99, 0.1f);
  EXPECT_TRUE(r.Payloads(CMD_RB_C2G_SET_SKILL_TO_QUICKKEY).empty()) << "the second change restarted the wait";
  r.w.loop.Steps(2, 0.1f);
  EXPECT_EQ(r.Payloads(CMD_RB_C2G_SET_SKILL_TO_QUICKKEY), std::vector<std::string>{keys});
  EXPECT_FALSE(r.Bar().QuickKeySavePending());

  // The bar going does not lose a change made just before.
  r.Bar().AddSkill(kSkillBarSecond, 0);
  r.zone().UIBottomBar.Close();
  // These 10.1 s pass with the bar closed, so the save has to work without it.
  r.w.loop.Steps(101, 0.1f);
  // The earlier save is still in the record, hence the last payload is the one compared.
  EXPECT_EQ(r.Payloads(CMD_RB_C2G_SET_SKILL_TO_QUICKKEY).back(), "301|-1|300|-1|-1|-1|-1|301|-1|-1");
}

// Slots 2 and 7 share button 2, so the same button must cast 300 with the left hand on show and
// 301 with the right. The left hand's cast carries ignoreTarget false, the right hand's true.
TEST(UISkillBarTest, ASkillPutIntoTheHiddenHandWaitsForThatHand) {
  SkillBarReplay r("300|-1|300|-1|-1|-1|-1|-1|-1|-1");
  r.Bar().AddSkill(kSkillBarSecond, 7);
  EXPECT_EQ(r.Bar().skills[7], kSkillBarSecond);
  EXPECT_EQ(r.Button(2).SkillID, kSkillBarFirst) << "the left hand shows";
  r.Button(2).PointerDown();
  r.Button(2).PointerUp();
  r.Bar().AddSkill(kSkillBarSecond, 3);
  EXPECT_EQ(r.Button(3).SkillID, kSkillBarSecond) << "the hand on show redraws at once";

  r.Bar().UIToggle_ShowMainSkill->Click();
  EXPECT_FALSE(r.Bar().ShowMainSkill());
  EXPECT_EQ(r.Notifications().back(),
            "<color=red>Kỹ năng <color=yellow>tay phải</color>, các kỹ năng tấn công <color=yellow>theo hướng phía trước "
            "của nhân vật</color>.</color>");
  EXPECT_EQ(r.Button(2).SkillID, kSkillBarSecond);
  // Button 0 now stands for slot 5, which is empty, though slot 0 still holds 300.
  EXPECT_EQ(r.Button(0).SkillID, -1);
  r.Button(2).PointerDown();
  r.Button(2).PointerUp();
  EXPECT_EQ(r.casts, (std::vector<std::pair<int, bool>>{{kSkillBarFirst, false}, {kSkillBarSecond, true}}));
}

TEST(UISkillBarTest, AHeldButtonCastsEveryTenthOfASecondAndOnceMoreOnRelease) {
  SkillBarReplay r;
  r.Button(0).PointerDown();
  // Seven steps make 0.35 s, so Hold runs at 0.1, 0.2 and 0.3 s. The release adds the fourth cast.
  r.w.loop.Steps(7, 0.05f);
  EXPECT_EQ(r.casts.size(), 3u);
  r.Button(0).PointerUp();
  EXPECT_EQ(r.casts, (std::vector<std::pair<int, bool>>(4, {kSkillBarFirst, false})));
  r.Button(0).PointerUp();  // a release without a press
  r.Button(1).PointerDown();  // an empty button
  // Held for 0.15 s, long enough for one Hold; neither that nor the release casts from an empty
  // button.
  r.w.loop.Steps(3, 0.05f);
  r.Button(1).PointerUp();
  EXPECT_EQ(r.casts.size(), 4u);
}

// A cooldown of 5 s used 2.5 s ago has 2.5 s left, and 2.45 after one frame, which fills 0.49 of
// the mask. One used 10 s ago still arrives with CooldownTick 5, but its first frame clears it
// without the effect.
TEST(UISkillBarTest, OnlyACountdownThatRunsOutPlaysTheCompletion) {
  struct Case {
    const char* what;
    std::int64_t usedAgo;  // ms
    float maskAfterAFrame;
    bool completes;
  } cases[] = {
      {"ended in the past", 10000, 0, false},
      {"half way", 2500, 0.49f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkillBarReplay r;
    SkillData& learnt = *r.w.role->add_skilldatalist();
    learnt.set_skillid(kSkillBarFirst);
    learnt.set_cooldowntick(5000);
    learnt.set_lastusedtick(RBGlobal::GetServerTime() - c.usedAgo);
    r.Bar().RefreshCooldowns();
    UISkillBar_SkillButton& button = r.Button(0);
    EXPECT_DOUBLE_EQ(button.CooldownTick, 5.0);
    r.w.loop.Step(0.05f);
    // The tolerance of 0.011 is about 0.055 s of a 5 s cooldown, which leaves room for the server
    // clock moving between the two reads.
    EXPECT_NEAR(button.UIImage_CooldownMask->fillAmount, c.maskAfterAFrame, 0.011f);
    // With the first frame this makes 2.65 s, past the 2.5 s that were left and soon enough for
    // the effect to be still playing.
    r.w.loop.Steps(52, 0.05f);  // just past the end
    EXPECT_EQ(button.UIImage_CooldownMask->fillAmount, 0);
    EXPECT_EQ(button.CooldownTick, 0);
    EXPECT_EQ(button.CurrentCountDownTime, 0);
    EXPECT_EQ(button.UIAnimatedImage_Complete->Playing(), c.completes);
  }
}

TEST(UISkillBarTest, TheAuraIsSavedASecondAfterItIsSetAndAtOnceWhenClicked) {
  SkillBarReplay r;
  r.Bar().AddAruaSkill(kSkillBarAura);
  UISkillBar_SkillButton& aura = *r.Bar().AruaButton;
  EXPECT_EQ(aura.SkillID, kSkillBarAura);
  EXPECT_FALSE(aura.ActivateAruaEffect());
  EXPECT_EQ(r.w.role->otherquickbarkeys(), "20_0");
  // Half a second into the one-second wait that AddAruaSkill started.
  r.w.loop.Steps(5, 0.1f);
  aura.PointerDown();
  aura.PointerUp();
  EXPECT_TRUE(aura.ActivateAruaEffect());
  EXPECT_TRUE(aura.UIAnimatedImage_AruaEffect->Playing());
  EXPECT_EQ(r.w.role->otherquickbarkeys(), "20_1");
  EXPECT_EQ(r.Payloads(CMD_RB_C2G_SET_AND_ACTIVATE_AURA), std::vector<std::string>{"20_1"}) << "the click's own request";
  // Brings the time to 1.1 s after the aura was set. That wait began with the aura off, yet it
  // sends "20_1", because the click has switched it on since.
  r.w.loop.Steps(6, 0.1f);
  EXPECT_EQ(r.Payloads(CMD_RB_C2G_SET_AND_ACTIVATE_AURA), (std::vector<std::string>{"20_1", "20_1"}))
      << "the delayed save sends the aura as it is then";

  // An aura the catalogue does not know empties the button and saves nothing.
  r.w.sent.clear();
  r.Bar().AddAruaSkill(999);
  EXPECT_EQ(aura.SkillID, -1);
  EXPECT_FALSE(aura.ShowIcon());
  EXPECT_FALSE(aura.ActivateAruaEffect());
  EXPECT_EQ(r.Bar().AruaSkillID, kSkillBarAura);
  // Two seconds, twice the aura's save delay, so a save started by the unknown id would show up.
  r.w.loop.Steps(20, 0.1f);
  EXPECT_TRUE(r.w.sent.empty());
}

// The two halves swap places: while one moves to the shown offset the other moves to the hidden
// one. After 0.05 s of a 0.2 s slide each has covered a quarter of the way.
TEST(UIBottomBarTest, TheHalvesSlideLinearlyAndTheArrivingOneReportsAtTheEnd) {
  SkillBarReplay r;
  UIBottomBar& bar = *r.zone().UIBottomBar.Get();
  const auto at = [](const HudPart& half) { return half.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition; };
  const UIControlButtons& controls = *bar._UIControlButtons;
  const UISkillBar& skills = *bar._UISkillBar;
  const engine::Vector2 shown = bar.UISkillBar_InitOffset, hidden = bar.UISkillBar_InvisibleOffset;
  // With equal offsets the position checks below would pass without any movement.
  ASSERT_NE(shown.y, hidden.y);
  EXPECT_EQ(at(skills).y, shown.y);
  EXPECT_EQ(at(controls).y, bar.UIControlButton_InvisibleOffset.y);
  std::string log;
  bar.UISkillBarVisible = [&] { log += "S"; };
  bar.UIControlButtonVisible = [&] { log += "C"; };

  bar.AnimationTime = 0.2f;
  bar.ShowUIControlButtons(false);
  r.w.loop.Step(0.05f);
  EXPECT_FLOAT_EQ(at(controls).y, hidden.y + (shown.y - hidden.y) * 0.25f);
  EXPECT_FLOAT_EQ(at(skills).y, shown.y + (hidden.y - shown.y) * 0.25f);
  r.w.loop.Step(0.1f);
  EXPECT_EQ(log, "");
  // The steps add up to 0.21 s. At 0.15 s nothing had been reported; now the arriving half reports
  // and the leaving one stays silent.
  r.w.loop.Step(0.06f);  // past the end
  EXPECT_EQ(log, "C");
  EXPECT_EQ(at(controls).y, shown.y);
  EXPECT_EQ(at(skills).y, hidden.y);
  EXPECT_FALSE(bar.Sliding());

  // A new slide stops the running one, which never reports; at once, the report comes at once.
  bar.ShowUISkillBar(false);
  r.w.loop.Step(0.05f);
  bar.ShowUIControlButtons(false);
  // The interrupted slide had already taken the controls a quarter of the way out; the new one
  // puts them back at the hidden offset before its first frame.
  EXPECT_EQ(at(controls).y, hidden.y) << "a slide starts from its start";
  bar.ShowUISkillBar(true);
  EXPECT_EQ(log, "CS");
  EXPECT_EQ(at(skills).y, shown.y);
  EXPECT_EQ(at(controls).y, hidden.y);
  // Half a second is longer than either stopped slide needed, so a late report would appear in the
  // log.
  r.w.loop.Steps(10, 0.05f);
  EXPECT_EQ(log, "CS");
}

// The alpha of background and thumb is 0.3 at rest and 1 while held. A step follows each hold or
// release, since the picture is compared after the next frame.
TEST(UIJoyStickTest, TheStickShowsFullWhileHeldAndFaintOtherwise) {
  HudReplay r;
  r.w.Step();
  UIJoyStick& relay = *r.zone().UIJoyStick.Get();
  const auto alphas = [&] { return std::pair{relay.UIImage_Background->color.a, relay.UIImage_Thumb->color.a}; };
  EXPECT_EQ(alphas(), (std::pair{0.3f, 0.3f}));
  relay.UIJoyStick_Control->Hold({0.5f, 0});
  r.w.Step();
  EXPECT_EQ(alphas(), (std::pair{1.0f, 1.0f}));
  relay.UIJoyStick_Control->Release();
  r.w.Step();
  EXPECT_EQ(alphas(), (std::pair{0.3f, 0.3f}));
}

}  // namespace
}  // namespace game
