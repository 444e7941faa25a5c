/*
 * Pins, character by character, the text that RBGlobal builds for a skill level and for a
 * triggered skill. The fixture fills the shared Loader tables from one XML document, and Text asks
 * for a skill's level 1 text with the child and support flags under test. Leader replaces the
 * shared game instance where a test needs learned skills. Tables and game instance are global, so
 * they are reset around the tests, and tests that overwrite a table entry rely on that. The last
 * test reads the sample configuration instead of the fixture's document.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "shell/SampleDataTestSupport.h"

namespace game {
namespace {

// The catalogue of testdata/SkillTexts.xml: descriptions, skills, one enchantment, two triggers.
class SkillTextTest : public ::testing::Test {
 protected:
  // The reset comes first so that entries left by an earlier test cannot mix with this catalogue.
  // CLIENT_TESTDATA must be set, as a path cannot be built from the null that getenv returns
  // otherwise. A constructor cannot use ASSERT, so after a failed load the loaders still run, on
  // empty nodes.
  SkillTextTest() {
    ResetGameState();
    const auto file = std::filesystem::path(std::getenv("CLIENT_TESTDATA")) / "text/testdata/SkillTexts.xml";
    EXPECT_TRUE(doc.load_file(file.c_str())) << file;
    const pugi::xml_node root = doc.document_element();
    Loader::LoadPropertyDictionary(root.child("PropertyDictionary"));
    Loader::LoadSkillAttribute(root.child("SkillPropertiesLua"));
    Loader::LoadSkillData(root.child("SkillData"));
    Loader::LoadEnchantSkill(root.child("EnchantSkills"));
    Loader::LoadAutoSkill(root.child("AutoSkills"));
  }
  ~SkillTextTest() override { ResetGameState(); }

  // An unknown id comes back as "no skill", so a gap in the catalogue shows up as a text mismatch
  // instead of a null dereference. The properties passed and the level number must agree, and both
  // are fixed at 1.
  static std::string Text(int skill, bool child = false, bool support = false) {
    const SkillDataEx* s = Loader::Skills.Find(skill);
    if (s == nullptr) return "no skill";
    return RBGlobal::AnalysisPropertyInfo(*s, *s->Properties.at(1), 1, child, support);
  }

  // A leader of faction 3 who learned these skills at (level, bonus).
  static void Leader(const std::vector<std::array<int, 3>>& learned) {
    // A new game replaces any earlier one, so the leader knows exactly the skills listed in the
    // call.
    GameInstance::Game = std::make_shared<TCPGame>();
    auto leader = std::make_shared<RoleData>();
    leader->set_factionid(3);
    for (const auto& [id, level, bonus] : learned) {
      // Entries are appended without looking for duplicates, so one skill id may stand in the list
      // twice with different levels. The leader message owns the entry; the pointer is only for
      // filling it in.
      SkillData* s = leader->add_skilldatalist();
      s->set_skillid(id);
      s->set_skilllevel(level);
      s->set_bonuslevel(bonus);
    }
    GameInstance::Game->CurrentSession.roleData = leader;
  }

  // Pugixml nodes are handles into this document, so it has to outlive the loader calls. As a
  // member it is destroyed after the destructor body has reset the game state.
  pugi::xml_document doc;
};

constexpr const char* kSlowLine = "Làm chậm: +10% trong 2 giây";
constexpr const char* kTriggered =
    "Khi bị đánh trúng có tỷ lệ <color=#ffd429>25%</color> kích hoạt:\n"
    "<color=#42ff29>Phụ D (Cấp 1)</color>\n"
    "Làm chậm: +10% trong 2 giây\n"
    "Giãn cách kích hoạt liên tục: <color=#ffd429>2 giây</color>\n"
    "Kích hoạt tối đa: <color=#ffd429>2 lần</color>";

// Fixes the order of the blocks: cost and range, the skill's own properties with the appended
// skill 204 in their midst, the skills cast along (202) and cast on a hit (203), and the triggered
// skill last. A blank line precedes each of the two attached blocks.
TEST_F(SkillTextTest, TopTextHasHeadAppendedAttachedAndTriggeredSkills) {
  EXPECT_EQ(Text(201),
            std::string("Tiêu hao nội lực: 20\n"
                        "<color=#3d9eff>Cự ly thi triển: 300</color>\n"
                        "Sinh lực tối đa: +100\n"
                        "<color=#0cf500>[Phụ D (Cấp 1)]</color>\n"
                        "Làm chậm: +10% trong 2 giây\n"
                        "Thời gian giãn cách: 1.5 giây\n"
                        "\n"
                        "<color=#ffadfa>Đồng thời thi triển:</color> <color=#0dff00>[Đồng thời B (Cấp 1)]</color>\n"
                        "Sinh lực tối đa: +50\n"
                        "\n"
                        "<color=#ffadfa>Đánh trúng thi triển:</color> <color=#0dff00>[Trúng C (Cấp 1)]</color>\n"
                        "Ẩn thân\n") +
                kTriggered);
}

// Same skill as in the test above. The child flag takes away the cost and range lines and both
// attached blocks, while the appended skill and the trigger sentence stay.
TEST_F(SkillTextTest, ChildTextHasNoHeadNorAttachedSkills) {
  EXPECT_EQ(Text(201, true), std::string("Sinh lực tối đa: +100\n"
                                         "<color=#0cf500>[Phụ D (Cấp 1)]</color>\n"
                                         "Làm chậm: +10% trong 2 giây\n"
                                         "Thời gian giãn cách: 1.5 giây\n") +
                                 kTriggered);
}

// The heading for Phụ D is expected twice, which shows that support blocks are not merged by
// skill. A block without properties of its own, like the last one, is just its heading.
TEST_F(SkillTextTest, SupportedSkillsDamageAdditionsAndEnchantmentInFileOrder) {
  EXPECT_EQ(Text(210),
            "Tăng sát thương [Phụ D]: 15% (0)\n"
            "<color=#f868f1>Hỗ trợ:</color> <color=#0dff00>[Phụ D]</color>\n"
            "Số đạn: 2, 3\n"
            "Khi thi triển <color=yellow>[Phụ D]</color> đồng thời thi triển <color=yellow>[Đồng thời B]</color>\n"
            "Sinh lực tối đa: +50\n"
            "Khi thi triển <color=yellow>[Phụ D]</color> đồng thời thi triển <color=yellow>[Trúng C]</color>\n"
            "Ẩn thân\n"
            "\n"
            "<color=#f868f1>Hỗ trợ:</color> <color=#0dff00>[Phụ D]</color>\n"
            "Sinh lực tối đa: +7\n"
            "<color=#f868f1>Hỗ trợ:</color> <color=#0dff00>[Đồng thời B]</color>");
}

TEST_F(SkillTextTest, TheLeadersSkillsEnchantAndAddDamage) {
  // 210 enchants 204 and adds 15%, 211 of the leader's faction 10%; 212 of another faction and an
  // entry not learned (bonus levels only) add nothing.
  Leader({{210, 1, 0}, {211, 0, 1}, {211, 1, 0}, {212, 1, 0}});
  // The total is 15 from skill 210 plus 10 from the entry of 211 at level 1. The other entry of
  // 211 has level 0 and only a bonus level, and must not raise it.
  const std::string extra = "Sát thương cộng thêm từ các kỹ năng hỗ trợ: <color=#ffff1a>25%</color>";
  // The flags act on different lines: the plain text has both the enchantment's line and the
  // total, support drops the enchantment's line, and child drops the total.
  EXPECT_EQ(Text(204), std::string(kSlowLine) + "\nSinh lực tối đa: +7\n" + extra);
  EXPECT_EQ(Text(204, false, true), std::string(kSlowLine) + "\n" + extra);
  EXPECT_EQ(Text(204, true), std::string(kSlowLine) + "\nSinh lực tối đa: +7");
  EXPECT_EQ(RBGlobal::GetTotalAppendDamageByOtherSkills(*Loader::Skills.Find(204)), 25);
  // A skill that nothing enchants yields an object with no entries rather than null, since the
  // result is dereferenced here.
  EXPECT_EQ(RBGlobal::GetEnchantProperties(*Loader::Skills.Find(202))->Count(), 0u);
}

TEST_F(SkillTextTest, SeriesDamageNamesTheSkillsElementInItsColour) {
  ElementData fire;
  // The fixture loads no elements, so the one for series 4 is registered by hand.
  fire.ElementType = static_cast<Enum::Elemental>(4);
  fire.Name = "Hỏa";
  Loader::Elements.Set(fire.ElementType, fire);
  EXPECT_EQ(Text(213), "Sát thương ngũ hành: 30% (<color=#cccccc>Vô</color>)");
  // Find gives a pointer to const, so the skill is copied, changed and set again under its id.
  // Before that its series is unset and the text shows the grey Vô.
  SkillDataEx skill = *Loader::Skills.Find(213);
  skill.ElementalSeries = 4;
  Loader::Skills.Set(213, skill);
  EXPECT_EQ(Text(213), "Sát thương ngũ hành: 30% (<color=#ff4242>Hỏa</color>)");
}

TEST_F(SkillTextTest, ASkillNamingItselfStopsFourLevelsDown) {
  const std::string appended = "<color=#0cf500>[Tự gọi (Cấp 1)]</color>";
  const std::string sentence =
      "Khi đánh chí mạng có tỷ lệ <color=#ffd429>5%</color> kích hoạt:\n<color=#42ff29>Vòng lặp (Cấp 1)</color>";
  // Five copies are the line of the requested text plus one from each of the four nested levels,
  // joined by newlines with none at the end.
  auto five = [](const std::string& s) { return s + "\n" + s + "\n" + s + "\n" + s + "\n" + s; };
  for (int run = 0; run < 2; ++run) {  // the depth is back at the top after each text
    EXPECT_EQ(Text(205), five(appended));
    EXPECT_EQ(Text(206), five(sentence));
  }
}

// Each case changes a default trigger and compares the whole description. An empty string means
// that the trigger exists but has no activation condition; nullopt means that no description can
// be made, as for an unknown skill or a level without rows.
TEST_F(SkillTextTest, TriggerSentences) {
  // Ends in a newline because the delay and cast count lines, when present, follow directly.
  const std::string body = "<color=#42ff29>Phụ D (Cấp 1)</color>\nLàm chậm: +10% trong 2 giây\n";
  struct Case {
    const char* what;
    // Runs after the defaults are filled in, so a case names only the fields it differs in.
    std::function<void(AutoSkill&)> set;
    std::optional<std::string> text;
    int level = 1;
  } cases[] = {
      {"no trigger", [](AutoSkill&) {}, ""},
      {"hit target", [](AutoSkill& a) { a.ActivateIfHitTarget = true; },
       "Đánh trúng mục tiêu có tỷ lệ <color=#ffd429>25%</color> kích hoạt:\n" + body},
      {"hit target before a life drop",
       [](AutoSkill& a) {
         // With both conditions set, the sentence names the hit alone, so the hit is tested ahead
         // of the life drop.
         a.ActivateIfHitTarget = true;
         a.ActivateWhenHPPercentDropBelow = 30;
       },
       "Đánh trúng mục tiêu có tỷ lệ <color=#ffd429>25%</color> kích hoạt:\n" + body},
      {"hit or be hit",
       [](AutoSkill& a) {
         // These two flags together give one joint sentence instead of the first one's.
         a.ActivateIfHitTarget = true;
         a.ActivateWhenBeHit = true;
       },
       "Khi bị đánh trúng hoặc bị đánh trúng có tỷ lệ <color=#ffd429>25%</color> kích hoạt:\n" + body},
      {"lost state", [](AutoSkill& a) { a.ActivateIfLostBuff = 202; },
       "Khi mất trạng thái <color=#ffd429>[Đồng thời B]</color>, có tỷ lệ <color=#ffd429>25%</color> kích hoạt:\n" +
           body},
      {"unknown lost state", [](AutoSkill& a) { a.ActivateIfLostBuff = 999; }, std::nullopt},
      {"hit by skills, unknown skipped", [](AutoSkill& a) { a.ActivateWhenBeHitBySkills = {202, 999, 203}; },
       "Khi bị đánh trúng bởi một trong các kỹ năng <color=yellow>[Đồng thời B]</color>, "
       "<color=yellow>[Trúng C]</color>, có <color=#ffd429>25%</color> kích hoạt:\n" +
           body},
      {"each 27 frames", [](AutoSkill& a) { a.ActivateEachFrame = 27; },
       "Sau mỗi 1.5 giây, có <color=#ffd429>25%</color> kích hoạt:\n" + body},
      {"delay 17", [](AutoSkill& a) { 
         a.ActivateAfterDie = true;
         // Frames count 18 to a second, as 27 frames reading 1.5 giây shows. 17 frames are less
         // than one whole second, so no delay line is expected.
         a.DelayPerCastByLevel[1].Value = 17;
        },
       "Khi bị trọng thương có tỷ lệ <color=#ffd429>25%</color> kích hoạt:\n" + body},
      {"delay 36, twice",
       [](AutoSkill& a) {
         a.ActivateAfterDie = true;
         // 36 / 18 = 2 whole seconds. With a cast limit as well, the limit line comes last and
         // carries no newline.
         a.DelayPerCastByLevel[1].Value = 36;
         a.MaxCastCountByLevel[1].Value = 2;
       },
       "Khi bị trọng thương có tỷ lệ <color=#ffd429>25%</color> kích hoạt:\n" + body +
           "Giãn cách kích hoạt liên tục: <color=#ffd429>2 giây</color>\nKích hoạt tối đa: <color=#ffd429>2 lần</color>"},
      {"delay 45", [](AutoSkill& a) { 
         a.ActivateAfterDie = true;
         // 45 / 18 = 2.5 is shown as 2, because the delay line drops the fraction. Without a cast
         // limit the text keeps the newline after the delay line.
         a.DelayPerCastByLevel[1].Value = 45;
        },
       "Khi bị trọng thương có tỷ lệ <color=#ffd429>25%</color> kích hoạt:\n" + body +
           "Giãn cách kích hoạt liên tục: <color=#ffd429>2 giây</color>\n"},
      {"unknown cast skill", [](AutoSkill& a) { a.CastSkillID = 999; }, std::nullopt},
      {"level 0", [](AutoSkill&) {}, std::nullopt, 0},
      {"a level without rows", [](AutoSkill&) {}, std::nullopt, 2},
      {"a level past the 8-bit rows", [](AutoSkill&) {}, std::nullopt, 257},
  };
  for (const Case& c : cases) {
    AutoSkill a;
    a.ID = 9;
    a.CastSkillID = 204;
    // -1 marks these conditions as not set; 0 would be a value.
    a.ActivateIfLostBuff = a.ActivateWhenHPPercentDropBelow = -1;
    a.ActivateIfNoUseSkillForFrame = a.ActivateIfNoUseSkillCauseLostInvisibilityForFrame = a.ActivateEachFrame = -1;
    // Rows exist for level 1 only, so levels 0, 2 and 257 find none. 257 is there because it would
    // become 1 if cut to 8 bits and then wrongly find this row.
    a.CastPercentByLevel[1] = {1, 25};
    // A cast level of -1 is expected to read as Cấp 1 in the body.
    a.CastSkillLevelByLevel[1] = {1, -1};
    a.DelayPerCastByLevel[1] = {1, 0};
    a.MaxCastCountByLevel[1] = {1, 0};
    c.set(a);
    // Each case overwrites the entry under id 9, so nothing carries over from the one before.
    Loader::AutoSkills.Set(9, a);
    EXPECT_EQ(RBGlobal::GetAutoSkillDesc(9, c.level), c.text) << c.what;
  }
  EXPECT_EQ(RBGlobal::GetAutoSkillDesc(77, 1), std::nullopt);
}

// The sample's chained skill: cast with Kiếm khí, Hàn băng chưởng on a hit, Kiếm ý liên hoàn on a
// hit. The sample's two-value cold damage cannot fill the signed form and is left out.
TEST(SampleSkillText, AttachedAndTriggeredSkills) {
  // This test has no fixture, so it clears the shared tables itself, here and at the end.
  ResetGameState();
  // Pairs each file with its reader, in the same order as the fixture loads its sections.
  for (const auto& [file, reader] : std::initializer_list<std::pair<const char*, void (*)(const pugi::xml_node&)>>{
           {"PropertyDictionary.xml", &Loader::LoadPropertyDictionary},
           {"SkillPropertiesLua.xml", &Loader::LoadSkillAttribute},
           {"SkillData.xml", &Loader::LoadSkillData},
           {"AutoSkill.xml", &Loader::LoadAutoSkill}}) {
    ASSERT_TRUE(testsupport::LoadSampleConfigFile(file, reader));
  }
  const SkillDataEx* chained = Loader::Skills.Find(105);
  ASSERT_NE(chained, nullptr);
  // Kiếm khí appears in two roles: as an attached skill it adds only its heading, hence the two
  // blank lines after it, but as a triggered skill it brings its cost and range along.
  EXPECT_EQ(RBGlobal::AnalysisPropertyInfo(*chained, *chained->Properties.at(1), 1, false, false),
            "Tiêu hao nội lực: 30\n"
            "<color=#3d9eff>Cự ly thi triển: 450</color>\n"
            "\n"
            "<color=#ffadfa>Đồng thời thi triển:</color> <color=#0dff00>[Kiếm khí (Cấp 1)]</color>\n"
            "\n"
            "\n"
            "<color=#ffadfa>Đánh trúng thi triển:</color> <color=#0dff00>[Hàn băng chưởng (Cấp 1)]</color>\n"
            "Làm chậm: +10% trong 0 giây\n"
            "Thời gian giãn cách: 3 giây\n"
            "Đánh trúng mục tiêu có tỷ lệ <color=#ffd429>5%</color> kích hoạt:\n"
            "<color=#42ff29>Kiếm khí (Cấp 1)</color>\n"
            "Tiêu hao nội lực: 20\n"
            "<color=#3d9eff>Cự ly thi triển: 450</color>\n"
            "Giãn cách kích hoạt liên tục: <color=#ffd429>5 giây</color>");
  ResetGameState();
}

}  // namespace
}  // namespace game
