/*
 * Opens the windows around the player's character and connects their buttons to the server or back
 * to the play screen. An opener takes a window from its slot, gives up quietly on null, then
 * assigns handlers that run later. Because of that delay, handlers that need the play screen hold
 * an engine Handle and test it before use, while requests through GameInstance::Game are dropped
 * when it is null. The skill tree and the GM console look for an existing window first, and the
 * console is hidden on close rather than closed through its slot.
 */
#include "ui/screen/PlayZone.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/RBSystemSetting.h"
#include "engine/Handle.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WelfareRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIGMCommand.h"
#include "ui/character/UIGameResDownload.h"
#include "ui/character/UIOtherRoleInfo.h"
#include "ui/character/UIPlayerInfo.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/character/UIRoleRemainPoint.h"
#include "ui/character/UISelectAvarta.h"
#include "ui/character/UISetHandSkill.h"
#include "ui/character/UISkillQuickKeyChooser.h"
#include "ui/character/UISkillTree.h"
#include "ui/character/UISystemSetting.h"
#include "ui/screen/BagItemActions.h"

namespace game {

// ---- the character window, points, player cards and portraits

void PlayZone::ShowUIRoleInfo() {
  ::game::UIRoleInfo* window = UIRoleInfo.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->OpenSelectAvarta = [self] {
    if (self) self->ShowUISelectAvarta();
  };
  window->Unequip = [](const GoodsData& item) {
    // Taken off the reserve set, the server is told the set by the target.
    const bool reserve = Global::Data && Global::Data->ShowReserveEquip;
    // With the reserve set shown, an item whose using_() is 3 sends 1003 as the target; otherwise
    // the target is -1 and the worn position is not sent.
    if (GameInstance::Game)
      GameInstance::Game->SpriteModGoods(2, item.id(), item.goodsid(), reserve ? item.using_() + 1000 : -1, item.site(),
                                         1, -1, "");
    RBGlobal::CloseItemInfo();
  };
  // The bag actions take the play screen by reference, so the handle has to be tested before it is
  // dereferenced; if the screen is gone, the click does nothing.
  window->Equip = [self](const GoodsData& item) {
    if (self) EquipBagItem(*self, item);
  };
  window->Use = [self](const GoodsData& item) {
    if (self) UseBagItem(*self, item);
  };
  window->ThrowAway = [self](const GoodsData& item) {
    if (self) ThrowAwayBagItem(*self, item);
  };
  window->Advertise = [self](const GoodsData& item) {
    if (self) AdvertiseBagItem(*self, item);
  };
  // The amount to split off travels as text in the last argument, while the numeric count stays
  // the whole stack: taking 5 from a stack of 20 sends 20 and "5".
  window->Split = [](const GoodsData& item, std::int32_t count) {
    if (GameInstance::Game)
      GameInstance::Game->SpriteModGoods(6, item.id(), item.goodsid(), -1, item.site(), item.gcount(), item.bagindex(),
                                         std::to_string(count));
    RBGlobal::CloseItemInfo();
  };
  window->Sort = SortBag;
  // No top-up path is offered here.
  window->AddToken = [] { RBDebug::Log("character window: the add-token button leads nowhere"); };
  window->AddMoney = [] { RBDebug::Log("character window: the add-money button leads nowhere"); };
  window->ChangeSubSet = [] { RB_TCPHandler::SendChangeSubEquip(); };
  window->SetAsCurrentRoleTitle = [](std::int32_t titleID) { RB_TCPHandler::SendChangeMyselfRoleTitle(titleID); };
  window->OpenRoleRemainPointFrame = [self] {
    if (self) self->ShowUIRoleRemainPoint();
  };
}

void PlayZone::ShowUIRoleRemainPoint() {
  ::game::UIRoleRemainPoint* dialog = UIRoleRemainPoint.Open();
  if (!dialog) return;
  const ::game::UIRoleInfo* window = UIRoleInfo.Get();
  // The starting values come from the character window, so they are filled in only while that
  // window is open and already holds attributes. Otherwise the dialog still opens, without values
  // from here.
  if (window && window->GetRoleAttributes()) {
    const RoleAttributes& record = *window->GetRoleAttributes();
    dialog->SetAttribute(::game::UIRoleRemainPoint::Str, record.str());
    dialog->SetAttribute(::game::UIRoleRemainPoint::Dex, record.dex());
    dialog->SetAttribute(::game::UIRoleRemainPoint::Sta, record.sta());
    dialog->SetAttribute(::game::UIRoleRemainPoint::Int, record.int_());
    dialog->SetRemainPoint(record.remainpoint());
  }
  // The dialog sends the spread itself.
  dialog->Accept = [](std::int64_t, std::int64_t, std::int64_t, std::int64_t) {};
}

void PlayZone::ShowUISelectAvarta() {
  ::game::UISelectAvarta* chooser = UISelectAvarta.Open();
  if (!chooser) return;
  engine::Handle<PlayZone> self(this);
  chooser->AvartaSelected = [self](std::int32_t id) {
    // Sent before the handle is tested, so the choice reaches the server even if the play screen
    // has gone; only the closing depends on it.
    RB_TCPHandler::SendRoleAvartaChanged(id);
    if (self) self->CloseUISelectAvarta();
  };
}

void PlayZone::OpenUIPlayerInfo(const RoleDataMini& data) {
  if (::game::UIPlayerInfo* card = UIPlayerInfo.Open()) card->SetData(data);
}

void PlayZone::OpenUIOtherRoleInfo(const RoleData& data) {
  if (::game::UIOtherRoleInfo* window = UIOtherRoleInfo.Open()) window->Data = data;
}

void PlayZone::OpenGameResDownload(const BonusDownload& data, const std::vector<UpdateZipFile>& files) {
  ::game::UIGameResDownload* window = UIGameResDownload.Open();
  if (!window) return;
  window->Data = data;
  window->NeedDownloadFiles = files;
  window->GetAwards = [] {
    if (GameInstance::Game) GameInstance::Game->SendGetFirstDownloadResourceAward();
  };
}

// ---- end of the character window, points, player cards and portraits

// ---- the skill tree, hand skills, settings and GM console

namespace {

// Reads the role afresh on every call, so a changed gmauth counts at once. A missing role counts
// as not a GM.
bool LeaderIsGM() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role && role->gmauth() != 0;
}

}  // namespace

