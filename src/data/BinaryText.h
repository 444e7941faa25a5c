#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text fields of the binary action and sound tables: one length byte n, then n bytes, each
// one character of the character table (docs/wire.md). The client decodes them; the pack tool
// encodes them. Both directions live here so the two cannot drift apart.
namespace game::BinaryText {

// The printable ASCII characters keep their own byte values.
inline constexpr std::uint8_t kFirstAscii = 0x20;
inline constexpr std::uint8_t kLastAscii = 0x7E;
// Then, from this byte on, the lower-case Vietnamese letters with diacritics in this order.
inline constexpr std::uint8_t kFirstLetter = 0x80;
inline constexpr char32_t kLetters[] =
    U"áàảãạăắằẳẵặâấầẩẫậđéèẻẽẹêếềểễệíìỉĩịóòỏõọôốồổỗộơớờởỡợúùủũụưứừửữựýỳỷỹỵ";
inline constexpr std::size_t kLetterCount = std::size(kLetters) - 1;

// Byte -> character; 0 for a byte without one.
constexpr std::array<char32_t, 256> MakeCharTable() {
  std::array<char32_t, 256> table{};
  for (std::size_t b = kFirstAscii; b <= kLastAscii; ++b) table[b] = static_cast<char32_t>(b);
  for (std::size_t i = 0; i < kLetterCount; ++i) table[kFirstLetter + i] = kLetters[i];
  return table;
}
inline constexpr std::array<char32_t, 256> kCharTable = MakeCharTable();

// The byte of a character; none when the table has no byte for it.
std::optional<std::uint8_t> ByteOf(char32_t character);

// Reads the text fields of one table from the front; never reads past the end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return offset_ == bytes_.size(); }
  std::size_t Offset() const { return offset_; }
  // One unsigned byte (a record count).
  std::uint8_t ReadByte();
  // One text field as UTF-8. GameDataError when the data ends inside it or a byte has no
  // character (naming the byte and its offset).
  std::string ReadText();

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

// Appends the UTF-8 text as one field. GameDataError when the text is not UTF-8, holds a
// character without a byte, or needs more than 255 bytes.
void AppendText(std::vector<std::uint8_t>& out, std::string_view utf8);

}  // namespace game::BinaryText
