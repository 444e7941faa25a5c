#include "shell/RBResourceCrypto.h"

#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Utf8.h"
#include "net/DataHelper.h"
#include "shell/MD5Helper.h"

namespace game {

namespace {

static_assert(std::endian::native == std::endian::little, "the swap masks assume little-endian words");

const std::vector<std::uint8_t>& CheckedKey() {
  if (RBResourceCrypto::KeyBytesArray.size() != RBResourceCrypto::kKeyBytes)
    throw std::logic_error("resource key: no key set (SetKey with 256 hexadecimal digits first)");
  return RBResourceCrypto::KeyBytesArray;
}

// Exchanges the bytes at every other offset (odd ones when `odd`) of [a, a + n) and [b, b + n),
// eight at a time through masks, the rest one by one. The ranges must not overlap.
void SwapAlternate(std::uint8_t* a, std::uint8_t* b, std::size_t n, bool odd) {
  // Little-endian words: byte k of the word is the byte at offset k.
  const std::uint64_t mask = odd ? 0xFF00FF00FF00FF00ull : 0x00FF00FF00FF00FFull;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    std::uint64_t nx = (x & ~mask) | (y & mask), ny = (y & ~mask) | (x & mask);
    std::memcpy(a + i, &nx, 8);
    std::memcpy(b + i, &ny, 8);
  }
  for (i += odd ? 1 : 0; i < n; i += 2) std::swap(a[i], b[i]);
}

// Both swaps exchange disjoint pairs, so each is its own inverse.
void FirstSwap(std::uint8_t* body, std::size_t q) {
  // Odd i < q: body[i] with body[q + i].
  SwapAlternate(body, body + q, q, true);
}

void SecondSwap(std::uint8_t* body, std::size_t b, std::size_t q) {
  if (b <= 3 * q) return;
  // Even i < b - 3q: body[2q + i] with body[3q + i]; b - 3q never exceeds q.
  SwapAlternate(body + 2 * q, body + 3 * q, b - 3 * q, false);
}

void KeyMix(std::uint8_t* body, std::size_t b, const std::uint8_t* key) {
  std::size_t i = 0;
  // Whole key lengths first: a fixed inner count the compiler turns into wide operations.
  for (; i + RBResourceCrypto::kKeyBytes <= b; i += RBResourceCrypto::kKeyBytes) {
    for (std::size_t k = 0; k < RBResourceCrypto::kKeyBytes; ++k) body[i + k] ^= key[k];
  }
  for (std::size_t k = 0; i < b; ++i, ++k) body[i] ^= key[k];
}

}  // namespace

void RBResourceCrypto::SetKey(std::string_view hexText) {
  if (hexText.size() != 2 * kKeyBytes)
    throw std::invalid_argument("resource key: expected exactly " + std::to_string(2 * kKeyBytes) +
                                " hexadecimal digits, got " + std::to_string(hexText.size()) + " characters");
  auto bytes = DataHelper::HexStringToBytes(hexText);
  if (!bytes) throw std::invalid_argument("resource key: not made of hexadecimal digits");
  Key = std::string(hexText);
  KeyBytesArray = std::move(*bytes);
}

void RBResourceCrypto::Reset() {
  Key.clear();
  KeyBytesArray.clear();
}

std::span<std::uint8_t> RBResourceCrypto::Decrypt(std::span<std::uint8_t> block) {
  if (block.size() <= kHeaderBytes) return block;
  const auto& key = CheckedKey();
  std::uint8_t* body = block.data() + kHeaderBytes;
  std::size_t b = block.size() - kHeaderBytes, q = (b + 3) / 4;
  FirstSwap(body, q);
  SecondSwap(body, b, q);
  KeyMix(body, b, key.data());
  return block;
}

std::span<std::uint8_t> RBResourceCrypto::Encrypt(std::span<std::uint8_t> block) {
  if (block.size() <= kHeaderBytes) return block;
  const auto& key = CheckedKey();
  std::uint8_t* body = block.data() + kHeaderBytes;
  std::size_t b = block.size() - kHeaderBytes, q = (b + 3) / 4;
  KeyMix(body, b, key.data());
  SecondSwap(body, b, q);
  FirstSwap(body, q);
  return block;
}

std::string RBResourceCrypto::MakeMD5Hash(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    std::optional<char32_t> c = engine::utf8::Next(text, at);
    // A character beyond ASCII is one '?', and so is each byte that is not UTF-8.
    ascii.push_back(c && *c < 0x80 ? text[start] : '?');
    if (!c) at = start + 1;
  }
  return MD5Helper::get_md5_string(ascii);
}

}  // namespace game
