/*
 * Drives the bag window inside a replayed game screen and checks what the player is told and what
 * goes to the server. A test puts records in the leader's bag, acts through a menu entry, a button
 * or a slot, then reads the notifications, the boxes on screen and the sent commands. Sent
 * commands pile up in one shared list, so it is cleared just before an action whose commands are
 * compared. Records added after the window opened need a Reload before a slot shows them.
 */
#include "ui/inventory/UIBag.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Label.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIControlButtons.h"
#include "ui/hud/UIHintButton.h"
#include "ui/hud/UISkillBar.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using enum TCPGameServerCmds;
using BagLabels = std::vector<std::string>;
using BagSentText = std::vector<std::pair<int, std::string>>;

constexpr int kBagSword = 901, kBagPotion = 902, kBagStone = 903, kBagPetSaddle = 904, kBagOddPiece = 905;

// The game screen with the bag's templates and a catalogue of one item of each kind; the leader
// has six places.
struct BagWindowReplay : testing::HudReplay {
  BagWindowReplay() {
    RegisterBagTemplates();
    const struct {
      int id, genre, detail;
      const char* name;
    } kinds[] = {{kBagSword, 1, 3, "Kiếm"},      {kBagPotion, 17, 0, "Thuốc"}, {kBagStone, 5, 0, "Đá"},
                 {kBagPetSaddle, 7, 2, "Yên"}, {kBagOddPiece, 2, 40, "Lạ"}};
    for (const auto& k : kinds) {
      ItemData item;
      item.ItemID = k.id;
      item.Genre = static_cast<std::int8_t>(k.genre);
      item.DetailType = static_cast<std::int16_t>(k.detail);
      item.Name = k.name;
      Loader::Items.Set(k.id, item);
    }
    // Set before any window opens, because the grid takes its number of places when it is made.
    w.role->set_bagnum(6);
  }
  // The bag index is the record's position in the list, so the order of the calls decides the
  // slots: the first record carried goes to slot 0. The reference is the bag's own record, so
  // tests that want a variant copy it first.
  GoodsData& Carry(int id, int goodsID, int count = 1, int binding = 0) {
    GoodsData& g = *w.role->add_goodsdatalist();
    g.set_id(id);
    g.set_goodsid(goodsID);
    g.set_gcount(count);
    g.set_binding(binding);
    g.set_using_(-1);
    g.set_bagindex(w.role->goodsdatalist_size() - 1);
    return g;
  }
  UIBag& Open() {
    zone().ShowUIBag();
    w.Step();  // the window starts
    w.sent.clear();  // the screen's own start
    return *zone().UIBag.Get();
  }
  static BagLabels LabelsOf(const std::vector<UIBag::MenuButton>& menu) {
    BagLabels labels;
    for (const auto& [label, action] : menu) labels.push_back(label);
    return labels;
  }
  // Runs the menu entry of that caption; false without one.
  static bool Choose(UIBag& bag, const GoodsData& item, const std::string& caption) {
    // The action runs straight from the menu, without a slot or tooltip being clicked, so it works
    // for a record that no slot shows. The caption has to match exactly.
    for (auto& [label, action] : bag.ItemMenu(item))
      if (label == caption) {
        action();
        return true;
      }
    return false;
  }
  UIMessageBox* LastBox() const {
    // The last box in the list is taken as the newest.
    std::vector<UIMessageBox*> boxes = Boxes();
    return boxes.empty() ? nullptr : boxes.back();
  }
  bool TooltipOpen() const { return zone().UISuperToolTip.IsOpen(); }
  // Runs steps of 0.05 seconds, 20 to the second. The added 0.5 rounds to the nearest step, so 1.1
  // seconds gives 22 steps even if the float product falls just short.
  void Seconds(float s) { w.loop.Steps(static_cast<int>(s * 20 + 0.5f), 0.05f); }
};

