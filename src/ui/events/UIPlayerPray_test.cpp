/*
 * Plays the server's side against the prayer window: text packets go in through a replayed zone,
 * and the needle, icons, labels, buttons and sent messages are read back. A packet's leading 0
 * opens or redraws the window, 1 rolls a turn and 2 clears the prayer. The stopping angle takes a
 * draw from engine::Random, so a test either seeds it or accepts the whole range of draws. Roll
 * tests must step frames, because a turn's result shows once the needle has stopped.
 */
#include "ui/events/UIPlayerPray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Random.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

constexpr float kPrayerFrame = 1.0f / 60;

struct PrayerReplay : CanvasReplay {
  PrayerReplay() {
    // Templates have to be registered before the first packet, since opening the window builds it
    // from them.
    RegisterWidgetTemplates();
    RegisterEventTemplates();
  }
  UIPlayerPray* Window() const { return w.zone->UIPlayerPray.Get(); }
  void Send(const std::string& text) { Receive(CMD_RB_G2C_PLAYERPRAY, text); }
  // Frames at 60 a second until the roll has ended; how many it took.
  int RollToEnd() {
    int frames = 0;
    // The window is looked up again each frame, so closing it ends the loop. The cap, about 1667
    // seconds of frames, turns an endless roll into a failed check instead of a hang.
    while (Window() && Window()->IsRolling() && frames < 100000) {
      w.loop.Steps(1, kPrayerFrame);
      ++frames;
    }
    return frames;
  }
  std::vector<std::string> PrayerSent() const {
    std::vector<std::string> sent;
    // Nothing is cleared here, so the list grows over a test: after a start click and an award
    // click it holds "1" and "2".
    for (const Sent& s : w.SentOf(CMD_RB_G2C_PLAYERPRAY)) sent.push_back(s.payload);
    return sent;
  }
};

// The sector the needle shows, read back from 0 to 359 degrees.
int PrayerNeedlePos(const UIPlayerPray& window) {
  // fmod keeps the sign: -889 becomes -169, and adding 360 gives 191, in sector 3. AngleToPos does
  // not wrap negative angles itself.
  double angle = std::fmod(window.NeedleAngle(), 360.0);
  if (angle < 0) angle += 360;
  return UIPlayerPray::AngleToPos(static_cast<std::int64_t>(angle));
}

// The icons shown, as their sectors.
std::vector<int> PrayerIconsShown(const UIPlayerPray& window) {
  std::vector<int> shown;
  // The order fixes the numbering: index 0 is sector 1 and index 4 is sector 5, matching the
  // numbers in the packets.
  const engine::Handle<engine::SceneObject>* icons[] = {&window.UI_MetalIcon, &window.UI_WoodIcon,
                                                        &window.UI_WaterIcon, &window.UI_FireIcon,
                                                        &window.UI_EarthIcon};
  for (int k = 0; k < 5; ++k)
    if ((*icons[k])->activeSelf()) shown.push_back(k + 1);
  return shown;
}

// A seed whose first draw from 20 to 51 is `draw`.
std::uint32_t PrayerSeedDrawing(int draw) {
  // Testing a seed uses up its first draw, so the seed found is set again before returning. The
  // bound 52 is excluded; asking for a draw outside 20 to 51 would loop without end.
  for (std::uint32_t seed = 1;; ++seed) {
    engine::Random::Seed(seed);
    if (engine::Random::Range(20, 52) == draw) {
      engine::Random::Seed(seed);
      return seed;
    }
  }
}

