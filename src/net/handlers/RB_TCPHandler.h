#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sequence.h"
#include "net/proto/WorldRecords.pb.h"

namespace google::protobuf {
class Message;
}

namespace game {

class GoodsData;
enum class TCPGameServerCmds : int;

// The game's own requests of the world scene, sent on the current game session; nothing without
// one. And the streams that hand the server's object batches to the scene.
class RB_TCPHandler {
 public:
  // The NPC the leader talks to, by its server id; nothing unless playing.
  static void NPCClick(std::int64_t npcID);
  // The grow point the leader gathers from, by its server id; nothing unless playing.
  static void GrowPointClick(std::int64_t id);
  // How the dead leader comes back (C2G_ClientRevive.SelectedID).
  static constexpr int ReviveByPill = 0, ReviveAtPos = 1, ReviveBackToCity = 2;
  static void ClientRevive(int selectedID);

  // The team's requests (TeamSenders.cpp).
  static void SendInviteToTeam(std::int64_t roleID);
  static void SendCreateTeam();
  // An invitee answers with -1 and the inviting team (refusing: the inviter, -1, type 0); the
  // leader with the requester and its own team (refusing: -1, the requester, type 1).
  static void SendAgreeToJoinTeam(int targetRoleID, int teamID);
  static void SendRefuseToJoinTeam(int fromRoleID, int toRoleID, int type);
  static void SendGetTeamInfo();
  static void SendKickOutTeammate(int roleID);
  static void SendApproveTeamLeader(int roleID);
  static void SendLeaveTeam();
  static void SendAskToJoinTeam(int roleID);

  // The guild's and its colonies' requests (GuildSenders.cpp).
  // Sent at once, playing or not; those carrying the leader's ids send nothing without its record.
  static void SendCreateGuild(const std::string& name);
  static void SendGetGuildInfo();
  static void SendGetGuildMembers(int page);
  static void SendChangeGuildMemberRank(int roleID, int rank);
  static void SendGuildKickoutFamily(int familyID);
  static void SendGetGuildExcellenceMembers(int page);
  static void SendGetGuildOfficialRankInfo();
  static void SendVoteExcellenceMember(int memberRoleID);
  static void SendDedicateMoneyToGuild(int amount);
  static void SendGetGuildColonyDisputeInfo();
  static void SendSetGuildColonyAsMainCastle(int colonyMapID);
  static void SendSetGuildColonyTax(int colonyMapID, int taxRate);
  static void SendChangeGuildProfit(int rate);
  static void SendChangeGuildSlogan(const std::string& slogan);
  static void SendGetGuildShareList(int page);
  static void SendAskToJoinGuild(int guildID, int roleID);
  // Response 1 accepts, 0 refuses.
  static void SendResponseAskToJoinGuildRequest(int response, int partnerRoleID, int partnerFamilyID);
  static void SendInviteToGuild(int partnerRoleID);
  static void SendResponseInviteToGuild(int inviterRoleID, int inviterGuildID, int response);
  static void SendWithdrawSelfGuildMoney(int amount);
  static void SendFamilyQuitGuild();
  static void SendGetGuildsColonyMaps();

  // The family's requests (FamilySenders.cpp).
  // Nothing unless playing, except the two slogan records; those carrying the leader's ids send
  // nothing without its record.
  static void SpriteCreateFamily(const std::string& name);
  static void SendToSeverFamilyAskToJoin(int familyID);
  static void SendToSeverKickMemberOutFamily(int roleID);
  static void SendToSeverFamilyList();
  static void SendToSeverDestroyFamily(const class Family& family);
  static void SendToSeverChangeSlogsn(const std::string& slogan);
  // The join requirement, sent in the slogan's record.
  static void SendToSeverChangeRequestFamily(const std::string& text);
  static void SendToSeverChangeRank(int roleID, int rank);
  static void SendToSeverFamilyResponseRequest(int roleID, bool accept);
  static void SendToSeverOutFamily();
  static void SendToSeverOpenFamily();

