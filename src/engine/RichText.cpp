/*
 * Turns marked-up text into styled runs in two passes. Tokenize finds the tags and pairs closing
 * ones with opening ones; ParseRichText then walks the tokens with a stack of styles and appends
 * the text between them. Whatever is not accepted as a tag gets no token, so it falls into that
 * text unchanged. Tokens are views into the parsed text, and their positions are computed from
 * those pointers, so a token must never view a copy.
 */
#include "engine/RichText.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Skip: the <noparse> marks around text taken as it stands.
enum class Kind { Text, Open, Close, Break, Sprite, Skip };
enum class Tag { None, Color, Bold, Italic, Strike, Size, Link };

struct Token {
  Token(Kind k, std::string_view r, Tag t = Tag::None, std::string_view v = {}) : kind(k), raw(r), tag(t), value(v) {}
  Kind kind;
  std::string_view raw;  // the whole tag with its brackets, within the parsed text
  Tag tag;
  std::string_view value;
  // Set on both halves of a pair; an opening tag that keeps false is shown as text.
  bool matched = false;
};

struct Named {
  std::string_view name;
  unsigned rgb;
};
constexpr std::array<Named, 22> kNamedColors{{
    {"aqua", 0x00ffff},  {"black", 0x000000},  {"blue", 0x0000ff},      {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000}, {"grey", 0x808080},   {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00},  {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},      {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff}, {"yellow", 0xffff00},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}


// A plain decimal count; sizes and sprite indices above this are taken as typing errors.
std::optional<int> ParseCount(std::string_view v) {
  // Four digits at most, so n cannot pass 9999 or overflow.
  if (v.empty() || v.size() > 4) return std::nullopt;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The tag between '<' and '>', or a Text token when it is no tag.
Token Classify(std::string_view raw) {
  std::string_view inner = raw.substr(1, raw.size() - 2);
  Token t{Kind::Text, raw};
  bool closing = !inner.empty() && inner[0] == '/';
  std::string_view name = closing ? inner.substr(1) : inner, value;
  bool hasValue = false;
  if (!closing) {
    // Split at the first '=', so a value may hold more of them: <link=a=b> has the id a=b.
    if (auto eq = name.find('='); eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
      // A value may be written in double quotes (<link="ITEM_7">); the quotes are not part of it.
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    }
  }
  static constexpr std::array<std::pair<std::string_view, Tag>, 6> kPaired{{
      {"color", Tag::Color}, {"b", Tag::Bold}, {"i", Tag::Italic}, {"s", Tag::Strike}, {"size", Tag::Size}, {"link", Tag::Link}}};
  for (auto [n, tag] : kPaired) {
    if (n != name) continue;
    if (closing) return {Kind::Close, raw, tag};
    bool valued = tag == Tag::Color || tag == Tag::Size || tag == Tag::Link;
    // Refuses both <b=1> and <color>: colour, size and link need a value, the other paired tags
    // must have none.
    if (valued != hasValue) return t;
    if (tag == Tag::Color && !ParseHtmlColor(value)) return t;
    if (tag == Tag::Size && ParseCount(value).value_or(0) <= 0) return t;
    if (tag == Tag::Link && value.empty()) return t;
    return {Kind::Open, raw, tag, value};
  }
  if (closing) return t;
  if (name == "br" && !hasValue) return {Kind::Break, raw};
  // Index 0 is a valid sprite, whereas size 0 was refused above.
  if (name == "sprite" && hasValue && ParseCount(value)) return {Kind::Sprite, raw, Tag::None, value};
  return t;
}

// The tags of the text in order, each closing tag paired with the innermost open one, in one scan;
// what lies between them is text. A '<' starts a tag only when a '>' comes before the next '<', so
// no stretch of the text is searched twice.
std::vector<Token> Tokenize(std::string_view text) {
  static constexpr std::string_view kNoParse = "<noparse>", kNoParseEnd = "</noparse>";
  std::vector<Token> tokens;
  std::vector<std::size_t> open;  // opening tags not closed yet, innermost last
  bool noParseEndAhead = true;    // once a search for </noparse> fails, none comes later either
  std::size_t i = 0;
  for (;;) {
    std::size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) break;
    std::size_t stop = text.find_first_of("<>", lt + 1);
    if (stop == std::string_view::npos) break;  // no '>' ahead: the rest is text
    if (text[stop] == '<') {                    // a lone '<'
      // Start again at the second '<', which may open a real tag, as in "a <<b>x</b>".
      i = stop;
      continue;
    }
    std::string_view raw = text.substr(lt, stop + 1 - lt);
    i = stop + 1;
    if (raw == kNoParse && noParseEndAhead) {
      if (std::size_t close = text.find(kNoParseEnd, i); close != std::string_view::npos) {
        // Only the two marks become tokens. Jumping past the content keeps its tags from being
        // classified, and it is later appended as the text between the marks.
        tokens.push_back({Kind::Skip, raw});
        tokens.push_back({Kind::Skip, text.substr(close, kNoParseEnd.size())});
        i = close + kNoParseEnd.size();
        continue;
      }
      // Without this, each further unclosed <noparse> would search to the end of the text again,
      // and the time would grow with the square of the length.
      noParseEndAhead = false;
    }
    Token t = Classify(raw);
    if (t.kind == Kind::Text) continue;
    if (t.kind == Kind::Open) {
      // Whether a tag will be closed is not known yet, so unclosed ones count towards the cap too.
      if (open.size() >= kRichTextMaxNesting) continue;
      // The index this token is about to get. An index stays valid when the vector grows; a
      // pointer would not.
      open.push_back(tokens.size());
    } else if (t.kind == Kind::Close) {
      // In <b><i>x</b></i> the </b> meets an open <i> and stays text; </i> then closes <i>, and
      // <b> is never matched.
      if (open.empty() || tokens[open.back()].tag != t.tag) continue;
      t.matched = tokens[open.back()].matched = true;
      open.pop_back();
    }
    tokens.push_back(t);
  }
  return tokens;
}

// What a run's text looks like; small, so that nesting copies no text.
struct Style {
  std::optional<Color> color;
  int size = 0;
  bool bold = false;
  bool italic = false;
  bool strike = false;
  int link = -1;
  // Ignores the run's sprite, so the caller must rule out sprite runs itself.
  bool Is(const TextRun& run) const {
    return run.color == color && run.size == size && run.bold == bold && run.italic == italic &&
           run.strike == strike && run.link == link;
  }
  TextRun Run() const {
    TextRun run;
    run.color = color;
    run.size = size;
    run.bold = bold;
    run.italic = italic;
    run.strike = strike;
    run.link = link;
    return run;
  }
};

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view v) {
  auto channel = [](unsigned byte) { return static_cast<float>(byte) / 255.0f; };
  if (!v.empty() && v[0] == '#') {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    std::array<unsigned, 4> bytes{0, 0, 0, 255};
    // Each step reads the digits at i + 1 and i + 2 into bytes[i / 2]: #00FF0080 gives 0, 255, 0,
    // 128. With six digits the alpha stays 255.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
      int hi = HexDigit(v[i + 1]), lo = HexDigit(v[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[i / 2] = static_cast<unsigned>(hi * 16 + lo);
    }
    return Color{channel(bytes[0]), channel(bytes[1]), channel(bytes[2]), channel(bytes[3])};
  }
  for (const Named& n : kNamedColors) {
    if (n.name == v) return Color{channel(n.rgb >> 16 & 0xff), channel(n.rgb >> 8 & 0xff), channel(n.rgb & 0xff), 1};
  }
  return std::nullopt;
}

RichText ParseRichText(std::string_view text) {
  std::vector<Token> tokens = Tokenize(text);
  RichText out;
  // The bottom style is the label's own. It is never popped, since Tokenize passes on only closing
  // tags that have a partner.
  std::vector<Style> styles{Style{}};
  std::vector<std::size_t> openLinks;
  std::unordered_map<std::string_view, int> linkIndex;
  auto append = [&](std::string_view s) {
    if (s.empty()) return;
    const Style& style = styles.back();
    // Text in an unchanged style joins the last run, so "a<b></b>c" is one run. Text after a
    // sprite needs a new one.
    if (out.runs.empty() || out.runs.back().sprite >= 0 || !style.Is(out.runs.back())) out.runs.push_back(style.Run());
    out.runs.back().text += s;
    out.plain += s;
  };
  std::size_t at = 0;  // where the text not yet taken starts
  for (const Token& t : tokens) {
    const std::size_t begin = static_cast<std::size_t>(t.raw.data() - text.data());
    // Text before the tag must be added first, while the old style is still in force.
    append(text.substr(at, begin - at));
    at = begin + t.raw.size();
    switch (t.kind) {
      case Kind::Break:
        append("\n");
        continue;
      case Kind::Sprite:
        // A sprite adds nothing to the plain text, so link ranges do not count it.
        out.runs.push_back(styles.back().Run());
        out.runs.back().sprite = *ParseCount(t.value);
        continue;
      case Kind::Open:
        // break leads to the append below the switch, which shows the tag as text; continue skips
        // it.
        if (!t.matched) break;
        {
          Style next = styles.back();
          switch (t.tag) {
            case Tag::Color: next.color = ParseHtmlColor(t.value); break;
            case Tag::Bold: next.bold = true; break;
            case Tag::Italic: next.italic = true; break;
            case Tag::Strike: next.strike = true; break;
            case Tag::Size: next.size = *ParseCount(t.value); break;
            case Tag::Link: {
              // A repeated id reuses its index in linkIds, while each span still gets its own
              // entry in links.
              auto [it, added] = linkIndex.try_emplace(t.value, static_cast<int>(out.linkIds.size()));
              if (added) out.linkIds.emplace_back(t.value);
              next.link = it->second;
              openLinks.push_back(out.links.size());
              // end is provisional until the closing tag sets it.
              out.links.push_back({std::string(t.value), out.plain.size(), out.plain.size()});
              break;
            }
            case Tag::None: break;
          }
          styles.push_back(next);
        }
        continue;
      case Kind::Close:
        if (t.tag == Tag::Link) {
          out.links[openLinks.back()].end = out.plain.size();
          openLinks.pop_back();
        }
        styles.pop_back();
        continue;
      case Kind::Skip:
        continue;
      case Kind::Text: break;
    }
    append(t.raw);  // an opening tag never closed
  }
  append(text.substr(at));
  return out;
}

std::string EscapeRichText(std::string_view text) {
  // The search for </noparse> starts right after the opening mark, so the '<' between them is
  // passed over as content: "a<b" becomes "a<noparse><</noparse>b".
  static constexpr std::string_view kEscapedLess = "<noparse><</noparse>";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') out += kEscapedLess;
    else out += c;
  }
  return out;
}

}  // namespace engine
