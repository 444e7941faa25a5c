/*
 * Opens the ranking board in a replayed zone, feeds it server pages and checks the rows, labels,
 * buttons and queries that follow. Opening already sends a query for ranking 0, and its replies
 * are accepted because they carry that type. Queries empties the record of sent packets, so each
 * look shows what was sent since the last one. Tests that count queries therefore call it once
 * after opening to drop the first.
 */
#include "ui/events/UIRanking.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/EventRecords.pb.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/events/EventTemplates.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UITopFunctionButtons.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// A page of `type`: one listed player per id, then the player's own entry.
std::string RankingBoardPage(std::int32_t type, std::int32_t total, const std::vector<std::int32_t>& listed,
                             std::int32_t own) {
  Ranking page;
  page.set_type(type);
  page.set_totalplayers(total);
  for (std::int32_t id : listed) {
    PlayerRanking* p = page.add_players();
    p->set_id(id);
    p->set_rolename("Người " + std::to_string(id));
    p->set_level(90);
    p->set_value(1000 + id);
  }
  // The board takes the last entry as the player's own, so this one must be added last. Even with
  // nobody listed the page then has one entry and does not count as empty.
  page.add_players()->set_id(own);
  return page.SerializeAsString();
}

struct RankingBoardTest : ::testing::Test {
  testing::CanvasReplay r;
  RankingBoardTest() { RegisterEventTemplates(); }

  UIRanking* Board() const { return r.w.zone->UIRanking.Get(); }
  // The queries sent since the last look, as their texts.
  std::vector<std::string> Queries() {
    std::vector<std::string> texts;
    for (const auto& s : r.w.SentOf(CMD_RB_QUERY_PLAYERRANKING)) texts.push_back(s.payload);
    // This clears all sent packets, not just the ranking queries.
    r.w.sent.clear();
    return texts;
  }
  // A query's text is role id, rank type and page, joined by colons, so this is its first part.
  std::string Role() const { return std::to_string(r.w.role->roleid()); }
  UIRanking_RankTab* Tab(std::int32_t rankType) const {
    for (UIRanking_RankTab* tab : Board()->RankTabs())
      if (tab->RankType == rankType) return tab;
    return nullptr;
  }
  UIRanking& Open() {
    r.w.zone->ShowUIRanking();
    // The frames let the board start, build its tabs and have the level tab report itself, which
    // sends the first query.
    r.w.Step(3);
    EXPECT_TRUE(Board());
    return *Board();
  }
  bool NextOn() const { return Board()->UIButton_NextPage->Enable(); }
  bool PreviousOn() const { return Board()->UIButton_PreviousPage->Enable(); }
};

TEST_F(RankingBoardTest, TheTopButtonOpensTheBoardOnTheFirstLevelPage) {
  RegisterHudTemplates();
  r.w.zone->InitTopFunctionButtons();
  UITopFunctionButtons* buttons = r.w.zone->UITopFunctionButtons.Get();
  ASSERT_TRUE(buttons && buttons->OpenRanking);
  buttons->OpenRanking();
  // One frame is enough for the board's own start, which writes "0/0"; the tabs report later, so
  // the query is looked for after two more.
  r.w.Step();
  ASSERT_TRUE(Board());
  UIRanking& board = *Board();
  EXPECT_EQ(board.UIText_SelfRank->text(), "0/0");
  r.w.Step(2);
  EXPECT_EQ(Queries(), std::vector<std::string>{Role() + ":0:1"});
  EXPECT_TRUE(r.LoadingFrame().Visible());
  r.w.Step();
  EXPECT_FALSE(r.LoadingFrame().Visible()) << "a frame after the query, answered or not";
  r.w.Step(3);
  EXPECT_TRUE(Queries().empty()) << "asked once";
  EXPECT_EQ(board.UIText_ValueLabel->text(), "Kinh nghiệm");
  // No page has been received, so there is nothing to turn to in either direction.
  EXPECT_FALSE(NextOn());
  EXPECT_FALSE(PreviousOn());

  std::vector<std::string> captions;
  for (UIRanking_RankTab* tab : board.RankTabs()) captions.push_back(tab->RankName());
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Cấp độ", "Tài phú", "Vinh dự", "Liên đấu", "Uy danh", "Môn phái"}));
  board.UIButton_Close->Click();
  r.w.Step();
  EXPECT_FALSE(r.w.zone->UIRanking.IsOpen());
}

TEST_F(RankingBoardTest, TheOwnEntryGivesTheOwnRankAndTheTotalGivesThePages) {
  struct Case {
    std::int32_t total;
    std::vector<std::int32_t> listed;
    std::int32_t own;
    std::size_t rows;
    const char* self;
    const char* page;
    bool next;
  } cases[] = {
      {25, {}, 0, 0, "1/25", "1/3", true},
      {25, {0, 1, 2}, -1000, 3, "Không xếp hạng", "1/3", true},
      {0, {}, 5, 0, "6/0", "1/0", false},
      {-4, {}, 5, 0, "6/0", "1/0", false},
      {10, {0}, std::numeric_limits<std::int32_t>::max(), 1, "2147483648/10", "1/1", false},
  };
  for (const Case& c : cases) {
    // Reopening gives each case a fresh board on page 1 that waits for ranking 0.
    r.w.zone->CloseUIRanking();
    UIRanking& board = Open();
    r.Receive(CMD_RB_QUERY_PLAYERRANKING, RankingBoardPage(0, c.total, c.listed, c.own));
    r.w.Step();
    EXPECT_EQ(board.Rows().size(), c.rows) << c.total;
    EXPECT_EQ(board.UIText_SelfRank->text(), c.self) << c.total;
    EXPECT_EQ(board.UIText_PageNumber->text(), c.page) << c.total;
    EXPECT_EQ(NextOn(), c.next) << c.total;
    EXPECT_FALSE(PreviousOn()) << c.total;
  }
  // The board of the last case is still open and lists one player, id 0. The checks below rest on
  // that, so the order of the cases matters.
  ASSERT_TRUE(Board());
  UIRanking& board = *Board();
  ASSERT_EQ(board.Rows().size(), 1u);
  const UIRanking_PlayerInfo& row = *board.Rows()[0];
  EXPECT_EQ(row.UIText_Rank->text(), "0") << "as received";
  EXPECT_EQ(row.UIText_Name->text(), "Người 0");
  EXPECT_EQ(row.UIText_Level->text(), "90");
  EXPECT_EQ(row.UIText_Value->text(), "1000");

  // No list at all.
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, testing::Rec("Ranking", {{"Type", 0}, {"TotalPlayers", 30}}));
  EXPECT_TRUE(board.Rows().empty());
  EXPECT_EQ(board.UIText_SelfRank->text(), "Không xếp hạng");
  EXPECT_EQ(board.UIText_PageNumber->text(), "1/1");
  EXPECT_FALSE(NextOn());
}

