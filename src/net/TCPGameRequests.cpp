// The session's request senders: one packet each, from the current connection's pool.

#include <climits>

#include <fmt/format.h>

#include "engine/Log.h"
#include "net/DataHelper.h"
#include "net/MyDateTime.h"
#include "net/TCPGame.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/MainGame.h"
#include "shell/RBDebug.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

std::string Str(std::int64_t v) { return std::to_string(v); }

}  // namespace

bool TCPGame::Playing() const { return GData::PlayGame(); }

void TCPGame::SendFields(int cmd, const std::vector<std::string>& fields) {
  std::optional<std::string> text = DataHelper::JoinFields(fields);
  if (!text) {
    // The values are not logged: some are tokens.
    engine::Log::Warning(fmt::format("TCPGame: command {0} not sent: a value holds ':'", cmd));
    return;
  }
  SendPacket(TCPOutPacket::MakeTCPOutPacket(tcpClient->OutPacketPool(), *text, static_cast<std::int16_t>(cmd)));
}

void TCPGame::SendRecord(int cmd, const google::protobuf::Message& record) {
  std::vector<std::uint8_t> bytes = DataHelper::ObjectToBytes(record);
  SendPacket(TCPOutPacket::MakeTCPOutPacket(tcpClient->OutPacketPool(), bytes, 0, static_cast<int>(bytes.size()),
                                            static_cast<std::int16_t>(cmd)));
}

void TCPGame::GetRoleList(int zoneID) {
  SendFields(101, {CurrentSession.UserID, Str(zoneID)});
  SendVersion();
}

void TCPGame::SendVersion() {
  std::string resourceVersion;
  if (MainGame::GameInfo) {
    resourceVersion = MainGame::GameInfo->ResourceVersion;
  } else if (!missingVersionLogged_) {  // sent with every role list and clock request: said once
    missingVersionLogged_ = true;
    engine::Log::Warning("TCPGame.SendVersion: no version file was read; the resource version is sent empty");
  }
  SendFields(675, {Str(CurrentSession.RoleID), "-1", Str(ClientVersionCode()), resourceVersion});
}

void TCPGame::CreateRole(int sex, int factionID, const std::string& name, int serverID, int villageID) {
  SendFields(102, {CurrentSession.UserID, CurrentSession.UserName, Str(sex), Str(factionID), name, Str(serverID),
                   Str(villageID)});
}

void TCPGame::GetNewbieVillages() { SendFields(40000, {CurrentSession.UserID, CurrentSession.UserName}); }

void TCPGame::InitPlayGame() {
  SendFields(104, {CurrentSession.UserID, Str(CurrentSession.RoleID), RBGlobal::GetDeviceInfo(),
                   RBGlobal::GetDeviceModel()});
}

void TCPGame::TimeSynchronization() {
  SendFields(105, {Str(CurrentSession.RoleID), Str(MyDateTime::NowTicks())});
  SendVersion();
}

void TCPGame::TimeSynchronizationByClient() {
  SendFields(831, {Str(CurrentSession.RoleID), Str(MyDateTime::NowTicks())});
}

void TCPGame::StartPlayGame() { SendFields(106, {Str(CurrentSession.RoleID)}); }

// Record members whose value is 0 are left unset, as the codecs leave them.
void TCPGame::RBLeaderMoveTo(Point fromPos, Point toPos, const std::string& pathString) {
  if (!Playing()) return;
  SpriteMoveData r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (fromPos.X) r.set_fromx(fromPos.X);
  if (fromPos.Y) r.set_fromy(fromPos.Y);
  if (toPos.X) r.set_tox(toPos.X);
  if (toPos.Y) r.set_toy(toPos.Y);
  r.set_pathstring(pathString);
  SendRecord(107, r);
}

void TCPGame::SpriteStopMove() {
  if (!Playing()) return;
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (!leader) return;
  ::game::SpriteStopMove r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (leader->PosX) r.set_posx(leader->PosX);
  if (leader->PosY) r.set_posy(leader->PosY);
  if (std::int64_t now = RBGlobal::GetServerTime()) r.set_stoptick(now);
  if (leader->MoveSpeed()) r.set_movespeed(leader->MoveSpeed());
  if (leader->Direction) r.set_direction(leader->Direction);
  SendRecord(413, r);
}

void TCPGame::SpritePosition() {
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (!leader) return;
  SpritePositionData r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (auto role = GData::RoleData(); role && role->mapcode()) r.set_mapcode(role->mapcode());
  if (leader->PosX) r.set_posx(leader->PosX);
  if (leader->PosY) r.set_posy(leader->PosY);
  for (const auto& [id, other] : Global::Data->OtherRoles) r.add_nearbyplayers(id);
  SendRecord(112, r);
}

void TCPGame::SpriteCheck(std::int64_t processSubTicks, std::int64_t dateTimeSubTicks) {
  if (!Playing()) return;
  SendFields(613, {Str(processSubTicks), Str(dateTimeSubTicks)});
}

