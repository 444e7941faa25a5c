// The item tooltip's text: the panel values (no layout) of 10,000 equipment instances over the
// sample configuration's equipment templates, each with rolled properties (sockets, base, green
// and hidden lines), against fmt::format alone writing the same lines. The baseline's templates
// and values are gathered before timing: each line of a tooltip becomes a template with its
// numbers taken out as values.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "text/EquipLinesTestSupport.h"
#include "text/SampleItemsTestSupport.h"

namespace {

using namespace game;

constexpr int kInstances = 10'000;

void Add(google::protobuf::RepeatedPtrField<KMagicInfo>* list, int id, int level, int v1, int v2 = -1) {
  KMagicInfo* info = list->Add();
  info->set_nattribtype(id);
  info->set_nlevel(level);
  info->set_value_1(v1);
  info->set_value_2(v2);
  info->set_value_3(-1);
}

// Two sockets, two base, two green and two hidden attributes, varied by i.
std::string RolledProps(int i) {
  ItemGenByteData record;
  record.set_stonepropcount(2);
  Add(record.mutable_stonepropvalue(), 85, 1 + i % 2, 2000 * (1 + i % 3));
  Add(record.mutable_stonepropvalue(), 100, 1, 1 + i % 3);
  record.set_basicpropcount(2);
  Add(record.mutable_basicpropvalue(), 1, 1, 20 + i % 11, 40 + i % 7);
  Add(record.mutable_basicpropvalue(), 85, 1, 50 + i % 31);
  record.set_greenpropcount(2);
  Add(record.mutable_greenpropvalue(), 85, 1 + i % 3, 15 + i % 5);
  Add(record.mutable_greenpropvalue(), 100, 1, 1 + i % 3);  // levels the sample has rows for
  record.set_hiddenprobscount(2);
  Add(record.mutable_hiddenprobsvalue(), 85, 1 + i % 2, 12 + i % 9);
  Add(record.mutable_hiddenprobsvalue(), 100, 1, 2);
  return game::testing::Base64(record.SerializeAsString());
}

struct Tooltips {
  Tooltips() {
    // The sample's source files, found as the tests find them.
    setenv("CLIENT_TESTDATA", CLIENT_SOURCE_DIR "/src", 0);
    ResetGameState();
    if (!testsupport::LoadSampleItemTables()) std::abort();
    std::vector<const ItemData*> templates;
    for (const auto& [id, item] : Loader::Items)
      if (item.IsEquip()) templates.push_back(&item);
    if (templates.empty()) std::abort();

    GameInstance::Game = std::make_shared<TCPGame>();
    auto leader = std::make_shared<RoleData>();
    leader->set_level(55);
    leader->set_factionid(7);
    leader->set_subid(13);
    for (const ItemData* item : templates) {
      if (item->DetailType > 11) continue;
      GoodsData* worn = leader->add_goodsdatalist();
      worn->set_id(1'000'000 + item->ItemID);
      worn->set_goodsid(item->ItemID);
      worn->set_using_(RBGlobal::GetEquipPositionByEquipType(item->DetailType));
    }
    GameInstance::Game->CurrentSession.roleData = leader;

    for (int i = 0; i < kInstances; ++i) {
      GoodsData goods;
      goods.set_id(i + 1);
      goods.set_goodsid(templates[static_cast<std::size_t>(i) % templates.size()]->ItemID);
      goods.set_series(1 + i % 5);
      goods.set_strong(i % 101);
      goods.set_forge_level(i % 2);
      goods.set_binding(i % 2);
      goods.set_props(RolledProps(i));
      items.push_back(std::move(goods));
    }
    for (const GoodsData& goods : items) Gather(RBGlobal::ItemToolTipValues(goods, {}, nullptr)->Content);
  }
  ~Tooltips() { ResetGameState(); }

  // One line as a template ("{}" for each run of digits, braces doubled) and its numbers.
  struct Line {
    std::string format;
    std::vector<std::int64_t> values;
  };
  void Gather(std::string_view content) {
    std::vector<Line>& lines = baseline.emplace_back();
    std::string written;
    for (std::size_t start = 0; start <= content.size();) {
      std::size_t end = content.find('\n', start);
      if (end == std::string_view::npos) end = content.size();
      Line line;
      for (std::size_t i = start; i < end;) {
        if (std::isdigit(static_cast<unsigned char>(content[i])) == 0) {
          if (content[i] == '{' || content[i] == '}') line.format += content[i];
          line.format += content[i++];
          continue;
        }
        std::size_t stop = i;
        while (stop < end && std::isdigit(static_cast<unsigned char>(content[stop]))) ++stop;
        const std::string_view run = content.substr(i, stop - i);
        // A run with a leading zero ("05ffe6") or too long for a number stays text.
        if ((run.size() > 1 && run[0] == '0') || run.size() > 18) {
          line.format += run;
        } else {
          line.format += "{}";
          line.values.push_back(std::stoll(std::string(run)));
        }
        i = stop;
      }
      line.format += '\n';
      written += Format(line);
      lines.push_back(std::move(line));
      start = end + 1;
    }
    written.pop_back();
    if (written != content) std::abort();  // the baseline writes exactly the tooltip's lines
  }
  static std::string Format(const Line& line) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (std::int64_t v : line.values) args.push_back(v);
    return fmt::vformat(line.format, args);
  }

  std::vector<GoodsData> items;
  std::vector<std::vector<Line>> baseline;
};

Tooltips& Data() {
  static Tooltips data;
  return data;
}

void BM_ItemToolTipText(benchmark::State& state) {
  Tooltips& data = Data();
  for (auto _ : state) {
    std::size_t size = 0;
    for (const GoodsData& goods : data.items) {
      std::optional<ToolTipPanelValues> values = RBGlobal::ItemToolTipValues(goods, {}, nullptr);
      size += values->Content.size();
      benchmark::DoNotOptimize(values);
    }
    benchmark::DoNotOptimize(size);
  }
  state.SetItemsProcessed(state.iterations() * kInstances);
}
BENCHMARK(BM_ItemToolTipText)->Unit(benchmark::kMillisecond);

void BM_ItemToolTipText_Baseline(benchmark::State& state) {
  Tooltips& data = Data();
  for (auto _ : state) {
    std::size_t size = 0;
    for (const auto& lines : data.baseline) {
      std::string text;
      for (const Tooltips::Line& line : lines) text += Tooltips::Format(line);
      size += text.size();
      benchmark::DoNotOptimize(text);
    }
    benchmark::DoNotOptimize(size);
  }
  state.SetItemsProcessed(state.iterations() * kInstances);
}
BENCHMARK(BM_ItemToolTipText_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
