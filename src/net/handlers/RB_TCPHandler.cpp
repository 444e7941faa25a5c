/*
 * Sends small requests to the server as text fields or as a protobuf record. Send needs only a
 * game object and silently does nothing without one, while SendPlaying also requires that the
 * player is in the game world.
 */
#include "net/handlers/RB_TCPHandler.h"

#include <string>
#include <vector>

#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/GData.h"

namespace game {

using enum TCPGameServerCmds;

void RB_TCPHandler::Send(TCPGameServerCmds cmd, const std::vector<std::string>& fields) {
  if (GameInstance::Game) GameInstance::Game->SendFields(cmd, fields);
}

void RB_TCPHandler::Send(TCPGameServerCmds cmd, const google::protobuf::Message& record) {
  if (GameInstance::Game) GameInstance::Game->SendRecord(cmd, record);
}

// Playing already means a session.
void RB_TCPHandler::SendPlaying(TCPGameServerCmds cmd, const std::vector<std::string>& fields) {
  if (GData::PlayGame()) Send(cmd, fields);
}

// The same rule for records: the playing test comes first, then Send makes its own test for the
// game object.
void RB_TCPHandler::SendPlaying(TCPGameServerCmds cmd, const google::protobuf::Message& record) {
  if (GData::PlayGame()) Send(cmd, record);
}

// The dialog the click opens only shows while playing.
void RB_TCPHandler::NPCClick(std::int64_t npcID) { SendPlaying(CMD_RB_CLICKON_NPC, {std::to_string(npcID)}); }

void RB_TCPHandler::GrowPointClick(std::int64_t id) { SendPlaying(CMD_RB_C2G_GROWPOINT_CLICK, {std::to_string(id)}); }

// Goes through Send, so unlike the two clicks above it is not held back by the playing test.
void RB_TCPHandler::ClientRevive(int selectedID) {
  C2G_ClientRevive revive;
  revive.set_selectedid(selectedID);
  Send(CMD_RB_C2G_CLIENTREVIVE, revive);
}

}  // namespace game
