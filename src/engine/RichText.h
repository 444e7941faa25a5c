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
  int link = -1;    // >= 0: the run lies in a link, whose id is that index of the text's linkIds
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
  // Each link id once, in the order first opened: what the runs' link indices name, so that a long
  // id is held once however many runs lie in it.
  std::vector<std::string> linkIds;
};

// An opening tag met while this many are open (closed later or never) is kept as text. Game texts
// nest a handful deep; outside input (chat, names) can nest without end, and the styles in force
// stay this few whatever it sends.
inline constexpr std::size_t kRichTextMaxNesting = 32;

// Tags: <color=name|#RRGGBB|#RRGGBBAA>, <b>, <i>, <s>, <size=N>, <link=id> (each closed by its
// </...>), <br>, <sprite=N>, and <noparse>...</noparse> whose content is taken as it stands.
// Tags must nest: a closing tag that does not close the innermost open one, an opening tag never
// closed, an unknown tag and a malformed value are all kept as text, as is an opening tag while
// kRichTextMaxNesting tags are open. Time and memory grow with the text's length.
RichText ParseRichText(std::string_view text);

// Text that ParseRichText shows exactly as given: each '<' stands alone inside <noparse>, so none
// opens a tag or starts a link, whatever follows it or wherever the result is put in a text.
std::string EscapeRichText(std::string_view text);

// A colour as the tags write it: a name, #RRGGBB or #RRGGBBAA; none for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
