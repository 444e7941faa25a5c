/*
 * Fills the battlefield board from one ranking record and raises the board's close callback.
 * SetData can run repeatedly: it keeps a copy of the record, drops the old rows and builds new
 * ones, while the click handler is subscribed once in Start. A label that is not bound is skipped.
 */
#include "ui/events/UISongJinRankingBoard.h"

#include <string>

#include "engine/Button.h"
#include "engine/Color.h"
#include "shell/RBGlobal.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

void PutSongJinText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

void UISongJinRankingBoard_PlayerInfo::SetData(const SongJinRanking& entry) {
  PutSongJinText(UIText_Rank, std::to_string(entry.rank()));
  PutSongJinText(UIText_Name, entry.playername());
  engine::Color color;
  PutSongJinText(UIText_Faction, RBGlobal::GetFactionName(entry.faction(), color));
  if (UIText_Faction) UIText_Faction->color = color;
  PutSongJinText(UIText_Level, std::to_string(entry.level()));
  PutSongJinText(UIText_Score, std::to_string(entry.score()));
  PutSongJinText(UIText_KillCount, std::to_string(entry.killcount()));
  PutSongJinText(UIText_MaxKillStreak, std::to_string(entry.maxkillstreak()));
  PutSongJinText(UIText_Camp, entry.camp());
}

void UISongJinRankingBoard::Start() {
  engine::Handle<UISongJinRankingBoard> self(this);
  // The handler runs a copy of Close, so the running function stays alive even if it replaces
  // Close or destroys the board.
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
}

void UISongJinRankingBoard::SetData(const SongJinBattleRankingInfo& info) {
  data_ = info;
  DropWindowRows(rows_);
  const int count = info.playerranks_size();
  // The player's own line is the last; a list without one leaves the own rank empty.
  PutSongJinText(UIText_MyRank, count > 0 ? std::to_string(info.playerranks(count - 1).rank()) : std::string());
  PutSongJinText(UIText_SongScore, info.songtotalscore());
  PutSongJinText(UIText_JinScore, info.jintotalscore());
  // Stops one short of the end, as the last entry went to the own rank: 3 entries make 2 rows, and
  // 1 or 0 entries make none.
  for (int i = 0; i + 1 < count; ++i) {
    auto* row = AddWindowRow<UISongJinRankingBoard_PlayerInfo>(UITransform_List.get(), "battlefield ranking");
    if (!row) break;
    row->SetData(info.playerranks(i));
    rows_.emplace_back(row);
  }
}

std::vector<UISongJinRankingBoard_PlayerInfo*> UISongJinRankingBoard::Rows() const { return LiveWindowRows(rows_); }

}  // namespace game