TEST(UIPlayerPrayTest, TheDialMapsAnglesToSectorsAndSectorsToTheirStarts) {
  // A sector includes its upper edge: 72 is still sector 5, 73 is sector 4. 360 and 720 count like
  // 0, but -10 gives 5 although 289 and 360 are both sector 1.
  const std::pair<std::int64_t, int> angles[] = {{0, 1},   {72, 5},  {73, 4},  {216, 3}, {288, 2}, {289, 1},
                                                 {360, 1}, {361, 5}, {-10, 5}, {720, 1}, {-370, 5},
                                                 {std::numeric_limits<std::int64_t>::min(), 5}};
  for (const auto& [angle, pos] : angles) EXPECT_EQ(UIPlayerPray::AngleToPos(angle), pos) << angle;
  // Each sector starts 72 degrees below the one before. Numbers that are no sector, such as 0 and
  // 9, get sector 5's start.
  const std::pair<int, std::int64_t> starts[] = {{1, 0}, {2, -72}, {3, -144}, {4, -216}, {5, -288}, {0, -288}, {9, -288}};
  for (const auto& [pos, angle] : starts) EXPECT_EQ(UIPlayerPray::PosToStartAngle(pos), angle) << pos;
}

TEST(UIPlayerPrayTest, OpeningPlacesTheNeedleInTheLastSectorOfAnUnfinishedPrayerOnly) {
  PrayerReplay r;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    engine::Random::Seed(seed);
    r.Send("0:1_2:0:1:4");
    UIPlayerPray* window = r.Window();
    ASSERT_NE(window, nullptr);
    // Sector 2 starts at -72 and the draw takes off another 20 to 51, which leaves -92 down to
    // -123.
    EXPECT_GE(window->lastStopAngle, -123);
    EXPECT_LE(window->lastStopAngle, -92);
    EXPECT_EQ(window->NeedleAngle(), static_cast<double>(window->lastStopAngle));
    EXPECT_EQ(PrayerNeedlePos(*window), 2);
    EXPECT_EQ(PrayerIconsShown(*window), std::vector<int>{2});
  }
  // After the history come the award flag, the start flag and the turns left: here the award is
  // ready, no turn may start and 2 turns remain.
  r.Send("0:1_3:1:0:2");
  UIPlayerPray& window = *r.Window();
  EXPECT_EQ(PrayerNeedlePos(window), 3);
  EXPECT_EQ(PrayerIconsShown(window), std::vector<int>{3});
  EXPECT_EQ(window.UIText_History->text(), "<color=#ffea29>Kim</color> - <color=#29b4ff>Thủy</color>");
  EXPECT_EQ(window.UIText_TotalTurnLeft->text(), "Số lượt còn lại: <color=green>2</color>");
  EXPECT_FALSE(window.UIButton_StartPray->interactable);
  EXPECT_TRUE(window.UIButton_GetAward->interactable);

  // Five sectors make a finished prayer, so the needle rests at 0 with no icon lit.
  r.Send("0:1_2_3_4_5:1:0:0");
  EXPECT_EQ(window.NeedleAngle(), 0);
  EXPECT_EQ(window.lastStopAngle, 0);
  EXPECT_TRUE(PrayerIconsShown(window).empty());
  // Parts that are not sectors are left out of the history.
  r.Send("0:4_x_9:0:0:0");
  EXPECT_EQ(window.UIText_History->text(), "<color=#ff2929>Hỏa</color>");
  EXPECT_EQ(window.NeedleAngle(), 0) << "the last part is not a sector";
  r.Send("0::0:1:3");
  EXPECT_EQ(window.UIText_History->text(), UIPlayerPray::kNoPrayer);
  EXPECT_TRUE(window.UIButton_StartPray->interactable);
}

