/*
 * Sends the client's requests for the rankings, battle boards, captcha, map monsters and token
 * shop, each as one command with text fields. A request without arguments passes one empty field,
 * which goes out as an empty payload.
 */
#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/RBDebug.h"

namespace game {

using enum TCPGameServerCmds;

void RB_TCPHandler::SendGetTopRankingInfo() { Send(CMD_RB_TOPRANKING_INFO, {""}); }

void RB_TCPHandler::SendGetTopRankingAward(int rankType, int awardIndex) {
  // The fields are joined by a colon: 2 and 5 go out as "2:5".
  Send(CMD_RB_TOPRANKING_GETAWARD, {std::to_string(rankType), std::to_string(awardIndex)});
}

void RB_TCPHandler::SendGetDauGiaInfo() { Send(CMD_RB_DAUGIA_INFO, {""}); }

// An answer containing a colon is refused, since it would read as two fields.
void RB_TCPHandler::SendAnswerCaptcha(const std::string& answer) { Send(CMD_RB_CAPTCHA, {answer}); }

void RB_TCPHandler::SendOpenSongJinRankingBoard() {
  RBDebug::Log("ReceiveSongJinRankingInfo được gọi 1!");
  Send(CMD_RB_SONGJINBATTLE_RANKING, {""});
}

void RB_TCPHandler::SendGetFactionBattleData() { Send(CMD_RB_FACTION_PVP_RANKING_INFO, {""}); }

void RB_TCPHandler::SendBaoDanhTK() { Send(CMD_RB_GBAODANHTK, {""}); }

void RB_TCPHandler::SendGetColonyDisputeInfo() { Send(CMD_RB_GUILDWAR_RANKING, {""}); }

void RB_TCPHandler::SendUpdateLocalMapSpecialMonster() { Send(CMD_RB_UPDATE_LOCALMAP_MONSTER, {""}); }

// Unlike the other requests here, this one is sent only while the session is playing.
void RB_TCPHandler::SendOpenTokenShop() { SendPlaying(CMD_RB_OPEN_TOKENSHOP, {""}); }

}  // namespace game
