/*
 * Drives the character window through a replayed game screen. A test fills the role and the
 * catalogues, feeds server replies through Receive, steps frames, and then checks the label texts
 * and the requests recorded in w.sent. RoleInfoReplay supplies the items and opens the window;
 * role data meant for the first filling must be set before Open. Where requests are compared
 * exactly, w.sent is cleared just before the action, so that earlier traffic does not count.
 */
#include "ui/character/UIRoleInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "net/TCPGameServerCmds.h"
#include "shell/Object2DFactory.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/Global.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIRoleInfo_AttributesTab.h"
#include "ui/character/UIRoleInfo_AttributesTab_PropertyInfo.h"
#include "ui/character/UIRoleInfo_PropertiesTab.h"
#include "ui/character/UIRoleInfo_ReputesTab.h"
#include "ui/character/UIRoleInfo_ReputesTab_ReputeCategory.h"
#include "ui/character/UIRoleInfo_ReputesTab_ReputeCategory_Item.h"
#include "ui/character/UIRoleInfo_TitlesTab.h"
#include "ui/character/UIRoleInfo_TitlesTab_Item.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/UITabPanel.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "world/objects/CharacterPreview.h"

namespace game {
namespace {

using enum TCPGameServerCmds;
using RoleInfoTexts = std::vector<std::string>;
using RoleInfoSent = std::vector<std::pair<int, std::string>>;

constexpr int kRoleInfoSword = 801, kRoleInfoPotion = 802, kRoleInfoStone = 803, kRoleInfoRobe = 804;

// The game screen with the character window's templates and a catalogue of a sword (worn at 3), a
// potion, a stone and a robe (worn at 18).
struct RoleInfoReplay : testing::HudReplay {
  RoleInfoReplay() {
    RegisterCharacterTemplates();
    Object2DFactory::RegisterTemplates();
    // The menu test relies on these kinds: the sword can be worn, the potion can be used, and the
    // stone can be neither.
    const struct {
      int id, genre, detail;
      const char* name;
    } kinds[] = {{kRoleInfoSword, 1, 1, "Kiếm"}, {kRoleInfoPotion, 17, 0, "Thuốc"}, {kRoleInfoStone, 5, 0, "Đá"},
                 {kRoleInfoRobe, 1, 25, "Áo choàng"}};
    for (const auto& k : kinds) {
      ItemData item;
      item.ItemID = k.id;
      item.Genre = static_cast<std::int8_t>(k.genre);
      item.DetailType = static_cast<std::int16_t>(k.detail);
      item.Name = k.name;
      Loader::Items.Set(k.id, item);
    }
    w.role->set_bagnum(6);
  }
  // A negative position puts the item in the bag, any other wears it at that place. The result is
  // the role's own record, so a change made through it reaches the role.
  GoodsData& Carry(int id, int goodsID, int position = -1, int count = 1, int binding = 0) {
    GoodsData& g = *w.role->add_goodsdatalist();
    g.set_id(id);
    g.set_goodsid(goodsID);
    g.set_gcount(count);
    g.set_binding(binding);
    g.set_using_(position);
    // The new record is already in the list, so the index is its place there: a third item gets 2
    // even when the first two are worn. Worn items get -1.
    g.set_bagindex(position < 0 ? w.role->goodsdatalist_size() - 1 : -1);
    return g;
  }
  void Attributes(const std::string& record, bool open) {
    // The reply wraps the attribute record as Key and the flag that opens the window as Value.
    Receive(CMD_RB_ROLE_ATRIBUTES, testing::RecordBytes("RoleAttributesReply", "{\"Key\": " + record + ", \"Value\": " +
                                                                                    (open ? "true" : "false") + "}"));
  }
  // Opened as the server opens it, filled a frame later.
  UIRoleInfo& Open() {
    Attributes(R"({"Damage": 77, "Str": 10, "RemainPoint": 3})", true);
    // The window fills a frame after it starts, hence two steps before a test reads its labels.
    w.Step(2);
    return *zone().UIRoleInfo.Get();
  }
  UIRoleInfo* Window() const { return zone().UIRoleInfo.Get(); }
  // Gives an empty list when no tooltip is open, so a missing tooltip fails a comparison instead
  // of crashing the test.
  RoleInfoTexts TooltipButtons() const {
    RoleInfoTexts shown;
    if (auto* tip = zone().UISuperToolTip.Get())
      for (const auto& [label, action] : tip->MainToolTip()->Buttons) shown.push_back(label);
    return shown;
  }
};

// Drops the actions, so that a menu can be compared with a plain list of texts.
RoleInfoTexts RoleInfoMenuLabels(const std::vector<BagMenuButton>& menu) {
  RoleInfoTexts labels;
  for (const auto& [label, action] : menu) labels.push_back(label);
  return labels;
}

TEST(UIRoleInfoTest, OnlyTheFlaggedAttributesReplyOpensTheWindowAndAnOpenOneTakesEveryRecord) {
  RoleInfoReplay r;
  r.Attributes(R"({"Damage": 5})", false);
  r.w.Step(2);
  EXPECT_FALSE(r.zone().UIRoleInfo.IsOpen()) << "without the flag a closed window stays closed";

  r.w.role->set_rolename("Tiểu Long");
  // The label expected below fits a whole division by 10000: 123456789 gives 12345, and the 25 of
  // the later reply gives 0.
  r.w.role->set_totalvalue(123456789);
  r.w.role->set_level(35);
  UIRoleInfo& window = r.Open();
  EXPECT_EQ(window.UIText_RoleName->text(), "Tiểu Long") << "filled a frame after it starts";
  EXPECT_EQ(window.UIText_PerfHonorPoint->text(), "12345");
  EXPECT_EQ(window.UIText_RoleLevel->text(), "35");
  EXPECT_EQ(window.UITab_Properties->UIText_Damage->text(), "77");
  EXPECT_EQ(window.UITab_Properties->UIText_RemainPoint->text(), "3");

  r.Attributes(R"({"Damage": 91})", false);
  // Comparing addresses proves that the same window took the record, not a new one with the same
  // texts.
  EXPECT_EQ(r.Window(), &window);
  EXPECT_EQ(window.UITab_Properties->UIText_Damage->text(), "91") << "an open window takes a record without the flag";
  r.Attributes(R"({"Damage": 92})", true);
  EXPECT_EQ(r.Window(), &window) << "the flag does not open a second window";
  EXPECT_EQ(window.UITab_Properties->UIText_Damage->text(), "92");

  // The values that the role's replies change.
  r.Receive(CMD_RB_UPDATE_TOTALVALUE, "1:25");
  EXPECT_EQ(window.UIText_PerfHonorPoint->text(), "0");
  r.Receive(CMD_RB_G2C_UPDATE_PRESTIGE_AND_HONOR, "40:50:0:0");
  EXPECT_EQ(window.UIText_FamousPoint->text(), "40");
  EXPECT_EQ(window.UIText_WorldHonorPoint->text(), "50");
}

TEST(UIRoleInfoTest, TheReserveSetShowsItsOwnPiecesAndTakesItsPlacesIntoTheRequests) {
  RoleInfoReplay r;
  // Both swords are of one kind and differ in id and place: 3 is the weapon place of the main set,
  // 103 the same place in the reserve set. The checks below tell them apart by id.
  r.Carry(1, kRoleInfoSword, 3, 1, 1);
  GoodsData& reserve = r.Carry(2, kRoleInfoSword, 103, 1, 1);
  // The main sword has no forge level, so a 7 in the preview can come only from the reserve one.
  reserve.set_forge_level(7);
  // A copy of the bag item, with id 3 and bag index 2; both numbers return in the wear request
  // below.
  const GoodsData sword = r.Carry(3, kRoleInfoSword, -1, 1, 1);
  UIRoleInfo& window = r.Open();
  ASSERT_TRUE(window.equips.Slots[3]->Data());
  EXPECT_EQ(window.equips.Slots[3]->Data()->id(), 1) << "the main set first";

  ASSERT_TRUE(window.UIToggle_SubSet->Click());
  EXPECT_TRUE(Global::Data->ShowReserveEquip);
  ASSERT_TRUE(window.equips.Slots[3]->Data());
  EXPECT_EQ(window.equips.Slots[3]->Data()->id(), 2) << "103 in the weapon slot, 3 not drawn";
  ASSERT_TRUE(window.equips.Preview());
  EXPECT_EQ(window.equips.Preview()->Data.weaponenhancelevel(), 7);

  // Taken off: the tooltip offers the two buttons, the target is the position plus 1000, then sorted.
  window.equips.Slots[3]->Click();
  EXPECT_EQ(r.TooltipButtons(), (RoleInfoTexts{"Tháo xuống", "Quảng bá"}));
  // The worn item's own menu action is run, which tests the path from the button to the request
  // and not just Unequip.
  r.w.sent.clear();
  for (auto& [label, action] : window.WornItemMenu(*window.equips.Slots[3]->Data()))
    if (label == "Tháo xuống") action();
  // The piece has id 2 and kind 801. Its target is 1103, the place 103 plus 1000, and its bag
  // index is -1 because it is worn.
  EXPECT_EQ(r.w.SentPairs(), (RoleInfoSent{{testing::Cmd(CMD_SPR_MOD_GOODS), "1:2:2:801:1103:0:1:-1:"},
                                           {testing::Cmd(CMD_SPR_RESETBAG), "1"}}));

  // Worn from the bag: the kind's place plus 100.
  r.w.sent.clear();
  window.Equip(sword);
  // Place 3 of the kind becomes 103 because the reserve set is shown; the 2 near the end is the
  // bag index.
  EXPECT_EQ(r.w.SentPairs(), (RoleInfoSent{{testing::Cmd(CMD_SPR_MOD_GOODS), "1:1:3:801:103:0:1:2:"}}));
  // The second click returns to the main set. Taking off there sends -1 as the target instead of a
  // place plus 1000, and no sorting request follows.
  window.UIToggle_SubSet->Click();
  r.w.sent.clear();
  window.Unequip(*window.equips.Slots[3]->Data());
  EXPECT_EQ(r.w.SentPairs(), (RoleInfoSent{{testing::Cmd(CMD_SPR_MOD_GOODS), "1:2:1:801:-1:0:1:-1:"}}));
  EXPECT_TRUE(window.equips.Slots[0] && !window.equips.Slots[0]->Data()) << "an empty slot stays empty";
}

TEST(UIRoleInfoTest, AHiddenPieceNotWornIsResetOnceWhileItsFlagStays) {
  RoleInfoReplay r;
  // No robe is worn, so the flag hides nothing and the window asks for its reset while it opens.
  r.w.role->set_hidegarment(1);
  UIRoleInfo& window = r.Open();
  EXPECT_EQ(r.w.SentOf(CMD_RB_HIE_GARMENT1).size(), 1u);
  // The answer keeps the flag: it redraws the slots and must not ask again.
  for (int i = 0; i < 3; ++i) r.Receive(CMD_RB_HIE_GARMENT1, "1:1:0:0:0");
  // The sibling command with the same fields must not cause another request either.
  r.Receive(CMD_RB_HIE_GARMENT, "1:1:0:0:0");
  EXPECT_EQ(r.w.SentOf(CMD_RB_HIE_GARMENT1).size(), 1u);
  // Once the flag is clear, setting it again asks again.
  r.Receive(CMD_RB_HIE_GARMENT1, "1:0:0:0:0");
  r.Receive(CMD_RB_HIE_GARMENT1, "1:1:0:0:0");
  EXPECT_EQ(r.w.SentOf(CMD_RB_HIE_GARMENT1).size(), 2u);

  // Worn and hidden: the slot shows the robe, the preview does not.
  r.Carry(9, kRoleInfoRobe, 18);
  r.w.sent.clear();
  window.RefreshRoleEquips();
  ASSERT_TRUE(window.equips.Slots[18]->Data());
  // A garment id of -1 means the preview draws no robe, though the slot above still holds it.
  EXPECT_EQ(window.equips.Preview()->Data.garmentid(), -1);
  EXPECT_TRUE(r.w.SentOf(CMD_RB_HIE_GARMENT1).empty());
  r.w.role->set_hidegarment(0);
  window.RefreshRoleEquips();
  EXPECT_EQ(window.equips.Preview()->Data.garmentid(), kRoleInfoRobe);
}

TEST(UIRoleInfoTest, FourHiddenPiecesNotWornAreResetOrnamentRobeHatWings) {
  RoleInfoReplay r;
  r.w.role->set_hidegarment(1);
  // The 2 shows that a hat flag above 1 counts as hidden too.
  r.w.role->set_hideouthat(2);
  r.w.role->set_hidewind(1);
  r.w.role->set_hidetrangsuc(1);
  r.Open();
  std::vector<int> resets;
  for (const auto& s : r.w.sent)
    if (s.cmd >= testing::Cmd(CMD_RB_HIE_GARMENT) && s.cmd <= testing::Cmd(CMD_RB_HIE_TRANGSUC1)) {
      resets.push_back(s.cmd);
      EXPECT_EQ(s.payload, "0");
    }
  EXPECT_EQ(resets, (std::vector<int>{testing::Cmd(CMD_RB_HIE_TRANGSUC1), testing::Cmd(CMD_RB_HIE_GARMENT1),
                                            testing::Cmd(CMD_RB_HIE_OUTHAT1), testing::Cmd(CMD_RB_HIE_WIND1)}));
}

TEST(UIRoleInfoTest, TheBagMenuOffersWhatTheItemAllowsAndTheChecksRefuseInOrder) {
  RoleInfoReplay r;
  UIRoleInfo& window = r.Open();
  // Each row changes what decides the menu: binding takes away the throw entry, and a stack of
  // five potions gains the split entry. An unknown template gives no entries at all, even with a
  // count of five.
  const struct {
    const char* what;
    int goodsID, binding, count;
    RoleInfoTexts menu;
  } menus[] = {
      {"unbound equipment", kRoleInfoSword, 0, 1, {"Trang bị", "Vứt bỏ", "Quảng bá"}},
      {"bound equipment", kRoleInfoSword, 1, 1, {"Trang bị", "Quảng bá"}},
      {"five usable", kRoleInfoPotion, 0, 5, {"Sử dụng", "Vứt bỏ", "Tách", "Quảng bá"}},
      {"neither, bound", kRoleInfoStone, 1, 1, {"Quảng bá"}},
      {"an unknown template", 424242, 0, 5, {}},
  };
  for (const auto& c : menus) {
    GoodsData item;
    item.set_goodsid(c.goodsID);
    item.set_binding(c.binding);
    item.set_gcount(c.count);
    EXPECT_EQ(RoleInfoMenuLabels(window.ItemMenu(item)), c.menu) << c.what;
  }

  GoodsData potion, broken, stone, bound;
  potion.set_goodsid(kRoleInfoPotion);
  broken.set_goodsid(424242);
  stone.set_goodsid(kRoleInfoStone);
  bound.set_goodsid(kRoleInfoStone);
  bound.set_binding(1);
  // The health value picks the check that must answer first, with 0 meaning held. The potion is
  // usable and the broken item has no template, yet with 0 both are refused for the held state.
  // The bound stone is refused for its binding only once health is 100.
  const struct {
    const char* what;
    std::function<void()> act;
    std::int64_t hp;
    const char* told;
  } refusals[] = {
      {"held, use", [&] { window.Use(potion); }, 0, "Trong trạng thái bị khống chế không thể sử dụng vật phẩm!"},
      {"no template, use", [&] { window.Use(broken); }, 100, "Vật phẩm bị lỗi, hãy thông báo với hỗ trợ để được xử lý!"},
      {"unusable", [&] { window.Use(stone); }, 100, "Vật phẩm này không thể sử dụng được!"},
      {"held, equip", [&] { window.Equip(broken); }, 0, "Trong trạng thái bị khống chế không thể thay đổi trang bị!"},
      {"held, throw", [&] { window.ThrowAway(bound); }, 0, "Trong trạng thái bị khống chế không thể vứt bỏ vật phẩm!"},
      {"bound, throw", [&] { window.ThrowAway(bound); }, 100, "Vật phẩm đã khóa, không thể vứt bỏ!"},
  };
  for (const auto& c : refusals) {
    r.w.role->set_currenthp(c.hp);
    // Cleared for each case, so the check after the action proves that this refusal sent nothing.
    r.w.sent.clear();
    c.act();
    EXPECT_TRUE(r.w.sent.empty()) << c.what;
    // Stops the test here if nothing was told, because back() on an empty list is undefined.
    ASSERT_FALSE(r.Notifications().empty()) << c.what;
    EXPECT_EQ(r.Notifications().back(), c.told) << c.what;
  }
  // The split below needs a role that is not held, whatever health the last case of the table
  // left.
  r.w.role->set_currenthp(100);

  // A split sends the whole count and the part as text.
  GoodsData five;
  five.set_id(4);
  five.set_goodsid(kRoleInfoPotion);
  five.set_gcount(5);
  five.set_bagindex(2);
  r.w.sent.clear();
  window.Split(five, 3);
  // The item has id 4, kind 802, count 5 and bag index 2. The last field, empty when wearing or
  // taking off, carries the part of 3.
  EXPECT_EQ(r.w.SentPairs(), (RoleInfoSent{{testing::Cmd(CMD_SPR_MOD_GOODS), "1:6:4:802:-1:0:5:2:3"}}));
}

TEST(UIRoleInfoTest, AnAttributeIsNamedByItsBareDescriptionAndTheTabShowsEachOnceByAscendingId) {
  RoleInfoReplay r;
  // The definitions are shared static data; without the reset, entries from elsewhere could answer
  // for the ids used here.
  PropertyDefine::Reset();
  for (const auto& [id, description] : std::vector<std::pair<int, std::string>>{
           {7, "<color=red>Sinh lực</color>: {0}"}, {3, " Nội lực tối đa:{12} điểm "}, {9, "{x} tăng {0}%"}}) {
    Property p;
    p.ID = static_cast<std::int16_t>(id);
    p.Description = description;
    PropertyDefine::PropertiesByID[id] = p;
  }
  // Colour tags, colons, numbered placeholders and outer spaces go, so "{12}" vanishes while "{x}"
  // stays because it holds no number. An id without a definition gives a text that names the id.
  const struct {
    int id;
    const char* name;
  } names[] = {{7, "Sinh lực"}, {3, "Nội lực tối đa điểm"}, {9, "{x} tăng %"}, {42, "Symbol '42' not found"}};
  for (const auto& c : names) EXPECT_EQ(UIRoleInfo_AttributesTab::PropertyName(c.id), c.name) << c.id;

  UIRoleInfo& window = r.Open();
  // The keys arrive as text and out of order. Sorted as text, 42 would come before 7; the expected
  // rows need them sorted as numbers: 3, 7, 42.
  r.Attributes(R"({"OtherProperties": {"42": 5, "7": 120, "3": -4}})", false);
  // Selecting the tab twice checks that a second showing replaces the rows instead of adding to
  // them.
  for (int selected = 0; selected < 2; ++selected) window.UITabPanel->Select(1);
  RoleInfoTexts rows;
  for (auto* row : window.UITab_Attributes->Rows())
    rows.push_back(row->UIText_PropertyName->text() + "=" + row->UIText_PropertyValue->text());
  EXPECT_EQ(rows, (RoleInfoTexts{"Nội lực tối đa điểm=-4", "Sinh lực=120", "Symbol '42' not found=5"}));
}

TEST(UIRoleInfoTest, TheReputeTabListsEachReputeUnderItsCampAndFollowsTheReply) {
  RoleInfoReplay r;
  auto tree = std::make_shared<Repute>();
  // Both camps hold a class 5, so a repute must be matched by its camp as well as its class.
  for (int campID : {3, 4}) {
    ReputeCamp camp;
    camp.Id = campID;
    camp.Name = "Phe " + std::to_string(campID);
    ReputeClass kind;
    kind.Id = 5;
    kind.Name = "Lớp 5";
    kind.Level = {ReputeLevel{1, "Một", 100, 0}, ReputeLevel{2, "Hai", 300, 0}};
    camp.Class.push_back(kind);
    tree->Camp.push_back(camp);
  }
  Loader::Reputes = tree;
  // 305 is a known class at a known level. 306 names class 6, which camp 3 lacks, so name and
  // progress stay empty. 405 has a known class but level 9 does not exist, so the name shows with
  // 0/0.
  for (const auto& [dbid, level] : std::vector<std::pair<int, int>>{{305, 1}, {306, 1}, {405, 9}}) {
    ReputeInfo* info = r.w.role->add_repute();
    info->set_dbid(dbid);
    info->set_level(level);
    info->set_exp(40);
  }
  UIRoleInfo& window = r.Open();
  window.UITabPanel->Select(2);
  // Reads the rows anew at each call, because the reply below rebuilds them. Headings and reputes
  // share one list, so the cast tells them apart, and a leading space marks a repute.
  auto rows = [&] {
    RoleInfoTexts texts;
    for (NXBehaviour* row : window.UITab_Reputes->Rows()) {
      if (auto* heading = dynamic_cast<UIRoleInfo_ReputesTab_ReputeCategory*>(row)) texts.push_back(heading->UIText_Name->text());
      if (auto* item = dynamic_cast<UIRoleInfo_ReputesTab_ReputeCategory_Item*>(row))
        texts.push_back(" " + item->UIText_Name->text() + "|" + item->UIText_Level->text() + "|" + item->UIText_Exp->text());
    }
    return texts;
  };
  EXPECT_EQ(rows(), (RoleInfoTexts{"Phe 3", " Lớp 5|1|40/100", " |1|0/0", "Phe 4", " Lớp 5|9|0/0"}));
  // Level 2 of the class needs 300, so the progress must change its limit along with its
  // experience.
  r.Receive(CMD_RB_UPDATE_REPUTE, testing::Rec("ReputeInfo", {{"DBID", 305}, {"Level", 2}, {"Exp", 250}}));
  EXPECT_EQ(rows()[1], " Lớp 5|2|250/300");
}

// Knows 11 and 12 only; 99 in the cases below is thus a title the role owns and the catalogue
// lacks.
void RoleInfoTitleCatalogue() {
  for (int id : {11, 12}) {
    KTitleXML title;
    title.ID = id;
    title.Text = "Danh hiệu " + std::to_string(id);
    title.Description = "Mô tả " + std::to_string(id);
    Loader::RoleTitles.Set(id, title);
  }
}

TEST(UIRoleInfoTest, TheTitleTabShowsKnownTitlesAndFollowsTheTitleReplies) {
  // The first known title is picked, not the current one. With 99, 11, 12 owned, 99 is skipped and
  // 11 is picked; being current, it leaves the button shown but not usable. With 12, 11 owned, 12
  // is picked while 11 is current, so the button can be pressed.
  const struct {
    const char* what;
    std::vector<int> owned;
    int current;
    RoleInfoTexts rows;
    bool button, usable;
    const char* description;
  } cases[] = {
      {"none", {}, 0, {}, false, false, ""},
      {"unknown only", {99}, 0, {}, false, false, ""},
      {"the first is current", {99, 11, 12}, 11, {"*Danh hiệu 11", "Danh hiệu 12"}, true, false, "Mô tả 11"},
      {"another is current", {12, 11}, 11, {"Danh hiệu 12", "*Danh hiệu 11"}, true, true, "Mô tả 12"},
  };
  auto rowsOf = [](const UIRoleInfo_TitlesTab& tab) {
    RoleInfoTexts texts;
    for (auto* row : tab.Rows()) texts.push_back((row->IsCurrentTitle() ? "*" : "") + row->UIText_Name->text());
    return texts;
  };
  for (const auto& c : cases) {
    // A new replay for each case, so that no title or pick is carried over from the one before.
    RoleInfoReplay r;
    RoleInfoTitleCatalogue();
    for (int id : c.owned) r.w.role->add_selftitles(id);
    r.w.role->set_selfcurrenttitleid(c.current);
    UIRoleInfo& window = r.Open();
    window.UITabPanel->Select(3);
    r.w.Step();  // the tab starts
    const UIRoleInfo_TitlesTab& tab = *window.UITab_Titles;
    EXPECT_EQ(rowsOf(tab), c.rows) << c.what;
    EXPECT_EQ(tab.UIButton_SetAsCurrentTitle->gameObject().activeSelf(), c.button) << c.what;
    // The tab does not set the button's usable state while the button is hidden, so it is compared
    // only when shown.
    if (c.button) {
      EXPECT_EQ(tab.UIButton_SetAsCurrentTitle->interactable, c.usable) << c.what;
    }
    EXPECT_EQ(tab.UIText_Description->text(), c.description) << c.what;
  }

  RoleInfoReplay r;
  RoleInfoTitleCatalogue();
  r.w.role->add_selftitles(11);
  UIRoleInfo& window = r.Open();
  window.UITabPanel->Select(3);
  r.w.Step();
  UIRoleInfo_TitlesTab& tab = *window.UITab_Titles;
  // Gained twice: one copy, one row.
  r.Receive(CMD_RB_G2C_MOD_ROLETITLE, "1:12");
  r.Receive(CMD_RB_G2C_MOD_ROLETITLE, "1:12");
  EXPECT_EQ(r.w.role->selftitles_size(), 2);
  EXPECT_EQ(rowsOf(tab), (RoleInfoTexts{"Danh hiệu 11", "Danh hiệu 12"}));
  // Picking one and setting it sends its id; the server's confirmation moves the mark.
  ASSERT_TRUE(tab.Rows()[1]->UIToggle->Click());
  EXPECT_EQ(tab.UIText_Description->text(), "Mô tả 12");
  r.w.sent.clear();
  ASSERT_TRUE(tab.UIButton_SetAsCurrentTitle->Click());
  EXPECT_EQ(r.w.SentPairs(), (RoleInfoSent{{testing::Cmd(CMD_RB_UPDATE_CURRENT_ROLETITLE), "12"}}));
  EXPECT_FALSE(tab.UIButton_SetAsCurrentTitle->interactable);
  // The confirmation is played by changing the role and calling the window directly; the mark must
  // follow the role, not the picked row.
  r.w.role->set_selfcurrenttitleid(12);
  window.RefreshCurrentTitle();
  EXPECT_EQ(rowsOf(tab), (RoleInfoTexts{"Danh hiệu 11", "*Danh hiệu 12"}));
  // A leading -1 takes the title away, where 1 above granted it. Title 12 must keep its row and
  // its mark.
  r.Receive(CMD_RB_G2C_MOD_ROLETITLE, "-1:11");
  r.w.Step();
  EXPECT_EQ(rowsOf(tab), (RoleInfoTexts{"*Danh hiệu 12"}));
  EXPECT_EQ(r.w.role->selftitles_size(), 1);
}

}  // namespace
}  // namespace game
