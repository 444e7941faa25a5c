/*
 * Turns XML attribute text into typed values, or throws a GameDataError naming the record and the
 * attribute. Required and Optional find the attribute, by pugixml's scan or through an
 * XmlAttributeIndex, and pass it to Value, which calls Parse and reports failure through Fail.
 * Parse itself never throws for a malformed value but returns none, so RequiredList can name the
 * single piece that is wrong. The templates are defined here, so the instantiations at the end
 * decide which types other sources can use.
 */
#include "data/XmlAttributes.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <fmt/format.h>

#include "engine/ParseInteger.h"

namespace game {

namespace {

// ASCII digits only, whatever the locale; unlike std::isdigit it also takes a negative char.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Worded to complete "is not ..." in the messages of Value and RequiredList. A type without a
// branch here would be reported as a text.
template <class T>
constexpr const char* KindName() {
  if constexpr (std::is_same_v<T, bool>) return "a boolean (true or false)";
  else if constexpr (std::is_same_v<T, std::uint8_t>) return "an 8-bit unsigned integer";
  else if constexpr (std::is_same_v<T, std::int16_t>) return "a 16-bit integer";
  else if constexpr (std::is_same_v<T, std::uint16_t>) return "a 16-bit unsigned integer";
  else if constexpr (std::is_same_v<T, std::int32_t>) return "a 32-bit integer";
  else if constexpr (std::is_same_v<T, std::int64_t>) return "a 64-bit integer";
  else if constexpr (std::is_same_v<T, float>) return "a 32-bit real";
  else if constexpr (std::is_same_v<T, double>) return "a 64-bit real";
  else return "a text";
}

// Reals and booleans take the blanks the integers take.
template <class T>
std::optional<T> ParseReal(std::string_view text) {
  text = engine::TrimNumberBlanks(text);
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  // The form is checked by hand because from_chars would also take exponents, "inf" and "nan".
  // "1." and ".5" pass, "." has no digit, and "+-5" stops at its second sign.
  std::size_t digits = 0, points = 0;
  for (char c : body) {
    if (IsDigit(c)) {
      ++digits;
    } else if (c == '.' && points == 0) {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // from_chars takes no '+'
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still exceed the type: a 1 with 40 zeros is too large for a float and gives
  // none.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Only a is folded, and only its ASCII letters, so b must be given in lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

// The length and the two characters at each end, mixed: names that share them only cost a probe,
// since every match is confirmed by comparing the whole name.
std::uint32_t NameHash(const char* name) {
  // Names shorter than two characters read zeros in place of the missing ones. "Slot1Id" and
  // "Slot2Id" agree in length and at both ends, so they hash alike and only the full comparison
  // tells them apart.
  const std::size_t length = std::strlen(name);
  auto at = [&](std::size_t i) {
    return i < length ? static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])) : 0u;
  };
  const std::uint32_t ends = at(0) | at(1) << 8 | (length >= 1 ? at(length - 1) : 0u) << 16 |
                             (length >= 2 ? at(length - 2) : 0u) << 24;
  const auto size = static_cast<std::uint32_t>(length);
  // The product's upper half is moved down because callers take the slot from the low bits.
  return ((ends ^ size * 0x9E3779B9u) * 0x85EBCA6Bu >> 16) ^ size;
}

}  // namespace

// Counts first, so an element with more than 32 attributes leaves the slots untouched and every
// look-up goes to pugixml. The slots hold pointers to the attributes present now; one added to the
// element later is not found through a complete index.
XmlAttributeIndex::XmlAttributeIndex(const pugi::xml_node& element) : element_(element) {
  std::size_t count = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
    if (++count > kMostIndexed) {
      complete_ = false;
      return;
    }
  }
  // The slots have no initial value, and both probe loops rely on null to stop. The hash may stay
  // unset, since it is read only once the pointer is known not to be null.
  for (Slot& slot : slots_) slot.attribute = nullptr;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
    const std::uint32_t hash = NameHash(a.name());
    // The mask wraps slot 63 to slot 0. With at most 32 of 64 slots taken, the probe always meets
    // a free one.
    for (std::size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
      Slot& slot = slots_[i];
      if (slot.attribute == nullptr) {
        slot = {hash, a.internal_object()};
        break;
      }
      // A name already indexed keeps its first attribute.
      if (slot.hash == hash && std::strcmp(pugi::xml_attribute(slot.attribute).name(), a.name()) == 0) break;
    }
  }
}

pugi::xml_attribute XmlAttributeIndex::attribute(const char* name) const {
  if (!complete_) return element_.attribute(name);
  const std::uint32_t hash = NameHash(name);
  for (std::size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
    const Slot& slot = slots_[i];
    // Nothing is ever removed from the index, so the first empty slot on the probe path proves the
    // name absent.
    if (slot.attribute == nullptr) return {};
    pugi::xml_attribute a(slot.attribute);
    if (slot.hash == hash && std::strcmp(a.name(), name) == 0) return a;
  }
}

// A std::string cannot fail and keeps its blanks; the other types drop surrounding blanks before
// their form is checked.
template <class T>
std::optional<T> XmlAttributes::Parse(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    text = engine::TrimNumberBlanks(text);
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return std::nullopt;
  } else if constexpr (std::is_floating_point_v<T>) {
    return ParseReal<T>(text);
  } else {
    return engine::ParseInteger<T>(text);
  }
}

