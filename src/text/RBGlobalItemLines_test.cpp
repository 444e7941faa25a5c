/*
 * Pins the exact text of the set, enhancement, signet, book, mount and formation builders, down to
 * spaces, colours and line breaks. The catalogue fixture supplies templates by item id and a
 * leader whose worn pieces a test can set. Goods makes the item instance, and Wire with Base64
 * packs the rolled properties the way the builders read them. Many cases cover missing or
 * unreadable input, where the expected text shows what is still printed. Some tests change the
 * skill table midway, so the order of their expectations matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/KMagicAttrib.h"
#include "data/PropertyDictionary.h"
#include "engine/TestSupport.h"
#include "net/ProtocolRecords.h"
#include "shell/RBGlobal.h"
#include "text/EquipLinesTestSupport.h"

namespace game {
namespace {

using testing::Base64;
using testing::Info;
using testing::Wire;

// Adds to the catalogue what these builders read from an instance: forge level, series, packed
// props and parameters. The position is not set by Goods; tests that need worn pieces use Wear.
class ItemLines : public testing::EquipLinesCatalogue {
 protected:
  static GoodsData Goods(int id, int forge, int series, std::string props = "",
                         std::initializer_list<std::pair<ItemPramenter, const char*>> params = {}) {
    GoodsData goods;
    // The instance id differs from the template id on purpose of telling them apart: the log names
    // the instance, as in "Signet 77", while Loader lookups use goodsid.
    goods.set_id(77);
    goods.set_goodsid(id);
    goods.set_forge_level(forge);
    goods.set_series(series);
    goods.set_props(props);
    // The map key is the number of the enum, the same conversion the builders use when they look a
    // parameter up.
    for (const auto& [key, value] : params) (*goods.mutable_otherparams())[static_cast<std::int32_t>(key)] = value;
    return goods;
  }
  // Phi Đao with life at levels 1 and 5 (10 a level) and no other level.
  static void FlyingKnifeLevels() {
    // Changes the skill in the Loader table itself, so every later call in the test sees the
    // levels. Expectations for a skill without properties have to come before this call.
    SkillDataEx* skill = Loader::Skills.Find(501);
    // A failed ASSERT leaves just this helper, not the test that called it. It also requires the
    // helper to return void.
    ASSERT_NE(skill, nullptr);
    for (int level : {1, 5}) {
      KMagicAttrib life;
      life.nAttribType = MAGIC_ATTRIB::magic_lifemax_v;
      life.nValue = {10 * level, 0, 0};
      // Each level gets a bag of its own. One shared bag would end up with the level 5 value at
      // both levels.
      auto bag = std::make_shared<PropertyDictionary>();
      bag->Set(static_cast<std::int16_t>(MAGIC_ATTRIB::magic_lifemax_v), life);
      skill->Properties[static_cast<std::uint8_t>(level)] = bag;
    }
  }
};

// Gives the member lines in the order of the worn positions. The labels are indexed without a
// check, so a caller may pass at most seven flags.
std::string Members(std::initializer_list<bool> lit) {
  const char* labels[] = {"Thanh Long Khôi", "Thanh Long Giáp", "Thanh Long Kiếm", "Thanh Long Hài",
                          "Thanh Long Uyển", "Thanh Long Giới", "Thanh Long Bội"};
  std::string out;
  int i = 0;
  for (bool on : lit) out += std::string("<color=") + (on ? "#fff200>" : "#c2c2c2>") + labels[i++] + "</color>\n";
  return out;
}

// Covers how the count, the bag and a forcing item decide the heading, the lit labels and the
// colour of both bonuses.
TEST_F(ItemLines, SetBlockCountsWornPiecesAndForcedSets) {
  const std::string two = "(2 cái)Sinh lực tối đa: +100</color>\n";
  // The second line break belongs to the end of the whole block, since the bonus for three pieces
  // comes last.
  const std::string three = "(3 cái)Kháng làm chậm: -10%</color>\n\n";
  const std::string green = "<color=#2df600>", grey = "<color=#c2c2c2>";
  struct Case {
    const char* what;
    // Position -1 puts a piece in the bag. In the third case item 302 is such a piece, so the
    // count is 2 and its label stays grey.
    std::initializer_list<std::pair<int, int>> worn;  // item, position
    std::string text;
  } cases[] = {
      {"five worn",
       {{301, 0}, {302, 1}, {303, 3}, {304, 4}, {305, 5}},
       "<color=#6060ff>Thanh Long(5/3)</color>\n" + Members({true, true, true, true, true, false, false}) + green +
           two + green + three},
      {"one worn",
       {{303, 3}},
       "<color=#6060ff>Thanh Long(1/3)</color>\n" + Members({false, false, true, false, false, false, false}) + grey +
           two + grey + three},
      {"two worn, one in the bag",
       {{301, 0}, {306, 7}, {302, -1}},
       "<color=#6060ff>Thanh Long(2/3)</color>\n" + Members({true, false, false, false, false, true, false}) + green +
           two + grey + three},
      {"forced by another worn item",
       {{303, 3}, {400, 2}},
       "<color=#6060ff>Thanh Long(3/3)</color>\n" + Members({true, true, true, true, true, true, true}) + green + two +
           green + three},
  };
  for (const Case& c : cases) {
    // The leader is shared by the cases; without clearing, pieces of one case would count in the
    // next.
    leader->clear_goodsdatalist();
    for (auto [item, position] : c.worn) Wear(item, position);
    // The tooltip is asked for item 303 in each case, also where 303 is not worn: the set of the
    // template decides, not the piece. In the forced case a single piece of the set is worn, yet
    // the heading reads 3/3 and all labels are lit.
    EXPECT_EQ(RBGlobal::InitActiveSuite(Item(303)), c.text) << c.what;
  }
  EXPECT_EQ(RBGlobal::InitActiveSuite(Item(100)), "");  // no set
  EXPECT_EQ(RBGlobal::InitActiveSuite(nullptr), "");
}

// Covers padding, colours and the special symbols of the ladder.
TEST_F(ItemLines, EnhancementLadderLinesUpItsSteps) {
  // Forge level 5 of 14 makes steps 1 to 5 green and the later ones grey. Steps below 10 have
  // three spaces so their text lines up with the two-digit steps. Step 2 keeps its inner yellow
  // because it is reached, and the unknown symbol leaves a message without a step number or
  // colour.
  const std::string ladder =
      "<color=#057aff>Cường hóa: (5/14)</color>\n"
      "<color=#2df600>(+1)   Sinh lực tối đa: +10</color>\n"
      "<color=#2df600>(+2)   <color=yellow>Nội lực tối đa: +20</color></color>\n"
      "<color=#2df600>(+3)   Sinh lực tối đa: +30</color>\n"
      "<color=#2df600>(+4)   Sinh lực tối đa: +40</color>\n"
      "<color=#2df600>(+5)   Sinh lực tối đa: +50</color>\n"
      "<color=#c2c2c2>(+6)   Bỏ qua kháng Mộc: +3%</color>\n"
      "<color=#c2c2c2>(+7)   Sinh lực tối đa: +70</color>\n"
      "<color=#c2c2c2>(+8)   Sinh lực tối đa: +80</color>\n"
      "<color=#c2c2c2>(+9)   Sinh lực tối đa: +90</color>\n"
      "Symbol Not Found :magic_nothing|1\n"
      "<color=#c2c2c2>(+11) Sinh lực tối đa: +110</color>\n"
      "<color=#c2c2c2>(+12) Kỹ năng [Phi Đao]: +1</color>\n"
      "<color=#c2c2c2>(+13) Sinh lực tối đa: +130</color>\n"
      "<color=#c2c2c2>(+14) Kháng làm chậm: -5%</color>\n";
  // The series 2 matters for step 6, whose text names the element of the goods.
  EXPECT_EQ(RBGlobal::InitEquipEnhance(Goods(500, 5, 2), Item(500)), ladder);
  // The highest step is 8, so there is no padding and a single space follows the bracket.
  EXPECT_EQ(RBGlobal::InitEquipEnhance(Goods(501, 1, 0), Item(501)),
            "<color=#057aff>Cường hóa: (1/8)</color>\n"
            "<color=#2df600>(+1) Sinh lực tối đa: +10</color>\n"
            "<color=#c2c2c2>(+8) Sinh lực tối đa: +80</color>\n");
  EXPECT_EQ(RBGlobal::InitEquipEnhance(Goods(100, 5, 2), Item(100)), "");  // no ladder
  EXPECT_EQ(RBGlobal::InitEquipEnhance(Goods(600, 5, 2), Item(600)), "");  // not kind 1..11
}

// Follows a signet through its rolled lines and both element sides, with damaged parameters and
// with and without an element.
TEST_F(ItemLines, SignetGradesAndFiveElementLines) {
  // Capturing has to start before the first builder call, or the error checked further down would
  // not be in it.
  engine::CapturedLog log("signet");
  Wire w;
  // The count says 1 although three entries follow. The builder just asks whether it is above 0
  // and then walks all the entries.
  w.Varint(5, 1);
  // Level 27 falls in the highest grade, 31 is above the limit of 30 and gives no line, and 3
  // falls in the lowest grade.
  for (const Wire& e : {Info(85, 27, 50), Info(85, 31, 0), Info(85, 3, 0)}) w.Message(6, e);
  const std::string sides =
      "<color=#58e600>Cường hóa ngũ hành tương khắc:</color> <color=#ffdd1f>+3</color> "
      "<color=#1ffff8>(Luyện thành: 120/500)</color>\n\n"
      "<color=#58e600>Nhược hóa ngũ hành tương khắc:</color> <color=#ffdd1f>+0</color> "
      "<color=#1ffff8>(Luyện thành: 0/0)</color>\n";
  // Pram_2 is left out, so the weaken side stays at zeros and an error is logged. Series 0 has no
  // element, which keeps the faction lines out.
  const GoodsData signet = Goods(600, 0, 0, Base64(w), {{ItemPramenter::Pram_1, "3|120"}});
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributesAn(signet, signet.props(), Item(600), 0, 0),
            "<color=#057aff>Thuộc tính dưỡng thành:</color>\n"
            "<color=#FFFFCC>Sinh lực tối đa: +350</color> <color=#FFFF00>(Thuộc tính Vô Song: 300 - 400)</color>\n"
            "<color=#FFFFCC>Sinh lực tối đa: +40</color> <color=#6699FF>(Thuộc tính Thường: 40 - 60)</color>\n"
            "\n" +
                sides);
  EXPECT_NE(log.Text("Error").find("Signet 77: Pram_2 is missing"), std::string::npos) << log.Text("Error");
  // Empty props count as template props: the range is shown and the signet sides are not, although
  // the goods have a parameter.
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributesAn(signet, "", Item(600), 0, 0),
            "\n<color=#2df600>Sinh lực tối đa: +40 đến 200</color>\n\n");
  // Props that cannot be read lose the rolled lines but keep the signet sides.
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributesAn(signet, "@@@@", Item(600), 0, 0), sides);

  struct Case {
    std::initializer_list<std::pair<ItemPramenter, const char*>> params;
    // Both texts start inside the first colour tag and stop before the last closing one; the loop
    // below puts the fixed parts around them.
    const char* enhance;  // level, experience, level's experience
    const char* weaken;
  } cases[] = {
      {{{ItemPramenter::Pram_1, "3|120"}, {ItemPramenter::Pram_2, "2|7"}}, "+3</color> <color=#1ffff8>(Luyện thành: 120/500)",
       "+2</color> <color=#1ffff8>(Luyện thành: 7/0)"},
      {{{ItemPramenter::Pram_1, "abc"}, {ItemPramenter::Pram_2, "2|7"}}, "+0</color> <color=#1ffff8>(Luyện thành: 0/0)",
       "+0</color> <color=#1ffff8>(Luyện thành: 0/0)"},
      {{{ItemPramenter::Pram_1, "3|x"}, {ItemPramenter::Pram_2, "2|7"}}, "+3</color> <color=#1ffff8>(Luyện thành: 0/0)",
       "+0</color> <color=#1ffff8>(Luyện thành: 0/0)"},
      {{{ItemPramenter::Pram_1, "-5|1"}, {ItemPramenter::Pram_2, "2147483651|3"}},
       "-5</color> <color=#1ffff8>(Luyện thành: 1/0)", "+2147483651</color> <color=#1ffff8>(Luyện thành: 3/0)"},
  };
  // The cases show where reading stops. "abc" leaves everything at 0 although Pram_2 is good, and
  // "3|x" keeps the level alone. With "-5|1" the level has no row, and 2147483651 is too large for
  // the table key, so both show their own experience over 0.
  for (const Case& c : cases) {
    const std::string text = RBGlobal::InitSignetProperty(Goods(600, 0, 0, "", c.params), Item(600));
    EXPECT_EQ(text, std::string("<color=#58e600>Cường hóa ngũ hành tương khắc:</color> <color=#ffdd1f>") + c.enhance +
                        "</color>\n\n<color=#58e600>Nhược hóa ngũ hành tương khắc:</color> <color=#ffdd1f>" +
                        c.weaken + "</color>\n")
        << c.params.begin()->second;
  }
  // Without any parameter the whole block is absent, headings included.
  EXPECT_EQ(RBGlobal::InitSignetProperty(Goods(600, 0, 0), Item(600)), "");

  // A Mộc signet restrains Thổ and weakens the restraint of Kim, each name in its element colour
  // with the tooltip colour of its faction element around it.
  EXPECT_EQ(RBGlobal::InitSignetProperty(
                Goods(600, 0, 2, "", {{ItemPramenter::Pram_1, "3|120"}, {ItemPramenter::Pram_2, "2|7"}}), Item(600)),
            "<color=#58e600>Cường hóa ngũ hành tương khắc:</color> <color=#ffdd1f>+3</color> "
            "<color=#1ffff8>(Luyện thành: 120/500)</color>\n"
            "  Tăng cường hiệu quả khắc chế đối với <color=#C8BCBC>Môn phái hệ <color=#debba0>Thổ</color></color>\n"
            "\n"
            "<color=#58e600>Nhược hóa ngũ hành tương khắc:</color> <color=#ffdd1f>+2</color> "
            "<color=#1ffff8>(Luyện thành: 7/0)</color>\n"
            "  Giảm thiểu hiệu quả khắc chế của <color=#FFFF1A>Môn phái hệ <color=#ffe552>Kim</color></color>\n");
  // Joins the rolled line with both faction lines in one text. Series 4 restrains Kim and is
  // restrained by Thủy; the blank line after the rolled part separates the blocks.
  const std::string rolledSignet = Base64(Wire().Varint(5, 1).Message(6, Info(85, 3, 0)));
  EXPECT_EQ(RBGlobal::InitEquipBaseAttributesAn(Goods(600, 0, 4, rolledSignet, {{ItemPramenter::Pram_1, "1|0"}, {ItemPramenter::Pram_2, "0|0"}}),
                                                rolledSignet, Item(600), 4, 0),
            "<color=#057aff>Thuộc tính dưỡng thành:</color>\n"
            "<color=#FFFFCC>Sinh lực tối đa: +40</color> <color=#6699FF>(Thuộc tính Thường: 40 - 60)</color>\n"
            "\n"
            "<color=#58e600>Cường hóa ngũ hành tương khắc:</color> <color=#ffdd1f>+1</color> "
            "<color=#1ffff8>(Luyện thành: 0/0)</color>\n"
            "  Tăng cường hiệu quả khắc chế đối với <color=#FFFF1A>Môn phái hệ <color=#ffe552>Kim</color></color>\n"
            "\n"
            "<color=#58e600>Nhược hóa ngũ hành tương khắc:</color> <color=#ffdd1f>+0</color> "
            "<color=#1ffff8>(Luyện thành: 0/0)</color>\n"
            "  Giảm thiểu hiệu quả khắc chế của <color=#8ABDFF>Môn phái hệ <color=#61d7ff>Thủy</color></color>\n");
}

// Covers the template view, the rolled view, and what remains when the rolled view cannot be
// built.
TEST_F(ItemLines, BookLinesFromTheTemplateAndTheRolledOffsets) {
  // The skill has no properties yet, so each level heading is followed directly by what comes
  // next.
  const std::string skill =
      "\n<color=#057aff>Kỹ năng 1: <color=#f5e400>Phi Đao</color></color>\n\n"
      "<color=#b8f2ff>Ném phi đao.</color>\n\n<color=#00f2fa>[Cấp 1]</color>\n\n<color=#00f2fa>[Cấp 10]</color>\n";
  // Agility and energy have no line, since the template view leaves out a stat whose minimum is
  // below 100.
  EXPECT_EQ(RBGlobal::InitBookProperty(Goods(700, 0, 0), Item(700)),
            "Cấp: <color=#ffda05>1</color>\nLuyện: <color=#ffda05>0/200</color>\n\n"
            "<color=#057aff>Thuộc tính cơ bản:</color>\n"
            "<color=#93f500>Sức:</color> <color=#ffda05>+5 đến 9</color>\n"
            "<color=#93f500>Ngoại:</color> <color=#ffda05>+1 đến 3</color>\n" +
                skill);
  // Here the practice limit is 240 in place of 200, the one for an item Level of 2 or more, and
  // without a skill no block follows.
  EXPECT_EQ(RBGlobal::InitBookProperty(Goods(701, 0, 0), Item(701)),
            "Cấp: <color=#ffda05>1</color>\nLuyện: <color=#ffda05>0/240</color>\n\n"
            "<color=#057aff>Thuộc tính cơ bản:</color>\n"
            "<color=#93f500>Sức:</color> <color=#ffda05>+5 đến 9</color>\n");

  // Two offsets of four: strength 4, agility none; the others are missing.
  const std::string rolled = Base64(Wire().Varint(3, 1).Values(4, {4, -1}));
  struct Case {
    // The level is text, as on the wire. Level 3 gives 5 + 4 + 3 * 2 = 15 and level 2000000000
    // gives 4000000009, more than 32 bits hold. "ba" counts as 0 and gives 9, but is still printed
    // as the level.
    const char* level;
    std::string text;
  } cases[] = {
      {"3", "Cấp: <color=#ffda05>3</color>\nLuyện: <color=#ffda05>10/50</color>\n\n"
            "<color=#057aff>Thuộc tính cơ bản:</color>\n<color=#93f500>Sức:</color> <color=#ffda05>+15</color>\n"},
      {"2000000000", "Cấp: <color=#ffda05>2000000000</color>\nLuyện: <color=#ffda05>10/50</color>\n\n"
                     "<color=#057aff>Thuộc tính cơ bản:</color>\n"
                     "<color=#93f500>Sức:</color> <color=#ffda05>+4000000009</color>\n"},
      {"ba", "Cấp: <color=#ffda05>ba</color>\nLuyện: <color=#ffda05>10/50</color>\n\n"
             "<color=#057aff>Thuộc tính cơ bản:</color>\n<color=#93f500>Sức:</color> <color=#ffda05>+9</color>\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RBGlobal::InitBookProperty(Goods(701, 0, 0, rolled,
                                               {{ItemPramenter::Pram_1, c.level},
                                                {ItemPramenter::Pram_2, "10"},
                                                {ItemPramenter::Pram_3, "50"}}),
                                         Item(701)),
              c.text)
        << c.level;
  // The record alone is not enough: without Pram_1 the level and stat lines are left out, and this
  // item has no skill block to remain.
  EXPECT_EQ(RBGlobal::InitBookProperty(Goods(701, 0, 0, rolled), Item(701)), "");  // no book level
  // Unreadable props differ from empty ones. They do not fall back to the template's ranges, so
  // the skill block stands alone.
  EXPECT_EQ(RBGlobal::InitBookProperty(Goods(700, 0, 0, "@@@@", {{ItemPramenter::Pram_1, "3"}}), Item(700)), skill);

  // With properties at level 1 but none at level 10, only level 1 has its text.
  FlyingKnifeLevels();
  // The same call as before the change of the table. The text appears under level 1, while level
  // 10 is not filled in from the levels below it.
  EXPECT_EQ(RBGlobal::InitBookProperty(Goods(700, 0, 0, "@@@@", {{ItemPramenter::Pram_1, "3"}}), Item(700)),
            "\n<color=#057aff>Kỹ năng 1: <color=#f5e400>Phi Đao</color></color>\n\n"
            "<color=#b8f2ff>Ném phi đao.</color>\n\n<color=#00f2fa>[Cấp 1]</color>\nSinh lực tối đa: +10\n\n"
            "<color=#00f2fa>[Cấp 10]</color>\n");
}

// Covers both builders that work from the template alone, which is why no goods are made here.
TEST_F(ItemLines, HorseAndFormationLines) {
  // The unknown symbol leaves its message in place of a line and does not stop the block. The
  // value 7 has no plus sign.
  EXPECT_EQ(RBGlobal::InitHorseProperty(Item(200)),
            "\n<color=#057aff>Thuộc tính thú cưỡi:</color>\n<color=#05ffe6>Sức mạnh: 7</color>\n"
            "Symbol Not Found :ride_unknown\n\n");
  // One of the two effect headings appears; the other needs a skill that is found. A heading stays
  // even when its skill has no text at that level.
  EXPECT_EQ(RBGlobal::InitZhenProperty(Item(800)),
            "\n<color=#ff0ad2>Hiệu quả trận pháp:</color>\n<color=#52f1ff>Cấp 1</color>\n"
            "<color=#3aff33>Hiệu quả toàn bản đồ</color>\n\n"
            "<color=#52f1ff>Cấp 5</color> [<color=red>Cấp cao nhất</color>]\n"
            "<color=#3aff33>Hiệu quả toàn bản đồ</color>\n\n");
  FlyingKnifeLevels();
  // Levels 1 and 5 are read separately from the skill, giving +10 and +50.
  EXPECT_EQ(RBGlobal::InitZhenProperty(Item(800)),
            "\n<color=#ff0ad2>Hiệu quả trận pháp:</color>\n<color=#52f1ff>Cấp 1</color>\n"
            "<color=#3aff33>Hiệu quả toàn bản đồ</color>\nSinh lực tối đa: +10\n\n"
            "<color=#52f1ff>Cấp 5</color> [<color=red>Cấp cao nhất</color>]\n"
            "<color=#3aff33>Hiệu quả toàn bản đồ</color>\nSinh lực tối đa: +50\n\n");
  EXPECT_EQ(RBGlobal::InitHorseProperty(nullptr), "");
  EXPECT_EQ(RBGlobal::InitZhenProperty(nullptr), "");
}

}  // namespace
}  // namespace game
