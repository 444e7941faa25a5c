/*
 * Turns the forge windows' choices into requests to the server. Enhance fills the part that most
 * equipment requests share, Socket and Seal build on it, and the public methods pick the command
 * and add what is left. Items are named by their ids alone. Everything goes out through
 * SendPlaying, so nothing is sent while the session is not in play. Most requests are protobuf
 * records; two are plain text.
 */
#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/EnhanceRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The container is a template parameter, so one helper serves the repeated id field of every
// record here. Ids are added in the order given and repeated ones are kept.
template <class Ids>
void AddIds(Ids* ids, std::span<const GoodsData> items) {
  for (const GoodsData& item : items) ids->Add(item.id());
}

EquipEnhance Enhance(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType) {
  EquipEnhance r;
  r.set_equipdbid(equip.id());
  AddIds(r.mutable_crystalstonesdbid(), stones);
  // Setting the field marks it as present, so a money type of 0 is still written, as 18 00.
  r.set_moneytype(moneyType);
  return r;
}

// Leaves the item id unset: SendEquipEnhanOKham1 and SendEquipEnhanOKham2 add it, while
// SendEquipEnhanOKham sends the record without one.
EquipEnhance Socket(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType, std::string_view probs,
                    int oKham) {
  EquipEnhance r = Enhance(equip, stones, moneyType);
  r.set_probs(std::string(probs));
  r.set_okham(oKham);
  return r;
}

// Index 0 goes to khoao1, so each index is one below its field's number. All six are set even when
// 0, and with only the first, third and sixth at 1 the record still carries six values.
EquipEnhance Seal(const GoodsData& seal, std::span<const GoodsData> stones, int moneyType, const int (&khoaO)[6]) {
  EquipEnhance r = Enhance(seal, stones, moneyType);
  r.set_khoao1(khoaO[0]);
  r.set_khoao2(khoaO[1]);
  r.set_khoao3(khoaO[2]);
  r.set_khoao4(khoaO[3]);
  r.set_khoao5(khoaO[4]);
  r.set_khoao6(khoaO[5]);
  return r;
}

}  // namespace

void RB_TCPHandler::SendEquipEnhance(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType) {
  SendPlaying(CMD_RB_EQUIP_ENHANCE, Enhance(equip, stones, moneyType));
}

// Uses the same command as SendEquipEnhanOKham1, but with the shared part only: no probs, no
// socket and no gem.
void RB_TCPHandler::SendEquipEnhanceKham(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType) {
  SendPlaying(CMD_RB_EQUIP_KHAM, Enhance(equip, stones, moneyType));
}

void RB_TCPHandler::SendEquipEnhanceTA(const GoodsData& seal, std::span<const GoodsData> stones, int moneyType,
                                       int khoaO1, int khoaO2, int khoaO3, int khoaO4, int khoaO5, int khoaO6) {
  SendPlaying(CMD_RB_EQUIP_TAYAN, Seal(seal, stones, moneyType, {khoaO1, khoaO2, khoaO3, khoaO4, khoaO5, khoaO6}));
}

// Builds the same record as SendEquipEnhanceTA; only the command differs, and one handler takes
// both replies.
void RB_TCPHandler::SendEquipEnhanceTA1(const GoodsData& seal, std::span<const GoodsData> stones, int moneyType,
                                        int khoaO1, int khoaO2, int khoaO3, int khoaO4, int khoaO5, int khoaO6) {
  SendPlaying(CMD_RB_EQUIP_TAYAN1, Seal(seal, stones, moneyType, {khoaO1, khoaO2, khoaO3, khoaO4, khoaO5, khoaO6}));
}

void RB_TCPHandler::SendEquipEnhanceTADY(const GoodsData& seal, std::span<const GoodsData> stones, int moneyType,
                                         std::string_view probs) {
  // Carries the text on top of the shared part, but none of the six locks.
  EquipEnhance r = Enhance(seal, stones, moneyType);
  r.set_probs(std::string(probs));
  SendPlaying(CMD_RB_EQUIP_TAYANDY, r);
}

