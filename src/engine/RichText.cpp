#include "engine/RichText.h"

#include <array>
#include <utility>

namespace engine {

namespace {

enum class Kind { Text, Open, Close, Break, Sprite };
enum class Tag { None, Color, Bold, Italic, Strike, Size, Link };

struct Token {
  Token(Kind k, std::string_view r, Tag t = Tag::None, std::string_view v = {}) : kind(k), raw(r), tag(t), value(v) {}
  Kind kind;
  std::string_view raw;  // the text, or the whole tag with its brackets
  Tag tag;
  std::string_view value;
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

std::optional<Color> ParseColor(std::string_view v) {
  auto channel = [](unsigned byte) { return static_cast<float>(byte) / 255.0f; };
  if (!v.empty() && v[0] == '#') {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    std::array<unsigned, 4> bytes{0, 0, 0, 255};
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

// A plain decimal count; sizes and sprite indices above this are taken as typing errors.
std::optional<int> ParseCount(std::string_view v) {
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
    if (auto eq = name.find('='); eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
  }
  static constexpr std::array<std::pair<std::string_view, Tag>, 6> kPaired{{
      {"color", Tag::Color}, {"b", Tag::Bold}, {"i", Tag::Italic}, {"s", Tag::Strike}, {"size", Tag::Size}, {"link", Tag::Link}}};
  for (auto [n, tag] : kPaired) {
    if (n != name) continue;
    if (closing) return {Kind::Close, raw, tag};
    bool valued = tag == Tag::Color || tag == Tag::Size || tag == Tag::Link;
    if (valued != hasValue) return t;
    if (tag == Tag::Color && !ParseColor(value)) return t;
    if (tag == Tag::Size && ParseCount(value).value_or(0) <= 0) return t;
    if (tag == Tag::Link && value.empty()) return t;
    return {Kind::Open, raw, tag, value};
  }
  if (closing) return t;
  if (name == "br" && !hasValue) return {Kind::Break, raw};
  if (name == "sprite" && hasValue && ParseCount(value)) return {Kind::Sprite, raw, Tag::None, value};
  return t;
}

std::vector<Token> Tokenize(std::string_view text) {
  static constexpr std::string_view kNoParse = "<noparse>", kNoParseEnd = "</noparse>";
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t lt = text.find('<', i);
    if (lt != i) {
      std::size_t end = lt == std::string_view::npos ? text.size() : lt;
      tokens.push_back({Kind::Text, text.substr(i, end - i)});
      i = end;
      continue;
    }
    std::size_t gt = text.find('>', lt);
    std::size_t nextLt = text.find('<', lt + 1);
    if (gt == std::string_view::npos || nextLt < gt) {  // a lone '<'
      tokens.push_back({Kind::Text, text.substr(lt, 1)});
      i = lt + 1;
      continue;
    }
    std::string_view raw = text.substr(lt, gt + 1 - lt);
    i = gt + 1;
    if (raw == kNoParse) {
      if (std::size_t close = text.find(kNoParseEnd, i); close != std::string_view::npos) {
        tokens.push_back({Kind::Text, text.substr(i, close - i)});
        i = close + kNoParseEnd.size();
        continue;
      }
    }
    tokens.push_back(Classify(raw));
  }
  return tokens;
}

}  // namespace

RichText ParseRichText(std::string_view text) {
  std::vector<Token> tokens = Tokenize(text);
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind == Kind::Open) {
      open.push_back(i);
    } else if (t.kind == Kind::Close && !open.empty() && tokens[open.back()].tag == t.tag) {
      t.matched = tokens[open.back()].matched = true;
      open.pop_back();
    }
  }

  RichText out;
  std::vector<TextRun> styles{TextRun{}};
  std::vector<std::size_t> openLinks;
  auto append = [&](std::string_view s) {
    if (s.empty()) return;
    const TextRun& style = styles.back();
    TextRun* last = out.runs.empty() ? nullptr : &out.runs.back();
    if (!last || last->sprite >= 0 || last->color != style.color || last->size != style.size ||
        last->bold != style.bold || last->italic != style.italic || last->strike != style.strike ||
        last->link != style.link) {
      out.runs.push_back(style);
      last = &out.runs.back();
    }
    last->text += s;
    out.plain += s;
  };
  for (const Token& t : tokens) {
    switch (t.kind) {
      case Kind::Break:
        append("\n");
        continue;
      case Kind::Sprite:
        out.runs.push_back(styles.back());
        out.runs.back().sprite = *ParseCount(t.value);
        continue;
      case Kind::Open:
        if (!t.matched) break;
        {
          TextRun next = styles.back();
          switch (t.tag) {
            case Tag::Color: next.color = ParseColor(t.value); break;
            case Tag::Bold: next.bold = true; break;
            case Tag::Italic: next.italic = true; break;
            case Tag::Strike: next.strike = true; break;
            case Tag::Size: next.size = *ParseCount(t.value); break;
            case Tag::Link:
              next.link = t.value;
              openLinks.push_back(out.links.size());
              out.links.push_back({next.link, out.plain.size(), out.plain.size()});
              break;
            case Tag::None: break;
          }
          styles.push_back(std::move(next));
        }
        continue;
      case Kind::Close:
        if (!t.matched) break;
        if (t.tag == Tag::Link) {
          out.links[openLinks.back()].end = out.plain.size();
          openLinks.pop_back();
        }
        styles.pop_back();
        continue;
      case Kind::Text: break;
    }
    append(t.raw);
  }
  return out;
}

}  // namespace engine
