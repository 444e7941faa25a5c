// The whole load of the sample configuration through LoadConfig, and its table steps alone (the
// resident archives left out), frames driven back to back, each against pugixml parsing the
// archive's XML entries alone (read into memory once, outside the timing).
//
// At game scale (the configuration "pack scale" makes): the table steps against reading the same
// entries out of the opened archive, inflate included, and parsing the XML ones with pugixml; and
// the whole load, with the growth of the process's resident memory it causes.
#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ItemData.h"
#include "data/load/LoadConfig.h"
#include "data/Loader.h"
#include "engine/Archive.h"
#include "engine/TestLoop.h"
#include "engine/Log.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBResourceManager.h"
#include "shell/ResourceLoader.h"

namespace {

namespace fs = std::filesystem;

// The configuration archive of a data folder; null, after the benchmark is marked, when missing.
std::shared_ptr<engine::Archive> OpenConfig(benchmark::State& state, const fs::path& data) {
  auto archive = game::ResourceLoader::LoadArchive((data / "Data/Config.rpk").string(), true);
  if (!archive) state.SkipWithError("no configuration archive");
  return archive;
}

void UseSampleKey() {
  std::ifstream in(CLIENT_SETTINGS);
  game::RBResourceCrypto::SetKey(nlohmann::json::parse(in).at("resourceKey").get<std::string>());
}

// One whole game-data load from `data` on a fresh loop; `loaded` runs before the loop is torn down.
// False when the load reported a failure.
bool LoadOnce(const fs::path& persistent, const fs::path& data, const std::function<void()>& loaded = {}) {
  engine::ApplicationConfig c;
  c.persistentDataPath = persistent;
  c.builtInDataPath = data;
  engine::TestLoop loop(c);
  loop.scene().CreateObject("RBResourceManager")->AddComponent<game::RBResourceManager>();
  bool failed = false;
  auto* load = loop.scene().CreateObject("LoadConfig")->AddComponent<game::LoadConfig>();
  load->OnLoadFailed = [&](const std::string&) { failed = true; };
  while (loop.scene().Find("LoadConfig") && !failed) loop.Step();
  if (loaded) loaded();
  return !failed;
}

void BM_ConfigLoad(benchmark::State& state) {
  UseSampleKey();
  engine::Log::SetEcho(false);
  fs::path persistent = fs::temp_directory_path() / ("bench_config_" + std::to_string(getpid()));
  for (auto _ : state) {
    game::Loader::Reset();
    if (!LoadOnce(persistent, CLIENT_SAMPLE_DATA) || game::Loader::ListMonsters.empty())
      state.SkipWithError("the sample did not load");
  }
  engine::Log::SetEcho(true);
  fs::remove_all(persistent);
}
BENCHMARK(BM_ConfigLoad)->Unit(benchmark::kMillisecond);

void BM_ConfigLoad_Baseline(benchmark::State& state);

// The table steps read from the opened archive with a frame after each, as the sequence does.
void BM_ConfigTables(benchmark::State& state) {
  UseSampleKey();
  engine::Log::SetEcho(false);
  auto archive = game::ResourceLoader::LoadArchive((fs::path(CLIENT_SAMPLE_DATA) / "Data/Config.rpk").string(), true);
  if (!archive) {
    state.SkipWithError("no sample archive");
    return;
  }
  engine::TestLoop loop;
  for (auto _ : state) {
    game::Loader::Reset();
    for (const auto& step : game::LoadConfig::TableSteps()) {
      game::LoadConfig::ReadStep(*archive, step);
      loop.Step();
    }
  }
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_ConfigTables)->Unit(benchmark::kMillisecond);

void BM_ConfigTables_Baseline(benchmark::State& state) { BM_ConfigLoad_Baseline(state); }
BENCHMARK(BM_ConfigTables_Baseline)->Unit(benchmark::kMillisecond);

void BM_ConfigLoad_Baseline(benchmark::State& state) {
  UseSampleKey();
  auto archive = game::ResourceLoader::LoadArchive((fs::path(CLIENT_SAMPLE_DATA) / "Data/Config.rpk").string(), true);
  if (!archive) {
    state.SkipWithError("no sample archive");
    return;
  }
  std::vector<std::string> texts;
  // The four binary tables carry ".xml" names too; they are not XML.
  const std::set<std::string> binary = {"Assets/Config/CharacterActionSet/ActionConfig.xml",
                                        "Assets/Config/CharacterActionSet/CharacterActionSetSound.xml",
                                        "Assets/Config/MonsterActionSet/MonsterActionSetSound.xml",
                                        "Assets/Config/SkillActionSet/BulletActionSetSound.xml"};
  for (const std::string& name : archive->EntryNames())
    if (name.ends_with(".xml") && !binary.contains(name)) texts.push_back(*archive->ReadText(name));
  for (auto _ : state) {
    for (const std::string& text : texts) {
      pugi::xml_document doc;
      benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
  }
}
BENCHMARK(BM_ConfigLoad_Baseline)->Unit(benchmark::kMillisecond);

// ---- at game scale

// The entries the table steps read, in their order, and which of them are binary tables.
struct StepEntries {
  std::vector<std::string> names;
  std::set<std::string> binary;
};

StepEntries EntriesOfTheSteps(const engine::Archive& archive) {
  StepEntries entries;
  engine::SetArchiveReadHookForTesting([&](std::string_view entry) { entries.names.emplace_back(entry); });
  engine::TestLoop loop;
  game::Loader::Reset();
  for (const auto& step : game::LoadConfig::TableSteps()) {
    game::LoadConfig::ReadStep(archive, step);
    for (const auto& file : step.files)
      if (file.bytes) entries.binary.insert(file.path);
  }
  engine::SetArchiveReadHookForTesting(nullptr);
  game::Loader::Reset();
  return entries;
}

void BM_ConfigTablesAtScale(benchmark::State& state) {
  UseSampleKey();
  engine::Log::SetEcho(false);
  auto archive = OpenConfig(state, CLIENT_SCALE_DATA);
  if (!archive) return;
  engine::TestLoop loop;
  for (auto _ : state) {
    state.PauseTiming();
    game::Loader::Reset();
    state.ResumeTiming();
    for (const auto& step : game::LoadConfig::TableSteps()) {
      game::LoadConfig::ReadStep(*archive, step);
      loop.Step();
    }
  }
  if (game::Loader::Items.size() < 20000) state.SkipWithError("the game-scale configuration did not load");
  game::Loader::Reset();
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_ConfigTablesAtScale)->Unit(benchmark::kMillisecond);

void BM_ConfigTablesAtScale_Baseline(benchmark::State& state) {
  UseSampleKey();
  engine::Log::SetEcho(false);
  auto archive = OpenConfig(state, CLIENT_SCALE_DATA);
  if (!archive) return;
  const StepEntries entries = EntriesOfTheSteps(*archive);
  engine::Log::SetEcho(true);
  for (auto _ : state) {
    for (const std::string& name : entries.names) {
      std::optional<std::vector<std::uint8_t>> bytes = archive->ReadBytes(name);
      if (!entries.binary.contains(name)) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(bytes->data(), bytes->size()));
      }
      benchmark::DoNotOptimize(bytes);
    }
  }
}
BENCHMARK(BM_ConfigTablesAtScale_Baseline)->Unit(benchmark::kMillisecond);

