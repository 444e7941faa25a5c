/*
 * Checks how an item's value is worked out from small hand-made tables and then turned into a star
 * band, a name colour, a weapon glow and a chat link. The fixture fills the global Loader and
 * PropertyDefine tables; a test then puts items into the catalogue, adds the rows it needs and
 * calls RBGlobal with a GoodsData that names the item by its template id. Because these tables are
 * shared by the whole process, they are reset both before and after a test. Rows added later in a
 * test join those already there, and their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "engine/Color.h"
#include "engine/Random.h"
#include "net/ProtocolRecords.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "text/EquipLinesTestSupport.h"

namespace game {
namespace {

// Value tables: kind 1 weighs 100 %, level 5 100 %; steps 0, 1, 2 and 4 are worth 10, 20, 30
// and 40; the first position weighs 50 %, the second has no row. Bands 0 to 19 by half stars.
class StarRating : public ::testing::Test {
 protected:
  StarRating() {
    ResetGameState();
    auto t = std::make_shared<ItemValueCaculation>();
    // The two melee rows share a kind, so the order counts: the first, 100, is the one the
    // expected values use. Were the 300 taken, an item worth 1000 would come out at 3000.
    t->List_Equip_Type_Rate = {{Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_meleeweapon, 100},
                               {Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_meleeweapon, 300},
                               {Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_armor, 150}};
    t->List_Equip_Level = {{5, 100}, {6, 120}};
    // Step 3 has no row and step 1 has two. The sums expected below skip the missing step and take
    // 20, not 999, for step 1.
    t->List_Enhance_Value = {{0, 10}, {1, 20}, {2, 30}, {4, 40}, {1, 999}};
    t->List_Equip_Random_Pos = {{1, 50}};
    // Bands are pushed from 0 upwards, so a band's index equals its star level; later tests erase
    // and edit bands by that index. Colours change at 4, 8 and 12, which leaves 12 to 19 yellow.
    for (int star = 0; star <= 19; ++star) {
      StarLevelStruct band;
      band.StarLevel = star;
      band.NameColor = star >= 12 ? "yellow" : star >= 8 ? "purple" : star >= 4 ? "blue" : "green";
      t->List_StarLevelStruct.push_back(band);
    }
    // Tables() hands out this same object, so rows a test adds after construction are seen by the
    // next calculation.
    Loader::ItemValues = t;
    Property a{1, "A", "magic_a", "", PropertyType::KMagicAttrib, false};
    Property b{2, "B", "magic_b", "", PropertyType::KMagicAttrib, false};
    // An attribute is found in two steps: the item carries the symbol name, while the level rows
    // carry the numeric id. Each property is therefore entered in both maps.
    for (const Property& p : {a, b}) {
      PropertyDefine::PropertiesBySymbolName[p.SymbolName] = p;
      PropertyDefine::PropertiesByID[p.ID] = p;
    }
  }
  // Without this reset the catalogue and tables of one test would still be in place for whatever
  // runs next in the same process.
  ~StarRating() override { ResetGameState(); }

  ItemValueCaculation& Tables() { return *Loader::ItemValues; }

  // The reference is to the catalogue's own entry, so attributes or a name set through it
  // afterwards count in later calculations.
  ItemData& Item(int id, int genre, int detail, int level, int value) {
    return testing::SetCatalogueItem(id, genre, detail, level, value);
  }
  // The id 70 marks the single piece and appears in the chat link; goodsid is what picks the
  // template from the catalogue.
  static GoodsData Goods(int id, int forge = 0) {
    GoodsData g;
    g.set_id(70);
    g.set_goodsid(id);
    g.set_forge_level(forge);
    return g;
  }
  static void Level(int id, int level, int value) {
    MagicAttribLevel row;
    row.MAGIC_ID = id;
    row.Level = level;
    row.ItemValue = value;
    Loader::MagicAttribLevels.push_back(row);
  }
  // Kind 1, level 5: every threshold at the value given, for each star level.
  void Thresholds(std::vector<std::pair<int, std::int64_t>> rows, int detail = 1) {
    // Rows are appended in the order given, which the rating depends on. Columns 1 and 16 get the
    // threshold as well, so a level of 0 or 17 that was moved to the nearest column would earn a
    // star and be noticed.
    for (auto [star, at] : rows) {
      Equip_StarLevel row;
      row.EQUIP_DETAIL_TYPE = detail;
      row.STAR_LEVEL = star;
      row.EQUIP_LEVEL_5 = at;
      row.EQUIP_LEVEL_1 = row.EQUIP_LEVEL_16 = at;
      Tables().List_Equip_StarLevel.push_back(row);
    }
  }
  // Returns -1 when there is no band, since 0 is a genuine result, for example for a kind without
  // a weight.
  static std::int64_t Value(const GoodsData& goods) {
    std::optional<StarLevelStruct> band = RBGlobal::StarCalculation(goods);
    return band ? band->Value : -1;
  }
};

TEST_F(StarRating, KindLevelAndEnhancementWeights) {
  // V = floor(R * S / 100) + floor(R * floor(L * ItemValue / 100) / 100), S summing the first
  // row of each step up to the enhancement level.
  Item(1, 1, 1, 5, 1000);
  Item(2, 2, 3, 6, 1000);
  Item(3, 3, 7, 5, 1000);  // a kind without a weight
  // Item 2 at +2 shows both weights: steps 0 to 2 sum to 60, and 150 % of that is 90; 120 % of
  // 1000 is 1200, and 150 % of that is 1800. Item 1 at +3 stays at 60 because step 3 has no row,
  // and at -1 no step is reached, so the sum is 0.
  struct Case {
    int id, forge;
    std::int64_t value;
  } cases[] = {
      {1, 0, 10 + 1000},            {1, 1, 30 + 1000},   {1, 3, 60 + 1000}, {1, 4, 100 + 1000},
      {2, 0, 15 + 1800},            {2, 2, 90 + 1800},   {3, 4, 0},         {1, -1, 1000},
  };
  for (const Case& c : cases) EXPECT_EQ(Value(Goods(c.id, c.forge)), c.value) << c.id << "+" << c.forge;
}

TEST_F(StarRating, AttributesAndTheirCombinations) {
  ItemData& item = Item(1, 1, 1, 5, 1000);
  // The unknown name is not in the property maps, so it adds nothing to the total.
  item.GreenProp = std::vector<PropMagic>{{"magic_a", "2", false, 0}, {"magic_unknown", "2", false, 0}};
  item.HiddenProp = std::vector<PropMagic>{{"magic_b", "4", false, 0}};
  // The stone repeats the hidden attribute. The expected 1240 counts the 80 once, so stone
  // attributes stay out of the value.
  item.StoneProp = std::vector<PropMagic>{{"magic_b", "4", false, 0}};
  Level(1, 2, 300);  // at position 1, weighed 50 %: 150
  Level(2, 4, 80);   // at position 2, no weight row: 80
  // 1000 + 150 + 80, then weighed: step 0 adds 10.
  Tables().Magic_Combine_Def.MagicSourceDef = {{"magic_a", 1}};
  struct Case {
    const char* what;
    std::vector<std::int32_t> factors;
    std::int64_t value;
  } cases[] = {
      {"no combination row", {}, 1240},
      {"index beyond the factors", {400}, 1240},
      // (sqrt(400) / 10 - 1) * 2 * 4 / 400 * (150 + 80) = 4.6
      {"a factor of 400", {0, 400}, 1244},
      // (sqrt(25) / 10 - 1) * 2 * 4 / 400 * 230 = -2.3
      {"a factor below 100 subtracts", {0, 25}, 1237},
      {"a negative factor adds nothing", {0, -4}, 1240},
  };
  // The fraction is dropped from the total, not from the bonus: 1240 + 4.6 gives 1244, and 1240 -
  // 2.3 = 1237.7 gives 1237, where rounding the bonus towards zero first would give 1238.
  for (const Case& c : cases) {
    Tables().Magic_Combine_Def.MagicDescDef = {{"magic_b", c.factors}};
    EXPECT_EQ(Value(Goods(1)), c.value) << c.what;
  }
  // What remains is the item's 1000 and the 10 of step 0.
  Loader::MagicAttribLevels.clear();
  EXPECT_EQ(Value(Goods(1)), 1010) << "attributes without a value row add nothing, nor do their pairs";
}

TEST_F(StarRating, ARangedLevelIsDrawnFromLowUpToHighExclusive) {
  ItemData& item = Item(1, 1, 1, 5, 1000);
  // Level 3 or 4 can be drawn, worth 10 or 20, halved at position 1 to 5 or 10 on top of 1010.
  // Level 5 has a row of 1000, so drawing it would show up as 1510.
  item.GreenProp = std::vector<PropMagic>{{"magic_b", "3|5", false, 0}};
  // A row for level 7 exists below, so reading just the part before the bar would add thousands.
  item.HiddenProp = std::vector<PropMagic>{{"magic_a", "7|x", false, 0}};
  Level(2, 3, 10);
  Level(2, 4, 20);
  Level(2, 5, 1000);
  Level(1, 7, 5000);
  // The fixed seed makes the 60 draws repeatable; both levels have to turn up among them for the
  // sets to match.
  engine::Random::Seed(3);
  std::set<std::int64_t> seen;
  for (int i = 0; i < 60; ++i) seen.insert(Value(Goods(1)));
  EXPECT_EQ(seen, (std::set<std::int64_t>{1015, 1020})) << "50 % of 10 or 20; a malformed level is left out";
}

TEST_F(StarRating, TheLastPassingRowOfTheKindDecidesAndTheBandIsACopy) {
  Item(1, 1, 1, 5, 1000);
  // Levels 17 and 0 lie outside the threshold columns 1 to 16, so these two items end at star 0
  // whatever their value.
  Item(2, 1, 1, 17, 1000);
  Item(3, 1, 1, 0, 1000);
  Item(4, 1, 3, 5, 1000);
  // Item 1 is worth 1010. The rows at 500, 900 and 1000 pass and the one at 1011 does not, so the
  // last passing row gives 11, although the row before it offered 14.
  Thresholds({{9, 500}, {14, 900}, {11, 1000}, {18, 1011}});
  Thresholds({{19, 0}}, 3);
  struct Case {
    int id, star;
  } cases[] = {{1, 11}, {2, 0}, {3, 0}, {4, 19}};
  for (const Case& c : cases) {
    std::optional<StarLevelStruct> band = RBGlobal::StarCalculation(Goods(c.id));
    ASSERT_TRUE(band) << c.id;
    EXPECT_EQ(band->StarLevel, c.star) << c.id;
  }
  // Each call hands out its own copy; the game data's bands keep their values.
  std::optional<StarLevelStruct> first = RBGlobal::StarCalculation(Goods(1, 0));
  // At +4 the steps sum to 10 + 20 + 30 + 40 = 100, hence 1100. Had both calls shared one band,
  // the first value would have been overwritten by it.
  std::optional<StarLevelStruct> second = RBGlobal::StarCalculation(Goods(1, 4));
  EXPECT_EQ(first->Value, 1010);
  EXPECT_EQ(second->Value, 1100);
  for (const StarLevelStruct& band : Tables().List_StarLevelStruct) EXPECT_EQ(band.Value, 0) << band.StarLevel;

  // Item 1 still earns star 11, but that band is now gone. The rating then returns nothing, the
  // colour falls back to green and the glow to 0.
  Tables().List_StarLevelStruct.erase(Tables().List_StarLevelStruct.begin() + 11);
  EXPECT_FALSE(RBGlobal::StarCalculation(Goods(1)));
  EXPECT_EQ(RBGlobal::GetItemColor(Goods(1)), (engine::Color{120 / 255.0f, 1, 31 / 255.0f, 1})) << "green";
  EXPECT_EQ(RBGlobal::GetWeaponEnhanceType(Goods(1)), 0);
}

TEST_F(StarRating, SignetsAddTheValueOfTheRowBeforeEachLevel) {
  // Kind 16 has no weight row, yet the value starts from the full 1000 instead of 0, and the 10 of
  // step 0 is not added: signets follow their own sum.
  Item(1, 1, 16, 5, 1000);
  // An entry of level N reads row N - 1: "3|50" takes row 2, worth 100, and "5|0" takes row 4,
  // worth 300. The number after the bar does not change the value.
  for (auto [level, value] : {std::pair{2, 100}, {4, 300}, {-1, 7}}) {
    SingNetExp row;
    row.Level = static_cast<std::int16_t>(level);
    row.Value = value;
    Loader::SignetExps.Set(level, row);
  }
  // A missing row merely adds nothing, while a malformed first entry also drops the second.
  // 4294967298 is 2^32 + 2; cut to 32 bits it would be level 2, and the second entry would still
  // add 100, so the expected 1000 shows that it counts as malformed.
  struct Case {
    const char* what;
    std::optional<std::string> first, second;
    std::int64_t value;
  } cases[] = {
      {"both", "3|50", "5|0", 1400},
      {"no second entry", "3|50", std::nullopt, 1100},
      {"a malformed first entry ends the sum", "3", "5|0", 1000},
      {"a level without a row", "3|50", "9|0", 1100},
      {"level 0 reads row -1", "0|1", "3|1", 1107},
      {"a level outside 32 bits", "4294967298|0", "3|0", 1000},
  };
  for (const Case& c : cases) {
    GoodsData g = Goods(1);
    if (c.first) (*g.mutable_otherparams())[static_cast<int>(ItemPramenter::Pram_1)] = *c.first;
    if (c.second) (*g.mutable_otherparams())[static_cast<int>(ItemPramenter::Pram_2)] = *c.second;
    EXPECT_EQ(Value(g), c.value) << c.what;
  }
  Item(2, 1, 16, 5, 2000000000);
  GoodsData big = Goods(2);
  // Both entries are level 3 and read this row, so the sum is three times 2000000000, which needs
  // 64 bits although each term fits in 32.
  Loader::SignetExps.Find(2)->Value = 2000000000;
  (*big.mutable_otherparams())[static_cast<int>(ItemPramenter::Pram_1)] = "3|0";
  (*big.mutable_otherparams())[static_cast<int>(ItemPramenter::Pram_2)] = "3|0";
  EXPECT_EQ(Value(big), 6000000000LL);
}

TEST_F(StarRating, AValueBeyond64BitsIsClampedIntoTheBand) {
  ItemData& item = Item(1, 1, 1, 5, 1000);
  item.GreenProp = std::vector<PropMagic>{{"magic_a", "2000000000", false, 0}};
  item.HiddenProp = std::vector<PropMagic>{{"magic_b", "2000000000", false, 0}};
  Level(1, 2000000000, 2000000000);
  Level(2, 2000000000, 2000000000);
  Tables().Magic_Combine_Def.MagicSourceDef = {{"magic_a", 0}};
  // The root of the largest factor is about 46341, so the pair adds roughly 4633 * 2e9 * 2e9 / 400
  // * 3e9, near 1.4e29, far above the 64-bit limit of about 9.2e18. The value stops at that limit.
  Tables().Magic_Combine_Def.MagicDescDef = {{"magic_b", {std::numeric_limits<std::int32_t>::max()}}};
  // The threshold equals the clamped value, so star 19 also shows that reaching a threshold
  // exactly is enough to pass it.
  Thresholds({{19, std::numeric_limits<std::int64_t>::max()}});
  std::optional<StarLevelStruct> band = RBGlobal::StarCalculation(Goods(1));
  ASSERT_TRUE(band);
  EXPECT_EQ(band->Value, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(band->StarLevel, 19);
}

TEST_F(StarRating, ColoursGlowAndChatLinks) {
  Item(1, 1, 1, 5, 1000).Name = "Kiếm";
  Item(2, 7, 1, 5, 1000);   // companion equipment: no band
  Item(3, 18, 0, 5, 1000);  // a quest item
  const engine::Color white{};
  auto hex = [](const GoodsData& g) { return RBGlobal::ToHexRGB(RBGlobal::GetItemColor(g)); };
  // Without a band the colour is the green of the lowest stars, whereas a quest item and an id
  // missing from the catalogue give white.
  EXPECT_EQ(hex(Goods(2)), "78FF1F");
  EXPECT_EQ(RBGlobal::GetItemColor(Goods(3)), white);
  EXPECT_EQ(RBGlobal::GetItemColor(Goods(99)), white);
  struct Case {
    int star;
    const char* color;
    int glow;
  } cases[] = {{0, "78FF1F", 0}, {4, "14A9FF", 0},  {12, "FFFB29", 0}, {13, "FFFB29", 1},
               {15, "FFFB29", 2}, {18, "FFFB29", 3}, {19, "FFFB29", 4}};
  for (const Case& c : cases) {
    // One row with threshold 0 passes for item 1, so the star under test is the result. The old
    // rows must go first, or they would remain in the list as candidates.
    Tables().List_Equip_StarLevel.clear();
    Thresholds({{c.star, 0}});
    EXPECT_EQ(hex(Goods(1)), c.color) << c.star;
    EXPECT_EQ(RBGlobal::GetWeaponEnhanceType(Goods(1)), c.glow) << c.star;
  }
  // The last case left item 1 at star 19, so renaming the colour of band 19 is enough to change
  // its result. A name without a colour, such as red here, gives white.
  Tables().List_StarLevelStruct[19].NameColor = "orange";
  EXPECT_EQ(hex(Goods(1)), "FF8E3D");
  Tables().List_StarLevelStruct[19].NameColor = "red";
  EXPECT_EQ(RBGlobal::GetItemColor(Goods(1)), white);
  Tables().List_StarLevelStruct[19].NameColor = "purple";
  EXPECT_EQ(RBGlobal::GetItemDescInfoStringForChat(nullptr), "");
  GoodsData forged = Goods(1, 3);
  EXPECT_EQ(RBGlobal::GetItemDescInfoStringForChat(&forged),
            "<color=#D82EFA><link=\"ITEM_70\">[Kiếm +3]</link></color>");
  EXPECT_EQ(RBGlobal::GetWeaponEnhanceType(Goods(2)), 0);
  EXPECT_EQ(RBGlobal::GetWeaponEnhanceType(Goods(99)), 0);
}

}  // namespace
}  // namespace game
