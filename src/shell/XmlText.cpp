/*
 * Turns raw bytes into a pugixml document and fetches the children and attributes a record cannot
 * do without. Parse decodes, strips byte-order marks and then parses; failures are reported as
 * XmlFormatError, so a caller has one type to catch.
 */
#include "shell/XmlText.h"

#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/Utf8.h"
#include "shell/XmlFormatError.h"

namespace game {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string DecodeUtf8(std::string_view bytes) {
  // Tested on the raw size, before the decoder makes its own copy of the text.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw XmlFormatError(fmt::format("XML document of {} bytes is too large", bytes.size()));
  return engine::utf8::WithReplacements(bytes);
}

}  // namespace

pugi::xml_document XmlText::Parse(std::string_view bytes) {
  std::string text = DecodeUtf8(bytes);
  if (text.starts_with(kByteOrderMark)) {
    std::string cleaned;
    cleaned.reserve(text.size());
    // rest is a view into text, so text may be replaced only after the last piece has been copied
    // to cleaned.
    std::string_view rest = text;
    for (auto at = rest.find(kByteOrderMark); at != std::string_view::npos; at = rest.find(kByteOrderMark)) {
      cleaned.append(rest.substr(0, at));
      rest.remove_prefix(at + kByteOrderMark.size());
    }
    cleaned.append(rest);
    text = std::move(cleaned);
  }
  pugi::xml_document doc;
  // load_buffer copies its input, so the document outlives the local text.
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result)
    throw XmlFormatError(fmt::format("XML document is not well-formed: {} at offset {}", result.description(),
                                     result.offset));
  return doc;
}

pugi::xml_node XmlText::RequireChild(const pugi::xml_node& element, const char* name) {
  pugi::xml_node child = element.child(name);
  if (!child) throw XmlFormatError(fmt::format("element \"{}\" is missing from \"{}\"", name, element.name()));
  return child;
}

// The pointer refers to the document's own memory and lasts no longer than the document. An
// attribute that is present but empty passes and gives "".
const char* XmlText::RequireAttribute(const pugi::xml_node& element, const char* name) {
  pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute)
    throw XmlFormatError(fmt::format("attribute \"{}\" is missing from element \"{}\"", name, element.name()));
  return attribute.value();
}

}  // namespace game
