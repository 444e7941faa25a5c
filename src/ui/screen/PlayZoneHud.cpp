/*
 * Builds the game screen's head-up display, binds its buttons, and brings it up to date when the
 * scene changes or the game is entered. InitializeGameInterface opens the parts in a fixed order;
 * their callbacks send requests to the server or call back into the screen through a handle that
 * is tested first. Later methods find the parts again with Get and skip a part that is not open. A
 * change of scene closes or hides what belongs to the old one, and entering the game refreshes
 * what stays.
 */
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBSystemSetting.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Clock.h"
#include "engine/JoyStick.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UIControlButtons.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIJoyStick.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIPetPart.h"
#include "ui/hud/UIRadarMap.h"
#include "ui/hud/UIRolePart.h"
#include "ui/hud/UIShortcutNPCTalk.h"
#include "ui/hud/UISkillBar.h"
#include "ui/hud/UISpecialChatBox.h"
#include "ui/hud/UISpecialEventButtons.h"
#include "ui/hud/UIStreakKillNotification.h"
#include "ui/hud/UITopFunctionButtons.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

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
  // The panel is opened just before so that its callbacks are bound, then put out of sight until
  // there is a player to show.
  HideBrowseOtherRoleInfo();
  InitChatBoxMini();
  InitSpecialChatBox();
  InitMiniTaskAndTeamFrame();
  InitUINearbyEnemyPlayer();
  InitUINearbyPlayer();
  // Has to follow InitUINearbyPlayer, because hiding looks the list up with Get and does nothing
  // while it is not open.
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
  // Closing first makes a repeated call start from a newly opened radar, to which the callbacks
  // below are then bound.
  UIRadarMap.Close();
  ::game::UIRadarMap* radar = UIRadarMap.Open();
  if (!radar) return;
  engine::Handle<PlayZone> self(this);
  radar->GoToLocalMap = [self] {
    if (self) self->ShowWorldNavigationWindow();
  };
  radar->UseMedicine = [self](std::shared_ptr<GoodsData> item) {
    if (self && item) self->UseQuickMedicine(*item);
  };
  // The settings carry the two slots.
  radar->MedicineSelected = [](std::shared_ptr<GoodsData>, std::shared_ptr<GoodsData>) {
    RBAutoAttackSetting::SaveSettings();
  };
  LoadRadarMap();
}