// Names no item: the text is a fixed "0".
void RB_TCPHandler::SendEquipEnhanceTALoad() { SendPlaying(CMD_RB_EQUIP_TAYANLOAD, {"0"}); }

void RB_TCPHandler::SendEquipEnhanOKham(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType,
                                        std::string_view probs, int oKham) {
  SendPlaying(CMD_RB_EQUIP_DUCLO, Socket(equip, stones, moneyType, probs, oKham));
}

// Takes the gem as an item and sends its id, where SendEquipEnhanOKham2 is handed the id itself.
void RB_TCPHandler::SendEquipEnhanOKham1(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType,
                                         std::string_view probs, int oKham, const GoodsData& gem) {
  EquipEnhance r = Socket(equip, stones, moneyType, probs, oKham);
  r.set_idvatp(gem.id());
  SendPlaying(CMD_RB_EQUIP_KHAM, r);
}

void RB_TCPHandler::SendEquipEnhanOKham2(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType,
                                         std::string_view probs, int oKham, int idVatP) {
  EquipEnhance r = Socket(equip, stones, moneyType, probs, oKham);
  r.set_idvatp(idVatP);
  SendPlaying(CMD_RB_EQUIP_GOKHAM, r);
}

// Has a record of its own, in which the last number is a type and not a money type.
void RB_TCPHandler::SendSignetEnhance(const GoodsData& signet, std::span<const GoodsData> stones, int type) {
  SignetEnhance r;
  r.set_signetdbid(signet.id());
  AddIds(r.mutable_fsdbid(), stones);
  r.set_type(type);
  SendPlaying(CMD_RB_SIGNET_ENHANCE, r);
}

void RB_TCPHandler::SendComposeCrystalStones(std::span<const GoodsData> stones, int moneyType) {
  CrystalStoneCompose r;
  AddIds(r.mutable_crystalstonesdbid(), stones);
  r.set_moneytype(moneyType);
  SendPlaying(CMD_RB_COMPOSE_CRYSTALSTONES, r);
}

// The money type is passed on unchanged, negative values included: the -2 that a window gives for
// a crystal stone takes ten bytes on the wire.
void RB_TCPHandler::SendSplitCrystalStones(const GoodsData& equip, int moneyType) {
  CrystalStoneSplit r;
  r.set_equipdbid(equip.id());
  r.set_moneytype(moneyType);
  SendPlaying(CMD_RB_SPLIT_CRYSTALSTONES, r);
}

void RB_TCPHandler::SendEquipRefine(const GoodsData& equip, const GoodsData& recipe, std::span<const GoodsData> stones,
                                    int productGoodsID) {
  G2C_EquipRefine r;
  r.set_equipdbid(equip.id());
  r.set_recipedbid(recipe.id());
  AddIds(r.mutable_crystalstonedbids(), stones);
  r.set_productgoodsid(productGoodsID);
  SendPlaying(CMD_RB_CLIENT_DO_REFINE, r);
}

// Shares its record with SendEquipRefine but fills four equipment ids. The recipe parameter has no
// name because it is not sent; the field stays absent, not 0.
void RB_TCPHandler::SendEquipRefineStone(const GoodsData& equip, const GoodsData& equip1, const GoodsData& equip2,
                                         const GoodsData& equip3, const GoodsData&, std::span<const GoodsData> stones,
                                         int productGoodsID) {
  G2C_EquipRefine r;
  r.set_equipdbid(equip.id());
  r.set_equipdbid1(equip1.id());
  r.set_equipdbid2(equip2.id());
  r.set_equipdbid3(equip3.id());
  AddIds(r.mutable_crystalstonedbids(), stones);
  r.set_productgoodsid(productGoodsID);
  SendPlaying(CMD_RB_CLIENT_DO_REFINESTONE, r);
}

// Text, not a record: item 5 is sent as "5".
void RB_TCPHandler::SendEquipRefineIntoFS(const GoodsData& equip) {
  SendPlaying(CMD_RB_C2G_SPLIT_EQUIP_INTO_FS, {std::to_string(equip.id())});
}

}  // namespace game
