/*
 * Turns the server's replies for four event windows, the seashell wheel, the lucky wheel, the
 * treasure hall and the prayer, into calls on those windows. RegisterWheelHandlers ties each
 * command to its handler; three take text fields through a FieldView, the lucky wheel a protobuf
 * record. A handler takes the operation from field 0, reads what that operation carries, and only
 * then asks the PlayZone slot for the window, so a bad field stops the reply before a window
 * changes. What a turn brings is held in a callback until the animation hands it over.
 */
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Handle.h"
#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/EventRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/events/UILuckyCircle.h"
#include "ui/events/UIPlayerPray.h"
#include "ui/events/UISeashellCircle.h"
#include "ui/events/UIYouLong.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The replies are read in full first, so that a bad one is dropped whole and logged, whether or
// not its window is open.

void CheckNumbers(const FieldView& fields, std::size_t from, std::size_t to) {
  // The values are thrown away: the read is the check, as Number rejects a missing or non-numeric
  // field. Both ends are included, so (2, 5) reads fields 2, 3, 4 and 5.
  for (std::size_t i = from; i <= to; ++i) fields.Number(i);
}

// Fields: operation, result (1 success), then by operation and result. The button sets are
// (bet, start, claim, exchange), each field compared with 1.
void ReceiveSeashellCircleResponse(PlayZone& zone, const FieldView& fields) {
  // The four positions are field indexes, not values, because the replies keep their buttons in
  // different places.
  auto buttons = [&fields](UISeashellCircle& wheel, std::size_t bet, std::size_t start, std::size_t claim,
                           std::size_t exchange) {
    wheel.UpdateButtonsState(fields.Number(bet) == 1, fields.Number(start) == 1, fields.Number(claim) == 1,
                             fields.Number(exchange) == 1);
  };
  const int operation = fields.Number(0);
  if (operation == 0) {
    // Pool (2), last stage (3), last stop position (4), last bet (5); buttons 9, 6, 7, 8.
    const std::int64_t pool = fields.Number<std::int64_t>(2);
    // Field 2 stays out of this check because it needs a 64-bit read: a pool of 9000000000 is
    // above the int maximum of 2147483647.
    CheckNumbers(fields, 3, 9);
    // A second open while the wheel is open is ignored whole.
    if (zone.UISeashellCircle.IsOpen()) return;
    zone.OpenSeashellCircle(pool, fields.Number(3), fields.Number(4), fields.Number(5));
    // The slot is asked again after opening, and the buttons are set only if a window is there.
    if (UISeashellCircle* wheel = zone.UISeashellCircle.Get()) buttons(*wheel, 9, 6, 7, 8);
    return;
  }
  // Unknown operations end before field 1 is read, so a reply of just "9" passes without an error.
  if (operation < 1 || operation > 3) return;
  const bool success = fields.Number(1) == 1;
  // This chain only checks the layout for the operation and result. The values are read again
  // further down, once the window is known to be open.
  if (operation == 1 && success) {
    // Start position, duration (ms), cells, new stage, after-turn buttons 9, 6, 7, 8, pool, flag.
    CheckNumbers(fields, 2, 9);
    fields.Number<std::int64_t>(10);
    fields.Number(11);
  } else if (operation == 1) {
    CheckNumbers(fields, 2, 6);  // stage 2, buttons 6, 3, 4, 5
  } else if (success) {
    // Buttons 5, 2, 3, 4; a claim adds award kind, item template and amount, an exchange the
    // seashells obtained.
    CheckNumbers(fields, 2, operation == 2 ? 8 : 6);
  } else {
    // A refused claim or exchange carries nothing but its buttons, so the check ends at field 5.
    CheckNumbers(fields, 2, 5);
  }
  UISeashellCircle* wheel = zone.UISeashellCircle.Get();
  if (!wheel) return;
  if (operation == 1 && success) {
    wheel->SetServerTotalSeashells(fields.Number<std::int64_t>(10));
    wheel->UpdateTotalSeashellsOwning();
    // Buttons and stage are copied out now because the callback may run after this call, and
    // fields is only a reference to the reply.
    const bool bet = fields.Number(9) == 1, start = fields.Number(6) == 1, claim = fields.Number(7) == 1,
               exchange = fields.Number(8) == 1;
    const int stage = fields.Number(5);
    // The window may close while the wheel turns, so the callback tests this handle before it
    // touches the wheel.
    engine::Handle<UISeashellCircle> self(wheel);
    // Field 3 is in milliseconds. Dividing by 1000.0 keeps the fraction, so 2500 becomes 2.5; an
    // integer divisor would give 2.
    wheel->StartPlayTurn(fields.Number(2), fields.Number(4), fields.Number<std::int64_t>(3) / 1000.0,
                         [self, bet, start, claim, exchange, stage] {
                           if (!self) return;
                           self->UpdateButtonsState(bet, start, claim, exchange);
                           self->SetCurrentStage(stage);
                         });
    // The flag decides whether the bet enters the history. The amount comes from the wheel's
    // CurrentBet, not from the reply.
    if (fields.Number(11) == 1)
      wheel->AddHistory(fmt::format("<color=#2aceef>Cược <color=green>{0}</color> <color=yellow>[{1}]</color>.</color>",
                                    wheel->CurrentBet(), RBGlobal::GetItemName(UISeashellCircle::kSeashellItem)));
    return;
  }
  wheel->UpdateTotalSeashellsOwning();
  // A successful start has returned above, so operation 1 here is a refused turn, with the stage
  // in field 2 ahead of its buttons.
  if (operation == 1) {
    buttons(*wheel, 6, 3, 4, 5);
    wheel->SetCurrentStage(fields.Number(2));
    return;
  }
  if (!success) {
    buttons(*wheel, 5, 2, 3, 4);
    return;
  }
  wheel->ClearStageDesc();
  buttons(*wheel, 5, 2, 3, 4);
  if (operation == 3) {
    wheel->AddHistory(fmt::format("<color=#ff8438>Đổi được <color=green>{0}</color> <color=yellow>[{1}]</color>.</color>",
                                  fields.Number(6), RBGlobal::GetItemName(UISeashellCircle::kSeashellItem)));
    return;
  }
  // Field 6 picks the wording and field 8 is the amount. Field 7 names an item for kind 0 alone,
  // though it had to be a number for the others too.
  const int amount = fields.Number(8);
  switch (fields.Number(6)) {
    case 0:
      wheel->AddHistory(
          fmt::format("<color=#ff52ab>Nhận <color=green>{0} cái</color> <color=yellow>[{1}]</color>.</color>", amount,
                      RBGlobal::GetItemName(fields.Number(7))));
      break;
    case 1:
      wheel->AddHistory(fmt::format(
          "<color=#ff52ab>Nhận <color=green>{0}</color> <color=yellow>Tinh hoạt lực</color>.</color>", amount));
      break;
    case 2:
      wheel->AddHistory(fmt::format("<color=#ff52ab>Nhận <color=green>{0}</color> <color=yellow>Bạc</color>.</color>",
                                    RBGlobal::GetDisplayMoney(amount)));
      break;
    case 3:
      wheel->AddHistory(
          fmt::format("<color=#ff52ab>Nhận <color=green>{0}</color> <color=yellow>Đồng khóa</color>.</color>",
                      RBGlobal::GetDisplayMoney(amount)));
      break;
    default:
      wheel->AddHistory("");
  }
}

