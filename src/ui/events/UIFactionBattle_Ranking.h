#pragma once

#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "net/proto/EventRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Button;
}

namespace game {

// A ranked player of the sect tournament: rank, name, sect in its colour, level, score, kills and
// longest kill streak.
class UIFactionBattle_Ranking_PlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UIFactionBattle_Ranking_PlayerInfo";

  engine::Handle<engine::Label> UIText_Rank;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Faction;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Label> UIText_Score;
  engine::Handle<engine::Label> UIText_KillCount;
  engine::Handle<engine::Label> UIText_MaxKillStreak;

  void SetData(const FACTION_PVP_RANKING& entry);
};

// The sect tournament ranking; it closes itself 10 seconds after it starts.
class UIFactionBattle_Ranking : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UIFactionBattle_Ranking";
  static constexpr float kCloseAfterSeconds = 10;

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_MyRank;
  engine::Handle<engine::SceneObject> UITransform_List;

  std::function<void()> Close;
  // The ranking, the player's own line last; set by the opener before the start.
  std::vector<FACTION_PVP_RANKING> Data;

  std::vector<UIFactionBattle_Ranking_PlayerInfo*> Rows() const;

 protected:
  void Start() override;

 private:
  engine::Sequence CloseLater();
  std::vector<engine::Handle<UIFactionBattle_Ranking_PlayerInfo>> rows_;
};

}  // namespace game
