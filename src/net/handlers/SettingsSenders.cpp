#include <memory>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"

namespace game {

using enum TCPGameServerCmds;

// The stored texts go as they are, the whole payload; the holders that build them never put ':'
// in them (a ':' would be refused and logged by the session).
void RB_TCPHandler::SendSaveSystemSettings() {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    SendPlaying(CMD_RB_C2G_SAVESYSTEMSETTINGS, {leader->systemsettings()});
  }
}

void RB_TCPHandler::SendSaveAutoSettings() {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    SendPlaying(CMD_RB_C2G_SAVEAUTOSETTINGS, {leader->autosettings()});
  }
}

void RB_TCPHandler::SendAutoPathChangeMap(int toMapCode, int itemID, bool useNPC) {
  C2G_AutoPathChangeMap request;
  request.set_tomapcode(toMapCode);
  request.set_itemid(itemID);
  request.set_usenpc(useNPC);
  Send(CMD_RB_C2G_AUTOPATH_CHANGEMAP, request);
}

}  // namespace game
