#pragma once

#include <functional>
#include <memory>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

class SpriteFromArchive;

// The panel opened from another player's face: who the player is, and what can be asked of them.
// Every action button raises its event and then Close.
class UIBrowseOtherRoleInfo : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIBrowseOtherRoleInfo";
  using Event = std::function<void()>;

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<SpriteFromArchive> UIImage_RoleAvarta;
  engine::Handle<engine::Label> UIText_RoleName;
  engine::Handle<engine::Label> UIText_RoleLevel;
  engine::Handle<engine::Label> UIText_RoleFaction;
  engine::Handle<engine::Button> UIButton_InviteToTeam;
  engine::Handle<engine::Button> UIButton_AskToJoinTeam;
  engine::Handle<engine::Button> UIButton_OpenEquipInfo;
  engine::Handle<engine::Button> UIButton_OpenPetInfo;
  engine::Handle<engine::Button> UIButton_AddFriend;
  engine::Handle<engine::Button> UIButton_Exchange;
  engine::Handle<engine::Button> UIButton_Fight;
  engine::Handle<engine::Button> UIButton_Challenge;
  engine::Handle<engine::Button> UIButton_PrivateChat;
  engine::Handle<engine::Button> UIButton_InviteToGuild;
  engine::Handle<engine::Button> UIButton_AskToJoinGuild;

  Event Close, InviteToTeam, AskToJoinTeam, OpenEquipInfo, OpenPetInfo, AddFriend, Exchange, Fight, Challenge,
      PrivateChat, InviteToGuild, AskToJoinGuild;

  const std::shared_ptr<::game::RoleData>& RoleData() const { return _RoleData; }
  // Records of players in view change in place, so even the same record is drawn again.
  void SetRoleData(std::shared_ptr<::game::RoleData> role);

  // Also sets the team buttons from both players' teams.
  void Show();
  void Hide() { SetVisible(false); }

 protected:
  void Awake() override;

 private:
  void Redraw();
  void RefreshTeamButtons();
  std::shared_ptr<::game::RoleData> _RoleData;
};

}  // namespace game
