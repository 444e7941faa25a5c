#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace game {

// Value type of a property; the numbers are also the type codes of the portable property text.
enum class PropertyType : std::int32_t {
  None = 0,
  Byte = 1,
  Short = 2,
  Integer = 3,
  Long = 4,
  Float = 5,
  Double = 6,
  String = 7,
  KMagicAttrib = 8,
};

struct Property {
  std::int16_t ID = 0;
  std::string Name;
  std::string SymbolName;  // a MAGIC_ATTRIB member name
  std::string Description;  // a format template: "{0}", "{1}", ... where the values go
  PropertyType Type = PropertyType::None;
  bool IsPercent = false;

  bool operator==(const Property&) const = default;
};

// The property catalogue of "Assets/Config/PropertyDictionary.xml". Written once while loading,
// only read afterwards, hence no lock.
class PropertyDefine {
 public:
  static inline std::map<std::string, Property, std::less<>> PropertiesBySymbolName;
  static inline std::map<std::int32_t, Property> PropertiesByID;

  // Replaces both maps with the root's Property children; a later entry with the same key wins.
  // GameDataError on a missing or malformed attribute, with both maps left as they were.
  static void Parse(const pugi::xml_node& root);

  // The catalogue's Description attribute made into a template: markup entities and "%%"
  // unescaped, braces that are not "{n}" markers doubled, each "%s" numbered from "{0}" on.
  static std::string DescriptionTemplate(std::string_view description);

  static void Reset();
};

}  // namespace game
