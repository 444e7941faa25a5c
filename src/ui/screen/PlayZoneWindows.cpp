// The game screen's windows opened on demand: the item tooltip and the revive frame.
#include "net/handlers/RB_TCPHandler.h"
#include "ui/core/UIReviveFrame.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/screen/PlayZone.h"

namespace game {

::game::UISuperToolTip* PlayZone::OpenUISuperToolTip() {
  if (::game::UISuperToolTip* open = UISuperToolTip.Get()) return open;
  return UISuperToolTip.Open();
}

void PlayZone::ShowReviveFrame(const std::string& message, bool allowReviveAtPos) {
  ::game::UIReviveFrame* frame = UIReviveFrame.Open();
  if (!frame) return;
  frame->SetMessage(message);
  frame->SetAllowReviveAtPos(allowReviveAtPos);
  // The frame stays until the server's revive closes it.
  frame->UseRevivePill = [] { RB_TCPHandler::ClientRevive(RB_TCPHandler::ReviveByPill); };
  frame->ReviveAtPos = [] { RB_TCPHandler::ClientRevive(RB_TCPHandler::ReviveAtPos); };
  frame->BackToCity = [] { RB_TCPHandler::ClientRevive(RB_TCPHandler::ReviveBackToCity); };
}

}  // namespace game