// Fields[0] is the operation.
void ReceiveLuckyCircleResponse(PlayZone& zone, G2C_LuckyCircle& reply) {
  // A record can decode with too few entries, and protobuf's fields(i) must not be given an index
  // past the end.
  if (reply.fields_size() < 1) throw CommandInputError("field 0 is missing");
  const int operation = reply.fields(0);
  const int needs = operation == 1 ? 2 : operation == 3 ? 3 : 1;
  // The message names the last index needed, so operation 3 with a single entry reports field 2.
  if (reply.fields_size() < needs) throw CommandInputError("field " + std::to_string(needs - 1) + " is missing");
  if (operation == 0) {
    zone.OpenUILuckyCircle(reply);
    return;
  }
  // Operations 1 to 3 need an open wheel. Any other value leaves the pointer null and ends without
  // an error.
  UILuckyCircle* wheel = operation <= 3 && operation > 0 ? zone.UILuckyCircle.Get() : nullptr;
  if (!wheel) return;
  if (operation == 1) {
    wheel->ServerStartTurn(reply.laststoppos(), reply.fields(1));
  } else if (operation == 2) {
    wheel->ServerGetAward(reply.laststoppos());
  } else {
    wheel->ServerResponseButtonState(reply.fields(1) == 1, reply.fields(2) == 1);
  }
}

struct YouLongEntry {
  int itemID = 0;
  int count = 0;
};

// "id_count".
YouLongEntry ReadYouLongEntry(const std::string& text) {
  const std::vector<std::string> parts = DataHelper::SplitFields(text, '_');
  // Parsing waits for at least two parts, which keeps parts[1] in range. "5_2" gives item 5 with
  // count 2, "5" has one part and "x_1" has no numeric id, so both are rejected. Parts after the
  // second are ignored.
  std::optional<int> id = parts.size() >= 2 ? DataHelper::ParseInteger<int>(parts[0]) : std::nullopt;
  std::optional<int> count = parts.size() >= 2 ? DataHelper::ParseInteger<int>(parts[1]) : std::nullopt;
  if (!id || !count) throw CommandInputError("an item is not id_count");
  return {*id, *count};
}

