// The server list's reply of 2,000 servers (20 of them recommended) decoded and grouped, against libprotobuf's bare parse
// of the same bytes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/DataHelper.h"
#include "net/proto/LoginRecords.pb.h"
#include "ui/login/XuanFuServerData.h"

namespace {

// Called by both benchmarks ahead of their timed loops, so they start from equal bytes and
// building the reply is not counted.
std::vector<std::uint8_t> ServerList() {
  game::BuffServerListDataEx reply;
  for (int i = 1; i <= 2000; ++i) {
    game::BuffServerInfo* s = reply.add_listserverdata();
    s->set_nserverorder(i);
    s->set_nserverid(i);
    s->set_nonlinenum(100 + i);
    s->set_strservername("Máy chủ " + std::to_string(i));
    s->set_strstarttime("2026-12-31 08:00:00");
    s->set_nstatus(1 + i % 4);
    // Splits i over the last two parts, which keeps each below 256 and all 2,000 values distinct:
    // 1500 gives 5 and 220.
    s->set_strurl("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256));
    s->set_nserverport(4502);
    s->set_msg("Khai mở ngày 31/12");
    if (i <= 20) *reply.add_recommendlistserverdata() = *s;
  }
  *reply.mutable_lastserverlogin() = reply.listserverdata(1500);
  std::string bytes = reply.SerializeAsString();
  return {bytes.begin(), bytes.end()};
}

void BM_ServerListDecodeAndGroup(benchmark::State& state) {
  auto bytes = ServerList();
  for (auto _ : state) {
    auto reply = game::DataHelper::BytesToObject<game::BuffServerListDataEx>(bytes, 0, static_cast<int>(bytes.size()));
    // Read before the reply is moved from on the next line. The value is 1501: the last login is
    // the server at zero-based index 1500, and ids start at 1.
    const int last = reply->lastserverlogin().nserverid();
    auto data = game::XuanFuServerData::FromReply(std::move(*reply));
    auto groups = data->Groups();
    benchmark::DoNotOptimize(data->FindServer(last));
    benchmark::DoNotOptimize(groups.data());
  }
}
void BM_ServerListDecodeAndGroup_Baseline(benchmark::State& state) {
  auto bytes = ServerList();
  for (auto _ : state) {
    // A new message for each pass, because a reused one keeps memory from the parse before and
    // would make the floor cheaper.
    game::BuffServerListDataEx reply;
    benchmark::DoNotOptimize(reply.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
  }
}

}  // namespace

BENCHMARK(BM_ServerListDecodeAndGroup);
BENCHMARK(BM_ServerListDecodeAndGroup_Baseline);
