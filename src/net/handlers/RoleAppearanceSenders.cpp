#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "net/DataHelper.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The main quick bar holds ten skill ids joined by "|".
constexpr std::size_t kMainQuickBarKeys = 10;

// The first skill of the leader's main quick bar; -1 when the bar is not ten items or its first
// does not read.
int FirstMainQuickBarKey() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || role->mainquickbarkeys().empty()) return -1;
  std::vector<std::string> keys = DataHelper::SplitFields(role->mainquickbarkeys(), '|');
  if (keys.size() != kMainQuickBarKeys) return -1;
  return DataHelper::ParseInteger<int>(keys[0]).value_or(-1);
}

}  // namespace

// The role id is the session's own, so the playing test (which means a session) comes first.
void RB_TCPHandler::SendGetRoleAttributes() {
  if (!GData::PlayGame()) return;
  Send(CMD_RB_ROLE_ATRIBUTES,
       {std::to_string(GameInstance::Game->CurrentSession.RoleID), std::to_string(FirstMainQuickBarKey())});
}

void RB_TCPHandler::SendRoleAvartaChanged(int avartaID) { Send(CMD_RB_CHANGE_AVARTA, {std::to_string(avartaID)}); }

// The command alone names the piece; the text is always "0".
void RB_TCPHandler::SendRoleHideGarment() { Send(CMD_RB_HIE_GARMENT, {"0"}); }
void RB_TCPHandler::SendRoleHideOuthat() { Send(CMD_RB_HIE_OUTHAT, {"0"}); }
void RB_TCPHandler::SendRoleHideWind() { Send(CMD_RB_HIE_WIND, {"0"}); }
void RB_TCPHandler::SendRoleHide() { Send(CMD_RB_HIE, {"0"}); }
void RB_TCPHandler::SendRoleHideGarment1() { Send(CMD_RB_HIE_GARMENT1, {"0"}); }
void RB_TCPHandler::SendRoleHideOuthat1() { Send(CMD_RB_HIE_OUTHAT1, {"0"}); }
void RB_TCPHandler::SendRoleHideWind1() { Send(CMD_RB_HIE_WIND1, {"0"}); }
void RB_TCPHandler::SendRoleHideTrangSuc() { Send(CMD_RB_HIE_TRANGSUC, {"0"}); }
void RB_TCPHandler::SendRoleHideTrangSuc1() { Send(CMD_RB_HIE_TRANGSUC1, {"0"}); }

}  // namespace game
