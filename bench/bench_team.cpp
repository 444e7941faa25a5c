// 600 recorded team attribute commands, each carrying the six members (the server sends one a
// second, so each arrives in a frame of its own), through the game screen's router with the team
// window and the HUD team list open; against updating the six teammate records alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "net/TCPCmdHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UITeamFrame.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

constexpr int kRecords = 600;
constexpr int kMembers = UITeamFrame::MaxTeamSize;

RoleDataMini BenchTeammate(int id) {
  RoleDataMini m;
  m.set_roleid(id);
  m.set_rolename("Đội viên " + std::to_string(id));
  m.set_teamleaderid(1);
  m.set_mapcode(5);
  m.set_level(40 + id);
  m.set_hp(500);
  m.set_maxhp(1000);
  m.set_armorid(100 + id);
  return m;
}

std::vector<RoleDataMini> BenchTeam() {
  std::vector<RoleDataMini> team;
  for (int id = 1; id <= kMembers; ++id) team.push_back(BenchTeammate(id));
  return team;
}

// Command i's six members.
std::vector<TeamMemberAttributes> BenchAttributes(int i) {
  std::vector<TeamMemberAttributes> members;
  for (int id = 1; id <= kMembers; ++id) {
    TeamMemberAttributes a;
    a.set_roleid(id);
    a.set_mapcode(5);
    a.set_posx(100 + i);
    a.set_posy(200 + id);
    a.set_hp(1 + (i * 7 + id) % 1000);
    a.set_maxhp(1000);
    a.set_level(40 + id);
    a.set_factionid(id % 3);
    members.push_back(a);
  }
  return members;
}

const std::vector<SocketConnectEventArgs>& Recorded() {
  static const std::vector<SocketConnectEventArgs> recorded = [] {
    game::testing::RecordingTarget socket;
    for (int i = 0; i < kRecords; ++i) {
      const std::string payload = game::testing::ListPayload(BenchAttributes(i));
      TCPCmdHandler::ProcessServerCmd(socket, CmdId(CMD_RB_REFRESHTEAMMEMBERATTRIBUTES),
                                      std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
    }
    return std::move(socket.events);
  }();
  return recorded;
}

void BM_TeamAttributesToBothViews(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);  // where the scene fixture finds the sample settings
  ResetGameState();
  {
    game::testing::HudReplay replay;
    RegisterSocialTemplates();
    replay.w.role->set_teamid(9);
    replay.w.role->set_teamleaderroleid(1);
    Global::Data->Teammates = BenchTeam();
    replay.w.zone->ShowTeamFrame(BenchTeam());
    replay.w.Step();
    UIMiniTaskAndTeamFrame* frame = replay.w.zone->UIMiniTaskAndTeamFrame.Get();
    UITeamFrame* window = replay.w.zone->UITeamFrame.Get();
    if (!frame || !frame->UITeamFrame() || !window) {
      state.SkipWithError("no team window or HUD team list");
      return;
    }
    frame->UITeamFrame()->AddTeamMembers(BenchTeam());
    const auto& recorded = Recorded();
    for (auto _ : state) {
      // Commands come many to a frame: the views' frame work is paid once for the batch.
      for (const SocketConnectEventArgs& e : recorded) replay.w.zone->ProcessNetCommandByUI(e);
      replay.w.Step();
    }
    if (frame->UITeamFrame()->Rows().size() != static_cast<std::size_t>(kMembers) ||
        !window->IsTeammateExist(kMembers))
      state.SkipWithError("the views lost a member");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  ResetGameState();
}

// The floor: the six teammate records updated from the same attributes, already decoded; no
// router, views or frames.
void BM_TeamAttributesToBothViews_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::HudReplay replay;
    Global::Data->Teammates = BenchTeam();
    std::vector<std::vector<TeamMemberAttributes>> recorded;
    for (int i = 0; i < kRecords; ++i) recorded.push_back(BenchAttributes(i));
    for (auto _ : state) {
      for (const auto& members : recorded)
        for (const TeamMemberAttributes& m : members) RBGlobal::UpdateTeammateAttributes(m);
    }
    benchmark::DoNotOptimize(Global::Data->Teammates.data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  ResetGameState();
}

}  // namespace

BENCHMARK(BM_TeamAttributesToBothViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeamAttributesToBothViews_Baseline)->Unit(benchmark::kMicrosecond);
