/*
 * Makes the current session and gives KuaFuLoginManager two hooks that look Game up on each call,
 * so a replaced session needs no rewiring and with no session they do nothing.
 */
#include "net/GameInstance.h"

#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/login/KuaFuLoginManager.h"

namespace game {

void GameInstance::Init() {
  KuaFuLoginManager::GetSessionRoleID = []() -> std::optional<std::int32_t> {
    if (!Game || !Game->CurrentSession.roleData) return std::nullopt;
    return Game->CurrentSession.roleData->roleid();
  };
  KuaFuLoginManager::SetSessionRoleID = [](std::int32_t roleID) {
    if (Game) Game->CurrentSession.RoleID = roleID;
  };
  if (!Game) Game = std::make_shared<TCPGame>();
}

void GameInstance::Reset() { Game.reset(); }

}  // namespace game
