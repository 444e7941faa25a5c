/*
 * Exercises the loading of the skill, enchantment, triggered-skill, state-effect and bullet tables
 * from small XML texts held as constants. The fixture empties the static Loader tables and parses
 * a two-entry property catalogue before each test; the test then runs Loader functions and reads
 * the resulting tables. Skill tests load the attribute lists before the skills, because a skill's
 * bags are built from those lists while it loads. Show and ShowLevel flatten bags to text and
 * LoadError turns an exception into text, so most expectations are plain string comparisons.
 */
#include "data/SkillData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "data/XmlAttributes.h"

namespace game {
namespace {

using LoadFunction = void (*)(const pugi::xml_node&);

// The ids descend in file order, 1314 before 1281, so a bag sorted by id would differ from the one
// in document order that the tests expect.
constexpr const char* kCatalogue = R"(<PropertyDictionary>
  <Property ID="1314" Name="Sát thương kỹ năng" SymbolName="magic_skilldamage_p" Description="%s%%" IsPercent="true"/>
  <Property ID="1281" Name="Tiêu hao nội lực" SymbolName="magic_skill_cost_v" Description="%s" Type="Int" IsPercent="false"/>
</PropertyDictionary>)";

// Three value indexes with different points, a catalogued symbol without values, one the
// catalogue lacks, and a level given twice.
constexpr const char* kSkillProperties = R"(<SkillPropertiesLua>
  <Skill Name="kiem_phap">
    <Symbol Name="magic_skilldamage_p">
      <Value ID="1"><SkillLevelValue Level="1" Value="10"/><SkillLevelValue Level="11" Value="30"/></Value>
      <Value ID="2"><SkillLevelValue Level="4" Value="-10"/><SkillLevelValue Level="1" Value="0"/></Value>
      <Value ID="3"><SkillLevelValue Level="5" Value="3"/><SkillLevelValue Level="5" Value="7"/></Value>
    </Symbol>
    <Symbol Name="magic_khong_co_v">
      <Value ID="1"><SkillLevelValue Level="1" Value="1"/></Value>
    </Symbol>
    <Symbol Name="magic_skill_cost_v"/>
  </Skill>
</SkillPropertiesLua>)";

// Leaves out ElementalSeries and AutoIndex, which the skill test expects to load as 0, and writes
// one boolean as "TRUE" to cover letter case. The list name goes into the attribute unescaped, so
// it must hold no quote, ampersand or angle bracket.
std::string SkillElement(int id, const char* properties) {
  return fmt::format(
      R"(<Skill ID="{0}" Name="Kiếm pháp" ShortDesc="Chém" FullDesc="Chém mạnh" Type="2" FactionID="1" SubID="3"
        IconBundleDir="Icon/Skill.rpk" IconAtlasName="SkillIcon" Icon="kiem" CastEffectID="11" MaleCastSound="nam"
        FemaleCastSound="nu" StateEffectID="5" IsArua="false" AttackRadius="300" CastActionID="4" IsPhysical="TRUE"
        TargetType="enemy" StartSkillID="-1" FinishSkillID="0" VanishSkillID="0" RequireLevel="10" MaxSkillLevel="20"
        WeaponLimit="1" HorseLimit="false" Properties="{1}" FixedAttackActionCount="0" IsSkillNoTarget="false"
        SkillCostType="0" IsSkillNoAddAttackSpeedCooldown="false"/>)",
      id, properties);
}

// Skill 101 names a list that kSkillProperties does not define, which gives the case of empty
// bags. Skill 100 must stay first: the malformed-attribute cases alter the first Skill element and
// expect its id in the error.
const std::string kSkillData = "<SkillData SkillCastSoundBundleDir=\"Resources/Sound/SkillCastSound.rpk\">" +
                               SkillElement(100, "kiem_phap") + SkillElement(101, "khong_ton_tai") + "</SkillData>";

