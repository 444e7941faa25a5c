/*
 * Tests the small chat panel inside a replayed HUD. Most cases send chat as server commands
 * through the fixture, then read the panel's line texts or click a link in them and look at what
 * changed in the zone, the banner or the sent packets. Time moves only when a test steps the loop,
 * so the limits on clicks and on the banner are checked at exact moments. Two cases also check the
 * text formatting and the client's own notices.
 */
#include "ui/hud/UIChatBoxMini.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UISystemNotification.h"
#include "ui/hud/UISpecialChatBox.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

using testing::HudReplay;

struct ChatMiniScreen : HudReplay {
  UIChatBoxMini& mini() const { return *zone().UIChatBoxMini.Get(); }
  UISpecialChatBox& banner() const { return *zone().UISpecialChatBox.Get(); }

  // Wraps one record in a JSON array and replays it as command 159, so the text goes through the
  // command handling as well as the panel.
  void Chat(int channel, const std::string& from, const std::string& content) {
    nlohmann::json item = {{"cmd", 159},
                           {"record", "SpriteChat"},
                           {"fields", {{"Channel", channel}, {"FromRoleName", from}, {"Content", content}}}};
    Run(nlohmann::json::array({item}).dump());
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    // A queue entry whose line object has died shows up as "<gone>" in a failed comparison instead
    // of crashing the test.
    for (const auto& line : mini().Lines()) out.push_back(line ? line->Text() : "<gone>");
    return out;
  }
  // Clicks the n-th link of a line; false when nothing ran.
  static bool ClickLink(UIRichText& line, std::size_t n) {
    // Links are counted in the formatted text, so where a sender is shown the sender's own link is
    // number 0 and the content's links start at 1.
    const auto& links = line.UIText->parsed().links;
    return n < links.size() && line.ClickAt(links[n].begin);
  }
};

TEST(ChatMiniTest, TheTwentyFirstLineDropsTheOldestAndTheViewShowsTheNewest) {
  ChatMiniScreen s;
  // Sends "câu 0" to "câu 20", one more than the panel holds, so "câu 0" must go and "câu 1"
  // becomes the oldest.
  for (int i = 0; i < 21; ++i) s.Chat(5, "Ba", "câu " + std::to_string(i));
  // The scroll sequence waits for the next frame, so the view position is checked only after a
  // step.
  s.w.Step();
  const std::vector<std::string> texts = s.Texts();
  ASSERT_EQ(texts.size(), 20u);
  EXPECT_EQ(texts.front(), "<color=#bdfffe>[Lân cận]</color> <link=\"SelectRole\"><color=#5dabfd>Ba</color></link>: câu 1");
  EXPECT_EQ(texts.back(), "<color=#bdfffe>[Lân cận]</color> <link=\"SelectRole\"><color=#5dabfd>Ba</color></link>: câu 20");
  EXPECT_EQ(s.mini().ChatBoxContentRoot->transform().children().size(), 21u) << "twenty lines and the template";
  auto* view = s.mini().ChatBoxContentRoot->transform().parent()->parent()->gameObject().GetComponent<engine::ScrollRect>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->normalizedPosition(), (engine::Vector2{0, 0}));
  EXPECT_GT(view->contentOffset().y, 0) << "twenty lines do not fit: the bottom is in view";

  s.mini().ClearChat();
  s.w.Step();
  EXPECT_TRUE(s.mini().Lines().empty());
  ASSERT_EQ(s.mini().ChatBoxContentRoot->transform().children().size(), 1u);
  EXPECT_EQ(&s.mini().ChatBoxContentRoot->transform().children()[0]->gameObject(),
            &s.mini().UIRichText_LineTemplate->gameObject());
  // Channel -1 shows the bare content. A line added after the clear proves that the panel can
  // still make lines.
  s.Chat(-1, "", "lại");
  EXPECT_EQ(s.Texts(), (std::vector<std::string>{"lại"}));
}

