/*
 * Reads the property catalogue from XML into two static maps, one keyed by symbol name and one by
 * ID, each with its own copy of every entry. Parse turns the description into a format template
 * and the type word into an enum value, and fills local maps that replace the static ones only
 * after the last element was read. Nothing locks the static maps, so loading and resetting must
 * not overlap with readers.
 */
#include "data/PropertyDefine.h"

#include <utility>

#include "data/XmlAttributes.h"

namespace game {

namespace {

PropertyType TypeFromName(std::string_view name) {
  static constexpr std::pair<std::string_view, PropertyType> kNames[] = {
      {"Byte", PropertyType::Byte},     {"Short", PropertyType::Short},   {"Int", PropertyType::Integer},
      {"Long", PropertyType::Long},     {"Float", PropertyType::Float},   {"Double", PropertyType::Double},
      {"String", PropertyType::String}, {"KMagicAttrib", PropertyType::KMagicAttrib},
  };
  for (const auto& [text, type] : kNames) {
    if (text == name) return type;
  }
  // An unknown word such as "Bool" is no error; the property just gets no type.
  return PropertyType::None;
}

// The search resumes behind the inserted text, so "%%%%" becomes "%%" and not "%". An empty `from`
// would match everywhere and never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the "{n}" marker starting at `at`, or 0 when none starts there.
std::size_t MarkerLength(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && IsDigit(text[end])) ++end;
  // At least one digit and the closing brace are needed, so "{}", "{x}" and "{12 " are no markers.
  if (end == at + 1 || end >= text.size() || text[end] != '}') return 0;
  return end - at + 1;
}

}  // namespace

std::string PropertyDefine::DescriptionTemplate(std::string_view description) {
  std::string text(description);
  ReplaceAll(text, "&lt;", "<");
  ReplaceAll(text, "&gt;", ">");
  // Works only after the entities are decoded, since it looks for literal angle brackets.
  ReplaceAll(text, "<color>", "</color>");
  ReplaceAll(text, "%%", "%");

  // Stray braces would make the formatter throw or eat text; doubled they print as themselves.
  std::string escaped;
  escaped.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      if (std::size_t marker = MarkerLength(text, i)) {
        escaped.append(text, i, marker);
        // The loop's own ++i takes the last step past the marker.
        i += marker - 1;
        continue;
      }
      escaped += "{{";
    } else if (text[i] == '}') {
      escaped += "}}";
    } else {
      escaped += text[i];
    }
  }

  std::string result;
  result.reserve(escaped.size() + 8);
  // Numbering comes after the doubling, or the new "{0}" would be doubled too.
  int next = 0;
  std::size_t from = 0;
  for (std::size_t at = escaped.find("%s"); at != std::string::npos; at = escaped.find("%s", from)) {
    result.append(escaped, from, at - from);
    result += '{' + std::to_string(next++) + '}';
    from = at + 2;
  }
  result.append(escaped, from);
  return result;
}

void PropertyDefine::Parse(const pugi::xml_node& root) {
  std::map<std::string, Property, std::less<>> bySymbolName;
  std::map<std::int32_t, Property> byID;
  for (pugi::xml_node element : root.children("Property")) {
    Property property;
    property.ID = XmlAttributes::Required<std::int16_t>(element, "ID");
    property.Name = XmlAttributes::Required<std::string>(element, "Name");
    property.SymbolName = XmlAttributes::Required<std::string>(element, "SymbolName");
    property.Description = DescriptionTemplate(XmlAttributes::Required<std::string>(element, "Description"));
    property.IsPercent = XmlAttributes::Required<bool>(element, "IsPercent");
    property.Type = TypeFromName(XmlAttributes::Optional<std::string>(element, "Type", "KMagicAttrib"));
    // Copy first, because the next line moves the property away.
    bySymbolName.insert_or_assign(property.SymbolName, property);
    byID.insert_or_assign(property.ID, std::move(property));
  }
  PropertiesBySymbolName = std::move(bySymbolName);
  PropertiesByID = std::move(byID);
}

void PropertyDefine::Reset() {
  PropertiesBySymbolName.clear();
  PropertiesByID.clear();
}

}  // namespace game
