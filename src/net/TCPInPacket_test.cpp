#include "net/TCPInPacket.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "net/NetTestSupport.h"

namespace game {
namespace {

using testing::ServerPacket;

struct Dispatched {
  int id;
  std::string payload;
  bool operator==(const Dispatched&) const = default;
};

struct InPacketTest : ::testing::Test {
  InPacketTest() {
    engine::Log::SetEcho(false);
    in.SetListener([this](TCPInPacket& p) {
      auto b = p.GetPacketBytes();
      seen.push_back({p.PacketCmdID(), std::string(b.begin(), b.end())});
      return true;
    });
  }
  ~InPacketTest() override { engine::Log::SetEcho(true); }
  std::shared_ptr<SessionData> session = std::make_shared<SessionData>();
  TCPInPacket in{131072, session};
  std::vector<Dispatched> seen;
};

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(InPacketTest, TheSameStreamWhateverTheChunking) {
  std::string big(131069, 'z');  // the largest payload
  auto stream = Concat({ServerPacket(30, "abc"), ServerPacket(101, ""), ServerPacket(50078, big), ServerPacket(65, "x:y")});
  std::vector<Dispatched> expected{{30, "abc"}, {101, ""}, {50078, big}, {65, "x:y"}};
  // One chunk; cut at every boundary in the first 40 bytes; then chunks of 6,144 as the socket reads.
  ASSERT_TRUE(in.WriteData(stream, 0, static_cast<int>(stream.size())));
  EXPECT_EQ(seen, expected);
  for (int cut = 1; cut < 40; ++cut) {
    seen.clear();
    ASSERT_TRUE(in.WriteData(stream, 0, cut));
    ASSERT_TRUE(in.WriteData(stream, cut, static_cast<int>(stream.size()) - cut));
    EXPECT_EQ(seen, expected) << cut;
  }
  seen.clear();
  for (std::size_t at = 0; at < stream.size(); at += 6144)
    ASSERT_TRUE(in.WriteData(stream, static_cast<int>(at), static_cast<int>(std::min<std::size_t>(6144, stream.size() - at))));
  EXPECT_EQ(seen, expected);
  seen.clear();
  auto small = Concat({ServerPacket(30, "ab"), ServerPacket(31, "c")});
  for (std::size_t i = 0; i < small.size(); ++i) ASSERT_TRUE(in.WriteData(small, static_cast<int>(i), 1));
  EXPECT_EQ(seen, (std::vector<Dispatched>{{30, "ab"}, {31, "c"}}));
}

TEST_F(InPacketTest, SessionCommandsAreConsumedAndSetTheOffsetAndKey) {
  // v = 0x00010002: offset (1 ^ 2) = 3.
  auto stream = Concat({ServerPacket(21, std::string("\x02\x00\x01\x00", 4)), ServerPacket(101, "a"),
                        ServerPacket(104, "b"), ServerPacket(24, std::string("\x01\x00", 2)), ServerPacket(100, "c"),
                        ServerPacket(50003, "d")});
  ASSERT_TRUE(in.WriteData(stream, 0, static_cast<int>(stream.size())));
  EXPECT_EQ(session->CmdOffset(), 3);
  EXPECT_EQ(session->CurrentKey(), session->GenerateEncpyptKey(1));
  // 101 - 3 = 98 and 104 - 3 = 101; 100 carries no offset; 50003 - 3 = 50000.
  EXPECT_EQ(seen, (std::vector<Dispatched>{{98, "a"}, {101, "b"}, {100, "c"}, {50000, "d"}}));
}

TEST_F(InPacketTest, ABadLengthOrShortSessionPayloadBreaksTheStream) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bad;
  } cases[] = {
      {"length 1", {1, 0, 0, 0, 30, 0}},
      {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 30, 0}},
      {"length 131072", {0x00, 0x00, 0x02, 0x00, 30, 0}},
      {"short offset", ServerPacket(21, "abc")},
      {"short key", ServerPacket(24, "a")},
  };
  for (const auto& c : cases) {
    in.Reset();
    seen.clear();
    auto stream = Concat({ServerPacket(30, "ok"), c.bad, ServerPacket(31, "never")});
    EXPECT_FALSE(in.WriteData(stream, 0, static_cast<int>(stream.size()))) << c.what;
    EXPECT_TRUE(in.Broken()) << c.what;
    auto later = ServerPacket(32, "later");
    EXPECT_FALSE(in.WriteData(later, 0, static_cast<int>(later.size()))) << c.what;
    EXPECT_EQ(seen, (std::vector<Dispatched>{{30, "ok"}})) << c.what;
  }
  // The smallest length is a packet with an empty payload.
  in.Reset();
  seen.clear();
  auto empty = ServerPacket(30, "");
  EXPECT_TRUE(in.WriteData(empty, 0, static_cast<int>(empty.size())));
  EXPECT_EQ(seen, (std::vector<Dispatched>{{30, ""}}));
}

TEST_F(InPacketTest, AChunkOutsideItsBufferIsRefusedWithoutCopying) {
  std::vector<std::uint8_t> buffer(10, 0);
  EXPECT_FALSE(in.WriteData(buffer, 5, 6));
  EXPECT_FALSE(in.WriteData(buffer, -1, 2));
  EXPECT_FALSE(in.Broken());
}

TEST_F(InPacketTest, AListenerThatRefusesStopsTheChunk) {
  in.SetListener([this](TCPInPacket& p) {
    seen.push_back({p.PacketCmdID(), ""});
    return false;
  });
  auto stream = Concat({ServerPacket(30, ""), ServerPacket(31, "")});
  EXPECT_FALSE(in.WriteData(stream, 0, static_cast<int>(stream.size())));
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(InPacketTest, AListenerThatReplacesItselfFinishesItsPacketAndTheNextGoesToTheNewOne) {
  // Captures that live on the heap, read after the replacement.
  std::string tag(64, 'a');
  in.SetListener([this, tag](TCPInPacket& p) {
    in.SetListener([this](TCPInPacket& q) {
      seen.push_back({q.PacketCmdID(), "second"});
      return true;
    });
    seen.push_back({p.PacketCmdID(), tag});
    return true;
  });
  auto stream = Concat({ServerPacket(30, ""), ServerPacket(31, "")});
  EXPECT_TRUE(in.WriteData(stream, 0, static_cast<int>(stream.size())));
  EXPECT_EQ(seen, (std::vector<Dispatched>{{30, tag}, {31, "second"}}));
}

}  // namespace
}  // namespace game
