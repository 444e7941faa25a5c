// The session's request senders: one packet each, from the current connection's pool.

#include <climits>

#include <fmt/format.h>

#include "engine/Log.h"
#include "net/DataHelper.h"
#include "net/MyDateTime.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/MainGame.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/objects/GSprite.h"

namespace game {

using enum TCPGameServerCmds;

namespace {

// Takes a 64-bit value so that int and int64 arguments share one conversion. Negative values keep
// their sign: INT_MIN becomes "-2147483648".
std::string Str(std::int64_t v) { return std::to_string(v); }

}  // namespace

// Reads the flag through GData, not from this object's own session, so the guard follows whichever
// session is current there.
bool TCPGame::Playing() const { return GData::PlayGame(); }

// Joins the values with ':' into one text payload, so {"u7", "3"} travels as "u7:3". A value that
// itself holds ':' would shift every field after it; the whole packet is then dropped with a
// warning. The caller gets no result either way.
void TCPGame::SendFields(TCPGameServerCmds cmd, const std::vector<std::string>& fields) {
  std::optional<std::string> text = DataHelper::JoinFields(fields);
  if (!text) {
    // The values are not logged: some are tokens.
    engine::Log::Warning(fmt::format("TCPGame: command {0} not sent: a value holds ':'", CmdId(cmd)));
    return;
  }
  // Identifiers above 32767 turn negative in the 16-bit field: 40000 is stored as -25536. The bits
  // are unchanged, so reading the field as unsigned gives 40000 back.
  SendPacket(TCPOutPacket::MakeTCPOutPacket(tcpClient->OutPacketPool(), *text, static_cast<std::int16_t>(cmd)));
}

// Counterpart of SendFields for protobuf payloads. The record is serialised whole, and the byte
// count is passed along because a binary payload has no separator or terminator.
void TCPGame::SendRecord(TCPGameServerCmds cmd, const google::protobuf::Message& record) {
  std::vector<std::uint8_t> bytes = DataHelper::ObjectToBytes(record);
  SendPacket(TCPOutPacket::MakeTCPOutPacket(tcpClient->OutPacketPool(), bytes, 0, static_cast<int>(bytes.size()),
                                            static_cast<std::int16_t>(cmd)));
}

// For a payload that is already encoded: the bytes go out unchanged, without the ':' check of
// SendFields. The Playing() test, where one is needed, is left to the caller.
void TCPGame::SendBytes(TCPGameServerCmds cmd, std::span<const std::uint8_t> bytes) {
  SendPacket(TCPOutPacket::MakeTCPOutPacket(tcpClient->OutPacketPool(), bytes, 0, static_cast<int>(bytes.size()),
                                            static_cast<std::int16_t>(cmd)));
}

// Makes two packets, the role request and then the version report, so zone 3 for user "u7" gives
// "u7:3" followed by the SendVersion text. It is not guarded by Playing(), because roles are asked
// for after login and before play.
void TCPGame::GetRoleList(int zoneID) {
  SendFields(CMD_ROLE_LIST, {CurrentSession.UserID, Str(zoneID)});
  SendVersion();
}

void TCPGame::SendVersion() {
  std::string resourceVersion;
  // GameInfo is null until a version file has been read. The report still goes out then, with its
  // fourth field empty, so the number of fields stays the same.
  if (MainGame::GameInfo) {
    resourceVersion = MainGame::GameInfo->ResourceVersion;
  } else if (!missingVersionLogged_) {  // sent with every role list and clock request: said once
    missingVersionLogged_ = true;
    engine::Log::Warning("TCPGame.SendVersion: no version file was read; the resource version is sent empty");
  }
  SendFields(CMD_SPR_PUSH_VERSION, {Str(CurrentSession.RoleID), "-1", Str(ClientVersionCode()), resourceVersion});
}

// The field order is the protocol: account, user name, sex, faction, role name, server, village,
// as in "u7:tên:1:2:Kiếm:4:5". The name is free text, so a role called "a:b" is not sent at all
// and leaves only the log line from SendFields.
void TCPGame::CreateRole(int sex, int factionID, const std::string& name, int serverID, int villageID) {
  SendFields(CMD_CREATE_ROLE, {CurrentSession.UserID, CurrentSession.UserName, Str(sex), Str(factionID), name,
                               Str(serverID), Str(villageID)});
}

void TCPGame::GetNewbieVillages() {
  SendFields(CMD_RB_GET_NEWBIE_VILLAGES, {CurrentSession.UserID, CurrentSession.UserName});
}

// The session's role id must be set before this call, since it is the second field. The device
// texts are subject to the ':' rule as well: one colon in either stops the packet.
void TCPGame::InitPlayGame() {
  SendFields(CMD_INIT_GAME, {CurrentSession.UserID, Str(CurrentSession.RoleID), RBGlobal::GetDeviceInfo(),
                             RBGlobal::GetDeviceModel()});
}

// The tick count is read while the packet is built, so it dates the request itself. The version
// report follows as a second packet.
void TCPGame::TimeSynchronization() {
  SendFields(CMD_SYNC_TIME, {Str(CurrentSession.RoleID), Str(MyDateTime::NowTicks())});
  SendVersion();
}

// Same payload as TimeSynchronization under a different command, and without the version report
// after it.
void TCPGame::TimeSynchronizationByClient() {
  SendFields(CMD_SYNC_TIME_BY_CLIENT, {Str(CurrentSession.RoleID), Str(MyDateTime::NowTicks())});
}

// Not guarded by Playing(): the request goes out while the flag is still false.
void TCPGame::StartPlayGame() { SendFields(CMD_PLAY_GAME, {Str(CurrentSession.RoleID)}); }

// Record members whose value is 0 are left unset, as the codecs leave them.
void TCPGame::RBLeaderMoveTo(Point fromPos, Point toPos, const std::string& pathString) {
  // Outside play nothing is built or sent, and the caller is not told.
  if (!Playing()) return;
  SpriteMoveData r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (fromPos.X) r.set_fromx(fromPos.X);
  if (fromPos.Y) r.set_fromy(fromPos.Y);
  if (toPos.X) r.set_tox(toPos.X);
  if (toPos.Y) r.set_toy(toPos.Y);
  // Assigned without a test for emptiness, unlike the numbers above. A move from {10, 20} to {30,
  // 0} along "p" therefore carries fromx, fromy, tox and the path, but no toy.
  r.set_pathstring(pathString);
  SendRecord(CMD_SPR_MOVE, r);
}

// Reports where the leader stands at the moment of the call, so call it after the sprite has been
// updated. Without play, global data or a leader it returns silently.
void TCPGame::SpriteStopMove() {
  if (!Playing()) return;
  // The shared pointer keeps the sprite alive while its values are read below.
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (!leader) return;
  ::game::SpriteStopMove r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (leader->PosX()) r.set_posx(leader->PosX());
  if (leader->PosY()) r.set_posy(leader->PosY());
  // The time is read once into a local, so the value tested for 0 is the value sent.
  if (std::int64_t now = RBGlobal::GetServerTime()) r.set_stoptick(now);
  if (leader->MoveSpeed()) r.set_movespeed(leader->MoveSpeed());
  // Sent as the enum's number. The direction whose number is 0 is left out, like any other 0.
  if (int facing = static_cast<int>(leader->Direction())) r.set_direction(facing);
  SendRecord(CMD_SPR_STOPMOVE, r);
}

// Unlike SpriteStopMove this has no Playing() test; a leader is enough for it to send.
void TCPGame::SpritePosition() {
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (!leader) return;
  SpritePositionData r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  // The role record may be absent while a leader exists. Only the map code is missing from the
  // packet then.
  if (auto role = GData::RoleData(); role && role->mapcode()) r.set_mapcode(role->mapcode());
  if (leader->PosX()) r.set_posx(leader->PosX());
  if (leader->PosY()) r.set_posy(leader->PosY());
  // Adds the key of each entry in OtherRoles, with no distance test, in the map's own order.
  // Global::Data cannot be null here, because the leader was found through it.
  for (const auto& [id, other] : Global::Data->OtherRoles) r.add_nearbyplayers(id);
  SendRecord(CMD_SPR_POSITION, r);
}

void TCPGame::SpriteCheck(std::int64_t processSubTicks, std::int64_t dateTimeSubTicks) {
  if (!Playing()) return;
  SendFields(CMD_SPR_CHECK, {Str(processSubTicks), Str(dateTimeSubTicks)});
}

// A teleport id of 0 is left out, so the arguments (0, 5, 100, 200) send only the role id, the map
// code and the position.
void TCPGame::SpriteMapConversion(int teleportID, int toMapCode, int toMapX, int toMapY) {
  if (!Playing()) return;
  SCMapChange r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (teleportID) r.set_teleportid(teleportID);
  if (toMapCode) r.set_mapcode(toMapCode);
  if (toMapX) r.set_posx(toMapX);
  if (toMapY) r.set_posy(toMapY);
  SendRecord(CMD_SPR_MAPCHANGE, r);
}

void TCPGame::SpriteEnterMap() { SendFields(CMD_SPR_ENTERMAP, {""}); }

void TCPGame::SpriteBuyGoods(int shopItemID, int goodsNum, int shopID, int couponID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_NPC_BUY, {Str(CurrentSession.RoleID), Str(shopItemID), Str(goodsNum), Str(shopID), Str(couponID)});
}

