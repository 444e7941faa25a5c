#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/JoyStick.h"
#include "engine/Math.h"
#include "net/SocketConnectEventArgs.h"
#include "ui/screen/BasePlayZone.h"
#include "ui/screen/WindowSlot.h"
#include "world/objects/GSpriteTypes.h"

namespace game {

class CommandRegistry;
class FieldView;
class UIDisconnected;
class UIRolePart;
class UIOtherRoleFace;
class UIMonsterFace;
class UIPetFace;
class UIBrowseOtherRoleInfo;
class UIDecorationText;
class UIProgressBar;
class GoodsData;
class GScene;
class TCPGame;
class UISystemNotification;
class G2C_CargoCarriageTaskData;
class G2C_LuaNPCDialog;
class G2C_LuaItemDialog;
enum class TCPGameServerCmds : int;

// The game screen controller. It makes the world scene when the game screen starts, binds the
// game session, loads the role's map and tells the server that play starts; it carries map changes
// and the reloads after a lost connection. Its sequences host the scene's delayed actions.
class PlayZone : public BasePlayZone {
 public:
  // The game screen; the first one made keeps the place while it lives.
  static PlayZone* GlobalPlayZone() { return global_.get(); }

  // The on-screen joystick the scene samples every frame; none: the joystick does nothing.
  engine::Handle<engine::JoyStick> JoyStick;

  // Click-move pacing of the scene's input and of walk links: monotonic milliseconds of the last
  // accepted click-to-walk (kNeverClickMoved: none yet).
  static constexpr std::int64_t kNeverClickMoved = std::numeric_limits<std::int64_t>::min();
  std::int64_t LastClickMoveTicks = kNeverClickMoved;
  int RefreshClickMoveAfterTicks = 500;
  // True, and the time kept, when RefreshClickMoveAfterTicks have passed since the last accepted one.
  bool AcceptClickMove();

  // The command cases this screen routes to; none: the game's own (tests give their own).
  const CommandRegistry* Commands = nullptr;

  // Seconds the disconnect notice counts down before it quits.
  static constexpr float AutoQuitGameWhenDisconnectedAfter = 60;

 private:
  // Before the slots: they register with it as they are made.
  WindowSlotBase::Registry windows_;

 public:
  // The windows, each in its slot; the screen's end closes them all.
  WindowSlot<::game::UIDisconnected> UIDisconnected{windows_, "MainGame/UIDisconnected", WindowSlotBase::Layer::Dynamic};

  // The start: the scene, the session's listeners, the role's map, then play (command 106).
  void EnterGame();
  // Command 106 on the current session.
  void StartPlayGame();
  // The current session's failure, success and command events reach this screen; ClearNetwork
  // removes them, CloseNetwork also disconnects the session.
  void InitNetwork();
  void ClearNetwork();
  void CloseNetwork();
  void GameSocketSuccess(TCPGame& sender, SocketConnectEventArgs& e);
  void GameSocketFailed(TCPGame& sender, SocketConnectEventArgs& e);

  // Logs the request and loads the map and the leader into the scene; then the radar map takes
  // the map's name.
  void LoadScene(int mapCode, float x, float y, float direction) override;

  // The server moved a role to another map: for the leader, the map-loading screen; others change nothing.
  void ServerMapConversion(std::int64_t roleID, int teleportID, int mapCode, int x, int y, int direction);
  // The map-loading screen, waiting for the map change; when it is done, play starts again, then `done`.
  void ShowLoadingMap(std::function<void()> done = nullptr);
  void CompleteMapConversion();

  // Drops the session's listeners and the session itself; a new session keeps the role record.
  // The shell calls it when the application quits.
  void CloseSocket();
  // Forgets the other players and the role's items, and closes the revive frame.
  void ClearGameData(int type);
  // Stops the leader, then reloads by type: 0 back to the start, 1 reconnect through the role
  // screen, 2 nothing, 3 reconnect this session to the current line, 4 as 0, 5 the cross-server switch.
  void ReLoadGame(int type);
  void ReLoadGameEx(int type);
  // The notice of a lost connection; shown again, it starts its countdown again.
  void ShowUIDisconnected();
  void CloseUIDisconnected() { UIDisconnected.Close(); }
  // The cross-server switch's end: the map is loaded, the session's events come here again.
  void EnterGameForCrossServer();

  // The game session's command event, already on the main thread: routes the command at once.
  void GameSocketCommand(TCPGame& sender, const SocketConnectEventArgs& e);
  // Never throws: a failing case is logged and the next command runs.
  void ProcessNetCommandByUI(const SocketConnectEventArgs& e);
  // Resets the unanswered pings, then runs the command's case; an id without one is ignored.
  void ProcessNetCommand(const SocketConnectEventArgs& e);
  // The guard of a case: false, with the error line "AssertException: <number>[, Socket: <name>]",
  // when the condition fails.
  bool AssertNetworkException(bool condition, int number, std::optional<TCPGameServerCmds> command = std::nullopt);

  // Queues a text on the main canvas's system-notification banner, kept from the first use;
  // nothing without a main canvas.
  void AddSystemNotification(const std::string& text);

  // Managers: the bag, money and portrait broadcasts, made anew with the screen.
  void InitManagers();