// Checks in order that the leader can act, that the item is known, and that it is a script item or
// a medicine, and stops at the first failure with a notice. Only then does it send a request for
// the one item. A missing scene or leader gives the same notice as a leader who cannot act.
void PlayZone::UseQuickMedicine(const GoodsData& item) {
  std::shared_ptr<GSprite> leader = scene ? scene->GetLeader() : nullptr;
  if (!leader || !leader->CanDoLogic()) {
    RBGlobal::AddNotification("Trong trạng thái bị khống chế không thể sử dụng vật phẩm!");
    return;
  }
  // goodsid is the key into the item data, while the request below sends id; the two are different
  // fields and must not be exchanged.
  const ItemData* data = Loader::Items.Find(item.goodsid());
  if (!data) {
    RBGlobal::AddNotification("Vật phẩm bị lỗi, hãy thông báo với hỗ trợ để được xử lý!");
    return;
  }
  if (!data->IsScriptItem() && !data->IsMedicine()) {
    RBGlobal::AddNotification("Vật phẩm này không thể sử dụng được!");
    return;
  }
  if (GameInstance::Game) GameInstance::Game->SpriteUseGoods(std::vector<int>{item.id()});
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
    // The role is read on each call and not captured, so the button follows the current record. A
    // gmauth other than 1, or no role at all, hides it.
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (current && current->_UIControlButtons) current->_UIControlButtons->SetShowButtonGMCommand(role && role->gmauth() == 1);
  };
  bar->UISkillBarVisible = [self, gmButton] {
    gmButton();
    ::game::UIBottomBar* current = self ? self->UIBottomBar.Get() : nullptr;
    if (current && current->_UISkillBar) current->_UISkillBar->RefreshSkillIcon();
  };
  bar->UIControlButtonVisible = gmButton;
  InitControlButtons();
  bar->ShowNearbyPlayer = [self] {
    if (!self) return;
    const ::game::UINearbyPlayer* list = self->UINearbyPlayer.Get();
    ::game::UIMiniTaskAndTeamFrame* tasks = self->UIMiniTaskAndTeamFrame.Get();
    ::game::UIEventBroadboardMini* board = self->UIEventBroadboardMini.Get();
    if (list && list->Visible()) {
      self->HideUINearbyPlayers();
      // The list takes the place of either the task frame or the event board, and this flag
      // decides which one comes back. With the flag set, hiding the list shows the board and
      // leaves the task frame hidden; with it clear, or with no Global::Data, the task frame
      // returns.
      const bool eventBoard = Global::Data && Global::Data->ShowUIMiniEventBroadboard;
      if (!eventBoard && tasks) tasks->SetVisible(true);
      if (eventBoard && board) board->SetVisible(true);
    } else {
      self->ShowUINearbyPlayers();
      if (tasks) tasks->SetVisible(false);
      if (board) board->SetVisible(false);
    }
  };
  // Stays last so that UISkillBarVisible and UIControlButtonVisible are already bound if showing
  // the bar calls them.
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
  buttons->OpenWelfareFirstRecharge = [] {
    RB_TCPHandler::SendOpenLuckyCircle();
    RBDebug::Log("code chạy qua đây");
  };
  buttons->OpenDauGia = [] {
    const AuctionDay opens = AuctionOpens();
    const std::tm today = engine::ToLocal(engine::Time::UtcNow());
    // tm_mon counts from 0, hence the + 1. With the opening on 26 March, 25 March fails both tests
    // (3 > 3, then 25 >= 26), 26 March passes the second, and 1 April passes the first (4 > 3)
    // whatever its day.
    if (today.tm_mon + 1 > opens.month || (today.tm_mon + 1 == opens.month && today.tm_mday >= opens.day)) {
      RB_TCPHandler::SendGetDauGiaInfo();
      return;
    }
    // The day is printed before the month, each padded to two digits, so the default reads 26/03.
    RBGlobal::AddNotification(
        fmt::format("Chức năng đấu giá sẽ được mở từ ngày {0:02}/{1:02}.", opens.day, opens.month));
  };
  engine::Handle<PlayZone> welfareZone(this);
  buttons->OpenWelfare = [welfareZone] {
    if (welfareZone) welfareZone->OpenUIWelfare();
  };
  engine::Handle<PlayZone> activityZone(this);
  buttons->OpenActivityList = [activityZone] {
    if (activityZone) activityZone->OpenActivityList();
  };
  engine::Handle<PlayZone> rankingZone(this);
  buttons->OpenRanking = [rankingZone] {
    if (rankingZone) rankingZone->ShowUIRanking();
  };
}

// Starts from 26 March and lets each setting replace its own half. With only auctionOpenMonth set
// to 5, the result is 26 May.
PlayZone::AuctionDay PlayZone::AuctionOpens() {
  // The day of the year the auction opens, local date; the settings may move it.
  AuctionDay day{3, 26};
  const engine::Settings& settings = engine::Settings::Instance();
  if (settings.Has("auctionOpenMonth")) day.month = static_cast<int>(settings.GetInt("auctionOpenMonth"));
  if (settings.Has("auctionOpenDay")) day.day = static_cast<int>(settings.GetInt("auctionOpenDay"));
  return day;
}

