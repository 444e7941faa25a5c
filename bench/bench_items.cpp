// Item template look-ups by id in Loader::Items, against the same look-ups in a plain hash map of
// the same records: what the table's own structure costs a reader. Both read a field of the
// record, so the record's cache miss is in both.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"

namespace {

constexpr int kItems = 20'000;
constexpr int kLookups = 100'000;

// Spread out the way real templates are numbered, not 0..n-1.
std::int32_t IdOf(int i) { return 1000 + i * 7; }

game::ItemData MakeItem(int i) {
  game::ItemData item;
  item.ItemID = IdOf(i);
  item.Name = "Vật phẩm " + std::to_string(i);
  item.Genre = static_cast<std::int8_t>(1 + i % 4);
  item.ItemValue = i;
  return item;
}

// Ids present in the table, drawn with a fixed seed.
std::vector<std::int32_t> LookupIds() {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> pick(0, kItems - 1);
  std::vector<std::int32_t> ids(kLookups);
  for (std::int32_t& id : ids) id = IdOf(pick(random));
  return ids;
}

void BM_ItemLookup(benchmark::State& state) {
  game::Loader::Reset();
  for (int i = 0; i < kItems; ++i) game::Loader::Items.Set(IdOf(i), MakeItem(i));
  const std::vector<std::int32_t> ids = LookupIds();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (std::int32_t id : ids) {
      const game::ItemData* item = game::Loader::Items.Find(id);
      sum += item ? item->ItemValue : -1;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
  game::Loader::Reset();
}
BENCHMARK(BM_ItemLookup);

void BM_ItemLookup_Baseline(benchmark::State& state) {
  std::unordered_map<int, game::ItemData> items;
  for (int i = 0; i < kItems; ++i) items.emplace(IdOf(i), MakeItem(i));
  const std::vector<std::int32_t> ids = LookupIds();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (std::int32_t id : ids) {
      auto it = items.find(id);
      sum += it != items.end() ? it->second.ItemValue : -1;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_ItemLookup_Baseline);

}  // namespace
