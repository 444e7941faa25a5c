/*
 * Drives the socket window through a replayed session: records are carried in the bag, the window
 * is opened by name, and clicks and server replies are answered by checks on overlays, gem
 * previews, tips and sent requests. StoneNangProps encodes a socket list as an equipment's Props,
 * which the fixture writes into a record before that equipment is laid, since laying it is what
 * draws the sockets. When a test changes the record afterwards, it feeds a reply to have the
 * window redraw.
 */
#include "ui/forge/UIStoneNang.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/proto/EnhanceRecords.pb.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/forge/RefineTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

constexpr int kNotPunched = UIStoneNang::chuaduclos, kPunched = UIStoneNang::chuakhams;

// Props holding these socket entries (attribute, strength).
std::string StoneNangProps(const std::vector<std::pair<int, int>>& entries) {
  // An entry's position in the list is its socket index, so the first pair is socket 0. A list of
  // three leaves sockets 3 and 4 without an entry.
  ItemGenByteData record;
  for (const auto& [attrib, value] : entries) {
    KMagicInfo* entry = record.add_stonepropvalue();
    entry->set_nattribtype(attrib);
    entry->set_value_1(value);
  }
  // The count is a field of its own beside the repeated entries; taking it from the same list
  // keeps the two in agreement.
  record.set_stonepropcount(static_cast<int>(entries.size()));
  return Base64(record.SerializeAsString());
}

// Records: a ring 11, a weapon 12, a kind-12 equipment 13; gems 21 (15150, for weapons) and 22
// (15223, for rings). The previews' templates 15173 and 15224 exist.
struct StoneNangReplay : RefineReplay {
  // The third number is the equipment kind that GemFits is asked about: 4 for the ring, 1 for the
  // weapon, and 12 for the equipment the window refuses.
  StoneNangReplay() {
    SetCatalogueItem(2004, 1, 4, 5, 0);
    SetCatalogueItem(2001, 1, 1, 5, 0);
    SetCatalogueItem(2012, 1, 12, 5, 0);
    for (int id : {15150, 15173, 15223, 15224}) Template(id, 18, 1, 1, 0, 15143);
    Carry(11, 2004);
    Carry(12, 2001);
    Carry(13, 2012);
    Carry(21, 15150);
    Carry(22, 15223);
  }
  UIStoneNang& Open() {
    OpenByName("UIStoneNang");
    return *w.zone->UIStoneNang.Get();
  }
  // Gives a reference into the role's own goods list, so set_props on it changes what the window
  // reads at its next lookup. An unknown id throws, which ends the test instead of quietly
  // changing nothing.
  GoodsData& Record(int id) {
    for (GoodsData& g : *w.role->mutable_goodsdatalist())
      if (g.id() == id) return g;
    throw std::logic_error("no record " + std::to_string(id));
  }
  // Which of the five overlays show.
  static std::array<bool, 5> Overlays(const UIStoneNang& window) {
    std::array<bool, 5> shown{};
    for (int k = 0; k < 5; ++k) shown[static_cast<std::size_t>(k)] = window.Overlay(k)->gameObject().activeSelf();
    return shown;
  }
  // The template id each gem slot previews; 0 for an empty slot.
  static std::array<int, 5> Gems(const UIStoneNang& window) {
    // at(0) throws if a socket's group has no slot at all; a slot that is there but holds no gem
    // has an empty preview and keeps the 0.
    std::array<int, 5> ids{};
    for (int k = 0; k < 5; ++k) {
      const auto& preview = window.GemSlots(k).slots.at(0)->Preview();
      ids[static_cast<std::size_t>(k)] = preview ? preview->goodsid() : 0;
    }
    return ids;
  }
  void PressCaption(const std::string& caption) {
    for (const auto& [shown, action] : w.zone->UISuperToolTip.Get()->MainToolTip()->Buttons)
      if (shown == caption) {
        // The action is copied out first because running it can close the tip, and with it the
        // button list that the loop's references point into. Returning right after keeps the loop
        // from reading that list again.
        auto run = action;
        run();
        return;
      }
    ADD_FAILURE() << "no button " << caption;
  }
  // Reads the newest request of the command. If none was sent, the failure is recorded and an
  // empty message comes back, so the caller's later checks still run.
  EquipEnhance LastSent(TCPGameServerCmds cmd) {
    EquipEnhance sent;
    const auto requests = w.SentOf(cmd);
    if (requests.empty()) {
      ADD_FAILURE() << "nothing sent on " << Cmd(cmd);
      return sent;
    }
    EXPECT_TRUE(sent.ParseFromString(requests.back().payload));
    return sent;
  }
};