void TCPGame::SpriteBuyOutGoods(int goodsDbId) {
  if (!Playing()) return;
  SendFields(CMD_SPR_NPC_SALEOUT, {Str(CurrentSession.RoleID), Str(goodsDbId)});
}

// Points that are 0 are left out: (1, 0, 3, 0) sends strength 1 and dexterity 3. Four zeros still
// send a record, with the role id alone.
void TCPGame::SpriteRecommendPoint(std::int64_t nStrengthPoint, std::int64_t nIntelligencePoint,
                                   std::int64_t nDexterityPoint, std::int64_t nConstitutionPoint) {
  if (!Playing()) return;
  CSPropAddPoint r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (nStrengthPoint) r.set_strength(nStrengthPoint);
  if (nIntelligencePoint) r.set_intelligence(nIntelligencePoint);
  if (nDexterityPoint) r.set_dexterity(nDexterityPoint);
  if (nConstitutionPoint) r.set_constitution(nConstitutionPoint);
  SendRecord(CMD_SPR_EXECUTERECOMMENDPROPADDPOINT, r);
}

// Nine values told apart only by position, so the order must stay: "12345:1:2:3:4:5:6:7:a_b".
// extraParams is one field and may use separators of its own, but not ':'.
void TCPGame::SpriteModGoods(int modType, int id, int goodsID, int isusing, int site, int gcount, int bagIndex,
                             const std::string& extraParams) {
  if (!Playing()) return;
  SendFields(CMD_SPR_MOD_GOODS, {Str(CurrentSession.RoleID), Str(modType), Str(id), Str(goodsID), Str(isusing),
                                 Str(site), Str(gcount), Str(bagIndex), extraParams});
}