TEST(UIBagTest, TheMenuOffersWhatTheItemAllows) {
  BagWindowReplay r;
  UIBag& bag = r.Open();
  // Being bound takes away "Vứt bỏ", a count above 1 adds "Tách", and a known item ends with
  // "Quảng bá". An unbound potion stack of 2 therefore gets all four entries, while a template
  // missing from the catalogue gets none.
  const struct {
    const char* what;
    int goodsID, binding, count;
    BagLabels menu;
  } cases[] = {
      {"equipment", kBagSword, 0, 1, {"Trang bị", "Vứt bỏ", "Quảng bá"}},
      {"bound equipment", kBagSword, 1, 1, {"Trang bị", "Quảng bá"}},
      {"companion equipment, two", kBagPetSaddle, 0, 2, {"Trang bị", "Vứt bỏ", "Tách", "Quảng bá"}},
      {"a usable stack", kBagPotion, 0, 2, {"Sử dụng", "Vứt bỏ", "Tách", "Quảng bá"}},
      {"a bound usable one", kBagPotion, 1, 1, {"Sử dụng", "Quảng bá"}},
      {"neither", kBagStone, 0, 1, {"Vứt bỏ", "Quảng bá"}},
      {"neither, bound, two", kBagStone, 1, 2, {"Tách", "Quảng bá"}},
      {"an unknown template", 424242, 0, 2, {}},
  };
  for (const auto& c : cases) {
    // The record is never put in the bag, so the menu must follow from the record and the
    // catalogue alone.
    GoodsData item;
    item.set_goodsid(c.goodsID);
    item.set_binding(c.binding);
    item.set_gcount(c.count);
    EXPECT_EQ(BagWindowReplay::LabelsOf(bag.ItemMenu(item)), c.menu) << c.what;
  }

  // A click of a slot opens the tooltip with that menu.
  r.Carry(5, kBagPotion, 3);
  // The potion was added behind the grid's back, and slot 0 has no item to click until the grid is
  // redrawn.
  bag.UIBag_Grid->Reload();
  bag.UIBag_Grid->Slots()[0]->Click();
  ASSERT_TRUE(r.TooltipOpen());
  BagLabels shown;
  for (const auto& [label, action] : r.zone().UISuperToolTip.Get()->MainToolTip()->Buttons) shown.push_back(label);
  EXPECT_EQ(shown, (BagLabels{"Sử dụng", "Vứt bỏ", "Tách", "Quảng bá"}));
}

TEST(UIBagTest, UseAndThrowAwayRefuseInOrderAndOtherwiseSend) {
  BagWindowReplay r;
  UIBag& bag = r.Open();
  GoodsData potion = r.Carry(5, kBagPotion, 3);
  GoodsData bound = r.Carry(6, kBagStone, 2, 1);
  GoodsData broken = r.Carry(7, 424242);
  GoodsData stone = r.Carry(8, kBagStone, 4);
  // The rows fix the order of the checks. The held rows for throwing and equipping use the broken
  // item, to which two refusals apply, and expect the held message, so that check must come first.
  // A health of 0 is what makes the leader held here.
  const struct {
    const char* what;
    std::function<void(UIBag&)> act;
    std::int64_t hp;
    const char* told;
  } refusals[] = {
      {"held, use", [&](UIBag& b) { b.Use(potion); }, 0, "Trong trạng thái bị khống chế không thể sử dụng vật phẩm!"},
      {"broken, use", [&](UIBag& b) { b.Use(broken); }, 100, "Vật phẩm bị lỗi, hãy thông báo với hỗ trợ để được xử lý!"},
      {"not usable", [&](UIBag& b) { b.Use(stone); }, 100, "Vật phẩm này không thể sử dụng được!"},
      {"held, throw", [&](UIBag& b) { b.ThrowAway(broken); }, 0, "Trong trạng thái bị khống chế không thể vứt bỏ vật phẩm!"},
      {"broken, throw", [&](UIBag& b) { b.ThrowAway(broken); }, 100,
       "Vật phẩm bị lỗi, hãy thông báo với hỗ trợ để được xử lý!"},
      {"bound, throw", [&](UIBag& b) { b.ThrowAway(bound); }, 100, "Vật phẩm đã khóa, không thể vứt bỏ!"},
      {"held, equip", [&](UIBag& b) { b.Equip(broken); }, 0, "Trong trạng thái bị khống chế không thể thay đổi trang bị!"},
      {"broken, equip", [&](UIBag& b) { b.Equip(broken); }, 100,
       "Vật phẩm bị lỗi, hãy thông báo với hỗ trợ để được xử lý!"},
  };
  for (const auto& c : refusals) {
    r.w.role->set_currenthp(c.hp);
    r.w.sent.clear();
    c.act(bag);
    EXPECT_TRUE(r.w.sent.empty()) << c.what;
    // Notifications gather over the rows, so the newest is the one this row caused.
    EXPECT_EQ(r.Notifications().back(), c.told) << c.what;
    EXPECT_TRUE(r.Boxes().empty()) << c.what;
  }

  // The last row left the leader's health at 100, so the actions below are not refused as held.
  r.w.sent.clear();
  bag.UIBag_Grid->Reload();
  // Opens the tooltip so that its closing can be seen; the menu entry run below does not need it.
  bag.UIBag_Grid->Slots()[0]->Click();
  ASSERT_TRUE(r.TooltipOpen());
  ASSERT_TRUE(BagWindowReplay::Choose(bag, potion, "Sử dụng"));
  ASSERT_EQ(r.w.SentOf(CMD_SPR_USEGOODS).size(), 1u);
  EXPECT_FALSE(r.TooltipOpen()) << "a use closes the tooltip";

  r.w.sent.clear();
  ASSERT_TRUE(BagWindowReplay::Choose(bag, stone, "Vứt bỏ"));
  UIMessageBox* box = r.LastBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->UIText_Title->text(), "Vứt bỏ");
  EXPECT_EQ(box->UIText_Content->text(), "Xác nhận vứt bỏ vật phẩm <color=yellow>Đá</color>?");
  EXPECT_TRUE(r.w.sent.empty()) << "not before OK";
  ASSERT_TRUE(box->UIButton_OK->Click());
  // The fields after the first two are Id 8, template 903, using -1, site 0, count 4 and bag index
  // 3, the stone being the fourth record carried. The last field stays empty.
  EXPECT_EQ(r.w.SentPairs(), (BagSentText{{testing::Cmd(CMD_SPR_MOD_GOODS), "1:0:8:903:-1:0:4:3:"}})) << "the whole stack";
}

