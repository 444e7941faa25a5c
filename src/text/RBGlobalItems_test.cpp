/*
 * Checks the RBGlobal item queries: who may wear an item, what kind it is, its names, whether it
 * can be sold, bag counts and element advice. Both fixtures reset the game state around each test
 * and write item templates into the Loader tables under small ids. Goods built here carry an id
 * and a few fields, and the queries join them to the template of that id, so the template has to
 * be stored first. Queries about the role read the leader from the session in GameInstance::Game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Color.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "text/EquipLinesTestSupport.h"

namespace game {
namespace {

using Reqs = std::vector<ReqProp>;

ReqProp Req(int type, std::int64_t value) { return ReqProp{static_cast<std::uint8_t>(type), value}; }

GoodsData Goods(int id) {
  GoodsData g;
  g.set_goodsid(id);
  return g;
}

// A level-49 leader of faction 3 (element 2), route 4, sex 1.
class Wearability : public ::testing::Test {
 protected:
  Wearability() {
    ResetGameState();
    GameInstance::Game = std::make_shared<TCPGame>();
    leader = std::make_shared<RoleData>();
    leader->set_level(49);
    leader->set_factionid(3);
    leader->set_subid(4);
    leader->set_rolesex(1);
    GameInstance::Game->CurrentSession.roleData = leader;
    // The role stores only its faction id. Its element is looked up through this entry, so
    // clearing Loader::Factions takes the element away without touching the role.
    FactionXML faction;
    faction.ID = 3;
    faction.Elemental = static_cast<Enum::Elemental>(2);
    Loader::Factions.Set(3, faction);
  }
  ~Wearability() override { ResetGameState(); }

  // Storing under an id already in use replaces that template, which lets a test run many cases on
  // id 1. An absent list and an empty one are different inputs, and both leave nothing to meet.
  void Template(int id, int genre, std::optional<Reqs> reqs) {
    ItemData item;
    item.ItemID = id;
    item.Genre = genre;
    item.ListReqProp = std::move(reqs);
    Loader::Items.Set(id, item);
  }

  std::shared_ptr<RoleData> leader;
};

// Type 5 compares the level: at 49, a value of 49 passes and 50 fails. Types 1, 6, 7 and 8 compare
// route, faction, element and sex. The unknown types are ignored even with a value of 99, and one
// unmet requirement between two met ones is enough to fail.
TEST_F(Wearability, EveryRequirementInOrderTheFirstUnmetFails) {
  struct Case {
    const char* what;
    Reqs reqs;
    bool wearable;
  } cases[] = {
      {"none", {}, true},
      {"level 49 met", {Req(5, 49)}, true},
      {"level 50 not met", {Req(5, 50)}, false},
      {"route, faction, element, sex met", {Req(1, 4), Req(6, 3), Req(7, 2), Req(8, 1)}, true},
      {"another route", {Req(1, 5)}, false},
      {"another faction", {Req(6, 2)}, false},
      {"another element", {Req(7, 3)}, false},
      {"the other sex", {Req(8, 0)}, false},
      {"unknown types never fail", {Req(0, 99), Req(2, 99), Req(9, 99), Req(255, 99)}, true},
      {"one unmet among met", {Req(5, 10), Req(8, 0), Req(6, 3)}, false},
  };
  for (const Case& c : cases) {
    Template(1, 2, c.reqs);
    EXPECT_EQ(RBGlobal::IsCanUseEquip(Goods(1)), c.wearable) << c.what;
  }

  Template(1, 2, Reqs{Req(7, 2)});
  Loader::Factions.Clear();
  EXPECT_FALSE(RBGlobal::IsCanUseEquip(Goods(1))) << "an unknown faction has no element to match";
  GameInstance::Game->CurrentSession.roleData = nullptr;
  EXPECT_FALSE(RBGlobal::IsCanUseEquip(Goods(1))) << "no leader meets a requirement";
  // The leader is still null here, so an item without requirements passes with no role to check.
  Template(1, 2, std::nullopt);
  EXPECT_TRUE(RBGlobal::IsCanUseEquip(Goods(1))) << "nothing to meet";
}

TEST_F(Wearability, OnlyKnownEquipmentTemplates) {
  // Requirements are left empty so that only the genre differs, and ids 10 to 27 keep the
  // templates apart.
  for (int genre : {0, 1, 2, 3, 4, 5, 7, 17}) Template(10 + genre, genre, Reqs{});
  for (int genre : {0, 1, 2, 3, 4, 5, 7, 17}) {
    const bool equip = genre >= 1 && genre <= 4;
    EXPECT_EQ(RBGlobal::IsEquip(10 + genre), equip) << genre;
    EXPECT_EQ(RBGlobal::IsCanUseEquip(Goods(10 + genre)), equip) << genre;
  }
  EXPECT_FALSE(RBGlobal::IsEquip(999));
  EXPECT_FALSE(RBGlobal::IsCanUseEquip(Goods(999)));
}


// A small catalogue: equipment kinds, a companion item, a signet, a medicine and a coupon.
class CatalogueQueries : public ::testing::Test {
 protected:
  CatalogueQueries() {
    ResetGameState();
    // "Kiếm" with the circumflex and acute written as combining marks.
    Item(1, "Ki\x65\xCC\x82\xCC\x81m", 1, 1);
    Item(2, "Nhẫn", 2, 4);
    Item(3, "Ấn", 1, 16);
    Item(4, "Giáp thú", 7, 3);
    Item(5, "Phi phong", 3, 17);
    // Item() returns the stored template, so fields it has no parameter for are set in place
    // afterwards.
    Item(6, "Kim sang", 17, 0).BindType = 3;
    Item(7, "Phiếu giảm giá", 18, 0).ParticularType = 1552;
    Item(8, "Ngọc bội", 4, 11).Series = 2;
  }
  ~CatalogueQueries() override { ResetGameState(); }

  ItemData& Item(int id, const char* name, int genre, int detail) {
    ItemData item;
    item.ItemID = id;
    item.Name = name;
    item.Genre = static_cast<std::int8_t>(genre);
    item.DetailType = static_cast<std::int16_t>(detail);
    return Loader::Items.Set(id, item);
  }
  static GoodsData Forged(int id, int level) {
    GoodsData g = Goods(id);
    g.set_forge_level(level);
    return g;
  }
  std::shared_ptr<RoleData> Leader() {
    GameInstance::Game = std::make_shared<TCPGame>();
    auto leader = std::make_shared<RoleData>();
    GameInstance::Game->CurrentSession.roleData = leader;
    return leader;
  }
};

// Detail types 1, 3 and 11 get a suffix here, while 16, 17 and the medicine do not. A forge level
// of 0 or -1 reads as not enhanced, and 7 gives "+7". Item 1 is stored with separate combining
// marks and must come out precomposed. An id without a template gives an empty name.
TEST_F(CatalogueQueries, NamesAreComposedAndEnhancementIsNamedForEquipmentUpToThePendant) {
  struct Case {
    int id;
    int forge;
    bool suffix;
    const char* name;
  } cases[] = {
      {1, 0, true, "Kiếm - Chưa cường hóa"},
      {1, 7, true, "Kiếm +7"},
      {1, 7, false, "Kiếm"},
      {4, 2, true, "Giáp thú +2"},
      {8, -1, true, "Ngọc bội - Chưa cường hóa"},
      {3, 5, true, "Ấn"},
      {5, 0, true, "Phi phong"},
      {6, 3, true, "Kim sang"},
      {99, 3, true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RBGlobal::GetItemName(Forged(c.id, c.forge), c.suffix), c.name) << c.id;
  EXPECT_EQ(RBGlobal::GetItemName(1), "Kiếm");
  EXPECT_EQ(RBGlobal::GetItemName(99), "");
}

// The columns are independent: the signet is equipment but fails IsEquipD, while the companion
// item fails IsEquip and passes IsEquipD.
TEST_F(CatalogueQueries, KindTestsOnTheTemplate) {
  struct Case {
    int id;
    bool equip, pet, equipD, signet, usable, coupon;
  } cases[] = {
      {1, true, false, true, false, false, false},  {2, true, false, true, false, false, false},
      {3, true, false, false, true, false, false},  {4, false, true, true, false, false, false},
      {5, true, false, false, false, false, false}, {6, false, false, false, false, true, false},
      {7, false, false, false, false, false, true}, {99, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RBGlobal::IsEquip(c.id), c.equip) << c.id;
    EXPECT_EQ(RBGlobal::IsPetEquipItem(c.id), c.pet) << c.id;
    EXPECT_EQ(RBGlobal::IsEquipD(c.id), c.equipD) << c.id;
    EXPECT_EQ(RBGlobal::IsSignet(c.id), c.signet) << c.id;
    EXPECT_EQ(RBGlobal::IsItemCanUse(c.id), c.usable) << c.id;
    EXPECT_EQ(RBGlobal::IsDiscountCoupon(c.id), c.coupon) << c.id;
  }
  Item(9, "Thư", 18, 0).ScriptID = 4;
  EXPECT_TRUE(RBGlobal::IsItemCanUse(9));
  for (int type : {1549, 1555}) {
    Item(10, "Phiếu", 18, 0).ParticularType = static_cast<std::int16_t>(type);
    EXPECT_FALSE(RBGlobal::IsDiscountCoupon(10)) << type;
  }
  const ItemData& pendant = *Loader::Items.Find(8);
  const ItemData& signet = *Loader::Items.Find(3);
  EXPECT_TRUE(RBGlobal::CanEquipEnhance(pendant));
  EXPECT_FALSE(RBGlobal::CanEquipEnhance(signet));
  // A template with genre 0 and detail 0 passes CanEquipBeEnhance but not CanEquipEnhance, so the
  // two calls are not interchangeable.
  EXPECT_TRUE(RBGlobal::CanEquipBeEnhance(Item(11, "", 0, 0)));
  EXPECT_FALSE(RBGlobal::CanEquipEnhance(*Loader::Items.Find(11)));
}

TEST_F(CatalogueQueries, SellabilityCountsAndWornItems) {
  EXPECT_TRUE(RBGlobal::IsCanBeSold(Forged(1, 0)));
  EXPECT_FALSE(RBGlobal::IsCanBeSold(Forged(1, 1))) << "an enhanced equipment";
  EXPECT_TRUE(RBGlobal::IsCanBeSold(Forged(4, 3))) << "companion equipment is not equipment";
  EXPECT_FALSE(RBGlobal::IsCanBeSold(Forged(6, 0))) << "binding 3";
  EXPECT_FALSE(RBGlobal::IsCanBeSold(Forged(99, 0)));

  EXPECT_EQ(RBGlobal::GetItemCountInBag(6), 0);
  EXPECT_FALSE(RBGlobal::HaveItem(6));
  std::shared_ptr<RoleData> leader = Leader();
  // Ids follow the list size after insertion, so the first entry gets 1 and the fourth gets 4. A
  // position of -1 means carried; the others used here are worn positions.
  auto add = [&](int id, int count, int pos) {
    GoodsData* g = leader->add_goodsdatalist();
    g->set_goodsid(id);
    g->set_gcount(count);
    g->set_using_(pos);
    g->set_id(leader->goodsdatalist_size());
  };
  add(6, 3, -1);
  add(6, 4, -1);
  add(7, 0, -1);
  add(1, 1, 3);
  add(2, 1, 3);
  // 3 + 4 + 2147483647 = 2147483654, which is past the signed 32-bit limit, so a 32-bit sum would
  // fail the check below.
  add(6, 2147483647, 5);
  EXPECT_EQ(RBGlobal::GetItemCountInBag(6), 2147483654LL) << "worn stacks count, in 64 bits";
  EXPECT_TRUE(RBGlobal::HaveItem(6));
  EXPECT_FALSE(RBGlobal::HaveItem(7)) << "an empty stack";
  // Entries 4 and 5 both sit at position 3, so the result depends on searching in list order.
  const GoodsData* worn = RBGlobal::GetEquipData(leader.get(), 3);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->id(), 4) << "the first at the position";
  EXPECT_EQ(RBGlobal::GetEquipData(leader.get(), 2), nullptr);
  EXPECT_EQ(RBGlobal::GetEquipData(nullptr, 3), nullptr);
}

// A preview is not an owned item: its id and forge level stay unset rather than zero, so presence
// checks can tell the difference. The series comes from the template.
TEST_F(CatalogueQueries, PreviewShowsTheTemplate) {
  EXPECT_EQ(RBGlobal::CreateItemPreview(nullptr), nullptr);
  std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(8));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->goodsid(), 8);
  EXPECT_EQ(preview->gcount(), 1);
  EXPECT_EQ(preview->strong(), 100);
  EXPECT_EQ(preview->series(), 2);
  EXPECT_FALSE(preview->has_id());
  EXPECT_FALSE(preview->has_forge_level());
}

// Numbers without a name fall back to a default text that differs between the two functions: 33
// and -1 give "Chưa mở" for equipment and "Chưa rõ" for companions.
TEST_F(CatalogueQueries, KindAndSlotNames) {
  struct Case {
    int value;
    const char* equip;
    const char* pet;
  } cases[] = {{0, "Chưa mở", "Nón"},   {1, "Vũ Khí", "Giáp"},     {11, "Bội", "Chưa rõ"}, {7, "Giày", "Nhẫn"},     {9, "Mũ", "Bội"},
               {10, "Tay", "Chưa rõ"}, {32, "Thiên Mão", "Chưa rõ"}, {33, "Chưa mở", "Chưa rõ"}, {-1, "Chưa mở", "Chưa rõ"}};
  for (const Case& c : cases) {
    EXPECT_EQ(RBGlobal::GetEquipTypeString(c.value), c.equip) << c.value;
    EXPECT_EQ(RBGlobal::GetPetEquipTypeString(c.value), c.pet) << c.value;
  }
}

// The recommendation depends on detail type and series together: detail 4 with series 2 gives 5,
// while detail 10 with series 2 gives 1. Series 0 and 6 lie outside the five elements and give 0,
// as does detail 12 with series 1.
TEST_F(CatalogueQueries, RecommendedElementAndElementTexts) {
  testing::SetElementNames();
  ElementData none;
  none.Name = "Không";
  Loader::Elements.Set(Enum::Elemental::NONE, none);

  struct Case {
    int detail, series, recommended;
  } cases[] = {{4, 2, 5}, {4, 0, 0}, {4, 6, 0}, {1, 3, 3}, {3, 1, 3}, {6, 5, 4}, {10, 2, 1}, {12, 1, 0}};
  for (const Case& c : cases) {
    ItemData& ring = Item(20, "", 1, c.detail);
    ring.Series = static_cast<std::int8_t>(c.series);
    EXPECT_EQ(RBGlobal::GetRecommendSeries(ring), c.recommended) << c.detail << "/" << c.series;
  }

  // The series is read from the goods record, since template 2 is given none. Its detail type 4
  // turns series 2 into element 5, whose name ends up in the text.
  GoodsData ring = Goods(2);
  ring.set_series(2);
  EXPECT_EQ(RBGlobal::GetRecommendSeriesText(ring), "Dùng cho <color=#C8BCBC>Môn phái hệ Thổ</color>");
  ring.set_series(6);
  EXPECT_EQ(RBGlobal::GetRecommendSeriesText(ring), "");
  EXPECT_EQ(RBGlobal::GetRecommendSeriesText(Goods(99)), "");

  // Starts as transparent black, which none of the expected colours equals, so a call that failed
  // to write its out parameter would show.
  engine::Color color{0, 0, 0, 0};
  EXPECT_EQ(RBGlobal::GetElementString(3, color), "Thủy");
  EXPECT_EQ(RBGlobal::ToHexRGB(color), "8ABDFF");
  EXPECT_EQ(RBGlobal::GetElementString(0, color), "Không");
  EXPECT_EQ(color, engine::Color{}) << "white outside 1 to 5";
  EXPECT_EQ(RBGlobal::GetElementString(7, color), "Vô");

  FactionXML faction;
  faction.ID = 4;
  faction.Elemental = Enum::Elemental::WOOD;
  Loader::Factions.Set(4, faction);
  EXPECT_EQ(RBGlobal::GetFactionElementString(4, color), "Mộc");
  EXPECT_EQ(RBGlobal::ToHexRGB(color), "00FF00");
  EXPECT_EQ(RBGlobal::GetFactionElementString(5, color), "Vô");
  EXPECT_EQ(color, engine::Color{});
}

}  // namespace
}  // namespace game
