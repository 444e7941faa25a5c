// Reassembly of a mixed server stream read in socket-sized chunks, against copying the same bytes
// in the same chunks: what cutting packets adds to the copy that receiving needs anyway.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "net/SessionData.h"
#include "net/TCPInPacket.h"

namespace {

// Times TCPInPacket cutting a fixed byte stream into packets, and a plain memcpy of the same
// stream. AddPacket writes one framed packet, MixedStream strings 4,000 of them together once, and
// both benchmarks walk the result in kChunk steps, so that packets straddle chunk borders. Both
// report bytes over the same stream length, which makes the two rates comparable.
constexpr std::size_t kChunk = 6144;  // what the socket reads at a time

// The frame is a four-byte little-endian length, a two-byte little-endian id and the payload; the
// length counts the id but not itself. An 8-byte payload with id 65 gives 0A 00 00 00 41 00 and
// then the 8 bytes.
void AddPacket(std::vector<std::uint8_t>& out, std::uint16_t id, std::size_t payloadSize, std::mt19937& rng) {
  auto length = static_cast<std::uint32_t>(payloadSize + 2);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  out.push_back(static_cast<std::uint8_t>(id));
  out.push_back(static_cast<std::uint8_t>(id >> 8));
  std::uniform_int_distribution<int> byte(0, 255);
  for (std::size_t i = 0; i < payloadSize; ++i) out.push_back(static_cast<std::uint8_t>(byte(rng)));
}

// Mostly short text commands, many records of a few hundred bytes, a few large lists.
const std::vector<std::uint8_t>& MixedStream() {
  static const std::vector<std::uint8_t> stream = [] {
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> kind(0, 99);
    // The largest payload, 131069, gives a length of 131071, just under the 131072 passed to
    // TCPInPacket in BM_Reassembly.
    std::uniform_int_distribution<std::size_t> small(8, 96), medium(120, 2000), large(20000, 131069);
    const std::uint16_t textIds[] = {65, 66, 68, 69, 50165, 50176};
    const std::uint16_t recordIds[] = {26, 30, 31, 64, 67, 50175, 50181};
    std::vector<std::uint8_t> out;
    for (int i = 0; i < 4000; ++i) {
      int k = kind(rng);
      // True at 250, 750 and so on to 3750: eight large packets.
      if (i % 500 == 250) {
        AddPacket(out, 30, large(rng), rng);
      } else if (k < 72) {
        AddPacket(out, textIds[static_cast<std::size_t>(k) % std::size(textIds)], small(rng), rng);
      } else {
        AddPacket(out, recordIds[static_cast<std::size_t>(k) % std::size(recordIds)], medium(rng), rng);
      }
    }
    return out;
  }();
  return stream;
}

void BM_Reassembly(benchmark::State& state) {
  const auto& stream = MixedStream();
  // One reassembler serves all iterations: the stream ends on a packet border, so the next pass
  // starts on a fresh frame.
  game::TCPInPacket in(131072, std::make_shared<game::SessionData>());
  std::int64_t packets = 0;
  in.SetListener([&packets](game::TCPInPacket&) {
    ++packets;
    return true;
  });
  bool ok = true;
  for (auto _ : state) {
    for (std::size_t at = 0; ok && at < stream.size(); at += kChunk) {
      auto n = static_cast<int>(std::min(kChunk, stream.size() - at));
      ok = in.WriteData(stream, static_cast<int>(at), n);
    }
    benchmark::ClobberMemory();
    if (!ok) {
      state.SkipWithError("stream broke");
      break;
    }
  }
  benchmark::DoNotOptimize(packets);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}

void BM_Reassembly_Baseline(benchmark::State& state) {
  const auto& stream = MixedStream();
  std::vector<std::uint8_t> into(kChunk);
  for (auto _ : state) {
    for (std::size_t at = 0; at < stream.size(); at += kChunk) {
      std::size_t n = std::min(kChunk, stream.size() - at);
      std::memcpy(into.data(), stream.data() + at, n);
      // Each chunk overwrites the same buffer; without this the compiler could drop copies whose
      // bytes are never read.
      benchmark::ClobberMemory();
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}

}  // namespace

BENCHMARK(BM_Reassembly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reassembly_Baseline)->Unit(benchmark::kMicrosecond);
