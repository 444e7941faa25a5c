#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "net/SessionData.h"

namespace game {

// Cuts the byte stream from the server into packets (docs/wire.md), applies the two session
// commands itself and hands every other packet to its listener. A length outside its bounds, or a
// short payload for a session command, breaks the stream: one log line, and every later byte is
// refused until Reset. Every operation holds the object's lock.
class TCPInPacket {
 public:
  static constexpr int kHeaderSize = 6;
  static constexpr int kMinLength = 2;
  static constexpr int kMaxLength = 131071;

  using Listener = std::function<bool(TCPInPacket&)>;

  TCPInPacket(int bufferSize, std::shared_ptr<SessionData> session);

  // False when the stream is broken (now or before) or the listener refused a packet.
  bool WriteData(std::span<const std::uint8_t> buffer, int offset, int count);
  void Reset();
  bool Broken() const;

  void SetListener(Listener listener);
  // While the listener runs: the current packet's id (offset removed) and payload.
  int PacketCmdID() const { return cmdId_; }
  int PacketDataSize() const { return dataSize_; }
  std::span<const std::uint8_t> GetPacketBytes() const {
    return std::span(buffer_).first(static_cast<std::size_t>(dataSize_));
  }
  SessionData& Session() { return *session_; }

 private:
  bool Complete();
  void Break(const std::string& why);
  void ClearPacket();

  mutable std::recursive_mutex mutex_;
  std::vector<std::uint8_t> buffer_;
  std::uint8_t header_[kHeaderSize] = {};
  int headerCount_ = 0;
  bool readingBody_ = false;
  int cmdId_ = 0;
  int dataSize_ = 0;
  int payloadCount_ = 0;
  bool broken_ = false;
  Listener listener_;
  std::shared_ptr<SessionData> session_;
};

}  // namespace game