void PlayZone::InitControlButtons() {
  ::game::UIBottomBar* bar = UIBottomBar.Get();
  ::game::UIControlButtons* buttons = bar ? bar->_UIControlButtons.get() : nullptr;
  if (!buttons) return;
  buttons->OpenPet = RB_TCPHandler::SendGetPetList;
  buttons->OpenRoleAttributes = RB_TCPHandler::SendGetRoleAttributes;
  buttons->OpenFriendsFrame = [] {
    if (GameInstance::Game) GameInstance::Game->SpriteGetFriends();
  };
  buttons->OpenGuildManager = [] {
    std::shared_ptr<RoleData> role = GData::RoleData();
    // An id of 0 or below counts as having no guild, and then the player gets a notice and no
    // request is sent. The family button follows the same rule.
    if (role && role->guildid() > 0) {
      RB_TCPHandler::SendGetGuildInfo();
    } else {
      RBGlobal::AddNotification("Bạn chưa có bang hội!");
    }
  };
  buttons->OpenFamilyManager = [] {
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (role && role->familyid() > 0) {
      RB_TCPHandler::SendToSeverOpenFamily();
    } else {
      RBGlobal::AddNotification("Bạn chưa có gia tộc!");
    }
  };
  buttons->OpenMailBox = [] {
    if (GameInstance::Game) GameInstance::Game->SpriteGetUserMailList();
  };
  buttons->OpenBag = [self = engine::Handle<PlayZone>(this)] {
    if (self) self->ShowUIBag();
  };
  buttons->OpenSkillTree = [self = engine::Handle<PlayZone>(this)] {
    if (self) self->ShowUISkillTree();
  };
  buttons->OpenQuestManager = [self = engine::Handle<PlayZone>(this)] {
    if (self) self->ShowUITaskBox();
  };
  buttons->OpenSystemSetting = [self = engine::Handle<PlayZone>(this)] {
    if (self) self->ShowSystemSetting();
  };
  buttons->OpenGMCommand = [self = engine::Handle<PlayZone>(this)] {
    if (self) self->ShowGMCommand();
  };
  buttons->OpenLifeSkill = [self = engine::Handle<PlayZone>(this)] {
    if (self) self->ShowUICrafting();
  };
  buttons->OpenBrowsePlayer = [self = engine::Handle<PlayZone>(this)] {
    if (self) self->ShowUIBrowsePlayer();
  };
}

void PlayZone::InitUIShortcutNPCTalk() { UIShortcutNPCTalk.Open(); }
void PlayZone::InitPlayerPetInfo() { UIPetPart.Open(); }
void PlayZone::InitChatBoxMini() {
  if (UIChatBoxMini.Get()) return;
  ::game::UIChatBoxMini* chat = UIChatBoxMini.Open();
  if (!chat) return;
  engine::Handle<PlayZone> self(this);
  chat->OpenChatBox = [self] {
    if (self) self->ShowUIChat();
  };
  chat->GoTo = [self](std::int32_t map, std::int32_t x, std::int32_t y) {
    // AcceptClickMove also starts a new waiting time when it passes, so it should be asked only
    // once per click.
    if (!self || !self->AcceptClickMove()) return;
    RBGlobal::QuestAutoFindPath(map, x, y, nullptr);
  };
}

void PlayZone::InitSpecialChatBox() {
  if (UISpecialChatBox.Get()) return;
  if (::game::UISpecialChatBox* box = UISpecialChatBox.Open()) box->SetVisible(false);
}

