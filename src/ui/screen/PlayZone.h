#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/JoyStick.h"
#include "net/SocketConnectEventArgs.h"
#include "ui/screen/BasePlayZone.h"
#include "ui/screen/WindowSlot.h"
#include "world/objects/GSpriteTypes.h"

namespace game {

class CommandRegistry;
class UIDisconnected;
class UIRolePart;
class UIOtherRoleFace;
class UIMonsterFace;
class UIPetFace;
class UIBrowseOtherRoleInfo;
class UIDecorationText;
class UIProgressBar;
class GScene;
class TCPGame;
class UISystemNotification;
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

  // Click-move pacing of the scene's input.
  std::int64_t LastClickMoveTicks = 0;
  int RefreshClickMoveAfterTicks = 500;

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
  // Forgets the other players and the role's items.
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
  void ShowTextAutoAttack();
  void HideTextAutoAttack();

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
  // The list of nearby players hides and shows; it stays made.
  void HideUINearbyPlayers();
  void ShowUINearbyPlayers();
  // The interface timer has nothing to run.
  void StartUITimer() {}
  void ExecuteSystemSettings();
  // The radar map takes the name of the scene's map; a map not in the map table leaves it.
  void LoadRadarMap();
  // The role entered a map: the parts that follow the map are refreshed, automatic fighting stops.
  void OnEnterGame();
  void SetMainUIForScene();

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
