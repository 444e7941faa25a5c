// The action-set records and the weapon glow table.

#include "data/ActionSets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Loader.h"
#include "data/XmlAttributes.h"
#include "data/testdata/ErrorOf.h"
#include "engine/TestSupport.h"

namespace game {
namespace {

using testsupport::ErrorOf;

// The Loader keeps what it loads in static state shared by all tests. Resetting before and after
// each test keeps records from leaking either way, whatever order the tests run in.
struct ActionSetsTest : ::testing::Test {
  ActionSetsTest() { Loader::Reset(); }
  ~ActionSetsTest() override { Loader::Reset(); }

  // Loading a text replaces the fixture's document, so a node from an earlier call must not be
  // used after a later one. EXPECT is used because ASSERT needs a function that returns void.
  pugi::xml_node Xml(const char* text) {
    EXPECT_TRUE(doc.load_string(text)) << text;
    return doc.document_element();
  }

  // Owns the nodes Xml returns, so it has to outlive them; as a member it lasts for the whole
  // test.
  pugi::xml_document doc;
};

// Collects the warning lines written while it lives.
struct WarningLog : engine::CapturedLog {
  WarningLog() : CapturedLog("action_sets") {}
};

// Two armours share an ID but not a code, which tells the two maps apart. <Rider> sits directly
// under the root, the one part without a side. Parts left out of the text must come out empty
// rather than fail.
TEST_F(ActionSetsTest, CharacterSetsFillBothMapsOfTheirPart) {
  Loader::LoadCharacterActionSetXML(Xml(R"(<S>
    <Male>
      <Armor><Set Code="1" ID="giap" BundleDir="a1"/><Set Code="2" ID="giap" BundleDir="a2"/></Armor>
      <Wind><Set Code="7" ID="canh" BundleDir="w"/></Wind>
    </Male>
    <Female><Weapon><Set Code="3" ID="dao" BundleDir="f"/></Weapon></Female>
    <Rider><Set Code="9" ID="ngua" BundleDir="r"/></Rider>
  </S>)"));
  const auto& sets = *Loader::CharacterActionSetXML;
  // The second set replaces the first under its ID; both codes stay, each with its own record.
  ASSERT_EQ(sets.MaleArmor.size(), 1u);
  EXPECT_EQ(sets.MaleArmor.at("giap").BundleDir, "a2");
  ASSERT_EQ(sets.MaleArmorByCode.size(), 2u);
  EXPECT_EQ(sets.MaleArmorByCode.at(1).BundleDir, "a1");
  EXPECT_EQ(sets.MaleArmorByCode.at(2).Code, 2);
  EXPECT_EQ(sets.MaleWindByCode.at(7).ID, "canh");
  EXPECT_EQ(sets.FemaleWeapon.at("dao").Code, 3);
  EXPECT_EQ(sets.RiderByCode.at(9).BundleDir, "r");
  EXPECT_TRUE(sets.MaleWeapon.empty());
  EXPECT_TRUE(sets.FemaleArmor.empty()) << "the sexes keep apart";

  // ID and Code are present, so parsing gets as far as the last attribute, BundleDir, before it
  // throws. The message identifies the record by its ID.
  EXPECT_EQ(ErrorOf([&] { Loader::LoadCharacterActionSetXML(Xml(R"(<S><Rider><Set ID="x" Code="1"/></Rider></S>)")); }),
            "<Set ID=\"x\">: attribute \"BundleDir\" is missing");
  EXPECT_EQ(Loader::CharacterActionSetXML->MaleArmor.size(), 1u) << "a failed load keeps the record loaded before";
}

// The four bullet positions all differ, as do the three durations, so two fields read from each
// other's attribute would show up as a mismatch.
TEST_F(ActionSetsTest, MonsterAndBulletSetsReadEveryAttribute) {
  Loader::LoadMonsterActionSetXML(Xml(R"(<M>
    <Set ID="soi" Use8Dir="True" BundleDir="m/soi" PosX="-3" PosY="12" Height="80" AutoFlip="false"/>
  </M>)"));
  const auto& wolf = Loader::MonsterActionSetXML->Monsters.at("soi");
  // The text is "True" with a capital, while AutoFlip uses "false": both spellings have to be
  // accepted.
  EXPECT_TRUE(wolf.Use8Dir);
  EXPECT_EQ(wolf.BundleDir, "m/soi");
  EXPECT_EQ(std::vector<int>({wolf.PosX, wolf.PosY, wolf.Height}), std::vector<int>({-3, 12, 80}));
  EXPECT_FALSE(wolf.AutoFlip);

  Loader::LoadBulletActionSetXML(Xml(R"(<B><Sound BundleDir="s.rpk"/>
    <Bullet ID="7" Name="Hỏa cầu" BundleDir="b" PosX="1" PosY="2" ExplodePosX="3" ExplodePosY="4" HasFlyAction="true"
      HasFadeOutAction="false" HasExplodeAction="true" FlyAnimDuration="600" FadeOutAnimDuration="0"
      ExplodeAnimDuration="400" Use8Dir="false" Use16Dir="true" Use32Dir="false" AutoRotate="true"
      UseTrailEffect="true" TrailDuration="0.35" TrailPeriod="0.05"/></B>)"));
  EXPECT_EQ(Loader::BulletActionSetXML->SoundBundleDir, "s.rpk");
  const BulletResData& fire = Loader::BulletActionSetXML->ResDatas.at(7);
  EXPECT_EQ(fire.ResID, 7);
  EXPECT_EQ(fire.Name, "Hỏa cầu");
  EXPECT_EQ(std::vector<int>({fire.PosX, fire.PosY, fire.ExplodePosX, fire.ExplodePosY}), std::vector<int>({1, 2, 3, 4}));
  EXPECT_EQ(std::vector<int>({fire.FlyAnimDuration, fire.FadeOutAnimDuration, fire.ExplodeAnimDuration}),
            std::vector<int>({600, 0, 400}));
  EXPECT_EQ(std::vector<bool>({fire.HasFlyAction, fire.HasFadeOutAction, fire.HasExplodeAction, fire.Use8Dir,
                               fire.Use16Dir, fire.Use32Dir, fire.AutoRotate, fire.UseTrailEffect}),
            std::vector<bool>({true, false, true, false, true, false, true, true}));
  EXPECT_FLOAT_EQ(fire.TrailDuration, 0.35f);
  EXPECT_FLOAT_EQ(fire.TrailPeriod, 0.05f);

  // Three kinds of failure: a word that is not a boolean, 40000 which is above the 16-bit maximum
  // of 32767, and a missing <Sound>. The bullet in the last case lacks nearly all its attributes,
  // yet the error is about <Sound>, which proves that check comes first.
  const std::vector<std::pair<const char*, const char*>> broken = {
      {R"(<M><Set ID="a" Use8Dir="yes" BundleDir="b" PosX="0" PosY="0" Height="0" AutoFlip="true"/></M>)",
       "<Set ID=\"a\">: attribute \"Use8Dir\" = \"yes\" is not a boolean (true or false)"},
      {R"(<M><Set ID="a" Use8Dir="true" BundleDir="b" PosX="40000" PosY="0" Height="0" AutoFlip="true"/></M>)",
       "<Set ID=\"a\">: attribute \"PosX\" = \"40000\" is not a 16-bit integer"},
      {R"(<B><Bullet ID="1"/></B>)", "<B>: the child <Sound> (the sound archive) is missing"},
  };
  for (const auto& [xml, error] : broken) {
    // The document is loaded outside the lambda, so ErrorOf sees only what the loader throws. The
    // root's name then picks the loader: M for monsters, B for bullets.
    pugi::xml_node root = Xml(xml);
    EXPECT_EQ(ErrorOf([&] {
                std::string_view(root.name()) == "M" ? Loader::LoadMonsterActionSetXML(root)
                                                     : Loader::LoadBulletActionSetXML(root);
              }),
              error);
  }
}

// Category -1 is the template, with two levels in series 0 and one in series 4. Category 5 has
// only series 1, which the template lacks, so any trace of it in the result would mean the parsed
// version survived. WeaponDiv then gives the amounts for category 5: threshold +3, body alpha +20
// percent, star alpha -5 percent.
constexpr const char* kGlow = R"(<W>
  <Weapon Category="-1">
    <Effect Series="0">
      <Detail Level="0" BodyGlowColorFrom="#102030" BodyGlowColorTo="#FFFFFF80" BodyGlowThreshold="5" BodyAlpha="10"
              StarColor="#FFFFFF" StarAlpha="15"/>
      <Detail Level="16" BodyGlowColorFrom="#FF0000" BodyGlowColorTo="#00FF00" BodyGlowThreshold="80" BodyAlpha="50"
              StarColor="#0000FF" StarAlpha="90"/>
    </Effect>
    <Effect Series="4">
      <Detail Level="8" BodyGlowColorFrom="#FF4000" BodyGlowColorTo="#FFA000" BodyGlowThreshold="45" BodyAlpha="35"
              StarColor="#FF8040" StarAlpha="50"/>
    </Effect>
  </Weapon>
  <Weapon Category="5">
    <Effect Series="1">
      <Detail Level="1" BodyGlowColorFrom="#000000" BodyGlowColorTo="#000000" BodyGlowThreshold="1" BodyAlpha="99"
              StarColor="#000000" StarAlpha="1"/>
    </Effect>
  </Weapon>
  <ConfigDiv><WeaponDiv Category="5" BodyGlowThresholdAdd="3" BodyAlphaAdd="20" StarAlphaAdd="-5"/></ConfigDiv>
</W>)";

// Compares each template level with the one made from it, then checks the template itself, since
// changing a shared record instead of a copy would alter both.
TEST_F(ActionSetsTest, AWeaponDivisionIsTheTemplateWithItsAmountsAddedToEveryLevel) {
  Loader::LoadWeaponEnhanceEffectConfig(Xml(kGlow));
  const WeaponEnhanceConfigXML* base = Loader::WeaponEnhanceConfigXMLs.Find(-1);
  const WeaponEnhanceConfigXML* five = Loader::WeaponEnhanceConfigXMLs.Find(5);
  ASSERT_TRUE(base && five);
  EXPECT_EQ(five->Category, 5);
  // The parsed category 5 is replaced, series 1 and all.
  ASSERT_EQ(five->EffectsBySeries.size(), 2u);
  // METAL is what Series="1" turns into, the series found only in the parsed category 5.
  EXPECT_FALSE(five->EffectsBySeries.contains(Enum::Elemental::METAL));
  // Counts the levels compared, because the loops would pass without checking anything if the
  // template were empty. Two levels in series 0 and one in series 4 make 3.
  int levels = 0;
  for (const auto& [series, effect] : base->EffectsBySeries) {
    for (const auto& [level, from] : effect.EffectsByLevel) {
      SCOPED_TRACE(::testing::Message() << "series " << static_cast<int>(series) << " level " << level);
      const auto& made = five->EffectsBySeries.at(series).EffectsByLevel.at(level);
      // Level 16 goes from 0.5 to 0.7 here. The sums are floats, so a small tolerance is allowed,
      // while the integer threshold is compared exactly, 80 + 3 = 83.
      EXPECT_NEAR(made.BodyAlpha, from.BodyAlpha + 0.2f, 1e-6);
      EXPECT_EQ(made.BodyGlowThreshold, from.BodyGlowThreshold + 3);
      EXPECT_NEAR(made.StarAlpha, from.StarAlpha - 0.05f, 1e-6);
      EXPECT_EQ(made.BodyGlowColorTo, from.BodyGlowColorTo);
      ++levels;
    }
  }
  EXPECT_EQ(levels, 3);
  // The template itself is untouched: percent / 100, as read.
  const auto& top = base->EffectsBySeries.at(Enum::Elemental::NONE).EffectsByLevel.at(16);
  // Had the amounts been added to the template as well, this would be 0.7 instead of 50 / 100.
  EXPECT_FLOAT_EQ(top.BodyAlpha, 0.5f);
  EXPECT_FLOAT_EQ(top.StarAlpha, 0.9f);
  EXPECT_EQ(top.BodyGlowThreshold, 80);
  const auto& low = base->EffectsBySeries.at(Enum::Elemental::NONE).EffectsByLevel.at(0);
  // Hex 10, 20 and 30 are 16, 32 and 48. Exact equality holds because the parser does the same
  // division by 255.f. In the next check the fourth pair, hex 80, gives an alpha of 128 / 255.
  EXPECT_EQ(low.BodyGlowColorFrom, (RgbaColor{16 / 255.f, 32 / 255.f, 48 / 255.f, 1}));
  EXPECT_EQ(low.BodyGlowColorTo, (RgbaColor{1, 1, 1, 128 / 255.f}));

  // Without the template the file is broken.
  EXPECT_EQ(ErrorOf([&] {
              Loader::LoadWeaponEnhanceEffectConfig(Xml(R"(<W><Weapon Category="3"/></W>)"));
            }),
            "<W>: there is no <Weapon Category=\"-1\">, the template of the categories");
  // 6 is the first value past the last element. <Effect> carries no ID, so the message names it by
  // its position, #1.
  EXPECT_EQ(ErrorOf([&] {
              Loader::LoadWeaponEnhanceEffectConfig(Xml(R"(<W><Weapon Category="-1"><Effect Series="6"/></Weapon></W>)"));
            }),
            "<Effect> #1: attribute \"Series\" = \"6\" is not an element (0 to 5)");
}

TEST_F(ActionSetsTest, ColoursAreHtmlNotationAndAWrongOneIsWhiteWithAWarning) {
  struct Case {
    const char* text;
    std::optional<RgbaColor> color;
  };
  // The refused texts cover each check. "102030", "#10203", "#1020304" and " #102030" have the
  // wrong length, and so does the empty text. "#GG0000" and "#+10203" have the right length but
  // fail in the hex conversion, the latter because a plus sign is not a digit. Mixed case such as
  // "#abCDef40" is fine.
  const Case cases[] = {
      {"#102030", RgbaColor{16 / 255.f, 32 / 255.f, 48 / 255.f, 1}},
      {"#abCDef40", RgbaColor{0xAB / 255.f, 0xCD / 255.f, 0xEF / 255.f, 0x40 / 255.f}},
      {"102030", std::nullopt},   {"#10203", std::nullopt},   {"#1020304", std::nullopt},
      {"#GG0000", std::nullopt},  {"#+10203", std::nullopt},  {" #102030", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHtmlColor(c.text), c.color) << c.text;

  // Must exist before the load, as it only collects lines written during its lifetime.
  WarningLog log;
  Loader::LoadWeaponEnhanceEffectConfig(Xml(R"(<W><Weapon Category="-1"><Effect Series="3">
    <Detail Level="2" BodyGlowColorFrom="đỏ" BodyGlowColorTo="#00FF00" BodyGlowThreshold="1" BodyAlpha="1"
            StarColor="#00FF00" StarAlpha="1"/></Effect></Weapon></W>)"));
  // WATER is what Series="3" turns into.
  const auto& detail =
      Loader::WeaponEnhanceConfigXMLs.Find(-1)->EffectsBySeries.at(Enum::Elemental::WATER).EffectsByLevel.at(2);
  // The load went through despite the bad text, and only that one colour became white; StarColor
  // next to it keeps its parsed value.
  EXPECT_EQ(detail.BodyGlowColorFrom, (RgbaColor{1, 1, 1, 1}));
  EXPECT_EQ(detail.StarColor, (RgbaColor{0, 1, 0, 1}));
  const std::string warnings = log.Text();
  // One line break means one warning: the two valid colours of the same <Detail> must not add any.
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
  EXPECT_NE(warnings.find("<Detail> #1: attribute \"BodyGlowColorFrom\" = \"đỏ\""), std::string::npos) << warnings;
}

// Direction 0 appears twice to show that the later list wins. Its first list, "16, 5,6", still has
// to parse, so a blank after a comma is accepted. Direction 7 is the highest allowed and has an
// empty list.
TEST_F(ActionSetsTest, LayerSortKeepsThePartOrdersByDirectionAndFrame) {
  Loader::LoadCharacterActionSetLayerSort(Xml(R"(<L>
    <Male>
      <Action Name="DEFAULT">
        <Dirs><Dir ID="0" Values="16, 5,6"/><Dir ID="0" Values="5,6,16"/><Dir ID="7" Values=""/></Dirs>
      </Action>
      <Action Name="chem"><Layers><Layer ID="200" Values="9,8"/></Layers></Action>
    </Male>
    <Female><Action Name="DEFAULT"/></Female>
  </L>)"));
  const auto& sort = *Loader::CharacterActionSetLayerSort;
  const auto& fallback = sort.MaleActions.at("DEFAULT");
  EXPECT_EQ(fallback.Dirs.at(0), (std::vector<std::uint8_t>{5, 6, 16})) << "the later entry replaces";
  EXPECT_TRUE(fallback.Dirs.at(7).empty());
  EXPECT_TRUE(fallback.Layers.empty());
  // 200 would be refused as a direction but is a valid frame number.
  EXPECT_EQ(sort.MaleActions.at("chem").Layers.at(200), (std::vector<std::uint8_t>{9, 8}));
  // An action with no child elements still gets its entry under its name, just with empty maps.
  EXPECT_TRUE(sort.FemaleActions.at("DEFAULT").Dirs.empty());

  // Direction 8 fits in 8 bits and fails only the direction check, whereas layer 256 already fails
  // as a number. "5,,6" shows that an empty item is an error although a wholly empty text is not.
  // The last case has no Name, so the message falls back to the position.
  const std::vector<std::pair<const char*, const char*>> broken = {
      {R"(<L><Male><Action Name="a"><Dirs><Dir ID="8" Values="1"/></Dirs></Action></Male></L>)",
       "<Dir ID=\"8\">: attribute \"ID\" = \"8\" is not a direction (0 to 7)"},
      {R"(<L><Male><Action Name="a"><Layers><Layer ID="256" Values="1"/></Layers></Action></Male></L>)",
       "<Layer ID=\"256\">: attribute \"ID\" = \"256\" is not an 8-bit unsigned integer"},
      {R"(<L><Male><Action Name="a"><Dirs><Dir ID="1" Values="5,,6"/></Dirs></Action></Male></L>)",
       "<Dir ID=\"1\">: attribute \"Values\" = \"5,,6\": \"\" is not an 8-bit unsigned integer"},
      {R"(<L><Female><Action Name="a"><Dirs><Dir ID="1" Values="5,300"/></Dirs></Action></Female></L>)",
       "<Dir ID=\"1\">: attribute \"Values\" = \"5,300\": \"300\" is not an 8-bit unsigned integer"},
      {R"(<L><Female><Action/></Female></L>)", "<Action> #1: attribute \"Name\" is missing"},
  };
  for (const auto& [xml, error] : broken)
    EXPECT_EQ(ErrorOf([&] { Loader::LoadCharacterActionSetLayerSort(Xml(xml)); }), error);
}

}  // namespace
}  // namespace game
