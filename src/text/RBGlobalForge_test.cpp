/*
 * Checks the forge arithmetic of RBGlobal with GoogleTest against small tables whose results can
 * be worked out by hand. The fixture fills the global Loader tables before each test and resets
 * the game state around it, because the code under test reads everything from there. Most tests
 * walk through a list of cases, each with a label that is printed on failure, and build their
 * goods through the fixture, which keeps them alive until the test ends. A test that needs other
 * stones swaps the catalogue, which also drops the cached stone list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/load/LoadConfig.h"
#include "net/ProtocolRecords.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "text/EquipLinesTestSupport.h"

namespace game {
namespace {

// Filled by position in the lists below; bind is 1 for a bound stone and 0 for an unbound one.
struct Stone {
  int id, level, value, bind;
};

// Crystal stones worth three times the level below: unbound 101..108 for levels 1 to 8, bound
// 205 and 206. Equipment 1 is a kind-1 weapon; steps 1, 2 and 3 are worth 1000, 2000 and 4000.
const std::vector<Stone> kStones = {{101, 1, 10, 0},   {102, 2, 30, 0},   {103, 3, 90, 0},   {104, 4, 270, 0},
                                    {105, 5, 810, 0},  {106, 6, 2430, 0}, {107, 7, 7290, 0}, {108, 8, 21870, 0},
                                    {205, 5, 810, 1},  {206, 6, 2430, 1}};

// Owns the goods of a test and sets up the shared tables. Tests may alter those tables freely,
// since the next fixture starts from a reset state.
class Forge : public ::testing::Test {
 protected:
  Forge() {
    ResetGameState();
    auto t = std::make_shared<ItemValueCaculation>();
    // The second row for the melee weapon must never count: only if the first match wins does
    // equipment 1 keep its full value.
    t->List_Equip_Type_Rate = {{Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_meleeweapon, 100},
                               {Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_meleeweapon, 50},
                               {Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_armor, 150},
                               {Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_ring, 50}};
    // Steps 4 and 5 have no row, so the total at +5 is still 7000, while the step from 5 to 6
    // costs 2000 by itself.
    t->List_Enhance_Value = {{1, 1000}, {2, 2000}, {3, 4000}, {6, 2000}};
    Loader::ItemValues = t;
    Catalogue(kStones);
  }
  ~Forge() override { ResetGameState(); }

  // A fresh item catalogue of these stones and the equipment below.
  void Catalogue(const std::vector<Stone>& stones) {
    Loader::Items.Clear();
    // The cached list points into the items just cleared, so it has to go with them; the next
    // request builds it from the new stones.
    RBGlobal::listCrystalStones.reset();
    for (const Stone& s : stones) {
      ItemData& item = Item(s.id, 18, 1, s.level, s.value);
      item.ParticularType = 1;
      item.BindType = static_cast<std::int8_t>(s.bind);
    }
    Item(1, 1, 1, 5, 0);
    Item(2, 2, 3, 5, 0);
    Item(3, 1, 4, 5, 0);  // a kind weighed 50 %
    Item(4, 7, 1, 5, 0);  // companion equipment
    Item(50, 17, 0, 1, 900);  // a medicine
  }
  ItemData& Item(int id, int genre, int detail, int level, int value) {
    return testing::SetCatalogueItem(id, genre, detail, level, value);
  }
  // The returned reference stays good while more goods are added, so several calls can be used in
  // one expression.
  GoodsData& Goods(int id, int forge = 0, int binding = 0) {
    GoodsData& g = held_.emplace_back();
    g.set_goodsid(id);
    g.set_forge_level(forge);
    g.set_binding(binding);
    return g;
  }
  // boundFirst applies to the first stone only, which lets a case mix one bound stone with unbound
  // ones.
  std::vector<const GoodsData*> Stones(std::vector<int> ids, int boundFirst = 0) {
    std::vector<const GoodsData*> list;
    for (int id : ids) list.push_back(&Goods(id, 0, list.empty() ? boundFirst : 0));
    return list;
  }
  // A null entry becomes -1, so a missing template shows up as a failed comparison and not as a
  // crash.
  static std::vector<int> Ids(const std::vector<const ItemData*>& stones) {
    std::vector<int> ids;
    for (const ItemData* s : stones) ids.push_back(s ? s->ItemID : -1);
    return ids;
  }
  ItemValueCaculation& Tables() { return *Loader::ItemValues; }

 private:
  // A deque does not move its elements when it grows at the end; a vector would leave the pointers
  // handed out by Stones dangling.
  std::deque<GoodsData> held_;
};

TEST_F(Forge, CataloguesTakeTheirKindsHighestLevelFirstAndEmptyWithTheGameData) {
  Item(300, 18, 1, 6, 1).ParticularType = 114;
  Item(301, 18, 1, 9, 1).ParticularType = 15143;
  Item(302, 18, 1, 2, 1).ParticularType = 15142;
  Item(303, 18, 1, 3, 1).ParticularType = 15143;
  // Items 304, 305 and 306 each miss by a single field (category, detail type, genre), so each
  // filter is tested alone.
  ItemData& otherCategory = Item(304, 18, 1, 9, 1);
  otherCategory.ParticularType = 1;
  otherCategory.Category = 1;
  Item(305, 18, 2, 9, 1).ParticularType = 1;
  Item(306, 17, 1, 9, 1).ParticularType = 1;
  std::vector<int> order;
  // At level 6 the order 106, 206, 300 shows that equal levels keep the order of the item table.
  for (const auto& [id, stone] : RBGlobal::ListCrystalStones()) order.push_back(id);
  EXPECT_EQ(order, (std::vector<int>{108, 107, 106, 206, 300, 105, 205, 104, 103, 102, 101}));
  order.clear();
  for (const auto& [id, stone] : RBGlobal::ListCrystalStonesNew()) order.push_back(id);
  EXPECT_EQ(order, (std::vector<int>{301, 303}));
  ASSERT_EQ(RBGlobal::ListTayTuyLA().size(), 1u);
  EXPECT_EQ((*RBGlobal::ListTayTuyLA().Find(302))->ItemID, 302);

  // Fits the kind and would sort to the front, so its absence shows that the list was not built
  // again.
  Item(307, 18, 1, 9, 1).ParticularType = 1;
  EXPECT_FALSE(RBGlobal::ListCrystalStones().Contains(307)) << "built once";
  // Clearing the tables has to empty all three caches, or they would point at items that are gone.
  LoadConfig::ResetTables();
  EXPECT_FALSE(RBGlobal::listCrystalStones);
  EXPECT_FALSE(RBGlobal::listCrystalStonesnew);
  EXPECT_FALSE(RBGlobal::listttla);
  EXPECT_TRUE(RBGlobal::ListCrystalStones().empty());
}

TEST_F(Forge, HighestEnhancementByLevel) {
  // Item 40 comes from an ordinary refining recipe and item 41 from a stone recipe; at level 10 or
  // above only the first may reach 16.
  Loader::EquipRefineRecipes.push_back(EquipRefineXML{9, 8, 40, 0});
  Loader::EquipRefineRecipesStone.push_back(EquipRefineStoneXML{1, 2, 3, 4, 41, 0});
  struct Case {
    int id, level;
    bool artifact;
    int max;
  } cases[] = {{30, 0, false, 4},  {30, 3, false, 4},   {30, 4, false, 8},  {30, 6, false, 8},
               {30, 7, false, 12}, {30, 8, false, 12},  {30, 9, false, 14}, {30, 9, true, 14},
               {30, 10, false, 14}, {30, 10, true, 16}, {40, 10, false, 16}, {41, 12, false, 14}};
  for (const Case& c : cases) {
    // The same id is used again with another level, so every case rewrites the template before
    // asking.
    ItemData& item = Item(c.id, 1, 1, c.level, 0);
    item.IsArtifact = c.artifact;
    EXPECT_EQ(RBGlobal::CalculateEquipMaxEnhanceLevel(item), c.max) << c.id << " level " << c.level;
  }
  EXPECT_TRUE(RBGlobal::IsRefinedEquip(Loader::Items.Find(40)));
  EXPECT_FALSE(RBGlobal::IsRefinedEquip(Loader::Items.Find(41)));
  EXPECT_TRUE(RBGlobal::IsRefinedEquipStone(Loader::Items.Find(41)));
  EXPECT_FALSE(RBGlobal::IsRefinedEquipStone(Loader::Items.Find(40)));
  EXPECT_FALSE(RBGlobal::IsRefinedEquip(nullptr));
  EXPECT_FALSE(RBGlobal::IsRefinedEquipStone(nullptr));
}

TEST_F(Forge, EnhancementChanceAndFee) {
  // Stones 105 and 103 are worth 810 + 90 = 900. Five of 105 make 4050, which is 225 percent of
  // the 1800 to be covered and so separates the capped chance from the true one.
  struct Case {
    const char* what;
    int equip, forge;
    std::vector<int> stones;
    double prob, trueProb;
    std::int64_t money;
  } cases[] = {
      // B = 2000 (step 6) * 1, fee 200: floor(900 / 1800 * 100).
      {"stones worth 900", 1, 5, {105, 103}, 50, 50, 200},
      {"an item that is no crystal stone is skipped", 1, 5, {105, 50, 103}, 50, 50, 200},
      {"the chance is capped, not the true chance", 1, 5, {105, 105, 105, 105, 105}, 100, 225, 200},
      {"a kind of 150 % weighs 1", 2, 5, {105, 103}, 50, 50, 200},
      {"a kind of 50 % weighs 0: no chance", 3, 5, {105, 103}, 0, 0, 0},
      {"no row for the next step: no chance", 1, 6, {105, 103}, 0, 0, 0},
      {"an unknown stone ends the preview", 1, 5, {105, 999, 103}, 0, 0, 0},
      {"companion equipment", 4, 5, {105, 103}, 0, 0, 0},
      {"an unknown equipment", 99, 5, {105, 103}, 0, 0, 0},
      {"the step after the largest level", 1, std::numeric_limits<std::int32_t>::max(), {105}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The preview reads the row after the current level, so equipment at +5 is priced by step 6.
    CalcProb p = RBGlobal::GetEquipEnhanceRequirement(Stones(c.stones), Goods(c.equip, c.forge));
    EXPECT_EQ(p.nProb, c.prob) << c.what;
    EXPECT_EQ(p.nTrueProb, c.trueProb) << c.what;
    EXPECT_EQ(p.nMoney, c.money) << c.what;
  }
}

TEST_F(Forge, ComposeProductsRatesAndFee) {
  // Levels above 10 with uneven gaps: 100000 + 5 x 10000 = 150000 lies a quarter of the way from
  // 100000 to 300000, which gives 75 and 25 percent.
  const std::vector<Stone> high = {{111, 11, 10000, 0}, {112, 12, 100000, 0}, {113, 13, 300000, 0}};
  // Two stones worth 1 lie an eighth of the way from 1 to 9. The shares 87.5 and 12.5 both round
  // up, and the pair adds up to 101.
  const std::vector<Stone> close = {{101, 1, 1, 0}, {102, 2, 9, 0}};
  // The lower stone of the binding is worth more than the total, as much as the upper one.
  const std::vector<Stone> level = {{101, 1, 5000, 0}, {211, 11, 60000, 1}, {110, 10, 40000, 0}, {210, 10, 60000, 1}};
  // An id of -1 stands for no product. The fee is still expected when only the upper product is
  // missing: three of 105 are worth 2430 and cost 243, though no bound level-7 stone exists.
  struct Case {
    const char* what;
    const std::vector<Stone>* catalogue;
    std::vector<int> stones;
    int boundFirst;
    bool bound;
    int minID, maxID, minRate, maxRate, fee;
  } cases[] = {
      {"exactly a level-6 stone", &kStones, {105, 105, 105}, 0, false, 106, 107, 100, 0, 243},
      {"an unknown stone is skipped", &kStones, {105, 999, 105, 105}, 0, false, 106, 107, 100, 0, 243},
      {"a bound stone binds the products", &kStones, {105, 105, 105}, 1, false, 206, -1, 0, 0, 243},
      {"bound asked for", &kStones, {105, 105, 105}, 0, true, 206, -1, 0, 0, 243},
      {"two thirds of the way", &kStones, {101, 101, 101, 101, 101}, 0, false, 102, 103, 67, 33, 5},
      {"an item that is no crystal stone", &kStones, {105, 50}, 0, false, -1, -1, 0, 0, 0},
      {"nothing", &kStones, {}, 0, false, -1, 101, 0, 0, 0},
      {"from level 12 the rates still split", &high, {112, 111, 111, 111, 111, 111}, 0, false, 112, 113, 75, 25,
       15000},
      {"rounded half up, each on its own", &close, {101, 101}, 0, false, 101, 102, 88, 13, 0},
      {"products of equal value", &level, {101, 101, 101, 101, 101, 101, 101, 101, 101}, 0, true, 210, 211, 100, 0,
       4500},
  };
  for (const Case& c : cases) {
    // Replaced for each case, since the level found and both products depend on which stones
    // exist.
    Catalogue(*c.catalogue);
    ComposeItem r = RBGlobal::GetComposeCrystalStonesProduct(Stones(c.stones, c.boundFirst), c.bound);
    EXPECT_EQ(r.nItemMinLevel ? r.nItemMinLevel->ItemID : -1, c.minID) << c.what;
    EXPECT_EQ(r.nItemMaxLevel ? r.nItemMaxLevel->ItemID : -1, c.maxID) << c.what;
    EXPECT_EQ(r.nMinLevelRate, c.minRate) << c.what;
    EXPECT_EQ(r.nMaxLevelRate, c.maxRate) << c.what;
    EXPECT_EQ(r.nFee, c.fee) << c.what;
  }
}

TEST_F(Forge, SplitsPayOutStonesOfWhichTwoFit) {
  Item(60, 18, 0, 1, 4617);  // worth 1.9 level-6 stones
  // Levels 9 and 10 sort ahead of the useful stones, so they are met first; taking one would mean
  // dividing by zero or by a negative value.
  std::vector<Stone> zeroStone = kStones;
  zeroStone.push_back({109, 9, 0, 0});
  zeroStone.push_back({110, 10, -5, 0});
  // Leaves out stone 101. With nothing to measure the remainder by, splitting ends after the first
  // kind taken.
  std::vector<Stone> noSmallest(kStones.begin() + 1, kStones.end());
  std::vector<Stone> worthlessSmallest = kStones;
  worthlessSmallest[0].value = 0;
  // At half rate 3500 holds only 1.4 level-6 stones, so four level-5 stones are paid and the
  // remaining 260 goes into low levels that are not listed.
  struct Case {
    const char* what;
    const std::vector<Stone>* catalogue;
    int item, forge, binding;
    float rate;
    std::vector<int> paid;
  } cases[] = {
      // 7000: two level-6 stones, two level-5 stones, then levels 3 and 2 consumed unlisted.
      {"an equipment at +3", &kStones, 1, 3, 0, 1.0f, {106, 106, 105, 105}},
      {"half the value", &kStones, 1, 3, 0, 0.5f, {105, 105, 105, 105}},
      {"a bound equipment takes bound stones", &kStones, 1, 3, 1, 1.0f, {206, 206, 205, 205}},
      {"a kind of 50 % pays nothing", &kStones, 3, 3, 0, 1.0f, {}},
      {"an unknown template", &kStones, 99, 3, 0, 1.0f, {}},
      {"stones of no value are never taken", &zeroStone, 1, 3, 0, 1.0f, {106, 106, 105, 105}},
      {"without a level-1 stone, one pass", &noSmallest, 1, 3, 0, 1.0f, {106, 106}},
      {"a level-1 stone of no value measures nothing", &worthlessSmallest, 1, 3, 0, 1.0f, {106, 106}},
  };
  for (const Case& c : cases) {
    Catalogue(*c.catalogue);
    Item(60, 18, 0, 1, 4617);
    EXPECT_EQ(Ids(RBGlobal::GetCrystalStonesBySplitingEquip(Goods(c.item, c.forge, c.binding), c.rate)), c.paid)
        << c.what;
  }
  Catalogue(kStones);
  // Catalogue has emptied the item table, so the item to be split is entered again before it is
  // looked up.
  Item(60, 18, 0, 1, 4617);
  EXPECT_EQ(Ids(RBGlobal::GetCrystalStonesBySplitingHighLevelCrystalStoneBT(Goods(60))),
            (std::vector<int>{105, 105, 105, 105, 105}))
      << "1.9 level-6 stones skip to level 5";
  // 10935 is 1.5 level-7 stones but 4.5 level-6 stones; the 1215 left is 1.5 level-5 stones, so
  // nothing more is listed.
  EXPECT_EQ(Ids(RBGlobal::GetCrystalStonesBySplitingHighLevelCrystalStone(Goods(108), 0.5f)),
            (std::vector<int>{106, 106, 106, 106}))
      << "half of 21870: a single level-7 stone is skipped";
  EXPECT_TRUE(RBGlobal::GetCrystalStonesBySplitingHighLevelCrystalStone(Goods(999), 1.0f).empty());
}

// The 3944 left at the largest rate comes from float rounding: the exact product 469654663320 is
// held as 469654667264. It is 1.6 level-6 stones, so four level-5 stones follow.
TEST_F(Forge, SplitCountsTakeEachKindOnceInTheOrderFirstPaid) {
  // Turns the counts into pairs of id and count, which compare and print directly.
  auto counted = [](const std::vector<CrystalStoneCount>& counts) {
    std::vector<std::pair<int, std::int32_t>> out;
    for (const CrystalStoneCount& c : counts) out.emplace_back(c.Item ? c.Item->ItemID : -1, c.Count);
    return out;
  };
  using Counts = std::vector<std::pair<int, std::int32_t>>;
  Item(60, 18, 0, 1, 4617);
  EXPECT_EQ(counted(RBGlobal::CountCrystalStonesBySplitingEquip(Goods(1, 3), 1.0f)), (Counts{{106, 2}, {105, 2}}));
  EXPECT_EQ(counted(RBGlobal::CountCrystalStonesBySplitingHighLevelCrystalStoneBT(Goods(60))), (Counts{{105, 5}}));
  EXPECT_TRUE(RBGlobal::CountCrystalStonesBySplitingEquip(Goods(99, 3), 1.0f).empty());
  // The server's largest rate: 21870 x 21474836 is 21474836 level-8 stones and 3944 left, which
  // pays four level-5 stones; no list of millions is made.
  EXPECT_EQ(counted(RBGlobal::CountCrystalStonesBySplitingHighLevelCrystalStone(Goods(108), 21474836.0f)),
            (Counts{{108, 21474836}, {105, 4}}));
  // The value, about 7e33, is still finite as a float, so it gets past the check for infinity and
  // reaches the count limit. Only the first entry is compared, as the remainder depends on
  // rounding.
  const std::vector<CrystalStoneCount> past = RBGlobal::CountCrystalStonesBySplitingEquip(Goods(1, 3), 1e30f);
  ASSERT_FALSE(past.empty());
  EXPECT_EQ(counted({past.front()}), (Counts{{108, std::numeric_limits<std::int32_t>::max()}}))
      << "a count past 32 bits stops at its end";
}

TEST_F(Forge, EnhancementValueRefineFeeAndChance) {
  // Equipment 3 at +2 gives 3000 x 0.5 = 1500, so the fraction is kept here although the same kind
  // pays nothing when split. Item 50 has no row for its kind and counts in full.
  struct ValueCase {
    int equip, forge;
    double value;
  } values[] = {{1, 3, 7000}, {1, 0, 0}, {1, -2, 0}, {2, 3, 10500}, {3, 2, 1500}, {50, 3, 7000}, {99, 3, 0}};
  for (const ValueCase& c : values) EXPECT_EQ(RBGlobal::CalcEnhanceValue(Goods(c.equip, c.forge)), c.value) << c.equip;

  // With only step 1 left, every level from 1 up is worth 1000, so fee differences come from the
  // level bands alone.
  Tables().List_Enhance_Value = {{1, 1000}};
  // Levels 10 and 17 lie outside the reduced bands and pay the full 100. Items 50 and 99 reach the
  // same number by the fixed fee for anything that is not known equipment.
  struct FeeCase {
    int equip, forge, fee;
  } fees[] = {{1, 13, 70}, {1, 12, 70}, {1, 14, 50}, {1, 15, 50}, {1, 16, 50},
              {1, 10, 100}, {1, 17, 100}, {50, 13, 100}, {99, 13, 100}};
  for (const FeeCase& c : fees) EXPECT_EQ(RBGlobal::CalcRefineMoney(Goods(c.equip, c.forge)), c.fee) << c.forge;

  // The value is 1000 here: (8000 + 9000) / 9000 gives 188, with the unknown stone 999 ignored,
  // and 8000 / 9000 gives 88.
  struct RateCase {
    const char* what;
    int forge;
    std::vector<int> stones;
    int rate;
  } rates[] = {
      {"stones worth 900", 5, {105, 103, 999}, 188},
      {"no stones", 5, {}, 88},
      {"not enhanced", 0, {105}, 100},
  };
  for (const RateCase& c : rates)
    EXPECT_EQ(RBGlobal::CalculateRefineRate(Goods(1, c.forge), Stones(c.stones)), c.rate) << c.what;
  Tables().List_Enhance_Value.clear();
  EXPECT_EQ(RBGlobal::CalculateRefineRate(Goods(1, 5), Stones({105})), 0) << "no enhancement value to divide by";
}

TEST_F(Forge, SignetFeedingStopsAtTheTopOrALevelWithoutARow) {
  // Level 4 is left out while 5 remains the top, so levelling can stop at a gap below the top.
  for (auto [level, exp] : {std::pair{1, 100}, {2, 200}, {3, 300}, {5, 500}}) {
    SingNetExp row;
    row.Level = static_cast<std::int16_t>(level);
    row.UpgardeExp = exp;
    Loader::SignetExps.Set(level, row);
  }
  // 600 experience pays 100 + 200 + 300 exactly and ends at level 4 with nothing left. The largest
  // 32-bit amount times 10 checks that the sum is made in 64 bits.
  struct Case {
    const char* what;
    std::int32_t fs, level;
    std::int64_t exp;
    std::int32_t nextLevel;
    std::int64_t nextExp;
  } cases[] = {
      {"25 stones add 250", 25, 1, 0, 2, 150},
      {"up to the gap at level 4", 0, 1, 600, 4, 0},
      {"level 0 has no row", 0, 0, 1000, 0, 1000},
      {"a negative level has no row", 0, -3, 50, -3, 50},
      {"at the top", 0, 5, 1000, 5, 1000},
      {"above the top", 3, 9, 0, 9, 30},
      {"experience beyond 32 bits", std::numeric_limits<std::int32_t>::max(), 5, 0, 5, 21474836470LL},
  };
  for (const Case& c : cases) {
    // Starting values no case expects, so an output left unwritten would be noticed.
    std::int32_t level = -99;
    std::int64_t exp = -99;
    RBGlobal::CalculateSignetEnhance(c.fs, c.level, c.exp, level, exp);
    EXPECT_EQ(level, c.nextLevel) << c.what;
    EXPECT_EQ(exp, c.nextExp) << c.what;
  }
  // Without any rows the level stays as given, and the experience still grows from 5 to 15.
  Loader::SignetExps.Clear();
  std::int32_t level = 0;
  std::int64_t exp = 0;
  RBGlobal::CalculateSignetEnhance(1, 2, 5, level, exp);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(exp, 15);
}

// The server clock's time in the end-time form, moved by some seconds.
std::string EndTimeIn(std::int64_t seconds) {
  const std::int64_t ms = RBGlobal::GetServerTime() + seconds * 1000;
  // Days from 1 January of year 1 to 1 January 1970. The server clock counts milliseconds from the
  // former, while sys_days counts from the latter.
  constexpr std::int64_t kYearOneToUnixDays = 719162;
  const std::int64_t day = ms / 86400000;
  // The part of the day in whole seconds; milliseconds are dropped, so the text can lie up to a
  // second before the moment asked for.
  const std::int64_t rest = (ms % 86400000) / 1000;
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day - kYearOneToUnixDays}}};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), rest / 3600,
                     rest / 60 % 60, rest % 60);
}

TEST_F(Forge, BreakingIntoFiveElementStones) {
  // Costs 60000, which gives 60 stones without an expiry and 2 for each full day with one.
  ItemData& mantle = Item(70, 1, 17, 1, 0);
  mantle.MakeCost = 60000;
  ItemData& made = Item(71, 2, 3, 7, 0);
  made.MakeCost = 5000;
  // Items 72, 73 and 74 each fail one condition that item 71 meets: level above 6, cost of at
  // least 1000, and being equipment.
  Item(72, 2, 3, 6, 0).MakeCost = 5000;
  Item(73, 2, 3, 7, 0).MakeCost = 999;
  Item(74, 17, 3, 7, 0).MakeCost = 5000;
  // The end times are fixed when this list is built and the clock runs on, so 36 and 23 hours keep
  // well away from a day boundary.
  struct Case {
    const char* what;
    int item, forge, binding;
    const char* creator;
    std::string endtime;
    int stones;
  } cases[] = {
      {"a mantle without expiry", 70, 0, 1, "", "", 60},
      {"a mantle with 36 hours left", 70, 0, 0, "", EndTimeIn(36 * 3600), 2},
      {"a mantle with 23 hours left", 70, 0, 0, "", EndTimeIn(23 * 3600), 0},
      {"a mantle with an unreadable expiry", 70, 0, 0, "", "mai", 0},
      {"an enhanced mantle", 70, 1, 0, "", "", 0},
      {"made, unbound, level 7", 71, 0, 0, "Thợ", "", 5},
      {"no maker", 71, 0, 0, "", "", 0},
      {"bound", 71, 0, 1, "Thợ", "", 0},
      {"level 6", 72, 0, 0, "Thợ", "", 0},
      {"cost 999", 73, 0, 0, "Thợ", "", 0},
      {"not equipment", 74, 0, 0, "Thợ", "", 0},
      {"unknown", 99, 0, 0, "Thợ", "", 0},
  };
  for (const Case& c : cases) {
    GoodsData& g = Goods(c.item, c.forge, c.binding);
    g.set_endtime(c.endtime);
    // Without a maker the entry is left out altogether and not stored as an empty text.
    if (*c.creator) (*g.mutable_otherparams())[static_cast<int>(ItemPramenter::Creator)] = c.creator;
    // The expected count serves both checks: equipment can be broken down exactly when it yields
    // at least one stone.
    EXPECT_EQ(RBGlobal::IsEquipAbleToRefineIntoFS(g), c.stones > 0) << c.what;
    EXPECT_EQ(RBGlobal::CalculateTotalFSByRefiningEquip(g), c.stones) << c.what;
  }
}

}  // namespace
}  // namespace game