// The attribute picks the gem family and the strength must fall within its levels: for 134, 549
// still gives 15152 while 550 gives none. The marker of a punched socket gives none either, so
// such a socket previews no gem.
TEST(UIStoneNangTest, ASocketEntryNamesItsGemByAttributeAndStrength) {
  struct Case {
    int attrib, value;
    std::optional<int> id;
  } cases[] = {
      {119, 12, 15173},       // 12 is stored for 6: level 1
      {119, 66, std::nullopt},  // neither a stored value nor in 6..65
      {183, 40, 15224},       // never replaced
      {85, 6000, 15205},      // 3 x 2000 reads as 1500
      {187, 14, 15154},       // 2 x 7 reads as 2 x 2
      {134, 549, 15152},      // the top of level 10
      {134, 550, std::nullopt},
      {90, -750, std::nullopt},
      {kPunched, 0, std::nullopt},
      {999, 10, std::nullopt},
  };
  for (const Case& c : cases) {
    KMagicInfo entry;
    entry.set_nattribtype(c.attrib);
    entry.set_value_1(c.value);
    EXPECT_EQ(UIStoneNang::GemTemplateID(entry), c.id) << c.attrib << " " << c.value;
  }
  // The answer needs both sides: 15150 goes on kind 1 but not on kind 4, and kind 12 refuses the
  // ring gem.
  EXPECT_TRUE(UIStoneNang::GemFits(1, 15150));
  EXPECT_FALSE(UIStoneNang::GemFits(4, 15150));
  EXPECT_TRUE(UIStoneNang::GemFits(11, 15252));
  EXPECT_FALSE(UIStoneNang::GemFits(12, 15223));
}

TEST(UIStoneNangTest, AGemListsThePunchedEmptySocketsOfARingAndInlaysByIndex) {
  StoneNangReplay r;
  // Sockets 2 and 4 punched and empty, 5 holding a gem; a sixth entry is ignored.
  const std::string props = StoneNangProps(
      {{kNotPunched, 0}, {kPunched, 0}, {kNotPunched, 0}, {kPunched, 0}, {119, 12}, {kPunched, 0}});
  r.Record(11).set_props(props);
  UIStoneNang& window = r.Open();
  const UIBag_Grid& grid = *window.UIBag_Grid;
  r.Lay(grid, 11);
  EXPECT_EQ(RefineReplay::SlotId(window.EquipSlot()), 11);
  // Entries 0 and 2 are not punched and keep their overlays. Entries 1 and 3 are punched and
  // empty, entry 4 holds a gem, and all three are uncovered.
  EXPECT_EQ(StoneNangReplay::Overlays(window), (std::array<bool, 5>{true, false, true, false, false}));
  EXPECT_EQ(StoneNangReplay::Gems(window), (std::array<int, 5>{0, 0, 0, 0, 15173}));
  EXPECT_EQ(window.GemSlots(4).slots[0]->Preview()->binding(), 1);

  r.ClickBag(grid, 21);
  EXPECT_TRUE(r.TipOpen());
  EXPECT_TRUE(r.TipButtons().empty()) << "a weapon gem on a ring";
  r.ClickBag(grid, 22);
  // Captions count sockets from 1 while requests count from 0, so entries 1 and 3 are offered as 2
  // and 4.
  EXPECT_EQ(r.TipButtons(), (std::vector<std::string>{"Khảm Ô 2", "Khảm Ô 4"}));
  r.PressCaption("Khảm Ô 4");
  EXPECT_FALSE(r.TipOpen());
  // 1: 11; 3: silver; 4: the Props; 5: socket 3; 6: the gem's id 22.
  ASSERT_EQ(r.w.SentOf(CMD_RB_EQUIP_KHAM).size(), 1u);
  // Each tag byte is the field number times 8 plus the wire type, so 22 hex opens field 4 as a
  // length-prefixed string. The single length byte holds as long as the Props stay under 128
  // characters.
  EXPECT_EQ(r.w.SentOf(CMD_RB_EQUIP_KHAM)[0].payload,
            HexBytes("08 0B 18 01 22") + static_cast<char>(props.size()) + props + HexBytes("28 03 30 16"));
  // The first press closed the tip, so the gem is clicked again. No reply has come and the record
  // is unchanged, which is why socket 2 can still be chosen.
  r.ClickBag(grid, 22);
  r.PressCaption("Khảm Ô 2");
  EXPECT_EQ(r.LastSent(CMD_RB_EQUIP_KHAM).okham(), 1);
}

