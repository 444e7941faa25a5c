/*
 * Delivers dialog packets to a replayed canvas and checks the window that appears and the bytes of
 * the answers. Pages are built as protobuf records and passed in serialized through Receive, so
 * packet handling, the zone's window and the dialog itself are run together. Presses are made on
 * rows, buttons or the tooltip, and the replies are compared as hex strings.
 */
#include "autoplay/UINPCDialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "autoplay/AutoplayTemplates.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/DataHelper.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/DialogRecords.pb.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Views the string's bytes as unsigned without copying them, so the argument has to live through
// the call, as a temporary does.
std::string NPCDialogHex(const std::string& bytes) {
  return DataHelper::Bytes2HexString(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

struct NPCDialogTest : ::testing::Test {
  testing::CanvasReplay r;
  NPCDialogTest() {
    RegisterWidgetTemplates();
    RegisterAutoplayTemplates();
    // Only 10 and 11 are given templates. The tests use 99 as an id the table does not know.
    for (int id : {10, 11}) {
      ItemData item;
      item.ItemID = id;
      item.Name = "Vật " + std::to_string(id);
      Loader::Items.Set(id, item);
    }
  }
  ::game::UINPCDialog* Dialog() const { return r.w.zone->UINPCDialog.Get(); }
  ::game::UISuperToolTip* ToolTip() const { return r.w.zone->UISuperToolTip.Get(); }
  // A page with the choices and items given, offered by NPC 3.
  static G2C_LuaNPCDialog Page(std::vector<std::pair<int, std::string>> choices, std::vector<int> items,
                               bool selectable) {
    // Id 7, NPC 3, quantity 2 and binding 1 are fixed here, and the expected answer bytes further
    // down depend on them.
    G2C_LuaNPCDialog page;
    page.set_id(7);
    page.set_npcid(3);
    page.set_text("Lời");
    for (auto& [id, text] : choices) {
      DialogEntry* e = page.add_selections();
      e->set_key(id);
      e->set_value(text);
    }
    for (int id : items) {
      DialogItemSelectionInfo* i = page.add_items();
      i->set_itemid(id);
      i->set_quantity(2);
      i->set_binding(1);
    }
    page.set_itemselectable(selectable);
    return page;
  }
  void Show(const G2C_LuaNPCDialog& page) { r.Receive(CMD_RB_G2C_NPCDIALOG, page.SerializeAsString()); }
  static std::vector<std::string> ChoiceTexts(const ::game::UINPCDialog& d) {
    std::vector<std::string> texts;
    for (UINPCDialog_Selection* row : d.SelectionRows()) texts.push_back(row->Text());
    return texts;
  }
  // The captions of the tooltip the n-th item row opens.
  std::vector<std::string> ToolTipCaptions(std::size_t row) {
    // The tooltip is left open, so the caller has to close it before looking at the next row. A
    // row number out of range throws from at().
    Dialog()->ItemRows().at(row)->ShowToolTip();
    std::vector<std::string> captions;
    if (UISuperToolTip* tip = ToolTip())
      for (const auto& button : tip->MainToolTip()->Buttons) captions.push_back(button.first);
    return captions;
  }
};

// Sends the same two choices with three sets of items, then follows a choice from the tooltip to
// the Accept button.
TEST_F(NPCDialogTest, ThePageShowsItsChoicesOrItsItemsAsItsKindAsks) {
  struct Case {
    const char* what;
    std::vector<int> items;
    bool selectable;
    // Three items are sent in the second case but only two rows are expected, as 99 has no
    // template. Its two choices get no rows because the items take their place.
    std::size_t choiceRows, itemRows;
    float height;  // 0: the template's own
    bool accept;
    const char* itemBoxTitle;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {"choices only", {}, false, 2, 0, 300, false, "Danh sách vật phẩm:", {}},
      {"items to choose", {10, 99, 11}, true, 0, 2, 0, true, "", {"Chọn"}},
      {"items to look at", {10, 11}, false, 2, 2, 0, false, "Danh sách vật phẩm:", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The window is closed and given a frame to go, so each case starts from a new one and not
    // from the previous case's rows.
    r.w.zone->CloseNPCDialog();
    r.w.Step();
    Show(Page({{5, "Một"}, {2, "Hai"}}, c.items, c.selectable));
    ::game::UINPCDialog* d = Dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->SelectionRows().size(), c.choiceRows);
    EXPECT_EQ(d->UI_Selections->activeSelf(), c.choiceRows > 0);
    EXPECT_EQ(d->ItemRows().size(), c.itemRows) << "an unknown template has no row";
    EXPECT_EQ(d->UI_ItemSelections->activeSelf(), c.itemRows > 0);
    EXPECT_EQ(d->ContentBoxHeight(), c.height > 0 ? c.height : d->UITextOriginHeight);
    EXPECT_EQ(d->ShowButtonAccept(), c.accept);
    EXPECT_FALSE(d->UIButton_Accept->interactable) << "nothing chosen yet";
    EXPECT_EQ(d->UIText_ItemBoxTitle->text(), c.itemBoxTitle);
    for (std::size_t i = 0; i < c.itemRows; ++i) {
      EXPECT_EQ(d->ItemRows()[i]->Data()->gcount(), 2);
      EXPECT_EQ(ToolTipCaptions(i), c.captions);
      RBGlobal::CloseItemInfo();
    }
  }
  // Choosing marks one row only and lets Accept be pressed.
  ::game::UINPCDialog* d = Dialog();
  // The window from the last case is still open and takes the new page, so d stays valid.
  Show(Page({}, {10, 11}, true));
  d->ItemRows()[0]->ShowToolTip();
  ASSERT_TRUE(ToolTip());
  // Each button is a caption and an action. Running the action goes through the closure made in
  // ShowToolTip, while the second row's Select is called directly.
  ToolTip()->MainToolTip()->Buttons.at(0).second();
  EXPECT_FALSE(ToolTip()) << "Chọn closes the tooltip";
  EXPECT_TRUE(d->ItemRows()[0]->IsSelected());
  d->ItemRows()[1]->Select();
  EXPECT_FALSE(d->ItemRows()[0]->IsSelected());
  EXPECT_TRUE(d->ItemRows()[1]->IsSelected());
  EXPECT_TRUE(d->UIButton_Accept->interactable);
  ASSERT_TRUE(d->ChosenItem());
  EXPECT_EQ(d->ChosenItem()->itemid(), 11);
}

TEST_F(NPCDialogTest, ASecondPageReplacesTheFirstInTheSameWindowTitledByItsNPC) {
  r.w.LoadMap();
  // The NPC has id 3, the same as in the page, and its name is where the title comes from.
  r.w.scene().ServerNewNPC(r.w.NPC(3, 300, "Lão"));
  Show(Page({}, {10}, true));
  ::game::UINPCDialog* first = Dialog();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Title(), "Lão");
  G2C_LuaNPCDialog next = Page({{9, "Chín"}, {1, "Một"}}, {}, false);
  // No NPC has id 0, so the title must be emptied and not keep the first page's name.
  next.set_npcid(0);
  next.set_text("Tiếp");
  Show(next);
  ASSERT_EQ(Dialog(), first) << "reused, not made again";
  EXPECT_EQ(first->Title(), "");
  EXPECT_EQ(first->Content(), "Tiếp");
  // Key 9 stands before key 1, which shows that the choices are not sorted by key.
  EXPECT_EQ(ChoiceTexts(*first), (std::vector<std::string>{"Chín", "Một"})) << "in the page's order";
  EXPECT_TRUE(first->ItemRows().empty());
  EXPECT_FALSE(first->ShowButtonAccept());
  EXPECT_EQ(first->ContentBoxHeight(), first->UITextNoItemSelectionHeight);
}

// Worked by hand: ID 7 (08 07), NPCID 3 (10 03), SelectionID (18 ..), then for an item
// SelectedItem (22 06: 08 0A 10 02 18 01), then each OtherParams entry as it came (2A ..).
TEST_F(NPCDialogTest, AnswersCarryOtherParamsAsReceivedAndAcceptChecksTheChoice) {
  G2C_LuaNPCDialog page = Page({{4, "Bốn"}}, {}, false);
  DialogEntry* late = page.add_otherparams();
  late->set_key(9);
  late->set_value("b");
  page.add_otherparams()->set_key(1);  // no text: goes back without one
  Show(page);
  // The Accept press further down relies on a subscription made in Start, so the window gets a
  // frame first.
  r.w.Step();
  ::game::UINPCDialog* d = Dialog();
  ASSERT_TRUE(d);
  r.w.sent.clear();
  // This page offers no items to choose. The single packet counted after the next press also shows
  // that this call sent none.
  d->DoAccept();
  EXPECT_EQ(r.LastNotification(), "Không thể chọn vật phẩm!");
  d->SelectionRows().at(0)->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_C2G_NPCDIALOG).size(), 1u);
  // 2A05 opens a five-byte entry: 0809 is key 9 and 120162 is the one-letter text b. 2A02 opens
  // the entry with only a key, 0801.
  EXPECT_EQ(NPCDialogHex(r.w.SentOf(CMD_RB_C2G_NPCDIALOG)[0].payload),
            "0807" "1003" "1804" "2A05" "0809" "120162" "2A02" "0801");

  // The same record is reused, so its OtherParams stay and must come back again with the item's
  // answer.
  page.clear_selections();
  page.add_items()->set_itemid(10);
  page.mutable_items(0)->set_quantity(2);
  page.mutable_items(0)->set_binding(1);
  page.set_itemselectable(true);
  Show(page);
  r.w.sent.clear();
  d->DoAccept();
  EXPECT_EQ(r.LastNotification(), "Hãy chọn một vật phẩm trong danh sách!");
  EXPECT_TRUE(r.w.sent.empty());
  d->ItemRows().at(0)->Select();
  d->UIButton_Accept->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_C2G_NPCDIALOG).size(), 1u);
  // 1800 is SelectionID 0, written out even though no choice was pressed. 2206 then opens the six
  // bytes of the item: id 10, quantity 2, binding 1.
  EXPECT_EQ(NPCDialogHex(r.w.SentOf(CMD_RB_C2G_NPCDIALOG)[0].payload),
            "0807" "1003" "1800" "2206" "080A" "1002" "1801" "2A05" "0809" "120162" "2A02" "0801");
}

