// 10,000 commands in a busy scene's mix (moves, life changes, money, chat, object batches, leaves,
// ping replies), as the first dispatch hands them over, through the game screen's router into cases
// that decode and drop, against decoding the same payloads alone. The first dispatch itself is timed
// apart.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/TestLoop.h"
#include "net/DataHelper.h"
#include "net/NetTestSupport.h"
#include "net/TCPCmdHandler.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/ResetGameState.h"
#include "ui/screen/PlayZone.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

// A command before dispatch: its number and the payload bytes it owns, so the mix can be replayed
// any number of times without building a record again.
struct Command {
  int id;
  std::vector<std::uint8_t> payload;
};

// Copies the string byte for byte; each char becomes its unsigned value, so UTF-8 text keeps its
// bit patterns.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Builds the list on the first call and hands out the same one afterwards, so the benchmarks here
// work on identical commands. The fixed seed repeats the sequence from run to run of one build;
// the standard leaves the distribution's algorithm to the library, so another standard library may
// give another mix.
const std::vector<Command>& Mix() {
  static const std::vector<Command> mix = [] {
    std::mt19937 rng(20261231);
    std::uniform_int_distribution<int> kind(0, 99), coord(0, 4000), id(1, 5000);
    std::vector<Command> out;
    for (int i = 0; i < 10000; ++i) {
      // Drawn before the index is looked at, so a batch slot uses up a draw as well. Batches and
      // removals go by index and come exactly 25 times each in 10,000; the other 9,950 commands
      // follow k: about 45% moves, 30% life changes, 10% money, 8% chat, 5% leaves and 2% ping
      // replies.
      const int k = kind(rng);
      if (i % 400 == 200) {
        AddNewObjects batch;
        for (int m = 0; m < 12; ++m) {
          MonsterData* d = batch.add_monsters();
          // Ids are drawn with repetition, so one batch may name the same id twice, and later
          // commands may name ids that no batch has brought.
          d->set_roleid(id(rng));
          d->set_rolename("Sói xám");
          d->set_hp(500);
          d->set_maxhp(500);
          d->set_posx(coord(rng));
          d->set_posy(coord(rng));
        }
        for (int p = 0; p < 4; ++p) {
          RoleDataMini* r = batch.add_players();
          r->set_roleid(id(rng));
          r->set_rolename("Hiệp khách " + std::to_string(p));
          r->set_level(60);
          r->set_posx(coord(rng));
          r->set_posy(coord(rng));
        }
        out.push_back({CmdId(CMD_NEW_OBJECTS), Bytes(batch.SerializeAsString())});
      } else if (i % 400 == 399) {
        RemoveObjects gone;
        for (int m = 0; m < 12; ++m) gone.add_monsters(id(rng));
        out.push_back({CmdId(CMD_REMOVE_OBJECTS), Bytes(gone.SerializeAsString())});
      } else if (k < 45) {
        SpriteNotifyOtherMoveData move;
        move.set_roleid(id(rng));
        move.set_fromx(coord(rng));
        move.set_fromy(coord(rng));
        move.set_tox(coord(rng));
        move.set_toy(coord(rng));
        move.set_pathstring("12_40|13_41|14_41|15_42");
        move.set_action(1);
        out.push_back({CmdId(CMD_SPR_MOVE), Bytes(move.SerializeAsString())});
      } else if (k < 75) {
        SpriteLifeChangeData life;
        life.set_roleid(id(rng));
        life.set_maxhp(5000);
        life.set_currenthp(coord(rng));
        life.set_maxmp(800);
        life.set_currentmp(400);
        life.set_maxstamina(100);
        life.set_currentstamina(90);
        out.push_back({CmdId(CMD_SPR_UPDATE_ROLEDATA), Bytes(life.SerializeAsString())});
      } else if (k < 85) {
        // Draws of 250 and 3 give a payload such as 1:25000:3. Its three fields must stay in step
        // with the count DecodeAndDrop registers for this command.
        out.push_back({CmdId(CMD_SPR_MONEYCHANGE),
                       Bytes("1:" + std::to_string(coord(rng) * 100) + ":" + std::to_string(coord(rng)))});
      } else if (k < 93) {
        SpriteChat chat;
        chat.set_fromroleid(id(rng));
        chat.set_fromrolename("Tiểu Long");
        chat.set_content("Ai đi phó bản Thiên Nhẫn không? Cần thêm hai người!");
        // k runs from 85 to 92 here, so channels 0, 1 and 2 all occur, with 0 a little rarer: two
        // of the eight values against three each.
        chat.set_channel(k % 3);
        out.push_back({CmdId(CMD_SPR_CHAT), Bytes(chat.SerializeAsString())});
      } else if (k < 98) {
        out.push_back({CmdId(CMD_SPR_LEAVE), Bytes(std::to_string(id(rng)) + ":5")});
      } else {
        out.push_back({CmdId(CMD_SPR_CHECK), Bytes(std::to_string(id(rng)))});
      }
    }
    return out;
  }();
  return mix;
}

// Gives the baseline the decoding that a record case gets through the registry. The result says
// whether the bytes parsed; the baseline ignores it, as it wants only the work done.
template <class T>
bool Decode(std::span<const std::uint8_t> bytes) {
  auto record = DataHelper::BytesToObject<T>(bytes, 0, static_cast<int>(bytes.size()));
  benchmark::DoNotOptimize(record);
  return record.has_value();
}

