#include "net/handlers/RB_TCPHandler.h"

#include <string>

#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/SkillRecords.pb.h"

namespace game {

void RB_TCPHandler::NPCClick(std::int64_t npcID) {
  if (GameInstance::Game) GameInstance::Game->SendFields(TCPGameServerCmds::CMD_RB_CLICKON_NPC, {std::to_string(npcID)});
}

void RB_TCPHandler::GrowPointClick(std::int64_t id) {
  if (GameInstance::Game) {
    GameInstance::Game->SendFields(TCPGameServerCmds::CMD_RB_C2G_GROWPOINT_CLICK, {std::to_string(id)});
  }
}

void RB_TCPHandler::ClientRevive(int selectedID) {
  if (!GameInstance::Game) return;
  C2G_ClientRevive revive;
  revive.set_selectedid(selectedID);
  GameInstance::Game->SendRecord(TCPGameServerCmds::CMD_RB_C2G_CLIENTREVIVE, revive);
}

}  // namespace game