  // The companions' requests (CompanionSenders.cpp).
  // The companion AI's object id, as it is given.
  static void SendSyncPetPos(std::int64_t petID, int x, int y);
  static void SendGetPetList();
  // Command 1 summons, 0 recalls.
  static void SendDoPetCommand(int petID, int command);
  static void SendChangePetName(int petID, const std::string& name);
  // The bag items' database ids.
  static void SendPetStudySkill(int petID, int skillBookDbID, int medicineDbID);
  // The companion is not named in the request: the server knows which one is out.
  static void SendPetUseSkill(int petID, int skillID, std::int64_t targetID, int direction, int x, int y);
  static void SendAssignPetAttributes(int petID, std::int64_t str, std::int64_t dex, std::int64_t sta,
                                      std::int64_t intelligence);
  static void SendResetPetAttributes(int petID);
  // Type 0 feeds joy, 1 life.
  static void SendFeedPet(int petID, int type);
  static void SendGiftPetItems(int petID, const std::vector<int>& itemDbIDs);
  static void SendReleasePet(int petID);
  static void SendGetPlayerPetList(int roleID);
  // Taming the monster.
  static void SendSourceThuPhucPet(const MonsterData& monster);

  // The forge's requests (EnhancementSenders.cpp).
  // Items go by their database ids (GoodsData.Id), lists in the window's order. MoneyType and
  // Type pass as the window gives them. Nothing is sent unless playing.
  static void SendEquipEnhance(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType);
  static void SendEquipEnhanceKham(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType);
  // The seal washing; the KhoaO flags lock the six property lines.
  static void SendEquipEnhanceTA(const GoodsData& seal, std::span<const GoodsData> stones, int moneyType, int khoaO1,
                                 int khoaO2, int khoaO3, int khoaO4, int khoaO5, int khoaO6);
  static void SendEquipEnhanceTA1(const GoodsData& seal, std::span<const GoodsData> stones, int moneyType, int khoaO1,
                                  int khoaO2, int khoaO3, int khoaO4, int khoaO5, int khoaO6);
  static void SendEquipEnhanceTADY(const GoodsData& seal, std::span<const GoodsData> stones, int moneyType,
                                   std::string_view probs);
  // The candidate saved from the seal's last wash: the text "0".
  static void SendEquipEnhanceTALoad();
  // The sockets: opening one, inlaying a gem item, inlaying by the gem's id.
  static void SendEquipEnhanOKham(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType,
                                  std::string_view probs, int oKham);
  static void SendEquipEnhanOKham1(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType,
                                   std::string_view probs, int oKham, const GoodsData& gem);
  static void SendEquipEnhanOKham2(const GoodsData& equip, std::span<const GoodsData> stones, int moneyType,
                                   std::string_view probs, int oKham, int idVatP);
  static void SendSignetEnhance(const GoodsData& signet, std::span<const GoodsData> stones, int type);
  static void SendComposeCrystalStones(std::span<const GoodsData> stones, int moneyType);
  static void SendSplitCrystalStones(const GoodsData& equip, int moneyType);
  static void SendEquipRefine(const GoodsData& equip, const GoodsData& recipe, std::span<const GoodsData> stones,
                              int productGoodsID);
  // The recipe is taken as the window gives it and not sent.
  static void SendEquipRefineStone(const GoodsData& equip, const GoodsData& equip1, const GoodsData& equip2,
                                   const GoodsData& equip3, const GoodsData& recipe,
                                   std::span<const GoodsData> stones, int productGoodsID);
  static void SendEquipRefineIntoFS(const GoodsData& equip);