// Null for an id the item templates do not hold.
std::shared_ptr<GoodsData> YouLongPreview(const YouLongEntry& entry) {
  std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(entry.itemID));
  if (preview) preview->set_gcount(entry.count);
  return preview;
}

// Field 0: 0 the award list, 1 the drawn award, 2 a redraw, anything else closes the hall.
void ProcessYouLongPacket(PlayZone& zone, const FieldView& fields) {
  const int operation = fields.Number(0);
  switch (operation) {
    case 0: {
      // Items joined by '|'; unknown ids are skipped. An empty field is an empty list.
      std::vector<std::shared_ptr<GoodsData>> items;
      const std::string& list = fields.Text(1);
      // Empty text must not reach ReadYouLongEntry, which rejects anything without two parts.
      if (!list.empty()) {
        for (const std::string& entry : DataHelper::SplitFields(list, '|')) {
          // A malformed entry throws here, before the hall is opened or its items replaced.
          if (std::shared_ptr<GoodsData> preview = YouLongPreview(ReadYouLongEntry(entry))) items.push_back(preview);
        }
      }
      zone.OpenUIYouLong();
      if (::game::UIYouLong* hall = zone.UIYouLong.Get()) {
        hall->Items = std::move(items);
        hall->Refresh(0, false);
      }
      return;
    }
    case 1: {
      std::shared_ptr<GoodsData> award = YouLongPreview(ReadYouLongEntry(fields.Text(1)));
      const int coins = fields.Number(2);
      const bool remove = fields.Number(3) == 1;
      ::game::UIYouLong* hall = zone.UIYouLong.Get();
      if (!hall) return;
      // An unknown item id gives a null award, which is stored all the same, so readers of
      // CurrentAward must allow for null.
      hall->CurrentAward = std::move(award);
      hall->ExchangeCoinAmount = coins;
      hall->Refresh(1, remove);
      return;
    }
    case 2:
      if (::game::UIYouLong* hall = zone.UIYouLong.Get()) hall->Refresh(2, false);
      return;
    default:
      zone.CloseUIYouLong();
  }
}

// Field 0: 0 opens, 1 spins, 2 resets.
void ReceivePlayerPrayData(PlayZone& zone, const FieldView& fields) {
  const int operation = fields.Number(0);
  switch (operation) {
    case 0: {
      // Last result (text), claim enabled, new turn enabled, turns left.
      const std::string& result = fields.Text(1);
      // Field 1 is free text and stays out of the number check.
      CheckNumbers(fields, 2, 4);
      zone.OpenUIPlayerPray();
      if (::game::UIPlayerPray* pray = zone.UIPlayerPray.Get())
        pray->RefreshData(result, fields.Number(2) == 1, fields.Number(3) == 1, fields.Number(4), true);
      return;
    }
    case 1: {
      // Round, stop position, result, claim enabled, new turn enabled, turns left.
      CheckNumbers(fields, 1, 2);
      // Copied, not referenced, because the callback that carries it may run after the reply is
      // gone. It sits between numbers, hence the two checks around it.
      std::string result = fields.Text(3);
      CheckNumbers(fields, 4, 6);
      ::game::UIPlayerPray* pray = zone.UIPlayerPray.Get();
      if (!pray) return;
      engine::Handle<::game::UIPlayerPray> window(pray);
      pray->Roll(fields.Number(1), fields.Number(2),
                 [window, result = std::move(result), takeable = fields.Number(4) == 1,
                  allowed = fields.Number(5) == 1, turns = fields.Number(6)] {
                   if (window) window->RefreshData(result, takeable, allowed, turns, false);
                 });
      return;
    }
    case 2:
      // The count is read before the window is looked up, so a reply of just "2" is an error even
      // with the window closed.
      if (const int turns = fields.Number(1); ::game::UIPlayerPray* pray = zone.UIPlayerPray.Get())
        pray->ClearData(turns);
      return;
    default:
      return;
  }
}

}  // namespace

// The cases of the wheels and the treasure hall.
void RegisterWheelHandlers(CommandRegistry& registry) {
  // The empty rule leaves the field count open, since it varies with the operation, and the
  // handlers check it themselves.
  registry.OnFields(CMD_RB_SEASHELL_CIRCLE, {}, ReceiveSeashellCircleResponse);
  // The last argument runs when the record does not decode. A record that decodes but lacks a
  // field is only logged.
  registry.OnRecord<G2C_LuckyCircle>(CMD_RB_LUCKYCIRCLE, ReceiveLuckyCircleResponse, [](PlayZone&) {
    RBGlobal::AddNotification("Dữ liệu vòng quay bị lỗi, hãy thử lại!");
  });
  registry.OnFields(CMD_RB_YOULONG, {}, ProcessYouLongPacket);
  registry.OnFields(CMD_RB_G2C_PLAYERPRAY, {}, ReceivePlayerPrayData);
}

}  // namespace game