TEST(UIBagTest, EquippingSendsThePlaceOfTheKindAndAnUnboundPieceAsksFirst) {
  BagWindowReplay r;
  UIBag& bag = r.Open();
  GoodsData sword = r.Carry(5, kBagSword, 1, 1);
  // The fifth field of the command is the place to wear the piece in. The sword goes to 1, or to
  // 101 with the reserve set shown, while the companion's saddle goes to 202 although the reserve
  // flag is on. A kind without a place sends nothing.
  const struct {
    const char* what;
    int goodsID;
    bool reserve;
    BagSentText sent;
  } cases[] = {
      {"worn", kBagSword, false, {{testing::Cmd(CMD_SPR_MOD_GOODS), "1:1:5:901:1:0:1:0:"}}},
      {"the reserve set", kBagSword, true, {{testing::Cmd(CMD_SPR_MOD_GOODS), "1:1:5:901:101:0:1:0:"}}},
      {"a companion's", kBagPetSaddle, true, {{testing::Cmd(CMD_SPR_MOD_GOODS), "1:1:5:904:202:0:1:0:"}}},
      {"neither", kBagStone, false, {}},
      {"a kind the table lacks", kBagOddPiece, false, {}},
  };
  for (const auto& c : cases) {
    // Only the template differs between rows, so Id 5, count 1 and bag index 0 stay the same in
    // each expected command.
    GoodsData piece = sword;
    piece.set_goodsid(c.goodsID);
    // The flag is global, so each row sets it and none inherits it from the row before.
    Global::Data->ShowReserveEquip = c.reserve;
    r.w.sent.clear();
    // A tooltip is opened first so that the check below proves Equip closes it, also for a piece
    // that sends nothing.
    RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(piece));
    bag.Equip(piece);
    EXPECT_EQ(r.w.SentPairs(), c.sent) << c.what;
    EXPECT_FALSE(r.TooltipOpen()) << c.what;
  }
  Global::Data->ShowReserveEquip = false;

  // Bound, it goes on at once; unbound, only after the warning's OK.
  r.w.sent.clear();
  ASSERT_TRUE(BagWindowReplay::Choose(bag, sword, "Trang bị"));
  EXPECT_EQ(r.w.SentOf(CMD_SPR_MOD_GOODS).size(), 1u);
  EXPECT_TRUE(r.Boxes().empty());
  // A copy that differs in its binding alone, so the warning can come from nothing else.
  GoodsData unbound = sword;
  unbound.set_binding(0);
  r.w.sent.clear();
  ASSERT_TRUE(BagWindowReplay::Choose(bag, unbound, "Trang bị"));
  UIMessageBox* box = r.LastBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->UIText_Content->text(),
            "Trang bị hiện chưa khóa, sau khi mặc lên người sẽ khóa. Xác nhận mặc trang bị lên người?");
  EXPECT_TRUE(r.w.sent.empty());
  ASSERT_TRUE(box->UIButton_OK->Click());
  EXPECT_EQ(r.w.SentOf(CMD_SPR_MOD_GOODS).size(), 1u);
}