TEST_F(NPCDialogTest, AnItemPageIsTitledByItsTemplateAndAnsweredAsAnItemDialog) {
  G2C_LuaItemDialog page;
  page.set_id(2);
  page.set_itemid(99);
  // 500 needs two varint bytes: 500 is 3 times 128 plus 116, so the low part 74 gets the
  // continuation bit and becomes F4, followed by 03.
  page.set_dbid(500);
  // The choice has a key but no text, and its row must still answer with 6.
  page.add_selections()->set_key(6);
  r.Receive(CMD_RB_G2C_ITEMDIALOG, page.SerializeAsString());
  EXPECT_FALSE(Dialog()) << "an unknown template shows nothing";
  page.set_itemid(10);
  r.Receive(CMD_RB_G2C_ITEMDIALOG, page.SerializeAsString());
  ASSERT_TRUE(Dialog());
  EXPECT_EQ(Dialog()->Title(), "Vật 10");
  r.w.sent.clear();
  Dialog()->SelectionRows().at(0)->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_C2G_ITEMDIALOG).size(), 1u);
  // ID 2, ItemID 10, DbID 500, SelectionID 6.
  EXPECT_EQ(NPCDialogHex(r.w.SentOf(CMD_RB_C2G_ITEMDIALOG)[0].payload), "0802" "100A" "18F403" "2006");
  // The close button is hooked up in Start, so a frame passes before it is pressed.
  r.w.Step();
  Dialog()->UIButton_Close->Click();
  r.w.Step();
  EXPECT_FALSE(r.w.zone->UINPCDialog.IsOpen());
}

}  // namespace
}  // namespace game