void TCPGame::SpriteGetFriends() {
  if (!Playing()) return;
  SendFields(CMD_SPR_GETFRIENDS, {Str(CurrentSession.RoleID)});
}

// The session's role id is not part of this payload; roleID is the caller's argument.
void TCPGame::SpriteAddFriend(int dbID, int roleID, const std::string& otherName, int friendType) {
  if (!Playing()) return;
  SendFields(CMD_SPR_ADDFRIEND, {Str(dbID), Str(roleID), otherName, Str(friendType)});
}

// The order differs from most senders here: the entry's id comes first and the session's role id
// second, as in "8:12345".
void TCPGame::SpriteRemoveFriend(int dbID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_REMOVEFRIEND, {Str(dbID), Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteRejectFriend(int roleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_REJECTFRIEND, {Str(roleID)});
}

void TCPGame::SpriteAskFriend(int roleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_ASKFRIEND, {Str(roleID)});
}

void TCPGame::SpriteGetThing(int autoID, int GoodsID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GETTHING, {Str(CurrentSession.RoleID), Str(autoID), Str(GoodsID)});
}

void TCPGame::SpriteUpdatePKMode(int pkMode) {
  if (!Playing()) return;
  SendFields(CMD_SPR_CHGPKMODE, {Str(CurrentSession.RoleID), Str(pkMode)});
}

