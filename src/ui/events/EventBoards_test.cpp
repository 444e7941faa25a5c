/*
 * Replays server packets into a test play zone and checks the event boards they open, through the
 * texts and rows a player would see. Each test creates an EventBoardReplay, which registers the
 * templates, feeds it a record with Receive, fetches the board from the zone and advances frames
 * with Step. The tests also fix what a second packet does to an open board, which differs: it is
 * redrawn, replaced or left alone depending on the board. Steps are worth 50 ms, so the closing
 * times are checked by counting them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/RichText.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/EventRecords.pb.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UIColonyDispute_Achievement.h"
#include "ui/events/UIFactionBattle_Ranking.h"
#include "ui/events/UIFactionBattle_Round.h"
#include "ui/events/UISongJinRankingBoard.h"
#include "ui/events/UITeamBattle_RankingBoard.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The base part is constructed first, then the templates are registered, so they are in place
// before a test sends its first packet.
struct EventBoardReplay : testing::HudReplay {
  EventBoardReplay() { RegisterEventTemplates(); }
  // Looks for the exact text among the notifications, wherever it stands in the list.
  bool Told(const std::string& text) const {
    for (const std::string& n : Notifications())
      if (n == text) return true;
    return false;
  }
};

// A ranking entry with fixed values apart from rank and name. It has no "Camp"; tests that need
// one add it afterwards.
nlohmann::json EventBoardPlayer(int rank, const char* name) {
  return {{"Rank", rank}, {"PlayerName", name}, {"Level", 90}, {"Faction", 1},
          {"KillCount", 4},  {"Score", 120},     {"MaxKillStreak", 3}};
}

// A record's date-time of a local date and time: 100-ns ticks from the year 1.
std::int64_t EventBoardTicks(int y, unsigned m, unsigned d, int hour, int minute) {
  // The date is taken as it stands, with no time zone applied, so a formatted time should show the
  // same hour that was passed in.
  const std::chrono::sys_days day{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
  const std::int64_t unixSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(day.time_since_epoch()).count() + (hour * 60LL + minute) * 60;
  // 62,135,596,800 is the number of seconds from 1 January of year 1 to 1 January 1970, and a
  // second has ten million ticks. Midnight on the first day of year 1 therefore gives 0.
  return (unixSeconds + 62'135'596'800LL) * 10'000'000LL;
}

// The record has no separate field for the player's own place: the last entry is that line, and
// only those before it become rows.
TEST(UISongJinRankingBoardTest, TheLastEntryIsTheOwnRankAndAnEmptyListLeavesItEmpty) {
  EventBoardReplay r;
  const auto info = [](nlohmann::json ranks) {
    return testing::Rec("SongJinBattleRankingInfo", {{"PlayerRanks", ranks}, {"SongTotalScore", "1200"}, {"JinTotalScore", "900"}});
  };
  nlohmann::json first = EventBoardPlayer(1, "Tống Nhất");
  first["Camp"] = "Tống";
  nlohmann::json second = EventBoardPlayer(2, "Kim Nhị");
  second["Camp"] = "Kim";
  // Three entries go in, so two rows are expected and the third supplies only the rank 17. Being
  // objects, the entries in braces form a JSON array.
  r.Receive(CMD_RB_SONGJINBATTLE_RANKING, info({first, second, EventBoardPlayer(17, "Tôi")}));
  UISongJinRankingBoard* board = r.zone().UISongJinRankingBoard.Get();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->UIText_MyRank->text(), "17");
  EXPECT_EQ(board->UIText_SongScore->text(), "1200");
  EXPECT_EQ(board->UIText_JinScore->text(), "900");
  ASSERT_EQ(board->Rows().size(), 2u);
  const UISongJinRankingBoard_PlayerInfo& row = *board->Rows()[1];
  EXPECT_EQ((std::vector<std::string>{row.UIText_Rank->text(), row.UIText_Name->text(), row.UIText_Level->text(),
                                      row.UIText_Score->text(), row.UIText_KillCount->text(),
                                      row.UIText_MaxKillStreak->text(), row.UIText_Camp->text()}),
            (std::vector<std::string>{"2", "Kim Nhị", "90", "120", "4", "3", "Kim"}));

  // A newer record redraws the open board.
  r.Receive(CMD_RB_SONGJINBATTLE_RANKING, info(nlohmann::json::array({EventBoardPlayer(5, "Tôi")})));
  // The same pointer shows that the board was updated in place, not closed and reopened.
  EXPECT_EQ(r.zone().UISongJinRankingBoard.Get(), board);
  r.w.Step();
  EXPECT_TRUE(board->Rows().empty()) << "one entry: the own line alone";
  EXPECT_EQ(board->UIText_MyRank->text(), "5");

  // The scores stay because this record carries them too; an empty list clears only the rows and
  // the own rank.
  r.Receive(CMD_RB_SONGJINBATTLE_RANKING, info(nlohmann::json::array()));
  r.w.Step();
  EXPECT_TRUE(board->Rows().empty());
  EXPECT_EQ(board->UIText_MyRank->text(), "") << "no entry: no own rank";
  EXPECT_EQ(board->UIText_SongScore->text(), "1200");
}

// State 0 brings up the ranking. Every such packet opens a fresh board, whose ten seconds count
// from its own opening.
TEST(UIFactionBattleRankingTest, TheRankingShowsTheOwnPlaceAndClosesTenSecondsAfterItStarts) {
  EventBoardReplay r;
  const auto ranking = [](nlohmann::json ranks) {
    return testing::Rec("FACTION_PVP_RANKING_INFO", {{"State", 0}, {"PlayerRanks", ranks}});
  };
  r.Receive(CMD_RB_FACTION_PVP_RANKING_INFO,
            ranking({EventBoardPlayer(1, "Một"), EventBoardPlayer(2, "Hai"), EventBoardPlayer(5, "Tôi")}));
  UIFactionBattle_Ranking* board = r.zone().UIFactionBattle_Ranking.Get();
  ASSERT_TRUE(board);
  r.w.Step();
  // The own rank over the number of entries, the own line included: rank 5 among 3 entries.
  EXPECT_EQ(board->UIText_MyRank->text(), "5/3");
  ASSERT_EQ(board->Rows().size(), 2u);
  EXPECT_EQ(board->Rows()[0]->UIText_Name->text(), "Một");
  EXPECT_TRUE(r.Told("Bảng xếp hạng sẽ tự đóng sau 10 giây!"));

  // A second ranking 5 seconds on replaces the board, with 10 seconds of its own.
  r.w.Step(100);
  // With no entries there is no last one to read, so this also covers the empty list.
  r.Receive(CMD_RB_FACTION_PVP_RANKING_INFO, ranking(nlohmann::json::array()));
  UIFactionBattle_Ranking* second = r.zone().UIFactionBattle_Ranking.Get();
  ASSERT_TRUE(second);
  EXPECT_NE(second, board);
  r.w.Step();
  EXPECT_EQ(second->UIText_MyRank->text(), "") << "no entries";
  // By now the first board's ten seconds are over but only about 7.5 have passed for the second.
  // It must still be open, so the first board's timer may not close it.
  r.w.Step(150);  // 12.5 s after the first
  EXPECT_TRUE(r.zone().UIFactionBattle_Ranking.IsOpen());
  // Brings the second board to 1 + 150 + 55 = 206 steps, about 10.3 s, just past its limit.
  r.w.Step(55);
  EXPECT_FALSE(r.zone().UIFactionBattle_Ranking.IsOpen());
}

// State 1 brings up the rounds board. Rounds count from 1 to 4 and arenas from 1, up to 8, 4, 2
// and 1.
TEST(UIFactionBattleRoundTest, EachDuelTakesItsArenaOfItsRoundAndPlacesOutsideAreSkipped) {
  EventBoardReplay r;
  const auto duel = [](const char* a, const char* b, int round, int arena) {
    return nlohmann::json{{"Player_1", a}, {"Player_2", b}, {"ROUNDID", round}, {"ARENAID", arena}, {"_ROUNDSTATE", 2}};
  };
  // Two duels sit on the edges of the valid range, round 1 arena 8 and round 4 arena 1. The other
  // four each miss it by one, in the round or in the arena, above or below.
  r.Receive(CMD_RB_FACTION_PVP_RANKING_INFO,
            testing::Rec("FACTION_PVP_RANKING_INFO", {{"State", 1},
                                             {"ELIMINATION_SCORE",
                                              {duel("A", "B", 1, 8), duel("C", "D", 4, 1), duel("E", "F", 5, 1),
                                               duel("G", "H", 1, 9), duel("I", "J", 2, 0), duel("K", "L", 0, 1)}}}));
  UIFactionBattle_Round* board = r.zone().UIFactionBattle_Round.Get();
  ASSERT_TRUE(board);
  r.w.Step();
  EXPECT_EQ((std::vector<std::size_t>{board->UI_Round1.size(), board->UI_Round2.size(), board->UI_Round3.size(),
                                      board->UI_Round4.size()}),
            (std::vector<std::size_t>{8, 4, 2, 1}));
  EXPECT_EQ(board->Cell(1, 8)->UIText_Role1->text(), "A");
  EXPECT_EQ(board->Cell(1, 8)->UIText_Role2->text(), "B");
  EXPECT_EQ(board->Cell(4, 1)->UIText_Role1->text(), "C");
  // Cell gives null past a round's last arena, which ends the inner loop, so all 15 cells are
  // visited without repeating their counts here.
  int filled = 0;
  for (int round = 1; round <= 4; ++round)
    for (int arena = 1; board->Cell(round, arena); ++arena)
      if (!board->Cell(round, arena)->UIText_Role1->text().empty()) ++filled;
  EXPECT_EQ(filled, 2) << "round 5, arena 9, arena 0 and round 0 place nothing";
  EXPECT_TRUE(r.Told("Bảng xếp thi đấu sẽ tự đóng sau 10 giây!"));

  // This record has no duels at all. The names must survive it, so an open board neither redraws
  // nor clears itself.
  r.Receive(CMD_RB_FACTION_PVP_RANKING_INFO, testing::Rec("FACTION_PVP_RANKING_INFO", {{"State", 1}}));
  EXPECT_EQ(r.zone().UIFactionBattle_Round.Get(), board) << "an open rounds board is left as it is";
  EXPECT_EQ(board->Cell(1, 8)->UIText_Role1->text(), "A");
  r.Receive(CMD_RB_FACTION_PVP_RANKING_INFO, testing::Rec("FACTION_PVP_RANKING_INFO", {{"State", 2}}));
  EXPECT_FALSE(r.zone().UIFactionBattle_Ranking.IsOpen()) << "another state opens nothing";
  // 205 steps are 10.25 s, enough to pass the limit even when counted from the latest packet.
  r.w.Step(205);
  EXPECT_FALSE(r.zone().UIFactionBattle_Round.IsOpen());
}

// One report fills three parts of the board: the own totals, the members and the territories.
TEST(UIColonyDisputeAchievementTest, TheTotalsMembersAndTerritoriesWithTheFirstRankGreen) {
  EventBoardReplay r;
  // The second member has no "Point" on purpose, to check that a missing number is shown as 0.
  r.Receive(CMD_RB_GUILDWAR_RANKING,
            testing::Rec("GuildWarReport", {{"_CurrentPoint", {{"Point", 340}, {"TowerDesotryCount", 2}, {"KillCount", 11}}},
                                   {"_GuildWarRanking", {{{"RoleName", "Một"}, {"Point", 200}}, {{"RoleName", "Hai"}}}},
                                   {"_TerritoryReport",
                                    {{{"MapName", "Biện Kinh"}, {"TotalPoint", 900}, {"Rank", 1}},
                                     {{"MapName", "Tương Dương"}, {"TotalPoint", 300}, {"Rank", 3}}}}}));
  UIColonyDispute_Achievement* board = r.zone().UIColonyDispute_Achievement.Get();
  ASSERT_TRUE(board);
  r.w.Step();
  EXPECT_EQ((std::vector<std::string>{board->UIText_SelfTotalPoints->text(),
                                      board->UIText_SelfTotalDestroyedColumns->text(),
                                      board->UIText_SelfTotalKillEnemies->text()}),
            (std::vector<std::string>{"340", "2", "11"}));
  ASSERT_EQ(board->MemberRows().size(), 2u);
  EXPECT_EQ(board->MemberRows()[0]->UIText_PlayerName->text(), "Một");
  EXPECT_EQ(board->MemberRows()[1]->UIText_TotalPoints->text(), "0");
  ASSERT_EQ(board->MapRows().size(), 2u);
  EXPECT_EQ(board->MapRows()[0]->UIText_TotalPoints->text(), "900");
  // The colour is part of the label's text as a rich text tag: green for rank 1, red for the rank
  // 3 below.
  EXPECT_EQ(board->MapRows()[0]->UIText_Rank->text(), "<color=green>1</color>");
  EXPECT_EQ(board->MapRows()[1]->UIText_Rank->text(), "<color=red>3</color>");

  // A total of 1 would show if the open board took in the new record.
  r.Receive(CMD_RB_GUILDWAR_RANKING, testing::Rec("GuildWarReport", {{"_CurrentPoint", {{"Point", 1}}}}));
  EXPECT_EQ(board->UIText_SelfTotalPoints->text(), "340") << "an open board is left as it is";
}

// Teams arrive as protobuf messages. The test covers the order of the members, the escaping of
// names and the times that cannot be shown as dates.
TEST(UITeamBattleRankingBoardTest, MembersInWireOrderAndTimesOrChuaCo) {
  EventBoardReplay r;
  // The two times differ in every part, so a swapped day and month or a mixed-up field would show
  // in the text.
  const std::int64_t updated = EventBoardTicks(2027, 1, 3, 9, 5);
  const std::int64_t won = EventBoardTicks(2026, 12, 31, 23, 59);
  TeamBattleInfo first;
  first.set_name("Đội <A>");
  first.set_rank(1);
  first.set_point(80);
  first.set_stage(3);
  first.set_totalbattles(12);
  first.set_lastupdateranktime(updated);
  // The members as the wire has them, map entries of field 3: ids 5, 1 and 3, not in id order.
  const std::string members("\x1a\x07\x08\x05\x12\x03Nam"
                            "\x1a\x07\x08\x01\x12\x03Mot"
                            "\x1a\x09\x08\x03\x12\x05" "Ba<b>",
                            29);
  // Parsing two serialised messages joined together merges them, so the hand-written entries are
  // added to the fields set above. They are written by hand because protobuf does not promise an
  // order when it serialises a map. The last literal is split before "Ba" since B and a are hex
  // digits and would be taken into the escape.
  ASSERT_TRUE(first.ParseFromString(first.SerializeAsString() + members));
  TeamBattleInfo second;
  second.set_rank(2);
  second.set_lastwintime(won);
  // An older update time in the second team, so that the header can only match if it comes from
  // the first.
  second.set_lastupdateranktime(EventBoardTicks(2020, 1, 1, 0, 0));
  TeamBattleInfo third;
  third.set_lastwintime(-5);  // outside the calendar: the earliest
  r.Receive(CMD_DB_TEAMBATTLE, testing::ListPayload(std::vector<TeamBattleInfo>{first, second, third}));
  UITeamBattle_RankingBoard* board = r.zone().UITeamBattle_RankingBoard.Get();
  ASSERT_TRUE(board);
  r.w.Step();
  EXPECT_EQ(board->UIText_LastUpdateTime->text(), "09:05 - 03/01/2027") << "the first team's";
  ASSERT_EQ(board->Rows().size(), 3u);
  const UITeamBattle_RankingBoard_TeamInfo& top = *board->Rows()[0];
  // The commas carry a colour tag while the names are escaped, so a name containing <b> appears as
  // typed and does not turn the text bold.
  EXPECT_EQ(top.UIText_Members->text(),
            "Nam<color=white>,</color> Mot<color=white>,</color> " + engine::EscapeRichText("Ba<b>"))
      << "wire order, names kept as typed";
  EXPECT_EQ((std::vector<std::string>{top.UIText_Rank->text(), top.UIText_Score->text(), top.UIText_Stage->text(),
                                      top.UIText_TotalBattles->text(), top.UIText_LastWinTimes->text()}),
            (std::vector<std::string>{"1", "80", "3", "12", "Chưa có"}));
  EXPECT_EQ(board->Rows()[1]->UIText_LastWinTimes->text(), "23:59 - 31/12/2026");
  // A win time below zero reads the same as one that was never set, as in the first row.
  EXPECT_EQ(board->Rows()[2]->UIText_LastWinTimes->text(), "Chưa có");
  EXPECT_EQ(UITeamBattle_RankingBoard::FormatTime(0), "00:00 - 01/01/0001");
  // The last minute of year 9999 still formats. Adding 600,000,000 ticks, one minute, goes past
  // the calendar and falls back to the earliest date, just like 0.
  EXPECT_EQ(UITeamBattle_RankingBoard::FormatTime(EventBoardTicks(9999, 12, 31, 23, 59)), "23:59 - 31/12/9999");
  EXPECT_EQ(UITeamBattle_RankingBoard::FormatTime(EventBoardTicks(9999, 12, 31, 23, 59) + 600'000'000LL),
            "00:00 - 01/01/0001");

  // One team is sent to a board showing three, so a redraw would change the row count.
  r.Receive(CMD_DB_TEAMBATTLE, testing::ListPayload(std::vector<TeamBattleInfo>{second}));
  EXPECT_EQ(board->Rows().size(), 3u) << "an open board is left as it is";
}

}  // namespace
}  // namespace game
