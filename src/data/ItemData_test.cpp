// Item templates from their elements.

#include "data/ItemData.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/XmlAttributes.h"

namespace game {
namespace {

// The returned record owns its strings and vectors, so it outlives doc, which is destroyed on
// return. EXPECT_TRUE doesn't stop the helper: XML that fails to load is reported together with
// its text, and Parse still runs on whatever element the document has.
ItemData ParseItem(const std::string& xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
  return ItemData::Parse(doc.document_element());
}

// Turns the thrown message into a value that a test can compare whole. Only GameDataError is
// caught, so an exception of another type escapes and fails the test. Input that parses gives "no
// error", which makes an unexpected success show up as a plain text mismatch.
std::string ParseError(const std::string& xml) {
  try {
    ParseItem(xml);
  } catch (const GameDataError& e) {
    return e.what();
  }
  return "no error";
}

TEST(ItemDataTest, AnItemWithOnlyItsIdTakesTheDefaults) {
  ItemData i = ParseItem(R"(<Item ItemID="1002"/>)");
  EXPECT_EQ(i.ItemID, 1002);
  // Widening to long long puts fields of several widths into one list and makes the 8-bit ones
  // print as numbers, not characters. The order must match the expected list below.
  std::vector<long long> numbers = {i.ReqLevel,  i.Category,  i.Genre,      i.DetailType, i.ParticularType,
                                    i.Level,     i.SuiteID,   i.BindType,   i.Series,     i.Price,
                                    i.ItemValue, i.MakeCost,  i.ResMale,    i.ResFemale,  i.FightPower,
                                    i.ScriptID,  i.ZhenSkillID, i.NearbyZhenSkill};
  // Only the first and sixth entries, ReqLevel and Level, default to 0. Level is unsigned and
  // could not hold -1.
  EXPECT_EQ(numbers, (std::vector<long long>{0, -1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  std::vector<std::string> texts = {i.Name, i.IconBundleDir, i.IconAtlasName, i.MapSpriteBundleDir,
                                    i.MapSpriteAtlasName, i.Icon, i.View, i.Intro};
  EXPECT_EQ(texts, std::vector<std::string>(8));
  EXPECT_FALSE(i.IsArtifact);
  // Each optional is tested for presence, not for size, so a list that is present but empty would
  // fail here too.
  EXPECT_FALSE(i.ListBasicProp || i.ListReqProp || i.ListEnhance || i.BookProperty || i.MedicineProp || i.GreenProp ||
               i.StoneProp || i.HiddenProp || i.RiderProp);
}

// Keeps an absent list (nullopt) apart from a present but empty one (0), which a bare size could
// not do.
template <class List>
std::optional<std::size_t> SizeOf(const std::optional<List>& list) {
  return list ? std::optional<std::size_t>(list->size()) : std::nullopt;
}

TEST(ItemDataTest, EachChildNameFillsItsOwnListAndNoOther) {
  using Size = std::function<std::optional<std::size_t>(const ItemData&)>;
  // Pairs a child element's name with a reader for the field it should fill. BookAttr fills
  // BookProperty, a single record and not a list, so its presence counts as size 1. A new kind of
  // child needs a row here to be covered.
  const std::vector<std::pair<std::string, Size>> lists = {
      {"ListBasicProp", [](const ItemData& i) { return SizeOf(i.ListBasicProp); }},
      {"ListReqProp", [](const ItemData& i) { return SizeOf(i.ListReqProp); }},
      {"ListEnhance", [](const ItemData& i) { return SizeOf(i.ListEnhance); }},
      {"BookAttr", [](const ItemData& i) { return i.BookProperty ? std::optional<std::size_t>(1) : std::nullopt; }},
      {"MedicineProp", [](const ItemData& i) { return SizeOf(i.MedicineProp); }},
      {"GreenProp", [](const ItemData& i) { return SizeOf(i.GreenProp); }},
      {"StoneProp", [](const ItemData& i) { return SizeOf(i.StoneProp); }},
      {"HiddenProp", [](const ItemData& i) { return SizeOf(i.HiddenProp); }},
      {"RiderProp", [](const ItemData& i) { return SizeOf(i.RiderProp); }},
  };
  for (const auto& [child, unused] : lists) {
    SCOPED_TRACE(child);
    // The item holds one child of the name under test, plus an unknown element and loose text that
    // must be ignored without an error.
    ItemData item = ParseItem("<Item ItemID=\"1\"><" + child + "/><Other/>text</Item>");
    // All nine readers run for each of the nine children, 81 checks in all. With GreenProp as the
    // child, GreenProp must report 1 and the other eight nullopt, so a child that also landed in a
    // neighbouring list would show.
    for (const auto& [name, size] : lists)
      EXPECT_EQ(size(item), name == child ? std::optional<std::size_t>(1) : std::nullopt) << name;
  }
}

TEST(ItemDataTest, ThreeBasicPropertiesStayInDocumentOrder) {
  // A ListReqProp stands between the first two basic properties, so the list must gather children
  // by name and not stop at the first sibling of another kind.
  ItemData item = ParseItem(R"(<Item ItemID="2501">
      <ListBasicProp BasicPropType="magic_weapondamagemin_v" BasicPropPA1Min="20" Index="0"/>
      <ListReqProp ReqPropType="5" ReqPropValue="30"/>
      <ListBasicProp BasicPropType="magic_weapondamagemax_v" BasicPropPA3Max="-7" Index="1"/>
      <ListBasicProp BasicPropType="magic_attackspeed_v"/>
    </Item>)");
  // ASSERT ends the test here if the list is absent; the loop and the index accesses below
  // dereference the optional.
  ASSERT_TRUE(item.ListBasicProp);
  std::vector<std::string> types;
  std::vector<int> indices;
  for (const BasicProp& p : *item.ListBasicProp) {
    types.push_back(p.BasicPropType);
    indices.push_back(p.Index);
  }
  EXPECT_EQ(types, (std::vector<std::string>{"magic_weapondamagemin_v", "magic_weapondamagemax_v",
                                              "magic_attackspeed_v"}));
  EXPECT_EQ(indices, (std::vector<int>{0, 1, -1})) << "a missing Index is -1";
  EXPECT_EQ((*item.ListBasicProp)[0].BasicPropPA1Min, 20);
  EXPECT_EQ((*item.ListBasicProp)[1].BasicPropPA3Max, -7);
}

// Every attribute of every sub-record set to its own value, so that a misspelt name shows.
TEST(ItemDataTest, SubRecordsReadEveryAttribute) {
  // The numbers run from 1 to 36, except that 9000000000 stands in ninth place: it exceeds 32 bits
  // and so proves that ReqPropValue keeps 64. IsActive is written "TRUE" to show that upper case
  // is accepted. The second BookAttr, with StrInitMin 99, must not replace the first, whose value
  // is 17.
  ItemData i = ParseItem(R"(<Item ItemID="1">
      <ListBasicProp BasicPropType="b" BasicPropPA1Min="1" BasicPropPA1Max="2" BasicPropPA2Min="3" BasicPropPA2Max="4"
                     BasicPropPA3Min="5" BasicPropPA3Max="6" Index="7"/>
      <ListReqProp ReqPropType="8" ReqPropValue="9000000000"/>
      <ListEnhance EnhTimes="10" EnhMAName="e" EnhMAPA1Min="11" EnhMAPA1Max="12" EnhMAPA2Min="13" EnhMAPA2Max="14"
                   EnhMAPA3Min="15" EnhMAPA3Max="16"/>
      <BookAttr StrInitMin="17" StrInitMax="18" DexInitMin="19" DexInitMax="20" VitInitMin="21" VitInitMax="22"
                EngInitMin="23" EngInitMax="24" SkillID1="25" SkillID2="26" SkillID3="27" SkillID4="28"/>
      <BookAttr StrInitMin="99"/>
      <MedicineProp MagicName="m" Value="29"/>
      <HiddenProp MagicName="h" MagicLevel="L3" IsActive="TRUE" Index="30"/>
      <RiderProp RidePropType="r" RidePropPA1Min="31" RidePropPA1Max="32" RidePropPA2Min="33" RidePropPA2Max="34"
                 RidePropPA3Min="35" RidePropPA3Max="36"/>
    </Item>)");
  // These references point into i and stay valid as long as it is neither changed nor destroyed.
  const BasicProp& b = i.ListBasicProp->at(0);
  const ReqProp& q = i.ListReqProp->at(0);
  const ENH& e = i.ListEnhance->at(0);
  const BookAttr& k = *i.BookProperty;
  const PropMagic& h = i.HiddenProp->at(0);
  const RiderProp& r = i.RiderProp->at(0);
  // Listed in the order in which the XML above numbers them, so the position of a mismatch leads
  // straight to the attribute: the 29th entry is the medicine's Value.
  std::vector<long long> numbers = {
      b.BasicPropPA1Min, b.BasicPropPA1Max, b.BasicPropPA2Min, b.BasicPropPA2Max, b.BasicPropPA3Min, b.BasicPropPA3Max,
      b.Index,           q.ReqPropType,     q.ReqPropValue,    e.EnhTimes,        e.EnhMAPA1Min,     e.EnhMAPA1Max,
      e.EnhMAPA2Min,     e.EnhMAPA2Max,     e.EnhMAPA3Min,     e.EnhMAPA3Max,     k.StrInitMin,      k.StrInitMax,
      k.DexInitMin,      k.DexInitMax,      k.VitInitMin,      k.VitInitMax,      k.EngInitMin,      k.EngInitMax,
      k.SkillID1,        k.SkillID2,        k.SkillID3,        k.SkillID4,        i.MedicineProp->at(0).Value,
      h.Index,           r.RidePropPA1Min,  r.RidePropPA1Max,  r.RidePropPA2Min,  r.RidePropPA2Max,  r.RidePropPA3Min,
      r.RidePropPA3Max};
  EXPECT_EQ(numbers, (std::vector<long long>{1,  2,  3,  4,  5,  6,  7,  8,  9000000000, 10, 11, 12,
                                             13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                             25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}))
      << "the first BookAttr is the book's";
  std::vector<std::string> texts = {b.BasicPropType, e.EnhMAName, i.MedicineProp->at(0).MagicName, h.MagicName,
                                    h.MagicLevel, r.RidePropType};
  EXPECT_EQ(texts, (std::vector<std::string>{"b", "e", "m", "h", "L3", "r"}));
  EXPECT_TRUE(h.IsActive);
}

TEST(ItemDataTest, ByteFieldsRefuseWhatTheyCannotHold) {
  struct Case {
    std::string attributes;
    std::string error;  // empty: accepted
  };
  // Both ends of each range are accepted and the next value outside is refused: -128 to 127 for
  // the signed fields, 0 to 255 for Level. "99999999999" is too big even for 32 bits yet gets the
  // same 8-bit message, and "1.0" is refused because a fraction is no integer text, even when its
  // value is whole.
  const std::vector<Case> cases = {
      {R"(Category="-128" Genre="127")", ""},
      {R"(Level="255")", ""},
      {R"(Category="128")", R"(<Item> #1: attribute "Category" = "128" is not an 8-bit integer)"},
      {R"(Series="-129")", R"(<Item> #1: attribute "Series" = "-129" is not an 8-bit integer)"},
      {R"(ResFemale="99999999999")", R"(<Item> #1: attribute "ResFemale" = "99999999999" is not an 8-bit integer)"},
      {R"(BindType="1.0")", R"(<Item> #1: attribute "BindType" = "1.0" is not an 8-bit integer)"},
      {R"(Level="256")", R"(<Item> #1: attribute "Level" = "256" is not an 8-bit unsigned integer)"},
      {R"(Level="-1")", R"(<Item> #1: attribute "Level" = "-1" is not an 8-bit unsigned integer)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    // ItemID is 5 while the expected errors say #1, so the number in a message is not the item's
    // ID.
    std::string xml = "<Item ItemID=\"5\" " + c.attributes + "/>";
    if (c.error.empty()) {
      EXPECT_NO_THROW(ParseItem(xml));
    } else {
      EXPECT_EQ(ParseError(xml), c.error);
    }
  }
  EXPECT_EQ(ParseItem(R"(<Item ItemID="5" Category="-128" Genre="127" Level="255"/>)").Category, -128);
  // The first ListBasicProp is valid, so the error has to count to the second. The message reads
  // from the outside in: item, child, attribute.
  EXPECT_EQ(ParseError(R"(<Item ItemID="5"><ListBasicProp/><ListBasicProp Index="200"/></Item>)"),
            R"(<Item> #1: <ListBasicProp> #2: attribute "Index" = "200" is not an 8-bit integer)")
      << "a child's error names its item";
}

TEST(ItemDataTest, KindsByGenreAndScript) {
  struct Case {
    int genre;
    int scriptID;
    bool equip, medicine, script;
  };
  // The rows surround each boundary: genres 0 and 5 lie just outside the equipment range, and 7
  // stays out as well. For genre 18 only script -1 means "none", so script 0 still counts. Genres
  // 4 and 22 carry a script without becoming script items, which shows that the script alone
  // decides nothing.
  const std::vector<Case> cases = {
      {-1, -1, false, false, false}, {0, -1, false, false, false},  {1, -1, true, false, false},
      {2, -1, true, false, false},   {3, -1, true, false, false},   {4, 7, true, false, false},
      {5, -1, false, false, false},  {7, -1, false, false, false},  {17, -1, false, true, false},
      {18, 501, false, false, true}, {18, 0, false, false, true},   {18, -1, false, false, false},
      {22, 501, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "genre " << c.genre << ", script " << c.scriptID);
    // Built directly instead of parsed, so the three answers can depend only on the two fields set
    // here and the record's initial values.
    ItemData item;
    item.Genre = static_cast<std::int8_t>(c.genre);
    item.ScriptID = c.scriptID;
    EXPECT_EQ(item.IsEquip(), c.equip);
    EXPECT_EQ(item.IsMedicine(), c.medicine);
    EXPECT_EQ(item.IsScriptItem(), c.script);
  }
}

TEST(ItemDataTest, ToStringShowsIdNameAndValue) {
  // Price is set to a different number from ItemValue, so printing the wrong one would show. The
  // accented name must come through unchanged.
  EXPECT_EQ(ParseItem(R"(<Item ItemID="1001" Name="Mặt nạ Hắc Hổ" ItemValue="800" Price="5"/>)").ToString(),
            "ID = 1001, Name = Mặt nạ Hắc Hổ, Value = 800");
}

}  // namespace
}  // namespace game
