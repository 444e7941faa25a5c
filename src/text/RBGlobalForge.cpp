/*
 * Prices stones, enhanced equipment and signets from the tables in Loader and turns those prices
 * into chances, fees and stones paid out. Goods are looked up by template id, a value is summed,
 * and it is then measured against the enhancement rows or a stone catalogue. The catalogues are
 * built on first request and hold pointers into Loader::Items, so they have to be reset whenever
 * that table is cleared. Splitting follows one path: a value passes through PayOut into counts,
 * and the list forms merely expand those counts.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/MakeChildLevel.h"
#include "net/ProtocolRecords.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"

namespace game {

namespace {

using ItemCatalogue = RBGlobal::ItemCatalogue;

// Crystal-stone templates of the given kinds, highest level first, equal levels in catalogue order.
ItemCatalogue BuildCatalogue(std::initializer_list<std::int16_t> kinds) {
  std::vector<const ItemData*> stones;
  for (const auto& [id, item] : Loader::Items)
    if (item.Category == 0 && item.Genre == 18 && item.DetailType == 1 &&
        std::find(kinds.begin(), kinds.end(), item.ParticularType) != kinds.end())
      stones.push_back(&item);
  // The descending order carries meaning: PayOut and GetComposeCrystalStonesProduct stop at the
  // first stone that fits, which is the largest only because of this sort.
  std::stable_sort(stones.begin(), stones.end(),
                   [](const ItemData* a, const ItemData* b) { return a->Level > b->Level; });
  ItemCatalogue catalogue;
  for (const ItemData* stone : stones) catalogue.Set(stone->ItemID, stone);
  return catalogue;
}

// Null while no value tables are loaded; the readers below then fall back to a weight of 1 or a
// sum of 0.
const ItemValueCaculation* Tables() { return Loader::ItemValues.get(); }

// The kind weight as the forge reads it: the first row's percent divided in integers, 1 without a row.
std::int64_t KindWeight(std::int32_t detailType) {
  // Integer division drops the fraction: 150 weighs 1 and 50 weighs 0, which wipes out the whole
  // value. CalcEnhanceValue divides by 100.0 instead, so the two must not be swapped.
  if (const ItemValueCaculation* t = Tables())
    for (const Equip_Type_Rate& row : t->List_Equip_Type_Rate)
      if (static_cast<std::int32_t>(row.EquipType) == detailType) return row.Value / 100;
  return 1;
}

// The sum of every enhancement row up to the level.
std::int64_t EnhanceSum(std::int64_t level) {
  // Rows may stand in any order, since all are scanned. With steps worth 1000, 2000 and 4000,
  // level 3 gives 7000.
  std::int64_t sum = 0;
  if (const ItemValueCaculation* t = Tables())
    for (const Enhance_Value& row : t->List_Enhance_Value)
      if (row.EnhanceTimes <= level) sum += row.Value;
  return sum;
}

// Pays a value out in the largest stones of the binding of which two or more fit; stones below
// level 5 are consumed without being listed. Worked in the precision the caller starts in. Each
// kind is counted once, in the order taken; a count past 32 bits stops at 2^31-1.
template <class Real>
std::vector<CrystalStoneCount> PayOut(Real value, std::int32_t binding) {
  std::vector<CrystalStoneCount> result;
  // An infinite value would turn into NaN at the fmod below.
  if (!std::isfinite(value)) return result;
  const ItemCatalogue& stones = RBGlobal::ListCrystalStones();
  // The first level-1 stone of either binding serves as the yardstick for when to stop.
  const ItemData* smallest = nullptr;
  for (const auto& [id, stone] : stones)
    if (stone->Level == 1) {
      smallest = stone;
      break;
    }
  // Without a stone of positive value to measure by, one pass only.
  const bool measured = smallest && smallest->ItemValue > 0;
  // One pass takes at most one kind and then starts again from the largest stone. The limit also
  // ends the loop when a remainder is worth one smallest stone, which never reaches the two
  // needed.
  for (int pass = 0; pass < 9; ++pass) {
    for (const auto& [id, stone] : stones) {
      if (stone->BindType != binding || stone->ItemValue <= 0) continue;
      const Real each = static_cast<Real>(stone->ItemValue);
      const Real fits = std::floor(value / each);
      // A single fitting stone is passed over: 4617 holds 1.9 stones of 2430, so it goes on to
      // those of 810 and takes five.
      if (!(fits >= 2)) continue;
      if (stone->Level >= 5) {
        const std::int32_t count = TruncateToInt32(static_cast<double>(fits));
        const ItemData* paid = stone;  // named apart: clang 14 cannot capture a structured binding
        auto same = std::find_if(result.begin(), result.end(),
                                 [paid](const CrystalStoneCount& c) { return c.Item == paid; });
        if (same == result.end())
          result.push_back({stone, count});
        else
          same->Count = TruncateToInt32(static_cast<double>(same->Count) + count);
      }
      // The remainder is kept even when the stone was not listed, so low levels use up value
      // without paying. 7000 runs 2140 after two of 2430, then 520 after two of 810.
      value = std::fmod(value, each);
      break;
    }
    if (!measured || value == 0 || value / static_cast<Real>(smallest->ItemValue) < 1) break;
  }
  return result;
}

// The counted pay-out one entry per stone.
std::vector<const ItemData*> OnePerStone(const std::vector<CrystalStoneCount>& counts) {
  // The list grows with the sum of the counts, which can reach 2^31-1 for one kind; the counted
  // form stays short for the same value.
  std::vector<const ItemData*> result;
  for (const CrystalStoneCount& c : counts) result.insert(result.end(), static_cast<std::size_t>(c.Count), c.Item);
  return result;
}

}  // namespace

const ItemCatalogue& RBGlobal::ListCrystalStones() {
  // Later changes to Loader::Items do not show until the cached catalogue is reset, which also
  // ends the life of references returned earlier.
  if (!listCrystalStones) listCrystalStones = BuildCatalogue({1, 114});
  return *listCrystalStones;
}

const ItemCatalogue& RBGlobal::ListCrystalStonesNew() {
  if (!listCrystalStonesnew) listCrystalStonesnew = BuildCatalogue({15143});
  return *listCrystalStonesnew;
}

const ItemCatalogue& RBGlobal::ListTayTuyLA() {
  if (!listttla) listttla = BuildCatalogue({15142});
  return *listttla;
}

std::int32_t RBGlobal::CalculateEquipMaxEnhanceLevel(const ItemData& item) {
  if (item.Level < 4) return 4;
  if (item.Level <= 6) return 8;
  if (item.Level <= 8) return 12;
  if (item.Level == 9) return 14;
  // Only from level 10 on do a refining recipe or the artifact mark raise the limit; a level-9
  // artifact stays at 14.
  return IsRefinedEquip(&item) || item.IsArtifact ? 16 : 14;
}

bool RBGlobal::IsRefinedEquip(const ItemData* item) {
  if (!item) return false;
  return std::any_of(Loader::EquipRefineRecipes.begin(), Loader::EquipRefineRecipes.end(),
                     [&](const EquipRefineXML& r) { return r.ProductEquipID == item->ItemID; });
}

// Looks in the stone recipes alone; being a product of one does not raise the limit in
// CalculateEquipMaxEnhanceLevel.
bool RBGlobal::IsRefinedEquipStone(const ItemData* item) {
  if (!item) return false;
  return std::any_of(Loader::EquipRefineRecipesStone.begin(), Loader::EquipRefineRecipesStone.end(),
                     [&](const EquipRefineStoneXML& r) { return r.ProductEquipID == item->ItemID; });
}

CalcProb RBGlobal::GetEquipEnhanceRequirement(const std::vector<const GoodsData*>& stones, const GoodsData& equip) {
  std::int64_t total = 0;
  for (const GoodsData* stone : stones) {
    const ItemData* item = stone ? Loader::Items.Find(stone->goodsid()) : nullptr;
    // An unknown stone voids the whole preview, while a known item that is no crystal stone just
    // adds nothing. Composing treats these two cases the other way round.
    if (!item) return {};
    if (ListCrystalStones().Contains(item->ItemID)) total += item->ItemValue;
  }
  const ItemData* item = Loader::Items.Find(equip.goodsid());
  if (!item || !IsItemEquip(item->Genre)) return {};
  // Widened before the addition, so the largest 32-bit level does not overflow and simply finds no
  // row.
  const std::int64_t next = static_cast<std::int64_t>(equip.forge_level()) + 1;
  std::int64_t step = 0;
  if (const ItemValueCaculation* t = Tables())
    for (const Enhance_Value& row : t->List_Enhance_Value)
      if (row.EnhanceTimes == next) {
        step = row.Value;
        break;
      }
  const std::int64_t base = step * KindWeight(item->DetailType);
  CalcProb result;
  // The fee is a share of the step's value and the stones have to cover the rest. For a base of
  // 2000 the fee is 200, and stones worth 900 against 1800 give 50 percent.
  result.nMoney = static_cast<std::int64_t>(static_cast<double>(base) * static_cast<double>(ENHANCE_COST_RATE));
  const std::int64_t rest = base - result.nMoney;
  // Nothing left to pay with stones (a kind weight below 100 or no row for the next step): no chance.
  if (rest == 0) return result;
  // Left uncapped on purpose of showing surplus: 4050 against 1800 gives 225 here and 100 in
  // nProb.
  result.nTrueProb = std::floor(static_cast<double>(total) / static_cast<double>(rest) * 100);
  result.nProb = std::min(result.nTrueProb, 100.0);
  return result;
}

ComposeItem RBGlobal::GetComposeCrystalStonesProduct(const std::vector<const GoodsData*>& stones, bool bound) {
  std::int64_t total = 0;
  for (const GoodsData* stone : stones) {
    const ItemData* item = stone ? Loader::Items.Find(stone->goodsid()) : nullptr;
    if (!item) continue;
    if (!ListCrystalStones().Contains(item->ItemID)) return {};
    // One bound stone is enough to make both products bound.
    if (stone->binding() == 1) bound = true;
    total += item->ItemValue;
  }
  const ItemCatalogue& catalogue = ListCrystalStones();
  // Stays 0 when the total is below every stone; there is then no lower product, and level 1
  // becomes the upper one.
  std::int32_t lower = 0;
  // Binding is ignored in this search and applied only when the product is picked, so a level can
  // be found that has no stone of the wanted binding.
  for (const auto& [id, stone] : catalogue)
    if (stone->ItemValue <= total) {
      lower = stone->Level;
      break;
    }
  auto product = [&](std::int32_t level) -> const ItemData* {
    for (const auto& [id, stone] : catalogue)
      if (stone->Level == level && stone->BindType == (bound ? 1 : 0)) return stone;
    return nullptr;
  };
  ComposeItem result;
  result.nItemMinLevel = product(lower);
  result.nItemMaxLevel = product(lower + 1);
  // Set before the early return, so the fee is reported even when one of the products is missing.
  result.nFee = TruncateToInt32(static_cast<double>(total / 10));
  if (!result.nItemMinLevel || !result.nItemMaxLevel) return result;
  // The closer the total is to a product, the larger that product's share. A total of 50 between
  // 30 and 90 gives a = 40 and b = 20, hence 67 and 33 percent.
  const std::int64_t a = result.nItemMaxLevel->ItemValue - total;
  const std::int64_t b = total - result.nItemMinLevel->ItemValue;
  // Products of equal value leave no distance to divide by, so the lower one takes the full 100.
  if (a + b == 0) {
    result.nMinLevelRate = 100;
    return result;
  }
  // Each share is rounded on its own and the two may add up to 101: 87.5 and 12.5 become 88 and
  // 13.
  auto rate = [&](std::int64_t part) {
    const float share = 100.0f * static_cast<float>(part) / static_cast<float>(a + b);
    return TruncateToInt32(std::floor(static_cast<double>(share) + 0.5));
  };
  result.nMinLevelRate = rate(a);
  result.nMaxLevelRate = rate(b);
  return result;
}

std::vector<CrystalStoneCount> RBGlobal::CountCrystalStonesBySplitingEquip(const GoodsData& equip, float rate) {
  const ItemData* item = Loader::Items.Find(equip.goodsid());
  if (!item) return {};
  // Weight and sum are multiplied as integers first, so a kind weighing 0 pays nothing whatever
  // the rate.
  const float value = static_cast<float>(KindWeight(item->DetailType) * EnhanceSum(equip.forge_level())) * rate;
  return PayOut<float>(value, equip.binding());
}

std::vector<CrystalStoneCount> RBGlobal::CountCrystalStonesBySplitingHighLevelCrystalStone(const GoodsData& stone,
                                                                                          float rate) {
  const ItemData* item = Loader::Items.Find(stone.goodsid());
  if (!item) return {};
  // Rounded to float before PayOut divides in double, and large products show it: 21870 x 21474836
  // is 469654663320 but is held as 469654667264.
  const float value = static_cast<float>(item->ItemValue) * rate;
  return PayOut<double>(value, stone.binding());
}

std::vector<CrystalStoneCount> RBGlobal::CountCrystalStonesBySplitingHighLevelCrystalStoneBT(const GoodsData& stone) {
  return CountCrystalStonesBySplitingHighLevelCrystalStone(stone, 1.0f);
}

std::vector<const ItemData*> RBGlobal::GetCrystalStonesBySplitingEquip(const GoodsData& equip, float rate) {
  return OnePerStone(CountCrystalStonesBySplitingEquip(equip, rate));
}

std::vector<const ItemData*> RBGlobal::GetCrystalStonesBySplitingHighLevelCrystalStone(const GoodsData& stone,
                                                                                      float rate) {
  return OnePerStone(CountCrystalStonesBySplitingHighLevelCrystalStone(stone, rate));
}

std::vector<const ItemData*> RBGlobal::GetCrystalStonesBySplitingHighLevelCrystalStoneBT(const GoodsData& stone) {
  return OnePerStone(CountCrystalStonesBySplitingHighLevelCrystalStoneBT(stone));
}

double RBGlobal::CalcEnhanceValue(const GoodsData& equip) {
  const ItemData* item = Loader::Items.Find(equip.goodsid());
  if (!item) return 0;
  const double sum = equip.forge_level() <= 0 ? 0 : static_cast<double>(EnhanceSum(equip.forge_level()));
  // Here the percentage keeps its fraction: 7000 at 150 percent is 10500. A kind without a row
  // counts in full.
  if (const ItemValueCaculation* t = Tables())
    for (const Equip_Type_Rate& row : t->List_Equip_Type_Rate)
      if (static_cast<std::int32_t>(row.EquipType) == item->DetailType) return sum * (row.Value / 100.0);
  return sum;
}

std::int32_t RBGlobal::CalcRefineMoney(const GoodsData& equip) {
  const ItemData* item = Loader::Items.Find(equip.goodsid());
  if (!item || !item->IsEquip()) return 100;
  const double v = CalcEnhanceValue(equip);
  const double cost = v * static_cast<double>(ENHANCE_COST_RATE);
  const std::int32_t level = equip.forge_level();
  // The restore share lowers the fee: a value of 1000 costs 100 in general, 70 at levels 12 and
  // 13, and 50 from 14 to 16.
  if (level == 12 || level == 13) return TruncateToInt32(cost - v * static_cast<double>(PEEL_RESTORE_RATE_12));
  if (level >= 14 && level <= 16) return TruncateToInt32(cost - v * static_cast<double>(PEEL_RESTORE_RATE_14));
  return TruncateToInt32(cost);
}

std::int32_t RBGlobal::CalculateRefineRate(const GoodsData& equip, const std::vector<const GoodsData*>& stones) {
  std::int64_t total = 0;
  for (const GoodsData* stone : stones) {
    const ItemData* item = stone ? Loader::Items.Find(stone->goodsid()) : nullptr;
    // Any known item counts by its value, crystal stone or not, and unknown ones are skipped.
    if (item) total += item->ItemValue;
  }
  if (equip.forge_level() <= 0) return 100;
  const double v = CalcEnhanceValue(equip);
  if (v == 0) return 0;  // nothing enhanced to measure the stones against
  // Without stones the result is 88, eight ninths rounded down. The result is not capped: a value
  // of 1000 with stones worth 900 gives 17000 / 9000, or 188.
  return TruncateToInt32(std::floor((v * 8 + static_cast<double>(total) * 10) / (v * 9) * 100));
}

void RBGlobal::CalculateSignetEnhance(std::int32_t totalFS, std::int32_t level, std::int64_t exp,
                                      std::int32_t& nextLevel, std::int64_t& nextExp) {
  // Each unit of totalFS is worth 10 experience; the widening keeps the product from overflowing
  // 32 bits.
  exp += static_cast<std::int64_t>(totalFS) * 1000 / 100;
  // With an empty table this minimum stays, so the loop never runs and only the experience
  // changes.
  std::int32_t top = std::numeric_limits<std::int32_t>::min();
  for (const auto& [key, row] : Loader::SignetExps) top = std::max<std::int32_t>(top, row.Level);
  // Feeding 25 at level 1 gives 250; a row asking 100 lifts it to level 2 with 150 left, short of
  // the next 200.
  while (level < top) {
    // A level the table lacks ends the levelling where it stands.
    const SingNetExp* row = Loader::SignetExps.Find(level);
    if (!row || exp < row->UpgardeExp) break;
    exp -= row->UpgardeExp;
    ++level;
  }
  nextLevel = level;
  nextExp = exp;
}

bool RBGlobal::IsEquipAbleToRefineIntoFS(const GoodsData& equip) {
  const ItemData* item = Loader::Items.Find(equip.goodsid());
  if (!item || !item->IsEquip() || equip.forge_level() > 0) return false;
  // This kind skips the tests for maker, binding, level and cost, but a dated one needs at least
  // one full day left, so that the day count below is not 0.
  if (item->DetailType == 17) {
    if (equip.endtime().empty()) return true;
    return UIItemBox::RemainingSeconds(equip.endtime(), GetServerTime()) >= 86400;
  }
  return !Creator(equip).empty() && equip.binding() != 1 && item->Level > 6 && item->MakeCost >= 1000;
}

std::int32_t RBGlobal::CalculateTotalFSByRefiningEquip(const GoodsData& equip) {
  if (!IsEquipAbleToRefineIntoFS(equip)) return 0;
  // Not tested for null, because the check above has already found this template.
  const ItemData* item = Loader::Items.Find(equip.goodsid());
  if (item->DetailType == 17 && !equip.endtime().empty()) {
    const std::int32_t days = UIItemBox::RemainingSeconds(equip.endtime(), GetServerTime()) / 86400;
    // Whole days times a whole daily share: 36 hours left count as 1 day, and a cost of 60000
    // gives 2 a day.
    return days * (item->MakeCost / 30000);
  }
  return item->MakeCost / 1000;
}

}  // namespace game
