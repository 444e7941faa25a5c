#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>

#include "net/TCPGameServerCmds.h"

namespace game {

// The protocol session of one connection: the command offset (set by command 21) and the scramble
// key (set by command 24). The socket thread writes them, senders read them; both start cleared
// when the connection is made. The routines are the ones written down in docs/wire.md.
class SessionData {
 public:
  static constexpr std::int16_t OffsetChgCmdId = CmdId(TCPGameServerCmds::CMD_NTF_CMD_BASE_ID);
  static constexpr std::int16_t GenerateKeyCmdId = CmdId(TCPGameServerCmds::CMD_NTF_CMD_GENERATE_KEY);
  using Key = std::array<std::uint8_t, 8>;

  // The salt from the settings file ("wireScrambleSalt").
  explicit SessionData(Key salt = DefaultSalt());

  std::uint16_t CmdOffset() const { return cmdOffset_.load(); }
  void SetCmdOffset(std::uint16_t offset) { cmdOffset_.store(offset); }

  // At connect: offset 0, no key.
  void Reset();
  void ClearKey();
  // Command 21: the new offset from the high and low halves of the payload's first 32 bits.
  static std::uint16_t GenerateOffsetKey(std::uint32_t high, std::uint32_t low);
  // Command 24: the key of a seed.
  Key GenerateEncpyptKey(std::uint16_t seed) const;
  void SetUseKey(const Key& key);
  Key CurrentKey() const;
  // Scrambles a whole outgoing packet in place.
  void SortBytes(std::span<std::uint8_t> packet) const;

  // The check byte of an outgoing header: the sender's id (before the offset) and the CRC-32 of
  // the time stamp and payload.
  static std::uint8_t CheckByte(std::int16_t cmd, std::uint32_t crc);

  static Key DefaultSalt();
  // The salt of the settings file, or the default when no settings are loaded.
  static Key SaltFromSettings();

 private:
  std::atomic<std::uint16_t> cmdOffset_{0};
  Key salt_;
  mutable std::mutex keyMutex_;
  Key key_{};
};

}  // namespace game
