#pragma once

#include <array>
#include <cstdint>

namespace pack {

// A 5x7 font for labels on sample pictures: digits, Latin capitals (small letters are drawn as
// capitals), space, '_', '-', '.'; anything else is drawn as '?'.
class BitmapFont {
 public:
  static constexpr int kWidth = 5;
  static constexpr int kHeight = 7;
  static constexpr int kAdvance = kWidth + 1;

  // Row r (0 at the top) of the glyph; bit 4 is the leftmost pixel.
  static const std::array<std::uint8_t, kHeight>& Glyph(char c);
};

}  // namespace pack