TEST(UIPlayerPrayTest, APrayerOfTheCatalogueShowsItsWordsKnownBuffsAndBoundAwards) {
  PrayerReplay r;
  SetCatalogueItem(5, 1, 1, 1, 0).Name = "Kiếm";
  SkillDataEx skill;
  skill.ID = 10;
  skill.Name = "Hộ Thể";
  Loader::Skills.Set(10, skill);
  PlayerPrayXML prayer;
  prayer.Result = "1_3";
  prayer.PrayWord = "Lời chúc";
  prayer.PrayThing = "Vật chúc";
  prayer.Items = {{5, 3}, {77, 1}};
  // Skill 99 is unknown and gets no line, while skill 10 keeps one line for each of its two
  // levels.
  prayer.Buffs = {{10, 2}, {99, 1}, {10, 4}};
  // The key is the history as the packet writes it, so "1_3" is found and "1_3_2" is not.
  Loader::PlayerPrays.Set("1_3", prayer);

  r.Send("0:1_3:1:0:2");
  UIPlayerPray& window = *r.Window();
  EXPECT_EQ(window.UIText_PrayWord->text(), "Lời chúc");
  EXPECT_EQ(window.UIText_PrayThing->text(), "Vật chúc");
  EXPECT_EQ(window.UIText_Buffs->text(), "Hộ Thể (Cấp 2)\nHộ Thể (Cấp 4)");
  std::vector<UIItemBox*> slots = window.AwardSlots();
  ASSERT_EQ(slots.size(), 1u) << "the unknown item is left out";
  ASSERT_NE(slots[0]->Data(), nullptr);
  EXPECT_EQ(slots[0]->Data()->goodsid(), 5);
  EXPECT_EQ(slots[0]->Data()->gcount(), 3);
  EXPECT_EQ(slots[0]->Data()->binding(), 1);

  // A prayer the catalogue lacks shows its history alone.
  r.Send("0:1_3_2:1:0:2");
  r.w.Step();
  EXPECT_TRUE(window.AwardSlots().empty());
  EXPECT_EQ(window.UIText_PrayWord->text(), "");
  EXPECT_EQ(window.UIText_Buffs->text(), "");

  r.Send("0:1_3:1:0:2");
  EXPECT_EQ(window.AwardSlots().size(), 1u);
  // The number after the 2 is the turns left: 0 keeps the start button off, and 3 turns it on
  // further down.
  r.Send("2:0");
  r.w.Step();
  EXPECT_TRUE(window.AwardSlots().empty());
  EXPECT_FALSE(window.UIButton_StartPray->interactable);
  EXPECT_FALSE(window.UIButton_GetAward->interactable);
  EXPECT_EQ(window.UIText_History->text(), UIPlayerPray::kNoPrayer);
  EXPECT_EQ(window.UIText_PrayWord->text(), "");
  EXPECT_EQ(window.UIText_Buffs->text(), "");
  EXPECT_EQ(window.UIText_TotalTurnLeft->text(), "Số lượt còn lại: <color=green>0</color>");
  EXPECT_EQ(window.NeedleAngle(), 0);
  EXPECT_TRUE(PrayerIconsShown(window).empty());
  r.Send("2:3");
  EXPECT_TRUE(window.UIButton_StartPray->interactable);
}

