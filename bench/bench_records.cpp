// The record codec against libprotobuf's bare serialise and parse (with zlib compressing and
// inflating the same bytes for the compressed forms), and the full send path against raw socket
// writes of the same bytes to a loopback sink.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <zlib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "net/DataHelper.h"
#include "net/TCPClient.h"
#include "net/TCPGameServerCmds.h"
#include "net/TCPOutPacket.h"
#include "net/proto/RoleRecords.pb.h"

namespace {

// Times the record codec in DataHelper and the packet sending of TCPClient, each beside a baseline
// that does the like with libprotobuf, zlib or bare sockets. The codec benchmarks all work on the
// role built here, with 200 goods and 100 skills, made before the loop so that only coding is
// timed. The send benchmarks push 1,000 small packets an iteration to a Sink, which counts bytes
// on its own thread, and wait until all have arrived.
game::RoleData BigRole() {
  game::RoleData r;
  r.set_roleid(1234567);
  r.set_rolename("Nguyễn Văn Bảo");
  r.set_level(87);
  r.set_experience(987654321012LL);
  r.set_mapcode(3);
  r.set_posx(4321);
  r.set_posy(1234);
  for (int i = 0; i < 200; ++i) {
    auto* g = r.add_goodsdatalist();
    g->set_id(100000 + i);
    g->set_goodsid(2000 + i % 37);
    g->set_site(i % 3);
    g->set_gcount(1 + i % 20);
    g->set_bagindex(i);
    // These texts repeat in every item, which gives zlib long matches; varied texts would change
    // the compressed figures.
    g->set_starttime("2026-12-31 08:00:00");
    g->set_endtime("1900-01-01 12:00:00");
    g->set_props("1|2|3|4|5");
    (*g->mutable_otherparams())[3] = "Người chế tạo";
  }
  for (int i = 0; i < 100; ++i) {
    auto* s = r.add_skilldatalist();
    s->set_dbid(5000 + i);
    s->set_skillid(100 + i);
    s->set_skilllevel(1 + i % 20);
    s->set_lastusedtick(63900000000000LL + i);
    s->set_cooldowntick(1500);
  }
  return r;
}

void BM_RoleDataEncode(benchmark::State& state) {
  auto r = BigRole();
  for (auto _ : state) benchmark::DoNotOptimize(game::DataHelper::EncodeRecord(r));
}
void BM_RoleDataEncode_Baseline(benchmark::State& state) {
  auto r = BigRole();
  for (auto _ : state) benchmark::DoNotOptimize(r.SerializeAsString());
}
void BM_RoleDataEncodeCompressed(benchmark::State& state) {
  auto r = BigRole();
  for (auto _ : state) benchmark::DoNotOptimize(game::DataHelper::ObjectToBytes(r));
}
// libprotobuf's bytes compressed by zlib at the codec's level, as the codec does with its own.
void BM_RoleDataEncodeCompressed_Baseline(benchmark::State& state) {
  auto r = BigRole();
  for (auto _ : state) {
    const std::string bytes = r.SerializeAsString();
    // compressBound gives the worst-case output size, so the buffer is large enough for any input
    // of this length. compress2 then overwrites size with the real length, to which the buffer is
    // cut.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> packed(size);
    compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
              Z_DEFAULT_COMPRESSION);
    packed.resize(size);
    benchmark::DoNotOptimize(packed);
  }
}

void BM_RoleDataDecode(benchmark::State& state) {
  auto bytes = game::DataHelper::EncodeRecord(BigRole());
  for (auto _ : state)
    benchmark::DoNotOptimize(game::DataHelper::BytesToObject<game::RoleData>(bytes, 0, static_cast<int>(bytes.size())));
}
void BM_RoleDataDecode_Baseline(benchmark::State& state) {
  // The codec's own bytes, not libprotobuf's, so both decoders read the same input.
  auto bytes = game::DataHelper::EncodeRecord(BigRole());
  for (auto _ : state) {
    // A new record for each parse, so that allocating its strings and lists is timed; a reused one
    // would keep its memory.
    game::RoleData r;
    benchmark::DoNotOptimize(r.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
  }
}
void BM_RoleDataDecodeCompressed(benchmark::State& state) {
  auto bytes = game::DataHelper::ObjectToBytes(BigRole());
  for (auto _ : state)
    benchmark::DoNotOptimize(game::DataHelper::BytesToObject<game::RoleData>(bytes, 0, static_cast<int>(bytes.size())));
}
// The same compressed bytes inflated by zlib in one call, then parsed by libprotobuf.
void BM_RoleDataDecodeCompressed_Baseline(benchmark::State& state) {
  // Needed only for its size: zlib's one-call uncompress has to be given a buffer that holds the
  // whole result.
  const auto plain = game::DataHelper::EncodeRecord(BigRole());
  const auto bytes = game::DataHelper::ObjectToBytes(BigRole());
  // uncompress needs a zlib stream, so plain bytes would make the figure meaningless. After the
  // skip the loop below runs no iterations.
  if (!game::DataHelper::LooksCompressed(bytes)) state.SkipWithError("the record was not compressed");
  for (auto _ : state) {
    std::vector<std::uint8_t> inflated(plain.size());
    // Goes in as the room available and comes back as the number of bytes inflated, which the
    // parse then uses.
    uLongf size = static_cast<uLongf>(inflated.size());
    uncompress(inflated.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()));
    game::RoleData r;
    benchmark::DoNotOptimize(r.ParseFromArray(inflated.data(), static_cast<int>(size)));
  }
}

