#include "engine/RichText.h"

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

// A compact form of the runs: [text] with its style letters, {n} for a sprite.
std::string Describe(const RichText& rich) {
  std::string out;
  for (const TextRun& r : rich.runs) {
    out += r.sprite >= 0 ? fmt::format("{{{}}}", r.sprite) : "[" + r.text + "]";
    if (r.color) out += fmt::format("c{:.0f},{:.0f},{:.0f},{:.0f}", r.color->r * 255, r.color->g * 255, r.color->b * 255, r.color->a * 255);
    if (r.size) out += fmt::format("z{}", r.size);
    if (r.bold) out += "b";
    if (r.italic) out += "i";
    if (r.strike) out += "s";
    if (!r.link.empty()) out += "@" + r.link;
  }
  return out;
}

TEST(RichTextTest, TagsAndWhatIsLeftAsText) {
  struct Case {
    const char* text;
    const char* runs;
  };
  const Case cases[] = {
      {"plain", "[plain]"},
      {"", ""},
      {"<color=red>Đỏ</color> và xanh", "[Đỏ]c255,0,0,255[ và xanh]"},
      {"<color=#00FF0080>a</color>", "[a]c0,255,0,128"},
      {"<color=#0000ff>a</color>", "[a]c0,0,255,255"},
      {"<b>a</b><i>b</i><s>c</s><size=20>d</size>", "[a]b[b]i[c]s[d]z20"},
      {"một<br>hai", "[một\nhai]"},
      {"x<sprite=3>y", "[x]{3}[y]"},
      {"<b>a<sprite=0></b>", "[a]b{0}b"},
      // Nested: the inner style adds to the outer, and the outer comes back after it.
      {"<color=red>a<b>b<color=#000000>c</color>d</b>e</color>", "[a]c255,0,0,255[b]c255,0,0,255b[c]c0,0,0,255b[d]c255,0,0,255b[e]c255,0,0,255"},
      {"<noparse><b>x</b></noparse>", "[<b>x</b>]"},
      {"<b><noparse></b></noparse></b>", "[</b>]b"},
      // Unknown, malformed and unclosed tags stay as text.
      {"<u>a</u>", "[<u>a</u>]"},
      {"<B>a</B>", "[<B>a</B>]"},
      {"<color=pink>a</color>", "[<color=pink>a</color>]"},
      {"<color=#12345>a</color>", "[<color=#12345>a</color>]"},
      {"<color=#GG0000>a</color>", "[<color=#GG0000>a</color>]"},
      {"<color>a</color>", "[<color>a</color>]"},
      {"<size=0>a</size>", "[<size=0>a</size>]"},
      {"<size=1x>a</size>", "[<size=1x>a</size>]"},
      {"<b=1>a</b>", "[<b=1>a</b>]"},
      {"<sprite=x>", "[<sprite=x>]"},
      {"<sprite>", "[<sprite>]"},
      {"<br=1>", "[<br=1>]"},
      {"<link=>a</link>", "[<link=>a</link>]"},
      {"<b>never closed", "[<b>never closed]"},
      {"stray</b> close", "[stray</b> close]"},
      {"<b><i>x</b></i>", "[<b>][x</b>]i"},
      {"<noparse>open", "[<noparse>open]"},
      {"a < b > c", "[a < b > c]"},
      {"a <<b>x</b>", "[a <][x]b"},
      {"tail <", "[tail <]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text)), c.runs) << c.text;
}

TEST(RichTextTest, PlainTextAndLinkRanges) {
  RichText rich = ParseRichText("Gặp <link=npc:7><color=yellow>Lão <link=a>Tô</link></color></link><br>đi<link=x>!");
  EXPECT_EQ(rich.plain, "Gặp Lão Tô\nđi<link=x>!");
  ASSERT_EQ(rich.links.size(), 2u);
  EXPECT_EQ(rich.links[0], (TextLink{"npc:7", 6, 14}));
  EXPECT_EQ(rich.plain.substr(rich.links[1].begin, rich.links[1].end - rich.links[1].begin), "Tô");
  EXPECT_EQ(Describe(rich), "[Gặp ][Lão ]c255,255,0,255@npc:7[Tô]c255,255,0,255@a[\nđi<link=x>!]");
}

}  // namespace
}  // namespace engine
