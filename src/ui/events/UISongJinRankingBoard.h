#pragma once

#include <functional>
#include <optional>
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

// A ranked player of a battle board: rank, name, sect in its colour, level, score, kills and
// longest kill streak; the battlefield's rows add the camp.
class UISongJinRankingBoard_PlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UISongJinRankingBoard_PlayerInfo";

  engine::Handle<engine::Label> UIText_Rank;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Faction;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Label> UIText_Score;
  engine::Handle<engine::Label> UIText_KillCount;
  engine::Handle<engine::Label> UIText_MaxKillStreak;
  engine::Handle<engine::Label> UIText_Camp;

  void SetData(const SongJinRanking& entry);
};

// The two-camp battlefield ranking; a newer record redraws it.
class UISongJinRankingBoard : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UISongJinRankingBoard";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_MyRank;
  engine::Handle<engine::Label> UIText_SongScore;
  engine::Handle<engine::Label> UIText_JinScore;
  engine::Handle<engine::SceneObject> UITransform_List;

  std::function<void()> Close;

  const std::optional<SongJinBattleRankingInfo>& Data() const { return data_; }
  void SetData(const SongJinBattleRankingInfo& info);
  std::vector<UISongJinRankingBoard_PlayerInfo*> Rows() const;

 protected:
  void Start() override;

 private:
  std::optional<SongJinBattleRankingInfo> data_;
  std::vector<engine::Handle<UISongJinRankingBoard_PlayerInfo>> rows_;
};

}  // namespace game
