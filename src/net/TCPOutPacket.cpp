/*
 * Builds a client packet in one buffer: the factory takes a packet from the pool, sets its command
 * id, and FinalWriteData lays out header and payload. The id must be set before the write, since
 * the wire id and the check byte both come from it. Numbers in the header go out low byte first.
 */
#include "net/TCPOutPacket.h"

#include <zlib.h>

#include <chrono>
#include <cstring>

#include "engine/Clock.h"
#include "net/TCPOutPacketPool.h"

namespace game {

namespace {
void PutLE(std::uint8_t* at, std::uint32_t v, int width) {
  for (int i = 0; i < width; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
}  // namespace

std::int32_t TCPOutPacket::TimeStamp() {
  engine::WallTime now = engine::Time::UtcNow();
  std::int64_t unix = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  std::int64_t local = unix + engine::ToLocal(now).tm_gmtoff;
  return static_cast<std::int32_t>(local - 8 * 3600);
}

bool TCPOutPacket::FinalWriteData(std::span<const std::uint8_t> buffer, int offset, int count, std::uint16_t cmdOffset) {
  // The offset is tested before it is subtracted, so the unsigned difference cannot wrap: 3 bytes
  // with offset 2 leave 1, and a count of 2 fails.
  bool inRange = offset >= 0 && count >= 0 && static_cast<std::size_t>(offset) <= buffer.size() &&
                 static_cast<std::size_t>(count) <= buffer.size() - static_cast<std::size_t>(offset);
  if (!HasBytes() && (!inRange || count > kMaxPayloadSize)) refused_ = true;
  if (refused_ || HasBytes()) return false;

  bytes_.resize(static_cast<std::size_t>(count) + kHeaderSize);
  if (count > 0) std::memcpy(bytes_.data() + kHeaderSize, buffer.data() + offset, static_cast<std::size_t>(count));
  payloadSize_ = count;

  std::uint8_t* h = bytes_.data();
  // The length leaves out its own 4 bytes; id, check byte and stamp (2 + 1 + 4) make the 7.
  PutLE(h, static_cast<std::uint32_t>(count + 7), 4);
  std::uint16_t wireId = static_cast<std::uint16_t>(PacketCmdID);
  // The comparison is signed, so an id above 32767, held as a negative number, gets no offset.
  if (PacketCmdID > 100) wireId = static_cast<std::uint16_t>(wireId + cmdOffset);
  PutLE(h + 4, wireId, 2);
  PutLE(h + 7, static_cast<std::uint32_t>(TimeStamp()), 4);
  uLong crc = crc32(0L, Z_NULL, 0);
  // Stamp and payload lie side by side from byte 7, so both must be in place before this.
  crc = crc32(crc, h + 7, static_cast<uInt>(4 + count));
  h[6] = SessionData::CheckByte(PacketCmdID, static_cast<std::uint32_t>(crc));
  return true;
}

std::shared_ptr<TCPOutPacket> TCPOutPacket::MakeTCPOutPacket(TCPOutPacketPool& pool, std::string_view text, std::int16_t cmd) {
  auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  // The cap keeps the cast positive and still above kMaxPayloadSize, so an oversized text is
  // refused.
  return MakeTCPOutPacket(pool, bytes, 0, static_cast<int>(std::min<std::size_t>(text.size(), INT32_MAX)), cmd);
}

std::shared_ptr<TCPOutPacket> TCPOutPacket::MakeTCPOutPacket(TCPOutPacketPool& pool, std::span<const std::uint8_t> bytes,
                                                             int offset, int length, std::int16_t cmd) {
  auto packet = pool.Pop();
  packet->PacketCmdID = cmd;
  packet->FinalWriteData(bytes, offset, length, pool.Session().CmdOffset());
  return packet;
}

}  // namespace game
