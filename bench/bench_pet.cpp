// A recorded roster command of 8 companions with 10 skills each, with a bag of 200 items, routed
// through the game screen until the companion window stands with the first companion's details,
// against decoding the same record, making the rows and skill cells from their templates and
// writing the same texts directly.
#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "net/TCPCmdHandler.h"
#include "net/proto/CompanionRecords.pb.h"
#include "shell/Object2DFactory.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/pet/PetCommon.h"
#include "ui/pet/PetTemplates.h"
#include "ui/pet/UIPet.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

// Times a companion list command from its arrival at the game screen to a filled companion window,
// and a floor that only decodes the list and fills rows and cells by hand. FillCatalogues and
// FillBag set up the data both need, and Recorded passes one encoded roster through TCPCmdHandler
// and keeps the resulting event, which both benchmarks replay. The catalogues sit in Loader's
// static tables, so each benchmark resets the game state first, fills them before its loop and
// resets again at the end.
constexpr int kPets = 8;
constexpr int kSkills = 10;
constexpr int kBagItems = 200;

// The ids here must match those in Recorded: companions 0 to 7 are what its resid values point to,
// and skills 2380 to 2389 are the ones each companion has.
void FillCatalogues() {
  auto config = std::make_shared<PetConfigXML>();
  config->LevelUpExps = {100, 200, 300, 400, 500};
  config->MaxJoy = 100;
  config->MaxLife = 1000;
  Loader::PetConfig = config;
  for (int i = 0; i < kPets; ++i) {
    PetDataXML entry;
    entry.ID = i;
    entry.ResID = "pet" + std::to_string(i);
    entry.Name = "Bạch Hổ " + std::to_string(i);
    entry.TypeDesc = "Công";
    Loader::ListPets.Set(i, entry);
  }
  for (int s = 0; s < kSkills; ++s) {
    SkillDataEx skill;
    skill.ID = 2380 + s;
    Loader::Skills.Set(skill.ID, skill);
  }
}

// Built on the first call and kept for the whole run, so both benchmarks replay identical bytes.
// They call it ahead of their loops, which keeps the encoding out of the timing.
const SocketConnectEventArgs& Recorded() {
  static const SocketConnectEventArgs recorded = [] {
    std::vector<PetData> roster;
    for (int i = 0; i < kPets; ++i) {
      PetData p;
      p.set_id(i + 1);
      p.set_resid(i);
      p.set_name("Đồng Hành " + std::to_string(i));
      p.set_level(3);
      p.set_exp(40);
      p.set_hp(500);
      p.set_maxhp(600);
      // Levels run 1, 2, 3, 1 and so on over the ten skills.
      for (int s = 0; s < kSkills; ++s) (*p.mutable_skills())[2380 + s] = 1 + s % 3;
      roster.push_back(p);
    }
    game::testing::RecordingTarget socket;
    const std::string payload = game::testing::ListPayload(roster);
    TCPCmdHandler::ProcessServerCmd(socket, CmdId(CMD_RB_GET_PET_LIST),
                                    std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
    // Copied out because the socket and its events end with this lambda; at() throws if the
    // handler raised no event.
    return socket.events.at(0);
  }();
  return recorded;
}

// Repeated field 1 of the payload, one companion an entry.
std::vector<PetData> DecodeRoster(const std::vector<std::uint8_t>& bytes) {
  std::vector<PetData> pets;
  google::protobuf::io::CodedInputStream in(bytes.data(), static_cast<int>(bytes.size()));
  std::string entry;
  std::uint32_t size = 0;
  // 0x0A is the tag of field 1 with wire type 2 (1 << 3 | 2), a length-delimited entry. ReadTag
  // gives 0 at the end of the bytes, which ends the loop, as does another tag or a cut-off entry.
  while (in.ReadTag() == 0x0A && in.ReadVarint32(&size) && in.ReadString(&entry, static_cast<int>(size)))
    pets.emplace_back().ParseFromString(entry);
  return pets;
}

// All items share one goods id but have their own ids, 1000 to 1199. The first ten get using
// values 21 to 30, the rest -1.
void FillBag(game::testing::HudReplay& replay) {
  for (int i = 0; i < kBagItems; ++i) {
    GoodsData* item = replay.w.role->add_goodsdatalist();
    item->set_id(1000 + i);
    item->set_goodsid(500);
    item->set_using_(i < 10 ? 21 + i : -1);
  }
}

void BM_PetRosterToWindow(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::HudReplay replay;
    RegisterWidgetTemplates();
    Object2DFactory::RegisterTemplates();
    RegisterPetTemplates();
    FillCatalogues();
    FillBag(replay);
    const SocketConnectEventArgs& recorded = Recorded();
    for (auto _ : state) {
      replay.w.zone->ProcessNetCommandByUI(recorded);
      // The frames stepped until a companion is selected are part of the measured time, since the
      // window's details are not expected to stand as soon as the command returns.
      UIPet* window = replay.w.zone->UIPet.Get();
      while (window && !window->SelectedPet()) replay.w.Step();
      if (!window || window->SkillCells().size() != kSkills) {
        state.SkipWithError("the first companion's details did not stand");
        break;
      }
      // Closing and stepping one frame is timed too; it lets the next iteration begin without the
      // previous window.
      replay.w.zone->CloseUIPet();
      replay.w.Step();
    }
  }
  state.SetItemsProcessed(state.iterations());
  ResetGameState();
}

