/*
 * Checks the fixed tables and constants directly, and the item lists through small catalogues
 * built by each test. The lists are cached in static state, so the list tests use a fixture whose
 * destructor resets it; otherwise one test's items would show up in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using enum Enum::KE_ITEM_EQUIP_DETAILTYPE;

TEST(RBGlobalTablesTest, SeriesFixRecommendsOneElementPerSeries) {
  struct Case {
    Enum::KE_ITEM_EQUIP_DETAILTYPE kind;
    int series;
    int element;
  } cases[] = {{equip_ring, 2, 5},   {equip_belt, 4, 1},     {equip_meleeweapon, 3, 3}, {equip_armor, 5, 1},
               {equip_amulet, 1, 5}, {equip_pendant, 3, 5}, {equip_helm, 4, 4},        {equip_boots, 2, 3}};
  for (const Case& c : cases) {
    // The cases give the series from 1, the row counts from 0: series 2 of equip_ring reads index
    // 1 of {2, 5, 4, 1, 3}, which is 5.
    EXPECT_EQ(RBGlobal::SeriesFix().at(c.kind).at(c.series - 1), c.element) << static_cast<int>(c.kind);
  }
  // Each row names every element once; kinds beyond the worn ones have no row.
  EXPECT_EQ(RBGlobal::SeriesFix().size(), 11u);
  for (const auto& [kind, row] : RBGlobal::SeriesFix()) {
    // Sorting a copy exposes a repeated or missing element, which the sampled cases above could
    // miss.
    std::array<int, 5> sorted = row;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::array<int, 5>{1, 2, 3, 4, 5})) << static_cast<int>(kind);
  }
  EXPECT_FALSE(RBGlobal::SeriesFix().contains(equip_horse));
  EXPECT_FALSE(RBGlobal::SeriesFix().contains(equip_signet));
}

TEST(RBGlobalTablesTest, QuestMarksEffectsAndRates) {
  const std::map<int, int> marks = {{1, 11}, {2, 12}, {3, 67}, {4, 68}, {5, 56}, {6, 57}};
  EXPECT_EQ(RBGlobal::NpcTaskStateEffects(), marks);
  EXPECT_EQ(RBGlobal::RoleReceiveTaskEffect, 83);
  EXPECT_EQ(RBGlobal::RoleCompleteTaskEffect, 85);
  EXPECT_FLOAT_EQ(RBGlobal::PEEL_RESTORE_RATE_12, 0.03f);
  EXPECT_FLOAT_EQ(RBGlobal::PEEL_RESTORE_RATE_14, 0.05f);
  EXPECT_FLOAT_EQ(RBGlobal::ENHANCE_COST_RATE, 0.1f);
  // This holds only while no earlier test in the same process has left a name behind.
  EXPECT_TRUE(RBGlobal::LastPrivateToRoleName.empty());
}

struct ItemListsTest : ::testing::Test {
  ~ItemListsTest() override { ResetGameState(); }
  static void Add(int id, std::vector<std::string> effects, int detail = 0, int particular = 0) {
    ItemData item;
    item.ItemID = id;
    item.DetailType = static_cast<std::int16_t>(detail);
    item.ParticularType = static_cast<std::int16_t>(particular);
    std::vector<Medicine> list;
    for (std::string& name : effects) list.push_back({std::move(name), 100});
    // An item without effects keeps MedicineProp unset instead of holding an empty list, so the
    // wine items also exercise the unset case in HasMedicine.
    if (!list.empty()) item.MedicineProp = std::move(list);
    Loader::Items.Set(id, std::move(item));
  }
  static std::vector<int> Ids(const RBGlobal::ItemCatalogue& list) {
    std::vector<int> ids;
    for (const auto& [id, item] : list) {
      // Compares addresses, not contents: a list must refer to the catalogue's own templates, not
      // to copies.
      EXPECT_EQ(item, Loader::Items.Find(id));
      ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(ItemListsTest, EachListHoldsItsTemplatesInCatalogueOrder) {
  // Item 18 goes in before 15, so the expected {18, 15} shows that lists follow insertion order,
  // not id order.
  Add(18, {}, 1, 52);
  Add(10, {"lifepotion_v", "skill_param2_v"});  // a companion medicine, not the leader's
  Add(11, {"lifepotion_v"});
  Add(12, {"manapotion_v", "lifepotion_v"});
  Add(13, {"lifegrow_v"});
  Add(14, {"x", "managrow_v"});
  Add(15, {}, 1, 48);
  // The next three are near misses: 53 is one past the wine range, 17 has a fitting ParticularType
  // but DetailType 2, and "lifegrow" lacks the suffix.
  Add(16, {}, 1, 53);
  Add(17, {}, 2, 50);
  Add(19, {"lifegrow"});
  // The life list is read first: it still leaves the companion medicines out.
  EXPECT_EQ(Ids(RBGlobal::ListHPMedicines()), (std::vector<int>{11, 12}));
  EXPECT_EQ(Ids(RBGlobal::ListPetHPMedicines()), (std::vector<int>{10}));
  EXPECT_EQ(Ids(RBGlobal::ListMPMedicines()), (std::vector<int>{12}));
  EXPECT_EQ(Ids(RBGlobal::ListFoods()), (std::vector<int>{13, 14}));
  EXPECT_EQ(Ids(RBGlobal::ListWines()), (std::vector<int>{18, 15}));
}

TEST_F(ItemListsTest, BuiltOnFirstReadAndKeptUntilReset) {
  // Relies on the lists having been reset after any earlier test that read them.
  EXPECT_FALSE(RBGlobal::listWines);
  Add(15, {}, 1, 49);
  EXPECT_EQ(Ids(RBGlobal::ListWines()), (std::vector<int>{15}));
  // Item 16 qualifies as well but arrives after the first read, so the kept list still shows 15
  // alone until the reset.
  Add(16, {}, 1, 50);
  EXPECT_EQ(Ids(RBGlobal::ListWines()), (std::vector<int>{15}));
  RBGlobal::Reset();
  EXPECT_EQ(Ids(RBGlobal::ListWines()), (std::vector<int>{15, 16}));
}

}  // namespace
}  // namespace game