TEST(ChatMiniTest, LinksComeFromTheContentEachKindOnceFirstMatchFirst) {
  ChatMiniScreen s;
  std::vector<std::vector<int>> walks;
  // Replaces the panel's callback, so a click is recorded here instead of moving the leader.
  s.mini().GoTo = [&](int map, int x, int y) { walks.push_back({map, x, y}); };
  SpriteChat chat;
  chat.set_channel(8);
  chat.set_fromrolename("Ba");
  chat.set_content(
      "<link=\"GoTo_5_10_20\">A</link> <link=\"GoTo_6_1_2\">B</link> <link=\"VoiceChat_ab_1\">V</link> "
      "<link=\"VoiceChat_cd\">W</link>");
  for (int id : {5, 5, 6}) chat.add_items()->set_id(id);
  chat.add_pets()->set_id(3);
  s.mini().AddMessage(chat);
  UIRichText& line = *s.mini().Lines().back();
  std::set<std::string> ids;
  for (const auto& [id, handler] : line.ClickEvents) ids.insert(id);
  // Five handlers for eight candidates: the second walk link, the second voice link and the
  // repeated item 5 add none.
  EXPECT_EQ(ids, (std::set<std::string>{"GoTo_5_10_20", "ITEM_5", "ITEM_6", "PET_3", "VoiceChat_ab_1"}));
  // The formatted line leads with the sender's link; the content's follow.
  EXPECT_FALSE(ChatMiniScreen::ClickLink(line, 0)) << "no handler for the sender here";
  // Link 1 is the first walk link, which has a handler. Link 2 is shown and can be hit, but
  // nothing is registered for its id.
  EXPECT_TRUE(ChatMiniScreen::ClickLink(line, 1));
  EXPECT_FALSE(ChatMiniScreen::ClickLink(line, 2)) << "the second walk link";
  EXPECT_EQ(walks, (std::vector<std::vector<int>>{{5, 10, 20}}));

  // Places that are not plain 32-bit decimal make no walk link.
  struct Case {
    const char* content;
    bool link;
  } cases[] = {
      {"<link=\"GoTo_0_-1_2\">x</link>", false},
      {"<link=\"GoTo_1_2147483647_0\">x</link>", true},
      {"<link=\"GoTo_1_2147483648_0\">x</link>", false},
      {"<link=\"GoTo_\xd9\xa5_1_1\">x</link>", false},  // an Arabic-Indic five
      {"\xff<link=\"GoTo_1_1_1\">x</link>", false},       // not UTF-8
  };
  // Channel -1 adds no sender link, so the handler count depends on the content alone. 2147483647
  // is the largest signed 32-bit value and makes a link; 2147483648 is one past it and makes none.
  // The text is shown unchanged in either case.
  for (const Case& c : cases) {
    SpriteChat bare;
    bare.set_channel(-1);
    bare.set_content(c.content);
    s.mini().AddMessage(bare);
    UIRichText& added = *s.mini().Lines().back();
    EXPECT_EQ(added.Text(), c.content);
    EXPECT_EQ(added.ClickEvents.size(), c.link ? 1u : 0u) << c.content;
  }
}

TEST(ChatMiniTest, TwoWalkClicksWithinHalfASecondWalkOnce) {
  ChatMiniScreen s;
  s.Chat(-1, "", "<link=\"GoTo_5_10_20\">Đi</link>");
  UIRichText& line = *s.mini().Lines().back();
  const std::int64_t before = s.zone().LastClickMoveTicks;
  // A true result says that the link's handler ran, not that the leader walked. The half-second
  // limit shows in LastClickMoveTicks, which a refused click leaves alone.
  ASSERT_TRUE(ChatMiniScreen::ClickLink(line, 0));
  const std::int64_t first = s.zone().LastClickMoveTicks;
  EXPECT_NE(first, before) << "the first click walks at once";
  s.w.loop.Steps(1, 0.25f);
  ASSERT_TRUE(ChatMiniScreen::ClickLink(line, 0));
  EXPECT_EQ(s.zone().LastClickMoveTicks, first) << "250 ms later: refused";
  s.w.loop.Steps(1, 0.25f);
  ASSERT_TRUE(ChatMiniScreen::ClickLink(line, 0));
  // The refused click at 250 ms did not restart the wait: the third comes 500 ms after the first
  // and is accepted, so the limit itself already counts as late enough.
  EXPECT_EQ(s.zone().LastClickMoveTicks, first + 500);
}

