// 1,000 tab switches of the top-ranking race window over 8 categories of 50 players and 10 award
// bands of 4 items each: every switch destroys the board's rows and boxes, makes 50 rows and 10
// boxes of 4 item slots from their templates, writes their labels and previews and lays the lists
// out a frame later. Against the same clones, labels, previews and layouts done directly on the
// same window's lists (_Baseline), without the window's steps: the ratio is what the window's own
// work adds (the tab, the countdown, the claim rules, the rows' bookkeeping), which should stay
// small beside the making of some 100 scene objects a switch.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/ContentRecords.h"
#include "data/Enum.h"
#include "data/Loader.h"
#include "engine/Color.h"
#include "engine/LayoutGroup.h"
#include "engine/Templates.h"
#include "engine/Toggle.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/EventRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UITopRanking.h"
#include "ui/screen/PlayZone.h"

namespace {

using namespace game;

constexpr int kRaceCategories = 8;
constexpr int kRacePlayers = 50;
constexpr int kRaceBandsEach = 10;
constexpr int kRaceItemsEach = 4;
constexpr int kRaceFirstItem = 4000;
constexpr int kRaceSwitches = 1000;

void RaceData() {
  for (int id = kRaceFirstItem; id < kRaceFirstItem + kRaceItemsEach * kRaceBandsEach; ++id)
    game::testing::SetCatalogueItem(id, 1, 1, 3, 0).Name = "Vật " + std::to_string(id);
  FactionXML sect;
  sect.ID = 1;
  sect.Name = "Thiếu Lâm";
  sect.Elemental = static_cast<Enum::Elemental>(1);
  Loader::Factions.Set(1, sect);
}

std::vector<TopRankingConfig> RaceList() {
  std::vector<TopRankingConfig> list;
  for (int c = 0; c < kRaceCategories; ++c) {
    TopRankingConfig& config = list.emplace_back();
    config.set_ranktype(c);
    config.set_rankname("Hạng " + std::to_string(c));
    config.set_selfindex(7);
    config.set_state(3);
    config.set_timeless(3600);
    for (int p = 0; p < kRacePlayers; ++p) {
      PlayerRanking* player = config.add_listplayer();
      player->set_id(p + 1);
      player->set_rolename("Người " + std::to_string(p));
      player->set_factionid(1);
      player->set_value(1000000 - p * 997);
    }
    for (int b = 0; b < kRaceBandsEach; ++b) {
      AwardConfig* band = config.add_awardconfig();
      band->set_rankstart(b * 5 + 1);
      band->set_rankend(b * 5 + 5);
      band->set_index(b);
      std::string awards;
      for (int i = 0; i < kRaceItemsEach; ++i)
        awards += fmt::format("{0}{1}:{2}", i ? "|" : "", kRaceFirstItem + b * kRaceItemsEach + i, i + 1);
      band->set_awardlist(awards);
    }
  }
  return list;
}

// The window made by its opener, two frames on.
UITopRanking* OpenRace(game::testing::CanvasReplay& r, const std::vector<TopRankingConfig>& list) {
  RegisterWidgetTemplates();
  RegisterAwardTemplates();
  RaceData();
  r.w.zone->ShowUITopRanking(list);
  r.w.Step(2);
  return r.w.zone->UITopRanking.Get();
}

void BM_TopRankingTabSwitch(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::CanvasReplay r;
    UITopRanking* window = OpenRace(r, RaceList());
    if (!window || window->Tabs().size() != kRaceCategories) {
      state.SkipWithError("the window did not open with its tabs");
      return;
    }
    int next = 1;
    for (auto _ : state) {
      window->Tabs()[next]->UIToggle->Click();
      r.w.Step(2);  // the layouts rebuilt, the rows of the switch before freed
      next = (next + 1) % kRaceCategories;
      benchmark::DoNotOptimize(window->UIText_ValueHeader->text());
    }
    if (window->PlayerInfos().size() != kRacePlayers || window->AwardBoxes().size() != kRaceBandsEach)
      state.SkipWithError("the board is not full");
  }
  ResetGameState();
}

// The same objects made from the same templates on the same lists, written directly.
void BM_TopRankingTabSwitch_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::CanvasReplay r;
    const std::vector<TopRankingConfig> list = RaceList();
    UITopRanking* window = OpenRace(r, list);
    if (!window) {
      state.SkipWithError("the window did not open");
      return;
    }
    engine::SceneObject* players = &window->UIPlayerInfoTemplate->transform().parent()->gameObject();
    engine::SceneObject* awards = &window->UIAwardBoxTemplate->transform().parent()->gameObject();
    const std::string folder = CanvasManager::kTemplateFolder;
    std::vector<engine::SceneObject*> made;
    // The window's own board goes, so that the lists hold what the loop makes only.
    for (auto* row : window->PlayerInfos()) made.push_back(&row->gameObject());
    for (auto* box : window->AwardBoxes()) made.push_back(&box->gameObject());
    int next = 1;
    for (auto _ : state) {
      for (engine::SceneObject* object : made) {
        object->SetActive(false);
        engine::Destroy(object);
      }
      made.clear();
      const TopRankingConfig& config = list[next];
      window->UIText_ValueHeader->SetText(config.rankname());
      for (const PlayerRanking& player : config.listplayer()) {
        engine::SceneObject* object =
            engine::Templates::Instantiate(folder + UITopRanking_PlayerInfo::kTemplate, players);
        object->SetActive(true);
        auto* row = object->GetComponent<UITopRanking_PlayerInfo>();
        row->UIText_Rank->SetText(std::to_string(player.id()));
        row->UIText_Name->SetText(player.rolename());
        engine::Color color;
        row->UIText_Faction->SetText(RBGlobal::GetFactionName(player.factionid(), color));
        row->UIText_Faction->color = color;
        row->UIText_Value->SetText(RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(player.value())));
        made.push_back(object);
      }
      for (const AwardConfig& band : config.awardconfig()) {
        engine::SceneObject* object = engine::Templates::Instantiate(folder + UITopRanking_AwardBox::kTemplate, awards);
        object->SetActive(true);
        auto* box = object->GetComponent<UITopRanking_AwardBox>();
        box->UIText_AwardName->SetText(fmt::format("Top {0} - {1}", band.rankstart(), band.rankend()));
        engine::SceneObject* items = &box->UIItemBox->transform().parent()->gameObject();
        for (int i = 0; i < kRaceItemsEach; ++i) {
          engine::SceneObject* slotObject = engine::Templates::Instantiate(folder + UIItemBox::kTemplate, items);
          slotObject->SetActive(true);
          std::shared_ptr<GoodsData> preview =
              RBGlobal::CreateItemPreview(Loader::Items.Find(kRaceFirstItem + band.index() * kRaceItemsEach + i));
          preview->set_gcount(i + 1);
          slotObject->GetComponent<UIItemBox>()->SetData(preview);
        }
        items->GetComponent<engine::LayoutGroup>()->ForceRebuild();
        made.push_back(object);
      }
      players->GetComponent<engine::LayoutGroup>()->ForceRebuild();
      awards->GetComponent<engine::LayoutGroup>()->ForceRebuild();
      r.w.Step(2);
      next = (next + 1) % kRaceCategories;
      benchmark::DoNotOptimize(window->UIText_ValueHeader->text());
    }
  }
  ResetGameState();
}

BENCHMARK(BM_TopRankingTabSwitch)->Iterations(kRaceSwitches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopRankingTabSwitch_Baseline)->Iterations(kRaceSwitches)->Unit(benchmark::kMicrosecond);

}  // namespace
