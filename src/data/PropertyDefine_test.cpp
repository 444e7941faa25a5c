/*
 * Tests the description templates as plain string conversions, and the filling of the two static
 * maps through whole XML documents. The map tests share a fixture that parses a string and empties
 * the maps when it is destroyed, so no test sees the catalogue of another.
 */
#include "data/PropertyDefine.h"

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "data/XmlAttributes.h"

namespace game {
namespace {

struct PropertyDefineTest : ::testing::Test {
  // Runs even when a test body returns early, which a Reset at the end of the body would not.
  ~PropertyDefineTest() override { PropertyDefine::Reset(); }

  // A failed ASSERT leaves only this function, so the calling test goes on. Loading again drops
  // the previous tree; the maps hold their own strings and do not depend on it.
  void Load(const char* xml) {
    ASSERT_TRUE(doc.load_string(xml));
    PropertyDefine::Parse(doc.document_element());
  }
  pugi::xml_document doc;
};

// Needs no fixture, as the conversion touches neither map.
TEST(PropertyDefineTemplate, DescriptionsBecomeFormatTemplates) {
  struct Case {
    const char* description;
    const char* templ;
    const char* printed;  // formatted with "A", "B", "C"
  };
  const Case cases[] = {
      {"Sinh lực tối đa +%s", "Sinh lực tối đa +{0}", "Sinh lực tối đa +A"},
      {"%s đến %s, %s%% thời gian", "{0} đến {1}, {2}% thời gian", "A đến B, C% thời gian"},
      {"100%% %%s", "100% {0}", "100% A"},  // "%%" goes first, so "%%s" ends as a marker
      {"&lt;color=red&gt;%s&lt;color&gt;", "<color=red>{0}</color>", "<color=red>A</color>"},
      {"{ %s }", "{{ {0} }}", "{ A }"},
      {"a}b{", "a}}b{{", "a}b{"},
      {"{1} rồi %s", "{1} rồi {0}", "B rồi A"},
      {"{x} {} {12 {-1}", "{{x}} {{}} {{12 {{-1}}", "{x} {} {12 {-1}"},
      {"{{0}}", "{{{0}}}", "{A}"},
      {"%d %", "%d %", "%d %"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    const std::string templ = PropertyDefine::DescriptionTemplate(c.description);
    EXPECT_EQ(templ, c.templ);
    std::string printed;
    // The template is known only at run time, hence fmt::runtime. Three arguments are passed
    // whatever the template uses, since surplus ones are ignored. A throw fails this case but lets
    // the loop go on.
    EXPECT_NO_THROW(printed = fmt::format(fmt::runtime(templ), "A", "B", "C"));
    EXPECT_EQ(printed, c.printed);
  }
}

TEST_F(PropertyDefineTest, FillsBothMaps) {
  // Five Property elements with ID 7 used twice give five symbol names but four IDs.
  Load(R"(<PropertyDictionary>
    <Property ID="86" Name="Sinh lực" SymbolName="magic_lifemax_p" Description="+%s%%" IsPercent="True"/>
    <Property ID="5" Name="a" SymbolName="p_int" Description="x" IsPercent="false" Type="Int"/>
    <Property ID="6" Name="b" SymbolName="p_bool" Description="y" IsPercent="false" Type="Bool"/>
    <Property ID="7" Name="c" SymbolName="p_text" Description="z" IsPercent="false" Type="String"/>
    <Property ID="7" Name="d" SymbolName="p_text2" Description="w" IsPercent="false" Type="Long"/>
    <Other ID="8" Name="e" SymbolName="p_other" Description="v" IsPercent="false"/>
  </PropertyDictionary>)");

  // The initialisers follow the field order of Property. "+%s%%" first becomes "+%s%" and then
  // "+{0}%".
  const Property life{86, "Sinh lực", "magic_lifemax_p", "+{0}%", PropertyType::KMagicAttrib, true};
  EXPECT_EQ(PropertyDefine::PropertiesByID.at(86), life) << "Type defaults to KMagicAttrib";
  EXPECT_EQ(PropertyDefine::PropertiesBySymbolName.at("magic_lifemax_p"), life);
  EXPECT_EQ(PropertyDefine::PropertiesByID.at(5).Type, PropertyType::Integer);
  EXPECT_EQ(PropertyDefine::PropertiesByID.at(6).Type, PropertyType::None);
  // A later ID replaces the earlier under the ID; both symbol names stay.
  EXPECT_EQ(PropertyDefine::PropertiesByID.at(7).SymbolName, "p_text2");
  // The name map has its own copy, so "p_text" is still a String although ID 7 now leads to the
  // Long entry.
  EXPECT_EQ(PropertyDefine::PropertiesBySymbolName.at("p_text").Type, PropertyType::String);
  EXPECT_EQ(PropertyDefine::PropertiesBySymbolName.size(), 5u);
  EXPECT_EQ(PropertyDefine::PropertiesByID.size(), 4u) << "only Property elements";

  Load(R"(<PropertyDictionary><Property ID="9" Name="n" SymbolName="p_new" Description="" IsPercent="false"/>
          </PropertyDictionary>)");
  EXPECT_EQ(PropertyDefine::PropertiesByID.size(), 1u) << "a new catalogue replaces the old";
  EXPECT_EQ(PropertyDefine::PropertiesBySymbolName.count("p_new"), 1u);
}

TEST_F(PropertyDefineTest, MalformedEntriesFailAndKeepTheCatalogue) {
  Load(R"(<R><Property ID="1" Name="n" SymbolName="kept" Description="" IsPercent="false"/></R>)");
  // In order: no ID, an ID beyond 16 bits, then no Name, SymbolName, Description or IsPercent, a
  // flag that is not a word, and a good entry followed by a bad one. The last shows that entries
  // read before the failure are not published.
  const char* bad[] = {
      R"(<R><Property Name="n" SymbolName="s" Description="" IsPercent="false"/></R>)",
      R"(<R><Property ID="40000" Name="n" SymbolName="s" Description="" IsPercent="false"/></R>)",
      R"(<R><Property ID="2" SymbolName="s" Description="" IsPercent="false"/></R>)",
      R"(<R><Property ID="2" Name="n" Description="" IsPercent="false"/></R>)",
      R"(<R><Property ID="2" Name="n" SymbolName="s" IsPercent="false"/></R>)",
      R"(<R><Property ID="2" Name="n" SymbolName="s" Description=""/></R>)",
      R"(<R><Property ID="2" Name="n" SymbolName="s" Description="" IsPercent="1"/></R>)",
      R"(<R><Property ID="2" Name="n" SymbolName="s" Description="" IsPercent="false"/>
            <Property ID="x" Name="n" SymbolName="t" Description="" IsPercent="false"/></R>)",
  };
  for (const char* xml : bad) {
    SCOPED_TRACE(xml);
    pugi::xml_document bad_doc;
    ASSERT_TRUE(bad_doc.load_string(xml));
    EXPECT_THROW(PropertyDefine::Parse(bad_doc.document_element()), GameDataError);
    // The size rules out additions, the next check a swapped entry.
    EXPECT_EQ(PropertyDefine::PropertiesByID.size(), 1u);
    EXPECT_EQ(PropertyDefine::PropertiesBySymbolName.count("kept"), 1u);
  }
}

}  // namespace
}  // namespace game