void TCPGame::SpriteMapConversion(int teleportID, int toMapCode, int toMapX, int toMapY) {
  if (!Playing()) return;
  SCMapChange r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (teleportID) r.set_teleportid(teleportID);
  if (toMapCode) r.set_mapcode(toMapCode);
  if (toMapX) r.set_posx(toMapX);
  if (toMapY) r.set_posy(toMapY);
  SendRecord(123, r);
}

void TCPGame::SpriteEnterMap() { SendFields(124, {""}); }

void TCPGame::SpriteBuyGoods(int shopItemID, int goodsNum, int shopID, int couponID) {
  if (!Playing()) return;
  SendFields(128, {Str(CurrentSession.RoleID), Str(shopItemID), Str(goodsNum), Str(shopID), Str(couponID)});
}

void TCPGame::SpriteBuyOutGoods(int goodsDbId) {
  if (!Playing()) return;
  SendFields(129, {Str(CurrentSession.RoleID), Str(goodsDbId)});
}

void TCPGame::SpriteRecommendPoint(int nStrengthPoint, int nIntelligencePoint, int nDexterityPoint,
                                   int nConstitutionPoint) {
  if (!Playing()) return;
  CSPropAddPoint r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (nStrengthPoint) r.set_strength(nStrengthPoint);
  if (nIntelligencePoint) r.set_intelligence(nIntelligencePoint);
  if (nDexterityPoint) r.set_dexterity(nDexterityPoint);
  if (nConstitutionPoint) r.set_constitution(nConstitutionPoint);
  SendRecord(516, r);
}

void TCPGame::SpriteModGoods(int modType, int id, int goodsID, int isusing, int site, int gcount, int bagIndex,
                             const std::string& extraParams) {
  if (!Playing()) return;
  SendFields(131, {Str(CurrentSession.RoleID), Str(modType), Str(id), Str(goodsID), Str(isusing), Str(site),
                   Str(gcount), Str(bagIndex), extraParams});
}

