/*
 * Pins down how PropertyDictionary behaves: its portable text in both directions, summing,
 * copying, ordering, XML reading and adding from two threads. Most tests turn a bag into one
 * string with the Show overloads, so a single comparison checks ids, stored types, values and
 * order together. Tests that need symbols or catalogue types derive from a fixture that loads a
 * small catalogue into the static PropertyDefine and resets it afterwards. The plain TEST cases
 * load no catalogue, so what they check must hold without definitions.
 */
#include "data/PropertyDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <limits>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "data/PropertyDefine.h"
#include "data/XmlAttributes.h"
#include "engine/TestSupport.h"

namespace game {
namespace {

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// Sets the type and the three values only; nType keeps whatever a default KMagicAttrib has.
KMagicAttrib Attr(std::int32_t type, std::int32_t a, std::int32_t b, std::int32_t c) {
  KMagicAttrib attribute;
  attribute.nAttribType = static_cast<MAGIC_ATTRIB>(type);
  attribute.nValue = {a, b, c};
  return attribute;
}

// The prefix names the stored alternative, so a 16-bit 3 ("i16:3") and a 32-bit 3 ("i32:3")
// compare as different. It gives the width, not the sign: a std::uint8_t of 255 shows as "i8:255".
std::string Show(const PropertyValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Texts and attributes have to be taken out first, since the last branch casts to a 64-bit
        // integer, which does not compile for them. The reals have their own branches because that
        // cast would drop their fraction.
        if constexpr (std::is_same_v<T, std::string>) return "text:" + v;
        else if constexpr (std::is_same_v<T, KMagicAttrib>)
          return fmt::format("attr{0}:{1}", static_cast<int>(v.nAttribType), v.ToString());
        else if constexpr (std::is_same_v<T, float>) return fmt::format("f32:{}", v);
        else if constexpr (std::is_same_v<T, double>) return fmt::format("f64:{}", v);
        else return fmt::format("i{0}:{1}", sizeof(T) * 8, static_cast<std::int64_t>(v));
      },
      value);
}

// Every entry is followed by a space, hence the trailing space in the expected strings. An empty
// bag gives an empty string.
std::string Show(const PropertyDictionary::Entries& entries) {
  std::string text;
  for (const auto& [id, value] : entries) text += fmt::format("{0}={1} ", id, Show(value));
  return text;
}

// Keeps "no bag" apart from an empty bag: a null pointer shows as "none", an empty bag as nothing.
std::string Show(const PropertyDictionary* bag) { return bag == nullptr ? "none" : Show(bag->GetDictionary()); }