  // Faces, decoration texts and progress bar.
  // The current target of the faces: its kind and id.
  GSpriteTypes objectFaceType = GSpriteTypes::None;
  std::int64_t objectFaceRoleID = -1;
  // When the leader's panel was last refreshed (local clock, milliseconds).
  std::int64_t lastTickRefreshRoleFace = 0;

  WindowSlot<::game::UIRolePart> UIRolePart{windows_, "MainGame/MainUI/UIRolePart", WindowSlotBase::Layer::Main};
  WindowSlot<::game::UIOtherRoleFace> UIOtherRoleFace{windows_, "MainGame/MainUI/UIOtherRoleFace",
                                                      WindowSlotBase::Layer::Main};
  WindowSlot<::game::UIMonsterFace> UIMonsterFace{windows_, "MainGame/MainUI/UIMonsterFace",
                                                  WindowSlotBase::Layer::Main};
  WindowSlot<::game::UIPetFace> UIPetFace{windows_, "MainGame/MainUI/UIPetFace", WindowSlotBase::Layer::Main};
  WindowSlot<::game::UIBrowseOtherRoleInfo> UIBrowseOtherRoleInfo{windows_, "MainGame/MainUI/UIBrowseOtherRoleInfo",
                                                                  WindowSlotBase::Layer::Main};
  WindowSlot<UIDecorationText> UITextAutoFindPath{windows_, "MainGame/MainUI/UITextAutoFindPath",
                                                  WindowSlotBase::Layer::UnderLayer};
  WindowSlot<UIDecorationText> UITextAutoAttack{windows_, "MainGame/MainUI/UITextAutoAttack",
                                                WindowSlotBase::Layer::UnderLayer};
  WindowSlot<::game::UIProgressBar> UIProgressBar{windows_, "MainGame/MainUI/UIProgressBar",
                                                  WindowSlotBase::Layer::OnTop};

  // The head-up display parts, in the order the screen makes them; without a main canvas (a
  // screen under test) none is made. The browse panel, the nearby players, the event board, the
  // kill-streak notice and every face start hidden.
  void InitializeGameInterface();
  void InitDecorationText();
  void InitProgressBar();
  void InitializePetFace();
  void InitPlayerSelfInfo();
  void InitializeObjectRoleFace();
  void InitializeMonsterFace();
  void InitializeUIBrowseOtherRoleInfo();

  // The leader's panel takes the role record's life, mana and vitality.
  void RefreshRoleFace();
  void UpdateLeaderRoleFaction();
  // The leader's panel takes the role record's experience, its maximum and the level.
  void RefreshLeaderExpAndLevel();
  // 0 the player face, 1 or 2 the monster face, 3 the companion face; any other value none.
  void SetFaceVisiable(int kind);
  void HideAllFace();
  // Hides the monster face.
  void HideFace();
  // Hides every face, then shows and fills the one of the target's kind; a target gone from its
  // table changes nothing.
  void ShowObjectRoleFace(std::int64_t roleID, GSpriteTypes type);
  void ShowObjectRoleFace1(GSpriteTypes type, std::int64_t roleID);
  // A hit or a choice of target: the attacker's face is refreshed; with forceShow the injured
  // becomes the target when it is in the scene; the target's face is shown and filled.
  void NotifyRoleFace(std::int64_t injuredRoleID, std::int64_t attackerRoleID, bool forceShow = false);
  // Refreshes whichever face shows the enemy from the current records.
  void NotifyLeaderRoleFace(std::int64_t enemyRoleID);
  // Another player's record on the browse panel, shown; an id not in the other players changes nothing.
  void ShowBrowseOtherRoleInfo(std::int64_t roleID);
  void HideBrowseOtherRoleInfo();

  void ShowTextAutoFindPath();
  void HideTextAutoFindPath();

  // The map window, made once per game screen and then shown and hidden; a map without its
  // game-data record does not open it.
  void ShowWorldNavigationWindow();
  // The leader walks to a world position of the local map, unless something holds it.
  void LocalMapWalkTo(engine::Vector2 world);
  // The end of the map window's travel to an NPC: its dialog, or a notice when it is not here.
  void TalkToMapNPC(int npcResID);
  void ShowTextAutoAttack();
  void HideTextAutoAttack();

  // ---- automatic play and quest windows (PlayZoneAutoplay.cpp)
  // The server's dialog page, of an NPC or of an item, in the one dialog window (reused when open).
  void ShowNPCLuaDialog(const G2C_LuaNPCDialog& page);
  void ShowNPCLuaDialog(const G2C_LuaItemDialog& page);
  // The task book; open already: nothing.
  void ShowUITaskBox();
  // The automatic-play settings window; open already: nothing.
  void OpenUIAutoFight();
  // Saves the automatic-play settings record.
  void ExecuteAutoSettings();
  // ---- end of automatic play and quest windows

  // ---- the bag (PlayZoneInventory.cpp)
  // The bag window with its actions bound to their requests; open already: nothing.
  void ShowUIBag();
  // ---- end of the bag

  // ---- the warehouse (PlayZoneInventory.cpp)
  // Opens the warehouse window with its requests bound; an open one is left as it is.
  void OpenUIPortableBag();
  // ---- end of the warehouse

