#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <pugixml.hpp>

namespace game {

// Small text helpers shared by the windows; texts are UTF-8.
class Utils {
 public:
  // The value cut (not rounded) to that many decimal digits.
  static float Truncate(float value, int digits);
  static double Truncate(double value, int digits);

  // Trimmed, tabs made blanks, runs of blanks made one blank.
  static std::string BasicNormalizeString(const std::string& text);
  // An absent text stays absent. A template so that a string literal picks the overload above.
  template <std::same_as<std::optional<std::string>> OptionalText>
  static OptionalText BasicNormalizeString(const OptionalText& text) {
    if (!text) return std::nullopt;
    return BasicNormalizeString(*text);
  }

  // Without its rich-text tags. Text that is not well-formed UTF-8 comes back unchanged.
  static std::string RemoveAllHTMLTags(std::string_view text);
  // True when the text holds a letter, digit or underscore; false for ill-formed UTF-8.
  static bool CheckValidString(std::string_view text);
  // Only the first occurrence; an empty search finds nothing.
  static std::string StringReplaceFirst(std::string_view text, std::string_view search,
                                        std::string_view replacement);

  // The element with the smallest key, the first of equal ones; throws std::invalid_argument when empty.
  template <std::ranges::input_range Sequence, class KeyOf>
  static std::ranges::range_value_t<Sequence> MinBy(Sequence&& sequence, KeyOf keyOf) {
    auto it = std::ranges::begin(sequence);
    auto end = std::ranges::end(sequence);
    if (it == end) throw std::invalid_argument("MinBy: the sequence holds no elements");
    std::ranges::range_value_t<Sequence> best = *it;
    auto bestKey = std::invoke(keyOf, best);
    for (++it; it != end; ++it) {
      auto key = std::invoke(keyOf, *it);
      if (key < bestKey) {
        best = *it;
        bestKey = std::move(key);
      }
    }
    return best;
  }

  // Whether the pointer is over a window or widget of the running scene's canvases; a tap there
  // is not a tap on the world. False without a running application.
  static bool IsClickOnGUI();

  // File helpers. Paths are relative to the persistent data folder; one that is empty, absolute
  // or has a ".." part is refused with a log line and nothing is written. A file is replaced
  // atomically (written beside it, then renamed), so a failed save leaves the old one whole.
  // Each returns whether the file was written.
  static bool SaveXElementToFile(const pugi::xml_node& element, std::string_view relativePath);
  static bool SaveBytesToFile(std::span<const std::uint8_t> bytes, std::string_view relativePath);
  // Whether a folder is there, given as a path or as a local address ("file://" taken off).
  static bool IsFolderExist(std::string_view path);
  // The full path of a relative path under the persistent folder, or nothing when it is refused.
  static std::optional<std::filesystem::path> SafePersistentPath(std::string_view relativePath);
};

}  // namespace game
