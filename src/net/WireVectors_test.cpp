// The connection code against the hand-made vectors that the stand-in server is checked with too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/TestSupport.h"
#include "net/DataHelper.h"
#include "net/NetTestSupport.h"
#include "net/TCPInPacket.h"
#include "net/TCPOutPacket.h"
#include "net/TCPOutPacketPool.h"

namespace game {
namespace {

// Without CLIENT_TESTDATA the path is relative, so the test must run from the folder that holds
// src. If the file cannot be opened, parse throws and the test fails.
nlohmann::json Vectors() {
  const char* root = std::getenv("CLIENT_TESTDATA");
  std::ifstream in(std::string(root ? root : "src") + "/net/testdata/wire_vectors.json");
  return nlohmann::json::parse(in);
}

// An empty string gives an empty vector, which serves for packets without payload.
std::vector<std::uint8_t> Bytes(const std::string& hex) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// The hex must hold at least k.size() bytes, because the copy takes that many whatever the length;
// further bytes are ignored.
SessionData::Key KeyOf(const std::string& hex) {
  auto b = Bytes(hex);
  SessionData::Key k{};
  std::copy_n(b.begin(), k.size(), k.begin());
  return k;
}

TEST(WireVectorsTest, ClientPacketsKeysAndScrambles) {
  auto v = Vectors();
  // With a zone offset of zero, TimeStamp is Unix time less 28800, which the clock below adds
  // back: a stamp of 1000 needs a clock at 29800.
  engine::ScopedTimeZone zone("UTC0");
  for (const auto& c : v["client_packets"]) {
    // A wall clock at which the local stamp is the vector's.
    engine::ManualClock clock(engine::WallTime(std::chrono::seconds(c["stamp"].get<std::int64_t>() + 28800)));
    engine::ScopedClock scoped(clock);
    auto session = std::make_shared<SessionData>();
    // The factory reads the offset while it makes the packet, so it has to be set before that
    // call.
    session->SetCmdOffset(c["offset"].get<std::uint16_t>());
    TCPOutPacketPool pool(5, session);
    auto payload = Bytes(c["payload_hex"]);
    auto p = TCPOutPacket::MakeTCPOutPacket(pool, payload, 0, static_cast<int>(payload.size()), c["cmd"].get<std::int16_t>());
    EXPECT_EQ(DataHelper::Bytes2HexString(p->GetPacketBytes()), DataHelper::Bytes2HexString(Bytes(c["packet_hex"])))
        << c["note"];
  }
  for (const auto& k : v["keys"]) {
    SessionData s(KeyOf(k["salt_hex"]));
    EXPECT_EQ(s.GenerateEncpyptKey(k["seed"].get<std::uint16_t>()), KeyOf(k["key_hex"])) << k["note"];
  }
  for (const auto& c : v["scrambled"]) {
    SessionData s(KeyOf(c["salt_hex"]));
    // The key is derived from the vector's salt and seed and set before SortBytes runs, which
    // changes the bytes in place.
    s.SetUseKey(s.GenerateEncpyptKey(c["seed"].get<std::uint16_t>()));
    auto bytes = Bytes(c["plain_hex"]);
    s.SortBytes(bytes);
    EXPECT_EQ(DataHelper::Bytes2HexString(bytes), DataHelper::Bytes2HexString(Bytes(c["scrambled_hex"]))) << c["note"];
  }
}

TEST(WireVectorsTest, ServerPacketsAndOffsets) {
  auto v = Vectors();
  for (const auto& o : v["offsets"]) {
    auto session = std::make_shared<SessionData>();
    TCPInPacket in(131072, session);
    // The string copies its 4 bytes before the temporary vector is destroyed at the end of the
    // statement. The explicit length keeps zero bytes, which would otherwise end the text.
    auto packet = testing::ServerPacket(21, std::string(reinterpret_cast<const char*>(Bytes(o["payload_hex"]).data()), 4));
    ASSERT_TRUE(in.WriteData(packet, 0, static_cast<int>(packet.size())));
    // No listener is needed here: the reader was given this session, and the new offset is read
    // back from it.
    EXPECT_EQ(session->CmdOffset(), o["offset"].get<int>()) << o["note"];
  }
  for (const auto& c : v["server_packets"]) {
    int cmd = c["cmd"];
    if (cmd == 21 || cmd == 24) continue;  // consumed; checked above
    auto session = std::make_shared<SessionData>();
    session->SetCmdOffset(c["offset"].get<std::uint16_t>());
    TCPInPacket in(131072, session);
    // A start value of -1 shows a listener that was never called; the empty seenHex alone could
    // pass for an empty payload.
    int seenId = -1;
    std::string seenHex;
    // Id and payload are copied out during the call, so the checks after WriteData do not depend
    // on what the reader still holds.
    in.SetListener([&](TCPInPacket& p) {
      seenId = p.PacketCmdID();
      seenHex = DataHelper::Bytes2HexString(p.GetPacketBytes());
      return true;
    });
    auto packet = Bytes(c["packet_hex"]);
    // A packet that is not accepted ends the whole test, while a wrong id or payload lets the
    // remaining vectors run.
    ASSERT_TRUE(in.WriteData(packet, 0, static_cast<int>(packet.size()))) << c["note"];
    EXPECT_EQ(seenId, cmd) << c["note"];
    EXPECT_EQ(seenHex, DataHelper::Bytes2HexString(Bytes(c["payload_hex"]))) << c["note"];
  }
}

}  // namespace
}  // namespace game
