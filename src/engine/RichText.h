#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// A stretch of a label's text in one style, or one inline picture.
struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the label's colour
  int size = 0;                // 0: the label's font size
  bool bold = false;
  bool italic = false;
  bool strike = false;
  int sprite = -1;  // >= 0: an inline picture (that index of the label's sprite set) instead of text
  std::string link;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Where a <link=id> span lies in the plain text, as bytes [begin, end).
struct TextLink {
  std::string id;
  std::size_t begin = 0;
  std::size_t end = 0;
  friend bool operator==(const TextLink&, const TextLink&) = default;
};

struct RichText {
  std::string plain;  // the visible text: tags removed, <br> as '\n'
  std::vector<TextRun> runs;
  std::vector<TextLink> links;  // in the order they open
};

// Tags: <color=name|#RRGGBB|#RRGGBBAA>, <b>, <i>, <s>, <size=N>, <link=id> (each closed by its
// </...>), <br>, <sprite=N>, and <noparse>...</noparse> whose content is taken as it stands.
// Tags must nest: a closing tag that does not close the innermost open one, an opening tag never
// closed, an unknown tag and a malformed value are all kept as text.
RichText ParseRichText(std::string_view text);

}  // namespace engine
