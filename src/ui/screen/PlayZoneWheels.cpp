#include "ui/screen/PlayZone.h"

#include "engine/Handle.h"
#include "net/handlers/RB_TCPHandler.h"
#include "ui/events/UIPlayerPray.h"

namespace game {

// ---- the lucky and seashell wheels

// ---- end of the lucky and seashell wheels

// ---- the prayer wheel and treasure hall

void PlayZone::OpenUIPlayerPray() {
  ::game::UIPlayerPray* window = UIPlayerPray.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUIPlayerPray();
  };
  window->StartPray = RB_TCPHandler::SendStartTurnPlayerPray;
  window->GetAward = RB_TCPHandler::SendGetPlayerPrayAward;
}

// ---- end of the prayer wheel and treasure hall

}  // namespace game
