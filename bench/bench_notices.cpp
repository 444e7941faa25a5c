// 1,000 event notices of twenty lines each and 1,000 notification tips, interleaved, as the first
// dispatch hands them over, through the game screen's router into the mini event board and the
// notification lines, against decoding the same commands and writing the board and the lines
// directly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "net/DataHelper.h"
#include "net/TCPCmdHandler.h"
#include "net/proto/DialogRecords.pb.h"
#include "shell/ResetGameState.h"
#include "ui/core/UINotificationTip.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

constexpr int kEach = 1000;
constexpr int kLines = 20;

const std::vector<SocketConnectEventArgs>& Recorded() {
  static const std::vector<SocketConnectEventArgs> recorded = [] {
    game::testing::RecordingTarget socket;
    for (int i = 0; i < kEach; ++i) {
      G2C_EventNotification notice;
      notice.set_eventname("Tống Kim");
      notice.set_shortdetail("Còn " + std::to_string(i % 60) + " phút");
      for (int line = 0; line < kLines; ++line) {
        notice.add_totalinfo("Hạng " + std::to_string(line + 1) + ": Hiệp khách " + std::to_string(i + line));
      }
      const std::string record = notice.SerializeAsString();
      const std::string tip = "Người chơi " + std::to_string(i) + " đã hạ gục đối thủ!";
      for (const auto& [cmd, payload] : {std::pair{CMD_RB_EVENT_NOTIFICATION, record},
                                         std::pair{CMD_RB_SHOW_NOTIFICATIONTIP, tip}}) {
        TCPCmdHandler::ProcessServerCmd(
            socket, CmdId(cmd), std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
      }
    }
    return std::move(socket.events);
  }();
  return recorded;
}

// The game screen with its display; the tip keeps its usual few lines.
struct NoticeBench {
  game::testing::HudReplay replay;
  UIEventBroadboardMini* board() const { return replay.w.zone->UIEventBroadboardMini.Get(); }
};

void BM_NoticesToBoardAndLines(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);  // where the scene fixture finds the sample settings
  ResetGameState();
  {
    NoticeBench b;
    if (!b.board()) {
      state.SkipWithError("no event board");
      return;
    }
    const auto& recorded = Recorded();
    for (auto _ : state) {
      for (const SocketConnectEventArgs& e : recorded) b.replay.w.zone->ProcessNetCommandByUI(e);
      state.PauseTiming();
      b.replay.w.Step();  // the dropped lines go at the frame's end
      state.ResumeTiming();
    }
    if (b.board()->CustomContents().size() != kLines) state.SkipWithError("the board did not take the notices");
  }
  state.SetItemsProcessed(state.iterations() * 2 * kEach);
  ResetGameState();
}

// The same commands decoded and written to the board and the tip; no router.
void BM_NoticesToBoardAndLines_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    NoticeBench b;
    UIEventBroadboardMini* board = b.board();
    UINotificationTip* tip = b.replay.canvas->UINotificationTip.get();
    if (!board || !tip) {
      state.SkipWithError("no event board");
      return;
    }
    const auto& recorded = Recorded();
    for (auto _ : state) {
      for (const SocketConnectEventArgs& e : recorded) {
        if (e.CmdID == CmdId(CMD_RB_SHOW_NOTIFICATIONTIP)) {
          tip->AddText(DataHelper::DecodeUtf8(e.bytesData));
          continue;
        }
        auto notice =
            DataHelper::BytesToObject<G2C_EventNotification>(e.bytesData, 0, static_cast<int>(e.bytesData.size()));
        if (!notice) continue;
        board->SetEventName(notice->eventname());
        board->SetShortDesc(notice->shortdetail());
        board->SetCustomContents({notice->totalinfo().begin(), notice->totalinfo().end()});
      }
      state.PauseTiming();
      b.replay.w.Step();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * 2 * kEach);
  ResetGameState();
}

}  // namespace

BENCHMARK(BM_NoticesToBoardAndLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoticesToBoardAndLines_Baseline)->Unit(benchmark::kMicrosecond);