void TCPGame::SpriteGetFriends() {
  if (!Playing()) return;
  SendFields(142, {Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteAddFriend(int dbID, int roleID, const std::string& otherName, int friendType) {
  if (!Playing()) return;
  SendFields(143, {Str(dbID), Str(roleID), otherName, Str(friendType)});
}

void TCPGame::SpriteRemoveFriend(int dbID) {
  if (!Playing()) return;
  SendFields(144, {Str(dbID), Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteRejectFriend(int roleID) {
  if (!Playing()) return;
  SendFields(145, {Str(roleID)});
}

void TCPGame::SpriteAskFriend(int roleID) {
  if (!Playing()) return;
  SendFields(146, {Str(roleID)});
}

void TCPGame::SpriteGetThing(int autoID, int GoodsID) {
  if (!Playing()) return;
  SendFields(150, {Str(CurrentSession.RoleID), Str(autoID), Str(GoodsID)});
}

void TCPGame::SpriteUpdatePKMode(int pkMode) {
  if (!Playing()) return;
  SendFields(151, {Str(CurrentSession.RoleID), Str(pkMode)});
}

void TCPGame::SpriteAbandonTask(int dbID, int taskID) {
  if (!Playing()) return;
  SendFields(156, {Str(CurrentSession.RoleID), Str(dbID), Str(taskID)});
}

void TCPGame::SpriteSendChat(const std::string& fromRoleName, const std::string& toRoleName,
                             const std::string& content, int channel) {
  SpriteSendChat(fromRoleName, toRoleName, content, channel, {}, {});
}

void TCPGame::SpriteSendChat(const std::string& fromRoleName, const std::string& toRoleName,
                             const std::string& content, int channel, const std::vector<GoodsData>& items) {
  SpriteSendChat(fromRoleName, toRoleName, content, channel, items, {});
}

void TCPGame::SpriteSendChat(const std::string& fromRoleName, const std::string& toRoleName,
                             const std::string& content, int channel, const std::vector<GoodsData>& items,
                             const std::vector<PetData>& pets) {
  if (!Playing()) return;
  SpriteChat r;
  if (CurrentSession.RoleID) r.set_fromroleid(CurrentSession.RoleID);
  r.set_fromrolename(fromRoleName);
  r.set_torolename(toRoleName);
  r.set_content(content);
  if (channel) r.set_channel(channel);
  for (const auto& item : items) *r.add_items() = item;
  for (const auto& pet : pets) *r.add_pets() = pet;
  SendRecord(159, r);
}

void TCPGame::SpriteUseGoods(const std::vector<int>& itemDbIDs) {
  if (!Playing()) return;
  CS_SprUseGoods r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  for (int id : itemDbIDs) r.add_dbids(id);
  SendRecord(160, r);
}

void TCPGame::SpriteGoodsExchange(int otherRoleID, int exchangeType, int exchangeID) {
  if (!Playing()) return;
  SendFields(172, {Str(CurrentSession.RoleID), Str(otherRoleID), Str(exchangeType), Str(exchangeID)});
}

void TCPGame::SpriteGoodsInstall(int stallType, int extTag1, int extTag2) {
  if (!Playing()) return;
  SendFields(175, {Str(CurrentSession.RoleID), Str(stallType), Str(extTag1), Str(extTag2)});
}

void TCPGame::SpriteLoadAlready(int ohterRoleID) {
  if (!Playing()) return;
  SendFields(211, {Str(CurrentSession.RoleID), Str(ohterRoleID)});
}

void TCPGame::SpriteSortBag() {
  if (!Playing()) return;
  SendFields(237, {Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteSortPortableBag() {
  if (!Playing()) return;
  SendFields(244, {Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteHeart() {
  SCClientHeart r;
  if (CurrentSession.RoleID) r.set_roleid(CurrentSession.RoleID);
  if (CurrentSession.RoleRandToken) r.set_randtoken(CurrentSession.RoleRandToken);
  // Ticks stays 0, so unset; the local date-time in 100-nanosecond ticks.
  r.set_clientticks(RBGlobal::GetCurrentTimeMilis() * 10000);
  SendRecord(23, r);
}

void TCPGame::SpriteGetUserMailList() {
  if (!Playing()) return;
  SendFields(365, {Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteGetUserMailData(int mailID) {
  if (!Playing()) return;
  SendFields(366, {Str(CurrentSession.RoleID), Str(mailID)});
}

void TCPGame::SpriteFetchMailGoods(int mailID) {
  if (!Playing()) return;
  SendFields(367, {Str(CurrentSession.RoleID), Str(mailID)});
}

void TCPGame::SpriteDeleteUserMail(const std::string& mailIDs) {
  if (!Playing()) return;
  SendFields(368, {Str(CurrentSession.RoleID), mailIDs});
}

void TCPGame::QueryWelfareRechargeInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(637, {Str(nRoleID)});
}

void TCPGame::QueryWelfareEverydayOnlineInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(541, {Str(nRoleID)});
}

void TCPGame::QueryWelfareSevenDayLoginInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(543, {Str(nRoleID)});
}

void TCPGame::QueryWelfareSeriesLoginInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(553, {Str(nRoleID)});
}

void TCPGame::QueryWelfareLevelUpInfo(int nRoleID) {
  if (!Playing()) return;
  SendFields(634, {Str(nRoleID)});
}

void TCPGame::SendSpriteGetSeriesLoginAward(int nRoleID, int nIndex) {
  if (!Playing()) return;
  SendFields(554, {Str(nRoleID), Str(nIndex)});
}

void TCPGame::SendSpriteGetLevelUpAward(int nRoleID, int nIndex) {
  if (!Playing()) return;
  SendFields(635, {Str(nRoleID), Str(nIndex)});
}

void TCPGame::SendSpriteGetSevenDayLoginAward(int nRoleID) {
  if (!Playing()) return;
  SendFields(544, {Str(nRoleID)});
}

void TCPGame::SendSpriteGetEverydayOnlineAward(int nRoleID) {
  if (!Playing()) return;
  SendFields(542, {Str(nRoleID)});
}

void TCPGame::SendSpriteGetRechargeAward(int nRoleID, int nActiveID, int nIndex) {
  if (!Playing()) return;
  SendFields(638, {Str(nRoleID), Str(nActiveID), Str(nIndex)});
}

void TCPGame::SpriteBuyMonthCard() {
  if (!Playing()) return;
  SendFields(811, {""});
}

void TCPGame::SpriteMonthCardInfo() {
  if (!Playing()) return;
  SendFields(850, {Str(CurrentSession.RoleID)});
}

void TCPGame::SpriteGetMonthCardAwardCard(int getDay) {
  if (!Playing()) return;
  SendFields(851, {Str(CurrentSession.RoleID), Str(getDay)});
}

void TCPGame::SendGetFirstDownloadResourceAward() {
  if (!Playing()) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) {
    engine::Log::Warning("TCPGame.SendGetFirstDownloadResourceAward: no role record; not sent");
    return;
  }
  SendFields(50071, {Str(role->roleid()), "2"});
}

void TCPGame::SendToServerDeviceType() {
  if (!Playing()) return;
  SendFields(688, {Str(CurrentSession.RoleID), RBGlobal::GetDeviceGeneration()});
}

void TCPGame::ModifyStoreMoney(int type, int value) {
  std::int64_t amount = 0;
  if (type == 1) {
    amount = value;
  } else if (type == -1) {
    if (value == INT_MIN) {
      engine::Log::Warning("TCPGame.ModifyStoreMoney: the negation of -2147483648 has no int; not sent");
      return;
    }
    amount = -static_cast<std::int64_t>(value);
  } else {
    return;
  }
  SendFields(762, {Str(CurrentSession.RoleID), Str(amount)});
}

}  // namespace game
