/*
 * Compares whole strings of coloured equipment text, so tags, line order and closing blank lines
 * all count. The text comes from a template alone, from a rolled record, or from an older record
 * whose values are laid over the template. Records are built field by field with Wire and passed
 * as Base64 props. Hidden lines also depend on what is worn, which their fixture sets up before
 * the test body runs. The last test covers the element, position and percentage helpers, which
 * take no props.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/TestSupport.h"
#include "net/DataHelper.h"
#include "shell/RBGlobal.h"
#include "text/EquipLinesTestSupport.h"

namespace game {
namespace {

using testing::Base64;
using testing::Info;
using testing::Wire;

const std::string kSocketBlock =
    "<color=#057aff>Thuộc tính Bảo Thạch:</color>\n"
    "<color=#2df600>Chưa đục lỗ</color>\n<color=#2df600>Chưa đục lỗ</color>\n<color=#2df600>Chưa đục lỗ</color>\n"
    "<color=#2df600>Chưa đục lỗ</color>\n<color=#2df600>Chưa đục lỗ</color>\n\n";
const std::string kSkill = "<color=#2df600>Kỹ năng <color=#00d0f5>[Phi Đao]</color>: <color=#ffee38>+2</color></color>\n";

class EquipLines : public testing::EquipLinesCatalogue {};

TEST_F(EquipLines, TemplateViewShowsTheConfiguredRanges) {
  const std::string weapon = kSocketBlock + kSkill +
                             "<color=#05ffe6>Cấp kỹ năng: +501</color>\n"
                             "<color=#05ffe6>Độc sát: +5 mỗi 1.5 giây, 2 lần</color>\n"
                             "<color=#05ffe6>Kháng độc công</color>: <color=#ffee38>+15</color>\n"
                             "Symbol Not Found :magic_unknown_v\n"
                             "\n"
                             "<color=#2df600>Sức mạnh: +1 đến 3</color>\n"
                             "<color=#2df600>Sinh lực tối đa: +40 đến 200</color>\n"
                             "\n";
  struct Case {
    const char* props;
    int item;
    int enh;
    std::string text;
  } cases[] = {
      {"", 100, 0, weapon},
      {"abcERORRdef", 100, 0, weapon},
      // Raised by the enhancement: strength's one-value level 2; the other rows are missing.
      {"", 100, 1,
       kSocketBlock + kSkill + "<color=#05ffe6>Cấp kỹ năng: +501</color>\n" +
           "<color=#05ffe6>Độc sát: +5 mỗi 1.5 giây, 2 lần</color>\n" +
           "<color=#05ffe6>Kháng độc công</color>: <color=#ffee38>+15</color>\n" +
           "Symbol Not Found :magic_unknown_v\n\n<color=#2df600>Sức mạnh: +40 đến 40</color>\n\n"},
      {"", 101, 0, kSocketBlock},                                       // a bare necklace
      {"", 200, 0, "<color=#05ffe6>Sức mạnh: +7</color>\n\n"},           // a horse: no sockets, no durability
  };
  for (const Case& c : cases)
    EXPECT_EQ(RBGlobal::InitEquipBaseAttributes(c.props, Item(c.item), 1, c.enh), c.text) << c.props << c.item;
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributes("", nullptr, 1, 0), "");
  // This variant puts a heading above the horse's line and a durability line below it, neither of
  // which the call for item 200 above gives. Enhancement 9 leaves the +7 as it is.
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributes1("x", Item(200), 1, 9),
            "<color=#057aff>Thuộc tính cơ bản:</color>\n<color=#05ffe6>Sức mạnh: +7</color>\n"
            "Symbol Not Found :durability_v\n\n");
}

// Sockets, base and green lines of one rolled record; counts differ from the entries given.
Wire RolledWeapon() {
  // Field 9 is the socket count, 1 the base count and 5 the green count; fields 10, 2 and 6 hold
  // the entries. Six entries follow each count of 2, 9 and 1, and all six get written.
  Wire w;
  w.Varint(9, 2);
  // An entry is id, level, then values. 6000 comes out as +1500 at level 3/10, while 5000 and 400
  // keep their number. Ids 9001 and 9002 give the unopened and the open but empty socket; 777 has
  // no text, so its id is shown.
  for (const Wire& socket : {Info(85, 1, 6000), Info(85, 1, 5000), Info(85, 1, 400), Info(9001, 1, 0),
                             Info(9002, 1, 7), Info(777, 1, 0)})
    w.Message(10, socket);
  w.Varint(1, 9);
  // In the entry of id 150, 27 is printed as 1.5 seconds, so 18 units make a second, and the 2
  // after it is the number of times. For id 2306 the value picks a name: 2 finds one, 6 leaves it
  // empty.
  for (const Wire& base : {Info(1801, 0, 501, 2, 0), Info(2306, 0, 2), Info(2306, 0, 6), Info(775, 0, 12),
                           Info(150, 0, 5, 27, 2), Info(4444, 0, 1)})
    w.Message(2, base);
  w.Varint(5, 1);
  // The value is an offset from the low end of the stored level's row, carried over as a share to
  // the row of level plus enhancement. With 40 to 60 at level 3, an offset of 10 is 50%, and 50%
  // of level 4's 100 to 200 gives +150. Strength's level 2 row is 40 to 40, so its share is 0 and
  // it gets +100. A stored -1 prints +0, while 0 prints the low end.
  for (const Wire& green : {Info(85, 3, 10), Info(100, 2, 7), Info(85, 3, -1), Info(85, 3, 0),
                            Info(85, 2147483647, 5), Info(150, 0, 8, 30, 1)})
    w.Message(6, green);
  return w;
}

// Has to stay below kSkill: globals of one file are initialised from top to bottom, and this one
// reads kSkill while it is built.
const std::string kRolledWeapon =
    "<color=#057aff>Thuộc tính Bảo Thạch:</color>\n"
    "<sprite=302>Cấp 3/10  <color=#2df600>Sinh lực tối đa: +1500</color>\n"
    "<sprite=302>Cấp 10/10  <color=#2df600>Sinh lực tối đa: +5000</color>\n"
    "<sprite=0>Cấp 0/10  <color=#2df600>Sinh lực tối đa: +400</color>\n"
    "<color=#2df600>Chưa đục lỗ</color>\n"
    "<color=yellow>Có thể khảm (Đang trống)</color>\n"
    "Symbol Not Found :777\n"
    "\n" +
    kSkill +
    "<color=#05ffe6>Cấp kỹ năng: +501</color>\n"
    "<color=#05ffe6>Kích hoạt toàn bộ thuộc tính</color>: <color=#ffee38>Bộ Tiêu Dao</color>\n"
    "<color=#05ffe6>Kích hoạt toàn bộ thuộc tính</color>: <color=#ffee38></color>\n"
    "<color=#05ffe6>Kháng độc công</color>: <color=#ffee38>+12</color>\n"
    "<color=#05ffe6>Độc sát: +5 mỗi 1.5 giây, 2 lần</color>\n"
    "Symbol Not Found :4444\n"
    "\n"
    "<color=#2df600>Sinh lực tối đa: +150</color> <color=#ff4de4>(100 - 200)</color>\n"
    "<color=#2df600>Sức mạnh: +100</color> <color=#ff4de4>(100 - 200)</color>\n"
    "<color=#2df600>Sinh lực tối đa: +0</color> <color=#ff4de4>(100 - 200)</color>\n"
    "<color=#2df600>Sinh lực tối đa: +100</color> <color=#ff4de4>(100 - 200)</color>\n"
    "Symbol Not Found :85\n"  // level + 1 passes 32 bits: no row, never the wrapped one
    "<color=#2df600>Độc sát: +5 mỗi 1.5 giây, 2 lần</color> <color=#ff4de4>(5 - 9)</color>\n"  // no stored row
    "\n";

TEST_F(EquipLines, RolledRecordWritesEveryStoredEntry) {
  const Wire w = RolledWeapon();
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributes(Base64(w), Item(100), 1, 1), kRolledWeapon);
  // The same bytes compressed, and with white space in the text.
  const std::vector<std::uint8_t> raw(w.bytes.begin(), w.bytes.end());
  const std::vector<std::uint8_t> packed = DataHelper::Compress(raw);
  const std::string zipped = Base64(std::string(packed.begin(), packed.end()));
  ASSERT_EQ(zipped.substr(0, 2), "eJ");  // 78 9C
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributes(zipped, Item(100), 1, 1), kRolledWeapon);
  std::string spaced = Base64(w);
  // Three extra characters would spoil a length that has to be a multiple of four, so white space
  // must be dropped before the length is judged.
  spaced.insert(8, "\r\n ");
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributes(spaced, Item(100), 1, 1), kRolledWeapon);
  // Without sockets an equipment of kind 1..11 shows the empty ones.
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributes(Base64(Wire().Varint(9, 0)), Item(100), 1, 0), kSocketBlock);
}

TEST_F(EquipLines, OlderRecordAddsToTheTemplateAndStopsAtItsEnd) {
  // Base count 3 over the template's five, with two entries' values given; green values for
  // two of the template's four entries.
  const Wire w = Wire()
                     .Varint(1, 3)
                     .Values(2, {2, -1, -1, 1, 9, 1})
                     .Varint(5, 1)
                     .Values(6, {1, -1, -1, 5, -1, -1});
  // Stored base values are added to the template's: 501 + 2 = 503, and for the poison 5 + 1 = 6,
  // 27 + 9 = 36 units or 2 seconds, and 2 + 1 = 3 times. No values are left for a third base
  // entry, so the list ends there although the count says 3.
  const std::string text =
      "<color=#05ffe6>Cấp kỹ năng: +503</color>\n"
      "<color=#05ffe6>Độc sát: +6 mỗi 2 giây, 3 lần</color>\n"
      "Symbol Not Found :durability_v\n"
      "\n"
      "<color=#2df600>Sức mạnh: +40</color> <color=#ff4de4>(40 - 40)</color>\n"
      "<color=#2df600>Sinh lực tối đa: +10</color> <color=#ff4de4>(10 - 20)</color>\n"
      "\n";
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributes(Base64(w), Item(100), 2, 1), text);
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributesold(Base64(w), Item(100), 2, 1), text);
  // The form of a record shows in which reader accepts it: the first refuses these bytes and the
  // second takes them. The general call above gives the older text for the same props.
  EXPECT_FALSE(RBGlobal::ReadItemGenByteData(Base64(w)));
  ASSERT_TRUE(RBGlobal::ReadItemGenByteDataa(Base64(w)));
}

// Props that are filled in but unreadable give an empty text, not the template view that empty
// props and the "abcERORRdef" of the first test give.
TEST_F(EquipLines, PropsThatAreNoRecordGiveNoLines) {
  engine::CapturedLog log("junk_props");
  const std::string cases[] = {
      "@@@@",            // not Base64
      "TWF",             // bad length
      "////",            // FF FF FF: neither form parses
      "eJzLSM3JyQcABiwCFQ", // a zlib header on unpadded text
      Base64("\x78\x9C\x01\x02"),  // a broken zlib stream read as it is
  };
  for (const std::string& props : cases) {
    EXPECT_FALSE(RBGlobal::ReadItemGenByteData(props)) << props;
    EXPECT_EQ(RBGlobal::InitEquipBaseAttributes(props, Item(100), 1, 0), "") << props;
    EXPECT_EQ(RBGlobal::InitEquipHiddenProbs(props, Item(100), 1, 0, false), "") << props;
  }
}

class HiddenLines : public EquipLines {
 protected:
  HiddenLines() {
    Wear(101, 8, 1);  // necklace and armour of metal feed water; the leader's wood does not
    Wear(302, 1, 1);
  }
  // Field 7 is the hidden count and field 8 holds the entries. The count says 3, yet all four
  // entries are written.
  static std::string Rolled() {
    Wire w;
    w.Varint(7, 3);
    for (const Wire& e : {Info(85, 3, 10), Info(140, 2, 0), Info(775, 1, 5), Info(90, 1, 0)}) w.Message(8, e);
    return Base64(w);
  }
};

const std::string kParts =
    "<color=#ffff05>Hạng Liên (<color=#ffe552>Kim</color>)</color> - "
    "<color=#ffff05>Áo (<color=#ffe552>Kim</color>)</color> - "
    "<color=#c2c2c2>Nhân vật (<color=#ffe552>Kim</color>)</color>\n";

// Two met parts light entries one and two; the rest stay grey. At enhancement 0 the stored level's
// own row applies, so each number is low end plus offset: 40 + 10 = 50, 30 + 0 = 30, 10 + 5 = 15,
// 50 + 0 = 50.
TEST_F(HiddenLines, MetPartsLightTheFirstEntries) {
  EXPECT_EQ(RBGlobal::InitEquipHiddenProbs(Rolled(), Item(100), 3, 0, false),
            "<color=#057aff>Kích hoạt ngũ hành: (2/3)</color>\n" + kParts +
                "<color=#2df600>Sinh lực tối đa: +50</color> <color=#ff4de4>(40 - 60)</color>\n"
                "<color=#2df600>Kháng làm chậm: -30%</color> <color=#ff4de4>(30 - 50)</color>\n"
                "<color=#c2c2c2>Kháng hỏa công: +15</color> <color=#ff4de4>(10 - 20)</color>\n"
                "<color=#c2c2c2>Nội lực tối đa: +50</color> <color=#ff4de4>(50 - 80)</color>\n"
                "\n");
  // The last argument lights all four entries but leaves the heading at 2/3 and the character
  // grey. The fourth entry, past the count of 3, also turns yellow inside its green tag.
  EXPECT_EQ(RBGlobal::InitEquipHiddenProbs(Rolled(), Item(100), 3, 0, true),
            "<color=#057aff>Kích hoạt ngũ hành: (2/3)</color>\n" + kParts +
                "<color=#2df600>Sinh lực tối đa: +50</color> <color=#ff4de4>(40 - 60)</color>\n"
                "<color=#2df600>Kháng làm chậm: -30%</color> <color=#ff4de4>(30 - 50)</color>\n"
                "<color=#2df600>Kháng hỏa công: +15</color> <color=#ff4de4>(10 - 20)</color>\n"
                "<color=#2df600><color=yellow>Nội lực tối đa: +50</color></color> <color=#ff4de4>(50 - 80)</color>\n"
                "\n");
}

TEST_F(HiddenLines, TemplateAndOlderViews) {
  EXPECT_EQ(RBGlobal::InitEquipHiddenProbs("", Item(100), 3, 0, false),
            "<color=#057aff>Kích hoạt ngũ hành: (0/3)</color>\n" + kParts +
                "<color=#c2c2c2>Sinh lực tối đa: +40 đến 60</color>\n"
                "<color=#c2c2c2>Kháng làm chậm: +30 đến 50%</color>\n"
                "<color=#c2c2c2>Kháng hỏa công: +10 đến 20</color>\n"
                "\n");
  // The older record: the template's entries with the stored values; all-ornament meets the third part.
  const std::string older = Base64(Wire().Varint(7, 1).Values(8, {10, -1, -1, 0, -1, -1}));
  // The 1 in the heading is the record's field 7, not the number of parts, hence 3/1. Stored 10
  // gives 40 + 10 = 50 and 0 gives 30; the third template entry has no stored value and shows +0.
  EXPECT_EQ(RBGlobal::InitEquipHiddenProbs(older, Item(100), 3, 0, true),
            "<color=#057aff>Kích hoạt ngũ hành: (3/1)</color>\n"
            "<color=#ffff05>Hạng Liên (<color=#ffe552>Kim</color>)</color> - "
            "<color=#ffff05>Áo (<color=#ffe552>Kim</color>)</color> - "
            "<color=#ffff05>Nhân vật (<color=#ffe552>Kim</color>)</color>\n"
            "<color=#2df600>Sinh lực tối đa: +50</color> <color=#ff4de4>(40 - 60)</color>\n"
            "<color=#2df600>Kháng làm chậm: -30%</color> <color=#ff4de4>(30 - 50)</color>\n"
            "<color=#2df600>Kháng hỏa công: +0</color> <color=#ff4de4>(10 - 20)</color>\n"
            "\n");
  // No hidden count: nothing; an item without an activation pair: one empty line.
  EXPECT_EQ(RBGlobal::InitEquipHiddenProbs(Base64(Wire().Varint(7, 0)), Item(100), 3, 0, false), "");
  EXPECT_EQ(RBGlobal::InitEquipHiddenProbs("", Item(102), 3, 0, false), "\n");
  EXPECT_EQ(RBGlobal::InitEquipHiddenProbs("", Item(101), 3, 0, false), "");  // no hidden list
}

TEST_F(EquipLines, ElementAndPositionTexts) {
  EXPECT_EQ(RBGlobal::GetSeriesText(2), "<color=#77ff33>Mộc</color>");
  EXPECT_EQ(RBGlobal::GetSeriesText(0), "<color=#cccccc>Vô</color>");
  EXPECT_EQ(RBGlobal::GetAccrueByName(4), "(<color=#77ff33>Mộc</color>)");
  EXPECT_EQ(RBGlobal::GetAccrueByName(6), "");
  // The out colour is the named element's own.
  engine::Color colour{1, 1, 1, 1};
  // Enhance names the element that the argument restrains, Conque the one that restrains it: 1,
  // metal, gives wood and fire. The out colour differs from the tag: wood is 77ff33 in the text
  // but 00FF00 here.
  EXPECT_EQ(RBGlobal::GetSeriesEnhanceByName(1, colour), "<color=#77ff33>Mộc</color>");
  EXPECT_EQ(RBGlobal::ToHexRGB(colour), "00FF00");
  EXPECT_EQ(RBGlobal::GetSeriesConqueByName(1, colour), "<color=#ff4242>Hỏa</color>");
  EXPECT_EQ(RBGlobal::ToHexRGB(colour), "FFAC47");
  EXPECT_EQ(RBGlobal::GetSeriesEnhanceByName(3, colour), "<color=#ff4242>Hỏa</color>");
  EXPECT_EQ(RBGlobal::ToHexRGB(colour), "FFAC47");
  EXPECT_EQ(RBGlobal::GetSeriesConqueByName(5, colour), "<color=#77ff33>Mộc</color>");
  EXPECT_EQ(RBGlobal::ToHexRGB(colour), "00FF00");
  // 9 and, below, 0 name no element: the text is empty and the colour is cleared to zeros. The
  // refill in between keeps the second check from passing on zeros left by the first.
  EXPECT_EQ(RBGlobal::GetSeriesConqueByName(9, colour), "");
  EXPECT_EQ(colour, (engine::Color{0, 0, 0, 0}));
  colour = engine::Color{1, 1, 1, 1};
  EXPECT_EQ(RBGlobal::GetSeriesEnhanceByName(0, colour), "");
  EXPECT_EQ(colour, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(RBGlobal::GetResValue(5), "Kháng băng công");
  EXPECT_EQ(RBGlobal::GetResValue(0), "Kháng ngũ hành tương ứng");
  struct Position {
    int value;
    const char* name;
  } names[] = {{0, "Mũ"}, {13, "Trận pháp"}, {30, "Thiên Mão"}, {31, "Chưa mở"}, {-1, "Chưa mở"}};
  for (const Position& p : names) EXPECT_EQ(RBGlobal::GetEquipPositionString(p.value), p.name) << p.value;
  // 0 and 33 give 3, as do kinds 1 and 2, so a result of 3 does not prove that the kind is known.
  const std::pair<int, int> kinds[] = {{0, 3}, {1, 3}, {2, 3}, {3, 1}, {4, 7}, {9, 0}, {11, 9}, {12, 10}, {32, 30}, {33, 3}};
  for (auto [kind, position] : kinds) EXPECT_EQ(RBGlobal::GetEquipPositionByEquipType(kind), position) << kind;
  Wear(999, 4, 5);  // no template: passed over
  Wear(303, 4, 2);
  EXPECT_EQ(RBGlobal::GetItemSeriesByPostion(4), 2);
  EXPECT_EQ(RBGlobal::GetItemSeriesByPostion(5), 0);
  EXPECT_FALSE(RBGlobal::IsActive_all_ornament());
  // Position -1 means the bag, so owning the item is not enough; it counts once it is worn, here
  // at 9.
  Wear(502, -1);
  EXPECT_FALSE(RBGlobal::IsActive_all_ornament());  // in the bag
  Wear(502, 9);
  EXPECT_TRUE(RBGlobal::IsActive_all_ornament());
  // Arguments are low, high and value. Equal ends give 0 instead of a division by zero; 50 of 200
  // gives 25, and -2 of 3 gives -66, cut towards zero and not held at 0.
  EXPECT_EQ(RBGlobal::RecaculationPercent(10, 10, 5), 0);
  EXPECT_EQ(RBGlobal::RecaculationPercent(0, 200, 50), 25);
  EXPECT_EQ(RBGlobal::RecaculationPercent(0, 3, -2), -66);
}

}  // namespace
}  // namespace game
