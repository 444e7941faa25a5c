#pragma once

#include <string>
#include <string_view>

namespace engine {

// A relative path for an address: each '/'-separated segment percent-encoded byte by byte (UTF-8
// included), keeping only the unreserved characters (letters, digits, "-._~") and the separators.
std::string EncodeUrlPath(std::string_view path);

}  // namespace engine