TEST(UIStoneNangTest, RepliesRedrawOverlaysAndGemsAndATakeDownEmptiesThem) {
  StoneNangReplay r;
  r.Record(12).set_props(StoneNangProps({{kNotPunched, 0}, {kNotPunched, 0}, {kNotPunched, 0}}));
  UIStoneNang& window = r.Open();
  const UIBag_Grid& grid = *window.UIBag_Grid;
  EXPECT_FALSE(window.UIImage_StoneNangSuccessEffect->gameObject().activeSelf());
  r.Lay(grid, 12);
  // Sockets 3 and 4 have no entry in these Props, and their overlays stay just like those of the
  // unpunched ones.
  EXPECT_EQ(StoneNangReplay::Overlays(window), (std::array<bool, 5>{true, true, true, true, true}));

  // The punch sends the Props as the record has it at the click.
  const std::string punched = StoneNangProps({{kNotPunched, 0}, {kPunched, 0}, {kNotPunched, 0}});
  r.Record(12).set_props(punched);
  // The record already says socket 1 is punched, but no reply has redrawn the window, so its
  // overlay is still there to click.
  window.Overlay(1)->Click();
  EquipEnhance sent = r.LastSent(CMD_RB_EQUIP_DUCLO);
  EXPECT_EQ(sent.equipdbid(), 12);
  EXPECT_EQ(sent.moneytype(), 1);
  EXPECT_EQ(sent.probs(), punched);
  EXPECT_EQ(sent.okham(), 1);
  // The toggle is read at each click: moneytype goes from 1 to 0 here and is still 0 for the
  // removal further down.
  window.UIToggle_UseBoundMoney->SetActive(true);
  window.Overlay(2)->Click();
  EXPECT_EQ(r.LastSent(CMD_RB_EQUIP_DUCLO).moneytype(), 0);
  EXPECT_EQ(r.LastSent(CMD_RB_EQUIP_DUCLO).okham(), 2);

  r.Receive(CMD_RB_EQUIP_DUCLO, "1:" + punched);
  EXPECT_EQ(StoneNangReplay::Overlays(window), (std::array<bool, 5>{true, false, true, true, true}));
  EXPECT_TRUE(window.UIImage_StoneNangSuccessEffect->gameObject().activeSelf());

  // The bag update comes first; the inlay's reply previews the gem from the record.
  const std::string inlaid = StoneNangProps({{kNotPunched, 0}, {119, 12}, {kNotPunched, 0}});
  r.Record(12).set_props(inlaid);
  r.Receive(CMD_RB_EQUIP_KHAM, "1:" + inlaid);
  EXPECT_EQ(StoneNangReplay::Gems(window), (std::array<int, 5>{0, 15173, 0, 0, 0}));
  // The inlay's Props hold no punched empty socket, so this reply hides nothing; overlay 1 is
  // still hidden from the punch reply.
  EXPECT_EQ(StoneNangReplay::Overlays(window), (std::array<bool, 5>{true, false, true, true, true}));

  // Taking the gem out: it shows in the bag grid's template place, and the removal names it.
  window.GemSlots(0).slots[0]->Box()->Click();
  EXPECT_FALSE(r.TipOpen()) << "an empty gem slot";
  window.GemSlots(1).slots[0]->Box()->Click();
  r.Press("Gỡ ra");
  EXPECT_FALSE(r.TipOpen());
  sent = r.LastSent(CMD_RB_EQUIP_GOKHAM);
  EXPECT_EQ(sent.okham(), 1);
  EXPECT_EQ(sent.idvatp(), 15173);
  EXPECT_EQ(sent.moneytype(), 0);
  // The preview is emptied by the press itself, before the server has answered.
  EXPECT_EQ(StoneNangReplay::Gems(window)[1], 0);

  r.Receive(CMD_RB_EQUIP_GOKHAM, "1:" + inlaid);
  // The record still holds the gem, so the redraw after the reply brings the preview back.
  EXPECT_EQ(StoneNangReplay::Gems(window)[1], 15173);
  window.UIItemBox_Equip->Click();
  r.Press(ForgeFrame::kTakeDown);
  EXPECT_TRUE(RefineReplay::InGrid(grid, 12));
  EXPECT_EQ(StoneNangReplay::Overlays(window), (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_EQ(StoneNangReplay::Gems(window), (std::array<int, 5>{})) << "the last equipment's gems";

  // No equipment: a reply changes no overlay.
  r.Receive(CMD_RB_EQUIP_DUCLO, "1:" + punched);
  r.Receive(CMD_RB_EQUIP_KHAM, "1:" + inlaid);
  EXPECT_EQ(StoneNangReplay::Overlays(window), (std::array<bool, 5>{true, true, true, true, true}));

  // A ring without sockets in its Props: overlays stay, no inlay button, no gems.
  r.Lay(grid, 11);
  EXPECT_EQ(StoneNangReplay::Overlays(window), (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_EQ(StoneNangReplay::Gems(window), (std::array<int, 5>{}));
  r.ClickBag(grid, 22);
  EXPECT_TRUE(r.TipOpen());
  // Gem 22 fits a ring by kind, yet with no punched empty socket there is nothing to offer and the
  // tip opens without buttons.
  EXPECT_TRUE(r.TipButtons().empty());
}

TEST(UIStoneNangTest, RefusalsComeInTheirOrderAndTheMainButtonSendsNothing) {
  StoneNangReplay r;
  UIStoneNang& window = r.Open();
  const UIBag_Grid& grid = *window.UIBag_Grid;
  r.OpenByName("UIStoneNang");
  EXPECT_EQ(r.w.zone->UIStoneNang.Get(), &window) << "open already";

  window.UIButton_StoneNang->Click();
  EXPECT_EQ(r.LastNotification(), "Hãy đặt vào trang bị cần cường hóa!");
  // The refused item stays in the bag grid, and the equipment slot remains free for the weapon
  // laid later.
  r.Lay(grid, 13);
  EXPECT_EQ(r.LastNotification(), "Trang bị này không thể khảm!");
  EXPECT_TRUE(RefineReplay::InGrid(grid, 13));
  EXPECT_TRUE(window.LoadDataGold) << "set before the kind is checked";
  // The overlays are bound to the refused item, and find no equipment.
  window.Overlay(0)->Click();
  EXPECT_EQ(r.LastNotification(), "Hãy đặt vào trang bị cần cường hóa!");

  r.Lay(grid, 12);
  r.Lay(grid, 11);
  EXPECT_EQ(r.LastNotification(), "Hãy gỡ trang bị hiện tại xuống trước!");
  // With an equipment in place the check moves on to the crystal stones, of which none are laid.
  window.UIButton_StoneNang->Click();
  EXPECT_EQ(r.LastNotification(), "Hãy đặt vào Huyền Tinh!");
  EXPECT_EQ(window.UIText_MoneyNeed->text(), "0");
  EXPECT_EQ(window.UIText_SuccessPercent->text(), "0%");
  // Covers the whole test so far: each refusal above must stop before a request goes out.
  EXPECT_TRUE(r.w.sent.empty());

  window.UIButton_Close->Click();
  EXPECT_FALSE(r.w.zone->UIStoneNang.IsOpen());
  // A reply that arrives after closing must not bring the window back.
  r.Receive(CMD_RB_EQUIP_KHAM, "1:" + StoneNangProps({{kPunched, 0}}));
  EXPECT_FALSE(r.w.zone->UIStoneNang.IsOpen());
}

}  // namespace
}  // namespace game
