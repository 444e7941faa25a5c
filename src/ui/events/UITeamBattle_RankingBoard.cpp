/*
 * Shows the team ranking once, when the window starts, and turns tick counts into calendar text.
 * Start reads Data a single time, so a later change to Data does not redraw the rows. The range
 * check and the formatter are static, and the team row uses both for its last win.
 */
#include "ui/events/UITeamBattle_RankingBoard.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/RichText.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

// Makes one tick 100 nanoseconds.
constexpr std::int64_t kTeamTicksPerMinute = 600'000'000LL;
constexpr std::int64_t kTeamMinutesPerDay = 24 * 60;
// The first moment after 9999-12-31 23:59:59.9999999.
constexpr std::int64_t kTeamTicksEnd = 3'155'378'976'000'000'000LL;
// From 0001-01-01 to 1970-01-01, the calendar's own epoch.
constexpr std::int64_t kTeamDaysYearOneToUnix = 719'162;

void PutTeamText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

// Counts everything FormatTime would fold to tick 0 as unset, so the row shows its placeholder
// instead of a date in the year 1.
bool UITeamBattle_RankingBoard::IsMinTime(std::int64_t ticks) {
  return ticks <= 0 || ticks >= kTeamTicksEnd;
}

// Splits the ticks into whole days and the minutes left over, dropping seconds. 900'000'000'000
// ticks are 1500 minutes, which is day 1 and minute 60, and read "01:00 - 02/01/0001".
std::string UITeamBattle_RankingBoard::FormatTime(std::int64_t ticks) {
  if (ticks < 0 || ticks >= kTeamTicksEnd) ticks = 0;
  const std::int64_t minutes = ticks / kTeamTicksPerMinute;
  const std::int64_t dayCount = minutes / kTeamMinutesPerDay;
  const std::int64_t minuteOfDay = minutes % kTeamMinutesPerDay;
  // sys_days counts from 1970, so the day count is shifted first; dates before 1970 give a
  // negative count, which the calendar accepts.
  const std::chrono::year_month_day date{
      std::chrono::sys_days{std::chrono::days{static_cast<int>(dayCount - kTeamDaysYearOneToUnix)}}};
  return fmt::format("{:02}:{:02} - {:02}/{:02}/{:04}", minuteOfDay / 60, minuteOfDay % 60,
                     static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                     static_cast<int>(date.year()));
}

void UITeamBattle_RankingBoard_TeamInfo::SetData(const TeamBattleInfo& team) {
  PutTeamText(UIText_Rank, std::to_string(team.rank()));
  PutTeamText(UIText_Name, team.name());
  std::string members;
  for (const TeamBattleInfo_MembersEntry& member : team.members()) {
    if (!members.empty()) members += "<color=white>,</color> ";
    // The joined text carries colour tags of its own, so names are escaped to keep their
    // characters from being read as markup.
    members += engine::EscapeRichText(member.value());
  }
  PutTeamText(UIText_Members, std::move(members));
  PutTeamText(UIText_Score, std::to_string(team.point()));
  PutTeamText(UIText_Stage, std::to_string(team.stage()));
  PutTeamText(UIText_TotalBattles, std::to_string(team.totalbattles()));
  PutTeamText(UIText_LastWinTimes, UITeamBattle_RankingBoard::IsMinTime(team.lastwintime())
                                       ? std::string("Chưa có")
                                       : UITeamBattle_RankingBoard::FormatTime(team.lastwintime()));
}

void UITeamBattle_RankingBoard::Start() {
  engine::Handle<UITeamBattle_RankingBoard> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
  DropWindowRows(rows_);
  // The update time is taken from the first record; an empty list leaves the label as the template
  // has it.
  if (!Data.empty()) PutTeamText(UIText_LastUpdateTime, FormatTime(Data.front().lastupdateranktime()));
  for (const TeamBattleInfo& team : Data) {
    auto* row = AddWindowRow<UITeamBattle_RankingBoard_TeamInfo>(UITransform_List.get(), "team battle");
    if (!row) break;
    row->SetData(team);
    rows_.emplace_back(row);
  }
}

std::vector<UITeamBattle_RankingBoard_TeamInfo*> UITeamBattle_RankingBoard::Rows() const { return LiveWindowRows(rows_); }

}  // namespace game
