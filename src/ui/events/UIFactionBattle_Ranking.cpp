/*
 * Shows the tournament ranking from Data and closes itself after a fixed time. Start splits Data
 * in two: the last entry gives the player's own rank line and the entries before it become the
 * list rows. The close button and the timer raise the same Close callback.
 */
#include "ui/events/UIFactionBattle_Ranking.h"

#include <string>

#include "engine/Button.h"
#include "engine/Color.h"
#include "shell/RBGlobal.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

void PutFactionRankText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

void UIFactionBattle_Ranking_PlayerInfo::SetData(const FACTION_PVP_RANKING& entry) {
  PutFactionRankText(UIText_Rank, std::to_string(entry.rank()));
  PutFactionRankText(UIText_Name, entry.playername());
  // GetFactionName fills this colour while returning the name, so the call has to come before the
  // label's colour is set.
  engine::Color color;
  PutFactionRankText(UIText_Faction, RBGlobal::GetFactionName(entry.faction(), color));
  if (UIText_Faction) UIText_Faction->color = color;
  PutFactionRankText(UIText_Level, std::to_string(entry.level()));
  PutFactionRankText(UIText_Score, std::to_string(entry.score()));
  PutFactionRankText(UIText_KillCount, std::to_string(entry.killcount()));
  PutFactionRankText(UIText_MaxKillStreak, std::to_string(entry.maxkillstreak()));
}

void UIFactionBattle_Ranking::Start() {
  engine::Handle<UIFactionBattle_Ranking> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
  DropWindowRows(rows_);
  if (!Data.empty()) {
    // The own line's rank over the number of lines, the own line counted.
    PutFactionRankText(UIText_MyRank, std::to_string(Data.back().rank()) + "/" + std::to_string(Data.size()));
    // Stops before the last entry, which is the player's own line. With 4 entries and an own rank
    // of 2, the label reads 2/4 and the list gets 3 rows.
    for (std::size_t i = 0; i + 1 < Data.size(); ++i) {
      auto* row = AddWindowRow<UIFactionBattle_Ranking_PlayerInfo>(UITransform_List.get(), "sect ranking");
      if (!row) break;
      row->SetData(Data[i]);
      rows_.emplace_back(row);
    }
  }
  RBGlobal::AddNotification("Bảng xếp hạng sẽ tự đóng sau 10 giây!");
  StartSequence(CloseLater());
}

engine::Sequence UIFactionBattle_Ranking::CloseLater() {
  co_await engine::WaitForSeconds{kCloseAfterSeconds};
  // The callback is copied so that it outlives the window if the call destroys it.
  if (auto raise = Close) raise();
}

std::vector<UIFactionBattle_Ranking_PlayerInfo*> UIFactionBattle_Ranking::Rows() const { return LiveWindowRows(rows_); }

}  // namespace game
