// 1,000 chat lines, each with a walk link, a voice clip and two item links, as the first dispatch
// hands them over, in bursts of 50 a frame, through the game screen's router into the HUD mini chat
// (kept to 20 lines), against decoding the same commands, formatting each line and matching its
// three link kinds into a plain 20-line queue.
#include <benchmark/benchmark.h>

#include <unicode/regex.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/DataHelper.h"
#include "net/TCPCmdHandler.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "shell/Utf8Text.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

constexpr int kRecords = 1000;
constexpr int kBurst = 50;
constexpr std::size_t kKept = 20;

const std::vector<SocketConnectEventArgs>& Recorded() {
  static const std::vector<SocketConnectEventArgs> recorded = [] {
    game::testing::RecordingTarget socket;
    for (int i = 0; i < kRecords; ++i) {
      SpriteChat chat;
      chat.set_channel(8);
      chat.set_fromrolename("Hiệp khách " + std::to_string(i));
      chat.set_content("Đến <link=\"GoTo_5_" + std::to_string(100 + i) + "_200\">Tương Dương</link> nghe "
                       "<link=\"VoiceChat_clip" + std::to_string(i) + "\">[giọng]</link> xem "
                       "<link=\"ITEM_" + std::to_string(2 * i) + "\">[Kiếm]</link> và "
                       "<link=\"ITEM_" + std::to_string(2 * i + 1) + "\">[Giáp]</link>");
      chat.add_items()->set_id(2 * i);
      chat.add_items()->set_id(2 * i + 1);
      const std::string payload = chat.SerializeAsString();
      TCPCmdHandler::ProcessServerCmd(socket, CmdId(CMD_SPR_CHAT),
                                      std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
    }
    return std::move(socket.events);
  }();
  return recorded;
}

void BM_ChatMiniBursts(benchmark::State& state) {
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
        if ((i + 1) % kBurst == 0) replay.w.Step();  // the layout, the scroll and the dropped lines
      }
    }
    if (mini->Lines().size() != kKept) state.SkipWithError("the mini chat did not keep 20 lines");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  ResetGameState();
}

// The same commands decoded, formatted and matched for their links into a plain queue; no router,
// no widgets, no frames.
void BM_ChatMiniBursts_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::HudReplay replay;  // the same leader for the lines' format
    static const std::unique_ptr<icu::RegexPattern> kVoice = utf8::Compile(u"<link=\"(VoiceChat_(\\w+))\">");
    static const std::unique_ptr<icu::RegexPattern> kWalk = utf8::Compile(u"<link=\"(GoTo_(\\d+)_(\\d+)_(\\d+))\">");
    struct Line {
      std::string text;
      std::map<std::string, int> links;
    };
    std::deque<Line> lines;
    const auto& recorded = Recorded();
    for (auto _ : state) {
      for (const SocketConnectEventArgs& e : recorded) {
        auto chat = DataHelper::BytesToObject<SpriteChat>(e.bytesData, 0, static_cast<int>(e.bytesData.size()));
        if (!chat) continue;
        Line line{RBGlobal::DisplayChat(*chat), {}};
        icu::UnicodeString content;
        utf8::FromUtf8(chat->content(), content);
        for (const icu::RegexPattern* pattern : {kVoice.get(), kWalk.get()}) {
          UErrorCode status = U_ZERO_ERROR;
          std::unique_ptr<icu::RegexMatcher> m(pattern->matcher(content, status));
          if (U_SUCCESS(status) && m->find(status)) {
            std::string id;
            m->group(1, status).toUTF8String(id);
            line.links.emplace(id, 0);
          }
        }
        for (const GoodsData& g : chat->items()) line.links.emplace("ITEM_" + std::to_string(g.id()), 0);
        lines.push_back(std::move(line));
        if (lines.size() > kKept) lines.pop_front();
      }
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  ResetGameState();
}

}  // namespace

BENCHMARK(BM_ChatMiniBursts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatMiniBursts_Baseline)->Unit(benchmark::kMicrosecond);
