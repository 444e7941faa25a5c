/*
 * Compares finished packets with hex worked out by hand, then tries the size limit, bad ranges and
 * a second write. The fixture fixes time zone and clock, so the stamp bytes are 3670e665 in every
 * expected packet. Test and pool share one session, which is how an offset set by the test reaches
 * the next packet made.
 */
#include "net/TCPOutPacket.h"

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/TestSupport.h"
#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "net/TCPOutPacketPool.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// As the packet keeps it: ids above 32767 wrap.
constexpr std::int16_t PacketId(TCPGameServerCmds cmd) { return static_cast<std::int16_t>(CmdId(cmd)); }

// Two digits make one byte; a single digit left at the end is dropped.
std::vector<std::uint8_t> Hex(std::string_view hex) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Member order matters: scoped is built from clock and pool from session, so each source is
// declared first and destroyed last.
struct OutPacketTest : ::testing::Test {
  engine::ScopedTimeZone zone{"ICT-7"};
  // 2024-03-05 09:07:02 local: the stamp is 1709604422 + 25200 - 28800 = 0x65E67036.
  engine::ManualClock clock{engine::WallTime(std::chrono::seconds(1709604422))};
  engine::ScopedClock scoped{clock};
  std::shared_ptr<SessionData> session = std::make_shared<SessionData>();
  TCPOutPacketPool pool{5, session};
};

TEST_F(OutPacketTest, HeadersMatchBytesWorkedOutByHand) {
  // Length, id on the wire, check byte, stamp, payload; CRC-32 of stamp and payload folded with the
  // sender's id as docs/wire.md says.
  struct Case {
    std::int16_t cmd;
    std::uint16_t offset;
    std::string payload;
    const char* packet;
  } cases[] = {
      {PacketId(CMD_SPR_CLIENTHEART), 5, "", "070000001700d63670e665"},  // 23, below 101: no offset
      {PacketId(CMD_SPR_USEGOODS), 5, "1:2", "0a000000a500683670e665313a32"},  // 160 + 5; the check byte uses 160
      {PacketId(CMD_ROLE_LIST), 0, "", "070000006500a43670e665"},
      {PacketId(CMD_RB_GM_COMMAND), 7, "x", "0800000050c3353670e66578"},  // 50000 is -15536 signed: no offset
      {PacketId(CMD_LOGIN_ON), 9, "ab", "090000006400743670e6656162"},
      {32767, 1, "", "070000000080413670e665"},  // no command; the sum keeps its low 16 bits
  };
  // The login case sits on the limit: id 100 gets no offset, so 9 is ignored and the id bytes are
  // 6400. In the last case 32767 + 1 = 0x8000 goes out as 0080.
  for (const auto& c : cases) {
    session->SetCmdOffset(c.offset);
    auto p = TCPOutPacket::MakeTCPOutPacket(pool, c.payload, c.cmd);
    auto bytes = p->GetPacketBytes();
    // Both sides pass through Bytes2HexString, so the letter case of the expected text does not
    // matter.
    EXPECT_EQ(DataHelper::Bytes2HexString(bytes), DataHelper::Bytes2HexString(Hex(c.packet))) << c.cmd;
    EXPECT_EQ(p->PacketDataSize(), static_cast<int>(11 + c.payload.size()));
    // The offset goes only into the wire bytes; the packet keeps the sender's id.
    EXPECT_EQ(p->PacketCmdID, c.cmd);
  }
}

TEST_F(OutPacketTest, SizeBoundsRangesAndSecondWritesAreRefused) {
  // One byte over the limit of 131060; the first packet leaves that byte out and just fits.
  std::vector<std::uint8_t> big(TCPOutPacket::kMaxPayloadSize + 1, 'a');
  auto largest = TCPOutPacket::MakeTCPOutPacket(pool, std::span(big).first(big.size() - 1), 0,
                                                TCPOutPacket::kMaxPayloadSize, 200);
  ASSERT_TRUE(largest->HasBytes());
  EXPECT_EQ(largest->PacketDataSize(), 131071);
  EXPECT_EQ(DataHelper::Bytes2HexString(largest->GetPacketBytes().first(4)), "FBFF0100");  // 131067

  auto tooBig = TCPOutPacket::MakeTCPOutPacket(pool, big, 0, static_cast<int>(big.size()), 200);
  EXPECT_FALSE(tooBig->HasBytes());
  EXPECT_TRUE(tooBig->Refused());

  std::vector<std::uint8_t> small{1, 2, 3};
  // In turn: a negative offset, a count past the end, one byte too many from offset 2, an offset
  // beyond the end even with nothing to copy, and a negative count.
  for (auto [offset, count] : {std::pair{-1, 1}, {0, 4}, {2, 2}, {4, 0}, {0, -1}}) {
    auto p = TCPOutPacket::MakeTCPOutPacket(pool, small, offset, count, 200);
    EXPECT_TRUE(p->Refused()) << offset << "," << count;
    EXPECT_FALSE(p->HasBytes());
  }
  auto once = TCPOutPacket::MakeTCPOutPacket(pool, small, 1, 2, 200);
  ASSERT_TRUE(once->HasBytes());
  // The range is valid here, so the refusal comes only from the bytes already present; the size
  // stays 11 + 2.
  EXPECT_FALSE(once->FinalWriteData(small, 0, 3, 0));
  EXPECT_EQ(once->PacketDataSize(), 13);
}

}  // namespace
}  // namespace game