template <class T>
T XmlAttributes::Value(const pugi::xml_attribute& attribute, const pugi::xml_node& element, const char* name) {
  // Tested before parsing: a null attribute's value() is an empty text, which would pass as a
  // valid std::string. Fail does not return, so the value is known to be present at the end.
  if (!attribute) Fail(element, name, "is missing");
  std::optional<T> value = Parse<T>(attribute.value());
  if (!value) Fail(element, name, fmt::format("= \"{0}\" is not {1}", attribute.value(), KindName<T>()));
  return *std::move(value);
}

template <class T>
T XmlAttributes::Required(const pugi::xml_node& element, const char* name) {
  return Value<T>(element.attribute(name), element, name);
}

template <class T>
T XmlAttributes::Optional(const pugi::xml_node& element, const char* name, T fallback) {
  pugi::xml_attribute attribute = element.attribute(name);
  // Only absence gives the fallback. An attribute present but empty yields "" for a std::string
  // and an error for a real or a boolean.
  if (!attribute) return fallback;
  return Value<T>(attribute, element, name);
}

template <class T>
T XmlAttributes::Required(const XmlAttributeIndex& attributes, const char* name) {
  // The node serves only to name the record in an error; the look-up itself goes through the
  // index.
  return Value<T>(attributes.attribute(name), attributes.node(), name);
}

template <class T>
T XmlAttributes::Optional(const XmlAttributeIndex& attributes, const char* name, T fallback) {
  pugi::xml_attribute attribute = attributes.attribute(name);
  if (!attribute) return fallback;
  return Value<T>(attribute, attributes.node(), name);
}

template <class T>
std::vector<T> XmlAttributes::RequiredList(const pugi::xml_node& element, const char* name, char separator) {
  // The pieces are views into this string, so it has to live until the loop ends.
  const std::string text = Required<std::string>(element, name);
  std::vector<T> values;
  for (std::string_view piece : Split(text, separator)) {
    std::optional<T> value = Parse<T>(piece);
    if (!value) Fail(element, name, fmt::format("= \"{0}\": \"{1}\" is not {2}", text, piece, KindName<T>()));
    values.push_back(*value);
  }
  return values;
}

// The pieces point into the caller's text and are valid only as long as it is. For "1;;2" the
// starts are 0, 2 and 3, giving "1", "" and "2".
std::vector<std::string_view> XmlAttributes::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    // After a trailing separator this equals the text's size, which substr accepts, giving the
    // last empty piece.
    start = end + 1;
  }
}

pugi::xml_node XmlAttributes::RequiredChild(const pugi::xml_node& parent, const char* name) {
  pugi::xml_node child = parent.child(name);
  // Thrown directly, since Fail words its message for an attribute.
  if (!child) throw GameDataError(fmt::format("{0}: element <{1}> is missing", RecordName(parent), name));
  return child;
}

std::string XmlAttributes::RecordName(const pugi::xml_node& element) {
  if (pugi::xml_attribute id = element.attribute("ID")) return fmt::format("<{0} ID=\"{1}\">", element.name(), id.value());
  // Counted from 1 over the earlier siblings of the same name, so the cost grows with the
  // element's position.
  int place = 1;
  for (pugi::xml_node n = element.previous_sibling(element.name()); n; n = n.previous_sibling(element.name())) ++place;
  return fmt::format("<{0}> #{1}", element.name(), place);
}

// The problem follows the attribute's name directly, as in: attribute "Level" is missing.
void XmlAttributes::Fail(const pugi::xml_node& element, const char* name, std::string_view problem) {
  throw GameDataError(fmt::format("{0}: attribute \"{1}\" {2}", RecordName(element), name, problem));
}

// A new type needs a line below and a branch in KindName; without the line, its use in another
// source does not link.
#define CLIENT_XML_ATTRIBUTE_TYPE(T)                                                                  \
  template std::optional<T> XmlAttributes::Parse<T>(std::string_view);                                \
  template T XmlAttributes::Required<T>(const pugi::xml_node&, const char*);                          \
  template T XmlAttributes::Optional<T>(const pugi::xml_node&, const char*, T);                       \
  template T XmlAttributes::Required<T>(const XmlAttributeIndex&, const char*);                       \
  template T XmlAttributes::Optional<T>(const XmlAttributeIndex&, const char*, T);                    \
  template T XmlAttributes::Value<T>(const pugi::xml_attribute&, const pugi::xml_node&, const char*);
CLIENT_XML_ATTRIBUTE_TYPE(bool)
CLIENT_XML_ATTRIBUTE_TYPE(std::uint8_t)
CLIENT_XML_ATTRIBUTE_TYPE(std::int16_t)
CLIENT_XML_ATTRIBUTE_TYPE(std::uint16_t)
CLIENT_XML_ATTRIBUTE_TYPE(std::int32_t)
CLIENT_XML_ATTRIBUTE_TYPE(std::int64_t)
CLIENT_XML_ATTRIBUTE_TYPE(float)
CLIENT_XML_ATTRIBUTE_TYPE(double)
CLIENT_XML_ATTRIBUTE_TYPE(std::string)
#undef CLIENT_XML_ATTRIBUTE_TYPE
template std::vector<std::uint8_t> XmlAttributes::RequiredList<std::uint8_t>(const pugi::xml_node&, const char*, char);
// Lists are instantiated apart from the macro, so a list of another type needs its own line here.
template std::vector<std::int32_t> XmlAttributes::RequiredList<std::int32_t>(const pugi::xml_node&, const char*, char);

}  // namespace game
