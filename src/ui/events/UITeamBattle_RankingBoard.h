#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/EventRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Button;
}

namespace game {

// A ranked team: rank, name, members, score, stage, battles and its last win.
class UITeamBattle_RankingBoard_TeamInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UITeamBattle_RankingBoard_TeamInfo";

  engine::Handle<engine::Label> UIText_Rank;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Members;
  engine::Handle<engine::Label> UIText_Score;
  engine::Handle<engine::Label> UIText_Stage;
  engine::Handle<engine::Label> UIText_TotalBattles;
  engine::Handle<engine::Label> UIText_LastWinTimes;

  void SetData(const TeamBattleInfo& team);
};

// The team-battle ranking with the time it was last ranked.
class UITeamBattle_RankingBoard : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UITeamBattle_RankingBoard";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_LastUpdateTime;
  engine::Handle<engine::SceneObject> UITransform_List;

  std::function<void()> Close;
  // Set by the opener before the start.
  std::vector<TeamBattleInfo> Data;

  // "HH:mm - dd/MM/yyyy" of a record's date-time (local ticks from the year 1); one outside the
  // years 1 to 9999 reads as the first moment of the year 1.
  static std::string FormatTime(std::int64_t ticks);
  // Whether a record's date-time is the earliest one: never set.
  static bool IsMinTime(std::int64_t ticks);

  std::vector<UITeamBattle_RankingBoard_TeamInfo*> Rows() const;

 protected:
  void Start() override;

 private:
  std::vector<engine::Handle<UITeamBattle_RankingBoard_TeamInfo>> rows_;
};

}  // namespace game
