#include <memory>
#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The trade window redraws from the record (RefreshExchangeData) once it exists.
void ReceiveExchangeData(PlayZone&, ExchangeData& exchange) {
  if (Global::Data) Global::Data->ExchangeDataItem = std::move(exchange);
}

// The leader's own stall, or the one being browsed; the open stall window redraws from it
// (RefreshShop) once the windows exist.
void ReceiveStallData(PlayZone&, StallData& stall) {
  if (!Global::Data) return;
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (leader && stall.roleid() == leader->roleid()) {
    Global::Data->StallDataItem = std::move(stall);
  } else {
    Global::Data->OtherStallDataItem = std::move(stall);
  }
}

void ReceiveStallName(PlayZone& zone, const FieldView& fields) {
  const int roleID = fields.Number(0);
  if (zone.scene) zone.scene->ServerChangeStallName(roleID, fields.Text(1));
}

}  // namespace

// The cases of trade and the stalls.
void RegisterTradeHandlers(CommandRegistry& registry) {
  registry.OnFields(CMD_SPR_GOODSEXCHANGE, FieldRule::Exactly(4),
                    [](PlayZone& zone, const FieldView& f) { zone.ProcessGoodsExchange(f); });
  registry.OnRecord<ExchangeData>(CMD_SPR_EXCHANGEDATA, ReceiveExchangeData);
  registry.OnFields(CMD_SPR_GOODSSTALL, FieldRule::MoreThan(2),
                    [](PlayZone& zone, const FieldView& f) { zone.ProcessGoodsStall(f); });
  registry.OnRecord<StallData>(CMD_SPR_STALLDATA, ReceiveStallData);
  registry.OnFields(CMD_SPR_STALLNAME, FieldRule::Exactly(2), ReceiveStallName);
}

}  // namespace game