// Limits how often a click may start a move. The time is stored only when a click is accepted, so
// refused clicks do not prolong the wait. With a gap of 500, a click accepted at 1000 makes one at
// 1400 fail (400 < 500) and one at 1500 pass.
bool PlayZone::AcceptClickMove() {
  // The monotonic clock keeps a change of the system time from blocking clicks or letting them
  // through early.
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
  // The marker is compared first, so the first click passes and the marker never enters the
  // subtraction.
  if (LastClickMoveTicks != kNeverClickMoved && now - LastClickMoveTicks < RefreshClickMoveAfterTicks) return false;
  LastClickMoveTicks = now;
  return true;
}
void PlayZone::InitMiniTaskAndTeamFrame() {
  ::game::UIMiniTaskAndTeamFrame* frame = UIMiniTaskAndTeamFrame.Open();
  if (UIMiniTaskAndTeamFrame_MiniTeamFrame* team = frame ? frame->UITeamFrame() : nullptr)
    team->OpenTeamBox = RB_TCPHandler::SendGetTeamInfo;
}
void PlayZone::InitMiniEventBroadboard() {
  if (::game::UIEventBroadboardMini* board = UIEventBroadboardMini.Open()) board->OpenTeamFrame = RB_TCPHandler::SendGetTeamInfo;
}
void PlayZone::InitUIStreakKillNotification() { UIStreakKillNotification.Open(); }
void PlayZone::InitUISpecialEventButtons() {
  ::game::UISpecialEventButtons* buttons = UISpecialEventButtons.Open();
  if (!buttons) return;
  // The server answers each with its board.
  buttons->OpenSongJinRankingBoard = RB_TCPHandler::SendOpenSongJinRankingBoard;
  buttons->OpenFactionBattleBoard = RB_TCPHandler::SendGetFactionBattleData;
  buttons->OpenColonyDisputeBoard = RB_TCPHandler::SendGetColonyDisputeInfo;
}

void PlayZone::HideUINearbyPlayers() {
  // The list is hidden, not closed, so the callback bound in InitUINearbyPlayer stays for the next
  // showing.
  if (::game::UINearbyPlayer* list = UINearbyPlayer.Get()) list->SetVisible(false);
}

void PlayZone::ShowUINearbyPlayers() {
  if (::game::UINearbyPlayer* list = UINearbyPlayer.Get()) list->SetVisible(true);
}

void PlayZone::ExecuteSystemSettings() { RBSystemSetting::Apply(); }

void PlayZone::LoadRadarMap() {
  ::game::UIRadarMap* radar = UIRadarMap.Get();
  if (!radar || !scene) return;
  // A map code with no record leaves the name that the radar already shows.
  if (const Config::Map* map = Loader::Maps.Find(scene->MapCode)) radar->SetMapName(map->Name);
}

// Closes the windows opened over the old scene, but only hides the lasting parts of the display,
// which keep their callbacks and can be shown again.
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

// Refreshes in place whatever parts are open, and stops the automatic fight so that one left
// running does not carry on into the game just entered. Where a child of a part is needed, it is
// tested along with the part, since either may be absent.
void PlayZone::OnEnterGame() {
  LoadRadarMap();
  if (::game::UIRadarMap* radar = UIRadarMap.Get()) radar->Refresh();
  if (::game::UIRolePart* panel = UIRolePart.Get(); panel && panel->_UIRolePart_BuffList) {
    panel->_UIRolePart_BuffList->RefreshDataList();
  }
  if (::game::UIBottomBar* bar = UIBottomBar.Get(); bar && bar->_UISkillBar) {
    bar->_UISkillBar->RefreshSkillIcon();
    bar->_UISkillBar->RefreshCooldowns();
    bar->_UISkillBar->RefreshAruaIcon();
  }
  RBAutoFightManager::StopAutoFight();
  if (::game::UIMiniTaskAndTeamFrame* frame = UIMiniTaskAndTeamFrame.Get(); frame && frame->UIMiniTaskBox()) {
    frame->UIMiniTaskBox()->RefreshTasks();
  }
}

void PlayZone::SetMainUIForScene() {
  // Repeats the task refresh of OnEnterGame alone, without touching the radar, the skill bar or
  // the automatic fight.
  if (::game::UIMiniTaskAndTeamFrame* frame = UIMiniTaskAndTeamFrame.Get(); frame && frame->UIMiniTaskBox()) {
    frame->UIMiniTaskBox()->RefreshTasks();
  }
}

}  // namespace game
