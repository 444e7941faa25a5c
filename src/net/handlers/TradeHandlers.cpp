/*
 * Takes the server's trade and stall messages and stores their contents in Global::Data, from
 * which open windows redraw. Contents are stored before the window is refreshed, since the refresh
 * passes no data. The steps of a trade or a stall go to PlayZone, which handles them itself, and a
 * stall's name goes to the scene.
 */
#include <memory>
#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/inventory/UIExchange.h"
#include "ui/inventory/UIPlayerShop_Buy.h"
#include "ui/inventory/UIPlayerShop_Sell.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Keeps the contents even when the window is closed; they replace the earlier ones whole.
void ReceiveExchangeData(PlayZone& zone, ExchangeData& exchange) {
  if (!Global::Data) return;
  Global::Data->ExchangeDataItem = std::move(exchange);
  if (UIExchange* window = zone.UIExchange.Get()) window->RefreshExchangeData();
}

// The leader's own stall, or the one being browsed; the open stall window redraws from it.
void ReceiveStallData(PlayZone& zone, StallData& stall) {
  if (!Global::Data) return;
  std::shared_ptr<RoleData> leader = GData::RoleData();
  // The owner's ID is compared before the record is moved from. Without a leader record the stall
  // counts as another's.
  if (leader && stall.roleid() == leader->roleid()) {
    Global::Data->StallDataItem = std::move(stall);
    if (UIPlayerShop_Sell* window = zone.UIPlayerShop_Sell.Get()) window->RefreshShop();
  } else {
    Global::Data->OtherStallDataItem = std::move(stall);
    if (UIPlayerShop_Buy* window = zone.UIPlayerShop_Buy.Get()) window->RefreshShop();
  }
}

void ReceiveStallName(PlayZone& zone, const FieldView& fields) {
  const int roleID = fields.Number(0);
  // Without a scene there is no one to rename, so the name is dropped.
  if (zone.scene) zone.scene->ServerChangeStallName(roleID, fields.Text(1));
}

}  // namespace

// The cases of trade and the stalls.
void RegisterTradeHandlers(CommandRegistry& registry) {
  registry.OnFields(CMD_SPR_GOODSEXCHANGE, FieldRule::Exactly(4),
                    [](PlayZone& zone, const FieldView& f) { zone.ProcessGoodsExchange(f); });
  registry.OnRecord<ExchangeData>(CMD_SPR_EXCHANGEDATA, ReceiveExchangeData);
  // MoreThan(2) lets longer answers through but turns down "0:1".
  registry.OnFields(CMD_SPR_GOODSSTALL, FieldRule::MoreThan(2),
                    [](PlayZone& zone, const FieldView& f) { zone.ProcessGoodsStall(f); });
  registry.OnRecord<StallData>(CMD_SPR_STALLDATA, ReceiveStallData);
  // A name holding ':' would split into a third field, so "7:a:b" is dropped.
  registry.OnFields(CMD_SPR_STALLNAME, FieldRule::Exactly(2), ReceiveStallName);
}

}  // namespace game