  // The role's attributes and appearance (RoleAppearanceSenders.cpp).
  // The leader's derived attributes, with the first skill of the main quick bar; nothing unless playing.
  static void SendGetRoleAttributes();
  static void SendRoleAvartaChanged(int avartaID);
  // Hiding a costume piece; the command alone names the piece. The "1" forms are for a piece whose
  // slot is empty while its hide flag is set; SendRoleHide has the hiding state sent again after a
  // worn-item change.
  static void SendRoleHideGarment();
  static void SendRoleHideOuthat();
  static void SendRoleHideWind();
  static void SendRoleHide();
  static void SendRoleHideGarment1();
  static void SendRoleHideOuthat1();
  static void SendRoleHideWind1();
  static void SendRoleHideTrangSuc();
  static void SendRoleHideTrangSuc1();

  // Names, titles and the mount (NameAndTitleSenders.cpp).
  static void SendChangeToggleHorseState();
  // The character window's equipment-set buttons; no reply comes.
  static void SendChangeSubEquip();
  static void SendChangeMyselfRoleTitle(int titleID);

  // The answers to the server's boxes (NoticeSenders.cpp).
  // The box's id and type, the button pressed and the value given ("-1" for none). A value holding
  // ':' cannot go: it is logged and answered as Cancel, so that the server's box still closes.
  static void SendMessageBoxResponse(int id, int messageType, bool ok, const std::string& value);

  // The dialogs' answers (DialogSenders.cpp).
  // The chosen answer of a dialog page, with the page's OtherParams sent back entry by entry as
  // they came; no item chosen: null. Nothing unless playing.
  static void SendNPCSelection(int npcID, int dialogID, int selectionID,
                               const class DialogItemSelectionInfo* selectedItem,
                               const google::protobuf::RepeatedPtrField<class DialogEntry>& otherParams);
  static void SendItemSelection(int itemDbID, int itemID, int dialogID, int selectionID,
                                const class DialogItemSelectionInfo* selectedItem,
                                const google::protobuf::RepeatedPtrField<class DialogEntry>& otherParams);

  // The answers to the server's windows and input requests (ServerWindowSenders.cpp).
  // The tag goes back as the server gave it.
  static void SendInputItems(std::span<const GoodsData> items, const std::string& tag);
  static void SendInputEquipAndMaterials(const GoodsData& equip, std::span<const GoodsData> materials,
                                         const std::string& tag);
  // Sent as typed; a password that is not ASCII is refused and logged (without the password).
  static void SendInputSecondPassword(const std::string& password);
  // With the leader's role id; nothing without its record.
  static void SendInputGiftCode(const std::string& code);
  // The text enciphered (RBCrypto), the bytes as they come; an empty result is not sent.
  static void SendGMCommand(const std::string& text);
  static void SendTestFromClient(const std::string& message);

  // Other players' queries (OtherPlayerSenders.cpp).
  static void SendBrowsePlayer(const std::string& name);
  static void SendCheckPlayerLocation(int roleID);
  static void SendCheckPlayerInfo(int roleID);
  static void RequestGetOtherPlayerEquipInfo(int roleID);
  // With the leader's role id; nothing without its record.
  static void SendQueryPlayerRanking(int type, int page);

  // The duel and the free fight (DuelSenders.cpp).
  // Sent at once, playing or not; the answers name the inviter.
  static void SendAskChallenge(int roleID);
  static void SendAgreeChallenge(int inviterRoleID);
  static void SendRefuseChallenge(int inviterRoleID);
  static void SendActiveFight(int roleID);

  // Crafting (CraftingSenders.cpp).
  static void SendCraftItem(int recipeID);

  // The wheels and the treasure hall (WheelSenders.cpp).
  // Sent at once, playing or not. The bet and the payment method pass as the window gives them.
  static void SendOpenSeashellCircle();
  static void SendStartSeashellCircleTurn(int bet);
  static void SendGetSeashellCircleAward();
  static void SendExchangeSeashellCircleSeashell();
  // Also writes what it sends, and whether the connection took it, to the debug log.
  static void SendOpenLuckyCircle();
  static void SendStartLuckyCircleTurn(int paymentMethod);
  static void SendGetLuckyCircleAward();
  static void SendYouLongGetRandomAwardFromList();
  static void SendYouLongGetAward();
  static void SendYouLongExchangeCoin();
  static void SendYouLongTryAgain();
  static void SendYouLongNextRound();
  static void SendYouLongExit();
  static void SendOpenPlayerPray();
  static void SendStartTurnPlayerPray();
  static void SendGetPlayerPrayAward();

