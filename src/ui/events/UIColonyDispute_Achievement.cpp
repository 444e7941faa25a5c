/*
 * Fills the territory war window at Start from the report in Data: the player's own totals, then a
 * row for each guild member and each territory. Rows are created under their list objects and kept
 * as handles, which MemberRows and MapRows read back. Data has to be complete before Start runs,
 * because later changes to it are not drawn.
 */
#include "ui/events/UIColonyDispute_Achievement.h"

#include <string>

#include "engine/Button.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

void PutColonyText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

void UIColonyDispute_Achievement::Start() {
  engine::Handle<UIColonyDispute_Achievement> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
  DropWindowRows(members_);
  DropWindowRows(maps_);
  const CurrentPoint& own = Data._currentpoint();
  PutColonyText(UIText_SelfTotalPoints, std::to_string(own.point()));
  PutColonyText(UIText_SelfTotalDestroyedColumns, std::to_string(own.towerdesotrycount()));
  PutColonyText(UIText_SelfTotalKillEnemies, std::to_string(own.killcount()));
  for (const GuildWarRanking& member : Data._guildwarranking()) {
    auto* row = AddWindowRow<UIColonyDispute_Achievement_GuildMemberInfo>(UITransform_GuildMemberList.get(), "guild member");
    // A row that cannot be created ends this list only; the territories below are still tried.
    if (!row) break;
    PutColonyText(row->UIText_PlayerName, member.rolename());
    PutColonyText(row->UIText_TotalPoints, std::to_string(member.point()));
    members_.emplace_back(row);
  }
  for (const TerritoryReport& territory : Data._territoryreport()) {
    auto* row = AddWindowRow<UIColonyDispute_Achievement_FightMapInfo>(UITransform_FightMapList.get(), "territory");
    if (!row) break;
    PutColonyText(row->UIText_MapName, territory.mapname());
    PutColonyText(row->UIText_TotalPoints, std::to_string(territory.totalpoint()));
    // Rank 1 is written in green and any other value, 0 included, in red. The colour travels
    // inside the text, so the label's own colour is not touched.
    const char* color = territory.rank() == 1 ? "green" : "red";
    PutColonyText(row->UIText_Rank, "<color=" + std::string(color) + ">" + std::to_string(territory.rank()) + "</color>");
    maps_.emplace_back(row);
  }
}

std::vector<UIColonyDispute_Achievement_GuildMemberInfo*> UIColonyDispute_Achievement::MemberRows() const {
  return LiveWindowRows(members_);
}
std::vector<UIColonyDispute_Achievement_FightMapInfo*> UIColonyDispute_Achievement::MapRows() const {
  return LiveWindowRows(maps_);
}

}  // namespace game
