#include <memory>
#include <vector>

#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBSystemSetting.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/JoyStick.h"
#include "engine/Log.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/core/CanvasManager.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIJoyStick.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIPetPart.h"
#include "ui/hud/UIRadarMap.h"
#include "ui/hud/UIShortcutNPCTalk.h"
#include "ui/hud/UISkillBar.h"
#include "ui/hud/UISpecialChatBox.h"
#include "ui/hud/UISpecialEventButtons.h"
#include "ui/hud/UIStreakKillNotification.h"
#include "ui/hud/UITopFunctionButtons.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"

namespace game {

void PlayZone::InitializeGameInterface() {
  if (!CanvasManager::Instance()) {
    engine::Log::Info("PlayZone: no main canvas, so no head-up display");
    return;
  }
  // The managers are made with the screen (OnAwake), before anything joins them.
  InitJoyStick();
  InitDecorationText();
  InitProgressBar();
  InitBottomBar();
  InitTopFunctionButtons();
  InitUIShortcutNPCTalk();
  InitPlayerPetInfo();
  InitializePetFace();
  InitPlayerSelfInfo();
  InitializeObjectRoleFace();
  InitializeMonsterFace();
  InitializeUIBrowseOtherRoleInfo();
  HideBrowseOtherRoleInfo();
  InitChatBoxMini();
  InitSpecialChatBox();
  InitMiniTaskAndTeamFrame();
  InitUINearbyEnemyPlayer();
  InitUINearbyPlayer();
  HideUINearbyPlayers();
  InitMiniEventBroadboard();
  if (::game::UIEventBroadboardMini* board = UIEventBroadboardMini.Get()) board->SetVisible(false);
  InitUIStreakKillNotification();
  if (::game::UIStreakKillNotification* notice = UIStreakKillNotification.Get()) notice->SetVisible(false);
  InitUISpecialEventButtons();
  StartUITimer();
  ExecuteSystemSettings();
  HideAllFace();
}

void PlayZone::InitRadarMap() {
  ::game::UIRadarMap* radar = UIRadarMap.Open();
  if (!radar) return;
  radar->UseMedicine = [](std::shared_ptr<GoodsData> item) {
    if (item && GameInstance::Game) GameInstance::Game->SpriteUseGoods(std::vector<int>{item->id()});
  };
}

void PlayZone::InitJoyStick() {
  if (::game::UIJoyStick* part = UIJoyStick.Open()) JoyStick = part->UIJoyStick_Control;
}

void PlayZone::InitBottomBar() {
  ::game::UIBottomBar* bar = UIBottomBar.Open();
  if (!bar) return;
  if (::game::UISkillBar* skills = bar->_UISkillBar.get()) {
    skills->RefreshSkillIcon();
    skills->RefreshAruaIcon();
    BindSkillBar(*skills);
  }
  engine::Handle<PlayZone> self(this);
  // The game-master console's button shows only to a game master.
  const auto gmButton = [self] {
    ::game::UIBottomBar* current = self ? self->UIBottomBar.Get() : nullptr;
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (current && current->_UIControlButtons) current->_UIControlButtons->SetShowButtonGMCommand(role && role->gmauth() == 1);
  };
  bar->UISkillBarVisible = [self, gmButton] {
    gmButton();
    ::game::UIBottomBar* current = self ? self->UIBottomBar.Get() : nullptr;
    if (current && current->_UISkillBar) current->_UISkillBar->RefreshSkillIcon();
  };
  bar->UIControlButtonVisible = gmButton;
  bar->ShowNearbyPlayer = [self] {
    if (!self) return;
    const ::game::UINearbyPlayer* list = self->UINearbyPlayer.Get();
    ::game::UIMiniTaskAndTeamFrame* tasks = self->UIMiniTaskAndTeamFrame.Get();
    ::game::UIEventBroadboardMini* board = self->UIEventBroadboardMini.Get();
    if (list && list->Visible()) {
      self->HideUINearbyPlayers();
      const bool eventBoard = Global::Data && Global::Data->ShowUIMiniEventBroadboard;
      if (!eventBoard && tasks) tasks->SetVisible(true);
      if (eventBoard && board) board->SetVisible(true);
    } else {
      self->ShowUINearbyPlayers();
      if (tasks) tasks->SetVisible(false);
      if (board) board->SetVisible(false);
    }
  };
  bar->ShowUISkillBar(true);
}

void PlayZone::InitTopFunctionButtons() {
  ::game::UITopFunctionButtons* buttons = UITopFunctionButtons.Open();
  if (!buttons) return;
  // The server answers each with its window.
  buttons->OpenTokenShop = RB_TCPHandler::SendOpenTokenShop;
  buttons->OpenSeashellCircle = RB_TCPHandler::SendOpenSeashellCircle;
  buttons->OpenLuckyCircle = RB_TCPHandler::SendOpenLuckyCircle;
  buttons->OpenPlayerPray = RB_TCPHandler::SendOpenPlayerPray;
  buttons->OpenTopRanking = RB_TCPHandler::SendGetTopRankingInfo;
  buttons->OpenDauGia = RB_TCPHandler::SendGetDauGiaInfo;
}

void PlayZone::InitUIShortcutNPCTalk() { UIShortcutNPCTalk.Open(); }
void PlayZone::InitPlayerPetInfo() { UIPetPart.Open(); }
void PlayZone::InitChatBoxMini() { UIChatBoxMini.Open(); }
void PlayZone::InitSpecialChatBox() { UISpecialChatBox.Open(); }
void PlayZone::InitMiniTaskAndTeamFrame() { UIMiniTaskAndTeamFrame.Open(); }
void PlayZone::InitUINearbyEnemyPlayer() { UINearbyEnemyPlayer.Open(); }
void PlayZone::InitUINearbyPlayer() { UINearbyPlayer.Open(); }
void PlayZone::InitMiniEventBroadboard() { UIEventBroadboardMini.Open(); }
void PlayZone::InitUIStreakKillNotification() { UIStreakKillNotification.Open(); }
void PlayZone::InitUISpecialEventButtons() { UISpecialEventButtons.Open(); }

void PlayZone::HideUINearbyPlayers() {
  if (::game::UINearbyPlayer* list = UINearbyPlayer.Get()) list->SetVisible(false);
}

void PlayZone::ShowUINearbyPlayers() {
  if (::game::UINearbyPlayer* list = UINearbyPlayer.Get()) list->SetVisible(true);
}

void PlayZone::ExecuteSystemSettings() { RBSystemSetting::Apply(); }

void PlayZone::LoadRadarMap() {
  ::game::UIRadarMap* radar = UIRadarMap.Get();
  if (!radar || !scene) return;
  if (const Config::Map* map = Loader::Maps.Find(scene->MapCode)) radar->SetMapName(map->Name);
}

void PlayZone::OnChangeSceneUI() {
  CloseNPCDialog();
  CloseUIQuickKeyChooser();
  CloseUIRoleInfo();
  CloseUIRoleRemainPoint();
  CloseUISkillTree();
  CloseSystemSetting();
  CloseWorldNavigationWindow();
  CloseUIPlayerShop_Buy();
  CloseUIPlayerShop_Sell();
  HideAllFace();
  HideUINearbyPlayers();
  if (::game::UISpecialEventButtons* buttons = UISpecialEventButtons.Get()) buttons->HideAllButtons();
  if (::game::UIStreakKillNotification* notice = UIStreakKillNotification.Get()) notice->SetVisible(false);
}

void PlayZone::OnEnterGame() {
  LoadRadarMap();
  if (::game::UIBottomBar* bar = UIBottomBar.Get(); bar && bar->_UISkillBar) {
    bar->_UISkillBar->RefreshSkillIcon();
    bar->_UISkillBar->RefreshCooldowns();
    bar->_UISkillBar->RefreshAruaIcon();
  }
  RBAutoFightManager::StopAutoFight();
}

// The mini task list is refreshed here once the task frame lists tasks.
void PlayZone::SetMainUIForScene() {}

}  // namespace game
