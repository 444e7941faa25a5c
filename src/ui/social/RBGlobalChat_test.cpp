/*
 * Checks how chat lines are filtered and shown. Most tests build a SpriteChat, pass it through
 * RBGlobal::FilterChatContent, then parse the result with engine::ParseRichText, whose plain text
 * and link list stand for what a label shows. Tables of cases, random lines and a timing run cover
 * the filter itself. The last two tests go further along the path: one replays received records
 * into the HUD and reads its chat boxes, the other looks at the role names that DisplayChat puts
 * around the content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/RichText.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UISystemNotification.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UISpecialChatBox.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

// Items and pets get nothing but an id, which is what the tests' ITEM_ and PET_ links are matched
// against: a line with item 5 may show ITEM_5 but not ITEM_6.
SpriteChat ChatFilterRecord(int channel, const std::string& content, const std::vector<int>& items = {},
                            const std::vector<int>& pets = {}) {
  SpriteChat chat;
  chat.set_channel(channel);
  chat.set_content(content);
  for (int id : items) chat.add_items()->set_id(id);
  for (int id : pets) chat.add_pets()->set_id(id);
  return chat;
}

// Keeps the order and the duplicates of the parsed links, so a comparison also fails when a link
// is doubled or out of place.
std::vector<std::string> ChatFilterLinkIds(const engine::RichText& rich) {
  std::vector<std::string> ids;
  for (const engine::TextLink& link : rich.links) ids.push_back(link.id);
  return ids;
}

// In player channels a link survives if its id matches a carried item or pet, or if it is the
// line's first walk or voice link. Other tags come out as literal text, except those wrapped round
// a recognised link: when such a link is refused, its text stays and its tags go, as "[Kiếm]"
// shows for item 6.
TEST(ChatFilterTest, OnlyTheLinksALineCarriesKeepTheirTags) {
  const std::string item = "<color=#ff8800><link=\"ITEM_5\">[Kiếm]</link></color>";
  struct Case {
    int channel;
    std::string content;
    std::vector<int> items, pets;
    std::string shown;                // the label's plain text
    std::vector<std::string> links;  // the links left, in order
  };
  // Each unit ends at the first closing tag after its opening. In the case with two ITEM_5
  // openings the second one therefore lies inside the first unit and is shown as text, leaving one
  // link; an opening with no closing tag is no unit and is shown whole.
  const Case cases[] = {
      {8, item, {5}, {}, "[Kiếm]", {"ITEM_5"}},
      {8, item, {6}, {}, "[Kiếm]", {}},
      {8, "<link=\"PET_3\">Hổ</link> <link=\"PET_4\">Báo</link>", {}, {3}, "Hổ Báo", {"PET_3"}},
      {5, "<link=\"SelectRole\">GM</link>", {}, {}, "<link=\"SelectRole\">GM</link>", {}},
      {5, "<color=#ffffff><link=\"SelectRole\">GM</link></color>", {}, {},
       "<color=#ffffff><link=\"SelectRole\">GM</link></color>", {}},
      {5, "<size=80>TO</size><sprite=1><noparse>x</noparse>", {}, {},
       "<size=80>TO</size><sprite=1><noparse>x</noparse>", {}},
      {5, "<link=\"GoTo_1_2_3\">A</link><link=\"GoTo_4_5_6\">B</link>", {}, {}, "AB", {"GoTo_1_2_3"}},
      // The first walk link decides: one out of 32 bits is no place, and the next is not taken.
      {5, "<link=\"GoTo_1_4294967296_3\">A</link><link=\"GoTo_4_5_6\">B</link>", {}, {}, "AB", {}},
      {5, "<link=\"GoTo_\xd9\xa5_1_1\">A</link>", {}, {}, "A", {}},  // an Arabic-Indic five
      {5, "<link=\"VoiceChat_ab\">V</link><link=\"VoiceChat_cd\">W</link>", {}, {}, "VW", {"VoiceChat_ab"}},
      {5, "<link=\"ITEM_5\"><b>x</b><link=\"ITEM_5\">y</link>", {5}, {}, "<b>x</b><link=\"ITEM_5\">y", {"ITEM_5"}},
      {5, "<link=\"ITEM_5\">never closed", {5}, {}, "<link=\"ITEM_5\">never closed", {}},
      {5, "<noparse><link=\"GoTo_1_2_3\">x</noparse>", {}, {}, "<noparse><link=\"GoTo_1_2_3\">x</noparse>", {}},
      {11, "<color=red>x</color>", {}, {}, "<color=red>x</color>", {}},
      {-1, "a < b", {}, {}, "a < b", {}},
      // The server's own lines keep their mark-up.
      {0, "<color=red>Bảo trì</color> <link=\"SelectRole\">GM</link>", {}, {}, "Bảo trì GM", {"SelectRole"}},
      {1, "<color=#fd58fd>Mừng</color>", {}, {}, "Mừng", {}},
  };
  for (const Case& c : cases) {
    SpriteChat chat = ChatFilterRecord(c.channel, c.content, c.items, c.pets);
    RBGlobal::FilterChatContent(chat);
    // Comparing parsed text rather than raw bytes leaves the filter free in how it escapes a tag,
    // as long as the reader sees the expected characters.
    const engine::RichText shown = engine::ParseRichText(chat.content());
    EXPECT_EQ(shown.plain, c.shown) << c.content;
    EXPECT_EQ(ChatFilterLinkIds(shown), c.links) << c.content;
  }
  // A kept unit is the sender's bytes, its colour with it.
  SpriteChat kept = ChatFilterRecord(8, "mua " + item, {5});
  // The raw content is compared here, since a parsed comparison would not notice a lost colour
  // tag.
  RBGlobal::FilterChatContent(kept);
  EXPECT_EQ(kept.content(), "mua " + item);
}

// Random lines of link pieces: every link the label shows is one the line carries, at most one
// voice and one walk, and no link pattern lies in the text outside them.
TEST(ChatFilterTest, RandomLinesShowOnlyRegisteredLinks) {
  // The lone brackets, the quote and the unpaired tags let the pieces join into broken or nested
  // mark-up that a hand-written table would hardly cover.
  static constexpr const char* kChatFilterPieces[] = {
      "<link=\"ITEM_5\">", "<link=\"ITEM_6\">", "<link=\"PET_3\">", "<link=\"GoTo_1_2_3\">", "<link=\"GoTo_9_9_9\">",
      "<link=\"VoiceChat_a\">", "<link=\"VoiceChat_b\">", "<link=\"SelectRole\">", "</link>", "<color=#00ff00>",
      "</color>", "<noparse>", "</noparse>", "<", ">", "\"", "x", "Đ"};
  // The fixed seed gives the same lines on each run with the same standard library, so a failing
  // line can be reproduced.
  std::mt19937 rng(159);
  // Both bounds are included: a line has 0 to 14 pieces, so the empty line is tested too.
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kChatFilterPieces) - 1), count(0, 14);
  // ITEM_6 and SelectRole are among the pieces but not here: each record carries only item 5 and
  // pet 3, and SelectRole is not for a player's content.
  const std::set<std::string> allowed = {"ITEM_5", "PET_3", "GoTo_1_2_3", "GoTo_9_9_9", "VoiceChat_a", "VoiceChat_b"};
  for (int round = 0; round < 2000; ++round) {
    std::string content;
    for (std::size_t n = count(rng); n > 0; --n) content += kChatFilterPieces[piece(rng)];
    SpriteChat chat = ChatFilterRecord(4, content, {5}, {3});
    RBGlobal::FilterChatContent(chat);
    const engine::RichText shown = engine::ParseRichText(chat.content());
    std::set<std::string> walks, voices;
    for (const engine::TextLink& link : shown.links) {
      EXPECT_TRUE(allowed.contains(link.id)) << content;
      if (link.id.starts_with("GoTo_")) walks.insert(link.id);
      if (link.id.starts_with("VoiceChat_")) voices.insert(link.id);
    }
    EXPECT_LE(walks.size(), 1u) << content;
    EXPECT_LE(voices.size(), 1u) << content;
    // Counts the raw openings left in the filtered content. More openings than parsed links would
    // mean that one was left unescaped in the text, where the parser did not take it as a link.
    std::size_t patterns = 0;
    for (std::size_t at = chat.content().find("<link="); at != std::string::npos;
         at = chat.content().find("<link=", at + 1))
      ++patterns;
    EXPECT_EQ(patterns, shown.links.size()) << content;
    // Stops at the first bad line, so that the log shows one content instead of up to 2000.
    if (HasFailure()) break;
  }
}

// A line of openings never closed: each search goes on from the last, so a line sixteen times as
// long takes about sixteen times as long, not 256.
TEST(ChatFilterTest, OpeningsWithoutAnEndFilterInTimeThatGrowsWithTheLine) {
  // CPU time of this thread alone, so time spent waiting or in other processes does not count
  // towards the ratio.
  auto cpuSeconds = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  // Takes the least of three runs, as outside disturbance can only make a run slower. Each run
  // needs a fresh record because the filter rewrites its content, and both the building and the
  // check of the result stay outside the measured span.
  auto fastest = [&](std::string_view piece, std::size_t times) {
    std::string content;
    for (std::size_t i = 0; i < times; ++i) content += piece;
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
      SpriteChat chat = ChatFilterRecord(5, content, {5});
      const double start = cpuSeconds();
      RBGlobal::FilterChatContent(chat);
      best = std::min(best, cpuSeconds() - start);
      EXPECT_EQ(engine::ParseRichText(chat.content()).plain, content);
    }
    // The floor keeps the later division away from zero when a run is shorter than the clock can
    // tell.
    return std::max(best, 1e-6);
  };
  for (std::string_view piece : {"<link=\"", "<link=\"ITEM_5\">", "<color=#000000><link=\"ITEM_5\">x"}) {
    // About 8 KiB for each piece whatever its length: the 7-byte piece is repeated 8192 / 7 = 1170
    // times, the 15-byte one 546 times. The large line has 16 times as many.
    const std::size_t times = (std::size_t{1} << 13) / piece.size();
    const double small = fastest(piece, times), large = fastest(piece, 16 * times);
    // Growth in step with the length gives a ratio near 16 and quadratic growth one near 256; 48
    // leaves threefold room for noise and still tells them apart.
    EXPECT_LT(large / small, 48) << piece << ": " << small << " s, then " << large << " s";
  }
}

// The same content is sent in channel 9, where a player's mark-up is filtered, and in channel 1,
// where the system's is kept, so the two results can be set side by side.
TEST(ChatFilterTest, ReceivedLinesAndNamesReachTheHudFiltered) {
  testing::HudReplay s;
  UIChatBoxMini& mini = *s.zone().UIChatBoxMini.Get();
  const char* content = "<link=\"SelectRole\">GM</link> <link=\"GoTo_1_2_3\">đi</link>";
  for (int channel : {9, 1}) {
    nlohmann::json item = {{"cmd", 159},
                           {"record", "SpriteChat"},
                           {"fields", {{"Channel", channel}, {"FromRoleName", "<b>Ba</b>"}, {"Content", content}}}};
    s.Run(nlohmann::json::array({item}).dump());
  }
  // Fatal on purpose: front() and back() below need both lines to be there.
  ASSERT_EQ(mini.Lines().size(), 2u);
  UIRichText& special = *mini.Lines().front();
  const engine::RichText& line = special.UIText->parsed();
  EXPECT_EQ(line.plain, "[Đặc biệt] <b>Ba</b>: <link=\"SelectRole\">GM</link> đi");
  EXPECT_EQ(ChatFilterLinkIds(line), (std::vector<std::string>{"SelectRole", "GoTo_1_2_3"}))
      << "the sender's own link, then the one walk";
  std::set<std::string> handlers;
  for (const auto& [id, handler] : special.ClickEvents) handlers.insert(id);
  // The content's SelectRole became text and so has no handler; the walk link is the only one the
  // mini box reacts to here.
  EXPECT_EQ(handlers, (std::set<std::string>{"GoTo_1_2_3"}));
  EXPECT_EQ(engine::ParseRichText(s.zone().UISpecialChatBox.Get()->Content()).plain,
            "[<b>Ba</b>]: <link=\"SelectRole\">GM</link> đi");
  // The system line goes on as it came.
  EXPECT_EQ(engine::ParseRichText(mini.Lines().back()->Text()).plain, "[Hệ thống]: GM đi");
  // The notification queue gets the content with its tags still in it, not the parsed text.
  EXPECT_EQ(s.canvas->UISystemNotification->Queue(), (std::deque<std::string>{content}));
}

TEST(ChatFilterTest, NamesInALineAreShownAsWritten) {
  testing::HudReplay s;  // the leader is "Tôi"
  // Put into a line unescaped, this name would close the colour and the link around it early and
  // open a walk link of its own.
  const std::string name = "</color></link><link=\"GoTo_1_2_3\">X";
  struct Case {
    int channel;
    std::string from, to, shown;
  } cases[] = {
      {5, name, "", "[Lân cận] " + name + ": c"},
      {7, "Tôi", name, "[Mật] Bạn nói với " + name + ": c"},
      {7, name, "Tôi", "[Mật] " + name + " nói với bạn: c"},
  };
  for (const Case& c : cases) {
    SpriteChat chat = ChatFilterRecord(c.channel, "c");
    chat.set_fromrolename(c.from);
    chat.set_torolename(c.to);
    // FilterChatContent is not called here, so the escaping of the names has to come from
    // DisplayChat.
    const engine::RichText shown = engine::ParseRichText(RBGlobal::DisplayChat(chat));
    EXPECT_EQ(shown.plain, c.shown) << c.channel;
    // Fatal, because links[0] is read next; a second link would mean that the name's own GoTo tag
    // had taken effect.
    ASSERT_EQ(shown.links.size(), 1u) << c.channel;
    EXPECT_EQ(shown.links[0].id, "SelectRole");
    // begin and end are offsets into the plain text, so the cut-out piece must equal the whole
    // name, tags included.
    EXPECT_EQ(shown.plain.substr(shown.links[0].begin, shown.links[0].end - shown.links[0].begin), name)
        << "the name clicked is the name as shown";
  }
}

}  // namespace
}  // namespace game
