/*
 * Connects three event buttons to their callbacks and shows each one according to the state kept
 * for its event id. SetButtonState may come before Start: the map keeps the state and Start draws
 * from it.
 */
#include "ui/hud/UISpecialEventButtons.h"

#include "engine/SceneObject.h"

namespace game {

void UISpecialEventButtons::Start() {
  engine::Handle<UISpecialEventButtons> self(this);
  // Takes the callback as a member pointer and looks it up at click time, so the owner may assign
  // or replace it after Start.
  const auto bind = [self](const engine::Handle<engine::Button>& button, std::function<void()> UISpecialEventButtons::*event) {
    if (!button) return;
    button->onClick.Subscribe([self, event] {
      if (!self) return;
      // Runs a copy, which stays valid if the callback replaces itself.
      if (auto raise = self.get()->*event) raise();
    });
  };
  bind(UIButton_SongJin_OpenRankingBoard, &UISpecialEventButtons::OpenSongJinRankingBoard);
  bind(UIButton_FactionBattle_OpenBoard, &UISpecialEventButtons::OpenFactionBattleBoard);
  bind(UIButton_ColonyDispute_OpenBoard, &UISpecialEventButtons::OpenColonyDisputeBoard);
  // Hidden until the server says an event runs; a state that came before the start shows now.
  for (int eventID : {kSongJinEvent, kFactionBattleEvent, kColonyDisputeEvent}) {
    const auto kept = ButtonStates.find(eventID);
    // An event with no kept state counts as off.
    DrawButton(eventID, kept != ButtonStates.end() && kept->second);
  }
}

void UISpecialEventButtons::SetButtonState(int eventID, bool on) {
  ButtonStates[eventID] = on;
  DrawButton(eventID, on);
}

void UISpecialEventButtons::DrawButton(int eventID, bool on) {
  engine::Button* button = nullptr;
  switch (eventID) {
    case kSongJinEvent:
      button = UIButton_SongJin_OpenRankingBoard.get();
      break;
    case kFactionBattleEvent:
      button = UIButton_FactionBattle_OpenBoard.get();
      break;
    case kColonyDisputeEvent:
      button = UIButton_ColonyDispute_OpenBoard.get();
      break;
    default:
      return;
  }
  if (button) button->gameObject().SetActive(on);
}

}  // namespace game
