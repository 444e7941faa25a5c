/*
 * Converts text fields between UTF-8 and the one-byte-per-character form of the binary tables.
 * Reader walks a byte span from the front, turning bytes into characters through kCharTable, while
 * AppendText goes the other way through ByteOf. Both rely on the same table, where 0 marks a byte
 * without a character. Bad input throws GameDataError and leaves the reader's offset or the output
 * as it was.
 */
#include "data/BinaryText.h"

#include <fmt/format.h>

#include "data/XmlAttributes.h"
#include "engine/Utf8.h"

namespace game::BinaryText {

namespace {

// Picks one, two or three bytes by the size of c. U+1EA1 takes the last branch and becomes E1 BA
// A1.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // The table holds nothing beyond the basic plane.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::optional<std::uint8_t> ByteOf(char32_t character) {
  // 0 marks the unused slots, so without this test it would match the first of them and return
  // byte 0.
  if (character == 0) return std::nullopt;
  for (std::size_t b = 0; b < kCharTable.size(); ++b) {
    if (kCharTable[b] == character) return static_cast<std::uint8_t>(b);
  }
  return std::nullopt;
}

std::uint8_t Reader::ReadByte() {
  if (AtEnd()) throw GameDataError(fmt::format("the data ends at offset {0}, where a count byte was due", offset_));
  return bytes_[offset_++];
}

std::string Reader::ReadText() {
  if (AtEnd()) throw GameDataError(fmt::format("the data ends at offset {0}, where a text field was due", offset_));
  const std::size_t start = offset_;
  const std::size_t length = bytes_[start];
  // The length byte itself is not counted. The AtEnd check above keeps this subtraction from
  // wrapping below zero.
  const std::size_t remaining = bytes_.size() - start - 1;
  if (length > remaining)
    throw GameDataError(
        fmt::format("the text field at offset {0} holds {1} bytes but only {2} remain", start, length, remaining));
  std::string text;
  for (std::size_t i = start + 1; i <= start + length; ++i) {
    const char32_t c = kCharTable[bytes_[i]];
    if (c == 0) throw GameDataError(fmt::format("byte 0x{0:02X} at offset {1} has no character", bytes_[i], i));
    AppendUtf8(text, c);
  }
  // Moved only after the whole field is decoded. A length of 0 gives an empty text and still steps
  // over the length byte.
  offset_ = start + 1 + length;
  return text;
}

void AppendText(std::vector<std::uint8_t>& out, std::string_view utf8) {
  // Built apart from out, so a failure halfway appends nothing.
  std::vector<std::uint8_t> field;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    std::optional<char32_t> c = engine::utf8::Next(utf8, at);
    if (!c) throw GameDataError(fmt::format("\"{0}\" is not UTF-8 (at byte {1})", utf8, start));
    std::optional<std::uint8_t> b = ByteOf(*c);
    if (!b)
      throw GameDataError(fmt::format("\"{0}\": the character U+{1:04X} has no byte in the table", utf8,
                                      static_cast<std::uint32_t>(*c)));
    field.push_back(*b);
  }
  // The limit counts table bytes, not UTF-8 bytes: a letter that takes three bytes in UTF-8 takes
  // one here.
  if (field.size() > 255)
    throw GameDataError(fmt::format("\"{0}\" needs {1} bytes; a text field holds at most 255", utf8, field.size()));
  out.push_back(static_cast<std::uint8_t>(field.size()));
  out.insert(out.end(), field.begin(), field.end());
}

}  // namespace game::BinaryText