TEST_F(RankingBoardTest, PagingAsksOnceAndStopsAtTheLastPage) {
  UIRanking& board = Open();
  Queries();
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, RankingBoardPage(0, 25, {0, 1}, 3));
  ASSERT_TRUE(NextOn());
  board.UIButton_NextPage->UIButton->Click();
  // The first press switched the button off when it sent its query, so the second is refused and a
  // single query is seen below.
  EXPECT_FALSE(board.UIButton_NextPage->UIButton->Click()) << "a second press before the reply";
  EXPECT_EQ(Queries(), std::vector<std::string>{Role() + ":0:2"});
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, RankingBoardPage(0, 25, {10, 11}, 3));
  // The page built here carries no page number; the 2 is the board's own count, raised by the
  // press.
  EXPECT_EQ(board.UIText_PageNumber->text(), "2/3");
  EXPECT_TRUE(PreviousOn());
  board.UIButton_NextPage->UIButton->Click();
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, RankingBoardPage(0, 25, {20}, 3));
  EXPECT_EQ(board.UIText_PageNumber->text(), "3/3");
  EXPECT_FALSE(NextOn());
  EXPECT_TRUE(PreviousOn());
  // Called directly, this gets past the disabled button, so it is the method's own limit that
  // stops it at page 3.
  board.NextPage();
  EXPECT_EQ(Queries(), std::vector<std::string>{Role() + ":0:3"}) << "nothing past the last page";
  board.UIButton_PreviousPage->UIButton->Click();
  EXPECT_EQ(Queries(), std::vector<std::string>{Role() + ":0:2"});
  // Page 2 has a page before it, but the button stays off until the reply arrives.
  EXPECT_FALSE(PreviousOn());
}

TEST_F(RankingBoardTest, TheSectGroupOpensItsSubTabsAndASectIsAskedForWithItsCaption) {
  UIRanking& board = Open();
  Queries();
  UIRanking_RankTab* group = Tab(-1);
  ASSERT_TRUE(group);
  std::vector<UIToggleSprite*> subs = group->SubTabs();
  // The group's table entry names twelve sects, and the sub-tabs exist, hidden, before the group
  // is opened.
  ASSERT_EQ(subs.size(), 12u);
  EXPECT_FALSE(subs[0]->gameObject().activeSelf());
  ASSERT_TRUE(group->UIToggle->UIToggle->Click());
  r.w.Step();
  EXPECT_TRUE(Queries().empty()) << "the group itself is no ranking";
  EXPECT_TRUE(subs[0]->gameObject().activeSelf());
  // Sub-tabs keep the order of the table, so the last one is the last sect listed there.
  UIToggleSprite* tangMen = subs.back();  // "Đường Môn", rank type 13
  ASSERT_TRUE(tangMen->UIToggle->Click());
  r.w.Step();
  EXPECT_EQ(Queries(), std::vector<std::string>{Role() + ":13:1"});
  // The caption is the one given for the group, since a sect has none of its own.
  EXPECT_EQ(board.UIText_ValueLabel->text(), "Điểm");
  EXPECT_EQ(board.currentPage, 1);
}

TEST_F(RankingBoardTest, AReplyForATabAlreadyLeftIsDropped) {
  UIRanking& board = Open();
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, RankingBoardPage(0, 25, {0, 1, 2}, 3));
  ASSERT_EQ(board.Rows().size(), 3u);
  // Choosing this tab makes ranking 1 the one waited for, though the rows of ranking 0 are still
  // shown.
  ASSERT_TRUE(Tab(1)->UIToggle->UIToggle->Click());
  r.w.Step();
  EXPECT_EQ(Queries().back(), Role() + ":1:1");
  // The level page asked for before comes late.
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, RankingBoardPage(0, 25, {0, 1, 2, 3, 4}, 3));
  EXPECT_EQ(board.Rows().size(), 3u) << "the old rows stay until the asked-for page";
  EXPECT_EQ(board.Data->type(), 0);
  // A dropped reply does not switch the page buttons on again; they wait for the page of ranking
  // 1.
  EXPECT_FALSE(NextOn());
  // A total of 12 gives two pages, so the NextPage call below has a page to ask for.
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, RankingBoardPage(1, 12, {0}, 3));
  EXPECT_EQ(board.Rows().size(), 1u);
  EXPECT_EQ(board.UIText_ValueLabel->text(), "Tài phú");
  board.NextPage();
  EXPECT_EQ(Queries().back(), Role() + ":1:2") << "the pages are the shown ranking's";
}

}  // namespace
}  // namespace game