// Accepts one connection and counts what arrives.
class Sink {
 public:
  Sink() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system for a free one; getsockname below reads back which it chose.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listen_, 4);
    socklen_t n = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
    // Started last, when the socket is already listening and port is set.
    thread_ = std::thread([this] {
      int c = ::accept(listen_, nullptr, nullptr);
      char buf[65536];
      for (;;) {
        ssize_t got = ::read(c, buf, sizeof buf);
        // Zero means the peer closed its end, a negative value an error; either ends the thread.
        if (got <= 0) break;
        received += got;
      }
      ::close(c);
    });
  }
  // The join returns only once the reading thread has seen its connection end, so a benchmark must
  // close its sending side before its Sink goes out of scope.
  ~Sink() {
    ::shutdown(listen_, SHUT_RDWR);
    ::close(listen_);
    thread_.join();
  }
  // The total counts from the start of the connection, as received is never reset: with 35,000
  // bytes an iteration, the second one waits for 70,000.
  void WaitFor(std::int64_t total) const {
    while (received.load() < total) std::this_thread::yield();
  }
  int port = 0;
  // Written by the sink's thread and read by the benchmark's, hence atomic.
  std::atomic<std::int64_t> received{0};

 private:
  int listen_ = -1;
  std::thread thread_;
};

constexpr int kPackets = 1000;

void BM_SendPath(benchmark::State& state) {
  Sink sink;
  std::int64_t sent = 0;
  {
    // Lives in an inner scope so that it is gone before the sink's destructor joins its thread.
    game::TCPClient client;
    client.connectTimeout = std::chrono::hours(1);
    client.Connect("127.0.0.1", sink.port);
    while (!client.Connected()) std::this_thread::yield();
    for (auto _ : state) {
      for (int i = 0; i < kPackets; ++i) {
        auto p = game::TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), "1:2:3:4:some move report",
                                                      game::CmdId(game::TCPGameServerCmds::CMD_SPR_MOVE));
        client.SendData(p);
        // Must equal the bytes that reach the socket: a larger sum would leave WaitFor spinning
        // for ever.
        sent += p->PacketDataSize();
      }
      // Makes an iteration cover delivery, not just handing the packets to the client.
      sink.WaitFor(sent);
    }
    client.Disconnect(game::TCPClient::DisconnectHow::Both);
  }
  state.SetItemsProcessed(state.iterations() * kPackets);
}

void BM_SendPath_Baseline(benchmark::State& state) {
  Sink sink;
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<std::uint16_t>(sink.port));
  ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  // 24 is the length of the text BM_SendPath sends, "1:2:3:4:some move report"; with the other 11
  // a packet is 35 bytes.
  std::vector<std::uint8_t> packet(11 + 24, 'x');
  std::int64_t sent = 0;
  for (auto _ : state) {
    for (int i = 0; i < kPackets; ++i) {
      ::write(s, packet.data(), packet.size());
      sent += static_cast<std::int64_t>(packet.size());
    }
    sink.WaitFor(sent);
  }
  ::close(s);
  state.SetItemsProcessed(state.iterations() * kPackets);
}

}  // namespace

BENCHMARK(BM_RoleDataEncode);
BENCHMARK(BM_RoleDataEncode_Baseline);
BENCHMARK(BM_RoleDataEncodeCompressed);
BENCHMARK(BM_RoleDataEncodeCompressed_Baseline);
BENCHMARK(BM_RoleDataDecode);
BENCHMARK(BM_RoleDataDecode_Baseline);
BENCHMARK(BM_RoleDataDecodeCompressed);
BENCHMARK(BM_RoleDataDecodeCompressed_Baseline);
// Wall-clock time, because part of the work runs on other threads, which the benchmark thread's
// CPU time would leave out.
BENCHMARK(BM_SendPath)->UseRealTime();
BENCHMARK(BM_SendPath_Baseline)->UseRealTime();