  // ---- the NPC and token shops (PlayZoneInventory.cpp)
  // A shop open already keeps its tab; a tab that did not decode (null) opens nothing and says so.
  void OpenUIShop(std::shared_ptr<class ShopTab> tab);
  void OpenTokenShop(std::shared_ptr<class TokenShop> shop);
  // ---- end of the NPC and token shops

  // ---- the stall and the exchange (PlayZoneTrade.cpp)
  // Each does nothing while its window is open.
  void ShowUIPlayerShop_SetShopName();
  void ShowUIPlayerShop_Sell();
  void ShowUIPlayerShop_Buy();
  // The stall of a role around the leader, asked of the server.
  void RequestOpenTargetShop(std::int32_t roleID);
  void ShowUIExchange(std::int32_t partnerID);
  // ---- end of the stall and the exchange

  // ---- the advert, gift code, welcome and welfare windows (PlayZoneInventory.cpp)
  // The item's advert for chat; open already: nothing.
  void ShowUIAdvertiseItem(const GoodsData& item);
  // The gift code box; open already: nothing.
  void OpenUIGiftCode();
  void ShowWelcomeDialog();
  // The welfare hub; it asks for the everyday-online tab's data, the other tabs ask for their own.
  void OpenUIWelfare();
  // ---- end of the advert, gift code, welcome and welfare windows

  // ---- the forge frame, enhancement and signet windows (PlayZoneForge.cpp)
  // The enhancement and signet windows; open already: nothing.
  void OpenUIEnhance();
  void OpenUISignetEnhance();
  // ---- end of the forge frame, enhancement and signet windows

  // ---- the crystal-stone synthesis and split windows (PlayZoneForge.cpp)
  // Each does nothing while its window is open. A split window takes the lowest level it splits
  // and the rate of its products.
  void OpenUICrystalStoneSynthesis();
  void OpenUISplitEquipCrystalStones(std::int32_t minLevelToSplit, float productRate);
  void OpenUISplitCrystalStone(std::int32_t minLevelToSplit, float productRate);
  // ---- end of the crystal-stone synthesis and split windows

  // ---- the soul-stone, equipment and gem refining windows (PlayZoneForge.cpp)
  // Opened by the server by name, each with its request bound; open already: nothing.
  void OpenUIEquipRefineToFS();
  void OpenUIEquipLevelUp();
  void OpenUIEStone();
  // ---- end of the soul-stone, equipment and gem refining windows

  // ---- the character window, points, player cards and portraits (PlayZoneCharacter.cpp)
  // The character window, its events bound; an open one is left as it is.
  void ShowUIRoleInfo();
  // The potential-point dialog, filled from the character window's record when it holds one.
  void ShowUIRoleRemainPoint();
  void ShowUISelectAvarta();
  // A second card or equipment window while one is open is dropped.
  void OpenUIPlayerInfo(const class RoleDataMini& data);
  void OpenUIOtherRoleInfo(const class RoleData& data);
  // Fetches the missing map archives as it opens; an open one is left as it is.
  void OpenGameResDownload(const class BonusDownload& data, const std::vector<struct UpdateZipFile>& files);
  // ---- end of the character window, points, player cards and portraits

  // ---- the skill tree, hand skills, settings and GM console (PlayZoneCharacter.cpp)
  // The skill tree with its requests bound, filled from the role; an open one is bound and refilled.
  void ShowUISkillTree();
  // The hand-skill setter; open already: nothing.
  void OpenUISetHandSkill();
  // The chooser of a skill for a slot of that kind (0 hand skills, 1 aura skills); a pick closes
  // it, then reaches `picked`. One open already: nothing.
  void ShowUIQuickKeyChooser(int type, std::function<void(std::int32_t)> picked);
  // The system settings on the top layer, written from the stored options; open already: nothing.
  void ShowSystemSetting();
  // The game master's console: made once and kept, then shown; nothing without the right.
  void ShowGMCommand();
  // ---- end of the skill tree, hand skills, settings and GM console

  // ---- the crafting window (PlayZoneForge.cpp)
  // The life-skill window; open already: nothing. Its craft goes to the server as the recipe's ID.
  void ShowUICrafting();
  // ---- end of the crafting window

  // ---- the socket and gem window (PlayZoneForge.cpp)
  // The socket and gem window, its requests bound; open already: nothing.
  void OpenUIStoneNang();
  // ---- end of the socket and gem window

  // ---- the seal washing window (PlayZoneForge.cpp)
  // The seal washing window with its washes and apply bound to their senders; open: nothing.
  void OpenUIEnhanceTA();
  // ---- end of the seal washing window

  // ---- the chat window (PlayZoneChat.cpp)
  // Opens the chat window (not when open) with its sends bound.
  void ShowUIChat();
  // ---- end of the chat window

  // ---- the team window and HUD team list (PlayZoneSocial.cpp)
  // The team window with its requests bound under the team's conditions; once made it shows the
  // members. Open already: nothing.
  void ShowTeamFrame(std::vector<class RoleDataMini> members);
  // ---- end of the team window and HUD team list

  // ---- the friends window and player browser (PlayZoneSocial.cpp)
  // Opens the friend window (not when open) on GData's lists, with its requests bound.
  void ShowUIFriendBox();
  // Opens the player browser (not when open) with its requests bound.
  void ShowUIBrowsePlayer();
  // ---- end of the friends window and player browser

