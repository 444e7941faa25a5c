/*
 * Holds the command offset and scramble key of a connection and does the arithmetic behind them.
 * The offset is atomic and the key sits behind a mutex, so one thread can replace them while
 * another sends.
 */
#include "net/SessionData.h"

#include <algorithm>
#include <string>

#include "engine/Settings.h"
#include "net/DataHelper.h"

namespace game {

SessionData::SessionData(Key salt) : salt_(salt) {}

void SessionData::Reset() {
  cmdOffset_.store(0);
  ClearKey();
}

void SessionData::ClearKey() {
  std::lock_guard lock(keyMutex_);
  key_.fill(0);
}

std::uint16_t SessionData::GenerateOffsetKey(std::uint32_t high, std::uint32_t low) {
  // Only the low 16 bits of the XOR are kept: 0x1234 and 0x5678 give 0x444C.
  return static_cast<std::uint16_t>((high ^ low) & 0xFFFF);
}

SessionData::Key SessionData::GenerateEncpyptKey(std::uint16_t seed) const {
  Key key{};
  std::uint32_t state = seed;
  for (std::size_t j = 0; j < key.size(); ++j) {
    // Unsigned 32-bit arithmetic wraps on overflow, and the sequence depends on that. Each step
    // yields one key byte, from bits 16 to 23.
    state = state * 1103515245u + 12345u;
    key[j] = static_cast<std::uint8_t>(((state >> 16) & 0xFF) ^ salt_[j]);
  }
  return key;
}

void SessionData::SetUseKey(const Key& key) {
  std::lock_guard lock(keyMutex_);
  key_ = key;
}

SessionData::Key SessionData::CurrentKey() const {
  std::lock_guard lock(keyMutex_);
  return key_;
}

void SessionData::SortBytes(std::span<std::uint8_t> packet) const {
  // One copy serves the whole packet, so a key change midway cannot split it between two keys.
  Key key = CurrentKey();
  for (std::size_t i = 0; i < packet.size(); ++i) packet[i] ^= key[i % key.size()];
}

std::uint8_t SessionData::CheckByte(std::int16_t cmd, std::uint32_t crc) {
  auto u = static_cast<std::uint16_t>(cmd);
  return static_cast<std::uint8_t>((crc ^ (crc >> 8) ^ (crc >> 16) ^ (crc >> 24) ^ u ^ (u >> 8)) & 0xFF);
}

SessionData::Key SessionData::DefaultSalt() { return {0x1A, 0x67, 0xC8, 0x11, 0x42, 0x13, 0x5D, 0x68}; }

SessionData::Key SessionData::SaltFromSettings() {
  auto& settings = engine::Settings::Instance();
  // Only a missing entry falls back to the default; a malformed one throws.
  if (!settings.Has("wireScrambleSalt")) return DefaultSalt();
  std::string hex = settings.GetString("wireScrambleSalt");
  auto bytes = DataHelper::HexStringToBytes(hex);
  Key salt{};
  if (!bytes || bytes->size() != salt.size())
    throw engine::SettingsError("settings: key \"wireScrambleSalt\" must hold 16 hexadecimal digits");
  std::copy(bytes->begin(), bytes->end(), salt.begin());
  return salt;
}

}  // namespace game