// The related ids 100, 101, 50 are neither ascending nor descending, so file order can be told
// from sorted order. Value index 2 is left out, and index 3 starts at level 2, so level 1 has
// neither a value nor a code for it.
constexpr const char* kEnchantSkills = R"(<EnchantSkills>
  <Skill ID="7" Name="Cường hóa kiếm pháp">
    <RelatedSkill ID="100">
      <Symbol Name="magic_skilldamage_p">
        <Value ID="1" Type="3"><SkillLevelValue Level="1" Value="0"/><SkillLevelValue Level="4" Value="10"/></Value>
        <Value ID="3" Type="-2"><SkillLevelValue Level="2" Value="5"/></Value>
      </Symbol>
    </RelatedSkill>
    <RelatedSkill ID="101"/>
    <RelatedSkill ID="50"/>
  </Skill>
</EnchantSkills>)";

// Mixes the two forms of level text: groups for CastPercent and DelayPerCast, one integer for
// CastSkillLevel and MaxCastCount. There is no StackCount attribute, and the record test expects 0
// for it.
constexpr const char* kAutoSkills = R"(<AutoSkills>
  <AutoSkill ID="9" Name="Phản đòn" Type="1" CastPercent="{1,10}{4,19}" CastSkillID="301" CastSkillLevel="5"
    ParentSkillID="300" DelayPerCast="{1,90}{10,45}" MaxCastCount="-1" ActivateIfLostBuff="0"
    ActivateIfHitTarget="false" ActivateWhenHPPercentDropBelow="30" ActivateWhenBeHit="true"
    ActivateWhenDoCritHit="False" ActivateAfterDie="false" ActivateAfterDoTotalCritHit="0"
    ActivateWhenBeHitBySkills="12,-1,15" ActivateWhenHitWithSkills="-1" ActivateIfNoUseSkillForFrame="0"
    ActivateIfNoUseSkillCauseLostInvisibilityForFrame="0" ActivateEachFrame="0"/>
</AutoSkills>)";

// The key is spelled "Id" here, not "ID". Errors name an element by its "ID" attribute when it has
// one and by position otherwise, so a fault in this record is reported as "<StateEffect> #1".
constexpr const char* kStateEffects = R"(<StateEffects>
  <StateEffect Id="5" PosType="Head" Layer="2" EffectBundle="Effect/choang.rpk" IconBundle="Icon/State.rpk"
    IconName="choang" Loop="true" Buff="false" Tip="Choáng" PosX="0" PosY="-40"/>
</StateEffects>)";

constexpr const char* kBullets = R"(<Bullets>
  <Bullet ID="1" Name="Phi tiêu" MoveKind="2" IsFollowTarget="true" StartHeight="40" ExplodeRadius="0"
    DamageInterval="0" LifeTime="30" MoveSpeed="900" LoopAnimation="false" ExplodeRadiusAddTimes="0"/>
</Bullets>)";

// The document keeps its own copy of the text, so it may outlive the argument. It can be moved but
// not copied, which is enough for returning it by value.
pugi::xml_document Parse(const std::string& text) {
  pugi::xml_document doc;
  // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. On
  // malformed text the failure is recorded and the caller still gets a document.
  EXPECT_TRUE(doc.load_string(text.c_str())) << text;
  return doc;
}

// The load's error, or "" when it loaded.
std::string LoadError(LoadFunction load, const pugi::xml_document& doc) {
  // Catches GameDataError alone; another exception type leaves this function and fails the test
  // through the framework.
  try {
    load(doc.document_element());
  } catch (const GameDataError& e) {
    return e.what();
  }
  return "";
}

