/*
 * Sends the player's answers to the server's input windows, along with the gift code, GM command
 * and test texts. Item answers are copied into a record together with the tag, which is passed on
 * unchanged. The other texts are sent as fields, while the GM command is encrypted and goes out as
 * bytes.
 */
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "net/GameInstance.h"
#include "net/RBCrypto.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/DialogRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"

namespace game {

using enum TCPGameServerCmds;

// The answers go out at once; the server judges them with the tag it gave.

void RB_TCPHandler::SendInputItems(std::span<const GoodsData> items, const std::string& tag) {
  C2G_InputItems answer;
  // An empty span still sends an answer, holding the tag and no items.
  for (const GoodsData& item : items) *answer.add_items() = item;
  answer.set_tag(tag);
  Send(CMD_RB_SHOW_INPUTITEMS, answer);
}

void RB_TCPHandler::SendInputEquipAndMaterials(const GoodsData& equip, std::span<const GoodsData> materials,
                                               const std::string& tag) {
  C2G_InputEquipAndMaterials answer;
  *answer.mutable_equip() = equip;
  for (const GoodsData& item : materials) *answer.add_materials() = item;
  answer.set_tag(tag);
  Send(CMD_RB_SHOW_INPUTEQUIPANDMATERIALS, answer);
}

// The command's text is ASCII: another character would not reach the server as typed.
void RB_TCPHandler::SendInputSecondPassword(const std::string& password) {
  // Where char is signed, a byte such as 0xC3 is negative, so without the cast the comparison
  // would miss it.
  if (std::ranges::any_of(password, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    engine::Log::Warning("RB_TCPHandler.SendInputSecondPassword: not sent, the password is not ASCII");
    return;
  }
  Send(CMD_RB_INPUT_SECONDPASSWORD, {password});
}

void RB_TCPHandler::SendInputGiftCode(const std::string& code) {
  // Without a leader record there is no role id to put before the code, and nothing is sent.
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_SPR_GETSONGLIGIFT, {std::to_string(leader->roleid()), code});
  }
}

void RB_TCPHandler::SendGMCommand(const std::string& text) {
  const std::vector<std::uint8_t> bytes = RBCrypto::Encrypt(text);
  if (bytes.empty()) return;
  if (GameInstance::Game) GameInstance::Game->SendBytes(CMD_RB_GM_COMMAND, bytes);
}

void RB_TCPHandler::SendTestFromClient(const std::string& message) { Send(CMD_RB_TESTPACKET, {message}); }

}  // namespace game