TEST(ChatMiniTest, AWalkLinkOnTheCurrentMapWalksThere) {
  ChatMiniScreen s;
  s.w.LoadMap();
  // The same map code as in the link below, which makes the target a place on the current map.
  s.w.role->set_mapcode(5);
  s.w.Step(2);
  GScene& scene = s.w.scene();
  std::shared_ptr<GSprite> leader = scene.GetLeader();
  ASSERT_TRUE(leader);
  // A walkable spot the leader can reach, a few cells east.
  const engine::Vector2 from = leader->PositionInVector2();
  engine::Vector2 spot = from;
  // Tries offsets of 100, 120 and so on up to 580, and stops at the first one that is walkable and
  // has a path, because spot.x then differs from from.x. If none fits, spot stays at the start and
  // the assertion after the loop fails.
  for (float dx = 100; dx < 600 && spot.x == from.x; dx += 20) {
    engine::Vector2 start = from, goal{from.x + dx, from.y};
    if (scene.CanMoveByWorldPos(goal) && !scene.FindPath(leader.get(), start, goal).empty()) spot = goal;
  }
  ASSERT_NE(spot.x, from.x);
  // Links carry whole numbers, so the fraction of each coordinate is cut off.
  s.Chat(-1, "", "<link=\"GoTo_5_" + std::to_string(static_cast<int>(spot.x)) + "_" +
                     std::to_string(static_cast<int>(spot.y)) + "\">Đi</link>");
  ASSERT_TRUE(ChatMiniScreen::ClickLink(*s.mini().Lines().back(), 0));
  // One click must lead to exactly one move command to the server.
  EXPECT_EQ(s.w.SentOf(TCPGameServerCmds::CMD_SPR_MOVE).size(), 1u);
}

TEST(ChatMiniTest, SpecialLinesShowInBothPlacesAndEachKeepsTheBannerItsFullTime) {
  ChatMiniScreen s;
  EXPECT_FALSE(s.banner().Visible());
  // Channel 9 goes to the panel and to the banner, and each formats the sender in its own way: a
  // link in the panel, a coloured name in brackets on the banner.
  s.Chat(9, "Ba", "một");
  EXPECT_EQ(s.Texts().back(), "<color=#f561e1>[Đặc biệt]</color> <link=\"SelectRole\"><color=#5dabfd>Ba</color></link>: một");
  EXPECT_EQ(s.banner().Content(), "<color=#61bff5>[Ba]</color>: một");
  EXPECT_TRUE(s.banner().Visible());
  s.w.loop.Steps(12);  // 3 s
  s.Chat(9, "Tư", "hai");
  EXPECT_EQ(s.banner().Content(), "<color=#61bff5>[Tư]</color>: hai");
  // A step is a quarter of a second here, so 36 steps are 9 s. Still visible 12 s after the first
  // line, the banner must have started its time again with the second.
  s.w.loop.Steps(36);  // 12 s after the first, 9 after the second
  EXPECT_TRUE(s.banner().Visible());
  // Five more steps make 10.25 s since the second line, so the banner's time ends somewhere
  // between 9 and 10.25 s.
  s.w.loop.Steps(5);
  EXPECT_FALSE(s.banner().Visible());
  EXPECT_EQ(s.Texts().size(), 2u);

  // Channel 1 puts the text in the panel and in the system notification queue; the empty sender
  // leaves no name before the colon.
  s.Chat(1, "", "Bảo trì");
  EXPECT_EQ(s.Texts().back(), "<color=#fd58fd>[Hệ thống]</color>: Bảo trì");
  EXPECT_EQ(s.canvas->UISystemNotification->Queue(), (std::deque<std::string>{"Bảo trì"}));
  EXPECT_FALSE(s.banner().Visible()) << "only the special channel shows there";
}