// A small catalogue with one property of every type.
struct PropertyDictionaryTest : ::testing::Test {
  // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be used
  // in a constructor. Property 6 has no Type and is treated as an attribute. Property 13 has the
  // type "Bool", which matches none of the bag's alternatives; it serves the cases where the
  // catalogue has no usable type.
  PropertyDictionaryTest() {
    EXPECT_TRUE(catalogue.load_string(R"(<PropertyDictionary>
      <Property ID="5" Name="" SymbolName="p_int" Description="" IsPercent="false" Type="Int"/>
      <Property ID="6" Name="" SymbolName="p_attr" Description="" IsPercent="false"/>
      <Property ID="7" Name="" SymbolName="p_text" Description="" IsPercent="false" Type="String"/>
      <Property ID="8" Name="" SymbolName="p_double" Description="" IsPercent="false" Type="Double"/>
      <Property ID="9" Name="" SymbolName="p_float" Description="" IsPercent="false" Type="Float"/>
      <Property ID="10" Name="" SymbolName="p_byte" Description="" IsPercent="false" Type="Byte"/>
      <Property ID="11" Name="" SymbolName="p_short" Description="" IsPercent="false" Type="Short"/>
      <Property ID="12" Name="" SymbolName="p_long" Description="" IsPercent="false" Type="Long"/>
      <Property ID="13" Name="" SymbolName="p_none" Description="" IsPercent="false" Type="Bool"/>
    </PropertyDictionary>)"));
    PropertyDefine::Parse(catalogue.document_element());
  }
  // The definitions are static, so without the reset they would still be there for the next test
  // in the same process.
  ~PropertyDictionaryTest() override { PropertyDefine::Reset(); }

  pugi::xml_document catalogue;
};

// Collects the warning lines written while it lives.
struct WarningLog : engine::CapturedLog {
  WarningLog() : CapturedLog("property_dictionary") {}
};

// Runs without a catalogue, since reading takes the type from the text itself. In "5_3_120_0_0"
// the id is 5, code 3 is the third alternative of PropertyValue (32-bit integer), and the value is
// 120.
TEST(PropertyDictionaryText, Reading) {
  struct Case {
    const char* text;
    const char* bag;  // "none" for no bag, "error" for GameDataError
    const char* fault = "";  // the entry an error names
  };
  // Rules the rows fix: an entry has exactly five fields; an unknown code (0 or 9) drops the entry
  // before its values are looked at, so "5_9_x_0_0" is no error; a repeated id keeps its first
  // place and takes the last value; for single-valued types the last two fields are not checked
  // ("5_1_255_x_y" reads as 255); reals take no exponent; ids must fit 16 signed bits, so 40000
  // fails.
  const Case cases[] = {
      {"5_3_120_0_0|6_8_10_20_30", "5=i32:120 6=attr6:{10, 20, 30} "},
      {"5_3_120", "error", "5_3_120"},
      {"5_9_1_2_3", "none"},
      {"5_0_1_2_3", "none"},
      {"", "none"},
      {"5_3_120_0_0|", "error", ""},
      {"|5_3_120_0_0", "error", ""},
      {"5_3_120_0_0_0", "error", "5_3_120_0_0_0"},
      {"5_3_1_0_0|6_3_9_0_0|5_3_2_0_0", "5=i32:2 6=i32:9 "},
      {"5_1_255_x_y|6_2_-32768_0_0|7_4_-9223372036854775808_0_0", "5=i8:255 6=i16:-32768 7=i64:-9223372036854775808 "},
      {"5_5_1.5_0_0|6_6_-0.25_0_0|7_7_Lôi Thần_0_0|8_7__0_0", "5=f32:1.5 6=f64:-0.25 7=text:Lôi Thần 8=text: "},
      {"5_9_x_0_0|6_3_7_0_0", "6=i32:7 "},
      {"4_3_1_0_0|5_3_x_0_0", "error", "5_3_x_0_0"},
      {"5_3_2147483648_0_0", "error", "5_3_2147483648_0_0"},
      {"5_1_256_0_0", "error", "5_1_256_0_0"},
      {"5_1_-1_0_0", "error", "5_1_-1_0_0"},
      {"5_3_1.0_0_0", "error", "5_3_1.0_0_0"},
      {"5_5_1e5_0_0", "error", "5_5_1e5_0_0"},
      {"5_8_1_2_x", "error", "5_8_1_2_x"},
      {"5_8_1__3", "error", "5_8_1__3"},
      {"40000_3_1_0_0", "error", "40000_3_1_0_0"},
      {"5_x_1_0_0", "error", "5_x_1_0_0"},
      {"_3_1_0_0", "error", "_3_1_0_0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string got;
    // All three outcomes end up in one string: a bag as its entries, a null pointer as "none", a
    // GameDataError as "error". An exception of another type is not caught here and fails the
    // test.
    try {
      got = Show(PropertyDictionary::FromPortableDBString(c.text).get());
    } catch (const GameDataError& e) {
      got = "error";
      // The message has to quote the one entry at fault, not the whole text, so that a bad entry
      // can be found in a long row.
      EXPECT_NE(std::string(e.what()).find(fmt::format("\"{0}\"", c.fault)), std::string::npos) << e.what();
    }
    EXPECT_EQ(got, c.bag);
  }
}

TEST_F(PropertyDictionaryTest, WritingAndReadingBack) {
  PropertyDictionary bag;
  bag.Set<std::int32_t>(5, -7);
  bag.Set(6, Attr(6, 1, kInt32Min, 3));
  bag.Set<std::string>(7, "Lôi Thần");
  bag.Set(8, 1e20);
  bag.Set(9, 0.0001f);
  bag.Set<std::uint8_t>(10, 255);
  bag.Set<std::int16_t>(11, -2);
  bag.Set<std::int64_t>(12, std::numeric_limits<std::int64_t>::max());
  bag.Set<std::int32_t>(99, 1);  // no catalogue definition
  const std::string text = bag.ToPortableDBString();
  // The second field is the type code, 1 to 8 in the order of the variant's alternatives.
  // Single-valued entries are padded with two zeros to reach the five fields the reader demands;
  // only the attribute (code 8) uses all three value fields.
  EXPECT_EQ(text,
            "5_3_-7_0_0|6_8_1_-2147483648_3|7_7_Lôi Thần_0_0|8_6_100000000000000000000_0_0|9_5_0.0001_0_0|"
            "10_1_255_0_0|11_2_-2_0_0|12_4_9223372036854775807_0_0");
  auto back = PropertyDictionary::FromPortableDBString(text);
  ASSERT_NE(back, nullptr);
  // Id 99 has no definition and was not written, so it has to go before the two bags can be equal.
  bag.Remove(99);
  EXPECT_EQ(Show(back.get()), Show(&bag));
}

// The reader refuses exponents, so the writer must spell out numbers such as 1e20 and 1e-7 in full
// or they could not be read back.
TEST_F(PropertyDictionaryTest, RealsAreWrittenShortWithoutExponent) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1.5, "1.5"}, {1e20, "100000000000000000000"}, {0.0001, "0.0001"}, {1e-7, "0.0000001"},
      {-0.25, "-0.25"}, {0.1, "0.1"}, {3, "3"}, {123456789.125, "123456789.125"},
  };
  for (const Case& c : cases) {
    PropertyDictionary bag;
    bag.Set(8, c.value);
    // The same number again as a float: 0.1 and 123456789.125 have no exact float, so below the
    // read value is compared with the narrowed one, not with the double.
    bag.Set(9, static_cast<float>(c.value));
    const std::string text = bag.ToPortableDBString();
    // Id 8 was stored first, so its entry is the part before the first "|".
    EXPECT_EQ(text.substr(0, text.find('|')), fmt::format("8_6_{0}_0_0", c.text));
    auto back = PropertyDictionary::FromPortableDBString(text);
    ASSERT_NE(back, nullptr) << text;
    // Exact equality on purpose: the short text must still have enough digits to give back the
    // same bits.
    EXPECT_EQ(back->Get<double>(8), c.value) << text;
    EXPECT_EQ(back->Get<float>(9), static_cast<float>(c.value)) << text;
  }
}

