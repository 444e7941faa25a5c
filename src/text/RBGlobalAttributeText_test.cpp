/*
 * Checks the texts that RBGlobal builds for attributes, floats, series states and buffs against
 * literal expected strings. The fixture resets the game state and registers one skill, and its
 * tests write the catalogue entries they need through Describe before asking for a text. Tables of
 * cases run through one loop, so an entry written for one case stays in place until another case
 * with the same type replaces it. Any change in wording, sign, rounding or the set of attributes
 * with a text shows up here as a failed comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/KMagicAttrib.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "data/SkillData.h"
#include "engine/TestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using M = MAGIC_ATTRIB;

// Values left out are zero, so a case that lists one number still hands three to the formatter.
KMagicAttrib Attrib(M type, std::int32_t x, std::int32_t y = 0, std::int32_t z = 0) {
  KMagicAttrib a;
  a.nAttribType = type;
  a.nValue = {x, y, z};
  return a;
}

// Catalogue and skill table are global, so the state is reset both before and after each test to
// keep entries from leaking between tests.
class AttributeText : public ::testing::Test {
 protected:
  AttributeText() {
    ResetGameState();
    SkillDataEx sword;
    sword.ID = 101;
    sword.Name = "Kiếm khí";
    sword.ShortDesc = "Phóng kiếm khí";
    // Cases below use 101 for a skill that is found and 999 for one that is not.
    Loader::Skills.Set(101, sword);
  }
  ~AttributeText() override { ResetGameState(); }

  // Assigns by ID, so a second call for the same type replaces the first description. The ID is
  // narrowed to 16 bits, which the attribute numbers used here must fit.
  static void Describe(M type, std::string description) {
    Property p;
    p.ID = static_cast<std::int16_t>(type);
    p.SymbolName = std::string(MagicAttribName(type));
    p.Description = std::move(description);
    PropertyDefine::PropertiesByID[p.ID] = p;
  }
};

// Times are given in units of 1/18 second and cut to one decimal: 27 gives 1.5, 20 gives 1.11 and
// so 1.1, and 36 gives a bare 2. A time of -1 is about -0.05, which must read 0 without a minus
// sign.
TEST_F(AttributeText, EachFormFillsItsValues) {
  // Two rows need 64-bit arithmetic: negating INT32_MIN must give +2147483648, and 70000 times
  // 70000 must give 4900000000. The "-" descriptions hold no marker, so the skill texts expected
  // beside them come from the formatter itself.
  struct Case {
    KMagicAttrib attribute;
    const char* description;
    const char* text;
  } cases[] = {
      {Attrib(M::magic_lifemax_v, 120), "Sinh lực tối đa: {0}", "Sinh lực tối đa: +120"},
      {Attrib(M::magic_lifemax_v, -30), "Sinh lực tối đa: {0}", "Sinh lực tối đa: -30"},
      {Attrib(M::magic_metalskill_v, -7), "Kim: {0}", "Kim: -7"},
      {Attrib(M::state_hurt_resisttime, 20), "Thọ thương: {0}", "Thọ thương: -20"},
      {Attrib(M::state_hurt_resisttime, -20), "Thọ thương: {0}", "Thọ thương: +20"},
      {Attrib(M::state_hurt_resisttime, INT32_MIN), "{0}", "+2147483648"},
      {Attrib(M::magic_hide, 5), "Ẩn thân", "Ẩn thân"},
      {Attrib(M::state_hurt_attack, 10, 27), "{0}% trong {1} giây", "+10% trong 1.5 giây"},
      {Attrib(M::state_hurt_attack, 10, 20), "{0}% trong {1} giây", "+10% trong 1.1 giây"},
      {Attrib(M::state_hurt_attack, 10, 36), "{0}% trong {1} giây", "+10% trong 2 giây"},
      {Attrib(M::state_hurt_attack, 10, -9), "{0}% trong {1} giây", "+10% trong -0.5 giây"},
      {Attrib(M::state_hurt_attack, 10, -1), "{0}% trong {1} giây", "+10% trong 0 giây"},
      {Attrib(M::magic_lifepotion_v, 5, 3), "{0} mỗi {1}", "+5 mỗi 3"},
      {Attrib(M::magic_addphysicsmagic_v, 10, 99, 20), "{0} - {1}", "10 - 20"},
      {Attrib(M::magic_suddendeath, 1, 2, 3), "{0}/{1}/{2}", "1/2/3"},
      {Attrib(M::state_knock_attack, 5, 70000, 70000), "{0}, {1}", "+5, 4900000000"},
      {Attrib(M::magic_ban_skill_1, 101), "-", "Sau khi sử dụng vô hiệu hóa kỹ năng <color=#0cf500>[Kiếm khí]</color>"},
      {Attrib(M::magic_ban_skill_6, 999), "-", ""},
      {Attrib(M::magic_skill_cost_buff1layers_v, 101), "-",
       "Yêu cầu phải có hiệu ứng [Kiếm khí] mới có thể kích hoạt kỹ năng!"},
      {Attrib(M::magic_skill_cost_buff6layers_v, 999), "-", ""},
      {Attrib(M::magic_allskill_v, -1, 2, 3), "{0} {1} {2}", "-1 2 3"},
      {Attrib(M::magic_revive, 1, -2, 0), "{0} {1} {2}", "+1 -2 +0"},
      {Attrib(M::magic_ignoreskill, 5, 0, 0), "{0} {1}", "nội ngoại 5"},
      {Attrib(M::magic_ignoreskill, 5, 0, 1), "{0} {1}", "ngoại 5"},
      {Attrib(M::magic_ignoreskill, 5, 0, 2), "{0} {1}", "nội 5"},
      {Attrib(M::magic_ignoreattackontime, 45), "{0} giây", "2.5 giây"},
      {Attrib(M::magic_rdclifewithdis, 3, 4), "{0} {1}", "3 4"},
      {Attrib(M::magic_trice_eff_poisondamage_v, 7, 54), "{0} {1}", "7 3"},
      {Attrib(M::magic_trice_eff_stealstate, 1, 2, 3), "{0} {1} {2}", "2 1 3"},
      {Attrib(M::magic_skilladdition_addskilllevel, 101, 2), "-",
       "Kỹ năng <color=#4ce600>[Kiếm khí]</color> <color=#ffff1a>+2</color>"},
      {Attrib(M::magic_skilladdition_addskilllevel, 101, 0), "-", ""},
      {Attrib(M::magic_skilladdition_addskilllevel, 999, 2), "-", ""},
      {Attrib(M::magic_skilladdition_addmagicbydist, 2, 150, 9), "{0} {1} {2}", "Thọ thương 1.5 9"},
      {Attrib(M::magic_skilladdition_addmagicbydist, 7, 199, 9), "{0}|{1}", "|1.9"},
      {Attrib(M::state_zhican_attack, 1), "{0}", ""},
      {Attrib(M::magic_immune_skill_1, 101), "{0}", ""},
      {Attrib(M::magic_state_begin, 1), "x", ""},
  };
  for (const Case& c : cases) {
    // Written again on each pass because the same type can appear with different descriptions, as
    // state_hurt_resisttime does.
    Describe(c.attribute.nAttribType, c.description);
    EXPECT_EQ(RBGlobal::GetAttributeDescription(c.attribute), c.text) << MagicAttribName(c.attribute.nAttribType);
  }

  // The stolen-feature skill reads the stolen feature's description.
  Describe(M::magic_stealfeature, "Đoạt hình");
  // Three values cannot fill {5}, so the expected text can come only from the other entry.
  Describe(M::magic_addstealfeatureskill, "{5}");
  EXPECT_EQ(RBGlobal::GetAttributeDescription(Attrib(M::magic_addstealfeatureskill, 1)), "Đoạt hình");
  // Without a catalogue entry there is nothing to write.
  EXPECT_EQ(RBGlobal::GetAttributeDescription(Attrib(M::magic_lifemax_p, 5)), "");
}

// Each description asks for one more value than its form supplies. Three rounds make six refusals,
// yet only two warnings, because a property is warned about once.
TEST_F(AttributeText, AnUnfillableDescriptionGivesNoTextAndOneWarning) {
  engine::CapturedLog log("descriptions");
  Describe(M::magic_armordefense_v, "Phòng thủ: {0} - {1}");
  Describe(M::magic_hide, "Ẩn {0}");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RBGlobal::GetAttributeDescription(Attrib(M::magic_armordefense_v, 8, 9)), "");
    EXPECT_EQ(RBGlobal::GetAttributeDescription(Attrib(M::magic_hide, 1)), "");
  }
  const std::string warnings = log.Text();
  EXPECT_EQ(std::ranges::count(warnings, '\n'), 2) << warnings;
}

// A bare description fills every form that needs no skill; the rest of the members have no text.
TEST_F(AttributeText, EveryMemberHasOneFormOrNone) {
  // Every member gets an entry first, so an empty text in the second loop cannot come from a gap
  // in the catalogue.
  for (const MagicAttribMember& m : MagicAttribMembers()) Describe(m.value, "T");
  int withText = 0;
  for (const MagicAttribMember& m : MagicAttribMembers()) {
    const std::string text = RBGlobal::GetAttributeDescription(Attrib(m.value, 0, 0, 0));
    if (text.empty()) {
      continue;
    }
    ++withText;
    // "T" has no markers, so any other result would mean that the form added words of its own.
    EXPECT_EQ(text, "T") << m.name;
    EXPECT_FALSE(m.name.ends_with("_begin") || m.name.ends_with("_end")) << m.name;
  }
  // 297 attributes have a text; the 13 that name a skill have none for skill 0.
  EXPECT_EQ(withText, 297 - 13);
}

// Rows cover a value that would otherwise print with an exponent (1e7), negative zero, which loses
// its sign, and ratios in hundredths: 1234 is 12.34 and is cut to 12.3.
TEST(DescriptionReals, ShortestTextWithoutExponent) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{1.5f, "1.5"}, {2.0f, "2"}, {-0.5f, "-0.5"}, {-0.0f, "0"}, {0.1f, "0.1"}, {1e7f, "10000000"},
               {RBGlobal::DescriptionSeconds(20), "1.1"}, {RBGlobal::DescriptionSeconds(-1), "0"},
               {RBGlobal::DescriptionRatio(1234), "12.3"}, {RBGlobal::DescriptionRatio(-150), "-1.5"}};
  for (const Case& c : cases) EXPECT_EQ(RBGlobal::DescriptionReal(c.value), c.text) << c.text;
}

TEST(SeriesStateText, NamesTheSeriesAndSpecialStates) {
  std::string names;
  // Joining the names with a bar checks states -1 to 22 in one comparison. A state without a name
  // leaves an empty field, so the first name belongs to state 2.
  for (int state = -1; state <= 22; ++state) {
    names += RBGlobal::GetSeriesStateText(static_cast<Enum::KE_STATE>(state)) + "|";
  }
  EXPECT_EQ(names,
            "|||Thọ thương|Suy yếu|Làm chậm|Bỏng|Choáng|||Bất động|Tê liệt|Giảm tốc|Đóng băng|Hỗn loạn|Đẩy lui|Kéo lại|||"
            "Hút lên cao|||Trúng độc||");
}

// Entries of the stored string are parted by bars and their fields by underscores: 85_8_120_0_0 is
// attribute 85 with value 120. The entry with 3 as its second field adds no line. When no
// attribute yields a line, the skill's ShortDesc is expected instead.
TEST_F(AttributeText, ABuffShowsItsAttributesElseItsSkill) {
  Describe(M::magic_lifemax_v, "Sinh lực tối đa: {0}");
  Describe(M::magic_hide, "Ẩn thân");
  struct Case {
    const char* what;
    std::int32_t skill;
    const char* property;  // none when null
    const char* text;
  } cases[] = {
      {"attributes in stored order, other values skipped", 101, "169_8_0_0_0|100_3_5_0_0|85_8_120_0_0",
       "Ẩn thân\nSinh lực tối đa: +120\n"},
      {"only textless attributes", 101, "1281_8_5_0_0|4352_8_1_1_1", "Phóng kiếm khí"},
      {"unreadable", 101, "85_8_x", "Phóng kiếm khí"},
      {"none", 101, nullptr, "Phóng kiếm khí"},
      {"empty", 101, "", "Phóng kiếm khí"},
      {"unknown skill", 999, "1_8_5_0_0", ""},
  };
  for (const Case& c : cases) {
    BufferData buff;
    buff.set_bufferid(c.skill);
    // An unset field and an empty string are separate cases with the same expected result.
    if (c.property != nullptr) buff.set_customproperty(c.property);
    EXPECT_EQ(RBGlobal::GetBuffAttributeDescription(buff), c.text) << c.what;
  }
}

}  // namespace
}  // namespace game
