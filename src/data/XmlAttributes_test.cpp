#include "data/XmlAttributes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace game {
namespace {

template <class T>
std::string Show(const std::optional<T>& v) {
  if (!v) return "none";
  if constexpr (std::is_same_v<T, bool>) return *v ? "true" : "false";
  else return std::to_string(+*v);
}

TEST(XmlAttributes, NumberAndBooleanForms) {
  struct Case {
    const char* text;
    std::string i32, u8, i16, i64, real, boolean;
  };
  const Case cases[] = {
      {"12", "12", "12", "12", "12", "12.000000", "none"},
      {"  -7 ", "-7", "none", "-7", "-7", "-7.000000", "none"},
      {"+5", "5", "5", "5", "5", "5.000000", "none"},
      {"+-5", "none", "none", "none", "none", "none", "none"},
      {"--5", "none", "none", "none", "none", "none", "none"},
      {"-0", "0", "0", "0", "0", "-0.000000", "none"},
      {"255", "255", "255", "255", "255", "255.000000", "none"},
      {"256", "256", "none", "256", "256", "256.000000", "none"},
      {"-32768", "-32768", "none", "-32768", "-32768", "-32768.000000", "none"},
      {"32768", "32768", "none", "none", "32768", "32768.000000", "none"},
      {"2147483647", "2147483647", "none", "none", "2147483647", "2147483647.000000", "none"},
      {"-2147483648", "-2147483648", "none", "none", "-2147483648", "-2147483648.000000", "none"},
      {"2147483648", "none", "none", "none", "2147483648", "2147483648.000000", "none"},
      {"-9223372036854775808", "none", "none", "none", "-9223372036854775808", "-9223372036854775808.000000", "none"},
      {"9223372036854775808", "none", "none", "none", "none", "9223372036854775808.000000", "none"},
      {"99999999999999999999", "none", "none", "none", "none", "100000000000000000000.000000", "none"},
      {"1.5", "none", "none", "none", "none", "1.500000", "none"},
      {".5", "none", "none", "none", "none", "0.500000", "none"},
      {"3.", "none", "none", "none", "none", "3.000000", "none"},
      {"1.2.3", "none", "none", "none", "none", "none", "none"},
      {"1e5", "none", "none", "none", "none", "none", "none"},
      {"inf", "none", "none", "none", "none", "none", "none"},
      {"0x10", "none", "none", "none", "none", "none", "none"},
      {"1 2", "none", "none", "none", "none", "none", "none"},
      {"", "none", "none", "none", "none", "none", "none"},
      {" ", "none", "none", "none", "none", "none", "none"},
      {"true", "none", "none", "none", "none", "none", "true"},
      {"FaLsE", "none", "none", "none", "none", "none", "false"},
      {" True ", "none", "none", "none", "none", "none", "true"},
      // Reals and booleans take the integers' blanks, and only those.
      {"\t-7\r\n", "-7", "none", "-7", "-7", "-7.000000", "none"},
      {"\ttrue\r\n", "none", "none", "none", "none", "none", "true"},
      {"\xc2\xa0" "1.5", "none", "none", "none", "none", "none", "none"},
      {"true\v", "none", "none", "none", "none", "none", "none"},
      {"1", "1", "1", "1", "1", "1.000000", "none"},
      {"yes", "none", "none", "none", "none", "none", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(Show(XmlAttributes::Parse<std::int32_t>(c.text)), c.i32);
    EXPECT_EQ(Show(XmlAttributes::Parse<std::uint8_t>(c.text)), c.u8);
    EXPECT_EQ(Show(XmlAttributes::Parse<std::int16_t>(c.text)), c.i16);
    EXPECT_EQ(Show(XmlAttributes::Parse<std::int64_t>(c.text)), c.i64);
    auto real = XmlAttributes::Parse<double>(c.text);
    EXPECT_EQ(real ? std::to_string(*real) : "none", c.real);
    EXPECT_EQ(Show(XmlAttributes::Parse<bool>(c.text)), c.boolean);
  }
  EXPECT_FALSE(XmlAttributes::Parse<float>("1" + std::string(60, '0')).has_value()) << "beyond a float";
}

TEST(XmlAttributes, ErrorsNameTheRecordAndTheAttribute) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<Root><Monster ID="12" Level="x"/><Npc/><Npc Name="a" Big="300"/></Root>)"));
  pugi::xml_node monster = doc.child("Root").child("Monster");
  pugi::xml_node secondNpc = doc.child("Root").last_child();

  EXPECT_EQ(XmlAttributes::Required<std::int32_t>(monster, "ID"), 12);
  EXPECT_EQ(XmlAttributes::Optional<std::int32_t>(monster, "Missing", 4), 4);
  EXPECT_EQ(XmlAttributes::Required<std::string>(secondNpc, "Name"), "a");
  auto message = [](auto&& read) -> std::string {
    try {
      read();
    } catch (const GameDataError& e) {
      return e.what();
    }
    return "no error";
  };
  EXPECT_EQ(message([&] { XmlAttributes::Required<std::int32_t>(monster, "Level"); }),
            "<Monster ID=\"12\">: attribute \"Level\" = \"x\" is not a 32-bit integer");
  EXPECT_EQ(message([&] { XmlAttributes::Optional<std::int32_t>(monster, "Level", 0); }),
            "<Monster ID=\"12\">: attribute \"Level\" = \"x\" is not a 32-bit integer")
      << "present and malformed is still an error";
  EXPECT_EQ(message([&] { XmlAttributes::Required<std::string>(secondNpc, "ResName"); }),
            "<Npc> #2: attribute \"ResName\" is missing");
  EXPECT_EQ(message([&] { XmlAttributes::Required<std::uint8_t>(secondNpc, "Big"); }),
            "<Npc> #2: attribute \"Big\" = \"300\" is not an 8-bit unsigned integer");
}

// The index finds what pugixml's own look-up finds, the first of a repeated name included, past
// its slots as well, and reads and fails as the element does.
TEST(XmlAttributes, TheIndexFindsWhatTheElementFinds) {
  std::string many = "<E";
  for (int i = 0; i < 60; ++i) many += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  many += "/>";
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string((R"(<Root><E ID="7" Name="first" Name="second" Level="x" Empty=""/>)" + many +
                               "<E/></Root>")
                                  .c_str()));
  for (pugi::xml_node e : doc.child("Root").children()) {
    const XmlAttributeIndex index(e);
    for (const char* name : {"ID", "Name", "Level", "Empty", "Missing", "", "a0", "a31", "a32", "a59", "a60"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(index.attribute(name), e.attribute(name));
    }
  }
  const pugi::xml_node e = doc.child("Root").first_child();
  const XmlAttributeIndex index(e);
  EXPECT_EQ(XmlAttributes::Required<std::string>(index, "Name"), "first");
  EXPECT_EQ(XmlAttributes::Optional<std::int32_t>(index, "Missing", 4), 4);
  EXPECT_EQ(XmlAttributes::Optional<std::string>(index, "Empty", "x"), "");
  try {
    XmlAttributes::Optional<std::int32_t>(index, "Level", 0);
    ADD_FAILURE() << "a malformed value is an error";
  } catch (const GameDataError& error) {
    EXPECT_STREQ(error.what(), "<E ID=\"7\">: attribute \"Level\" = \"x\" is not a 32-bit integer");
  }
}

}  // namespace
}  // namespace game