void TCPGame::SpriteAbandonTask(int dbID, int taskID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_ABANDONTASK, {Str(CurrentSession.RoleID), Str(dbID), Str(taskID)});
}

bool TCPGame::SpriteSendChat(const std::string& fromRoleName, const std::string& toRoleName,
                             const std::string& content, int channel) {
  return SpriteSendChat(fromRoleName, toRoleName, content, channel, {}, {});
}

bool TCPGame::SpriteSendChat(const std::string& fromRoleName, const std::string& toRoleName,
                             const std::string& content, int channel, const std::vector<GoodsData>& items) {
  return SpriteSendChat(fromRoleName, toRoleName, content, channel, items, {});
}

// The two shorter overloads end here with empty lists. False means the session is not playing and
// nothing was sent. True means the record was handed on, not that it arrived, since SendRecord
// reports nothing back.
bool TCPGame::SpriteSendChat(const std::string& fromRoleName, const std::string& toRoleName,
                             const std::string& content, int channel, const std::vector<GoodsData>& items,
                             const std::vector<PetData>& pets) {
  if (!Playing()) return false;
  SpriteChat r;
  if (CurrentSession.RoleID) r.set_fromroleid(CurrentSession.RoleID);
  r.set_fromrolename(fromRoleName);
  r.set_torolename(toRoleName);
  r.set_content(content);
  if (channel) r.set_channel(channel);
  // Each item is copied into the record, and an element with no member set still takes its place
  // in the list.
  for (const auto& item : items) *r.add_items() = item;
  for (const auto& pet : pets) *r.add_pets() = pet;
  SendRecord(CMD_SPR_CHAT, r);
  return true;
}

// The ids keep the caller's order, and an id of 0 in the list is kept, unlike a scalar member. An
// empty list still sends a record.
void TCPGame::SpriteUseGoods(const std::vector<int>& itemDbIDs) {
  if (!Playing()) return;
  CS_SprUseGoods r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  for (int id : itemDbIDs) r.add_dbids(id);
  SendRecord(CMD_SPR_USEGOODS, r);
}

void TCPGame::SpriteGoodsExchange(int otherRoleID, int exchangeType, int exchangeID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GOODSEXCHANGE, {Str(CurrentSession.RoleID), Str(otherRoleID), Str(exchangeType), Str(exchangeID)});
}

// value is 64 bits wide and must stay so: 4294967296 would not survive a pass through int.
void TCPGame::SpriteGoodsInstall(int operation, std::int64_t value, const std::string& text) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GOODSSTALL, {Str(CurrentSession.RoleID), Str(operation), Str(value), text});
}

void TCPGame::SpriteLoadAlready(int ohterRoleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_LOADALREADY, {Str(CurrentSession.RoleID), Str(ohterRoleID)});
}

void TCPGame::SpriteSortBag() {
  if (!Playing()) return;
  SendFields(CMD_SPR_RESETBAG, {Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteSortPortableBag() {
  if (!Playing()) return;
  SendFields(CMD_SPR_RESETPORTABLEBAG, {Str(CurrentSession.RoleID)});
}

// Has no Playing() test, so the heartbeat also goes out before play. The token is the one an
// accepted login stored; while it is 0 it is left unset.
void TCPGame::SpriteHeart() {
  SCClientHeart r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (CurrentSession.RoleRandToken) r.set_randtoken(CurrentSession.RoleRandToken);
  // Ticks stays 0, so unset; the local date-time in 100-nanosecond ticks.
  r.set_clientticks(RBGlobal::GetCurrentTimeMilis() * 10000);
  SendRecord(CMD_SPR_CLIENTHEART, r);
}

void TCPGame::SpriteGetUserMailList() {
  if (!Playing()) return;
  SendFields(CMD_SPR_GETUSERMAILLIST, {Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteGetUserMailData(int mailID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GETUSERMAILDATA, {Str(CurrentSession.RoleID), Str(mailID)});
}

void TCPGame::SpriteFetchMailGoods(int mailID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_FETCHMAILGOODS, {Str(CurrentSession.RoleID), Str(mailID)});
}

// The whole list travels as one field, so its ids must be parted by something other than ':', as
// in "1,2".
void TCPGame::SpriteDeleteUserMail(const std::string& mailIDs) {
  if (!Playing()) return;
  SendFields(CMD_SPR_DELETEUSERMAIL, {Str(CurrentSession.RoleID), mailIDs});
}

// The welfare queries and award requests below send the role id the caller passes, not the
// session's.
void TCPGame::QueryWelfareRechargeInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_QUERY_REPAYACTIVEINFO, {Str(nRoleID)});
}

void TCPGame::QueryWelfareEverydayOnlineInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_UPDATEEVERYDAYONLINEAWARDGIFTINFO, {Str(nRoleID)});
}

