#include "ui/screen/PlayZone.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "autoplay/RBSystemSetting.h"
#include "engine/Handle.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/MainGame.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIGMCommand.h"
#include "ui/character/UISetHandSkill.h"
#include "ui/character/UISkillQuickKeyChooser.h"
#include "ui/character/UISkillTree.h"
#include "ui/character/UISystemSetting.h"

namespace game {

// ---- the character window, points, player cards and portraits

// ---- end of the character window, points, player cards and portraits

// ---- the skill tree, hand skills, settings and GM console

namespace {

bool LeaderIsGM() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role && role->gmauth() != 0;
}

}  // namespace

void PlayZone::ShowUISkillTree() {
  ::game::UISkillTree* window = UISkillTree.Get();
  if (!window) window = UISkillTree.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  engine::Handle<::game::UISkillTree> tree(window);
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
    if (self) self->CloseUIQuickKeyChooser();
    if (run) run(skillID);
  };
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
  if (::game::UIGMCommand* window = UIGMCommand.Get()) {
    if (!window->Visible()) window->SetVisible(true);
    return;
  }
  ::game::UIGMCommand* window = UIGMCommand.Open();
  if (!window) return;
  window->ProcessGMCommand = [](const std::string& text) {
    if (LeaderIsGM()) RB_TCPHandler::SendGMCommand(text);
  };
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseGMCommand();
  };
}

void PlayZone::CloseGMCommand() {
  ::game::UIGMCommand* window = UIGMCommand.Get();
  if (window && window->Visible()) window->SetVisible(false);
}

// ---- end of the skill tree, hand skills, settings and GM console

}  // namespace game