  // Rankings, battle boards, the captcha and the token shop (RankingSenders.cpp).
  // Sent at once, except the token shop, which waits for the game.
  static void SendGetTopRankingInfo();
  static void SendGetTopRankingAward(int rankType, int awardIndex);
  static void SendGetDauGiaInfo();
  // The typed answer goes as it is; one holding ':' is refused and logged.
  static void SendAnswerCaptcha(const std::string& answer);
  static void SendOpenSongJinRankingBoard();
  static void SendGetFactionBattleData();
  // The battlefield sign-up.
  static void SendBaoDanhTK();
  static void SendGetColonyDisputeInfo();
  static void SendUpdateLocalMapSpecialMonster();
  static void SendOpenTokenShop();

  // The saved settings and travel across maps (SettingsSenders.cpp).
  // The leader's stored settings texts; nothing unless playing.
  static void SendSaveSystemSettings();
  static void SendSaveAutoSettings();
  // The teleport item's id, or -1 for none.
  static void SendAutoPathChangeMap(int toMapCode, int itemID, bool useNPC);

  // Kinds of world object as the batches' removal lists name them; players, companions and
  // monsters share the roles' id space and leave alike.
  enum class ObjectKind { Role, GoodsPack, GrowPoint, DynamicArea, StallBot, DecoBot, NPC, Trap, Carriage };
  static std::string_view KindName(ObjectKind kind);

  // One entry a frame to the scene reached through Global::Data, in the order players, companions,
  // monsters, piles, grow points, areas, stall bots, decoration bots, NPCs, traps, carriages.
  // Entries that give nothing cost no frame. A failing entry is logged with its kind and id and
  // the batch goes on. Start it on the game screen's sequence host: it ends with that host.
  static engine::Sequence ReceiveNewObjects(AddNewObjects batch);
  static engine::Sequence ReceiveRemoveObjects(RemoveObjects batch);

  // The latest word wins over streams still running: a removal strikes the object from what
  // earlier add streams have not handed over yet, an add strikes it from earlier pending removals.
  // The streams call these for their own entries; single add and removal commands call them too.
  static void ObjectAdded(ObjectKind kind, std::int64_t id);
  static void ObjectRemoved(ObjectKind kind, std::int64_t id);

  // Entries of a batch's lists that single commands run too. NewPet refuses the leader's own
  // companion with an id below the companion base (std::out_of_range) before storing anything.
  static void NewPet(const PetDataMini& pet);
  static void NewMonster(const MonsterData& monster);
  static void NewTraderCarriage(const TraderCarriageData& carriage);
  static void DelTraderCarriage(std::int64_t id);
  // A companion leaving: the companion behaviour lets go of it and its record is dropped, so a
  // scene entry still waiting never loads.
  static void ForgetPet(std::int64_t id);

  // How many streams are still running.
  static std::size_t RunningStreams();
  // Forgets the running streams' bookkeeping (game state reset).
  static void ResetStreams();

 private:
  // The requests above go out through these on the current session; nothing without one.
  static void Send(TCPGameServerCmds cmd, const std::vector<std::string>& fields);
  static void Send(TCPGameServerCmds cmd, const google::protobuf::Message& record);
  // The same for the requests that wait for the game: nothing unless the session is playing.
  static void SendPlaying(TCPGameServerCmds cmd, const std::vector<std::string>& fields);
  static void SendPlaying(TCPGameServerCmds cmd, const google::protobuf::Message& record);
};

}  // namespace game
