/*
 * Covers the parser and the escaping from four sides. Tables and worked examples pin down which
 * tags take effect and which stay as text, using Describe to write the runs in one line. Generated
 * long texts check that nesting, kept memory and parsing time stay bounded. Random mixes of
 * mark-up pieces check that escaped text comes back unchanged, alone and inside other tags.
 */
#include "engine/RichText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <random>
#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

// A compact form of the runs: [text] with its style letters, {n} for a sprite.
std::string Describe(const RichText& rich) {
  std::string out;
  for (const TextRun& r : rich.runs) {
    out += r.sprite >= 0 ? fmt::format("{{{}}}", r.sprite) : "[" + r.text + "]";
    // Channels are scaled back from 0..1 to 0..255, so the expected strings can use the numbers
    // written in the tags.
    if (r.color) out += fmt::format("c{:.0f},{:.0f},{:.0f},{:.0f}", r.color->r * 255, r.color->g * 255, r.color->b * 255, r.color->a * 255);
    if (r.size) out += fmt::format("z{}", r.size);
    if (r.bold) out += "b";
    if (r.italic) out += "i";
    if (r.strike) out += "s";
    // at() throws on an index outside linkIds, so a wrong link index fails the test.
    if (r.link >= 0) out += "@" + rich.linkIds.at(r.link);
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
  // Offsets count UTF-8 bytes, not letters: "Gặp " takes 6 because ặ is three bytes, and "Lão Tô"
  // takes 8, which ends the link at 14.
  EXPECT_EQ(rich.links[0], (TextLink{"npc:7", 6, 14}));
  EXPECT_EQ(rich.plain.substr(rich.links[1].begin, rich.links[1].end - rich.links[1].begin), "Tô");
  EXPECT_EQ(Describe(rich), "[Gặp ][Lão ]c255,255,0,255@npc:7[Tô]c255,255,0,255@a[\nđi<link=x>!]");
}

TEST(RichTextTest, QuotedValuesLoseTheirQuotes) {
  RichText rich = ParseRichText("<link=\"ITEM_7\"><color=\"#ff0000\">K</color></link> <link=\"\">e</link>");
  ASSERT_EQ(rich.links.size(), 1u) << "an empty quoted link is no link";
  EXPECT_EQ(rich.links[0], (TextLink{"ITEM_7", 0, 1}));
  // Compares the first run only; the text after it holds the refused empty link.
  EXPECT_EQ(Describe(rich).substr(0, 22), "[K]c255,0,0,255@ITEM_7");
}

std::string Repeat(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(RichTextTest, OneLinkIdServesEveryRunInIt) {
  RichText rich = ParseRichText("<link=a>x<b>y</b></link> <link=b>z</link><link=a>w</link>");
  EXPECT_EQ(rich.linkIds, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Describe(rich), "[x]@a[y]b@a[ ][z]@b[w]@a");
  ASSERT_EQ(rich.links.size(), 3u);
  // The plain text is "xy zw", so the second link to "a" covers byte 4 alone. It has its own range
  // though its id is shared.
  EXPECT_EQ(rich.links[2], (TextLink{"a", 4, 5}));
}

// Tags past the nesting cap are shown as text; what a parse keeps stays within a few times the
// text's own length, however the tags nest or how long a link's id is.
TEST(RichTextTest, DeepNestingPastTheCapIsTextAndWhatIsKeptGrowsWithTheText) {
  const std::size_t cap = kRichTextMaxNesting;
  EXPECT_EQ(Describe(ParseRichText(Repeat("<b>", cap) + "x" + Repeat("</b>", cap))), "[x]b");
  // The 33rd <b> is text inside the other 32. As many closing tags then match, and the last one is
  // left over, shown without style.
  EXPECT_EQ(Describe(ParseRichText(Repeat("<b>", cap + 1) + "x" + Repeat("</b>", cap + 1))), "[<b>x]b[</b>]");
  // The colour tag is the 33rd here, so its closing tag meets an open <i> and stays text too.
  EXPECT_EQ(Describe(ParseRichText(Repeat("<i>", cap) + "<color=red>a</color>" + Repeat("</i>", cap))),
            "[<color=red>a</color>]i");

  // The first text makes 4000 runs inside one link of 16384 bytes. A copy of the id in each run
  // would come to about 65 million bytes for a text of some 34 thousand.
  const std::string longId(16384, 'k');
  const std::string texts[] = {
      "<link=" + longId + ">" + Repeat("<i>a</i>b", 2000) + "</link>",
      "<link=" + longId + ">" + Repeat("<b>", 40000) + "x" + Repeat("</b>", 40000) + "</link>",
      Repeat("<link=" + longId + "><b>a</b>", 64),
      Repeat("<color=red><size=12>", 50000),
  };
  for (const std::string& text : texts) {
    RichText rich = ParseRichText(text);
    std::size_t kept = rich.plain.size();
    for (const TextRun& r : rich.runs) kept += r.text.size();
    for (const TextLink& l : rich.links) kept += l.id.size();
    for (const std::string& id : rich.linkIds) kept += id.size();
    EXPECT_LE(kept, 4 * text.size()) << text.substr(0, 40);
    EXPECT_LE(rich.runs.size(), text.size() / 3) << text.substr(0, 40);
  }
}

// Outside input may hold any number of '<' without a '>', or of unclosed <noparse>: each '<' is
// looked at once, so a text sixteen times as long takes about sixteen times as long, not 256.
TEST(RichTextTest, ManyOpeningBracketsParseInTimeThatGrowsWithTheText) {
  // CPU time of this thread, so that other load on the machine does not count as parsing.
  auto cpuSeconds = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  auto fastest = [&](const std::string& text) {
    // The fastest of five runs is kept, as interruptions only ever add time.
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
      const double start = cpuSeconds();
      RichText rich = ParseRichText(text);
      best = std::min(best, cpuSeconds() - start);
      // Nothing in these texts forms a tag, so every byte must remain visible.
      EXPECT_EQ(rich.plain.size(), text.size());
    }
    // The floor keeps the ratio below from dividing by zero when the clock shows no time passing.
    return std::max(best, 1e-6);
  };
  for (std::string_view piece : {"<", "<noparse>"}) {
    // Both pieces give a small text of about 65536 bytes: 65536 repeats of "<", or 7281 of
    // "<noparse>".
    const std::size_t times = (std::size_t{1} << 16) / piece.size();
    const double small = fastest(Repeat(piece, times)), large = fastest(Repeat(piece, 16 * times));
    // 48 leaves threefold room for noise above the linear 16 and is still far below the 256 of
    // quadratic time.
    EXPECT_LT(large / small, 48) << piece << ": " << small << " s, then " << large << " s";
  }
}

// Random texts from pieces of mark-up: whatever they form, the escaped text shows them as they are,
// also inside other tags, and holds no link for a link pattern to find.
TEST(RichTextTest, EscapedTextShowsExactlyAsGivenWherePut) {
  // Whole tags, fragments that may join into tags, and a byte that is not valid UTF-8.
  static constexpr const char* kEscapePieces[] = {
      "<", ">", "/", "=", "\"", "link", "<link=\"GoTo_1_2_3\">", "<link=\"VoiceChat_a\">", "</link>", "<noparse>",
      "</noparse>", "noparse>", "<color=#ff0000>", "</color>", "<b>", "</b>", "<br>", "<sprite=1>", "Đ", "\xff", " ", "x"};
  // A fixed seed, so that a failing text comes up again on the next run.
  std::mt19937 rng(47);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kEscapePieces) - 1), count(0, 12);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (std::size_t n = count(rng); n > 0; --n) text += kEscapePieces[piece(rng)];
    const std::string escaped = EscapeRichText(text);
    const RichText alone = ParseRichText(escaped);
    EXPECT_EQ(alone.plain, text);
    EXPECT_TRUE(alone.links.empty()) << text;
    for (const TextRun& run : alone.runs) EXPECT_TRUE(run.sprite < 0 && !run.color && !run.bold) << text;
    // Every '<' of the escaped text is followed by "noparse>", "/noparse>" or another '<'.
    EXPECT_EQ(escaped.find("<link="), std::string::npos) << text;
    const RichText inside = ParseRichText("<link=\"n\"><b>" + escaped + "</b></link>!");
    EXPECT_EQ(inside.plain, text + "!");
    ASSERT_EQ(inside.links.size(), 1u) << text;
    // The range must cover the given text exactly, also when it is empty; the "!" after it shows
    // that both outer tags were closed.
    EXPECT_EQ(inside.links[0], (TextLink{"n", 0, text.size()}));
    // Stops at the first bad text instead of repeating the failure for up to 2000 rounds.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace engine