// Reads every field as a number, as the text cases do.
void ReadFields(const FieldView& f) {
  // Parses to the same 64-bit type as the baseline's default case, so that both sides do the same
  // conversions.
  for (std::size_t i = 0; i < f.size(); ++i) benchmark::DoNotOptimize(f.Number<std::int64_t>(i));
}

// The mix's cases, decoding and dropping.
CommandRegistry DecodeAndDrop() {
  // The cases must cover the eight commands Mix emits, and the field counts must match its
  // payloads: three for money, two for a leave, one for a ping reply. A new record kind in Mix
  // needs a case here and one in the baseline's switch.
  CommandRegistry r;
  r.OnRecord<AddNewObjects>(CMD_NEW_OBJECTS, [](PlayZone&, AddNewObjects& b) { benchmark::DoNotOptimize(b); });
  r.OnRecord<RemoveObjects>(CMD_REMOVE_OBJECTS, [](PlayZone&, RemoveObjects& b) { benchmark::DoNotOptimize(b); });
  r.OnRecord<SpriteNotifyOtherMoveData>(CMD_SPR_MOVE,
                                        [](PlayZone&, SpriteNotifyOtherMoveData& m) { benchmark::DoNotOptimize(m); });
  r.OnRecord<SpriteLifeChangeData>(CMD_SPR_UPDATE_ROLEDATA,
                                   [](PlayZone&, SpriteLifeChangeData& l) { benchmark::DoNotOptimize(l); });
  r.OnRecord<SpriteChat>(CMD_SPR_CHAT, [](PlayZone&, SpriteChat& c) { benchmark::DoNotOptimize(c); });
  r.OnFields(CMD_SPR_MONEYCHANGE, FieldRule::Exactly(3), [](PlayZone&, const FieldView& f) { ReadFields(f); });
  r.OnFields(CMD_SPR_LEAVE, FieldRule::Exactly(2), [](PlayZone&, const FieldView& f) { ReadFields(f); });
  r.OnFields(CMD_SPR_CHECK, FieldRule::Exactly(1), [](PlayZone&, const FieldView& f) { ReadFields(f); });
  return r;
}

// The mix as the socket side hands it over: the first dispatch's events.
const std::vector<SocketConnectEventArgs>& Recorded() {
  static const std::vector<SocketConnectEventArgs> recorded = [] {
    testing::RecordingTarget socket;
    for (const Command& c : Mix()) TCPCmdHandler::ProcessServerCmd(socket, c.id, c.payload);
    // events is a member of a local object, which a plain return would copy; the explicit move
    // hands the list over.
    return std::move(socket.events);
  }();
  return recorded;
}

void BM_RouteMix(benchmark::State& state) {
  ResetGameState();
  engine::TestLoop loop;
  PlayZone* zone = loop.scene().CreateObject("PlayZone")->AddComponent<PlayZone>();
  const CommandRegistry cases = DecodeAndDrop();
  // The screen is given only a pointer, so the registry has to stay alive for as long as commands
  // are routed.
  zone->Commands = &cases;
  // Fetched before the loop: the first call builds and dispatches the whole mix, which must not be
  // timed.
  const auto& recorded = Recorded();
  for (auto _ : state) {
    for (const SocketConnectEventArgs& e : recorded) zone->ProcessNetCommandByUI(e);
  }
  // Counts commands, not passes, so the rate can be compared with the baseline's and the first
  // dispatch's.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(recorded.size()));
  ResetGameState();
}

void BM_RouteMix_Baseline(benchmark::State& state) {
  const auto& recorded = Recorded();
  for (auto _ : state) {
    for (const SocketConnectEventArgs& e : recorded) {
      // Five record kinds are matched to their types by hand. Money, leaves and ping replies fall
      // to the default, where the event's fields are already split, so only the number parsing is
      // timed.
      switch (static_cast<TCPGameServerCmds>(e.CmdID)) {
        case CMD_NEW_OBJECTS: Decode<AddNewObjects>(e.bytesData); break;
        case CMD_REMOVE_OBJECTS: Decode<RemoveObjects>(e.bytesData); break;
        case CMD_SPR_MOVE: Decode<SpriteNotifyOtherMoveData>(e.bytesData); break;
        case CMD_SPR_UPDATE_ROLEDATA: Decode<SpriteLifeChangeData>(e.bytesData); break;
        case CMD_SPR_CHAT: Decode<SpriteChat>(e.bytesData); break;
        default:
          for (const std::string& field : e.fields) {
            benchmark::DoNotOptimize(DataHelper::ParseInteger<std::int64_t>(field));
          }
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(recorded.size()));
}

// What the socket side costs before that: the first dispatch of each packet.
void BM_FirstDispatch(benchmark::State& state) {
  testing::RecordingTarget socket;
  const auto& mix = Mix();
  for (auto _ : state) {
    for (const Command& c : mix) {
      // Emptied for each packet so that front() below is this command's event and the list does
      // not grow through the run. front() relies on the dispatch adding an event for each command.
      socket.events.clear();
      TCPCmdHandler::ProcessServerCmd(socket, c.id, c.payload);
      benchmark::DoNotOptimize(socket.events.front());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
}

}  // namespace

BENCHMARK(BM_RouteMix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RouteMix_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDispatch)->Unit(benchmark::kMillisecond);
