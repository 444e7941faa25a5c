#include "ui/screen/PlayZone.h"

#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/social/UIFriendBox.h"

namespace game {

// ---- the team window and HUD team list

// ---- end of the team window and HUD team list

// ---- the friends window and player browser

void PlayZone::ShowUIFriendBox() {
  ::game::UIFriendBox* box = UIFriendBox.Open();
  if (!box) return;
  box->AddFriend = [](const RoleDataMini& player) {
    if (GameInstance::Game) GameInstance::Game->SpriteAddFriend(-1, player.roleid(), player.rolename(), 0);
  };
  box->RemoveFriend = [](const FriendData& entry) {
    if (GameInstance::Game) GameInstance::Game->SpriteRemoveFriend(entry.dbid());
  };
  box->RejectFriend = [](const RoleDataMini& player) {
    if (GameInstance::Game) GameInstance::Game->SpriteRejectFriend(player.roleid());
  };
  box->BrowseFriendInfo = [](const FriendData& entry) { RB_TCPHandler::SendCheckPlayerInfo(entry.otherroleid()); };
}

// ---- end of the friends window and player browser

// ---- the guild window

// ---- end of the guild window

// ---- the family windows

// ---- end of the family windows

}  // namespace game