// The process's resident memory and its peak since the last reset, in bytes.
struct Resident {
  double now = 0;
  double peak = 0;
};

Resident ReadResident() {
  Resident r;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    double* into = line.starts_with("VmRSS:") ? &r.now : line.starts_with("VmHWM:") ? &r.peak : nullptr;
    if (into) *into = std::stod(line.substr(6)) * 1024;
  }
  return r;
}

// From here on the peak is the resident memory now.
void ResetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The whole load at scale; each iteration starts from emptied tables with the freed memory given
// back, and counts how much resident memory the load adds (kept when it is done) and its peak.
void BM_ConfigLoadAtScale(benchmark::State& state) {
  UseSampleKey();
  engine::Log::SetEcho(false);
  fs::path persistent = fs::temp_directory_path() / ("bench_config_scale_" + std::to_string(getpid()));
  double growth = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game::Loader::Reset();
    malloc_trim(0);
    ResetResidentPeak();
    const Resident before = ReadResident();
    state.ResumeTiming();
    bool loaded = LoadOnce(persistent, CLIENT_SCALE_DATA, [&] {
      state.PauseTiming();
      const Resident after = ReadResident();
      growth += after.now - before.now;
      peak += after.peak - before.now;
    });
    if (!loaded || game::Loader::Items.size() < 20000) state.SkipWithError("the game-scale configuration did not load");
    state.ResumeTiming();
  }
  constexpr double kMB = 1024.0 * 1024.0;
  state.counters["resident_growth_MB"] = benchmark::Counter(growth / kMB, benchmark::Counter::kAvgIterations);
  state.counters["resident_peak_growth_MB"] = benchmark::Counter(peak / kMB, benchmark::Counter::kAvgIterations);
  game::Loader::Reset();
  engine::Log::SetEcho(true);
  fs::remove_all(persistent);
}
BENCHMARK(BM_ConfigLoadAtScale)->Unit(benchmark::kMillisecond);

}  // namespace
