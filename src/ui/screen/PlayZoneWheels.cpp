#include "ui/screen/PlayZone.h"

#include <cstdint>

#include "engine/Handle.h"
#include "net/handlers/RB_TCPHandler.h"
#include "ui/events/UIPlayerPray.h"
#include "ui/events/UIYouLong.h"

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

void PlayZone::OpenUIYouLong() {
  ::game::UIYouLong* window = UIYouLong.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUIYouLong();
  };
  // Only steps 0 and 1 ask for an award.
  window->GetAward = [](std::int32_t step) {
    if (step == 0) RB_TCPHandler::SendYouLongGetRandomAwardFromList();
    if (step == 1) RB_TCPHandler::SendYouLongGetAward();
  };
  window->ExchangeCoin = RB_TCPHandler::SendYouLongExchangeCoin;
  window->Exit = RB_TCPHandler::SendYouLongExit;
  window->TryAgain = RB_TCPHandler::SendYouLongTryAgain;
  window->NextRound = RB_TCPHandler::SendYouLongNextRound;
}

// ---- end of the prayer wheel and treasure hall

}  // namespace game
