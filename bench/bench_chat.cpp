// 1,000 recorded chat commands over the eleven stored channels, their lines carrying item, walk and
// voice links, names and typed tags, through the game screen's router (the filter, then the HUD
// mini chat, kept to 20 lines; the chat window is not in this build, so the router's whole path is
// the mini chat's), in bursts of 50 a frame, against decoding the same commands, filtering each
// line and formatting it alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "net/DataHelper.h"
#include "net/TCPCmdHandler.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

constexpr int kRecords = 1000;
constexpr int kBurst = 50;
constexpr int kChannels[] = {6, 2, 3, 5, 7, 0, 1, 4, 8, 10, 9};

const std::vector<SocketConnectEventArgs>& Recorded() {
  static const std::vector<SocketConnectEventArgs> recorded = [] {
    game::testing::RecordingTarget socket;
    for (int i = 0; i < kRecords; ++i) {
      SpriteChat chat;
      chat.set_channel(kChannels[i % std::size(kChannels)]);
      chat.set_fromrolename(i % 7 == 0 ? "<b>Hiệp</b> khách" : "Hiệp khách " + std::to_string(i));
      chat.set_torolename("Tôi");
      const std::string n = std::to_string(i);
      chat.set_content("Đến <link=\"GoTo_5_" + n + "_200\">Tương Dương</link> nghe <link=\"VoiceChat_clip" + n +
                       "\">[giọng]</link> xem <color=#ff8800><link=\"ITEM_" + n +
                       "\">[Kiếm]</link></color>, <link=\"SelectRole\">GM</link> <size=80>to</size> a<b");
      chat.add_items()->set_id(i);
      const std::string payload = chat.SerializeAsString();
      TCPCmdHandler::ProcessServerCmd(socket, CmdId(CMD_SPR_CHAT),
                                      std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
    }
    return std::move(socket.events);
  }();
  return recorded;
}

void BM_ChatCommandsToMiniChat(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);  // where the scene fixture finds the sample settings
  ResetGameState();
  {
    game::testing::HudReplay replay;
    UIChatBoxMini* mini = replay.w.zone->UIChatBoxMini.Get();
    if (!mini) {
      state.SkipWithError("no mini chat");
      return;
    }
    const auto& recorded = Recorded();
    for (auto _ : state) {
      for (std::size_t i = 0; i < recorded.size(); ++i) {
        replay.w.zone->ProcessNetCommandByUI(recorded[i]);
        if ((i + 1) % kBurst == 0) replay.w.Step();
      }
    }
    if (mini->Lines().size() != UIChatBoxMini::MaxMessage) state.SkipWithError("the mini chat did not keep 20 lines");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  ResetGameState();
}

// The floor: the same commands decoded, filtered and formatted; no router, widgets or frames.
void BM_ChatCommandsToMiniChat_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::HudReplay replay;  // the same leader for the private lines' format
    const auto& recorded = Recorded();
    std::size_t bytes = 0;
    for (auto _ : state) {
      for (const SocketConnectEventArgs& e : recorded) {
        auto chat = DataHelper::BytesToObject<SpriteChat>(e.bytesData, 0, static_cast<int>(e.bytesData.size()));
        if (!chat) continue;
        RBGlobal::FilterChatContent(*chat);
        bytes += RBGlobal::DisplayChat(*chat).size();
      }
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  ResetGameState();
}

}  // namespace

BENCHMARK(BM_ChatCommandsToMiniChat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatCommandsToMiniChat_Baseline)->Unit(benchmark::kMicrosecond);
