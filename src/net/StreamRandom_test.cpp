// Seeded random streams, whole and damaged, in random chunkings through the reassembler, the
// first dispatch and the record decoders.
#include <gtest/gtest.h>

#include <random>

#include "engine/Log.h"
#include "net/CommandTable.h"
#include "net/DataHelper.h"
#include "net/NetTestSupport.h"
#include "net/TCPCmdHandler.h"
#include "net/TCPInPacket.h"
#include "net/proto/CodecRecords.pb.h"

namespace game {
namespace {

// The listener captures this, so a Pipeline must stay where it was built. session is declared
// ahead of in because in is constructed from it.
struct Pipeline {
  explicit Pipeline(std::shared_ptr<SessionData> s) : session(std::move(s)), in(131072, session) {
    in.SetListener([this](TCPInPacket& p) {
      return TCPCmdHandler::ProcessServerCmd(target, p.PacketCmdID(), p.GetPacketBytes());
    });
  }
  // Feeds the stream in random chunks; decodes every binary payload as a record.
  void Feed(const std::vector<std::uint8_t>& stream, std::mt19937& rng) {
    std::size_t at = 0;
    while (at < stream.size()) {
      // The draw gives 1 to 7000, so n is never 0 and the loop always moves on. With 5 bytes left
      // and a draw of 7000, n is 5.
      std::size_t n = std::min<std::size_t>(stream.size() - at, 1 + rng() % 7000);
      // A refusal ends the feeding, but events raised before it stay in target and are still
      // decoded below.
      if (!in.WriteData(stream, static_cast<int>(at), static_cast<int>(n))) break;
      at += n;
    }
    for (auto& e : target.events) {
      try {
        // The decoded object is thrown away; the point is that damaged bytes may end only in
        // DecodeError. Another exception type would leave Feed and fail the test.
        DataHelper::BytesToObject<SCModGoods>(e.bytesData, 0, static_cast<int>(e.bytesData.size()));
      } catch (const DecodeError&) {
        ++decodeErrors;
      }
    }
  }
  std::shared_ptr<SessionData> session;
  TCPInPacket in;
  testing::RecordingTarget target;
  int decodeErrors = 0;
};

std::vector<std::uint8_t> RandomStream(std::mt19937& rng, std::vector<int>* ids) {
  auto table = CommandTable();
  std::vector<std::uint8_t> stream;
  int packets = 1 + static_cast<int>(rng() % 40);
  for (int i = 0; i < packets; ++i) {
    const CommandInfo& c = table[rng() % table.size()];
    // Skipped draws still count towards packets, so a stream can hold fewer packets than drawn, or
    // none at all.
    if (c.received == PayloadKind::Session) continue;
    std::string payload;
    if (rng() % 3 == 0) {
      SCModGoods g;
      // The cast keeps all 32 drawn bits, so about half of the ids are negative. Counts run from
      // -50 to 49.
      g.set_id(static_cast<int>(rng()));
      g.set_count(static_cast<int>(rng() % 100) - 50);
      auto bytes = DataHelper::ObjectToBytes(g);
      payload.assign(bytes.begin(), bytes.end());
    } else {
      // About one payload in ten may reach 19999 bytes, the others at most 59. With chunks of at
      // most 7000 bytes, a 19999-byte payload needs three or more writes.
      std::size_t n = rng() % (rng() % 10 == 0 ? 20000 : 60);
      for (std::size_t k = 0; k < n; ++k) payload.push_back(static_cast<char>(rng() % 4 == 0 ? ':' : 'a' + rng() % 26));
    }
    auto p = testing::ServerPacket(static_cast<std::uint16_t>(c.id), payload);
    stream.insert(stream.end(), p.begin(), p.end());
    // A PayloadKind::None packet goes into the stream but not into ids, so ids is an upper bound
    // for the events to expect.
    if (ids && c.received != PayloadKind::None) ids->push_back(c.id);
  }
  return stream;
}

TEST(StreamRandomTest, WholeStreamsComeOutTheSameWhateverTheChunking) {
  engine::Log::SetEcho(false);
  std::mt19937 rng(20261231);
  for (int round = 0; round < 300; ++round) {
    std::vector<int> ids;
    auto stream = RandomStream(rng, &ids);
    Pipeline once(std::make_shared<SessionData>());
    once.in.WriteData(stream, 0, static_cast<int>(stream.size()));
    Pipeline chunked(std::make_shared<SessionData>());
    chunked.Feed(stream, rng);
    // This has to be an ASSERT: the loop below indexes the chunked events by the size of the other
    // list.
    ASSERT_EQ(chunked.target.events.size(), once.target.events.size()) << round;
    for (std::size_t i = 0; i < once.target.events.size(); ++i) {
      EXPECT_EQ(chunked.target.events[i].CmdID, once.target.events[i].CmdID);
      EXPECT_EQ(chunked.target.events[i].fields, once.target.events[i].fields);
      EXPECT_EQ(chunked.target.events[i].bytesData, once.target.events[i].bytesData);
    }
    // Line replies with fewer than two fields are dropped; every other known id arrives.
    EXPECT_LE(once.target.events.size(), ids.size());
  }
  engine::Log::SetEcho(true);
}

TEST(StreamRandomTest, DamagedStreamsNeverCrashOrReadPastTheirBytes) {
  engine::Log::SetEcho(false);
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    auto stream = RandomStream(rng, nullptr);
    // The damage below takes draws modulo stream.size(), which would divide by zero on an empty
    // stream.
    if (stream.empty()) continue;
    switch (rng() % 4) {
      case 0:  // flip a few bytes
        // The limit is drawn again before each pass, so at most 8 flips happen and at least one
        // does. The mask is 1 to 255, never 0, so a flip always changes its byte.
        for (int k = 0; k < 1 + static_cast<int>(rng() % 8); ++k) stream[rng() % stream.size()] ^= static_cast<std::uint8_t>(1 + rng() % 255);
        break;
      case 1:  // cut it short
        // The new size is 0 to size - 1, so at least one byte is lost.
        stream.resize(rng() % stream.size());
        break;
      case 2:  // garbage in the middle
        // One extra byte moves all the bytes after it by one place, so later packets no longer
        // start where the reassembler would look for them.
        stream.insert(stream.begin() + static_cast<long>(rng() % stream.size()), static_cast<std::uint8_t>(rng()));
        break;
      case 3: {  // session commands with short payloads, or zlib headers on random bytes
        auto bad = testing::ServerPacket(rng() % 2 ? 21 : 24, std::string(rng() % 4, 'x'));
        stream.insert(stream.begin(), bad.begin(), bad.end());
        auto zipped = testing::ServerPacket(30, std::string("\x78\x9c") + std::string(rng() % 40, 'z'));
        stream.insert(stream.end(), zipped.begin(), zipped.end());
        break;
      }
    }
    Pipeline p(std::make_shared<SessionData>());
    p.Feed(stream, rng);
    for (const auto& e : p.target.events) EXPECT_EQ(e.NetSocketType, NetSocketTypes::SOCKT_CMD);
  }
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace game