void TCPGame::QueryWelfareSevenDayLoginInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_UPDATEEVERYDAYSERIESLOGININFO, {Str(nRoleID)});
}

void TCPGame::QueryWelfareSeriesLoginInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_QUERYTOTALLOGININFO, {Str(nRoleID)});
}

void TCPGame::QueryWelfareLevelUpInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_QUERYUPLEVELGIFTINFO, {Str(nRoleID)});
}

void TCPGame::SendSpriteGetSeriesLoginAward(int nRoleID, int nIndex) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GETTOTALLOGINAWARD, {Str(nRoleID), Str(nIndex)});
}

void TCPGame::SendSpriteGetLevelUpAward(int nRoleID, int nIndex) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GETUPLEVELGIFTAWARD, {Str(nRoleID), Str(nIndex)});
}

void TCPGame::SendSpriteGetSevenDayLoginAward(int nRoleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GETEVERYDAYSERIESLOGINAWARDGIFT, {Str(nRoleID)});
}

void TCPGame::SendSpriteGetEverydayOnlineAward(int nRoleID) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GETEVERYDAYONLINEAWARDGIFT, {Str(nRoleID)});
}

void TCPGame::SendSpriteGetRechargeAward(int nRoleID, int nActiveID, int nIndex) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GET_REPAYACTIVEAWARD, {Str(nRoleID), Str(nActiveID), Str(nIndex)});
}

void TCPGame::SpriteBuyMonthCard() {
  if (!Playing()) return;
  SendFields(CMD_SPR_WING_ZHUHUN, {""});
}

void TCPGame::SpriteMonthCardInfo() {
  if (!Playing()) return;
  SendFields(CMD_SPR_GET_YUEKA_DATA, {Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteGetMonthCardAwardCard(int getDay) {
  if (!Playing()) return;
  SendFields(CMD_SPR_GET_YUEKA_AWARD, {Str(CurrentSession.RoleID), Str(getDay)});
}

// Identifies the player by the role record's id. With session id 12345 and record id 999 the
// payload is "999:2".
void TCPGame::SendGetFirstDownloadResourceAward() {
  if (!Playing()) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) {
    engine::Log::Warning("TCPGame.SendGetFirstDownloadResourceAward: no role record; not sent");
    return;
  }
  SendFields(CMD_RB_GET_BONUS_DOWNLOAD, {Str(role->roleid()), "2"});
}

void TCPGame::SendToServerDeviceType() {
  if (!Playing()) return;
  SendFields(CMD_SPR_SPECIALMACHINE, {Str(CurrentSession.RoleID), RBGlobal::GetDeviceGeneration()});
}

// Type 1 sends the value as it is and type -1 sends it negated, so (-1, 500) gives "12345:-500".
// Any other type sends nothing and logs nothing. There is no Playing() test.
void TCPGame::ModifyStoreMoney(int type, int value) {
  std::int64_t amount = 0;
  if (type == 1) {
    amount = value;
  } else if (type == -1) {
    // The amount is kept within int range even though it is held in 64 bits, so this one value is
    // refused for type -1. For type 1 it is sent unchanged.
    if (value == INT_MIN) {
      engine::Log::Warning("TCPGame.ModifyStoreMoney: the negation of -2147483648 has no int; not sent");
      return;
    }
    // Widened before the negation, so the arithmetic is done in 64 bits.
    amount = -static_cast<std::int64_t>(value);
  } else {
    return;
  }
  SendFields(CMD_SPR_GET_STORE_MONEY, {Str(CurrentSession.RoleID), Str(amount)});
}

}  // namespace game
