// The item rule tables: positions, activation pairs, the five-element series and the rule files.

#include "data/ItemRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Loader.h"
#include "data/XmlAttributes.h"

namespace game {
namespace {

// Loader keeps its tables in static members shared by the whole test program, so the fixture
// resets them on both sides of a test: before, so that nothing loaded earlier is seen, and after,
// so that nothing leaks into the next test, even when an ASSERT leaves the body early.
struct ItemRulesTest : ::testing::Test {
  ItemRulesTest() { Loader::Reset(); }
  ~ItemRulesTest() override { Loader::Reset(); }
};

// The error of loading the document with the loader, or "no error".
std::string LoadError(void (*load)(const pugi::xml_node&), const std::string& xml) {
  // The document dies when this function returns, so the checks that follow a call read the
  // Loader's own tables, not XML nodes.
  pugi::xml_document doc;
  // An EXPECT, because gtest's ASSERT macros need a function that returns void; a typing error in
  // a test's XML is thus reported with the text itself.
  EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
  try {
    // Only GameDataError becomes text. Another exception type passes through and gtest reports it
    // as a failure of the test.
    load(doc.document_element());
  } catch (const GameDataError& e) {
    return e.what();
  }
  return "no error";
}

TEST_F(ItemRulesTest, EquipmentPositionsOfDetailTypes) {
  // Pairs of detail type and expected position. Position 0 is a real one (detail type 9 has it),
  // so "no position" has to be -1. The table probes both edges of the mapped range, 0 against 1
  // and 32 against 33, and the int limits, which must not be used as an index. Two types may share
  // a position: 1 and 2 both give 3.
  const std::vector<std::pair<int, int>> cases = {
      {INT_MIN, -1}, {-1, -1}, {0, -1}, {1, 3}, {2, 3}, {3, 1}, {9, 0}, {10, 5},
      {11, 9},       {12, 10}, {32, 30}, {33, -1}, {100, -1}, {INT_MAX, -1},
  };
  for (const auto& [detail, pos] : cases) EXPECT_EQ(Loader::EquipPos(detail), pos) << "detail type " << detail;
}

TEST_F(ItemRulesTest, ActivationPairsOfPositions) {
  // The fixture has just reset the Loader, so the pairs must be built before the lookups.
  Loader::ActivateItemConfig();
  using Pair = std::optional<std::pair<int, int>>;
  // nullopt marks a position without an entry: 26 is the last that has one, 27 the first beyond
  // it.
  const std::vector<std::pair<int, Pair>> cases = {
      {0, Pair({1, 8})},     {1, Pair({7, 2})},     {4, Pair({3, 0})},  {9, Pair({6, 4})},
      {10, Pair({10, 10})},  {12, Pair({12, 12})},  {13, Pair({17, 17})}, {26, Pair({30, 30})},
      {27, std::nullopt},    {-1, std::nullopt},    {100, std::nullopt},
  };
  for (const auto& [pos, pair] : cases) {
    // Find gives null for an unknown position. In that case got stays empty, so one comparison
    // covers a missing entry, an unwanted entry and a wrong pair.
    const ActiveByItem* found = Loader::g_anEquipActive.Find(pos);
    Pair got;
    if (found) got = std::pair<int, int>(found->Pos1, found->Pos2);
    EXPECT_EQ(got, pair) << "position " << pos;
  }
  // One entry for each position from 0 to 26, which agrees with 26 being found above and 27 not.
  EXPECT_EQ(Loader::g_anEquipActive.size(), 27u);
  // Each of head to pendant is named exactly twice among the pairs of head to pendant.
  std::vector<int> named(10);
  // Ten positions name two each, which makes 20 counts over 10 slots. Position 0, for example,
  // adds one to slot 1 and one to slot 8. Both positions of a pair serve as an index into named,
  // so for these ten entries they must lie between 0 and 9.
  for (int pos = 0; pos < 10; ++pos) {
    ++named[Loader::g_anEquipActive.Find(pos)->Pos1];
    ++named[Loader::g_anEquipActive.Find(pos)->Pos2];
  }
  EXPECT_EQ(named, std::vector<int>(10, 2));
}

TEST_F(ItemRulesTest, FiveElementSeries) {
  // Asked before LoadAccrueSeries on purpose: after a Reset even a true relation such as 1 to 3
  // has to be denied.
  EXPECT_FALSE(Loader::g_IsAccrue(1, 3)) << "empty until built";
  Loader::LoadAccrueSeries();
  // The function under test is part of the case, so both relations run through one table and one
  // loop.
  struct Case {
    bool (*test)(std::int32_t, std::int32_t);
    int source, target;
    bool expected;
  };
  // The relations have a direction: 1 to 3 accrues, 3 to 1 does not. Element 0 is related to
  // itself in both. The sources -1, 6 and INT_MIN lie outside the six table entries 0 to 5 and
  // must give false, even with target 0, which is what an empty entry holds.
  const std::vector<Case> cases = {
      {&Loader::g_IsAccrue, 1, 3, true},         {&Loader::g_IsAccrue, 3, 1, false},
      {&Loader::g_IsAccrue, 5, 1, true},         {&Loader::g_IsAccrue, 0, 0, true},
      {&Loader::g_IsAccrue, -1, 0, false},       {&Loader::g_IsAccrue, 6, 0, false},
      {&Loader::g_IsAccrue, INT_MIN, 0, false},  {&Loader::g_IsConquer, 4, 1, true},
      {&Loader::g_IsConquer, 1, 2, true},        {&Loader::g_IsConquer, 1, 3, false},
      {&Loader::g_IsConquer, 0, 0, true},        {&Loader::g_IsConquer, -1, 0, false},
      {&Loader::g_IsConquer, 6, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.test(c.source, c.target), c.expected)
        << (c.test == &Loader::g_IsAccrue ? "accrue " : "conquer ") << c.source << " -> " << c.target;
  // The "by" tables are the inverses of the others.
  for (std::size_t e = 1; e <= 5; ++e) {
    // Going through one table and back through its inverse must end at the start: 1 accrues 3, so
    // the entry for 3 in the inverse has to be 1. Element 0 is left out of the loop.
    EXPECT_EQ(Loader::g_nAccruedSeries[static_cast<std::size_t>(Loader::g_nAccrueSeries[e])], static_cast<int>(e));
    // The same round trip for the other relation: 1 conquers 2, so the inverse must lead from 2
    // back to 1.
    EXPECT_EQ(Loader::g_nConqueredSeries[static_cast<std::size_t>(Loader::g_nConquerSeries[e])], static_cast<int>(e));
  }
  // Reset has to bring the built tables back to their starting state, all six entries zero,
  // because the fixture relies on it between tests.
  Loader::Reset();
  EXPECT_EQ(Loader::g_nConqueredSeries, (std::array<std::int32_t, 6>{}));
  EXPECT_FALSE(Loader::g_IsAccrue(1, 3));
}

TEST_F(ItemRulesTest, ItemValueReadsEveryListFromTheRootsChildren) {
  // The lists have no wrapper element: their records are direct children of the root, mixed with
  // one another, and only Magic_Combine_Def nests its two lists. An ASSERT, since the checks below
  // read what this load stored.
  ASSERT_EQ(LoadError(&Loader::LoadItemValue, R"(<ItemValueCaculation>
      <Magic_Combine_Def>
        <MagicSourceDef MagicName="magic_lifemax_v" Index="2"/>
        <MagicDescDef MagicName="magic_lifemax_v" ListValue="10|-20| 40"/>
        <MagicDescDef MagicName="magic_strength_v" ListValue=""/>
      </Magic_Combine_Def>
      <List_Equip_Type_Rate EquipType="equip_rangeweapon" Value="120"/>
      <List_Equip_Type_Rate EquipType="equip_nonpet" Value="80"/>
      <List_Enhance_Value EnhanceTimes="1" Value="110"/>
      <List_Strengthen_Value StrengthenTimes="2" Value="112"/>
      <List_Equip_StarLevel EQUIP_DETAIL_TYPE="1" STAR_LEVEL="3" EQUIP_LEVEL_1="1" EQUIP_LEVEL_2="2" EQUIP_LEVEL_3="3"
        EQUIP_LEVEL_4="4" EQUIP_LEVEL_5="5" EQUIP_LEVEL_6="6" EQUIP_LEVEL_7="7" EQUIP_LEVEL_8="8" EQUIP_LEVEL_9="9"
        EQUIP_LEVEL_10="10" EQUIP_LEVEL_11="11" EQUIP_LEVEL_12="12" EQUIP_LEVEL_13="13" EQUIP_LEVEL_14="14"
        EQUIP_LEVEL_15="15" EQUIP_LEVEL_16="9000000000"/>
      <List_Equip_Random_Pos MAGIC_POS="1" Value="80"/>
      <List_Equip_Level Level="2" Value="25"/>
      <List_StarLevelStruct Value="1000" StarLevel="1" NameColor="blue" EmptyStar="4" FillStar="1"/>
    </ItemValueCaculation>)"),
            "no error");
  ASSERT_NE(Loader::ItemValues, nullptr);
  const ItemValueCaculation& v = *Loader::ItemValues;
  // The size is asserted because the plain indexing below has no bounds check; at(0) elsewhere
  // throws on an empty list and so fails the test by itself.
  ASSERT_EQ(v.Magic_Combine_Def.MagicDescDef.size(), 2u);
  EXPECT_EQ(v.Magic_Combine_Def.MagicSourceDef.at(0).Index, 2);
  // The text "10|-20| 40" is split at the bars; a minus sign and a blank before a number are
  // accepted.
  EXPECT_EQ(v.Magic_Combine_Def.MagicDescDef[0].ListValue, (std::vector<std::int32_t>{10, -20, 40}));
  // An empty attribute is an empty list, not a list with one bad number. An empty part after a
  // bar, as in "1|", is an error instead, which the table of bad records checks.
  EXPECT_TRUE(v.Magic_Combine_Def.MagicDescDef[1].ListValue.empty());
  ASSERT_EQ(v.List_Equip_Type_Rate.size(), 2u);
  EXPECT_EQ(v.List_Equip_Type_Rate[0].EquipType, Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_rangeweapon);
  // Compared as a number to pin the member's value: 32 is also the last detail type that has a
  // position in the first test.
  EXPECT_EQ(static_cast<int>(v.List_Equip_Type_Rate[1].EquipType), 32);
  const Equip_StarLevel& star = v.List_Equip_StarLevel.at(0);
  EXPECT_EQ(star.STAR_LEVEL, 3);
  EXPECT_EQ(star.EQUIP_LEVEL_1, 1);
  EXPECT_EQ(star.EQUIP_LEVEL_15, 15);
  // 9000000000 is beyond the 32-bit limit of 2147483647, so this field must be read and kept in 64
  // bits.
  EXPECT_EQ(star.EQUIP_LEVEL_16, 9000000000);
  EXPECT_EQ(v.List_Enhance_Value.at(0).Value, 110);
  EXPECT_EQ(v.List_Strengthen_Value.at(0).StrengthenTimes, 2);
  EXPECT_EQ(v.List_Equip_Random_Pos.at(0).MAGIC_POS, 1);
  EXPECT_EQ(v.List_Equip_Level.at(0).Value, 25);
  EXPECT_EQ(v.List_StarLevelStruct.at(0).NameColor, "blue");
}

TEST_F(ItemRulesTest, SignetLevelsRefinesAndLifeSkills) {
  // Three records but only two distinct levels. The table is keyed by level, so the second record
  // for level 1 overwrites UpgardeExp 100 with 120 and the size is 2.
  ASSERT_EQ(LoadError(&Loader::LoadSignetExp, R"(<S>
      <SingNetExp Level="1" UpgardeExp="100" Value="10"/>
      <SingNetExp Level="2" UpgardeExp="250" Value="25"/>
      <SingNetExp Level="1" UpgardeExp="120" Value="11"/>
    </S>)"),
            "no error");
  EXPECT_EQ(Loader::SignetExps.size(), 2u);
  EXPECT_EQ(Loader::SignetExps.Find(1)->UpgardeExp, 120) << "a later level replaces the earlier";
  EXPECT_EQ(Loader::SignetExps.Find(3), nullptr);

  ASSERT_EQ(
      LoadError(&Loader::LoadEquipRefine, R"(<R><Refine RefineId="1" SourceItem="2" ProduceItem="3" Fee="4"/></R>)"),
      "no error");
  const EquipRefineXML& refine = Loader::EquipRefineRecipes.at(0);
  // The XML names differ from the field names, RefineId filling RecipeItemID for instance. Each
  // attribute has its own number, so two swapped fields would show.
  EXPECT_EQ((std::vector<int>{refine.RecipeItemID, refine.SourceEquipID, refine.ProductEquipID, refine.Fee}),
            (std::vector<int>{1, 2, 3, 4}));
  // The Refine element, complete and filled with 9s, is a decoy: it would load as a recipe if the
  // loader did not select by element name.
  ASSERT_EQ(LoadError(&Loader::LoadEquipRefineStone, R"(<R><RefineStone SourceItem="1" SourceItem1="2" SourceItem2="3"
      SourceItem3="4" ProduceItem="5" Fee="6"/><Refine RefineId="9" SourceItem="9" ProduceItem="9" Fee="9"/></R>)"),
            "no error");
  ASSERT_EQ(Loader::EquipRefineRecipesStone.size(), 1u) << "only RefineStone elements";
  const EquipRefineStoneXML& stone = Loader::EquipRefineRecipesStone[0];
  EXPECT_EQ((std::vector<int>{stone.SourceEquipID, stone.SourceEquipID1, stone.SourceEquipID2, stone.SourceEquipID3,
                              stone.ProductEquipID, stone.Fee}),
            (std::vector<int>{1, 2, 3, 4, 5, 6}));

  // Category -1 and SkillLevel 255 need different ranges: the first must be signed, the second
  // does not fit a signed 8-bit field.
  ASSERT_EQ(LoadError(&Loader::LoadLifeSkills, R"(<LifeSkill>
      <TotalSkill Name="Rèn đúc" Gene="1" Belong="1"/>
      <TotalRecipeDesc KindId="1" Name="Vũ khí"/>
      <TotalRecipe ID="1" Category="-1" Kind="1" Belong="1" SkillLevel="255" Cost="500" ExpGain="20" MakeTime="3000">
        <ListProduceOut Rate="100" ItemTemplateID="2502"/>
        <ListStuffRequest Number="3" ItemTemplateID="9001"/>
        <ListStuffRequest Number="1" ItemTemplateID="9002"/>
      </TotalRecipe>
      <TotalExp Level="2" Exp="300"/>
    </LifeSkill>)"),
            "no error");
  ASSERT_NE(Loader::LifeSkills, nullptr);
  const Recipe& recipe = Loader::LifeSkills->TotalRecipe.at(0);
  EXPECT_EQ(recipe.Category, -1);
  EXPECT_EQ(recipe.SkillLevel, 255);
  ASSERT_EQ(recipe.ListStuffRequest.size(), 2u);
  // Nested records keep document order, so index 1 is the second ListStuffRequest.
  EXPECT_EQ(recipe.ListStuffRequest[1].ItemTemplateID, 9002);
  EXPECT_EQ(recipe.ListProduceOut.at(0).Rate, 100);
  // Text outside ASCII must arrive unchanged.
  EXPECT_EQ(Loader::LifeSkills->TotalSkill.at(0).Name, "Rèn đúc");
  EXPECT_EQ(Loader::LifeSkills->TotalExp.at(0).Exp, 300);
}

TEST_F(ItemRulesTest, ARuleRecordWithAMissingOrBadAttributeIsAnError) {
  using Load = void (*)(const pugi::xml_node&);
  // The whole message is compared: the path of enclosing elements, then the attribute, its value
  // and the reason. A record is named by its ID where the message has one, as in TotalRecipe
  // ID="7", otherwise by its place, as in #1.
  struct Case {
    Load load;
    std::string xml;
    std::string error;
  };
  // LoadItemValue demands this element, as the "<V/>" case shows, so the cases aimed at other
  // lists put an empty one first to get past that check.
  const std::string combine = "<Magic_Combine_Def/>";
  auto desc = [](const std::string& values) { return R"(<MagicDescDef MagicName="m" ListValue=")" + values + "\"/>"; };
  // Numbers sit just past their limits where possible: 128 for a signed byte (at most 127), 256
  // for an unsigned one (at most 255); 40000 exceeds the 16-bit 32767. EquipType="1" is refused as
  // well, since an enum is read by member name and not by number.
  const std::vector<Case> cases = {
      {&Loader::LoadSignetExp, R"(<S><SingNetExp Level="1" Value="10"/></S>)",
       R"(<SingNetExp> #1: attribute "UpgardeExp" is missing)"},
      {&Loader::LoadSignetExp, R"(<S><SingNetExp Level="40000" UpgardeExp="1" Value="10"/></S>)",
       R"(<SingNetExp> #1: attribute "Level" = "40000" is not a 16-bit integer)"},
      {&Loader::LoadEquipRefine, R"(<R><Refine RefineId="1" SourceItem="2" ProduceItem="3"/></R>)",
       R"(<Refine> #1: attribute "Fee" is missing)"},
      {&Loader::LoadEquipRefineStone,
       R"(<R><RefineStone SourceItem="1" SourceItem1="2" SourceItem2="3" ProduceItem="5" Fee="6"/></R>)",
       R"(<RefineStone> #1: attribute "SourceItem3" is missing)"},
      {&Loader::LoadLifeSkills,
       R"(<L><TotalRecipe ID="7" Category="0" Kind="1" Belong="1" SkillLevel="1" Cost="1" ExpGain="1" MakeTime="1">
          <ListStuffRequest ItemTemplateID="9001"/></TotalRecipe></L>)",
       R"(<TotalRecipe ID="7">: <ListStuffRequest> #1: attribute "Number" is missing)"},
      {&Loader::LoadLifeSkills,
       R"(<L><TotalRecipe ID="7" Category="128" Kind="1" Belong="1" SkillLevel="1" Cost="1" ExpGain="1"
          MakeTime="1"/></L>)",
       R"(<TotalRecipe ID="7">: attribute "Category" = "128" is not an 8-bit integer)"},
      {&Loader::LoadLifeSkills, R"(<L><TotalSkill Name="a" Gene="256" Belong="1"/></L>)",
       R"(<TotalSkill> #1: attribute "Gene" = "256" is not an 8-bit unsigned integer)"},
      {&Loader::LoadItemValue, "<V/>", R"(<V> #1: element <Magic_Combine_Def> is missing)"},
      {&Loader::LoadItemValue, "<V>" + combine + R"(<List_Equip_Type_Rate EquipType="equip_sword" Value="1"/></V>)",
       R"(<List_Equip_Type_Rate> #1: attribute "EquipType" = "equip_sword" names no KE_ITEM_EQUIP_DETAILTYPE member)"},
      {&Loader::LoadItemValue, "<V>" + combine + R"(<List_Equip_Type_Rate EquipType="1" Value="1"/></V>)",
       R"(<List_Equip_Type_Rate> #1: attribute "EquipType" = "1" names no KE_ITEM_EQUIP_DETAILTYPE member)"},
      {&Loader::LoadItemValue,
       "<V>" + combine + R"(<List_StarLevelStruct Value="1" StarLevel="1" EmptyStar="4" FillStar="1"/></V>)",
       R"(<List_StarLevelStruct> #1: attribute "NameColor" is missing)"},
      {&Loader::LoadItemValue, "<V>" + combine + R"(<List_Equip_StarLevel EQUIP_DETAIL_TYPE="1" STAR_LEVEL="1"/></V>)",
       R"(<List_Equip_StarLevel> #1: attribute "EQUIP_LEVEL_1" is missing)"},
      {&Loader::LoadItemValue, "<V><Magic_Combine_Def>" + desc("1|x") + "</Magic_Combine_Def></V>",
       R"(<Magic_Combine_Def> #1: <MagicDescDef> #1: attribute "ListValue" = "1|x": "x" is not a 32-bit integer)"},
      {&Loader::LoadItemValue, "<V><Magic_Combine_Def>" + desc("1|") + "</Magic_Combine_Def></V>",
       R"(<Magic_Combine_Def> #1: <MagicDescDef> #1: attribute "ListValue" = "1|": "" is not a 32-bit integer)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    // A bad record that is wrongly accepted shows up here as "no error".
    EXPECT_EQ(LoadError(c.load, c.xml), c.error);
  }
}

TEST_F(ItemRulesTest, SuitesAndAttributeLevelsNeedEveryAttribute) {
  // The nodes used below are only handles into this document, so it has to outlive them.
  pugi::xml_document doc;
  // The first Suite is complete except for its second ListActive. The second Suite has nothing but
  // an out-of-range SuiteID, so the expected error also proves that SuiteID is checked before the
  // missing attributes.
  ASSERT_TRUE(doc.load_string(R"(<Suites>
      <Suite SuiteID="-1" Name="n" Head="h" Body="b" Belt="l" Weapon="w" Foot="f" Cuff="c" Amulet="a" Ring="r"
             Necklace="k" Pendant="p">
        <ListActive SuiteName="magic_lifemax_v" SuiteMAPA1="1" SuiteMAPA2="2" SuiteMAPA3="3"/>
        <ListActive SuiteName="magic_strength_v" SuiteMAPA1="1" SuiteMAPA2="2"/>
      </Suite>
      <Suite SuiteID="200"/>
      <M Name="a" Level="1" MagicName="m" MAGIC_ID="1" MA1Min="0" MA1Max="0" MA2Min="0" MA2Max="0" MA3Min="0"
         MA3Max="0" ReqLevel="1e3" ItemValue="0" Series="0"/>
    </Suites>)"));
  pugi::xml_node suite = doc.document_element().first_child();
  // Parse is called directly here, without a Loader function, so the exception is turned into text
  // by this local helper; the parsed record is dropped.
  auto error = [](const std::function<void()>& parse) -> std::string {
    try {
      parse();
    } catch (const GameDataError& e) {
      return e.what();
    }
    return "no error";
  };
  EXPECT_EQ(error([&] { SuiteActiveProp::Parse(suite); }),
            R"(<Suite> #1: <ListActive> #2: attribute "SuiteMAPA3" is missing)");
  EXPECT_EQ(error([&] { SuiteActiveProp::Parse(suite.next_sibling()); }),
            R"(<Suite> #2: attribute "SuiteID" = "200" is not an 8-bit integer)");
  // The number in the message counts elements of the same name: M is the third child of the root,
  // yet #1. Exponent notation such as 1e3 is not accepted as a real.
  EXPECT_EQ(error([&] { MagicAttribLevel::Parse(doc.document_element().child("M")); }),
            R"(<M> #1: attribute "ReqLevel" = "1e3" is not a 64-bit real)");
}

}  // namespace
}  // namespace game
