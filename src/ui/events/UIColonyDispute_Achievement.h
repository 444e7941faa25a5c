#pragma once

#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Button;
}

namespace game {

// A guild member's points in the territory war.
class UIColonyDispute_Achievement_GuildMemberInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UIColonyDispute_Achievement_GuildMemberInfo";

  engine::Handle<engine::Label> UIText_PlayerName;
  engine::Handle<engine::Label> UIText_TotalPoints;
};

// A fought territory: its map, the guild's points there and its rank, green when first.
class UIColonyDispute_Achievement_FightMapInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UIColonyDispute_Achievement_FightMapInfo";

  engine::Handle<engine::Label> UIText_MapName;
  engine::Handle<engine::Label> UIText_TotalPoints;
  engine::Handle<engine::Label> UIText_Rank;
};

// The guild territory war's achievements: the player's own totals, the members and the territories.
class UIColonyDispute_Achievement : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UIColonyDispute_Achievement";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_SelfTotalPoints;
  engine::Handle<engine::Label> UIText_SelfTotalDestroyedColumns;
  engine::Handle<engine::Label> UIText_SelfTotalKillEnemies;
  engine::Handle<engine::SceneObject> UITransform_GuildMemberList;
  engine::Handle<engine::SceneObject> UITransform_FightMapList;

  std::function<void()> Close;
  // Set by the opener before the start.
  GuildWarReport Data;

  std::vector<UIColonyDispute_Achievement_GuildMemberInfo*> MemberRows() const;
  std::vector<UIColonyDispute_Achievement_FightMapInfo*> MapRows() const;

 protected:
  void Start() override;

 private:
  std::vector<engine::Handle<UIColonyDispute_Achievement_GuildMemberInfo>> members_;
  std::vector<engine::Handle<UIColonyDispute_Achievement_FightMapInfo>> maps_;
};

}  // namespace game