  // ---- the guild window (PlayZoneSocial.cpp)
  // Opens the guild window with the record, its events bound to their requests; open: the window
  // takes the record and redraws.
  void OpenUIGuild(const class GuildInfomation& data);
  // ---- end of the guild window

  // ---- the family windows (PlayZoneSocial.cpp)
  // Each opens (not when open) with its events bound to the family's senders and closers.
  void OpenUICreateFamily();
  void OpenUIFamilyList(const std::vector<class FamilyInfo>& families);
  void OpenUIFamily(const class Family& family);
  // ---- end of the family windows

  // ---- the companion window (PlayZonePet.cpp)
  // Opens the companion window with the roster and binds its requests; nothing when it is open.
  void ShowUIPet(const std::vector<class PetData>& list);
  // ---- end of the companion window

  // ---- the companion details, other companions and condensation (PlayZonePet.cpp)
  // A companion that came with a chat message; nothing when the window is open.
  void ShowUIPetInfo(const class PetData& pet);
  // Another player's companions (the reply to their list request); nothing when the window is open.
  void ShowUIOtherRolePet(const class OtherRolePetData& data);
  void ShowUIPetStudySkill(const PetData& pet);
  void ShowUIAdvertisePet(const PetData& pet);
  // The companion chooser; `selected` gets the chosen companion's id.
  void OpenUISelectPet(std::function<void(std::int32_t)> selected);
  // The condensation window over a roster; its requests are the companion window's. Nothing opens
  // it yet.
  void ShowUIChanNguyen(const std::vector<PetData>& list);
  // ---- end of the companion details, other companions and condensation

  // ---- the lucky and seashell wheels (PlayZoneWheels.cpp)
  // Replaces an open lucky wheel with one showing the record.
  void OpenUILuckyCircle(const class G2C_LuckyCircle& record);
  // Nothing while the seashell wheel is open.
  void OpenSeashellCircle(std::int64_t serverTotalSeashells, std::int32_t stage, std::int32_t pos, std::int32_t bet);
  // ---- end of the lucky and seashell wheels

  // ---- the prayer wheel and treasure hall (PlayZoneWheels.cpp)
  // The prayer wheel (not when open) with its start and award bound to their senders.
  void OpenUIPlayerPray();
  // The treasure hall (not when open) with its choices bound to their senders; closing it tells
  // the server nothing.
  void OpenUIYouLong();
  // ---- end of the prayer wheel and treasure hall

  // ---- the ranking board and captcha (PlayZoneEvents.cpp)
  void ShowUIRanking();
  // Asks for the page and hides the loading frame a frame later, answered or not.
  engine::Sequence SendQueryPlayerRankingWithTimeout(std::int32_t rankType, std::int32_t page);
  // A captcha already open is replaced.
  void ShowUICaptcha(const class G2C_Captcha& captcha);
  // ---- end of the ranking board and captcha

  // ---- the award races (PlayZoneEvents.cpp)
  // The race windows with the server's list; an open one is left as it is.
  void ShowUITopRanking(const std::vector<class TopRankingConfig>& list);
  void ShowUITopDauGia(const std::vector<class DauGiaConfig>& list);
  // ---- end of the award races

  // ---- the activity list, sign-up and event boards (PlayZoneEvents.cpp)
  void OpenActivityList();
  void OpenActivityTongKim();
  // The battlefield sign-up's status as the server sends it: opens the window on the first call,
  // then refreshes the open one.
  void RefreshActivityTongKim(const class SpriteChat& status);
  // The battlefield board takes a newer record while open; the sect ranking replaces an open one;
  // the other boards are left as they are while open.
  void ShowUISongJinRankingBoard(const class SongJinBattleRankingInfo& info);
  void OpenUIFactionBattleRanking(const std::vector<class FACTION_PVP_RANKING>& ranking);
  void OpenUIFactionBattleRoundInfo(const class FACTION_PVP_RANKING_INFO& info);
  void OpenUIColonyDisputeAchievement(const class GuildWarReport& report);
  void OpenUITeamBattleRankingBoard(const std::vector<class TeamBattleInfo>& ranking);
  // ---- end of the activity list, sign-up and event boards

  // Runs the bar from `elapsed` to `duration` seconds with the hint; at its end it is hidden.
  void ShowProgressBar(float elapsed, float duration, const std::string& hint);
  void ShowProgressBar(float duration, const std::string& hint) { ShowProgressBar(0, duration, hint); }
  void HideProgressBar();
  bool IsProgressBarVisible() const;

