#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
#include "ui/events/UIYouLong.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The four wheel windows (UISeashellCircle, UILuckyCircle, UIYouLong, UIPlayerPray) are not built
// yet: their openers and members wait for them. The replies are read in full first, so that a bad
// one is dropped whole and logged, whether or not its window is open.

void CheckNumbers(const FieldView& fields, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i <= to; ++i) fields.Number(i);
}

// Fields: operation, result (1 success), then by operation and result. The button sets are
// (bet, start, claim, exchange), each field compared with 1.
void ReceiveSeashellCircleResponse(PlayZone& zone, const FieldView& fields) {
  const int operation = fields.Number(0);
  if (operation == 0) {
    // Pool (2), last stage (3), last stop position (4), last bet (5); buttons 9, 6, 7, 8.
    fields.Number<std::int64_t>(2);
    CheckNumbers(fields, 3, 9);
    // PlayZone.OpenSeashellCircle with them, then the opened wheel's buttons, once it exists.
    return;
  }
  if (operation < 1 || operation > 3) return;
  const bool success = fields.Number(1) == 1;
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
    CheckNumbers(fields, 2, 5);
  }
  if (!zone.UISeashellCircle.IsOpen()) return;
  // The open wheel, once it exists: a turn stores the pool (ServerTotalSeashells), recounts the
  // bag's seashells (UpdateTotalSeashellsOwning), plays the ring (StartPlayTurn) and sets the
  // buttons and CurrentStage when it ends, with the bet's history line when the flag is 1; a failed
  // turn recounts and sets them at once; a claim or exchange hides the stage description,
  // recounts, sets the buttons and adds its history line; a failed one recounts and sets them.
}

// Fields[0] is the operation.
void ReceiveLuckyCircleResponse(PlayZone& zone, G2C_LuckyCircle& reply) {
  if (reply.fields_size() < 1) throw CommandInputError("field 0 is missing");
  const int operation = reply.fields(0);
  const int needs = operation == 1 ? 2 : operation == 3 ? 3 : 1;
  if (reply.fields_size() < needs) throw CommandInputError("field " + std::to_string(needs - 1) + " is missing");
  if (operation == 0) {
    zone.OpenUILuckyCircle(reply);
    return;
  }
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
      if (!list.empty()) {
        for (const std::string& entry : DataHelper::SplitFields(list, '|')) {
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
      CheckNumbers(fields, 2, 4);
      zone.OpenUIPlayerPray();
      if (::game::UIPlayerPray* pray = zone.UIPlayerPray.Get())
        pray->RefreshData(result, fields.Number(2) == 1, fields.Number(3) == 1, fields.Number(4), true);
      return;
    }
    case 1: {
      // Round, stop position, result, claim enabled, new turn enabled, turns left.
      CheckNumbers(fields, 1, 2);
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
  registry.OnFields(CMD_RB_SEASHELL_CIRCLE, {}, ReceiveSeashellCircleResponse);
  registry.OnRecord<G2C_LuckyCircle>(CMD_RB_LUCKYCIRCLE, ReceiveLuckyCircleResponse, [](PlayZone&) {
    RBGlobal::AddNotification("Dữ liệu vòng quay bị lỗi, hãy thử lại!");
  });
  registry.OnFields(CMD_RB_YOULONG, {}, ProcessYouLongPacket);
  registry.OnFields(CMD_RB_G2C_PLAYERPRAY, {}, ReceivePlayerPrayData);
}

}  // namespace game
