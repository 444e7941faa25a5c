#pragma once

#include <functional>
#include <map>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "ui/hud/HudPart.h"

namespace game {

// The buttons of the special events running: one per event that has a board to ask for.
class UISpecialEventButtons : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UISpecialEventButtons";
  // The events with a button.
  static constexpr int kSongJinEvent = 20;
  static constexpr int kFactionBattleEvent = 21;
  static constexpr int kColonyDisputeEvent = 50;

  engine::Handle<engine::Button> UIButton_SongJin_OpenRankingBoard;
  engine::Handle<engine::Button> UIButton_FactionBattle_OpenBoard;
  engine::Handle<engine::Button> UIButton_ColonyDispute_OpenBoard;

  std::function<void()> OpenSongJinRankingBoard;
  std::function<void()> OpenFactionBattleBoard;
  std::function<void()> OpenColonyDisputeBoard;

  // Each event's button on or off by event id, as the server last said.
  std::map<int, bool> ButtonStates;
  // Keeps the state and shows or hides the event's button; an event without a button changes no
  // button.
  void SetButtonState(int eventID, bool on);

  // Every event's button goes; the part itself stays.
  void HideAllButtons() {
    for (engine::Transform* child : gameObject().transform().children()) child->gameObject().SetActive(false);
  }

 protected:
  void Start() override;

 private:
  void DrawButton(int eventID, bool on);
};

}  // namespace game
