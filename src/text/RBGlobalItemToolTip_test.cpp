/*
 * Checks the item tooltip that RBGlobal builds, from single text helpers up to the window on the
 * canvas. The fixture fills the global Loader tables, prepares a leader and fixes the clock; its
 * tests then turn goods records into panel values, or open them through ShowItemInfo and read the
 * widgets back. Expected strings include their colour tags and line breaks, so a changed colour or
 * line order fails just like a changed word. Because the tables are global, the fixture clears
 * them when it goes, and the closing test, which has no fixture, resets them itself before and
 * after.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "net/ProtocolRecords.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/FirstScene.h"
#include "shell/RBGlobal.h"
#include "text/EquipLinesTestSupport.h"
#include "text/SampleItemsTestSupport.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/PopupTemplates.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"

namespace game {
namespace {

// EquipLines.xml and ItemToolTip.xml; value tables that rate kind 4 at level 5 by the template's
// value alone (a band of 7 half stars, purple, from 100000); a level-59 leader of faction 7
// "Ngũ Độc" (element 2, branch 13 "Ngũ Độc đao"), female, of branch 14. The server clock stands
// at 2024-03-05 09:07:02 local time (UTC+7).
class ItemToolTip : public testing::EquipLinesCatalogue {
 protected:
  // The body runs after the base class and the members below are built, so the leader, the faction
  // table and the canvas can be used here.
  ItemToolTip() {
    const char* root = std::getenv("CLIENT_TESTDATA");
    // Without CLIENT_TESTDATA the path is relative to the working directory, which must then be
    // the one that holds src.
    const auto path = std::filesystem::path(root ? root : "src") / "text" / "testdata" / "ItemToolTip.xml";
    EXPECT_TRUE(extra.load_file(path.c_str())) << path;
    const pugi::xml_node top = extra.child("ItemToolTip");
    for (pugi::xml_node e : top.child("Items").children()) {
      ItemData item = ItemData::Parse(e);
      // Adds to the global item table under the item's own ID; the tests look these templates up
      // by the numbers given to Goods().
      Loader::Items.Set(item.ItemID, item);
    }
    Loader::LoadReputes(top.child("repute"));
    Loader::LoadMantleTitles(top.child("MantleTitles"));

    auto t = std::make_shared<ItemValueCaculation>();
    t->List_Equip_Type_Rate = {{Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_ring, 100}};
    t->List_Equip_Level = {{5, 100}};
    Equip_StarLevel row;
    row.EQUIP_DETAIL_TYPE = 4;
    row.STAR_LEVEL = 7;
    row.EQUIP_LEVEL_5 = 100000;
    // With both rates at 100, the threshold in this row is compared with the template's value
    // unscaled.
    t->List_Equip_StarLevel.push_back(row);
    StarLevelStruct band;
    band.StarLevel = 7;
    band.NameColor = "purple";
    t->List_StarLevelStruct.push_back(band);  // no band for star level 0
    Loader::ItemValues = t;

    // Edits the shared entry in place. Faction 7 must already be in the table, since the result of
    // Find is dereferenced without a check.
    FactionXML& faction = *Loader::Factions.Find(7);
    faction.Name = "Ngũ Độc";
    FactionXML::Sub sub;
    sub.ID = 13;
    sub.Name = "Ngũ Độc đao";
    faction.Subs.Set(13, sub);
    // The level is one short of the 60 that ring 910 asks for, and branch 14 is not the required
    // 13, so both lines come out as unmet, while sex and faction match.
    leader->set_level(59);
    leader->set_rolesex(1);
    leader->set_subid(14);

    // ShowItemInfo needs these templates to build its window; they are registered globally and
    // taken back in the destructor.
    RegisterPopupTemplates();
    RegisterWidgetTemplates();
  }
  // A destructor body runs before the members are destroyed, so loop, and the scene with the
  // canvas in it, still exist during both resets.
  ~ItemToolTip() override {
    engine::Templates::Reset();
    ResetGameState();  // while the canvas is still there
  }

  // A record with durability 70 and element 2. The id tells one record from another, while goodsID
  // picks the template, so two records may share a template and still be different items.
  static GoodsData Goods(int goodsID, int id = 41) {
    GoodsData goods;
    goods.set_id(id);
    goods.set_goodsid(goodsID);
    goods.set_strong(70);
    goods.set_series(2);
    return goods;
  }
  // ASSERT cannot be used in a function that returns a value. A missing result is therefore
  // recorded as a failure and replaced by empty panel values, and the calling test runs on without
  // dereferencing nothing.
  static ToolTipPanelValues Values(const GoodsData& goods, const ShopEntry* shop = nullptr) {
    std::optional<ToolTipPanelValues> values = RBGlobal::ItemToolTipValues(goods, {}, shop);
    EXPECT_TRUE(values);
    return values ? *values : ToolTipPanelValues{};
  }
  // Without a line break find gives npos, and substr then returns the whole text.
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

  pugi::xml_document extra;
  // POSIX zone strings count westward, so "ICT-7" means seven hours east of UTC. It is declared
  // before loop so that the zone is in force when the clock is set up.
  engine::ScopedTimeZone zone{"ICT-7"};
  // 1709604422 is 02:07:02 UTC on 2024-03-05, which is 09:07:02 in the zone above. The end times
  // in TimeLeftOnTheServersClock are counted from this moment.
  engine::TestLoop loop{{}, engine::WallTime(std::chrono::seconds(1709604422))};
  // Built from the scene inside loop, so it must be declared after it; the pointer does not
  // outlive loop.
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
};

// A medicine has no enhancement suffix, no stars and the white title, and its text goes straight
// from the binding line to the intro.
TEST_F(ItemToolTip, AMedicineShowsItsBindingSalePriceIntroAndLevel) {
  const ToolTipPanelValues v = Values(Goods(900));
  EXPECT_EQ(v.Title, "Kim Sang Dược");
  EXPECT_EQ(v.TitleColor, "#FFFFFF");
  EXPECT_EQ(v.Content,
            "Không khóa - Có thể bán\n"
            "Hồi <color=yellow>500</color> sinh lực.<br>Dùng khi nguy.\n"
            "<color=#ffaa00>Cấp yêu cầu: 10</color>");
  EXPECT_EQ(v.PriceText, "Giá bán: 500 Bạc");
  EXPECT_EQ(v.AuthorName, "");
  EXPECT_EQ(v.IconBundleDir + "|" + v.IconAtlasName + "|" + v.IconSpriteName, "Items/Medicine.rpk|Medicine|med_01");
  EXPECT_TRUE(v.IconPixelPerfect && v.ShowItemBoxBackground && v.ShowBottomDesc);
  EXPECT_FALSE(v.ShowFunctionButtons);
  EXPECT_EQ(v.TotalStar, 0);
  EXPECT_EQ(v.EquipStarColor, SuperToolTipEquipStarColor::Basic);
  // A record whose template is not in the item table yields an empty optional rather than a blank
  // panel.
  EXPECT_FALSE(RBGlobal::ItemToolTipValues(Goods(999), {}, nullptr)) << "an unknown template";
}

// Follows one ring through all its sections. Unmet requirements (level 60 against 59, branch 13
// against 14) carry #5d8bda; met ones are plain, except the element, which keeps its own colour.
// The recommendation line names earth because the ring's record has element 2 and the
// recommendation table maps that to 5 for rings.
TEST_F(ItemToolTip, AnEquipmentShowsWealthKindRequirementsElementsAndSockets) {
  const ToolTipPanelValues v = Values(Goods(910));
  EXPECT_EQ(v.Title, "Nhẫn Huyền Thiết - Chưa cường hóa");
  EXPECT_EQ(v.TitleColor, "#D82EFA");
  // Star level 7 counts half stars, so the panel shows 7 / 2 = 3.5.
  EXPECT_EQ(v.TotalStar, 3.5f);
  EXPECT_EQ(v.EquipStarColor, SuperToolTipEquipStarColor::Purple);
  EXPECT_EQ(v.Content,
            "<color=#05ffe6>Tài phú:</color> <color=#50ff29>12.3456</color>\n"
            "Nhẫn - Không khóa - Không thể bán - Không thể phân giải\n"
            "\n"
            "<color=#057aff>Yêu cầu trang bị:</color>\n"
            "Yêu cầu cấp độ: <color=#5d8bda>60</color>\n"
            "Giới tính: Nữ\n"
            "Yêu cầu phái: Ngũ Độc\n"
            "Yêu cầu nhánh: <color=#5d8bda>Ngũ Độc đao</color>\n"
            "Yêu cầu ngũ hành: <color=#00FF00>Mộc</color>\n"
            "\n"
            "Dùng cho <color=#C8BCBC>Môn phái hệ Thổ</color>\n"
            "Độ bền: <color=#ffb224>70/100</color>\n"
            "Cấp trang bị: <color=#ffc124>5</color>\n"
            "Ngũ hành trang bị: <color=#00FF00>Mộc</color>\n"
            "\n"
            "<color=#057aff>Thuộc tính Bảo Thạch:</color>\n"
            "<color=#2df600>Chưa đục lỗ</color>\n"
            "<color=#2df600>Chưa đục lỗ</color>\n"
            "<color=#2df600>Chưa đục lỗ</color>\n"
            "<color=#2df600>Chưa đục lỗ</color>\n"
            "<color=#2df600>Chưa đục lỗ</color>\n"
            "\n"
            "<color=#ffaa00>Cấp yêu cầu: 60</color>");
  EXPECT_EQ(v.PriceText, "Giá bán: 4500 Bạc");
}

// The requirements go in as level, sex, element, branch, faction, element, yet the lines come out
// in a fixed order with the faction ahead of its branch. The branch name is found although its
// entry precedes the faction's, so the whole list has to be read before the branch is looked up.
TEST_F(ItemToolTip, RequirementsAgainstTheLeader) {
  using Req = Enum::KE_ITEM_REQUIREMENT;
  auto req = [](Req type, std::int64_t value) { return ReqProp{static_cast<std::uint8_t>(type), value}; };
  // Level 60 now meets the minimum exactly and branch 13 matches, so both lose their colour; sex 0
  // fails against the required 1.
  leader->set_level(60);
  leader->set_rolesex(0);
  leader->set_subid(13);
  EXPECT_EQ(RBGlobal::BuildEquipRequiration({req(Req::emEQUIP_REQ_LEVEL, 60), req(Req::emEQUIP_REQ_SEX, 1),
                                             req(Req::emEQUIP_REQ_SERIES, 3), req(Req::emEQUIP_REQ_ROUTE, 13),
                                             req(Req::emEQUIP_REQ_FACTION, 7), req(Req::emEQUIP_REQ_SERIES, 1)}),
            "Yêu cầu cấp độ: 60\n"
            "Giới tính: <color=#5d8bda>Nữ</color>\n"
            "Yêu cầu phái: Ngũ Độc\n"
            "Yêu cầu nhánh: Ngũ Độc đao\n"
            "Yêu cầu ngũ hành: <color=#5d8bda>Kim</color>\n")
      << "the last element kept";
  // The faction line turns to the unmet colour, and branch 99, which faction 7 does not have, adds
  // no line.
  leader->set_factionid(5);
  EXPECT_EQ(RBGlobal::BuildEquipRequiration({req(Req::emEQUIP_REQ_FACTION, 7), req(Req::emEQUIP_REQ_ROUTE, 99)}),
            "Yêu cầu phái: <color=#5d8bda>Ngũ Độc</color>\n")
      << "a branch the faction lacks";
  EXPECT_EQ(RBGlobal::BuildEquipRequiration({req(Req::emEQUIP_REQ_FACTION, 8), req(Req::emEQUIP_REQ_SERIES, 2)}), "")
      << "an unknown faction writes no faction, branch or element line";
}

// Whole amounts are padded, so 12 prints as 12.0000 and nothing as 0.0000. The title colour and
// the stars follow the star band, which 910 and 911 share.
TEST_F(ItemToolTip, WealthHasFourDecimalsAtLeast) {
  struct Case {
    int item;
    const char* wealth;
    const char* color;
    float stars;
  } cases[] = {
      {910, "12.3456", "#D82EFA", 3.5f},
      {911, "12.0000", "#D82EFA", 3.5f},
      {912, "0.0000", "#78FF1F", 0},  // no band: green, no stars
  };
  for (const Case& c : cases) {
    const ToolTipPanelValues v = Values(Goods(c.item));
    EXPECT_EQ(FirstLine(v.Content), std::string("<color=#05ffe6>Tài phú:</color> <color=#50ff29>") + c.wealth +
                                        "</color>")
        << c.item;
    EXPECT_EQ(v.TitleColor, c.color) << c.item;
    EXPECT_EQ(v.TotalStar, c.stars) << c.item;
  }
}

// The values sit on both sides of each limit: up to 30 is red, 31 to 70 orange, from 71 green.
TEST_F(ItemToolTip, DurabilityColours) {
  struct Case {
    int strong;
    const char* line;
  } cases[] = {
      {30, "Độ bền: <color=#ff3029>30/100</color>\n"},
      {31, "Độ bền: <color=#ffb224>31/100</color>\n"},
      {70, "Độ bền: <color=#ffb224>70/100</color>\n"},
      {71, "Độ bền: <color=#3aff24>71/100</color>\n"},
  };
  for (const Case& c : cases) {
    GoodsData goods = Goods(911);
    goods.set_strong(c.strong);
    EXPECT_NE(Values(goods).Content.find(c.line), std::string::npos) << c.strong;
  }
}

// Time left is rounded down to its largest unit: 7300 s is 2.03 hours and prints as 2, 200000 s is
// 2.3 days and prints as 2, and anything under 3600 s is "dưới 1 giờ". An end time equal to now
// counts as expired, and text that is no valid date, such as 30 February, drops the line instead
// of failing.
TEST_F(ItemToolTip, TimeLeftOnTheServersClock) {
  struct Case {
    const char* endtime;
    const char* left;  // none: no line
  } cases[] = {
      {"2024-03-05 10:07:01", "dưới 1 giờ"},  // 3599 s
      {"2024-03-05 11:08:42", "2 giờ"},       // 7300 s
      {"2024-03-07 16:40:22", "2 ngày"},      // 200000 s
      {"2024-03-05 09:07:02", nullptr},       // now
      {"2024-03-05 09:07:03", "dưới 1 giờ"},
      {"mai", nullptr},
      {"2024-02-30 10:00:00", nullptr},
  };
  for (const Case& c : cases) {
    GoodsData goods = Goods(900);
    goods.set_endtime(c.endtime);
    const std::string content = Values(goods).Content;
    const std::size_t at = content.find("Thời gian sử dụng còn");
    if (!c.left) {
      EXPECT_EQ(at, std::string::npos) << c.endtime;
      continue;
    }
    // The match runs on to "Hồi", the start of the intro, which pins the time line directly above
    // it.
    EXPECT_NE(content.find(std::string("<color=#ffee2e>Thời gian sử dụng còn <color=#ff42e0>") + c.left +
                           "</color></color>\nHồi"),
              std::string::npos)
        << c.endtime << ": " << content;
  }
}

// The cases fix an order of precedence. The first row sets guild contribution, a goods index and a
// money kind together, and the contribution wins; the second shows the goods index beating the
// money kind. Copper kinds use the shop's price, while the others fall back on the template's
// 9000. 12000 splits into 1 Vạn (10000) and 2000, and a negative price is shown as 0.
TEST_F(ItemToolTip, PricesAndShopRequirements) {
  struct Case {
    const char* what;
    int goodsID;
    int binding;
    std::optional<int> moneyType;  // none: no shop entry
    int tongFund, goodsIndex, goodsPrice;
    const char* price;
  } cases[] = {
      {"guild contribution whatever the money", 910, 0, 2, 50, 900, 7, "Giá mua: 50 Bang cống"},
      {"priced in another item", 910, 0, 1, 0, 900, 3, "Giá mua: 3 Kim Sang Dược"},
      {"priced in an unknown item", 910, 0, 1, 0, 999, 3, ""},
      {"copper: the shop's price", 910, 0, 2, 0, 0, 12000, "Giá mua: 1 Vạn 2000 Đồng"},
      {"bound copper: the shop's price", 910, 0, 3, 0, 0, 40, "Giá mua: 40 Đòng khóa"},
      {"silver: the template's price", 910, 0, 1, 0, 0, 12000, "Giá mua: 9000 Bạc"},
      {"bound silver", 910, 0, 0, 0, 0, 12000, "Giá mua: 9000 Bạc khóa"},
      {"an unknown money kind", 910, 0, 9, 0, 0, 0, "Giá mua: 9000 Unknow"},
      {"a price below nothing", 910, 0, 2, 0, 0, -5, "Giá mua: 0 Đồng"},
      {"sold, bound", 910, 1, std::nullopt, 0, 0, 0, "Giá bán: 4500 Bạc khóa"},
      {"sold, no price in the template", 912, 0, std::nullopt, 0, 0, 0, "Giá bán: 0 Bạc"},
  };
  for (const Case& c : cases) {
    GoodsData goods = Goods(c.goodsID);
    goods.set_binding(c.binding);
    ShopItem item;
    item.set_tongfund(c.tongFund);
    item.set_goodsindex(c.goodsIndex);
    item.set_goodsprice(c.goodsPrice);
    ShopTab tab;
    tab.set_moneytype(c.moneyType.value_or(0));
    const ShopEntry entry{item, tab};
    // The entry is built for each row but passed only when a money kind is given; a null shop
    // switches the text from the buying to the selling price.
    EXPECT_EQ(Values(goods, c.moneyType ? &entry : nullptr).PriceText, c.price) << c.what;
  }
}

// A reputation row that matches class and level decides the text; otherwise the honour requirement
// is tried, and with neither the text is empty. Honour rank is the place in the title table, not
// the size of the title: 3500000 reaches 100 and 300, and 300 stands third, so rank 3 is met,
// whereas 6000000 reaches 500, which stands first, so rank 1 misses the required 2.
TEST_F(ItemToolTip, TheMakerOrTheShopsReputationOrHonourRequirement) {
  auto* repute = leader->add_repute();
  repute->set_dbid(102);
  repute->set_level(3);
  struct Case {
    const char* what;
    int reputeDBID, reputeLevel, honor;
    std::int64_t totalValue;
    const char* author;
  } cases[] = {
      {"reputation reached", 102, 3, 0, 0, "Danh vọng Sư môn (Cấp 3) - Hộ pháp"},
      {"a lower level reached", 102, 1, 0, 0, "Danh vọng Sư môn (Cấp 1) - Đệ tử"},
      {"a level without a row goes on to honour", 102, 2, 2, 1500000, "Vinh dự tài phú cấp 2"},
      {"a class without a row", 103, 1, 0, 0, ""},
      // Titles 500, 100, 300 in table order: the highest reached counts by its place.
      {"honour: the third title", 0, 0, 3, 3500000, "Vinh dự tài phú cấp 3"},
      {"honour: the first title is rank 1", 0, 0, 2, 6000000, "<color=red>Vinh dự tài phú cấp 2</color>"},
      {"honour: below every title", 0, 0, 1, 500000, "<color=red>Vinh dự tài phú cấp 1</color>"},
  };
  for (const Case& c : cases) {
    leader->set_totalvalue(c.totalValue);
    ShopItem item;
    item.set_reputedbid(c.reputeDBID);
    item.set_reputelevel(c.reputeLevel);
    item.set_honor(c.honor);
    EXPECT_EQ(RBGlobal::GetShopItemRequiration(item), c.author) << c.what;
  }
  // The pointer still refers to the leader's own entry, so this lowers the reputation below the
  // required level and the same text turns red.
  repute->set_level(0);
  ShopItem item;
  item.set_reputedbid(102);
  item.set_reputelevel(1);
  EXPECT_EQ(RBGlobal::GetShopItemRequiration(item), "<color=red>Danh vọng Sư môn (Cấp 1) - Đệ tử</color>");

  ShopTab tab;
  const ShopEntry entry{item, tab};
  GoodsData goods = Goods(900);
  EXPECT_EQ(Values(goods, &entry).AuthorName, "<color=red>Danh vọng Sư môn (Cấp 1) - Đệ tử</color>");
  (*goods.mutable_otherparams())[static_cast<int>(ItemPramenter::Creator)] = "Thợ Rèn";
  // The same shop entry is passed again, so only the creator parameter can have displaced the
  // requirement.
  EXPECT_EQ(Values(goods, &entry).AuthorName, "Thợ Rèn") << "the maker first";
}

// Wear puts ring 911 into the leader's list and returns a reference to that record, so later edits
// to worn change what the comparison sees. The ids 5 and 6 keep the worn and the bag ring apart.
TEST_F(ItemToolTip, ABagRingIsShownBesideTheWornOneAndTheWornOneAlone) {
  GoodsData& worn = Wear(911, 7);
  worn.set_id(5);
  auto bag = std::make_shared<GoodsData>(Goods(910, 6));
  bool pressed = false;
  RBGlobal::ShowItemInfo(bag, {{"Đặt lên", [&] { pressed = true; }}});
  UISuperToolTip* window = UISuperToolTip::Current.get();
  ASSERT_TRUE(window);
  UISuperToolTip_Component* main = window->MainToolTip();
  UISuperToolTip_Component* sub = window->SubToolTip();
  ASSERT_TRUE(main && sub);
  EXPECT_TRUE(window->ShowSubToolTip());
  EXPECT_EQ(main->UIText_Title->text(), "Nhẫn Huyền Thiết - Chưa cường hóa");
  EXPECT_EQ(sub->UIText_Title->text(), "Nhẫn Đồng - Chưa cường hóa");
  EXPECT_EQ(main->Buttons.size(), 1u);
  EXPECT_TRUE(main->ShowFunctionButtons);
  EXPECT_TRUE(sub->Buttons.empty());
  EXPECT_FALSE(sub->ShowFunctionButtons);
  EXPECT_EQ(sub->UIText_Price->text(), "Giá bán: 50 Bạc");
  // Calls the stored handler directly, which shows that the caller's function reached the main
  // panel; the compared panel gets no buttons.
  main->Buttons.front().second();
  EXPECT_TRUE(pressed);

  // The first pointer is an aliasing shared_ptr: it points at the worn record but shares ownership
  // of the leader, so it never deletes the record itself. The second is a copy at another address
  // with the same id 5, so the worn ring has to be recognised by id rather than by pointer.
  for (auto shown : {std::shared_ptr<GoodsData>(leader, &worn), std::make_shared<GoodsData>(worn)}) {
    RBGlobal::ShowItemInfo(shown);
    EXPECT_EQ(UISuperToolTip::Current.get(), window);
    EXPECT_FALSE(window->ShowSubToolTip()) << "the worn ring itself, or a copy of its record";
    EXPECT_EQ(main->UIText_Title->text(), "Nhẫn Đồng - Chưa cường hóa");
  }
  // Another player's ring of the same template: a record of its own.
  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(Goods(911, 9)));
  EXPECT_TRUE(window->ShowSubToolTip());
  // 999 is not in the item table, so the worn side cannot be filled and the window shows the bag
  // ring alone.
  worn.set_goodsid(999);
  RBGlobal::ShowItemInfo(bag);
  EXPECT_FALSE(window->ShowSubToolTip()) << "a worn record without its template is not compared";
}

// The window is reused between calls, so every field an equipment sets must be overwritten or
// cleared when a plain item follows.
TEST_F(ItemToolTip, ARefillAfterAnEquipmentKeepsNothingOfIt) {
  GoodsData goods = Goods(910);
  (*goods.mutable_otherparams())[static_cast<int>(ItemPramenter::Creator)] = "Thợ Rèn";
  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(goods), {{"Bán", [] {}}});
  UISuperToolTip* window = UISuperToolTip::Current.get();
  ASSERT_TRUE(window);
  UISuperToolTip_Component& panel = *window->MainToolTip();
  EXPECT_EQ(panel.TotalStar, 3.5f);
  EXPECT_EQ(panel.EquipStarColor, SuperToolTipEquipStarColor::Purple);
  EXPECT_EQ(panel.UIText_AuthorName->text(), "Thợ Rèn");
  // TotalStar is set at once, but the star objects appear only after a frame. 3.5 stars need four
  // of them, the last one half filled.
  loop.Step();
  EXPECT_EQ(panel.Stars().size(), 4u);

  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(Goods(900)));
  EXPECT_EQ(panel.TotalStar, 0);
  EXPECT_EQ(panel.EquipStarColor, SuperToolTipEquipStarColor::Basic);
  EXPECT_EQ(RBGlobal::ToHexRGB(panel.UIText_Title->color), "FFFFFF");
  EXPECT_EQ(panel.UIText_AuthorName->text(), "");
  EXPECT_EQ(panel.UIText_Price->text(), "Giá bán: 500 Bạc");
  EXPECT_TRUE(panel.Buttons.empty());
  EXPECT_FALSE(panel.ShowFunctionButtons);
  // Stars and buttons of the ring are likewise checked only after a further frame.
  loop.Step();
  EXPECT_TRUE(panel.Stars().empty());
  EXPECT_TRUE(panel.FunctionButtons().empty());

  // Closing must empty the texts and the flags as well, so that the panel starts blank the next
  // time.
  panel.Close();
  EXPECT_EQ(panel.UIText_Content->text(), "");
  EXPECT_EQ(panel.UIText_Title->text(), "");
  EXPECT_FALSE(panel.ShowBottomDesc);
}

// The sample helm is the one that shows every part of an equipment tooltip.
TEST(ItemToolTipSample, TheSampleHelmShowsEveryPart) {
  // There is no fixture here, so the global state is cleared before the sample tables are loaded.
  ResetGameState();
  ASSERT_TRUE(testsupport::LoadSampleItemTables());
  GoodsData goods;
  goods.set_goodsid(5501);
  goods.set_series(2);
  goods.set_strong(100);
  std::optional<ToolTipPanelValues> values = RBGlobal::ItemToolTipValues(goods, {}, nullptr);
  ASSERT_TRUE(values);
  // EXPECT inside the loop reports each missing part in one run. The level and faction parts are
  // expected in the colour of an unmet requirement.
  for (const char* part : {"Yêu cầu cấp độ: <color=#5d8bda>60</color>", "Yêu cầu phái: <color=#5d8bda>Ngũ Độc</color>",
                           "Yêu cầu nhánh:", "Yêu cầu ngũ hành:", "Dùng cho <color=#", "Thuộc tính Bảo Thạch",
                           "Phòng thủ", "<color=#2df600>Sinh lực tối đa", "Kích hoạt ngũ hành",
                           "<color=#c2c2c2>Sức mạnh", "Thanh Long(", "Cường hóa: (0/3)", "<color=yellow>Thanh Long</color>"})
    EXPECT_NE(values->Content.find(part), std::string::npos) << part << " in\n" << values->Content;
  EXPECT_EQ(values->Content.find("Symbol Not Found"), std::string::npos) << values->Content;
  ResetGameState();
}

}  // namespace
}  // namespace game
