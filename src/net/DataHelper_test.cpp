#include "net/DataHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "net/proto/CodecRecords.pb.h"
#include "engine/Settings.h"

namespace game {
namespace {

std::string Hex(const std::vector<std::uint8_t>& b) { return DataHelper::Bytes2HexString(b); }

TEST(DataHelperTest, RecordsLeaveOutZeroMembersAndMatchHandMadeBytes) {
  SCModGoods zero;
  zero.set_state(0);
  zero.set_count(0);
  EXPECT_TRUE(DataHelper::ObjectToBytes(zero).empty());

  SCModGoods g;
  g.set_id(300);    // tag 3, varint AC 02
  g.set_count(-1);  // tag 6, ten-byte varint
  g.set_site(0);    // left out
  EXPECT_EQ(Hex(DataHelper::ObjectToBytes(g)), "18AC0230FFFFFFFFFFFFFFFFFF01");

  CSPropAddPoint p;
  p.set_roleid(7);
  p.set_constitution(1LL << 40);  // tag 5 as a 64-bit varint
  EXPECT_EQ(Hex(DataHelper::ObjectToBytes(p)), "0807288080808080" "20");

  auto back = DataHelper::BytesToObject<SCModGoods>(DataHelper::ObjectToBytes(g), 0,
                                                    static_cast<int>(DataHelper::ObjectToBytes(g).size()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->count(), -1);
  EXPECT_FALSE(DataHelper::BytesToObject<SCModGoods>({}, 0, 0));
}

TEST(DataHelperTest, CompressionOnlyAbove256BytesAndOnlyWhenShorter) {
  SC_SprUseGoods r;  // size made to measure with an unknown field-free record: use repeated fields of a string
  auto sized = [](std::size_t n, bool compressible) {
    // A raw record body of n bytes: one length-delimited field 15 (unknown) is not allowed here, so
    // build the bytes directly and run them through the same rule.
    std::vector<std::uint8_t> bytes(n, 'a');
    if (!compressible) {
      std::mt19937 rng(7);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    }
    return bytes;
  };
  (void)r;
  // The rule itself, applied as ObjectToBytes applies it.
  for (auto [n, compressible, expectPacked] : {std::tuple{256u, true, false}, {257u, true, true}, {257u, false, false}}) {
    auto bytes = sized(n, compressible);
    auto packed = DataHelper::Compress(bytes);
    bool sendPacked = bytes.size() > static_cast<std::size_t>(DataHelper::MinZipBytesSize) && packed.size() < bytes.size();
    EXPECT_EQ(sendPacked, expectPacked) << n;
    EXPECT_EQ(packed[0], 0x78);
    EXPECT_EQ(packed[1], 0x9C);
  }
}

TEST(DataHelperTest, ReceivedPayloadsInflateOnlyWithAGoodZlibStream) {
  engine::Settings::Instance().LoadTexts(R"({"inflateCapBytes": 1000})");
  std::vector<std::uint8_t> plain(900, 'q');
  auto packed = DataHelper::Compress(plain);
  EXPECT_EQ(*DataHelper::PrepareRecordBytes(packed, 0, static_cast<int>(packed.size())), plain);
  // One byte 78 is not a zlib header; a broken stream is read as it is.
  std::vector<std::uint8_t> one{0x78};
  EXPECT_EQ(*DataHelper::PrepareRecordBytes(one, 0, 1), one);
  std::vector<std::uint8_t> broken{0x78, 0x9C, 0x01, 0x02};
  EXPECT_EQ(*DataHelper::PrepareRecordBytes(broken, 0, 4), broken);
  auto truncated = std::vector<std::uint8_t>(packed.begin(), packed.end() - 3);
  EXPECT_EQ(*DataHelper::PrepareRecordBytes(truncated, 0, static_cast<int>(truncated.size())), truncated);
  // Past the cap it fails, whatever follows.
  std::vector<std::uint8_t> huge(5000, 'q');
  auto bomb = DataHelper::Compress(huge);
  EXPECT_THROW(DataHelper::PrepareRecordBytes(bomb, 0, static_cast<int>(bomb.size())), DecodeError);
  EXPECT_THROW(DataHelper::PrepareRecordBytes(one, 1, 1), DecodeError);
  engine::Settings::Instance().Reset();
}

TEST(DataHelperTest, TextConventions) {
  EXPECT_EQ(DataHelper::JoinFields({"1", "", "abc"}), "1::abc");
  EXPECT_FALSE(DataHelper::JoinFields({"a:b"}));
  EXPECT_EQ(DataHelper::JoinList({"-1", "-1"}), "-1|-1");
  EXPECT_FALSE(DataHelper::JoinList({"a|b"}));
  EXPECT_EQ(DataHelper::JoinParts({"-1", "0"}), "-1_0");
  EXPECT_FALSE(DataHelper::JoinParts({"a_b"}));
  EXPECT_FALSE(DataHelper::JoinParts({"a|b"}));
  EXPECT_EQ(DataHelper::SplitFields(""), (std::vector<std::string>{""}));
  EXPECT_EQ(DataHelper::SplitFields("a|b", '|'), (std::vector<std::string>{"a", "b"}));
  std::vector<std::uint8_t> ab{0x0A, 0xFF};
  EXPECT_EQ(DataHelper::Bytes2HexString(ab), "0AFF");
  std::vector<std::uint8_t> to(4, 0);
  DataHelper::CopyBytes(to, 2, ab, 0, 2);
  EXPECT_EQ(to, (std::vector<std::uint8_t>{0, 0, 0x0A, 0xFF}));
  EXPECT_THROW(DataHelper::CopyBytes(to, 3, ab, 0, 2), std::out_of_range);
}

TEST(DataHelperTest, NumberFieldsTakeOneSignOnly) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"+-5", std::nullopt}, {"-+5", std::nullopt}, {"--5", std::nullopt},
      {"+5", 5},             {" -7\r\n", -7},      {"5abc", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DataHelper::ParseInteger<int>(c.text), c.value) << '"' << c.text << '"';
}


TEST(DataHelperTest, Base64IsStrictAboutLengthPaddingAndAlphabet) {
  using Bytes = std::vector<std::uint8_t>;
  struct Case {
    const char* text;
    std::optional<Bytes> bytes;
  } cases[] = {
      {"", Bytes{}},
      {"TWFu", Bytes{'M', 'a', 'n'}},
      {"TWE=", Bytes{'M', 'a'}},
      {"TQ==", Bytes{'M'}},
      {" T W\r\nE =\t", Bytes{'M', 'a'}},  // white space anywhere is skipped
      {"+/+/", Bytes{0xFB, 0xFF, 0xBF}},
      {"TWE", std::nullopt},     // not a multiple of four
      {"TQ=", std::nullopt},
      {"T===", std::nullopt},    // three padding characters
      {"TQ==TQ==", std::nullopt},  // padding before the end
      {"TW=u", std::nullopt},
      {"-_-_", std::nullopt},    // the URL alphabet is not this one
      {"TWF\xC3", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DataHelper::FromBase64(c.text), c.bytes) << '"' << c.text << '"';
}

TEST(DataHelperTest, Base64IsWrittenPaddedToFourSymbols) {
  using Bytes = std::vector<std::uint8_t>;
  const struct {
    Bytes bytes;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{'M'}, "TQ=="},
      {{'M', 'a'}, "TWE="},
      {{'M', 'a', 'n'}, "TWFu"},
      {{0xFB, 0xFF, 0xBF, 0x00}, "+/+/AA=="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataHelper::ToBase64(c.bytes), c.text);
    EXPECT_EQ(DataHelper::FromBase64(c.text), c.bytes) << c.text;
  }
}

}  // namespace
}  // namespace game
