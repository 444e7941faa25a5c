// The whole load of the sample configuration through LoadConfig, and its table steps alone (the
// resident archives left out), frames driven back to back, each against pugixml parsing the
// archive's XML entries alone (read into memory once, outside the timing).
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/LoadConfig.h"
#include "data/Loader.h"
#include "engine/Archive.h"
#include "engine/TestLoop.h"
#include "engine/Log.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBResourceManager.h"
#include "shell/ResourceLoader.h"

namespace {

namespace fs = std::filesystem;

void UseSampleKey() {
  std::ifstream in(CLIENT_SETTINGS);
  game::RBResourceCrypto::SetKey(nlohmann::json::parse(in).at("resourceKey").get<std::string>());
}

void BM_ConfigLoad(benchmark::State& state) {
  UseSampleKey();
  engine::Log::SetEcho(false);
  fs::path persistent = fs::temp_directory_path() / ("bench_config_" + std::to_string(getpid()));
  for (auto _ : state) {
    game::Loader::Reset();
    engine::ApplicationConfig c;
    c.persistentDataPath = persistent;
    c.builtInDataPath = CLIENT_SAMPLE_DATA;
    engine::TestLoop loop(c);
    loop.scene().CreateObject("RBResourceManager")->AddComponent<game::RBResourceManager>();
    bool failed = false;
    auto* load = loop.scene().CreateObject("LoadConfig")->AddComponent<game::LoadConfig>();
    load->OnLoadFailed = [&](const std::string&) { failed = true; };
    while (loop.scene().Find("LoadConfig") && !failed) loop.Step();
    if (failed || game::Loader::ListMonsters.empty()) state.SkipWithError("the sample did not load");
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

}  // namespace
