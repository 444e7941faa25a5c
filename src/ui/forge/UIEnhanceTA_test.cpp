/*
 * Plays the seal washing window against a scripted server: tests lay goods from the bag, click
 * buttons, feed in replies and compare labels, lock visibility and sent bytes. The SealWindow
 * fixture fills the attribute rows, templates and carried goods before it opens the window, so
 * each test starts with empty slots. Expected values follow from the fixture's simple row
 * formulas, and a change to those formulas shifts the expected texts with them.
 */
#include "ui/forge/UIEnhanceTA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "net/NetTestSupport.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/forge/RefineTestSupport.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"
#include "world/SceneTestSupport.h"

namespace game {
namespace {

using testing::Info;
using testing::RefineReplay;
using testing::Cmd;
using testing::Wire;
using enum TCPGameServerCmds;

constexpr int kSealAttrib = 85;      // rows at every level 1..40 but 5, described
constexpr int kSealBareAttrib = 86;  // rows at every level, no description
constexpr int kSealWashStone = 7001;
constexpr int kSealTemplate = 7100;

// Props holding these green entries: (id, nLevel, Value_1, Value_2, Value_3).
std::string SealProps(std::initializer_list<Wire> entries) {
  Wire record;
  // Field 5 carries the entry count and field 6 repeats once per entry; the whole is Base64 text,
  // the form in which Props are stored and received.
  record.Varint(5, static_cast<std::int64_t>(entries.size()));
  for (const Wire& entry : entries) record.Message(6, entry);
  return testing::Base64(record);
}

// Level L of the two attributes ranges 10L..10L+100, 18L..18L+180 frames and L..L.
// Records: seal 11 (template level 3, three entries), wash stones 21 (5 of them) and 22, a level-1
// seal 12, an ordinary equipment 13, a medicine 14, a second seal 15.
struct SealWindow : RefineReplay {
  SealWindow() {
    for (int attrib : {kSealAttrib, kSealBareAttrib})
      for (int level = 1; level <= 40; ++level) {
        // The gap lets the tests reach both fallbacks of Details: a shown level without a row, and
        // a stored level without one.
        if (attrib == kSealAttrib && level == 5) continue;
        MagicAttribLevel row;
        row.MAGIC_ID = attrib;
        row.Level = level;
        // At level 7 this gives 70 to 170, 126 to 306 frames and 7 to 7, so the expected texts can
        // be worked out by hand.
        row.MA1Min = 10 * level;
        row.MA1Max = 10 * level + 100;
        row.MA2Min = 18 * level;
        row.MA2Max = 18 * level + 180;
        row.MA3Min = row.MA3Max = level;
        Loader::MagicAttribLevels.push_back(row);
      }
    Property life;
    life.ID = kSealAttrib;
    life.Description = "Sinh lực {0} trong {1} giây, cấp {2}";
    // Only this attribute gets a description; the other has rows but no property, which leads to
    // the not-found line.
    PropertyDefine::PropertiesByID[kSealAttrib] = life;
    Template(kSealWashStone, 18, 1, 1, 0, 15142);
    RBGlobal::listttla.reset();
    Template(kSealTemplate, 1, UIEnhanceTA::kSealDetailType, 3);
    Template(7101, 1, UIEnhanceTA::kSealDetailType, 1);
    Template(7102, 1, 1, 5);
    Template(7103, 17, 0, 1);
    // The order of the carried goods matters: tests reach seal 11 as goodsdatalist(0) and stones
    // 21 as goodsdatalist(1).
    Carry(11, kSealTemplate)
        .set_props(SealProps({Info(kSealAttrib, 7, 50, 90, 7), Info(kSealAttrib, 8, 0), Info(kSealAttrib, 9, 0)}));
    Carry(21, kSealWashStone).set_gcount(5);
    Carry(22, kSealWashStone);
    Carry(12, 7101);
    Carry(13, 7102);
    Carry(14, 7103);
    Carry(15, kSealTemplate);
    // These three letters come back as 61 62 63 in the apply request.
    w.role->set_valuteprops("abc");
    // Opened last, so the window starts with the templates and goods in place.
    OpenByName("UITayAn");
  }
  // Usable only while the window is open, since the result is dereferenced unchecked.
  UIEnhanceTA& Window() const { return *w.zone->UIEnhanceTA.Get(); }
  const UIBag_Grid& Grid() const { return *Window().UIBag_Grid; }
  void Lay(int id) { RefineReplay::Lay(Grid(), id); }
  // Reads 0 for an empty slot.
  int Seal() const { return SlotId(Window().EquipSlot()); }
  int Stone() const { return SlotId(Window().CrystalStoneSlots().slots.at(0)); }
  std::vector<bool> LocksShown() const {
    std::vector<bool> shown;
    // Tells whether a lock is visible, which is separate from whether it is switched on.
    for (UIToggleSprite* lock : Window().Locks()) shown.push_back(lock->gameObject().activeSelf());
    return shown;
  }
  // Goes through real clicks and expects the locks to be off beforehand. A failed ASSERT leaves
  // only this helper; the calling test goes on.
  void SwitchLocks(int count) {
    const auto locks = Window().Locks();
    for (int k = 0; k < count; ++k) ASSERT_TRUE(locks[k]->UIToggle->Click());
  }
  bool ApplyShown() const { return Window().UIButton_EnhanceDY->gameObject().activeSelf(); }
  std::string Probs() const { return Window().UIText_Probs->text(); }
  std::string ProbsView() const { return Window().UIText_ProbsView->text(); }
  std::string CostLine() const { return Window().SoLuongTADN->text(); }
  // Taking down needs two steps: the click on the slot opens the item info, and its button does
  // the work.
  void TakeDownSeal() {
    Window().UIItemBox_Equip->Click();
    Press(ForgeFrame::kTakeDown);
  }
};

// Walks the placing rules in the order a player could break them, then checks what taking the seal
// down resets and what it leaves.
TEST(UIEnhanceTATest, PlacingTakesOnlyASealOfLevelTwoAndOneStoneAfterIt) {
  SealWindow f;
  f.Lay(21);
  EXPECT_EQ(f.LastNotification(), "Hãy đặt Ấn lên trước!");
  EXPECT_EQ(f.Stone(), 0);
  struct Refused {
    int id;
    const char* notice;
  } refused[] = {{12, "Chỉ có thể luyện hóa Ấn phẩm chất đã luyện hóa."}, {13, "Chỉ có thể đặt Ấn lên!"}};
  for (const Refused& c : refused) {
    f.Lay(c.id);
    EXPECT_EQ(f.LastNotification(), c.notice);
    EXPECT_EQ(f.Seal(), 0);
    // A refused item must not leave the bag.
    EXPECT_TRUE(RefineReplay::InGrid(f.Grid(), c.id));
  }
  f.ClickBag(f.Grid(), 14);
  EXPECT_TRUE(f.TipOpen());
  EXPECT_TRUE(f.TipButtons().empty()) << "neither a seal nor a wash stone";
  // Neither the refusals nor the item info may reach the server; the first request belongs to a
  // placed seal.
  EXPECT_TRUE(f.w.sent.empty());

  f.Lay(11);
  EXPECT_EQ(f.Seal(), 11);
  EXPECT_FALSE(RefineReplay::InGrid(f.Grid(), 11));
  EXPECT_FALSE(f.TipOpen());
  ASSERT_EQ(f.w.SentOf(CMD_RB_EQUIP_TAYANLOAD).size(), 1u);
  EXPECT_EQ(f.w.SentOf(CMD_RB_EQUIP_TAYANLOAD)[0].payload, "0");
  // Three entries: locks 1 to 3.
  EXPECT_EQ(f.LocksShown(), (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(f.Window().UIText_MoneyNeed->text(), "0");
  EXPECT_EQ(f.Window().UIText_SuccessPercent->text(), "0%");

  // Seal 15 would be valid by itself; it is refused only because the slot is taken.
  f.Lay(15);
  EXPECT_EQ(f.LastNotification(), "Hãy gỡ trang bị hiện tại xuống trước!");
  f.Lay(21);
  EXPECT_EQ(f.Stone(), 21);
  // The group has a single slot, so a second stack finds no room although it is the same kind of
  // stone.
  f.Lay(22);
  EXPECT_EQ(f.LastNotification(), "Không thể đặt thêm!");
  EXPECT_TRUE(RefineReplay::InGrid(f.Grid(), 22));
  EXPECT_TRUE(f.TipOpen()) << "the item info stays";

  // A candidate shown, then the seal taken down: lines, candidate, locks and apply go.
  f.SwitchLocks(2);
  // One entry is enough for a saved candidate to reveal the apply button, which the take-down then
  // has to hide.
  f.Receive(CMD_RB_EQUIP_TAYANLOAD, SealProps({Info(kSealAttrib, 10, 0)}));
  EXPECT_TRUE(f.ApplyShown());
  f.TakeDownSeal();
  EXPECT_EQ(f.Seal(), 0);
  EXPECT_TRUE(RefineReplay::InGrid(f.Grid(), 11));
  EXPECT_EQ(f.Probs(), "");
  EXPECT_EQ(f.ProbsView(), "");
  EXPECT_FALSE(f.ApplyShown());
  EXPECT_EQ(f.LocksShown(), std::vector<bool>(6, false));
  // Hidden locks must be off too, or the two switched on above would carry over to the next seal.
  for (UIToggleSprite* lock : f.Window().Locks()) EXPECT_FALSE(lock->Active());
  EXPECT_EQ(f.Stone(), 21) << "the stone stays";
}

// Checks the polled cost text without a seal, for each count of locks from 0 to 6, and after the
// seal is gone.
TEST(UIEnhanceTATest, TheCostLineFollowsTheLocksOnceASecond) {
  SealWindow f;
  GoodsData& seal = *f.w.role->mutable_goodsdatalist(0);
  // Seven entries, one more than there are locks, to show that the extra one is harmless. The
  // record is changed before placing, as its lines are read at that moment.
  seal.set_props(SealProps({Info(kSealAttrib, 6, 0), Info(kSealAttrib, 6, 0), Info(kSealAttrib, 6, 0),
                            Info(kSealAttrib, 6, 0), Info(kSealAttrib, 6, 0), Info(kSealAttrib, 6, 0),
                            Info(kSealAttrib, 6, 0)}));
  // 21 steps carry the scene past the one-second wait, so the text has been refreshed at least
  // once.
  f.w.Step(21);
  EXPECT_EQ(f.CostLine(), "") << "no seal";
  f.Lay(11);
  EXPECT_EQ(f.LocksShown(), std::vector<bool>(6, true)) << "at most six";
  // Written out instead of asking WashStoneCost, so that a wrong table entry fails the test.
  const int stones[] = {2, 4, 7, 10, 13, 16, 19};
  for (int locks = 0; locks <= 6; ++locks) {
    // Every round starts with all locks off, because SwitchLocks clicks the first ones on again.
    for (UIToggleSprite* lock : f.Window().Locks()) lock->SetActive(false);
    f.SwitchLocks(locks);
    f.w.Step(21);
    EXPECT_EQ(f.CostLine(), "Tiêu hao " + std::to_string(stones[locks]) + " Đá Tẩy Ấn Đa Năng để tiến hành luyện hóa")
        << locks;
  }
  f.TakeDownSeal();
  f.w.Step(21);
  EXPECT_EQ(f.CostLine(), "");
}

// Covers the line text: the tier borders, entries that cannot be described, unreadable texts, and
// the raise by Forge_level.
TEST(UIEnhanceTATest, LinesShowTheirTierAtTheLevelTheyAreShownAt) {
  SealWindow f;
  // Value_1 50 is half of any range, Value_2 90 half of 180 frames; Value_3 sits on a one-value range.
  const std::string head = "\n<color=#FFFFCC>Sinh lực ";
  // The levels sit on both sides of each border: 7 and 8, 14 and 15, 26 and 27, 30 and 31. For
  // level 7 the values are 70 + 50 = 120, then 126 + 90 = 216 frames or 12 seconds at 18 a second,
  // then 7.
  struct Case {
    int nLevel;
    const char* line;  // after the head
  } cases[] = {
      {7, "+120 trong 12 giây, cấp 7</color> <color=#6699FF>(Thuộc tính Thường: 70 - 170)</color>"},
      {8, "+130 trong 13 giây, cấp 8</color> <color=#FF66FF>(Thuộc tính Tốt: 80 - 180)</color>"},
      {14, "+190 trong 19 giây, cấp 14</color> <color=#FF66FF>(Thuộc tính Tốt: 140 - 240)</color>"},
      {15, "+200 trong 20 giây, cấp 15</color> <color=#FF9900>(Thuộc tính Hiếm: 150 - 250)</color>"},
      {26, "+310 trong 31 giây, cấp 26</color> <color=#FF9900>(Thuộc tính Hiếm: 260 - 360)</color>"},
      {27, "+320 trong 32 giây, cấp 27</color> <color=#FFFF00>(Thuộc tính Vô Song: 270 - 370)</color>"},
      {30, "+350 trong 35 giây, cấp 30</color> <color=#FFFF00>(Thuộc tính Vô Song: 300 - 400)</color>"},
      {31, nullptr},
  };
  for (const Case& c : cases) {
    f.Receive(CMD_RB_EQUIP_TAYAN, SealProps({Info(kSealAttrib, c.nLevel, 50, 90, 7)}));
    // Level 31 has a row and a description but no tier, so the whole line is dropped.
    EXPECT_EQ(f.ProbsView(), c.line ? head + c.line : "") << c.nLevel;
  }

  // Value_2 -1 is 0; a level without its row and an attribute without a description are named;
  // above the tiers not even that.
  f.Receive(CMD_RB_EQUIP_TAYAN, SealProps({Info(kSealAttrib, 9, -1, -1, -1), Info(kSealAttrib, 5, 0),
                                           Info(kSealBareAttrib, 9, 0), Info(kSealBareAttrib, 31, 0)}));
  // Four entries give three lines: the last one has no tier, and that check comes before the
  // search for its description.
  EXPECT_EQ(f.ProbsView(),
            head + "+0 trong 0 giây, cấp 0</color> <color=#FF66FF>(Thuộc tính Tốt: 90 - 190)</color>" +
                "\nSymbol Not Found :85\nSymbol Not Found :86");
  for (const char* unreadable : {"", "not base64!", "ERORR"}) {
    f.Receive(CMD_RB_EQUIP_TAYAN, unreadable);
    EXPECT_EQ(f.ProbsView(), "") << unreadable;
  }

  // Placed, the seal's lines go up by its Forge_level; the stored level 5 has no row, so the value is
  // the shown level's minimum.
  GoodsData& seal = *f.w.role->mutable_goodsdatalist(0);
  seal.set_forge_level(1);
  seal.set_props(SealProps({Info(kSealAttrib, 5, 50, 90, 7), Info(kSealAttrib, 7, 50, 90, 7)}));
  f.Lay(11);
  // Stored level 5 is shown from row 6 at its minimum: 60, 108 frames or 6 seconds, and 6. Stored
  // level 7 is 50 above its own minimum, so row 8 gives 80 + 50 = 130, while its tier stays that
  // of level 7.
  EXPECT_EQ(f.Probs(), head + "+60 trong 6 giây, cấp 6</color> <color=#6699FF>(Thuộc tính Thường: 60 - 160)</color>" +
                           head + "+130 trong 13 giây, cấp 8</color> <color=#6699FF>(Thuộc tính Thường: 80 - 180)</color>");
}

// Follows one wash from the refusals through both wash buttons, the candidate and a failed apply
// to a successful one, and ends with the stones used up.
TEST(UIEnhanceTATest, AWashSendsTheLocksAndTheCandidateCanBeApplied) {
  SealWindow f;
  ASSERT_TRUE(f.Window().UIButton_Enhance->Click());
  EXPECT_EQ(f.LastNotification(), UIEnhanceTA::kNoSeal);
  f.Lay(11);
  // A seal alone is not enough; the notice now asks for stones.
  ASSERT_TRUE(f.Window().UIButton_Enhance->Click());
  EXPECT_EQ(f.LastNotification(), "Hãy đặt Đá Tẩy Ấn Đa Năng lên ô đạo cụ.");
  f.Lay(21);
  f.Window().Locks()[0]->SetActive(true);
  f.Window().Locks()[2]->SetActive(true);
  // With this toggle on, the requests below carry 18 00, so field 3 is 0.
  f.Window().UIToggle_UseBoundMoney->SetActive(true);
  // Drops the load request sent when the seal was placed, so that only the washes are counted.
  f.w.sent.clear();
  ASSERT_TRUE(f.Window().UIButton_Enhance->Click());
  // The second wash needs no new stone: the first only redraws the slot while the stack still has
  // a count. Both buttons send the same bytes under different commands.
  ASSERT_TRUE(f.Window().UIButton_Enhance1->Click());
  // 1: 11; 2: 21; 3: bound silver; 7 to 12: locks 1 and 3.
  const std::string wash = testing::HexBytes("08 0B 10 15 18 00 38 01 40 00 48 01 50 00 58 00 60 00");
  ASSERT_EQ(f.w.sent.size(), 2u);
  EXPECT_EQ(f.w.sent[0].cmd, Cmd(CMD_RB_EQUIP_TAYAN));
  EXPECT_EQ(f.w.sent[0].payload, wash);
  EXPECT_EQ(f.w.sent[1].cmd, Cmd(CMD_RB_EQUIP_TAYAN1));
  EXPECT_EQ(f.w.sent[1].payload, wash);
  // Sending a wash does not reveal the button; that waits for the reply.
  EXPECT_FALSE(f.ApplyShown());

  // The server used two stones: the slot keeps the three left.
  const auto effect = [&] { return f.Window().UIImage_EnhanceSuccessEffect->gameObject().activeSelf(); };
  // The count has to change before the reply arrives, because the reply is what makes the slot
  // read it again.
  f.w.role->mutable_goodsdatalist(1)->set_gcount(3);
  const std::string candidate = SealProps({Info(kSealAttrib, 8, 50, 90, 7)});
  f.Receive(CMD_RB_EQUIP_TAYAN1, candidate);
  EXPECT_TRUE(effect());
  const std::string candidateLine =
      "\n<color=#FFFFCC>Sinh lực +130 trong 13 giây, cấp 8</color> <color=#FF66FF>(Thuộc tính Tốt: 80 - 180)</color>";
  EXPECT_EQ(f.ProbsView(), candidateLine);
  EXPECT_TRUE(f.ApplyShown());
  EXPECT_EQ(f.Stone(), 21);
  EXPECT_EQ(f.Window().CrystalStoneSlots().slots[0]->Box()->Data()->gcount(), 3);

  f.w.sent.clear();
  ASSERT_TRUE(f.Window().UIButton_EnhanceDY->Click());
  // Only the apply request is counted here, with 22 03 61 62 63 as field 4: three bytes, the
  // role's "abc".
  ASSERT_EQ(f.w.SentOf(CMD_RB_EQUIP_TAYANDY).size(), 1u);
  // 1: 11; 2: 21; 3: bound silver; 4: the role's ValuteProps.
  EXPECT_EQ(f.w.SentOf(CMD_RB_EQUIP_TAYANDY)[0].payload, testing::HexBytes("08 0B 10 15 18 00 22 03 61 62 63"));

  const std::string before = f.Probs();
  // With -1 in front the reply changes nothing: the old lines stay and the candidate can still be
  // applied.
  f.Receive(CMD_RB_EQUIP_TAYANDY, "-1:" + candidate);
  EXPECT_EQ(f.Probs(), before);
  EXPECT_TRUE(f.ApplyShown());
  // With 0 in front the candidate's lines move to the seal's side, and the candidate text and
  // button go away.
  f.Receive(CMD_RB_EQUIP_TAYANDY, "0:" + candidate);
  EXPECT_EQ(f.Probs(), candidateLine) << "the seal's new lines";
  EXPECT_EQ(f.ProbsView(), "");
  EXPECT_FALSE(f.ApplyShown());

  // Stones used up empty the slot; nothing goes back to the bag grid.
  f.w.role->mutable_goodsdatalist(1)->set_gcount(0);
  f.Receive(CMD_RB_EQUIP_TAYAN, candidate);
  EXPECT_EQ(f.Stone(), 0);
  EXPECT_FALSE(RefineReplay::InGrid(f.Grid(), 21));
}

// Checks replies that come at an awkward time: after the seal was taken down, and after the window
// was closed.
TEST(UIEnhanceTATest, ACandidateArrivingWithoutASealCannotBeApplied) {
  SealWindow f;
  f.Lay(11);
  // An empty saved text holds no entries, so there is nothing to apply.
  f.Receive(CMD_RB_EQUIP_TAYANLOAD, "");
  EXPECT_FALSE(f.ApplyShown()) << "no saved lines";
  // The seal's saved candidate arrives after it was taken down.
  f.TakeDownSeal();
  f.Receive(CMD_RB_EQUIP_TAYANLOAD, SealProps({Info(kSealAttrib, 8, 0)}));
  // The reply reveals the button without looking at the slot, so the click handler has to refuse,
  // as checked next.
  EXPECT_TRUE(f.ApplyShown());
  // Clears the load request from placing, so the empty list below proves that the click sent
  // nothing.
  f.w.sent.clear();
  ASSERT_TRUE(f.Window().UIButton_EnhanceDY->Click());
  EXPECT_EQ(f.LastNotification(), UIEnhanceTA::kNoSeal);
  EXPECT_TRUE(f.w.sent.empty());

  // The server opens it once and closes it by name; its replies then find nothing.
  UIEnhanceTA* first = &f.Window();
  f.OpenByName("UITayAn");
  // Opening by name while it is open keeps the same window instead of building a second one.
  EXPECT_EQ(&f.Window(), first);
  f.Receive(CMD_RB_G2C_CLOSE_UI, "UITayAn");
  EXPECT_FALSE(f.w.zone->UIEnhanceTA.IsOpen());
  // Late replies must neither fail nor bring the closed window back.
  f.Receive(CMD_RB_EQUIP_TAYAN, "p");
  f.Receive(CMD_RB_EQUIP_TAYANDY, "1:p");
  f.w.Step();
  EXPECT_FALSE(f.w.zone->UIEnhanceTA.IsOpen());

  // Opened anew to check the other way out, the window's own close button.
  f.OpenByName("UITayAn");
  ASSERT_TRUE(f.w.zone->UIEnhanceTA.IsOpen());
  ASSERT_TRUE(f.Window().UIButton_Close->Click());
  EXPECT_FALSE(f.w.zone->UIEnhanceTA.IsOpen());
  EXPECT_EQ(f.w.log.Text("Log").find("UITayAn: its window is not built yet"), std::string::npos);
}

}  // namespace
}  // namespace game
