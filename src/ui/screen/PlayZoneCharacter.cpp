#include "ui/screen/PlayZone.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "ui/character/UIGMCommand.h"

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