void PlayZone::ShowUISkillTree() {
  ::game::UISkillTree* window = UISkillTree.Get();
  // An open tree is reused, and it still gets its handlers assigned again and its skill data
  // refreshed below.
  if (!window) window = UISkillTree.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  engine::Handle<::game::UISkillTree> tree(window);
  // The sub ID is read from the tree when the points are accepted, not when the window opens, so
  // it matches the selection at that moment. That is why this handler holds the tree and not the
  // play screen.
  window->Accept = [tree](const std::map<int, int>& points) {
    if (tree) RBTCPSkillManager::SendDistributeSkillPoints(tree->SelectedSubID(), points);
  };
  window->Close = [self] {
    if (self) self->CloseUISkillTree();
  };
  window->SetHandSkill = [self] {
    if (self) self->OpenUISetHandSkill();
  };
  window->RefreshSkillData();
}

void PlayZone::OpenUISetHandSkill() {
  ::game::UISetHandSkill* window = UISetHandSkill.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUISetHandSkill();
  };
}

void PlayZone::ShowUIQuickKeyChooser(int type, std::function<void(std::int32_t)> picked) {
  ::game::UISkillQuickKeyChooser* window = UISkillQuickKeyChooser.Open();
  if (!window) return;
  window->Type = type;
  engine::Handle<PlayZone> self(this);
  window->SkillClick = [self, picked = std::move(picked)](std::int32_t skillID) {
    // Kept here: closing drops the window that holds this handler.
    const std::function<void(std::int32_t)> run = picked;
    // Closing comes before the callback, so a callback that opens the chooser again does not have
    // its new window closed here. The callback still runs if the play screen is gone.
    if (self) self->CloseUIQuickKeyChooser();
    if (run) run(skillID);
  };
  // Closing without a pick never calls the callback, so a caller must not count on hearing back.
  window->Close = [self] {
    if (self) self->CloseUIQuickKeyChooser();
  };
}

void PlayZone::ShowSystemSetting() {
  ::game::UISystemSetting* window = UISystemSetting.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseSystemSetting();
  };
  window->SaveSetting = [self] {
    if (!self) return;
    // The order matters: the window's values must reach the settings before they are saved and
    // applied, or the old ones would be used. The window is looked up again at this point, and if
    // it is gone the settings are saved as they stand.
    if (::game::UISystemSetting* open = self->UISystemSetting.Get()) open->StoreToSettings();
    RBSystemSetting::SaveSettings();
    RBGlobal::AddNotification("Lưu thiết lập hệ thống thành công!");
    self->ExecuteSystemSettings();
    self->CloseSystemSetting();
  };
  window->QuitGame = [] { MainGame::QuitApplication(); };
  window->LoadFromSettings();
}

void PlayZone::ShowGMCommand() {
  if (!LeaderIsGM()) return;
  // An existing console is only made visible again. It keeps the handlers from its first opening,
  // so they are not assigned a second time.
  if (::game::UIGMCommand* window = UIGMCommand.Get()) {
    if (!window->Visible()) window->SetVisible(true);
    return;
  }
  ::game::UIGMCommand* window = UIGMCommand.Open();
  if (!window) return;
  window->ProcessGMCommand = [](const std::string& text) {
    // The rank is checked again for each command, because a console opened earlier can outlast the
    // right to use it.
    if (LeaderIsGM()) RB_TCPHandler::SendGMCommand(text);
  };
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseGMCommand();
  };
}

void PlayZone::CloseGMCommand() {
  ::game::UIGMCommand* window = UIGMCommand.Get();
  // Hides the console and leaves it in its slot, where ShowGMCommand finds it next time.
  if (window && window->Visible()) window->SetVisible(false);
}

// ---- end of the skill tree, hand skills, settings and GM console

}  // namespace game
