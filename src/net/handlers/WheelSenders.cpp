/*
 * Sends the player's requests for the seashell wheel, the lucky wheel, the treasure hall and the
 * prayer. Nearly all of these methods hand a command and its values to Send; SendOpenLuckyCircle
 * builds its packet itself and logs each step. They return nothing to the caller, and the server's
 * replies come in under the same commands.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "net/GameInstance.h"
#include "net/TCPClient.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/TCPOutPacket.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/RBDebug.h"

namespace game {

using enum TCPGameServerCmds;

// Each wheel's requests share its command; the first value is the operation.

void RB_TCPHandler::SendOpenSeashellCircle() { Send(CMD_RB_SEASHELL_CIRCLE, {"0", "-1"}); }

// The bet is the second value. The other seashell requests put -1 there, so the command has two
// values whatever the operation.
void RB_TCPHandler::SendStartSeashellCircleTurn(int bet) { Send(CMD_RB_SEASHELL_CIRCLE, {"1", std::to_string(bet)}); }

void RB_TCPHandler::SendGetSeashellCircleAward() { Send(CMD_RB_SEASHELL_CIRCLE, {"2", "-1"}); }

void RB_TCPHandler::SendExchangeSeashellCircleSeashell() { Send(CMD_RB_SEASHELL_CIRCLE, {"3", "-1"}); }

void RB_TCPHandler::SendOpenLuckyCircle() {
  const std::string text = "0";
  RBDebug::Log("[DEBUG] SendOpenLuckyCircle được gọi!");
  RBDebug::Log("[DEBUG] strCmd = " + text);
  std::string hex;
  // Two upper-case hex digits per byte, with dashes between them. The unsigned type keeps bytes
  // above 127 from turning negative.
  for (unsigned char c : text) hex += fmt::format("{}{:02X}", hex.empty() ? "" : "-", c);
  RBDebug::Log("[DEBUG] bytes = " + hex);
  RBDebug::Log("[DEBUG] CMD = {0}", CmdId(CMD_RB_LUCKYCIRCLE));
  TCPGame* game = GameInstance::Game.get();
  std::shared_ptr<TCPOutPacket> packet;
  if (game) {
    packet = TCPOutPacket::MakeTCPOutPacket(game->GameClient().OutPacketPool(), text,
                                            static_cast<std::int16_t>(CMD_RB_LUCKYCIRCLE));
  }
  // This also catches a missing game, as packet is then still null, so game is valid where
  // SendPacket is reached.
  if (!packet || !packet->HasBytes()) {
    RBDebug::Log("[DEBUG] packet = null => lỗi tạo TCPOutPacket");
    return;
  }
  // A refused packet is logged and not tried again.
  const bool sent = game->SendPacket(packet);
  RBDebug::Log("[DEBUG] SendData result = {0}", sent ? "True" : "False");
}

void RB_TCPHandler::SendStartLuckyCircleTurn(int paymentMethod) {
  Send(CMD_RB_LUCKYCIRCLE, {"1", std::to_string(paymentMethod)});
}

void RB_TCPHandler::SendGetLuckyCircleAward() { Send(CMD_RB_LUCKYCIRCLE, {"2"}); }

// Request numbers differ from the reply operations of the same command: request 2 exchanges the
// award for coins, while reply 2 is a redraw.
void RB_TCPHandler::SendYouLongGetRandomAwardFromList() { Send(CMD_RB_YOULONG, {"0"}); }

void RB_TCPHandler::SendYouLongGetAward() { Send(CMD_RB_YOULONG, {"1"}); }

void RB_TCPHandler::SendYouLongExchangeCoin() { Send(CMD_RB_YOULONG, {"2"}); }

void RB_TCPHandler::SendYouLongTryAgain() { Send(CMD_RB_YOULONG, {"3"}); }

void RB_TCPHandler::SendYouLongNextRound() { Send(CMD_RB_YOULONG, {"4"}); }

void RB_TCPHandler::SendYouLongExit() { Send(CMD_RB_YOULONG, {"-1"}); }

void RB_TCPHandler::SendOpenPlayerPray() { Send(CMD_RB_G2C_PLAYERPRAY, {"0"}); }

void RB_TCPHandler::SendStartTurnPlayerPray() { Send(CMD_RB_G2C_PLAYERPRAY, {"1"}); }

// Here too the numbers differ by direction: request 2 claims the award, reply 2 resets the window.
void RB_TCPHandler::SendGetPlayerPrayAward() { Send(CMD_RB_G2C_PLAYERPRAY, {"2"}); }

}  // namespace game
