#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/UIAutoFight.h"
#include "autoplay/UINPCDialog.h"
#include "autoplay/UITaskBox.h"
#include "data/Enum.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Handle.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/DialogRecords.pb.h"
#include "shell/RBObjectsManager.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZone.h"
#include "world/objects/GSprite.h"

namespace game {

// ---- the dialog window

namespace {

// The one dialog window, reused when open; its Close is the slot's.
UINPCDialog* DialogWindow(WindowSlot<UINPCDialog>& slot) {
  if (UINPCDialog* open = slot.Get()) return open;
  return slot.Open();
}

// The page's contents. The items go in before the choices, so that the choices are refreshed
// against this page's items rather than the previous page's (which would drop a second page's
// choices after a page of items to choose).
template <class Page>
void FillDialog(UINPCDialog& dialog, std::string title, const Page& page) {
  dialog.SetTitle(std::move(title));
  dialog.SetContent(page.text());
  dialog.ItemSelectable = page.itemselectable();
  dialog.SetItems(page.items());
  dialog.SetSelections(page.selections());
  dialog.SetShowButtonAccept(page.itemselectable() && !page.items().empty());
}

}  // namespace

void PlayZone::ShowNPCLuaDialog(const G2C_LuaNPCDialog& page) {
  std::string title;
  if (page.npcid() >= 1) {
    const std::int64_t id = static_cast<std::int64_t>(Enum::ObjectBaseID::NPC) + page.npcid();
    RBObjectsManager* objects = RBObjectsManager::Instance();
    std::shared_ptr<GSprite> npc = objects && id <= std::numeric_limits<int>::max()
                                       ? objects->FindObject<GSprite>(static_cast<int>(id))
                                       : nullptr;
    if (npc) title = npc->RoleName();
  }
  ::game::UINPCDialog* dialog = DialogWindow(UINPCDialog);
  if (!dialog) return;
  FillDialog(*dialog, std::move(title), page);
  auto answer = std::make_shared<const G2C_LuaNPCDialog>(page);
  dialog->SelectionClick = [answer](int selectionID) {
    RB_TCPHandler::SendNPCSelection(answer->npcid(), answer->id(), selectionID, nullptr, answer->otherparams());
  };
  dialog->AcceptSelectItem = [answer](const DialogItemSelectionInfo& item) {
    RB_TCPHandler::SendNPCSelection(answer->npcid(), answer->id(), 0, &item, answer->otherparams());
  };
}

void PlayZone::ShowNPCLuaDialog(const G2C_LuaItemDialog& page) {
  const ItemData* item = Loader::Items.Find(page.itemid());
  if (!item) return;
  ::game::UINPCDialog* dialog = DialogWindow(UINPCDialog);
  if (!dialog) return;
  FillDialog(*dialog, item->Name, page);
  auto answer = std::make_shared<const G2C_LuaItemDialog>(page);
  dialog->SelectionClick = [answer](int selectionID) {
    RB_TCPHandler::SendItemSelection(answer->dbid(), answer->itemid(), answer->id(), selectionID, nullptr,
                                     answer->otherparams());
  };
  dialog->AcceptSelectItem = [answer](const DialogItemSelectionInfo& chosen) {
    RB_TCPHandler::SendItemSelection(answer->dbid(), answer->itemid(), answer->id(), 0, &chosen,
                                     answer->otherparams());
  };
}

// ---- end of the dialog window

// ---- the task book

void PlayZone::ShowUITaskBox() {
  ::game::UITaskBox* book = UITaskBox.Open();
  if (!book) return;
  book->AbandonTask = [](const TaskData& task) {
    if (GameInstance::Game) GameInstance::Game->SpriteAbandonTask(task.dbid(), task.doingtaskid());
  };
}

// ---- end of the task book

// ---- the automatic-play settings window

void PlayZone::OpenUIAutoFight() {
  ::game::UIAutoFight* window = UIAutoFight.Open();
  if (!window) return;
  window->Load();
  engine::Handle<PlayZone> self(this);
  window->SaveSetting = [self] {
    if (!self) return;
    self->ExecuteAutoSettings();
    self->CloseUIAutoFight();
    if (!RBAutoFightManager::IsAutoFighting) return;
    // Read before the stop, which turns both of the skill bar's buttons off.
    ::game::UIBottomBar* bottom = self->UIBottomBar.Get();
    ::game::UISkillBar* bar = bottom ? bottom->_UISkillBar.get() : nullptr;
    const bool farm = bar && bar->AutoFarmEnable();
    const bool pk = bar && bar->AutoPKEnable();
    RBAutoFightManager::StopAutoFight();
    if (farm) {
      RBAutoFightManager::StartAutoFarm();
    } else if (pk) {
      RBAutoFightManager::StartAutoPK();
    }
  };
}

void PlayZone::ExecuteAutoSettings() { RBAutoAttackSetting::SaveSettings(); }

// ---- end of the automatic-play settings window

}  // namespace game
