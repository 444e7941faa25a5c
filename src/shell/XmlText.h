#pragma once

#include <string_view>

#include <pugixml.hpp>

namespace game {

// Reading an XML document from downloaded bytes.
class XmlText {
 public:
  // Decodes the bytes as UTF-8 (ill-formed sequences become U+FFFD), removes every byte-order mark
  // when the text begins with one, and parses the rest. Throws XmlFormatError with the parser's
  // description and byte offset (in the cleaned text) when it is not well-formed.
  static pugi::xml_document Parse(std::string_view bytes);

  // The first child element of that name, or XmlFormatError naming it.
  static pugi::xml_node RequireChild(const pugi::xml_node& element, const char* name);
  // The value of the attribute, or XmlFormatError naming it and its element.
  static const char* RequireAttribute(const pugi::xml_node& element, const char* name);
};

}  // namespace game
