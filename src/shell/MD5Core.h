#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace game {

// MD5 digests (RFC 1321) of bytes or of text.
class MD5Core {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  static Digest GetHash(std::span<const std::uint8_t> input);
  // A null pointer with a non-zero size is refused with std::invalid_argument.
  static Digest GetHash(const std::uint8_t* input, std::size_t size);
  // The text's UTF-8 bytes.
  static Digest GetHash(std::string_view input);
  // Only "UTF-8" is supported; a null or any other encoding is refused with std::invalid_argument.
  static Digest GetHash(std::string_view input, const char* encoding);
  // A file's bytes, read in blocks; nothing when it cannot be read.
  static std::optional<Digest> GetFileHash(const std::filesystem::path& file);
};

}  // namespace game