// "id={v1, v2, v3}" per entry in stored order, with the codes when any is set.
std::string Show(const PropertyDictionary& bag) {
  std::string text;
  for (const auto& [id, value] : bag.GetDictionary()) {
    // get_if yields null when the variant holds another type; such an entry shows as "1314=? "
    // instead of throwing.
    const auto* attribute = std::get_if<KMagicAttrib>(&value);
    if (attribute == nullptr) {
      text += fmt::format("{0}=? ", id);
      continue;
    }
    text += fmt::format("{0}={1}", id, attribute->ToString());
    // Codes are appended only when at least one is not zero, so a skill bag reads "1314={10, 0, 0}
    // " and an enchantment bag "1314={0, 0, 0}/3,0,0 ".
    if (attribute->nType != std::array<std::int16_t, 3>{})
      text += fmt::format("/{0},{1},{2}", attribute->nType[0], attribute->nType[1], attribute->nType[2]);
    // The id is stored twice, as the dictionary key and inside the attribute. A mismatch adds text
    // that no expected string contains, so it fails the comparison.
    if (static_cast<int>(attribute->nAttribType) != id) text += "(wrong type)";
    text += " ";
  }
  return text;
}

// Level is deduced from the map, since skills key their bags by an 8-bit number and related skills
// by a 32-bit one.
template <class Level>
std::string ShowLevel(const PropertiesByLevel<Level>& properties, int level) {
  // The cast wraps for 8-bit keys, where 300 would look up level 44, so callers keep to levels 1
  // to 99.
  auto it = properties.find(static_cast<Level>(level));
  // A missing level must differ from an empty bag, which Show renders as "".
  if (it == properties.end()) return "no bag";
  return Show(*it->second);
}

// The Loader tables are static and outlive a test, so they are reset on both sides: before,
// against whatever ran earlier in the process, and after, so that nothing stays behind for later
// tests. The catalogue is parsed after the reset because symbol names are matched against it when
// bags are built.
struct SkillDataTest : ::testing::Test {
  SkillDataTest() {
    Loader::Reset();
    pugi::xml_document catalogue = Parse(kCatalogue);
    PropertyDefine::Parse(catalogue.document_element());
  }
  ~SkillDataTest() override { Loader::Reset(); }

  // The document dies when this returns, while the tests go on reading the tables. A failed ASSERT
  // here leaves only this helper, not the test, which is why tests check their Find results for
  // null before using them.
  void Load(LoadFunction load, const std::string& text) {
    pugi::xml_document doc = Parse(text);
    ASSERT_EQ(LoadError(load, doc), "");
  }
};

// Follows the points of one list through to the bags. Index 1 rises by (30 - 10) / 10 = 2 a level,
// so level 99 holds 10 + 98 * 2 = 206. Index 2 falls by 10/3 a level, so level 99 is -326.67,
// stored as -326. Index 3 has no point below level 5 and reads 0 there.
TEST_F(SkillDataTest, SkillBagsCarryEachValueIndexAtEveryLevel) {
  // Must come before LoadSkillData: a skill whose list is absent loads without an error but with
  // empty bags.
  Load(&Loader::LoadSkillAttribute, kSkillProperties);
  Load(&Loader::LoadSkillData, kSkillData);
  EXPECT_EQ(Loader::SkillCastSoundBundleDir, "Resources/Sound/SkillCastSound.rpk");
  ASSERT_EQ(Loader::Skills.size(), 2u);
  const SkillDataEx* skill = Loader::Skills.Find(100);
  ASSERT_NE(skill, nullptr);
  ASSERT_EQ(skill->Properties.size(), 99u);
  EXPECT_EQ(skill->Properties.begin()->first, 1);
  EXPECT_EQ(skill->Properties.rbegin()->first, 99);
  // Index 1: (1,10) (11,30); index 2: (1,0) (4,-10), truncated toward zero; index 3: (5,7), the
  // later of two points at 5. The catalogued symbol without values gets zeros, the unknown one
  // nothing; document order is kept.
  const std::pair<int, std::string> levels[] = {
      {1, "1314={10, 0, 0} 1281={0, 0, 0} "},
      {2, "1314={12, -3, 0} 1281={0, 0, 0} "},
      {4, "1314={16, -10, 0} 1281={0, 0, 0} "},
      {5, "1314={18, -13, 7} 1281={0, 0, 0} "},
      {99, "1314={206, -326, 7} 1281={0, 0, 0} "},
  };
  // Levels 1, 4 and 5 hit given points, 2 lies between points and 99 is far past the last one,
  // where the final slope goes on.
  for (const auto& [level, bag] : levels) EXPECT_EQ(ShowLevel(skill->Properties, level), bag) << "level " << level;

  const SkillDataEx* unlisted = Loader::Skills.Find(101);
  ASSERT_NE(unlisted, nullptr);
  ASSERT_EQ(unlisted->Properties.size(), 99u) << "a missing list still gives a bag per level";
  // The unary plus promotes the 8-bit level to int, so a failure prints a number and not a
  // character.
  for (const auto& [level, bag] : unlisted->Properties) EXPECT_EQ(bag->Count(), 0u) << +level;

  EXPECT_EQ(skill->Type, Enum::SkillType::Attack);
  EXPECT_EQ(skill->RawPropertiesConfig, "kiem_phap");
  EXPECT_TRUE(skill->IsPhysical);
  EXPECT_EQ(skill->StartSkillID, -1);
  // These two attributes are absent from the XML yet raise no error, unlike the ones removed in
  // the malformed-attribute test.
  EXPECT_EQ(skill->ElementalSeries, 0);
  EXPECT_EQ(skill->AutoIndex, 0);
}

