#pragma once

#include <cstdint>
#include <optional>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "data/XmlAttributes.h"

namespace game {

// The strict reader has no signed 8-bit type: read the value wide and refuse what a signed byte
// cannot hold, so that 128 is an error rather than -128.
inline std::int8_t SignedByteValue(const pugi::xml_attribute& attribute, const pugi::xml_node& element,
                                   const char* name) {
  if (!attribute) XmlAttributes::Fail(element, name, "is missing");
  std::optional<std::int32_t> value = XmlAttributes::Parse<std::int32_t>(attribute.value());
  if (!value || *value < INT8_MIN || *value > INT8_MAX)
    XmlAttributes::Fail(element, name, fmt::format("= \"{0}\" is not an 8-bit integer", attribute.value()));
  return static_cast<std::int8_t>(*value);
}

inline std::int8_t RequiredSignedByte(const pugi::xml_node& element, const char* name) {
  return SignedByteValue(element.attribute(name), element, name);
}

inline std::int8_t OptionalSignedByte(const pugi::xml_node& element, const char* name, std::int8_t fallback) {
  pugi::xml_attribute attribute = element.attribute(name);
  return attribute ? SignedByteValue(attribute, element, name) : fallback;
}

inline std::int8_t OptionalSignedByte(const XmlAttributeIndex& attributes, const char* name, std::int8_t fallback) {
  pugi::xml_attribute attribute = attributes.attribute(name);
  return attribute ? SignedByteValue(attribute, attributes.node(), name) : fallback;
}

}  // namespace game
