#include "shell/RBResourceCrypto.h"

#include <stdexcept>

namespace game {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void RBResourceCrypto::SetKey(std::string_view hexText) {
  if (hexText.size() % 2 != 0) throw std::invalid_argument("resource key: odd number of hexadecimal digits");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(hexText.size() / 2);
  for (std::size_t p = 0; p < hexText.size(); p += 2) {
    int hi = HexDigit(hexText[p]), lo = HexDigit(hexText[p + 1]);
    if (hi < 0 || lo < 0) throw std::invalid_argument("resource key: not a hexadecimal digit");
    bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  Key = std::string(hexText);
  KeyBytesArray = std::move(bytes);
}

void RBResourceCrypto::Reset() {
  Key.clear();
  KeyBytesArray.clear();
}

}  // namespace game