// The floor: the record decoded, the rows and cells made from their templates and the same texts
// written into them; no router, window, frames or preview.
void BM_PetRosterToWindow_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::HudReplay replay;
    RegisterWidgetTemplates();
    RegisterPetTemplates();
    FillCatalogues();
    FillBag(replay);
    const SocketConnectEventArgs& recorded = Recorded();
    // Parent of every row and cell made below, so that one DestroyChildren call clears an
    // iteration's objects.
    engine::SceneObject* list = replay.w.loop.scene().CreateObject("list");
    const std::string rowTemplate = std::string(CanvasManager::kTemplateFolder) + UIPet_PetInfo::kTemplate;
    const std::string cellTemplate = std::string(CanvasManager::kTemplateFolder) + kPetSkillCellTemplate;
    for (auto _ : state) {
      const std::vector<PetData> pets = DecodeRoster(recorded.bytesData);
      // Guards pets[0] below and catches a roster that decoded short.
      if (pets.size() != kPets) {
        state.SkipWithError("no roster");
        break;
      }
      for (const PetData& pet : pets) {
        auto* row = engine::Templates::Instantiate(rowTemplate, list)->GetComponent<UIPet_PetInfo>();
        row->UIText_PetName->SetText(pet.name());
        // Find's result is used unchecked, which relies on FillCatalogues having an entry for each
        // resid in the roster.
        row->UIText_PetResName->SetText(Loader::ListPets.Find(pet.resid())->Name);
      }
      const PetData& first = pets[0];
      for (const auto& [id, level] : PetSkillsInOrder(first))
        engine::Templates::Instantiate(cellTemplate, list)->GetComponent<PetSkillCell>()->SetSkill(id, level);
      // The experience and health texts are built but shown nowhere; using their sizes keeps the
      // compiler from dropping the work.
      benchmark::DoNotOptimize(PetExperience(first).Text.size() + PetHealth(first.hp(), first.maxhp()).Text.size());
      CanvasManager::DestroyChildren(list);
      // One frame per iteration, so that the destroyed rows and cells do not pile up over the run.
      replay.w.Step();
    }
  }
  state.SetItemsProcessed(state.iterations());
  ResetGameState();
}

}  // namespace

BENCHMARK(BM_PetRosterToWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PetRosterToWindow_Baseline)->Unit(benchmark::kMicrosecond);
