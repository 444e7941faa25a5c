/*
 * Opens four event windows of the game screen and ties their buttons to requests to the server.
 * Each opener asks the screen's slot for a window, gives up when it gets none, and then sets data
 * and callbacks on it. The close callbacks go back through the screen's own closer and hold the
 * screen by handle; the other callbacks need nothing from the screen and only send.
 */
#include "ui/screen/PlayZone.h"

#include <cstdint>
#include <memory>

#include "engine/Handle.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/EventRecords.pb.h"
#include "ui/events/UILuckyCircle.h"
#include "ui/events/UIPlayerPray.h"
#include "ui/events/UISeashellCircle.h"
#include "ui/events/UIYouLong.h"

namespace game {

// ---- the lucky and seashell wheels

void PlayZone::OpenUILuckyCircle(const G2C_LuckyCircle& record) {
  ::game::UILuckyCircle* window = UILuckyCircle.Reopen();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUILuckyCircle();
  };
  // The window gets a copy of its own, since the caller's record is only a reference for the
  // length of this call.
  window->Data = std::make_shared<G2C_LuckyCircle>(record);
  window->GetAward = [] { RB_TCPHandler::SendGetLuckyCircleAward(); };
  window->StartTurn = [](std::int32_t method) { RB_TCPHandler::SendStartLuckyCircleTurn(method); };
}

void PlayZone::OpenSeashellCircle(std::int64_t serverTotalSeashells, std::int32_t stage, std::int32_t pos,
                                  std::int32_t bet) {
  ::game::UISeashellCircle* window = UISeashellCircle.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseSeashellCircle();
  };
  window->SetServerTotalSeashells(serverTotalSeashells);
  window->SetCurrentBet(bet);
  window->SetCurrentPos(pos);
  window->SetCurrentStage(stage);
  window->GetAward = [] { RB_TCPHandler::SendGetSeashellCircleAward(); };
  window->GetSeashell = [] { RB_TCPHandler::SendExchangeSeashellCircleSeashell(); };
  // This bet is what the window passes when a turn starts; it hides the opener's parameter, which
  // was used only for SetCurrentBet above.
  window->StartTurn = [](std::int32_t bet) { RB_TCPHandler::SendStartSeashellCircleTurn(bet); };
}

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
    // The two steps send different requests, and as both tests cannot hold at once, a call sends
    // one at most.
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
