#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace game {

// Game data that cannot be read: a missing file or attribute, or a value of the wrong form. The
// message names what is wrong; the load sequence adds the archive and the file.
class GameDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The attributes of one element, each found by name without a scan of them all: for readers that
// read many attributes of one element. As with pugixml, the first attribute of a name is the one
// found. Valid while the element is.
class XmlAttributeIndex {
 public:
  explicit XmlAttributeIndex(const pugi::xml_node& element);

  // The element's first attribute of that name; a null attribute when it has none.
  pugi::xml_attribute attribute(const char* name) const;
  const pugi::xml_node& node() const { return element_; }

 private:
  // An open-addressed table at most half full; an element with more attributes is searched by
  // pugixml's scan instead.
  static constexpr std::size_t kSlots = 64;
  static constexpr std::size_t kMostIndexed = kSlots / 2;
  struct Slot {
    std::uint32_t hash;
    pugi::xml_attribute_struct* attribute;  // null: an empty slot
  };

  pugi::xml_node element_;
  bool complete_ = true;
  Slot slots_[kSlots];
};

// The one strict reader of game-data attributes.
//
// Integers: the client's integer grammar (engine/ParseInteger.h): optional surrounding blanks, an
// optional sign, decimal digits, within the type's range.
// Reals: the same with an optional '.' and fraction digits (no exponent, no "inf" or "nan").
// Booleans: "true" or "false" in any letter case, with optional surrounding blanks.
// Texts are taken as they stand.
// T is bool, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::int64_t, float, double
// or std::string.
class XmlAttributes {
 public:
  // The value of the text, or none when it is not of T's form or range.
  template <class T>
  static std::optional<T> Parse(std::string_view text);

  // The attribute's value; GameDataError naming the record and the attribute when it is missing
  // or malformed.
  template <class T>
  static T Required(const pugi::xml_node& element, const char* name);
  // The fallback when the attribute is missing; a present but malformed value is still an error.
  template <class T>
  static T Optional(const pugi::xml_node& element, const char* name, T fallback);
  // The same from an element's index.
  template <class T>
  static T Required(const XmlAttributeIndex& attributes, const char* name);
  template <class T>
  static T Optional(const XmlAttributeIndex& attributes, const char* name, T fallback);
  // The value of an attribute of the element; GameDataError naming both when it is null or
  // malformed.
  template <class T>
  static T Value(const pugi::xml_attribute& attribute, const pugi::xml_node& element, const char* name);

  // The attribute as a list of T joined by the separator; every piece must be a T, so "", "1;;2"
  // and "1;" are errors naming the piece.
  template <class T>
  static std::vector<T> RequiredList(const pugi::xml_node& element, const char* name, char separator);
  // The pieces of a text at the separator, empty pieces kept ("1;;2" has three, "" one).
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // The first child element of that name; GameDataError naming the record when there is none.
  static pugi::xml_node RequiredChild(const pugi::xml_node& parent, const char* name);

  // The record as errors name it: the element with its ID attribute when it has one
  // ("<Monster ID="12">"), else with its place among the siblings of its name ("<Monster> #3").
  static std::string RecordName(const pugi::xml_node& element);
  // A GameDataError about the attribute of the record.
  [[noreturn]] static void Fail(const pugi::xml_node& element, const char* name, std::string_view problem);
};

}  // namespace game