// Looks at the lists before they become bags. Points are filled in as doubles here, so level 2 of
// index 2 is still -10/3; the cut to -3 happens when the bag is made.
TEST_F(SkillDataTest, AttributeListsKeepTheFilledPoints) {
  Load(&Loader::LoadSkillAttribute, kSkillProperties);
  const SkillConfigAttribute* list = Loader::SkillAttributeLists.Find("kiem_phap");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->PropertyName, "kiem_phap");
  // The symbol the catalogue lacks is still counted; it drops out only when bags are built.
  ASSERT_EQ(list->Symbols.size(), 3u);
  const auto* symbol = list->Symbols.Find("magic_skilldamage_p");
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->Name, "magic_skilldamage_p");
  ASSERT_EQ(symbol->Values.size(), 3u);
  EXPECT_DOUBLE_EQ(symbol->Values.at(2).at(2).Value, -10.0 / 3);
  // Levels 5 to 99 make 95 entries: filling runs upward from the first point and adds nothing
  // below it.
  EXPECT_EQ(symbol->Values.at(3).size(), 95u);
  EXPECT_EQ(symbol->Values.at(3).at(5).Value, 7);
}

// Enchantment points use integer slopes, unlike the skill lists, and carry the Type of their Value
// element as a code on each filled level.
TEST_F(SkillDataTest, EnchantmentsCopyTheValueTypeIntoEveryLevel) {
  Load(&Loader::LoadEnchantSkill, kEnchantSkills);
  const EnchantSkill* enchant = Loader::EnchantSkills.Find(7);
  ASSERT_NE(enchant, nullptr);
  EXPECT_EQ(enchant->Name, "Cường hóa kiếm pháp");
  // Walked in file order, not by id.
  std::vector<std::int32_t> order;
  for (const auto& [id, skill] : enchant->RelatedSkills) order.push_back(id);
  EXPECT_EQ(order, (std::vector<std::int32_t>{100, 101, 50}));
  ASSERT_NE(enchant->RelatedSkills.Find(100), nullptr);
  const RelatedSkill& related = *enchant->RelatedSkills.Find(100);
  EXPECT_EQ(related.ID, 100);
  ASSERT_EQ(related.Properties.size(), 99u);
  // Integer slope 10/3 = 3; index 3 starts at its single point.
  EXPECT_EQ(ShowLevel(related.Properties, 1), "1314={0, 0, 0}/3,0,0 ");
  EXPECT_EQ(ShowLevel(related.Properties, 2), "1314={3, 0, 5}/3,0,-2 ");
  EXPECT_EQ(ShowLevel(related.Properties, 3), "1314={6, 0, 5}/3,0,-2 ");
  // Counting restarts from the given point: level 3 is 0 + 2 * 3 = 6, level 4 is exactly 10, level
  // 5 is 13 and level 99 is 10 + 95 * 3 = 295. Carrying the slope on from level 1 would give 12 at
  // level 5.
  EXPECT_EQ(ShowLevel(related.Properties, 5), "1314={13, 0, 5}/3,0,-2 ");
  EXPECT_EQ(ShowLevel(related.Properties, 99), "1314={295, 0, 5}/3,0,-2 ");
  // The empty string means that the bag exists and holds nothing; without a bag the text would be
  // "no bag".
  EXPECT_EQ(ShowLevel(enchant->RelatedSkills.Find(101)->Properties, 50), "");

  pugi::xml_document doc = Parse(kEnchantSkills);
  // Parses the RelatedSkill element directly, as the loaded tables keep finished bags and not the
  // filled points.
  EnchantSkillAttribute attribute = EnchantSkillAttribute::Parse(doc.document_element().child("Skill").child("RelatedSkill"));
  const auto& levels = attribute.Symbols.Find("magic_skilldamage_p")->Values.at(1);
  for (int level : {1, 2, 3, 4, 5, 99}) {
    EXPECT_EQ(levels.at(level).Type, 3) << level;
    EXPECT_EQ(levels.at(level).Level, level);
  }
}

