#include "ui/forge/UICrystalStoneSynthesis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/forge/CrystalStoneTestSupport.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;
using SynthesisShown = std::vector<std::string>;

// The synthesis window opened by the server over a bag of stones: 11..13 of level 5 (105), 14 of
// level 0 (100), 15..17 of level 11 (111), 18 a bound level-5 stone, 19 a medicine.
struct SynthesisWindow : CrystalStoneWindows {
  SynthesisWindow() {
    for (int id = 11; id <= 13; ++id) Give(id, 105);
    Give(14, 100);
    for (int id = 15; id <= 17; ++id) Give(id, 111);
    Give(18, 105, 0, 1);
    Give(19, 50);
    OpenByName("UICrystalStoneSynthesis");
  }
  UICrystalStoneSynthesis& Window() const { return *w.zone->UICrystalStoneSynthesis.Get(); }
  UIBag_Grid& Grid() const { return *Window().UIBag_Grid; }
  void Lay(int id) { CrystalStoneWindows::Lay(Grid(), id); }
  // Money, product 1 and its chance, product 2 and its chance.
  SynthesisShown Preview() const {
    UICrystalStoneSynthesis& s = Window();
    return {s.UIText_MoneyNeed->text(), Shown(s.ProductSlot1()), s.UIText_SuccessPercent1->text(),
            Shown(s.ProductSlot2()), s.UIText_SuccessPercent2->text()};
  }
  // The bindings of the two product previews, -1 for an empty slot.
  std::vector<int> Bindings() const {
    std::vector<int> bindings;
    for (const ForgeSlot* slot : {Window().ProductSlot1(), Window().ProductSlot2()})
      bindings.push_back(slot->Box()->Data() ? slot->Box()->Data()->binding() : -1);
    return bindings;
  }
  std::vector<std::string> Requests() const {
    std::vector<std::string> payloads;
    for (const Sent& s : w.SentOf(CMD_RB_COMPOSE_CRYSTALSTONES)) payloads.push_back(s.payload);
    return payloads;
  }
  void PressSynthesis() { Window().UIButton_Synthesis->onClick.Invoke(); }
  // Turns on the toggle of that money kind; the group turns the other off.
  void PayIn(bool bound) const {
    (bound ? Window().UIToggle_UseBoundMoney : Window().UIToggle_UseMoney)->SetActive(true);
  }
};

const SynthesisShown kSynthesisEmpty{"0", "", "", "", ""};

TEST(UICrystalStoneSynthesisTest, ThePreviewFollowsTheStonesAndTheMoneyKind) {
  SynthesisWindow f;
  EXPECT_EQ(f.Preview(), kSynthesisEmpty) << "no stone";
  EXPECT_EQ(f.Window().CrystalStoneSlots().slots.size(), 15u);

  // A medicine gets its item info without a button.
  f.ClickBag(f.Grid(), 19);
  EXPECT_EQ(f.TipButtons(), std::vector<std::string>{});

  // One level-5 stone (810): level 5 at 100 %, level 6 at 0 %, the fee a tenth.
  f.Lay(11);
  EXPECT_FALSE(f.TipOpen());
  EXPECT_FALSE(f.InGrid(f.Grid(), 11));
  EXPECT_EQ(f.Preview(), (SynthesisShown{RBGlobal::GetDisplayMoney(81), "105 x 1", "100%", "106 x 1", "0%"}));

  // Three of them are worth a level-6 stone; the bound toggle turns to the bound products.
  f.Lay(12);
  f.Lay(13);
  EXPECT_EQ(f.Preview(), (SynthesisShown{RBGlobal::GetDisplayMoney(243), "106 x 1", "100%", "107 x 1", "0%"}));
  EXPECT_EQ(f.Bindings(), (std::vector<int>{0, 0}));
  f.PayIn(true);
  EXPECT_EQ(f.Preview(), (SynthesisShown{RBGlobal::GetDisplayMoney(243), "206 x 1", "100%", "207 x 1", "0%"}));
  EXPECT_EQ(f.Bindings(), (std::vector<int>{1, 1}));
  f.PayIn(false);
  EXPECT_EQ(f.Bindings(), (std::vector<int>{0, 0})) << "the silver toggle turns back";

  // Taking every stone down empties the preview and gives the stones back.
  for (int k = 0; k < 3; ++k) {
    f.Window().CrystalStoneSlots().slots[static_cast<std::size_t>(k)]->Box()->Click();
    f.Press(ForgeFrame::kTakeDown);
  }
  EXPECT_EQ(f.Preview(), kSynthesisEmpty);
  for (int id : {11, 12, 13}) EXPECT_TRUE(f.InGrid(f.Grid(), id)) << id;

  // Three level-11 stones reach level 12, above which the catalogue has nothing: that product
  // stays empty with "0%", the level-12 one shows, both chances 0.
  for (int id : {15, 16, 17}) f.Lay(id);
  EXPECT_EQ(f.Preview(), (SynthesisShown{RBGlobal::GetDisplayMoney(177147), "112 x 1", "0%", "", "0%"}));
}