TEST(ChatMiniTest, DisplayChatByChannel) {
  ChatMiniScreen s;  // the leader is "Tôi"
  const std::string ba = "<link=\"SelectRole\"><color=#5dabfd>Ba</color></link>";
  // Channel 7 is worded by comparing both names with the leader's. A leader who is the sender gets
  // the "to" form, even when also the receiver; a leader who is only the receiver gets the "from"
  // form; between two others the result is empty. Channel 0 drops the sender's name although one
  // is given, and -1 and 11 return the content alone.
  struct Case {
    int channel;
    const char* from;
    const char* to;
    std::string text;
  } cases[] = {
      {0, "Ba", "", "<color=#fd58fd>[Hệ thống]</color>: {x}"},
      {2, "Ba", "", "<color=#feb07c>[Bang hội]</color> " + ba + ": {x}"},
      {10, "Ba", "", "<color=#9cff38>[Liên máy chủ]</color> " + ba + ": {x}"},
      {7, "Tôi", "Ba", "<color=#fe9a9a>[Mật]</color> Bạn nói với " + ba + ": {x}"},
      {7, "Ba", "Tôi", "<color=#fe9a9a>[Mật]</color> " + ba + " nói với bạn: {x}"},
      {7, "Tôi", "Tôi", "<color=#fe9a9a>[Mật]</color> Bạn nói với <link=\"SelectRole\"><color=#5dabfd>Tôi</color></link>: {x}"},
      {7, "Ba", "Tư", ""},
      {-1, "Ba", "", "{x}"},
      {11, "Ba", "", "{x}"},
  };
  for (const Case& c : cases) {
    SpriteChat chat;
    chat.set_channel(c.channel);
    chat.set_fromrolename(c.from);
    chat.set_torolename(c.to);
    chat.set_content("{x}");  // braces pass as they are
    EXPECT_EQ(RBGlobal::DisplayChat(chat), c.text) << c.channel << " " << c.from << " " << c.to;
  }
}

TEST(ChatMiniTest, GainsAndNoticesPostClientLines) {
  ChatMiniScreen s;
  // The starting balances from which the gains are worked out: 1500 - 500 gives 1000 and 20 - 10
  // gives 10. The second command lowers both amounts and posts no line. In the last one the third
  // field gives 5000 - 90 = 4910 experience.
  s.w.role->set_money(500);
  s.w.role->set_boundmoney(10);
  s.w.role->set_experience(90);
  s.Run(R"([{"cmd": 138, "text": "1:1500:20"}, {"cmd": 138, "text": "1:1:1"}, {"cmd": 141, "text": "1:12:5000:9000"}])");
  RBGlobal::AddNotificationChatBoxMini("Cẩn thận");
  EXPECT_EQ(s.Texts(), (std::vector<std::string>{
                           "<color=red>Nhận được <color=yellow>1000 Bạc</color></color>",
                           "<color=red>Nhận được <color=yellow>10 Bạc khóa</color></color>",
                           "<color=red>Nhận được <color=yellow>4910 Kinh nghiệm</color></color>",
                           "<color=red>Cẩn thận</color>",
                       }));
}

// With a canvas but no HUD the panel handle is empty, and both a local notice and a chat record
// must get through without it.
TEST(ChatMiniTest, WithoutTheHudNothingIsPosted) {
  testing::Replay r;
  r.WithCanvas();
  RBGlobal::AddNotificationChatBoxMini("x");
  r.Run(R"([{"cmd": 159, "record": "SpriteChat", "fields": {"Channel": 9, "Content": "y"}}])");
  EXPECT_EQ(r.w.zone->UIChatBoxMini.Get(), nullptr);
}

}  // namespace
}  // namespace game