// Covers both forms of level text, the fill between points and the two kinds of error: text that
// fits neither form, and numbers out of range.
TEST_F(SkillDataTest, AutomaticSkillLevelTexts) {
  struct Case {
    const char* text;
    std::string levels;  // "n=count: level=value ..." or the error
  };
  const std::string record = "<AutoSkill ID=\"9\">: attribute \"CastPercent\" = ";
  // Groups that do not match are skipped as long as one does, so "{1,10}x" loads while "{1,x}"
  // alone is an error. Point order does not matter, and a repeated level takes the later value:
  // with (4,25) the slope is 15 / 3 = 5, giving 25 + 95 * 5 = 500 at level 99. A single point at
  // 120 lies beyond the filled range and stays the sole entry.
  const Case cases[] = {
      {"{1,10}{4,19}", "n=99: 1=10 2=13 4=19 10=37 99=304"},
      {"25", "n=99: 1=25 2=25 4=25 10=25 99=25"},
      {" -3 ", "n=99: 1=-3 2=-3 4=-3 10=-3 99=-3"},
      {"{1,10}x", "n=99: 1=10 2=10 4=10 10=10 99=10"},
      {"{a}{2,4}{1,x}", "n=98: 1=none 2=4 4=4 10=4 99=4"},
      {"{1,10}{4,19}{4,25}", "n=99: 1=10 2=15 4=25 10=55 99=500"},
      {"{4,19}{1,10}", "n=99: 1=10 2=13 4=19 10=37 99=304"},
      {"{120,5}", "n=1: 1=none 2=none 4=none 10=none 99=none"},
      {"abc", record + "\"abc\" is neither \"{level,value}\" groups nor an integer"},
      {"{1,x}", record + "\"{1,x}\" is neither \"{level,value}\" groups nor an integer"},
      {"", record + "\"\" is neither \"{level,value}\" groups nor an integer"},
      {"2147483648", record + "\"2147483648\" is neither \"{level,value}\" groups nor an integer"},
      {"{256,5}", record + "\"{256,5}\" has the level 256, not 0 to 255"},
      {"{1,1}{2000000000,5}", record + "\"{1,1}{2000000000,5}\" has the level 2000000000, not 0 to 255"},
      {"{1,1}{99999999999,5}", record + "\"{1,1}{99999999999,5}\" has the level 99999999999, not 0 to 255"},
      {"{1,3000000000}", record + "\"{1,3000000000}\" has the value 3000000000, not a 32-bit integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    pugi::xml_document doc;
    // Built node by node with two attributes: the text under test, and the ID that the error
    // message quotes.
    pugi::xml_node element = doc.append_child("AutoSkill");
    element.append_attribute("ID") = "9";
    element.append_attribute("CastPercent") = c.text;
    std::string shown;
    try {
      AutoSkill::Levels levels = AutoSkill::AnalysisValueByLevel(element, "CastPercent");
      shown = fmt::format("n={0}:", levels.size());
      // Probes a few levels; the total count in front reveals gaps or extra levels elsewhere.
      for (int level : {1, 2, 4, 10, 99}) {
        auto it = levels.find(static_cast<std::uint8_t>(level));
        shown += it == levels.end() ? fmt::format(" {0}=none", level) : fmt::format(" {0}={1}", level, it->second.Value);
        if (it != levels.end()) {
          // The level is held both as the key and inside the value, and filled entries must agree
          // on it too.
          EXPECT_EQ(it->second.Level, level);
        }
      }
    } catch (const GameDataError& e) {
      shown = e.what();
    }
    EXPECT_EQ(shown, c.levels);
  }
}

// Checks a whole record, then how the comma-separated skill lists are read.
TEST_F(SkillDataTest, AutomaticSkillRecordAndSkillLists) {
  Load(&Loader::LoadAutoSkill, kAutoSkills);
  const AutoSkill* skill = Loader::AutoSkills.Find(9);
  ASSERT_NE(skill, nullptr);
  // The slope is (19 - 10) / 3 = 3, so level 10 is 19 + 6 * 3 = 37.
  EXPECT_EQ(skill->CastPercentByLevel.at(10).Value, 37);
  EXPECT_EQ(skill->CastSkillLevelByLevel.at(99).Value, 5);
  EXPECT_EQ(skill->DelayPerCastByLevel.at(4).Value, 75) << "slope -45/9 = -5";
  EXPECT_EQ(skill->MaxCastCountByLevel.at(1).Value, -1);
  EXPECT_EQ(skill->ActivateWhenBeHitBySkills, (std::vector<std::int32_t>{12, 15}));
  EXPECT_TRUE(skill->ActivateWhenHitWithSkills.empty());
  EXPECT_EQ(skill->ActivateWhenHPPercentDropBelow, 30);
  EXPECT_TRUE(skill->ActivateWhenBeHit);
  EXPECT_EQ(skill->StackCount, 0);

  struct Case {
    const char* text;
    std::string skills;  // the list, or the error
  };
  const std::string record = "<AutoSkill ID=\"9\">: attribute \"ActivateWhenBeHitBySkills\" = ";
  // An item of -1 is dropped wherever it stands, so "-1" is how a list says it is empty; an empty
  // text is an error. Spaces around numbers are accepted. The message quotes the whole text first
  // and then the item that failed, which is "" for a doubled or trailing comma.
  const Case cases[] = {
      {"12,-1,15", "12 15 "},
      {"-1", ""},
      {"-1,-1", ""},
      {" 7 , 8", "7 8 "},
      {"", record + "\"\": \"\" is not a 32-bit integer"},
      {"12,,15", record + "\"12,,15\": \"\" is not a 32-bit integer"},
      {"12,", record + "\"12,\": \"\" is not a 32-bit integer"},
      {"12;15", record + "\"12;15\": \"12;15\" is not a 32-bit integer"},
  };
  // Each load replaces the record with id 9, so the skill pointer from above must not be used from
  // here on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    pugi::xml_document doc = Parse(kAutoSkills);
    doc.document_element().child("AutoSkill").attribute("ActivateWhenBeHitBySkills") = c.text;
    std::string shown = LoadError(&Loader::LoadAutoSkill, doc);
    // An empty string means the load succeeded, and only then is there a new list to show. A list
    // of nothing but -1 also ends as "", the same text its case expects.
    if (shown.empty()) {
      for (std::int32_t id : Loader::AutoSkills.Find(9)->ActivateWhenBeHitBySkills) shown += fmt::format("{0} ", id);
    }
    EXPECT_EQ(shown, c.skills);
  }
}

