#include <memory>

#include "data/ContentRecords.h"
#include "data/Enum.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"

namespace game {

namespace {

bool Meets(const ReqProp& req, const RoleData* leader) {
  using Req = Enum::KE_ITEM_REQUIREMENT;
  const std::int64_t value = req.ReqPropValue;
  switch (static_cast<Req>(req.ReqPropType)) {
    case Req::emEQUIP_REQ_ROUTE: return leader && leader->subid() == value;
    case Req::emEQUIP_REQ_LEVEL: return leader && leader->level() >= value;
    case Req::emEQUIP_REQ_FACTION: return leader && leader->factionid() == value;
    case Req::emEQUIP_REQ_SERIES: {
      if (!leader) return false;
      const FactionXML* faction = Loader::Factions.Find(leader->factionid());
      return faction && static_cast<std::int64_t>(faction->Elemental) == value;
    }
    case Req::emEQUIP_REQ_SEX: return leader && leader->rolesex() == value;
    default: return true;  // a requirement the client does not know never holds an item back
  }
}

}  // namespace

bool RBGlobal::IsEquip(int itemID) {
  const ItemData* data = Loader::Items.Find(itemID);
  return data && data->IsEquip();
}

bool RBGlobal::IsCanUseEquip(const GoodsData& item) {
  const ItemData* data = Loader::Items.Find(item.goodsid());
  if (!data || !data->IsEquip()) return false;
  if (!data->ListReqProp) return true;
  std::shared_ptr<RoleData> leader = GData::RoleData();
  for (const ReqProp& req : *data->ListReqProp)
    if (!Meets(req, leader.get())) return false;
  return true;
}

}  // namespace game
