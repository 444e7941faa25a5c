/*
 * Places the duels of an elimination tournament into cells that the window already has, then
 * closes itself after a fixed time. Start blanks the cells, and Cell turns each duel's round and
 * arena numbers into one of them.
 */
#include "ui/events/UIFactionBattle_Round.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "shell/RBGlobal.h"

namespace game {

void UIFactionBattle_Round_RoundInfo::SetPlayers(std::string role1, std::string role2) {
  if (UIText_Role1) UIText_Role1->SetText(std::move(role1));
  if (UIText_Role2) UIText_Role2->SetText(std::move(role2));
}

UIFactionBattle_Round_RoundInfo* UIFactionBattle_Round::Cell(int roundID, int arenaID) const {
  const std::array<const std::vector<engine::Handle<UIFactionBattle_Round_RoundInfo>>*, 4> rounds = {
      &UI_Round1, &UI_Round2, &UI_Round3, &UI_Round4};
  // Both numbers count from 1 and are checked before indexing: round 2, arena 3 gives
  // UI_Round2[2], while round 5 or arena 0 gives null. A cell inside the range can still be null
  // if its handle is empty.
  if (roundID < 1 || roundID > static_cast<int>(rounds.size())) return nullptr;
  const auto& cells = *rounds[roundID - 1];
  if (arenaID < 1 || arenaID > static_cast<int>(cells.size())) return nullptr;
  return cells[arenaID - 1].get();
}

void UIFactionBattle_Round::Start() {
  engine::Handle<UIFactionBattle_Round> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
  // Blanking comes first, so an arena without a duel in Data shows no names.
  for (const auto* round : {&UI_Round1, &UI_Round2, &UI_Round3, &UI_Round4})
    for (const auto& cell : *round)
      if (cell) cell->SetPlayers({}, {});
  // A duel whose place is outside the rounds is left out.
  for (const ELIMINATION_SCOREBOARD& duel : Data.elimination_score()) {
    if (UIFactionBattle_Round_RoundInfo* cell = Cell(duel.roundid(), duel.arenaid()))
      cell->SetPlayers(duel.player_1(), duel.player_2());
  }
  RBGlobal::AddNotification("Bảng xếp thi đấu sẽ tự đóng sau 10 giây!");
  StartSequence(CloseLater());
}

engine::Sequence UIFactionBattle_Round::CloseLater() {
  co_await engine::WaitForSeconds{kCloseAfterSeconds};
  if (auto raise = Close) raise();
}

}  // namespace game