// Two fields differ in name from their attributes: Tip fills Description and Buff fills IsBuff.
TEST_F(SkillDataTest, StateEffectsAndBulletsReadTheirAttributes) {
  Load(&Loader::LoadEffects, kStateEffects);
  Load(&Loader::LoadBulletConfig, kBullets);
  const StateEffectXML* effect = Loader::ListEffects.Find(5);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Description, "Choáng");
  EXPECT_TRUE(effect->Loop);
  EXPECT_FALSE(effect->IsBuff);
  EXPECT_EQ(effect->PosY, -40);
  EXPECT_EQ(effect->EffectBundle, "Effect/choang.rpk");
  const BulletConfig* bullet = Loader::BulletConfigs.Find(1);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->Name, "Phi tiêu");
  EXPECT_TRUE(bullet->IsFollowTarget);
  EXPECT_EQ(bullet->MoveSpeed, 900);
  EXPECT_EQ(bullet->LifeTime, 30);
}

// A second effects load adds id 6 and overwrites id 5, which still comes before 6 although the
// second text lists it last. Bullets and skills are emptied by a load without records.
TEST_F(SkillDataTest, EffectsAddWhileTheOtherTablesStartAfresh) {
  Load(&Loader::LoadEffects, kStateEffects);
  Load(&Loader::LoadEffects, R"(<StateEffects>
    <StateEffect Id="6" PosType="Foot" Layer="0" EffectBundle="Effect/doc.rpk" IconBundle="Icon/State.rpk"
      IconName="doc" Loop="true" Buff="false" Tip="Trúng độc" PosX="0" PosY="0"/>
    <StateEffect Id="5" PosType="Head" Layer="2" EffectBundle="Effect/choang.rpk" IconBundle="Icon/State.rpk"
      IconName="choang" Loop="false" Buff="false" Tip="Choáng váng" PosX="0" PosY="-40"/>
  </StateEffects>)");
  std::string effects;
  for (const auto& [id, effect] : Loader::ListEffects) effects += fmt::format("{0}:{1} ", id, effect.Description);
  EXPECT_EQ(effects, "5:Choáng váng 6:Trúng độc ");

  Load(&Loader::LoadBulletConfig, kBullets);
  Load(&Loader::LoadBulletConfig, "<Bullets/>");
  EXPECT_TRUE(Loader::BulletConfigs.empty());
  // No attribute lists are loaded in this test, so these skills get empty bags, which is not an
  // error.
  Load(&Loader::LoadSkillData, kSkillData);
  Load(&Loader::LoadSkillData, "<SkillData SkillCastSoundBundleDir=\"x.rpk\"/>");
  EXPECT_TRUE(Loader::Skills.empty());
  EXPECT_EQ(Loader::SkillCastSoundBundleDir, "x.rpk");
}

