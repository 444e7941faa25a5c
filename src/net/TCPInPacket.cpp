#include "net/TCPInPacket.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace game {

namespace {
std::uint32_t GetLE(const std::uint8_t* at, int width) {
  std::uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}
}  // namespace

TCPInPacket::TCPInPacket(int bufferSize, std::shared_ptr<SessionData> session)
    : buffer_(static_cast<std::size_t>(std::max(bufferSize, kMaxLength - 2))), session_(std::move(session)) {}

void TCPInPacket::SetListener(Listener listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

bool TCPInPacket::Broken() const {
  std::lock_guard lock(mutex_);
  return broken_;
}

void TCPInPacket::ClearPacket() {
  headerCount_ = 0;
  readingBody_ = false;
  cmdId_ = 0;
  dataSize_ = 0;
  payloadCount_ = 0;
}

void TCPInPacket::Reset() {
  std::lock_guard lock(mutex_);
  ClearPacket();
  broken_ = false;
}

void TCPInPacket::Break(const std::string& why) {
  broken_ = true;
  engine::Log::Error("game connection stream broken: " + why + "; the rest of the stream is refused");
}

bool TCPInPacket::WriteData(std::span<const std::uint8_t> buffer, int offset, int count) {
  std::lock_guard lock(mutex_);
  if (broken_) return false;
  if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) > buffer.size() ||
      static_cast<std::size_t>(count) > buffer.size() - static_cast<std::size_t>(offset)) {
    engine::Log::Error("game connection: a chunk of " + std::to_string(count) + " bytes at " + std::to_string(offset) +
                       " lies outside its buffer of " + std::to_string(buffer.size()));
    return false;
  }
  const std::uint8_t* at = buffer.data() + offset;
  int left = count;
  while (left > 0) {
    if (!readingBody_) {
      int take = std::min(left, kHeaderSize - headerCount_);
      std::memcpy(header_ + headerCount_, at, static_cast<std::size_t>(take));
      headerCount_ += take;
      at += take;
      left -= take;
      if (headerCount_ < kHeaderSize) return true;
      auto length = static_cast<std::int32_t>(GetLE(header_, 4));
      if (length < kMinLength || length > kMaxLength) {
        Break("length " + std::to_string(length) + " is outside 2.." + std::to_string(kMaxLength));
        return false;
      }
      cmdId_ = static_cast<int>(GetLE(header_ + 4, 2));
      dataSize_ = length - 2;
      payloadCount_ = 0;
      readingBody_ = true;
    }
    int take = std::min(left, dataSize_ - payloadCount_);
    if (take > 0) std::memcpy(buffer_.data() + payloadCount_, at, static_cast<std::size_t>(take));
    payloadCount_ += take;
    at += take;
    left -= take;
    if (payloadCount_ < dataSize_) return true;
    if (!Complete()) return false;
  }
  return true;
}

bool TCPInPacket::Complete() {
  if (cmdId_ > 100) cmdId_ = static_cast<std::uint16_t>(cmdId_ - session_->CmdOffset());
  bool keepGoing = true;
  if (cmdId_ == SessionData::OffsetChgCmdId) {
    if (dataSize_ < 4) {
      Break("command offset payload of " + std::to_string(dataSize_) + " bytes");
      return false;
    }
    std::uint32_t v = GetLE(buffer_.data(), 4);
    session_->SetCmdOffset(SessionData::GenerateOffsetKey(v >> 16, v));
  } else if (cmdId_ == SessionData::GenerateKeyCmdId) {
    if (dataSize_ < 2) {
      Break("scramble key payload of " + std::to_string(dataSize_) + " bytes");
      return false;
    }
    auto seed = static_cast<std::uint16_t>(GetLE(buffer_.data(), 2));
    session_->SetUseKey(session_->GenerateEncpyptKey(seed));
  } else if (listener_) {
    // A copy: a listener that replaces itself must not destroy the closure that is running.
    Listener listener = listener_;
    keepGoing = listener(*this);
  }
  ClearPacket();
  return keepGoing;
}

}  // namespace game
