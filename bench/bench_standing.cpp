// 2,000 standing updates (mount, title, name, ranks, shown titles) for 200 players in view, as the
// first dispatch hands them over, through the game screen's router into the role records and the
// players' head widgets, against decoding the same commands and writing the records directly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "net/DataHelper.h"
#include "net/TCPCmdHandler.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/Global.h"
#include "shell/RBResourceManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/ResetGameState.h"
#include "shell/SampleDataTestSupport.h"
#include "world/objects/Character.h"
#include "world/objects/CharacterAnimationTestSupport.h"
#include "world/objects/HeadWidgets.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

// The counts belong together: 200 players times five kinds times two rounds is 2,000. Recorded
// derives kind and round from the index, so changing one count alone can leave a round incomplete.
constexpr int kPlayers = 200;
constexpr int kCommands = 2000;
constexpr int kFirstID = 1000;

// An odd round adds the suffix, an even one gives the plain name. Recorded passes round + 1, so
// the first rename adds the suffix and the second restores the name AddPlayers set.
std::string PlayerName(int id, int round) { return "Hiệp khách " + std::to_string(id) + (round % 2 ? " Mới" : ""); }

// Each player gets two of every kind, the second undoing the first: every run changes every value.
const std::vector<SocketConnectEventArgs>& Recorded() {
  static const std::vector<SocketConnectEventArgs> recorded = [] {
    game::testing::RecordingTarget socket;
    for (int i = 0; i < kCommands; ++i) {
      // Commands come in blocks of 200 of one kind, one for each player. Index 1234 gives id 1034,
      // round 1 and kind 1: a title change in the second round.
      const int id = kFirstID + i % kPlayers;
      const int round = i / (5 * kPlayers);  // 0 or 1
      std::string payload;
      TCPGameServerCmds cmd{};
      switch (i / kPlayers % 5) {
        case 0:
          cmd = CMD_RB_TOGGLE_HORSE_STATE;
          payload = std::to_string(id) + ":" + (round ? "0" : "1");
          break;
        case 1: {
          cmd = CMD_RB_UPDATE_TITLE;
          G2C_RoleTitleChanged t;
          t.set_roleid(id);
          t.set_title(round ? "Võ Lâm Minh Chủ" : "Tân thủ");
          t.set_guildtitle(round ? "Bang chủ" : "Thành viên");
          payload = t.SerializeAsString();
          break;
        }
        case 2: {
          cmd = CMD_RB_UPDATE_NAME;
          G2C_RoleNameChanged n;
          n.set_roleid(id);
          n.set_rolename(PlayerName(id, round + 1));
          payload = n.SerializeAsString();
          break;
        }
        case 3:
          cmd = CMD_RB_UPDATE_GUILDANDFAMILY_RANK;
          // Only the last field differs between the rounds, 4 and then 0; the guild and family
          // fields are the same in both.
          payload = std::to_string(id) + ":10:2:20:3:" + (round ? "0" : "4");
          break;
        default:
          cmd = CMD_RB_UPDATE_CURRENT_ROLETITLE;
          payload = std::to_string(id) + (round ? ":-1:-1" : ":4:2");
          break;
      }
      TCPCmdHandler::ProcessServerCmd(
          socket, CmdId(cmd), std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
    }
    return std::move(socket.events);
  }();
  return recorded;
}

// The 200 players' records, by id and by name.
void AddPlayers() {
  // Needs Global::Data in place. Both maps share one record per player, so a change made through
  // the id is seen through the name, but the key of the name map does not follow a rename by
  // itself.
  for (int i = 0; i < kPlayers; ++i) {
    auto role = std::make_shared<RoleData>();
    role->set_roleid(kFirstID + i);
    role->set_rolename(PlayerName(kFirstID + i, 0));
    role->set_currenthp(100);
    Global::Data->OtherRoles[role->roleid()] = role;
    Global::Data->OtherRolesByName[role->rolename()] = role;
  }
}

// The map with the head widgets and 200 players in view, every head drawn.
struct Standing {
  game::testing::Replay replay;
  Standing() {
    replay.WithCanvas();
    RegisterHeadWidgetTemplates();
    game::testing::SceneWorld& w = replay.w;
    // The sample's looks, so that a mount change redraws the model as in the game.
    game::testing::LoadCharacterTables(CLIENT_SAMPLE_DATA, testsupport::SampleResourceKey());
    w.loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
    auto* widgets = w.loop.scene().CreateObject("RBUIElementPoolManager")->AddComponent<RBUIElementPoolManager>();
    widgets->Models = HeadWidgetPoolModels();
    widgets->MaxSpawnEachFrame = -1;
    engine::SceneObject* eye = w.loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {640, 360, -10};
    Global::MainCamera = eye->AddComponent<engine::Camera>();
    w.Step(4);
    w.LoadMap();
    // Has to come before the loop below, which walks OtherRoles and places what it finds there.
    AddPlayers();
    for (const auto& [id, role] : Global::Data->OtherRoles) {
      // Puts the players on a grid of 20 columns and 10 rows, 50 apart, each on a place of its
      // own: id 1000 stands at (100, 100), id 1034 at (800, 150) and id 1199 at (1050, 550).
      w.scene().ToLoadOtherRole(role, 100 + (id % 20) * 50, 100 + (id / 20 % 10) * 50, 0, 1);
    }
    // Steps until all 200 heads are there. The cap of 2,000 frames ends the wait if some never
    // come; the benchmark then sees the short count and reports an error.
    for (int frame = 0; frame < 2000 && Heads() < kPlayers; ++frame) w.Step();
    w.Step(30);
  }
  // Counts a player once its sprite is found, its component is a Character and its head widget is
  // set; a null at one of these steps adds 0.
  int Heads() const {
    int n = 0;
    for (int i = 0; i < kPlayers; ++i) {
      std::shared_ptr<GSprite> s = replay.w.zone->scene->FindSprite(std::int64_t{kFirstID + i});
      auto* view = s ? dynamic_cast<Character*>(s->ComponentCharacter()) : nullptr;
      n += view && view->UIHeader;
    }
    return n;
  }
};

void BM_StandingUpdates(benchmark::State& state) {
  // The final 0 keeps a value the environment already has.
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);  // where the scene fixture finds the sample settings
  ResetGameState();
  {
    // Lives in an inner block so that the fixture is destroyed before the last ResetGameState.
    Standing s;
    if (s.Heads() != kPlayers) {
      state.SkipWithError("not every player's head was drawn");
      return;
    }
    const auto& recorded = Recorded();
    for (auto _ : state) {
      for (const SocketConnectEventArgs& e : recorded) s.replay.w.zone->ProcessNetCommandByUI(e);
      // The frame is stepped with the clock stopped, so only the routing and what the handlers do
      // at once are timed, not the work they leave to the frame.
      state.PauseTiming();
      s.replay.w.Step();  // the replayed actions take their frame
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * kCommands);
  ResetGameState();
}

// Looks up with find, since operator[] would insert an empty entry for an unknown id; the caller
// gets null instead and skips the command.
std::shared_ptr<RoleData> Known(std::int64_t id) {
  auto it = Global::Data->OtherRoles.find(id);
  return it == Global::Data->OtherRoles.end() ? nullptr : it->second;
}

// A missing or unreadable field reads as 0. As an id, 0 matches none of the players, whose ids
// start at 1000, so such a command changes nothing.
int Field(const SocketConnectEventArgs& e, std::size_t i) {
  return i < e.fields.size() ? DataHelper::ParseInteger<int>(e.fields[i]).value_or(0) : 0;
}

// The same commands, decoded and written to the records they change; no router, no heads.
void BM_StandingUpdates_Baseline(benchmark::State& state) {
  ResetGameState();
  // No fixture runs here, so the global data that AddPlayers fills is made by hand.
  Global::Data = std::make_unique<GData>();
  AddPlayers();
  const auto& recorded = Recorded();
  for (auto _ : state) {
    for (const SocketConnectEventArgs& e : recorded) {
      switch (static_cast<TCPGameServerCmds>(e.CmdID)) {
        case CMD_RB_TOGGLE_HORSE_STATE:
          if (auto role = Known(Field(e, 0))) role->set_isriding(Field(e, 1) == 1);
          break;
        case CMD_RB_UPDATE_TITLE: {
          auto t = DataHelper::BytesToObject<G2C_RoleTitleChanged>(e.bytesData, 0, static_cast<int>(e.bytesData.size()));
          // A failed decode leaves role null, so the command is skipped like one for an unknown
          // id.
          if (auto role = t ? Known(t->roleid()) : nullptr) {
            role->set_title(t->title());
            role->set_guildtitle(t->guildtitle());
          }
          break;
        }
        case CMD_RB_UPDATE_NAME: {
          auto n = DataHelper::BytesToObject<G2C_RoleNameChanged>(e.bytesData, 0, static_cast<int>(e.bytesData.size()));
          if (auto role = n ? Known(n->roleid()) : nullptr) {
            auto& byName = Global::Data->OtherRolesByName;
            // The old entry has to go before the record takes its new name, because the key is
            // read from the record itself; erasing afterwards would look for the new name and
            // leave the old one behind. The second round renames back, so each run starts with the
            // same 200 keys.
            byName.erase(role->rolename());
            role->set_rolename(n->rolename());
            byName[role->rolename()] = role;
          }
          break;
        }
        case CMD_RB_UPDATE_GUILDANDFAMILY_RANK:
          if (auto role = Known(Field(e, 0))) {
            role->set_guildid(Field(e, 1));
            role->set_guildrank(Field(e, 2));
            role->set_familyid(Field(e, 3));
            role->set_familyrank(Field(e, 4));
            role->set_officerank(Field(e, 5));
          }
          break;
        case CMD_RB_UPDATE_CURRENT_ROLETITLE:
          if (auto role = Known(Field(e, 0))) {
            role->set_selfcurrenttitleid(Field(e, 1));
            role->set_specialtitleid(Field(e, 2));
          }
          break;
        default:
          break;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kCommands);
  ResetGameState();
}

}  // namespace

BENCHMARK(BM_StandingUpdates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandingUpdates_Baseline)->Unit(benchmark::kMicrosecond);