// Damages one attribute of a valid text per case and compares the full error message, including
// how it names the element.
TEST_F(SkillDataTest, AMissingOrMalformedAttributeStopsTheLoad) {
  struct Case {
    LoadFunction load;
    std::string text;
    const char* element;
    const char* attribute;
    const char* value;  // none: removed
    std::string error;
  };
  // Number widths differ by table: a skill list's level is 8-bit, so 256 fails, while an
  // enchantment's is signed 16-bit, so 40000 fails. A skill value of "1.5" is refused although the
  // field is a double; fractions arise only from filling between points.
  const Case cases[] = {
      {&Loader::LoadEffects, kStateEffects, "StateEffect", "Tip", nullptr, "<StateEffect> #1: attribute \"Tip\" is missing"},
      {&Loader::LoadEffects, kStateEffects, "StateEffect", "Buff", "1",
       "<StateEffect> #1: attribute \"Buff\" = \"1\" is not a boolean (true or false)"},
      {&Loader::LoadBulletConfig, kBullets, "Bullet", "LoopAnimation", nullptr,
       "<Bullet ID=\"1\">: attribute \"LoopAnimation\" is missing"},
      {&Loader::LoadAutoSkill, kAutoSkills, "AutoSkill", "MaxCastCount", nullptr,
       "<AutoSkill ID=\"9\">: attribute \"MaxCastCount\" is missing"},
      {&Loader::LoadAutoSkill, kAutoSkills, "AutoSkill", "ActivateWhenHitWithSkills", nullptr,
       "<AutoSkill ID=\"9\">: attribute \"ActivateWhenHitWithSkills\" is missing"},
      {&Loader::LoadSkillData, kSkillData, "Skill", "IsSkillNoAddAttackSpeedCooldown", nullptr,
       "<Skill ID=\"100\">: attribute \"IsSkillNoAddAttackSpeedCooldown\" is missing"},
      {&Loader::LoadSkillData, kSkillData, "Skill", "Properties", nullptr,
       "<Skill ID=\"100\">: attribute \"Properties\" is missing"},
      {&Loader::LoadSkillData, kSkillData, "SkillData", "SkillCastSoundBundleDir", nullptr,
       "<SkillData> #1: attribute \"SkillCastSoundBundleDir\" is missing"},
      {&Loader::LoadSkillAttribute, kSkillProperties, "Skill", "Name", nullptr, "<Skill> #1: attribute \"Name\" is missing"},
      {&Loader::LoadSkillAttribute, kSkillProperties, "Symbol", "Name", nullptr,
       "<Symbol> #1: attribute \"Name\" is missing"},
      {&Loader::LoadSkillAttribute, kSkillProperties, "Value", "ID", nullptr, "<Value> #1: attribute \"ID\" is missing"},
      {&Loader::LoadSkillAttribute, kSkillProperties, "SkillLevelValue", "Value", nullptr,
       "<SkillLevelValue> #1: attribute \"Value\" is missing"},
      {&Loader::LoadSkillAttribute, kSkillProperties, "SkillLevelValue", "Level", "256",
       "<SkillLevelValue> #1: attribute \"Level\" = \"256\" is not an 8-bit unsigned integer"},
      {&Loader::LoadSkillAttribute, kSkillProperties, "SkillLevelValue", "Value", "1.5",
       "<SkillLevelValue> #1: attribute \"Value\" = \"1.5\" is not a 32-bit integer"},
      {&Loader::LoadSkillAttribute, kSkillProperties, "Value", "ID", "4",
       "<Value ID=\"4\">: attribute \"ID\" = \"4\" is not a value index (1 to 3)"},
      {&Loader::LoadSkillAttribute, kSkillProperties, "Value", "ID", "0",
       "<Value ID=\"0\">: attribute \"ID\" = \"0\" is not a value index (1 to 3)"},
      {&Loader::LoadEnchantSkill, kEnchantSkills, "Skill", "Name", nullptr, "<Skill ID=\"7\">: attribute \"Name\" is missing"},
      {&Loader::LoadEnchantSkill, kEnchantSkills, "RelatedSkill", "ID", nullptr,
       "<RelatedSkill> #1: attribute \"ID\" is missing"},
      {&Loader::LoadEnchantSkill, kEnchantSkills, "Value", "Type", nullptr, "<Value ID=\"1\">: attribute \"Type\" is missing"},
      {&Loader::LoadEnchantSkill, kEnchantSkills, "Value", "ID", "-1",
       "<Value ID=\"-1\">: attribute \"ID\" = \"-1\" is not a value index (1 to 3)"},
      {&Loader::LoadEnchantSkill, kEnchantSkills, "SkillLevelValue", "Level", "40000",
       "<SkillLevelValue> #1: attribute \"Level\" = \"40000\" is not a 16-bit integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Parsed anew for each case, since the step below modifies the document.
    pugi::xml_document doc = Parse(c.text);
    pugi::xml_node element = doc.document_element();
    // find_node searches descendants and not the node itself, so the root is compared first; the
    // SkillData case needs that. The first match in document order is the one changed, hence "#1"
    // in the errors.
    if (std::string(element.name()) != c.element) element = element.find_node([&c](pugi::xml_node n) {
      return std::string(n.name()) == c.element;
    });
    ASSERT_TRUE(element);
    // Assigning changes an existing attribute and does not create one, so a misspelled name in a
    // case leaves the text valid and the comparison below fails on "".
    if (c.value != nullptr) element.attribute(c.attribute) = c.value;
    else element.remove_attribute(c.attribute);
    EXPECT_EQ(LoadError(c.load, doc), c.error);
  }
}

}  // namespace
}  // namespace game