TEST(UIPlayerPrayTest, ATurnRollsTheNeedleOntoItsTargetAndOnlyThenShowsTheReply) {
  PrayerReplay r;
  r.Send("0:1:0:1:5");
  UIPlayerPray& window = *r.Window();
  ASSERT_TRUE(window.UIButton_StartPray->Click());
  EXPECT_EQ(r.PrayerSent(), std::vector<std::string>{"1"});

  // A roll starts from lastStopAngle. Opening left it between -20 and -51, so it is pinned for the
  // sums below, and the seed is set after the opening has taken its own draw.
  window.lastStopAngle = -30;
  PrayerSeedDrawing(25);
  // Two laps to sector 3: its start of -144 less the draw of 25 gives -169. From -30 that is 139
  // degrees plus 720, 859 in all.
  r.Send("1:2:3:1_3:1:1:4");
  EXPECT_EQ(window.lastStopAngle, -169);
  EXPECT_FALSE(window.UIButton_StartPray->interactable);
  EXPECT_FALSE(window.UIButton_GetAward->interactable);
  EXPECT_TRUE(PrayerIconsShown(window).empty());
  r.w.loop.Steps(30, kPrayerFrame);
  ASSERT_TRUE(window.IsRolling());
  EXPECT_LT(window.NeedleAngle(), -30) << "the needle turns clockwise";
  EXPECT_EQ(PrayerIconsShown(window), std::vector<int>{PrayerNeedlePos(window)});
  EXPECT_EQ(window.UIText_History->text(), "<color=#ffea29>Kim</color>") << "the reply waits for the needle";

  const int frames = r.RollToEnd();
  EXPECT_FALSE(window.IsRolling());
  EXPECT_LT(frames, 2000);
  EXPECT_DOUBLE_EQ(window.NeedleAngle(), -30.0 - 859.0) << "Total 859 from -30";
  EXPECT_EQ(PrayerNeedlePos(window), 3);
  EXPECT_EQ(window.UIText_History->text(), "<color=#ffea29>Kim</color> - <color=#29b4ff>Thủy</color>");
  EXPECT_TRUE(window.UIButton_StartPray->interactable);
  EXPECT_TRUE(window.UIButton_GetAward->interactable);
  EXPECT_EQ(window.UIText_TotalTurnLeft->text(), "Số lượt còn lại: <color=green>4</color>");
  EXPECT_EQ(window.NeedleAngle(), -889) << "the turn's refresh keeps the needle";
  ASSERT_TRUE(window.UIButton_GetAward->Click());
  EXPECT_EQ(r.PrayerSent(), (std::vector<std::string>{"1", "2"}));

  // A roll closed half way goes with its window.
  r.Send("1:3:1:1_3_1:0:1:3");
  r.w.loop.Steps(10, kPrayerFrame);
  ASSERT_TRUE(window.UIButton_Close->Click());
  EXPECT_FALSE(r.w.zone->UIPlayerPray.IsOpen());
  r.w.loop.Steps(10, kPrayerFrame);
  // Turn and clear packets leave a closed window closed.
  r.Send("1:3:1:1_3_1:0:1:3");
  r.Send("2:3");
  EXPECT_FALSE(r.w.zone->UIPlayerPray.IsOpen());
}

TEST(UIPlayerPrayTest, ARollWithoutLapsOrWithABadAccelerationStillEndsOnItsTarget) {
  struct Case {
    const char* turn;
    double acceleration;
  } cases[] = {
      {"1:0:1:5_1:0:1:2", 0.01},  // from sector 5 back round to sector 1
      {"1:-3:1:5_1:0:1:2", 0.01},
      {"1:0:1:5_1:0:1:2", 0},
      {"1:0:1:5_1:0:1:2", -2},
      {"1:1:1:5_1:0:1:2", std::numeric_limits<double>::quiet_NaN()},
      {"1:1:1:5_1:0:1:2", std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) {
    PrayerReplay r;
    engine::Random::Seed(7);
    // Sector 5 leaves the needle between -308 and -339, below sector 1's targets of -20 to -51. As
    // it turns downwards only, it must go on to the target less 360: from -320 to -390 for a
    // target of -30.
    r.Send("0:5:0:1:2");
    UIPlayerPray& window = *r.Window();
    window.Acceleration = c.acceleration;
    const double start = window.NeedleAngle();
    ASSERT_EQ(PrayerNeedlePos(window), 5);
    r.Send(c.turn);
    // The stop is chosen when the packet arrives, so it can be read before the roll runs.
    const std::int64_t target = window.lastStopAngle;
    r.RollToEnd();
    EXPECT_FALSE(window.IsRolling()) << c.turn << " " << c.acceleration;
    EXPECT_LE(window.NeedleAngle(), start) << c.turn;
    // The way to the target is under one circle and the cases add at most one lap, so two circles
    // bound them all.
    EXPECT_GT(window.NeedleAngle(), start - 360 * 2) << c.turn;
    EXPECT_EQ(std::fmod(window.NeedleAngle() - static_cast<double>(target), 360.0), 0) << c.turn;
    EXPECT_EQ(PrayerNeedlePos(window), 1) << c.turn;
    EXPECT_TRUE(window.UIButton_StartPray->interactable) << c.turn;
  }
}

}  // namespace
}  // namespace game
