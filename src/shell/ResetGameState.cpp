#include "shell/ResetGameState.h"

#include "audio/RBVoiceChatManager.h"
#include "audio/VoiceAudioManager.h"
#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/HorseToggle.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "net/handlers/RB_TCPHandler.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "autoplay/RBSystemSetting.h"
#include "engine/Input.h"
#include "data/load/LoadConfig.h"
#include "net/GameInstance.h"
#include "net/MyDateTime.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/RBCrypto.h"
#include "net/ProtocolRecords.h"
#include "net/TCPGame.h"
#include "net/TimeManager.h"
#include "shell/BackgroundWorkerManager.h"
#include "shell/DispatcherTimerDriver.h"
#include "shell/Global.h"
#include "shell/LogManager.h"
#include "shell/MainGame.h"
#include "shell/Object2DFactory.h"
#include "shell/PathUtils.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBMonsterPreviewManager.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBRolePreviewManager.h"
#include "shell/Super.h"
#include "ui/core/RBUIResourceManager.h"
#include "ui/core/UIBagManager.h"
#include "ui/core/UIBottomTextManager.h"
#include "ui/core/UIHintItemManager.h"
#include "ui/core/UIMoneyManager.h"
#include "ui/core/UIRoleAvartaManager.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/hud/UIRolePart_PingInfo.h"
#include "ui/login/KuaFuLoginManager.h"
#include "ui/login/PlatformUserLogin.h"
#include "ui/login/SDKSession.h"
#include "ui/login/UICreateRole.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UIChat.h"
#include "ui/social/UITeamFrame.h"
#include "world/combat/SkillManager.h"

namespace game {

// Every static holder once. A holder added later gets its line here, and ResetGameState_test.cpp
// dirties it and checks it comes back. The components' Instance() handles need no line: each clears
// itself when its component goes. The engine's holders (settings, log sink, clock) are the
// platform's and stay.
void ResetGameState() {
  // The session first: its connections close and their I/O threads are joined here when it is
  // their last owner. A connection still running elsewhere (another owner of the session, a live
  // PreGameTCPCmdHandler's login line) would still post through the hooks cleared below.
  GameInstance::Reset();
  PreGameTCPCmdHandler::Reset();
  TCPGame::Dispatcher = nullptr;
  TCPGame::PacketObserver = nullptr;
  KuaFuLoginManager::Reset();  // its session hooks stay: they read whatever session is current
  UICreateRole::Reset();
  SDKSession::Reset();
  PlatformUserLogin::Reset();
  PlayZone::Reset();
  UITeamFrame::ListAskingToJoinTeam.clear();
  UIChat::Reset();
  UIRolePart_PingInfo::Reset();
  TimeManager::Reset();
  MyDateTime::Reset();
  RBGlobal::Reset();
  ResetPrioritized();

  Global::Reset();  // the game run's GData with it
  MainGame::Reset();
  Super::Reset();  // the current canvas's pre-game box emptied with it
  Super::LoginScene.Reset();
  Super::CurrentLoadingMap.Reset();
  DispatcherTimerDriver::Reset();
  BackgroundWorkerManager::Reset();
  RBMonsterPreviewManager::Reset();
  RBRolePreviewManager::Reset();
  Object2DFactory::Reset();
  RBResourceCrypto::Reset();
  RBCrypto::Reset();
  PathUtils::Reset();
  LogManager::Reset();
  RBDebug::Reset();

  LoadConfig::ResetTables();  // the registry, the property definitions and what the load wrote elsewhere
  RBAutoAttackSetting::Reset();
  RBSystemSetting::Reset();
  RBAutoFightManager::Reset();
  RBLeaderMovingManager::Reset();
  RB_TCPHandler::ResetStreams();
  AutoPathManager::Reset();
  HorseToggle::Reset();
  AutoQuest::Reset();
  SkillManager::Reset();
  RBUIResourceManager::Reset();
  UIHintItemManager::Reset();
  UIBottomTextManager::Reset();
  UISuperToolTip::Reset();
  UIBagManager::Reset();
  UIMoneyManager::Reset();
  UIRoleAvartaManager::Reset();
  RBVoiceChatManager::Reset();
  VoiceAudioManager::Reset();
  engine::Input::Reset();
}

}  // namespace game
