// 1,000 recorded chat commands over the eleven stored channels, their lines carrying item, walk and
// voice links, names and typed tags, through the game screen's router in bursts of 50 a frame:
// into the HUD mini chat alone (kept to 20 lines), and with the chat window open on All (kept to 50
// lines a channel), followed by a switch to another tab and back over the full history. Both against
// decoding the same commands, filtering each line and formatting it alone.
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
#include "ui/social/SocialTemplates.h"
#include "ui/social/UIChat.h"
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

// The commands through the game screen's router, a frame after every burst.
void RouteInBursts(game::testing::HudReplay& replay, const std::vector<SocketConnectEventArgs>& recorded) {
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    replay.w.zone->ProcessNetCommandByUI(recorded[i]);
    if ((i + 1) % kBurst == 0) replay.w.Step();
  }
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
      RouteInBursts(replay, recorded);
    }
    if (mini->Lines().size() != UIChatBoxMini::MaxMessage) state.SkipWithError("the mini chat did not keep 20 lines");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  ResetGameState();
}

// The same commands with the chat window open on All, then a tab switch away and back.
void BM_ChatCommandsToWindow(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::HudReplay replay;
    RegisterSocialTemplates();
    replay.w.zone->ShowUIChat();
    replay.w.Step(6);  // the All tab comes on a few frames after opening
    UIChat* chat = replay.w.zone->UIChat.Get();
    if (!chat || !chat->Tabs().contains(Enum::ChatChannel::All) || !chat->Tabs().contains(Enum::ChatChannel::Guild)) {
      state.SkipWithError("no chat window with its All and Guild tabs");
      return;
    }
    const auto& recorded = Recorded();
    for (auto _ : state) {
      RouteInBursts(replay, recorded);
      chat->Tabs().at(Enum::ChatChannel::Guild)->Click();
      replay.w.Step();
      chat->Tabs().at(Enum::ChatChannel::All)->Click();
      replay.w.Step();
    }
    if (chat->Lines().empty()) state.SkipWithError("the window showed no line");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  UIChat::Reset();
  ResetGameState();
}

// The floor: the same commands decoded, filtered and formatted; no router, widgets or frames.
void ChatCommandsBaseline(benchmark::State& state) {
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

void BM_ChatCommandsToMiniChat_Baseline(benchmark::State& state) { ChatCommandsBaseline(state); }
void BM_ChatCommandsToWindow_Baseline(benchmark::State& state) { ChatCommandsBaseline(state); }

}  // namespace

BENCHMARK(BM_ChatCommandsToMiniChat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatCommandsToMiniChat_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatCommandsToWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatCommandsToWindow_Baseline)->Unit(benchmark::kMicrosecond);
