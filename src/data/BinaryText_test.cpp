/*
 * Checks the one-byte-per-character text format from both sides, with AppendText writing fields
 * and Reader taking them back through kCharTable. A field is a length byte followed by that many
 * character bytes. The tests pin the table first, then the round trip, then the errors each side
 * raises as GameDataError. Failure must also leave things as they were: the output vector stays
 * unchanged and the reader keeps its offset.
 */
#include "data/BinaryText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/Loader.h"
#include "data/XmlAttributes.h"

namespace game::BinaryText {
namespace {

// The UTF-8 of every character the table holds, in byte order.
std::string EveryCharacter() {
  std::string text;
  for (int b = 1; b < 256; ++b) {
    // A zero entry marks a byte without a character, and ReadText throws on such a byte.
    if (kCharTable[b] == 0) continue;
    std::vector<std::uint8_t> one = {1, static_cast<std::uint8_t>(b)};
    Reader in(one);
    text += in.ReadText();
  }
  return text;
}

TEST(BinaryText, TheTableIsTheOneDocumented) {
  EXPECT_EQ(Loader::charTable, kCharTable) << "the registry's table is the codec's";
  // Printable ASCII keeps its bytes; the letters follow from 0x80 in the documented order.
  for (int b = 0x20; b <= 0x7E; ++b) EXPECT_EQ(kCharTable[b], static_cast<char32_t>(b)) << b;
  // These samples fix where each run of letters starts. A plain vowel takes five bytes for its
  // toned forms (0x80 to 0x84 for a), while ă, â, ê, ô, ơ and ư take six, the bare letter
  // included: 0x85 + 6 = 0x8B.
  const std::vector<std::pair<int, char32_t>> letters = {
      {0x80, U'á'}, {0x84, U'ạ'}, {0x85, U'ă'}, {0x8B, U'â'}, {0x91, U'đ'}, {0x92, U'é'}, {0x97, U'ê'}, {0x9D, U'í'},
      {0xA2, U'ó'}, {0xA7, U'ô'}, {0xAD, U'ơ'}, {0xB3, U'ú'}, {0xB8, U'ư'}, {0xBE, U'ý'}, {0xC2, U'ỵ'}};
  for (const auto& [b, c] : letters) EXPECT_EQ(kCharTable[b], c) << std::hex << b;
  for (int b : {0x00, 0x01, 0x09, 0x0A, 0x1F, 0x7F, 0xC3, 0xFF}) EXPECT_EQ(kCharTable[b], 0u) << std::hex << b;
  // One byte per character, so every text reads back as written.
  std::set<char32_t> seen;
  int count = 0;
  for (char32_t c : kCharTable) {
    if (c == 0) continue;
    ++count;
    EXPECT_TRUE(seen.insert(c).second) << static_cast<std::uint32_t>(c);
  }
  // 0x20 to 0x7E gives 95 characters and 0x80 to 0xC2 gives 67.
  EXPECT_EQ(count, 95 + 67);
}

TEST(BinaryText, TextsReadBackAsWritten) {
  const std::string all = EveryCharacter();
  ASSERT_LE(all.size(), 400u);
  // The whole table in two fields: the ASCII characters, then the letters.
  const std::vector<std::string> texts = {"",           "hit.wav",     "đứng_chiến_đao", all.substr(0, 95),
                                          all.substr(95), std::string(255, 'x')};
  std::vector<std::uint8_t> bytes;
  for (const std::string& t : texts) AppendText(bytes, t);
  // The empty text is just its length byte 0, so "hit.wav" starts at index 1 with its length 7 and
  // ends at index 8.
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 1, bytes.begin() + 9),
            (std::vector<std::uint8_t>{7, 'h', 'i', 't', '.', 'w', 'a', 'v'}));
  Reader in(bytes);
  for (const std::string& t : texts) EXPECT_EQ(in.ReadText(), t);
  EXPECT_TRUE(in.AtEnd());
}

TEST(BinaryText, WhatTheTableCannotHoldIsRefused) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"Đao", "\"Đao\": the character U+0110 has no byte in the table"},
      {"Ả", "the character U+1EA2 has no byte in the table"},
      {"tab\there", "the character U+0009 has no byte in the table"},
      {"a\xCC\x81", "the character U+0301 has no byte in the table"},  // a decomposed "á"
      {"a\xC3", "is not UTF-8 (at byte 1)"},
      {"\xC0\xAF", "is not UTF-8 (at byte 0)"},  // an overlong '/'
      {"\xED\xA0\x80", "is not UTF-8 (at byte 0)"},  // a surrogate
      {std::string(256, 'x'), "needs 256 bytes; a text field holds at most 255"},
      {std::string(128, 'x') + "ê", ""},  // 129 characters fit though they take 130 bytes of UTF-8
  };
  for (const Case& c : cases) {
    // The 9 stands for data already written, which shows whether a refused text leaves a stray
    // length byte behind.
    std::vector<std::uint8_t> out = {9};
    std::string error;
    try {
      AppendText(out, c.text);
    } catch (const GameDataError& e) {
      error = e.what();
    }
    if (c.error.empty()) {
      EXPECT_EQ(error, "");
      // The 9 already there, the length byte and 129 character bytes: the limit of 255 counts
      // characters, not UTF-8 bytes.
      EXPECT_EQ(out.size(), 1u + 1u + 129u);
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      EXPECT_EQ(out, std::vector<std::uint8_t>{9}) << "nothing of a refused text is written";
    }
  }
}

TEST(BinaryText, ReadingStopsAtTheEndAndAtAByteWithoutACharacter) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string error;
  };
  // Offsets count from the start of the data, length byte included: in {2, 'a', 0x00} the bad byte
  // is at 2.
  const std::vector<Case> cases = {
      {{}, "the data ends at offset 0, where a text field was due"},
      {{3, 'a', 'b'}, "the text field at offset 0 holds 3 bytes but only 2 remain"},
      {{255}, "the text field at offset 0 holds 255 bytes but only 0 remain"},
      {{2, 'a', 0x00}, "byte 0x00 at offset 2 has no character"},
      {{3, 'a', 0x91, 0xE0}, "byte 0xE0 at offset 3 has no character"},
  };
  for (const Case& c : cases) {
    Reader in(c.bytes);
    std::string error;
    try {
      in.ReadText();
    } catch (const GameDataError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(in.Offset(), 0u) << "a failed field does not move the reader";
  }
  std::vector<std::uint8_t> none;
  EXPECT_THROW(Reader(none).ReadByte(), GameDataError);
}

}  // namespace
}  // namespace game::BinaryText