TEST(UICrystalStoneSynthesisTest, RefusalsSendNothingAndTheRequestCarriesTheStonesInSlotOrder) {
  SynthesisWindow f;
  struct Refusal {
    const char* what;
    std::vector<int> stones;
    bool bound;
    int money, boundMoney;
    const char* text;
  } refusals[] = {
      {"no stone", {}, false, 1000, 1000, "Hãy đặt vào Huyền Tinh!"},
      {"worth less than a fee", {14}, false, 1000, 1000, "Hãy đặt vào tối thiểu 2 viên Huyền Tinh để tiến hành ghép!"},
      {"bound silver short", {11, 12}, true, 1000, 161, "Bạc khóa mang theo không đủ để ghép Huyền Tinh!"},
      {"silver short", {11, 12}, false, 161, 1000, "Bạc mang theo không đủ để ghép Huyền Tinh!"},
  };
  for (const Refusal& c : refusals) {
    f.Window().EmptyFrame();
    f.Grid().Reload();
    for (int id : c.stones) f.Lay(id);
    f.PayIn(c.bound);
    f.w.role->set_money(c.money);
    f.w.role->set_boundmoney(c.boundMoney);
    f.PressSynthesis();
    EXPECT_EQ(f.LastNotification(), c.text) << c.what;
    EXPECT_EQ(f.Requests(), std::vector<std::string>{}) << c.what;
  }

  // Stones worth 2430: the fee of 243 exactly paid.
  f.w.role->set_money(243);
  f.PayIn(false);
  f.Window().CrystalStoneSlots().slots[0]->Box()->Click();
  f.Press(ForgeFrame::kTakeDown);
  f.Lay(13);
  f.Lay(18);
  f.PressSynthesis();
  // The slots hold 13, 12 and 18: CrystalStonesDbID 13, 12, 18 (tag 1), MoneyType 1 (tag 2).
  ASSERT_EQ(f.Requests(), (std::vector<std::string>{"\x08\x0d\x08\x0c\x08\x12\x10\x01"}));

  // A failed reply leaves the window; a successful one empties it and the stones are not given
  // back (the server spent them).
  f.Receive(CMD_RB_COMPOSE_CRYSTALSTONES, "0");
  EXPECT_EQ(f.Window().CrystalStoneSlots().slots[0]->Id(), 13);
  f.Receive(CMD_RB_COMPOSE_CRYSTALSTONES, "1");
  EXPECT_EQ(f.Window().FindEmptySlotInCrystalStoneGrid(), f.Window().CrystalStoneSlots().slots[0]);
  EXPECT_EQ(f.Preview(), kSynthesisEmpty);
  EXPECT_FALSE(f.InGrid(f.Grid(), 13));

  // A single stone worth a fee passes; the bound toggle asks for bound silver: MoneyType 0.
  f.w.sent.clear();
  f.PayIn(true);
  f.Lay(11);
  f.PressSynthesis();
  EXPECT_EQ(f.Requests(), (std::vector<std::string>{std::string("\x08\x0b\x10\x00", 4)}));
}

TEST(UICrystalStoneSynthesisTest, TheGridHoldsFifteenStones) {
  SynthesisWindow f;
  for (int id = 30; id < 46; ++id) f.Give(id, 101);
  f.Grid().Reload();
  for (int id = 30; id < 45; ++id) f.Lay(id);
  f.ClickBag(f.Grid(), 45);
  f.Press(ForgeFrame::kPlace);
  EXPECT_EQ(f.LastNotification(), "Túi Huyền Tinh đã đầy, không thể đặt thêm vào!");
  EXPECT_TRUE(f.TipOpen()) << "the item info stays open";
  EXPECT_TRUE(f.InGrid(f.Grid(), 45));
  EXPECT_EQ(f.Window().FindEmptySlotInCrystalStoneGrid(), nullptr);
}

}  // namespace
}  // namespace game