  // Head-up display.
  // The parts are named by class key alone: this header includes none of them.
  WindowSlot<class UIRadarMap> UIRadarMap{windows_, "MainGame/MainUI/UIRadarMap", WindowSlotBase::Layer::Main};
  WindowSlot<class UIJoyStick> UIJoyStick{windows_, "MainGame/MainUI/UIJoyStick", WindowSlotBase::Layer::Main};
  WindowSlot<class UIBottomBar> UIBottomBar{windows_, "MainGame/MainUI/UIBottomBar", WindowSlotBase::Layer::Main};
  WindowSlot<class UITopFunctionButtons> UITopFunctionButtons{windows_, "MainGame/MainUI/UITopFunctionButtons",
                                                              WindowSlotBase::Layer::Main};
  WindowSlot<class UIShortcutNPCTalk> UIShortcutNPCTalk{windows_, "MainGame/MainUI/UIShortcutNPCTalk",
                                                        WindowSlotBase::Layer::Main};
  WindowSlot<class UIPetPart> UIPetPart{windows_, "MainGame/MainUI/UIPetPart", WindowSlotBase::Layer::Main};
  WindowSlot<class UIChatBoxMini> UIChatBoxMini{windows_, "MainGame/MainUI/UIChatBoxMini",
                                                WindowSlotBase::Layer::Main};
  WindowSlot<class UISpecialChatBox> UISpecialChatBox{windows_, "MainGame/MainUI/UISpecialChatBox",
                                                      WindowSlotBase::Layer::Main};
  WindowSlot<class UIMiniTaskAndTeamFrame> UIMiniTaskAndTeamFrame{windows_, "MainGame/MainUI/UIMiniTaskAndTeamFrame",
                                                                  WindowSlotBase::Layer::Main};
  WindowSlot<class UINearbyEnemyPlayer> UINearbyEnemyPlayer{windows_, "MainGame/MainUI/UINearbyEnemyPlayer",
                                                            WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UINearbyPlayer> UINearbyPlayer{windows_, "MainGame/MainUI/UINearbyPlayers",
                                                  WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIEventBroadboardMini> UIEventBroadboardMini{windows_, "MainGame/MainUI/UIEventBroadboardMini",
                                                                WindowSlotBase::Layer::Main};
  WindowSlot<class UIStreakKillNotification> UIStreakKillNotification{
      windows_, "MainGame/MainUI/UIStreakKillNotification", WindowSlotBase::Layer::Main};
  WindowSlot<class UISpecialEventButtons> UISpecialEventButtons{windows_, "MainGame/SpecialEvents/UISpecialEventButtons",
                                                                WindowSlotBase::Layer::Main};

  // The makers of the parts; the joystick's maker also gives the scene its stick.
  void InitRadarMap();
  void InitJoyStick();
  void InitBottomBar();
  // The skill bar's events: casts, the aura, the action and automatic-play buttons, the portrait.
  void BindSkillBar(class UISkillBar& bar);
  void InitTopFunctionButtons();
  void InitUIShortcutNPCTalk();
  void InitPlayerPetInfo();
  void InitChatBoxMini();
  void InitSpecialChatBox();
  void InitMiniTaskAndTeamFrame();
  void InitUINearbyEnemyPlayer();
  void InitUINearbyPlayer();
  void InitMiniEventBroadboard();
  void InitUIStreakKillNotification();
  void InitUISpecialEventButtons();
  // The control buttons of the bottom bar; made with it.
  void InitControlButtons();
  // The quick slots' use: refused while the leader is held, for an unknown template and for an
  // item neither a medicine nor a script item; else one use of it is asked for.
  void UseQuickMedicine(const GoodsData& item);
  // The local date (month, day) from which the auction opens each year.
  struct AuctionDay {
    int month, day;
  };
  static AuctionDay AuctionOpens();
  // The list of nearby players hides and shows; it stays made.
  void HideUINearbyPlayers();
  void ShowUINearbyPlayers();
  // The interface timer has nothing to run.
  void StartUITimer() {}
  void ExecuteSystemSettings();
  // The radar map takes the name of the scene's map; a map not in the map table leaves it.
  void LoadRadarMap();
  // Leaving a place: its windows close; faces, nearby players, event buttons and the kill-streak notice hide.
  void OnChangeSceneUI();
  // The role entered a map: the parts that follow the map are refreshed, automatic fighting stops.
  void OnEnterGame();
  void SetMainUIForScene();

  // Windows opened on demand. Each slot declares its window's class; the opener that fills and
  // wires a window comes with the window. Closing a closed window does nothing.
  WindowSlot<class UIExchange> UIExchange{windows_, "MainGame/UIExchange", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIPlayerShop_SetShopName> UIPlayerShop_SetShopName{
      windows_, "MainGame/PlayerShop/UIPlayerShop_SetShopName", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIPlayerShop_Sell> UIPlayerShop_Sell{windows_, "MainGame/PlayerShop/UIPlayerShop_Sell",
                                                        WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIPlayerShop_Buy> UIPlayerShop_Buy{windows_, "MainGame/PlayerShop/UIPlayerShop_Buy",
                                                      WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGiftCode> UIGiftCode{windows_, "MainGame/UIGiftCode", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UICargoCarriageTaskInfo> UICargoCarriageTaskInfo{
      windows_, "MainGame/SpecialEvents/UICargoCarriageTaskInfo", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISongJinRankingBoard> UISongJinRankingBoard{
      windows_, "MainGame/SpecialEvents/UISongJinRankingBoard", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIFactionBattle_Ranking> UIFactionBattle_Ranking{
      windows_, "MainGame/SpecialEvents/UIFactionBattle_Ranking", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIFactionBattle_Round> UIFactionBattle_Round{
      windows_, "MainGame/SpecialEvents/UIFactionBattle_Round", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISeashellCircle> UISeashellCircle{windows_, "MainGame/UISeashellCircle",
                                                      WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UILuckyCircle> UILuckyCircle{windows_, "MainGame/UILuckyCircle", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIYouLong> UIYouLong{windows_, "MainGame/UIYouLong", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIColonyDispute_Achievement> UIColonyDispute_Achievement{
      windows_, "MainGame/SpecialEvents/UIColonyDispute_Achievement", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIPlayerPray> UIPlayerPray{windows_, "MainGame/UIPlayerPray", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UITeamBattle_RankingBoard> UITeamBattle_RankingBoard{
      windows_, "MainGame/SpecialEvents/UITeamBattle_RankingBoard", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIActivityList> UIActivityList{windows_, "MainGame/UIActivityList", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIActivityTongKim> UIActivityTongKim{windows_, "MainGame/UIActivityTongKim",
                                                        WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UICaptcha> UICaptcha{windows_, "MainGame/UICaptcha", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIBag> UIBag{windows_, "MainGame/UIBag", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIPortableBag> UIPortableBag{windows_, "MainGame/UIPortableBag", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIBrowsePlayer> UIBrowsePlayer{windows_, "MainGame/UIBrowsePlayer", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIPlayerInfo> UIPlayerInfo{windows_, "MainGame/UIPlayerInfo", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIChat> UIChat{windows_, "MainGame/UIChat", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGMCommand> UIGMCommand{windows_, "MainGame/UIGMCommand", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIWelcomeDialog> UIWelcomeDialog{windows_, "MainGame/WelcomeDialog/UIWelcomeDialog",
                                                    WindowSlotBase::Layer::OnTop};
  WindowSlot<class UITopDauGia> UITopDauGia{windows_, "MainGame/UITopDauGia", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISelectAvarta> UISelectAvarta{windows_, "MainGame/UISelectAvarta", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UICreateFamily> UICreateFamily{windows_, "MainGame/Family/UICreateFamily",
                                                  WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIFamily> UIFamily{windows_, "MainGame/Family/UIFamily", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIFamily_UIFamilyList> UIFamily_UIFamilyList{windows_, "MainGame/Family/UIFamilyList",
                                                                WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIFriendBox> UIFriendBox{windows_, "MainGame/UIFriendBox", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGameResDownload> UIGameResDownload{windows_, "MainGame/UIGameResDownload",
                                                        WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UICreateGuild> UICreateGuild{windows_, "MainGame/Guild/UICreateGuild",
                                                WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGuild> UIGuild{windows_, "MainGame/Guild/UIGuild", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGuildMemberList> UIGuildMemberList{windows_, "MainGame/Guild/UIGuildMemberList",
                                                        WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGuildShare> UIGuildShare{windows_, "MainGame/Guild/UIGuildShare", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGuildOfficialRank> UIGuildOfficialRank{windows_, "MainGame/Guild/UIGuildOfficialRank",
                                                            WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGuildVote> UIGuildVote{windows_, "MainGame/Guild/UIGuildVote", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGuildDedication> UIGuildDedication{windows_, "MainGame/Guild/UIGuildDedication",
                                                        WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIGuildActivity> UIGuildActivity{windows_, "MainGame/Guild/UIGuildActivity",
                                                    WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIInputItems> UIInputItems{windows_, "MainGame/UIInputItems", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISelectPet> UISelectPet{windows_, "MainGame/Pet/UISelectPet", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIInputEquipAndMaterials> UIInputEquipAndMaterials{windows_, "MainGame/UIInputEquipAndMaterials",
                                                                      WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIInputSecondPassword> UIInputSecondPassword{windows_, "MainGame/UIInputSecondPassword",
                                                                WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIAdvertiseItem> UIAdvertiseItem{windows_, "MainGame/UIAdvertiseItem",
                                                    WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISignetEnhance> UISignetEnhance{windows_, "MainGame/UISignetEnhance",
                                                    WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIStoneNang> UIStoneNang{windows_, "MainGame/Stone/UIStoneNang", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIEnhanceTA> UIEnhanceTA{windows_, "MainGame/An/UITayAn", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIEnhance> UIEnhance{windows_, "MainGame/UIEnhance", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UICrystalStoneSynthesis> UICrystalStoneSynthesis{windows_, "MainGame/UICrystalStoneSynthesis",
                                                                    WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISplitEquipCrystalStones> UISplitEquipCrystalStones{windows_, "MainGame/UISplitEquipCrystalStones",
                                                                        WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISplitCrystalStone> UISplitCrystalStone{windows_, "MainGame/UISplitCrystalStone",
                                                            WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIEStone> UIEStone{windows_, "MainGame/Stone/UIEStone", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIEquipLevelUp> UIEquipLevelUp{windows_, "MainGame/UIEquipLevelUp", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIEquipRefineToFS> UIEquipRefineToFS{windows_, "MainGame/UIEquipRefineToFS",
                                                        WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UICrafting> UICrafting{windows_, "MainGame/UICrafting", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIMailBox> UIMailBox{windows_, "MainGame/UIMailBox", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UILocalMap> UILocalMap{windows_, "MainGame/UILocalMap", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UINPCDialog> UINPCDialog{windows_, "MainGame/UINPCDialog", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIAdvertisePet> UIAdvertisePet{windows_, "MainGame/Pet/UIAdvertisePet",
                                                  WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIOtherRolePet> UIOtherRolePet{windows_, "MainGame/Pet/UIOtherRolePet",
                                                  WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIPet> UIPet{windows_, "MainGame/Pet/UIPet", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIPet_StudySkill> UIPet_StudySkill{windows_, "MainGame/Pet/UIPet_StudySkill",
                                                      WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIPetInfo> UIPetInfo{windows_, "MainGame/Pet/UIPetInfo", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIChanNguyen> UIChanNguyen{windows_, "MainGame/Pet/UIChanNguyen", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UITopRanking> UITopRanking{windows_, "MainGame/UITopRanking", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIRanking> UIRanking{windows_, "MainGame/UIRanking", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIReviveFrame> UIReviveFrame{windows_, "MainGame/UIReviveFrame", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIOtherRoleInfo> UIOtherRoleInfo{windows_, "MainGame/UIOtherRoleInfo",
                                                    WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIRoleInfo> UIRoleInfo{windows_, "MainGame/RoleInfo/UIRoleInfo", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIRoleRemainPoint> UIRoleRemainPoint{windows_, "MainGame/RoleInfo/UIRoleRemainPoint",
                                                        WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIAutoFight> UIAutoFight{windows_, "MainGame/UIAutoFight", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISystemSetting> UISystemSetting{windows_, "MainGame/UISystemSetting", WindowSlotBase::Layer::OnTop};
  WindowSlot<class UIShop> UIShop{windows_, "MainGame/UIShop", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UITokenShop> UITokenShop{windows_, "MainGame/UITokenShop", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISkillQuickKeyChooser> UISkillQuickKeyChooser{windows_, "MainGame/UISkillQuickKeyChooser",
                                                                  WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISkillTree> UISkillTree{windows_, "MainGame/UISkillTree", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISetHandSkill> UISetHandSkill{windows_, "MainGame/UISetHandSkill", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UISuperToolTip> UISuperToolTip{windows_, "MainGame/UISuperToolTip", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UITaskBox> UITaskBox{windows_, "MainGame/UITaskBox", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UITeamFrame> UITeamFrame{windows_, "MainGame/UITeamFrame", WindowSlotBase::Layer::Dynamic};
  WindowSlot<class UIWelfare> UIWelfare{windows_, "MainGame/Welfare/UIWelfare", WindowSlotBase::Layer::Dynamic};

  // The item tooltip: the open one (to refill) or a fresh one; RBGlobal.ShowItemInfo fills it.
  ::game::UISuperToolTip* OpenUISuperToolTip();
  void CloseUISuperToolTip() { UISuperToolTip.Close(); }
  // The revive frame; each of its three ways back asks the server to revive the leader, whose revive
  // closes the frame. Open already: nothing changes.
  void ShowReviveFrame(const std::string& message, bool allowReviveAtPos);
  void CloseReviveFrame() { UIReviveFrame.Close(); }

  void CloseUIExchange() { UIExchange.Close(); }
  void CloseUIPlayerShop_SetShopName() { UIPlayerShop_SetShopName.Close(); }
  void CloseUIPlayerShop_Sell() { UIPlayerShop_Sell.Close(); }
  void CloseUIPlayerShop_Buy() { UIPlayerShop_Buy.Close(); }
  // The server's answers to the trade and stall requests (commands 172 and 175); every field is
  // read before anything changes.
  void ProcessGoodsExchange(const FieldView& fields);
  void ProcessGoodsStall(const FieldView& fields);
  // Asks to start selling at the leader's stall; without a stall, or riding, only a notification.
  void RequestOpenMyShop();
  void CloseUIGiftCode() { UIGiftCode.Close(); }
  void CloseUICargoCarriageTaskInfo() { UICargoCarriageTaskInfo.Close(); }
  // Makes the escort icon with the task, not yet completed; nothing when it exists.
  void OpenUICargoCarriageTaskInfo(const G2C_CargoCarriageTaskData& task);
  void CloseUISongJinRankingBoard() { UISongJinRankingBoard.Close(); }
  void CloseUIFactionBattleRanking() { UIFactionBattle_Ranking.Close(); }
  void CloseUIFactionBattleRoundInfo() { UIFactionBattle_Round.Close(); }
  void CloseSeashellCircle() { UISeashellCircle.Close(); }
  void CloseUILuckyCircle() { UILuckyCircle.Close(); }
  void CloseUIYouLong() { UIYouLong.Close(); }
  void CloseUIColonyDisputeAchievement() { UIColonyDispute_Achievement.Close(); }
  void CloseUIPlayerPray() { UIPlayerPray.Close(); }
  void CloseUITeamBattleRankingBoard() { UITeamBattle_RankingBoard.Close(); }
  void CloseActivityList() { UIActivityList.Close(); }
  void CloseActivityTongKim() { UIActivityTongKim.Close(); }
  void CloseUICaptcha() { UICaptcha.Close(); }
  void HideUIBag() { UIBag.Close(); }
  void CloseUIPortableBag() { UIPortableBag.Close(); }
  void CloseUIBrowsePlayer() { UIBrowsePlayer.Close(); }
  void CloseUIPlayerInfo() { UIPlayerInfo.Close(); }
  void CloseUIChat() { UIChat.Close(); }
  // Hides the console; it stays made for the screen's life.
  void CloseGMCommand();
  void CloseWelcomeDialog() { UIWelcomeDialog.Close(); }
  void CloseUITopDauGia() { UITopDauGia.Close(); }
  void CloseUISelectAvarta() { UISelectAvarta.Close(); }
  void ClosUICreateFamily() { UICreateFamily.Close(); }
  void ClosUIFamily() { UIFamily.Close(); }
  void ClosUIFamilyList() { UIFamily_UIFamilyList.Close(); }
  void CloseUIFriendBox() { UIFriendBox.Close(); }
  void CloseGameResDownload() { UIGameResDownload.Close(); }
  void CloseUICreateGuild() { UICreateGuild.Close(); }
  void CloseUIGuild() { UIGuild.Close(); }
  void CloseUIGuildMemberList() { UIGuildMemberList.Close(); }
  void CloseUIGuildShare() { UIGuildShare.Close(); }
  void CloseUIGuildOfficialRank() { UIGuildOfficialRank.Close(); }
  void CloseUIGuildVote() { UIGuildVote.Close(); }
  void CloseUIGuildDedication() { UIGuildDedication.Close(); }
  void CloseUIGuildActivity() { UIGuildActivity.Close(); }
  // The server's input requests; each answer goes back with the request's tag. Open already:
  // nothing changes.
  void OpenUIInputItems(const std::string& title, const std::string& description, const std::string& otherDetail,
                        const std::string& tag);
  void OpenUIInputEquipAndMaterials(const std::string& title, const std::string& description,
                                    const std::string& otherDetail, bool mustIncludeMaterials, const std::string& tag);
  // The accepted password is sent and the box closes.
  void OpenUIInputSecondPassword();
  void CloseUIInputItems() { UIInputItems.Close(); }
  void CloseUISelectPet() { UISelectPet.Close(); }
  void CloseUIInputEquipAndMaterials() { UIInputEquipAndMaterials.Close(); }
  void CloseUIInputSecondPassword() { UIInputSecondPassword.Close(); }
  void CloseUIAdvertiseItem() { UIAdvertiseItem.Close(); }
  void CloseUISignetEnhance() { UISignetEnhance.Close(); }
  void CloseUIStoneNang() { UIStoneNang.Close(); }
  void CloseUIEnhanceTA() { UIEnhanceTA.Close(); }
  void CloseUIEnhance() { UIEnhance.Close(); }
  void CloseUICrystalStoneSynthesis() { UICrystalStoneSynthesis.Close(); }
  void CloseUISplitEquipCrystalStones() { UISplitEquipCrystalStones.Close(); }
  void CloseUISplitCrystalStone() { UISplitCrystalStone.Close(); }
  void CloseUIEStone() { UIEStone.Close(); }
  void CloseUIEquipLevelUp() { UIEquipLevelUp.Close(); }
  void CloseUIEquipRefineToFS() { UIEquipRefineToFS.Close(); }
  void CloseUICrafting() { UICrafting.Close(); }
  void CloseUIMailBox() { UIMailBox.Close(); }
  // Hides the map window; it stays made for the screen's life.
  void CloseWorldNavigationWindow();
  void CloseNPCDialog() { UINPCDialog.Close(); }
  void CloseUIAdvertisePet() { UIAdvertisePet.Close(); }
  void CloseUIOtherRolePet() { UIOtherRolePet.Close(); }
  void CloseUIPet() { UIPet.Close(); }
  void CloseUIPetStudySkill() { UIPet_StudySkill.Close(); }
  void CloseUIPetInfo() { UIPetInfo.Close(); }
  void CloseUIChanNguyen() { UIChanNguyen.Close(); }
  void CloseUITopRanking() { UITopRanking.Close(); }
  void CloseUIRanking() { UIRanking.Close(); }
  void CloseUIOtherRoleInfo() { UIOtherRoleInfo.Close(); }
  void CloseUIRoleInfo() { UIRoleInfo.Close(); }
  void CloseUIRoleRemainPoint() { UIRoleRemainPoint.Close(); }
  void CloseUIAutoFight() { UIAutoFight.Close(); }
  void CloseSystemSetting() { UISystemSetting.Close(); }
  void CloseUIShop() { UIShop.Close(); }
  void CloseTokenShop() { UITokenShop.Close(); }
  void CloseUIQuickKeyChooser() { UISkillQuickKeyChooser.Close(); }
  void CloseUISkillTree() { UISkillTree.Close(); }
  void CloseUISetHandSkill() { UISetHandSkill.Close(); }
  void CloseUITaskBox() { UITaskBox.Close(); }
  void HideTeamFrame() { UITeamFrame.Close(); }
  void HideUIWelfare() { UIWelfare.Close(); }

  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  enum class FaceReveal { Always, IfHidden };
  // Fills the face of the target's kind from its record, first bringing it up (the other faces
  // hidden) always or only when hidden; true when it was brought up.
  bool FillObjectFace(GSpriteTypes type, std::int64_t roleID, FaceReveal reveal);
  void InitializeGameScene();
  void ReconnectToCurrentLine();
  void SwitchServer();

  // The session the listeners are on, and their tokens.
  std::weak_ptr<TCPGame> listened_;
  std::uint64_t failedToken_ = 0, successToken_ = 0, commandToken_ = 0;

  engine::Handle<UISystemNotification> systemNotification_;

  static inline engine::Handle<PlayZone> global_;
};

}  // namespace game