TEST_F(PropertyDictionaryTest, WritingSkipsWhatWouldNotReadBackWithAWarning) {
  WarningLog log;
  PropertyDictionary bag;
  bag.Set<std::int16_t>(5, 3);  // the catalogue says 32-bit
  bag.Set<std::int32_t>(13, 1);  // the catalogue has no type
  // The "_" would split the text into an extra field when read back.
  bag.Set<std::string>(7, "a_b");
  bag.Set(8, std::numeric_limits<double>::infinity());
  bag.Set<std::int32_t>(99, 1);  // unknown: skipped quietly
  bag.Set<std::int64_t>(12, 4);
  EXPECT_EQ(bag.ToPortableDBString(), "12_4_4_0_0");
  const std::string warnings = log.Text();
  // One line per warning: ids 5, 13, 7 and 8 each give one, while the uncatalogued 99 gives none.
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 4) << warnings;
  EXPECT_NE(warnings.find("Property 5 (p_int)"), std::string::npos) << warnings;
}

TEST(PropertyDictionary, AddPropertySumsSameTypes) {
  struct Case {
    const char* what;
    std::optional<PropertyValue> stored;
    std::optional<PropertyValue> added;
    std::string expected;
  };
  // 200 + 100 as bytes would wrap to 44, so the sum moves to 32 bits and gives 300. 32- and 64-bit
  // sums stay in their type and wrap: the largest 32-bit integer plus 3 is the smallest plus 2. An
  // attribute keeps the stored type 6 even when the added one has 9.
  const Case cases[] = {
      {"16-bit sums are 32-bit", std::int16_t{3}, std::int16_t{4}, "i32:7"},
      {"8-bit sums are 32-bit", std::uint8_t{200}, std::uint8_t{100}, "i32:300"},
      {"16-bit sums do not wrap at 16 bits", std::int16_t{32767}, std::int16_t{1}, "i32:32768"},
      {"32-bit wraps", kInt32Max, std::int32_t{1}, fmt::format("i32:{}", kInt32Min)},
      {"64-bit wraps", std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, "i64:9223372036854775807"},
      {"float", 1.5f, 2.25f, "f32:3.75"},
      {"double", 0.5, 0.25, "f64:0.75"},
      {"texts join new first", std::string("a"), std::string("b"), "text:ba"},
      {"attributes add element-wise and keep their type", Attr(6, 1, 2, kInt32Max), Attr(9, 10, -20, 3),
       fmt::format("attr6:{{11, -18, {0}}}", kInt32Min + 2)},
      {"different types", std::int32_t{5}, std::int16_t{4}, "i32:5"},
      {"different types", std::string("a"), std::int32_t{1}, "text:a"},
      {"different types", Attr(6, 1, 2, 3), std::int32_t{1}, "attr6:{1, 2, 3}"},
      {"absent", std::nullopt, std::int16_t{4}, "i16:4"},
      {"no value", std::int32_t{5}, std::nullopt, "i32:5"},
      {"no value on absent", std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PropertyDictionary bag;
    // The id is absent at this point, so this call simply stores the value; with no value the bag
    // stays empty, which sets up the two rows that start without an entry.
    bag.AddProperty(1, c.stored);
    bag.AddProperty(1, c.added);
    const PropertyDictionary::Entries entries = bag.GetDictionary();
    EXPECT_EQ(entries.empty() ? "" : Show(entries.front().second), c.expected);
    // The second call must change the entry in place and never append another with the same id.
    EXPECT_LE(entries.size(), 1u);
  }
}

TEST(PropertyDictionary, GetGivesTheValueOfItsTypeOnly) {
  PropertyDictionary bag;
  bag.Set<std::int16_t>(5, 3);
  bag.Set(6, Attr(6, 1, 2, 3));
  EXPECT_EQ(bag.Get<std::int16_t>(5), 3);
  // A value of another type counts as absent: the stored 16-bit 3 is not widened, so the result is
  // 0, or the fallback 9 on the next line.
  EXPECT_EQ(bag.Get<std::int32_t>(5), 0);
  EXPECT_EQ(bag.Get<std::int32_t>(5, 9), 9);
  EXPECT_EQ(bag.Get<std::int32_t>(99, 7), 7);
  EXPECT_EQ(bag.Get<std::string>(5), "");
  EXPECT_EQ(bag.Get<KMagicAttrib>(6).nValue, (std::array<std::int32_t, 3>{1, 2, 3}));
  EXPECT_EQ(bag.Get<KMagicAttrib>(5), KMagicAttrib{});
  EXPECT_TRUE(bag.ContainsKey(5));
  EXPECT_FALSE(bag.ContainsKey(99));
}

TEST(PropertyDictionary, BagsNeverShareAnAttribute) {
  // Each way an attribute reaches another bag; adding into the receiver must leave the giver alone.
  enum class Way { AddProperties, SetProperties, MergeProperties, Clone };
  for (Way way : {Way::AddProperties, Way::SetProperties, Way::MergeProperties, Way::Clone}) {
    SCOPED_TRACE(static_cast<int>(way));
    PropertyDictionary giver;
    giver.Set(6, Attr(6, 1, 2, 3));
    std::unique_ptr<PropertyDictionary> receiver = std::make_unique<PropertyDictionary>();
    switch (way) {
      case Way::AddProperties: receiver->AddProperties(giver); break;
      case Way::SetProperties: receiver->SetProperties(giver); break;
      case Way::MergeProperties:
        // Merging adds no ids, so the receiver needs an entry 6 beforehand. Its different type
        // shows that merging replaces whatever was stored.
        receiver->Set<std::int32_t>(6, 0);
        receiver->MergeProperties(giver, false);
        break;
      case Way::Clone: receiver = giver.Clone(); break;
    }
    receiver->AddProperty(6, Attr(6, 10, 10, 10));
    EXPECT_EQ(Show(receiver.get()), "6=attr6:{11, 12, 13} ");
    EXPECT_EQ(Show(&giver), "6=attr6:{1, 2, 3} ");
    // The other direction: a later change to the giver must not show in the receiver.
    giver.AddProperty(6, Attr(6, 100, 100, 100));
    EXPECT_EQ(Show(receiver.get()), "6=attr6:{11, 12, 13} ");
  }

  PropertyDictionary bag;
  bag.Set(6, Attr(6, 1, 2, 3));
  // GetDictionary hands out a copy, so neither the changed element nor the appended entry below
  // may reach the bag.
  PropertyDictionary::Entries copy = bag.GetDictionary();
  std::get<KMagicAttrib>(copy.front().second).nValue[0] = 99;
  copy.emplace_back(7, std::int32_t{1});
  EXPECT_EQ(Show(&bag), "6=attr6:{1, 2, 3} ");
}

TEST(PropertyDictionary, BagOperationsOnOtherBags) {
  auto make = [](std::int32_t five, const char* seven) {
    auto bag = std::make_unique<PropertyDictionary>();
    bag->Set<std::int32_t>(5, five);
    bag->Set<std::string>(7, seven);
    return bag;
  };
  // Holds its ids in another order than the bags from make, so the results show that the
  // receiver's order stays and a new id (8) goes to the end.
  PropertyDictionary other;
  other.Set<std::int32_t>(8, 80);
  other.Set<std::int32_t>(5, 2);
  other.Set<std::string>(7, "b");

  auto added = make(1, "a");
  added->AddProperties(other);
  EXPECT_EQ(Show(added.get()), "5=i32:3 7=text:ba 8=i32:80 ");

  auto set = make(1, "a");
  set->SetProperties(other);
  EXPECT_EQ(Show(set.get()), "5=i32:2 7=text:b 8=i32:80 ");

  auto merged = make(1, "a");
  merged->MergeProperties(other, false);
  EXPECT_EQ(Show(merged.get()), "5=i32:2 7=text:b ");
  auto kept = make(1, "a");
  kept->MergeProperties(other, true);
  EXPECT_EQ(Show(kept.get()), "5=i32:1 7=text:a ");

  EXPECT_EQ(Show(&other), "8=i32:80 5=i32:2 7=text:b ") << "the other bag is only read";
}

// Passing a bag to itself must not lock its mutex twice, because std::mutex is not recursive. The
// 16-bit 3 doubles to a 32-bit 6.
TEST(PropertyDictionary, ABagWithItself) {
  PropertyDictionary bag;
  bag.Set<std::int16_t>(5, 3);
  bag.Set<std::string>(7, "ab");
  bag.Set(6, Attr(6, 1, 2, 3));
  bag.SetProperties(bag);
  bag.MergeProperties(bag, false);
  EXPECT_EQ(Show(&bag), "5=i16:3 7=text:ab 6=attr6:{1, 2, 3} ");
  bag.AddProperties(bag);
  EXPECT_EQ(Show(&bag), "5=i32:6 7=text:abab 6=attr6:{2, 4, 6} ");
}

TEST_F(PropertyDictionaryTest, OrderIsFirstStored) {
  PropertyDictionary bag;
  bag.Set<std::int32_t>(5, 1);
  bag.Set(6, Attr(6, 1, 2, 3));
  bag.Set<std::string>(7, "x");
  bag.Set<std::int32_t>(5, 2);  // replaced in place
  bag.Remove(6);
  bag.Remove(99);
  // Removing an id gives up its place, so storing 6 again puts it behind 7.
  bag.Set(6, Attr(6, 4, 5, 6));
  EXPECT_EQ(bag.Count(), 3u);
  EXPECT_EQ(Show(&bag), "5=i32:2 7=text:x 6=attr6:{4, 5, 6} ");
  EXPECT_EQ(Show(bag.Clone().get()), Show(&bag));
  EXPECT_EQ(bag.ToPortableDBString(), "5_3_2_0_0|7_7_x_0_0|6_8_4_5_6");
  bag.Set<std::int32_t>(99, 1);
  EXPECT_EQ(bag.ToString(),
            "[5 (p_int) - Int32] = 2, [7 (p_text) - String] = x, [6 (p_attr) - KMagicAttrib] = {4, 5, 6}, ");
}

// The type name comes from the definition, not from the stored value: property 13 holds a 32-bit
// integer and still prints as Undefined.
TEST_F(PropertyDictionaryTest, ToStringNamesTheCatalogueType) {
  PropertyDictionary bag;
  bag.Set<std::uint8_t>(10, 7);
  bag.Set(8, 0.5);
  bag.Set<std::int32_t>(13, 4);
  EXPECT_EQ(bag.ToString(),
            "[10 (p_byte) - Byte] = 7, [8 (p_double) - Double] = 0.5, [13 (p_none) - Undefined] = 4, ");
}

// Each call involves two bags, and the threads name them in opposite order; if each held one lock
// while waiting for the other, the joins would hang. Only the counts are checked, because the sums
// depend on how the calls interleave and wrap on the way.
TEST(PropertyDictionary, CrossAddingTwoBagsOnTwoThreadsFinishes) {
  PropertyDictionary a, b;
  a.Set<std::int32_t>(5, 1);
  b.Set<std::int32_t>(5, 1);
  b.Set<std::int32_t>(6, 1);
  std::latch start(2);  // both threads at work at once, so the opposite lock orders meet
  std::thread left([&] {
    start.arrive_and_wait();
    for (int i = 0; i < 10000; ++i) a.AddProperties(b);
  });
  std::thread right([&] {
    start.arrive_and_wait();
    for (int i = 0; i < 10000; ++i) b.AddProperties(a);
  });
  left.join();
  right.join();
  EXPECT_EQ(a.Count(), 2u);
  EXPECT_EQ(b.Count(), 2u);
}

TEST_F(PropertyDictionaryTest, ParseReadsAttributesByCatalogueSymbol) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<Buff ID="3" p_attr=" { 1, -2 ,3 } " p_int="-12" unknown="x" p_text=" a b "
                                       p_double="0.1" p_byte="255" p_none="1"/>)"));
  auto bag = PropertyDictionary::Parse(doc.document_element());
  ASSERT_NE(bag, nullptr);
  // Entries follow the order of the XML attributes, not that of the catalogue, so 6 comes before
  // 5. The attribute's type is the property's id. Spaces inside the braces are ignored, while a
  // text keeps its own. ID, unknown and p_none give no entry.
  EXPECT_EQ(Show(bag.get()),
            fmt::format("6=attr6:{{1, -2, 3}} 5=i32:-12 7=text: a b  8=f64:{0} 10=i8:255 ", double{0.1f}))
      << "a Double is read as a 32-bit real";

  // Wrong number of values, missing braces, a value that is empty or no number, a fraction for an
  // integer, a byte above 255 and a real with an exponent.
  const char* bad[] = {
      R"(<Buff p_attr="{1,2}"/>)",   R"(<Buff p_attr="{1,2,3"/>)", R"(<Buff p_attr="1,2,3"/>)",
      R"(<Buff p_attr="{1,2,x}"/>)", R"(<Buff p_attr="{1,,3}"/>)", R"(<Buff p_int="1.5"/>)",
      R"(<Buff p_byte="256"/>)",     R"(<Buff p_double="1e3"/>)",
  };
  for (const char* xml : bad) {
    SCOPED_TRACE(xml);
    pugi::xml_document bad_doc;
    ASSERT_TRUE(bad_doc.load_string(xml));
    try {
      PropertyDictionary::Parse(bad_doc.document_element());
      ADD_FAILURE() << "no error";
    } catch (const GameDataError& e) {
      EXPECT_NE(std::string(e.what()).find("<Buff>"), std::string::npos) << e.what();
      // Each symbol in the catalogue starts with "p_", so this finds the quoted attribute name
      // whichever row is running.
      EXPECT_NE(std::string(e.what()).find("\"p_"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace game
