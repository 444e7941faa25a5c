#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace game {

class TCPOutPacketPool;

// One packet to the server: an 11-byte header and the payload (docs/wire.md).
class TCPOutPacket {
 public:
  static constexpr int kHeaderSize = 11;
  static constexpr int kMaxPacketSize = 131071;
  static constexpr int kMaxPayloadSize = kMaxPacketSize - kHeaderSize;

  // Takes a packet from the pool and writes the text (UTF-8) or the byte range into it. The packet
  // is returned whether or not the write succeeded; one that was refused has no bytes and Refused().
  static std::shared_ptr<TCPOutPacket> MakeTCPOutPacket(TCPOutPacketPool& pool, std::string_view text, std::int16_t cmd);
  static std::shared_ptr<TCPOutPacket> MakeTCPOutPacket(TCPOutPacketPool& pool, std::span<const std::uint8_t> bytes,
                                                        int offset, int length, std::int16_t cmd);

  // Writes header and payload, with the command offset given (the connection's, when the packet is
  // made). Refuses (false, nothing written, marked refused) a payload that is too large, a range
  // outside the buffer, or a second write.
  bool FinalWriteData(std::span<const std::uint8_t> buffer, int offset, int count, std::uint16_t cmdOffset);

  std::int16_t PacketCmdID = 0;
  std::any Tag;

  // Empty until written.
  std::span<const std::uint8_t> GetPacketBytes() const { return bytes_; }
  std::span<std::uint8_t> MutablePacketBytes() { return bytes_; }
  bool HasBytes() const { return !bytes_.empty(); }
  bool Refused() const { return refused_; }
  int PacketDataSize() const { return payloadSize_ + kHeaderSize; }
  void Dispose() { Tag.reset(); }

  // Seconds from 1970-01-01 08:00:00 to the local date and time now.
  static std::int32_t TimeStamp();

 private:
  std::vector<std::uint8_t> bytes_;
  int payloadSize_ = 0;
  bool refused_ = false;
};

}  // namespace game
