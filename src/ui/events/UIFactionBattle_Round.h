#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "net/proto/EventRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Button;
}

namespace game {

// One arena of a round: its two players.
class UIFactionBattle_Round_RoundInfo : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText_Role1;
  engine::Handle<engine::Label> UIText_Role2;

  void SetPlayers(std::string role1, std::string role2);
};

// The elimination rounds of the sect tournament, four rounds of arenas; it closes itself 10
// seconds after it starts.
class UIFactionBattle_Round : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UIFactionBattle_Round";
  static constexpr float kCloseAfterSeconds = 10;

  engine::Handle<engine::Button> UIButton_Close;
  // The arenas of each round, in arena order.
  std::vector<engine::Handle<UIFactionBattle_Round_RoundInfo>> UI_Round1;
  std::vector<engine::Handle<UIFactionBattle_Round_RoundInfo>> UI_Round2;
  std::vector<engine::Handle<UIFactionBattle_Round_RoundInfo>> UI_Round3;
  std::vector<engine::Handle<UIFactionBattle_Round_RoundInfo>> UI_Round4;

  std::function<void()> Close;
  // Set by the opener before the start.
  FACTION_PVP_RANKING_INFO Data;

  // The arena's cell of a round (both from 1); null outside the rounds.
  UIFactionBattle_Round_RoundInfo* Cell(int roundID, int arenaID) const;

 protected:
  void Start() override;

 private:
  engine::Sequence CloseLater();
};

}  // namespace game
