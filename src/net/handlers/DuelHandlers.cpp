/*
 * Handles the server's messages about duels, free fights and the revive frame. A duel runs from
 * the challenge box through a begin message, which stores the partner in RBGlobal, to a stop
 * message, which clears it and plays the result. Free fights are kept apart as a collection of
 * role ids, so several can run at once. The duel and free fight handlers read their fields before
 * testing PlayGame, so a bad number is noticed whether or not the game is playing.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBAutoFightManager.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The duel and the free fight wait for the game; the revive frame does not.

void ReceiveAskChallenge(PlayZone&, const FieldView& fields) {
  // The buttons are pressed after this handler has returned, so the lambdas hold their own copy of
  // the id and nothing that belongs to the message.
  const int inviterID = fields.Number(0);
  const std::string& inviter = fields.Text(1);
  if (!GData::PlayGame()) return;
  // Each box answers its own inviter, however many challenges arrive before it is answered.
  RBGlobal::ShowMessageBox(
      "Mời thách đấu",
      fmt::format("Người chơi <color=#66daf4>[{0}]</color> muốn tỷ thí với bạn, đồng ý không?", inviter),
      [inviterID] { RB_TCPHandler::SendAgreeChallenge(inviterID); },
      [inviterID] { RB_TCPHandler::SendRefuseChallenge(inviterID); });
}

void ReceiveBeginChallenge(PlayZone&, const FieldView& fields) {
  const int partnerID = fields.Number(0);
  const std::string& partner = fields.Text(1);
  if (!GData::PlayGame()) return;
  RBGlobal::AddNotification(
      fmt::format("<color=red>Bắt đầu tỷ thí với <color=yellow>{0}</color>!</color>", partner));
  // Holds one partner at a time: another begin message replaces it, and -1 means no duel.
  RBGlobal::ChallengePartnerID = partnerID;
}

void RecieveStopChallenge(PlayZone&, const FieldView& fields) {
  const int winnerID = fields.Number(0);
  const int partnerID = fields.Number(1);
  const std::string& partner = fields.Text(2);
  if (!GData::PlayGame()) return;
  RBGlobal::AddNotification(
      fmt::format("<color=red>Kết thúc tỷ thí với <color=yellow>{0}</color>!</color>", partner));
  RBGlobal::ChallengePartnerID = -1;
  // With no winner the duel still ends, with its notification and the partner cleared, but no
  // effect is played.
  if (winnerID == -1) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  // Anyone but the leader winning counts as the leader's loss. If the leader is 10 and the partner
  // 20, winner 10 gives the leader true and the partner false, and winner 20 the reverse. Without
  // a role record the leader is taken to have lost.
  const bool leaderWon = role && winnerID == role->roleid();
  if (std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr) {
    RBGlobal::PlayChallengeEffect(*leader, leaderWon);
  }
  // The partner may no longer be in the scene; each effect is played only for a sprite that is
  // found.
  if (std::shared_ptr<GSprite> other = RBGlobal::FindSpriteByID(partnerID)) {
    RBGlobal::PlayChallengeEffect(*other, !leaderWon);
  }
}

void ReceiveBeginActiveFight(PlayZone&, const FieldView& fields) {
  // Read as 64 bits, unlike the ids of a duel. The stop message must read it the same way to erase
  // the entry made here.
  const auto roleID = fields.Number<std::int64_t>(0);
  if (!GData::PlayGame()) return;
  RBGlobal::ActiveFightWith.insert(roleID);
}

void RecieveStopActiveFight(PlayZone&, const FieldView& fields) {
  const auto roleID = fields.Number<std::int64_t>(0);
  if (!GData::PlayGame()) return;
  RBGlobal::ActiveFightWith.erase(roleID);
}

// Decoded before anything stops: a record that does not decode leaves automatic play running.
void ReceiveShowReviveFrame(PlayZone& zone, G2C_ShowReviveFrame& frame) {
  // Fighting, questing and path finding are all stopped before the frame appears, so none of them
  // keeps steering the leader behind it. The quest and path managers are used without a null check
  // and must exist by then.
  RBAutoFightManager::StopAutoFight();
  AutoQuest::Instance()->StopAutoQuest();
  AutoPathManager::Instance()->StopAutoPath();
  zone.HideTextAutoFindPath();
  zone.ShowReviveFrame(frame.message(), frame.allowreviveatpos());
}

}  // namespace

// The cases of the duel, the free fight and the revive frame.
void RegisterDuelHandlers(CommandRegistry& registry) {
  // The counts match what each handler reads, so a message with a missing or surplus field is
  // refused before its handler runs.
  registry.OnFields(CMD_RB_ASK_CHALLENGE, FieldRule::Exactly(2), ReceiveAskChallenge);
  registry.OnFields(CMD_RB_G2C_START_CHALLENGE, FieldRule::Exactly(2), ReceiveBeginChallenge);
  registry.OnFields(CMD_RB_G2C_STOP_CHALLENGE, FieldRule::Exactly(3), RecieveStopChallenge);
  registry.OnFields(CMD_RB_G2C_START_ACTIVEFIGHT, FieldRule::Exactly(1), ReceiveBeginActiveFight);
  registry.OnFields(CMD_RB_G2C_STOP_ACTIVEFIGHT, FieldRule::Exactly(1), RecieveStopActiveFight);
  registry.OnRecord<G2C_ShowReviveFrame>(CMD_RB_G2C_SHOWREVIVEFRAME, ReceiveShowReviveFrame);
}

}  // namespace game