TEST(UIBagTest, SplittingTwoOfFiveSendsThreeAndTheTwoAsText) {
  BagWindowReplay r;
  UIBag& bag = r.Open();
  // Fills index 0, so that the stack lands at index 1 and its bag index can be told apart from a
  // zero field.
  r.Carry(1, kBagStone);
  GoodsData stack = r.Carry(9, kBagStone, 5);
  ASSERT_TRUE(BagWindowReplay::Choose(bag, stack, "Tách"));
  r.w.Step();  // the number box starts
  std::vector<UIInputNumber*> inputs = OnTopOf<UIInputNumber>(*r.canvas);
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(inputs[0]->UIText_Text->text(), "Nhập số lượng muốn tách");
  EXPECT_EQ(inputs[0]->MinValue, 1);
  // One less than the stack of 5, since a split has to leave at least one behind.
  EXPECT_EQ(inputs[0]->MaxValue, 4);
  EXPECT_EQ(inputs[0]->InitValue, 1);
  r.w.sent.clear();
  inputs[0]->UIInput_Value->SetText("2");
  ASSERT_TRUE(inputs[0]->UIButton_OK->Click());
  // Count 3 is what stays of the 5, 1 is the stack's bag index, and the last field carries the 2
  // split off.
  EXPECT_EQ(r.w.SentPairs(), (BagSentText{{testing::Cmd(CMD_SPR_MOD_GOODS), "1:6:9:903:-1:0:3:1:2"}}));
}

TEST(UIBagTest, TheButtonsSortOpenTheStallOrCloseAndTheCounterFollowsTheBag) {
  BagWindowReplay r;
  UIBag& bag = r.Open();
  EXPECT_EQ(bag.UIText_SlotCount->text(), "0/6");

  ASSERT_TRUE(bag.UIButton_SortBag->Click());
  EXPECT_TRUE(r.w.sent.empty()) << "an empty bag is not sorted";
  ASSERT_TRUE(bag.UIButton_AddToken->Click());
  ASSERT_TRUE(bag.UIButton_AddMoney->Click());
  EXPECT_TRUE(r.w.sent.empty()) << "the add buttons lead nowhere";

  r.Carry(1, kBagStone, 3);
  // The counter leaves out this worn sword but counts the potion in site 1, so three records give
  // 2.
  r.Carry(2, kBagSword).set_using_(1);
  r.Carry(3, kBagPotion).set_site(1);
  EXPECT_EQ(bag.UIText_SlotCount->text(), "0/6") << "redrawn once a second";
  // Just over a second, so the once-a-second redraw has surely run.
  r.Seconds(1.1f);
  EXPECT_EQ(bag.UIText_SlotCount->text(), "2/6") << "all not worn, whatever the site";
  ASSERT_TRUE(bag.UIButton_SortBag->Click());
  EXPECT_EQ(r.w.SentPairs(), (BagSentText{{testing::Cmd(CMD_SPR_RESETBAG), "1"}}));

  // The refusal must come before the bag closes, so both the missing command and the still open
  // window are checked.
  r.w.role->set_isriding(true);
  r.w.sent.clear();
  ASSERT_TRUE(bag.UIButton_StartMyselfShop->Click());
  EXPECT_TRUE(r.w.sent.empty());
  EXPECT_EQ(r.Notifications().back(), "Trong trạng thái cưỡi không thể mở sạp hàng!");
  EXPECT_TRUE(r.zone().UIBag.IsOpen()) << "the bag stays open";
  r.w.role->set_isriding(false);
  ASSERT_TRUE(bag.UIButton_StartMyselfShop->Click());
  EXPECT_EQ(r.w.SentPairs(), (BagSentText{{testing::Cmd(CMD_SPR_GOODSSTALL), "1:1:-1:"}}));
  EXPECT_FALSE(r.zone().UIBag.IsOpen());

  // The control buttons' bag button opens it once; its close button closes it.
  UIControlButtons& row = *r.zone().UIBottomBar.Get()->_UIControlButtons;
  ASSERT_TRUE(row.UIButton_OpenBag->UIButton->Click());
  engine::Handle<UIBag> opened(r.zone().UIBag.Get());
  ASSERT_TRUE(opened);
  ASSERT_TRUE(row.UIButton_OpenBag->UIButton->Click());
  EXPECT_EQ(r.zone().UIBag.Get(), opened.get()) << "open already: nothing";
  // The new window has to start before its close button is clicked, as in Open.
  r.w.Step();
  ASSERT_TRUE(opened->UIButton_Close->Click());
  EXPECT_FALSE(r.zone().UIBag.IsOpen());
  UISkillBar* skills = r.zone().UIBottomBar.Get()->_UISkillBar.get();
  // OpenBag is a callback that someone has to set, so the test stops here if the screen did not.
  ASSERT_TRUE(skills && skills->OpenBag);
  skills->OpenBag();
  EXPECT_TRUE(r.zone().UIBag.IsOpen()) << "the skill bar's bag button too";
}

}  // namespace
}  // namespace game
