/*
 * Shows what the server announces: tips, message and input boxes, the event board and kill
 * streaks. A box works in two steps, as its callbacks keep the message id and send it back with
 * the answer when the player closes it. The event board is fed by two commands, one for its
 * contents and one for its visibility. Starting an event clears the board, so contents sent before
 * the start are lost. HUD parts that are not open are skipped.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "engine/Log.h"
#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/DialogRecords.pb.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UISpecialEventButtons.h"
#include "ui/hud/UIStreakKillNotification.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The kinds of box the server opens.
constexpr int kServerMessage = 0, kServerInputNumber = 1, kServerInputString = 2;
// The answer's text when there is no input to send: for both buttons of a message box and for a
// cancelled input.
const std::string kNoValue = "-1";

// The whole payload is one text and is not split into fields. Without a running game it is
// dropped.
void ReceiveShowNotificationTip(PlayZone&, int, std::span<const std::uint8_t> bytes) {
  if (!GData::PlayGame()) return;
  RBGlobal::AddNotification(DataHelper::DecodeUtf8(bytes));
}

// Each box's answers carry the id and type of the message that opened it.
void ShowServerMessage(const G2C_ShowMessageBox& box) {
  // Without a parameter the choice of buttons is unknown, so no box opens and no answer is sent.
  if (box.params().empty()) return;
  const std::optional<int> buttons = DataHelper::ParseInteger<int>(box.params(0));
  // A missing parameter is passed over quietly, but one that is present and not a number counts as
  // bad input.
  if (!buttons) throw CommandInputError("parameter 0 is not a number");
  const int id = box.id();
  // The id is captured by value because the answer comes later, when the record may be gone.
  auto answer = [id](bool ok) { RB_TCPHandler::SendMessageBoxResponse(id, kServerMessage, ok, kNoValue); };
  // 1 asks for a box that can also be declined; any other number gives one whose single callback
  // answers true.
  if (*buttons == 1) {
    RBGlobal::ShowMessageBox(box.title(), box.text(), [answer] { answer(true); }, [answer] { answer(false); });
  } else {
    RBGlobal::ShowMessageBox(box.title(), box.text(), RBGlobal::Action([answer] { answer(true); }));
  }
}

// Minimum, maximum and initial value from the parameters in that order; the first that is missing
// or not a number ends the reading, and it and those after it keep their defaults.
void ShowServerInputNumber(const G2C_ShowMessageBox& box) {
  // The defaults allow the full 32-bit range and start at 0. Parameters "5", "x", "7" give a
  // minimum of 5 and leave the other two at their defaults, as the 7 is not reached.
  std::int32_t values[3] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0};
  for (int i = 0; i < 3 && i < box.params_size(); ++i) {
    const std::optional<std::int32_t> v = DataHelper::ParseInteger<std::int32_t>(box.params(i));
    if (!v) break;
    values[i] = *v;
  }
  const int id = box.id();
  // A cancelled box sends "-1", which a player may also enter as a number, so the true or false
  // beside it is what tells the two apart.
  RBGlobal::ShowInputNumber(
      box.text(), values[0], values[1], values[2],
      [id](std::int32_t v) { RB_TCPHandler::SendMessageBoxResponse(id, kServerInputNumber, true, std::to_string(v)); },
      [id] { RB_TCPHandler::SendMessageBoxResponse(id, kServerInputNumber, false, kNoValue); });
}

// The parameter is optional here, and an empty string takes its place.
void ShowServerInputString(const G2C_ShowMessageBox& box) {
  const int id = box.id();
  RBGlobal::ShowInputString(
      box.text(), box.params().empty() ? std::string() : box.params(0),
      [id](const std::string& text) { RB_TCPHandler::SendMessageBoxResponse(id, kServerInputString, true, text); },
      [id] { RB_TCPHandler::SendMessageBoxResponse(id, kServerInputString, false, kNoValue); });
}

void ReceiveMessageBox(PlayZone&, G2C_ShowMessageBox& box) {
  switch (box.messagetype()) {
    case kServerMessage:
      ShowServerMessage(box);
      break;
    case kServerInputNumber:
      ShowServerInputNumber(box);
      break;
    case kServerInputString:
      ShowServerInputString(box);
      break;
    // A box of another type is ignored and the server gets no answer for it.
    default:
      break;
  }
}

// A "TIME" text without its seconds leaves the countdown stopped; the lines still apply.
void ReceiveEventNotification(PlayZone& zone, G2C_EventNotification& notice) {
  UIEventBroadboardMini* board = zone.UIEventBroadboardMini.Get();
  if (!board) return;
  board->SetEventName(notice.eventname());
  if (!board->SetShortDesc(notice.shortdetail())) engine::Log::Warning("event board: a TIME text without its seconds");
  board->SetCustomContents({notice.totalinfo().begin(), notice.totalinfo().end()});
}

void ReceiveEventStateChange(PlayZone& zone, G2C_EventState& event) {
  UIEventBroadboardMini* board = zone.UIEventBroadboardMini.Get();
  // Without the board the handler stops here, so the flag, the task frame, the nearby list and the
  // event buttons keep their state too.
  if (!board) return;
  const bool running = event.state() == 1;
  if (Global::Data) Global::Data->ShowUIMiniEventBroadboard = running;
  board->SetVisible(running);
  // Clearing at the start keeps an earlier event's lines from showing. At the end the board is
  // only hidden.
  if (running) {
    board->SetEventName({});
    board->SetCustomContents({});
    board->SetShortDesc({});
  }
  // The task and team frame gives way to the board: it hides while an event runs and returns when
  // the event ends.
  if (UIMiniTaskAndTeamFrame* frame = zone.UIMiniTaskAndTeamFrame.Get()) frame->SetVisible(!running);
  // The nearby list hides whether the event starts or ends.
  if (UINearbyPlayer* nearby = zone.UINearbyPlayer.Get()) nearby->Hide();
  if (UISpecialEventButtons* buttons = zone.UISpecialEventButtons.Get()) buttons->SetButtonState(event.eventid(), running);
}

void ReceiveStreakKill(PlayZone& zone, G2C_KillStreak& streak) {
  UIStreakKillNotification* notice = zone.UIStreakKillNotification.Get();
  if (!notice) return;
  // The number is set before Show so that the notice does not come up with the previous one.
  notice->SetKillNumber(streak.killnumber());
  notice->Show();
}

}  // namespace

// The cases of notices, the server's boxes and the event board.
void RegisterNoticeHandlers(CommandRegistry& registry) {
  // Registered for raw bytes because a tip is free text, in which a colon must not split anything.
  registry.OnBytes(CMD_RB_SHOW_NOTIFICATIONTIP, ReceiveShowNotificationTip);
  registry.OnRecord<G2C_ShowMessageBox>(CMD_RB_SHOW_MESSAGEBOX, ReceiveMessageBox);
  registry.OnRecord<G2C_EventNotification>(CMD_RB_EVENT_NOTIFICATION, ReceiveEventNotification);
  registry.OnRecord<G2C_KillStreak>(CMD_RB_KILLSTREAK, ReceiveStreakKill);
  registry.OnRecord<G2C_EventState>(CMD_RB_EVENT_STATE, ReceiveEventStateChange);
}

}  // namespace game
