/*
 * Applies the server's messages on items, money and experience to the leader's RoleData and to the
 * warehouse list in Global::Data, then updates whatever windows show them. Items are found by id
 * in the bag or the warehouse list, and a change of site moves an item from one list to the other.
 * The grids are handed the item as it now is, and a count of 0 marks one that has left. Windows
 * and managers may be absent, in which case the data still changes and the display step is
 * skipped. Gain notices compare old and new amounts, so they are made before the new ones are
 * stored.
 */
#include "net/handlers/GoodsHandlers.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "net/proto/WelfareRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBResourceChecker.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/core/UIBagManager.h"
#include "ui/core/UIMoneyManager.h"
#include "ui/inventory/UIPortableBag.h"
#include "ui/inventory/UIPortableBag_Grid.h"
#include "ui/inventory/UIShop.h"
#include "ui/pet/UIPet.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

using enum TCPGameServerCmds;

// Item sites: 1 is the portable bag, every other site the bag.
constexpr int kPortableSite = 1;

// Serves both the role's protobuf list and the warehouse vector. It gives the first match, or
// end() when there is none, which callers must check before using it.
template <class List>
auto FindItem(List& list, std::int32_t id) {
  return std::find_if(list.begin(), list.end(), [id](const GoodsData& g) { return g.id() == id; });
}

// The leader's bag item a case changes; one the bag does not hold ends the case.
GoodsData& BagItem(RoleData& role, std::int32_t id) {
  // This is the role's own list, so writes through the returned reference change the role
  // directly. The caller must keep its shared_ptr to the role for as long as it uses the item.
  auto& bag = *role.mutable_goodsdatalist();
  auto it = FindItem(bag, id);
  // The callers look the item up before their first write, so ending here leaves the role as it
  // was.
  if (it == bag.end()) throw CommandInputError("its item is not in the bag");
  return *it;
}

// The open character window's worn slots and preview.
void RefreshRoleEquips(PlayZone& zone) {
  if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->RefreshRoleEquips();
}

// The bag grids and money boxes on screen, when the screen has made their managers.
void RefreshBagItem(const GoodsData& item) {
  if (UIBagManager* bag = UIBagManager::Instance()) bag->RefreshItem(item);
}
// The open warehouse window's grid, or null.
UIPortableBag_Grid* WarehouseGrid(PlayZone& zone) {
  UIPortableBag* window = zone.UIPortableBag.Get();
  return window ? window->BagGrid() : nullptr;
}
void UpdateMoney(Enum::MoneyType type) {
  if (UIMoneyManager* money = UIMoneyManager::Instance()) money->UpdateValue(type);
}

// A forged item: the bag grids, and the character window when the item is worn.
void RefreshForgedItem(PlayZone& zone, const GoodsData& item) {
  RefreshBagItem(item);
  // A using_ of 0 or more is a worn item; a negative one is not worn and leaves the character
  // window alone.
  if (item.using_() >= 0) RefreshRoleEquips(zone);
}

// Takes the item out of the list; the item as it left, with count 0.
template <class List>
GoodsData TakeOut(List& list, decltype(std::declval<List&>().begin()) it) {
  // The count is zeroed first so that the returned item carries it, and the item is moved out
  // before erase destroys its place in the list. The iterator must not be used afterwards.
  it->set_gcount(0);
  GoodsData removed = std::move(*it);
  list.erase(it);
  return removed;
}

// Takes the item out of the list, or copies the change into it; the item as it now is.
template <class List>
GoodsData ApplyMod(List& list, decltype(std::declval<List&>().begin()) it, const SCModGoods& mod) {
  // A count below 1 means the item is gone, and its iterator with it. Callers therefore have to
  // look at the returned count before they touch the iterator again.
  if (mod.count() < 1) return TakeOut(list, it);
  // Only these four fields come from the message; props, forge level, binding and the rest stay as
  // they were.
  it->set_using_(mod.isusing());
  it->set_gcount(mod.count());
  it->set_site(mod.site());
  it->set_bagindex(mod.bagindex());
  return *it;
}

// Takes the item out of whichever list holds it, the bag first.
void RemoveItem(PlayZone& zone, std::int32_t id) {
  // Without role data there is no bag to search, and the warehouse list is still tried. A match in
  // the bag ends the search.
  if (std::shared_ptr<RoleData> role = GData::RoleData()) {
    auto& bag = *role->mutable_goodsdatalist();
    if (auto it = FindItem(bag, id); it != bag.end()) {
      RefreshBagItem(TakeOut(bag, it));
      return;
    }
  }
  if (auto& portable = Global::Data->PortableGoodsDataList) {
    if (auto it = FindItem(*portable, id); it != portable->end()) {
      // The grid takes a pointer, so the removed item needs a name and has to last through the
      // call.
      const GoodsData removed = TakeOut(*portable, it);
      if (UIPortableBag_Grid* grid = WarehouseGrid(zone)) grid->RefreshItem(&removed);
    }
  }
}

GoodsData ToGoodsData(const AddGoodsData& add) {
  GoodsData g;
  g.set_id(add.id());
  g.set_goodsid(add.goodsid());
  g.set_using_(add.using_());
  g.set_forge_level(add.forgelevel());
  // The start time is the same fixed text for each added item; nothing in the message is used for
  // it.
  g.set_starttime("1900-01-01 12:00:00");
  std::string endTime = add.newendtime();
  // The end time arrives with dollar signs in place of colons: 12$30$00 becomes 12:30:00.
  std::replace(endTime.begin(), endTime.end(), '$', ':');
  g.set_endtime(std::move(endTime));
  g.set_site(add.site());
  g.set_props(add.props());
  g.set_gcount(add.goodsnum());
  g.set_binding(add.binding());
  g.set_bagindex(add.bagindex());
  g.set_strong(add.strong());
  g.set_series(add.series());
  // The target map is new and empty here, so inserting copies every entry.
  g.mutable_otherparams()->insert(add.otherparams().begin(), add.otherparams().end());
  return g;
}

void AddGoods(PlayZone& zone, AddGoodsData& add) {
  std::shared_ptr<RoleData> role = GData::LeaderRecord(add.roleid());
  // A negative id, or a role id that gives no leader record, ends the case with nothing added.
  if (add.id() < 0 || !role) return;
  GoodsData item = ToGoodsData(add);
  // The hint reads the item, so it has to come before either branch moves the item away.
  if (add.newhint() >= 1) RBGlobal::HintNewGoodsText(&item, add.goodsnum());
  if (item.site() == kPortableSite) {
    auto& portable = Global::Data->PortableGoodsDataList;
    // An item can arrive before the warehouse list does; the list is then started with it.
    if (!portable) portable.emplace();
    portable->push_back(std::move(item));
    // The local item has been moved from, so the grid is given the stored one.
    if (UIPortableBag_Grid* grid = WarehouseGrid(zone)) grid->AddItem(&portable->back());
  } else {
    GoodsData& added = *role->add_goodsdatalist();
    added = std::move(item);
    if (UIBagManager* bag = UIBagManager::Instance()) bag->AddItem(added);
  }
}

// Changes one item by id, looking in the bag first and in the warehouse only when the bag lacks
// it. In both lists the site after the change decides whether the item moves across. The change
// type matters for bag items that stay in the bag or leave it for good; moves and warehouse
// changes ignore it.
void ModGoods(PlayZone& zone, SCModGoods& mod) {
  // Negative states are refusals and change no item. Two of them have a text, the others end
  // silently.
  if (mod.state() < 0) {
    if (mod.state() == -1000) RBGlobal::AddNotification("Túi đã đầy, không thể tháo trang bị!");
    if (mod.state() == -3) RBGlobal::AddNotification("Túi đã đầy!");
    return;
  }
  if (std::shared_ptr<RoleData> role = GData::RoleData()) {
    auto& bag = *role->mutable_goodsdatalist();
    if (auto it = FindItem(bag, mod.id()); it != bag.end()) {
      // Read now, because ApplyMod overwrites the count or erases the item.
      const std::int32_t oldCount = it->gcount();
      const GoodsData changed = ApplyMod(bag, it, mod);
      // The count is tested first: below 1 the item has been erased already and the iterator is
      // dead, so it must not reach the erase in this branch.
      if (changed.gcount() >= 1 && changed.site() == kPortableSite) {
        // Stored: it moves to the warehouse list; the bag grids free its slot, the warehouse shows it.
        bag.erase(it);
        // The changed item is a copy, so it outlives the erase and can go to the grids and the
        // other list.
        RefreshBagItem(changed);
        auto& portable = Global::Data->PortableGoodsDataList;
        if (!portable) portable.emplace();
        portable->push_back(changed);
        if (UIPortableBag_Grid* grid = WarehouseGrid(zone)) grid->AddItem(&changed);
        return;
      }
      // Types outside 0 to 5 still change the item but refresh nothing.
      switch (mod.modtype()) {
        case 0: case 3: case 4: case 5:
          // The hint names only the increase: from 3 to 8 it says 5. The subtraction runs in 64
          // bits, since a negative old count could push it past 32 bits, and the result is capped
          // to fit.
          if (mod.newhint() >= 1 && changed.gcount() > oldCount)
            RBGlobal::HintNewGoodsText(&changed, static_cast<std::int32_t>(std::min<std::int64_t>(
                                                     std::int64_t{changed.gcount()} - oldCount, INT32_MAX)));
          RefreshBagItem(changed);
          break;
        case 1: case 2:
          RefreshRoleEquips(zone);
          RefreshBagItem(changed);
          // Worn or taken off, a companion piece moves in or out of the companion window's slots.
          if (UIPet* pet = zone.UIPet.Get()) pet->RefreshEquip();
          break;
        default: break;
      }
      if (mod.modtype() == 1) RBGlobal::AddNotification("Trang bị thành công!");
      if (mod.modtype() == 2) RBGlobal::AddNotification("Gỡ trang bị thành công!");
      // The item was found in the bag, so the warehouse must not be searched for the same id.
      return;
    }
  }
  // Reached when there is no role data or the bag does not hold the id.
  if (auto& portable = Global::Data->PortableGoodsDataList) {
    auto it = FindItem(*portable, mod.id());
    if (it == portable->end()) return;
    const GoodsData changed = ApplyMod(*portable, it, mod);
    UIPortableBag_Grid* grid = WarehouseGrid(zone);
    std::shared_ptr<RoleData> role = GData::RoleData();
    // A move needs an item that still exists, a site other than the warehouse and a bag to move
    // into. Without role data the item stays in this list and the grid is only refreshed.
    if (changed.gcount() >= 1 && changed.site() != kPortableSite && role) {
      // Taken out: it moves to the bag list; the warehouse frees its slot, the bag grids show it.
      portable->erase(it);
      if (grid) grid->RefreshItem(&changed);
      GoodsData& added = *role->add_goodsdatalist();
      added = changed;
      if (UIBagManager* bag = UIBagManager::Instance()) bag->AddItem(added);
      return;
    }
    // Covers both an item that stays in the warehouse and one that was used up, which arrives here
    // with count 0.
    if (grid) grid->RefreshItem(&changed);
  }
}

// 138 and 170: the leader's two amounts of one currency, stored together.
void ChangeCurrency(const FieldView& f, GainKind kind, GainKind boundKind, Enum::MoneyType type,
                    Enum::MoneyType boundType,
                    std::int32_t (RoleData::*get)() const, void (RoleData::*set)(std::int32_t),
                    std::int32_t (RoleData::*getBound)() const, void (RoleData::*setBound)(std::int32_t)) {
  // Field 0 is the role, field 1 the free amount and field 2 the bound one. Both amounts are new
  // totals, not differences.
  const auto roleID = f.Number<std::int32_t>(0);
  const auto amount = f.Number<std::int32_t>(1);
  const auto bound = f.Number<std::int32_t>(2);
  std::shared_ptr<RoleData> role = GData::LeaderRecord(roleID);
  if (!role) return;
  // Against the amounts held before.
  const std::optional<GainNotice> gains[] = {
      MoneyGainNotice(kind, ((*role).*get)(), amount),
      MoneyGainNotice(boundKind, ((*role).*getBound)(), bound),
  };
  // A currency that fell or stayed the same has no notice, so a message gives none, one or two,
  // the free amount's first.
  for (const std::optional<GainNotice>& gain : gains) {
    if (!gain) continue;
    RBGlobal::ShowTextForExpMoneyOrGatherMakePoint(static_cast<int>(gain->kind), gain->text);
    RBGlobal::AddChatBoxMiniLine(gain->chatLine);
  }
  ((*role).*set)(amount);
  ((*role).*setBound)(bound);
  // The money boxes are told only which currency changed, not its value, so both amounts have to
  // be stored by now.
  UpdateMoney(type);
  UpdateMoney(boundType);
}

// Takes the leader's new level, experience and experience limit as totals. All three are stored
// before the zone's refresh, which is passed none of them.
void ChangeExperience(PlayZone& zone, const FieldView& f) {
  const auto roleID = f.Number<std::int32_t>(0);
  const auto level = f.Number<std::int32_t>(1);
  const auto experience = f.Number<std::int64_t>(2);
  const auto maxExperience = f.Number<std::int64_t>(3);
  std::shared_ptr<RoleData> role = GData::LeaderRecord(roleID);
  if (!role) return;
  // The portrait's refresh waits for the HUD.
  const std::optional<GainNotice> gain = ExperienceGainNotice(role->experience(), experience);
  // Only a rise is told. If a new level starts the count again, say from 900 down to 50, there is
  // no gain text, just the level effect below.
  if (gain) {
    RBGlobal::ShowTextForExpMoneyOrGatherMakePoint(static_cast<int>(gain->kind), gain->text);
    RBGlobal::AddChatBoxMiniLine(gain->chatLine);
  }
  // Compared before set_level, after which the two would always be equal.
  const bool levelChanged = role->level() != level;
  role->set_level(level);
  role->set_experience(experience);
  role->set_maxexperience(maxExperience);
  zone.RefreshLeaderExpAndLevel();
  if (levelChanged) RBGlobal::PlayRoleLevelUpEffect();
}

// The text for a store money result, or null for a code without one, which lets the caller show
// the number instead.
const char* StoreMoneyResult(int result) {
  switch (result) {
    case -3: return "Số bạc mang theo đã vượt quá giới hạn!";
    case -2: return "Số bạc trong thương khố không đủ!";
    case -1: return "Số bạc trong túi không đủ!";
    case 0: return "Rút bạc thành công!";
    case 1: return "Gửi bạc thành công!";
    default: return nullptr;
  }
}

}  // namespace

// Gives a notice only when the amount rose; an equal or lower amount gives nothing. Both texts
// show the difference, so going from 100 to 250 announces 150 in the form GetDisplayMoney returns.
std::optional<GainNotice> MoneyGainNotice(GainKind kind, std::int32_t before, std::int32_t now) {
  if (now <= before) return std::nullopt;
  // Widened before subtracting: from -2000000000 to 2000000000 is 4000000000, which does not fit
  // in 32 bits.
  const std::string gain = RBGlobal::GetDisplayMoney(std::int64_t{now} - before);
  switch (kind) {
    case GainKind::Silver:
      return GainNotice{kind, fmt::format("Bạc +{0}", gain),
                        fmt::format("<color=red>Nhận được <color=yellow>{0} Bạc</color></color>", gain)};
    case GainKind::BoundSilver:
      return GainNotice{kind, fmt::format("Bạc khóa +{0}", gain),
                        fmt::format("<color=red>Nhận được <color=yellow>{0} Bạc khóa</color></color>", gain)};
    case GainKind::Coins:
      return GainNotice{kind, fmt::format("Đồng +{0}", gain),
                        fmt::format("<color=red>Nhận được <color=yellow>{0} Đồng</color></color>", gain)};
    case GainKind::BoundCoins:
      return GainNotice{kind, fmt::format("Đồng khóa +{0}", gain),
                        fmt::format("<color=red>Nhận được <color=yellow>{0} Đồng khóa</color></color>", gain)};
    // Experience has its own function and wider numbers, so asking for it here gives nothing.
    // Naming it, with no default case, lets a compiler warn when a new kind is not handled.
    case GainKind::Experience:
      break;
  }
  return std::nullopt;
}

// The counterpart for experience, with the difference written as plain digits: 1000 to 1450 gives
// "Kinh nghiệm +450".
std::optional<GainNotice> ExperienceGainNotice(std::int64_t before, std::int64_t now) {
  if (now <= before) return std::nullopt;
  // Exact in unsigned arithmetic, however far apart the two are.
  const std::uint64_t gain = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(before);
  return GainNotice{GainKind::Experience, fmt::format("Kinh nghiệm +{0}", gain),
                    fmt::format("<color=red>Nhận được <color=yellow>{0} Kinh nghiệm</color></color>", gain)};
}

// The cases of the bag, the portable bag, money and experience. Every field is read before
// anything changes; the windows, HUD parts and effects the cases also refresh are left to them.
void RegisterGoodsHandlers(CommandRegistry& registry) {
  registry.OnRecord<AddGoodsData>(CMD_SPR_ADD_GOODS, AddGoods);
  registry.OnRecord<SCModGoods>(CMD_SPR_MOD_GOODS, ModGoods);

  registry.OnFields(CMD_SPR_MOVEGOODSDATA, FieldRule::Exactly(2), [](PlayZone& zone, const FieldView& f) {
    // The value is not used, but the field still goes through Number's parsing before anything is
    // removed.
    f.Number(0);
    RemoveItem(zone, f.Number<std::int32_t>(1));
  });

  // The fields are result, role, item, forge level and binding, so 1:5:77:3:0 sets item 77 of role
  // 5 to level 3, not bound. Level and binding are stored whatever the result says; the result
  // only decides whether the windows are refreshed.
  registry.OnFields(CMD_SPR_FORGE, FieldRule::Exactly(5), [](PlayZone& zone, const FieldView& f) {
    const auto result = f.Number<std::int32_t>(0);
    const auto roleID = f.Number<std::int32_t>(1);
    const auto id = f.Number<std::int32_t>(2);
    const auto forgeLevel = f.Number<std::int32_t>(3);
    const auto binding = f.Number<std::int32_t>(4);
    std::shared_ptr<RoleData> role = GData::LeaderRecord(roleID);
    if (!role) return;
    GoodsData& item = BagItem(*role, id);
    item.set_forge_level(forgeLevel);
    item.set_binding(binding);
    if (result >= 1) RefreshForgedItem(zone, item);
  });

  registry.OnFields(CMD_SPR_FORGE_PROPS, FieldRule::Exactly(6), [](PlayZone& zone, const FieldView& f) {
    const auto result = f.Number<std::int32_t>(0);  // as for 163
    const auto roleID = f.Number<std::int32_t>(1);
    const auto id = f.Number<std::int32_t>(2);
    // Parsed and dropped, like the first field of a removal.
    f.Number(3);
    const auto binding = f.Number<std::int32_t>(4);
    const std::string& props = f.Text(5);
    std::shared_ptr<RoleData> role = GData::LeaderRecord(roleID);
    if (!role) return;
    GoodsData& item = BagItem(*role, id);
    item.set_props(props);
    item.set_binding(binding);
    if (result >= 1) RefreshForgedItem(zone, item);
  });

  // Replaces the item's goods id, binding, props and other params, while count, site and slot
  // stay. The params are replaced as a whole, so a key missing from the message disappears from
  // the item.
  registry.OnRecord<GoodsData>(CMD_SPR_NOTIFYGOODSINFO, [](PlayZone&, GoodsData& info) {
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (!role) return;
    GoodsData& item = BagItem(*role, info.id());
    item.set_goodsid(info.goodsid());
    item.set_binding(info.binding());
    item.set_props(info.props());
    *item.mutable_otherparams() = info.otherparams();
  });

  registry.OnList<GoodsData>(CMD_SPR_RESETBAG, [](PlayZone&, std::vector<GoodsData>& items) {
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (!role) return;
    auto& bag = *role->mutable_goodsdatalist();
    // The message is the whole bag, so the old items go first; an empty message leaves an empty
    // bag.
    bag.Clear();
    for (GoodsData& g : items) *bag.Add() = std::move(g);
    // Reload is given no items, so the bag must be filled before this call.
    if (UIBagManager* grids = UIBagManager::Instance()) grids->Reload();
  });
  registry.OnList<GoodsData>(CMD_GETGOODSLISTBYSITE, [](PlayZone& zone, std::vector<GoodsData>& items) {
    // Stored before the window is touched, so that a window opened below finds the new list.
    // Without a grid this command opens the warehouse, whereas the reset that follows only updates
    // one already there.
    Global::Data->PortableGoodsDataList = std::move(items);
    if (UIPortableBag_Grid* grid = WarehouseGrid(zone)) {
      grid->Reload();
    } else {
      zone.OpenUIPortableBag();
    }
  });
  registry.OnList<GoodsData>(CMD_SPR_RESETPORTABLEBAG, [](PlayZone& zone, std::vector<GoodsData>& items) {
    Global::Data->PortableGoodsDataList = std::move(items);
    if (UIPortableBag_Grid* grid = WarehouseGrid(zone)) grid->Reload();
  });

  registry.OnFields(CMD_SPR_NPC_BUY, FieldRule::Exactly(3), [](PlayZone& zone, const FieldView& f) {
    // Result, a number and the item: a bought-back item leaves the open shop's list.
    const int result = f.Number(0);
    f.Number(1);
    const int id = f.Number(2);
    // Any other result leaves the shop's list as it is.
    if (result != 1) return;
    if (::game::UIShop* shop = zone.UIShop.Get()) shop->RemoveItemFromBuyBackList(id);
  });
  registry.OnRecord<G2C_PlayerSellItemToNPCShop>(CMD_SPR_NPC_SALEOUT,
                                                 [](PlayZone& zone, G2C_PlayerSellItemToNPCShop& sale) {
    // The sale brings the new bound total, not the price, so it is set and not added.
    if (std::shared_ptr<RoleData> role = GData::RoleData()) role->set_boundmoney(sale.boundmoneyhave());
    UpdateMoney(Enum::MoneyType::BacKhoa);
    // A sale may come without its item; then there is nothing to offer for buying back.
    if (::game::UIShop* shop = zone.UIShop.Get(); shop && sale.has_itemgd()) shop->AddItemToBuyBack(sale.itemgd());
  });
  // The tab is moved into a shared_ptr so that it can outlive the decoded record. The second
  // callback has no record to pass and opens the shop with null.
  registry.OnRecord<ShopTab>(
      CMD_RB_C2G_OPENSHOP,
      [](PlayZone& zone, ShopTab& tab) { zone.OpenUIShop(std::make_shared<ShopTab>(std::move(tab))); },
      [](PlayZone& zone) { zone.OpenUIShop(nullptr); });
  registry.OnRecord<TokenShop>(CMD_RB_OPEN_TOKENSHOP, [](PlayZone& zone, TokenShop& shop) {
    zone.OpenTokenShop(std::make_shared<TokenShop>(std::move(shop)));
  });

  // Kinds, money types and accessors are each given free first and bound second, the order of
  // fields 1 and 2. Swapping one pair would announce or store an amount under the other currency.
  registry.OnFields(CMD_SPR_MONEYCHANGE, FieldRule::Exactly(3), [](PlayZone&, const FieldView& f) {
    ChangeCurrency(f, GainKind::Silver, GainKind::BoundSilver, Enum::MoneyType::Bac, Enum::MoneyType::BacKhoa,
                   &RoleData::money, &RoleData::set_money,
                   &RoleData::boundmoney, &RoleData::set_boundmoney);
  });
  registry.OnFields(CMD_SPR_TokenCHANGE, FieldRule::Exactly(3), [](PlayZone&, const FieldView& f) {
    ChangeCurrency(f, GainKind::Coins, GainKind::BoundCoins, Enum::MoneyType::Dong, Enum::MoneyType::DongKhoa,
                   &RoleData::token, &RoleData::set_token,
                   &RoleData::boundtoken, &RoleData::set_boundtoken);
  });
  // More than 3 means at least the four fields that are read; further ones are ignored.
  registry.OnFields(CMD_SPR_EXPCHANGE, FieldRule::MoreThan(3),
                    [](PlayZone& zone, const FieldView& f) { ChangeExperience(zone, f); });

  registry.OnFields(CMD_SPR_GET_STORE_MONEY, {}, [](PlayZone&, const FieldView& f) {
    f.Number(0);
    // Field 1 holds the result, and a code without a text of its own, such as -9, is told by its
    // number.
    const int result = f.Number(1);
    if (const char* text = StoreMoneyResult(result)) {
      RBGlobal::AddNotification(text);
    } else {
      RBGlobal::AddNotification(fmt::format("Thao tác thất bại, mã lỗi: {0}!", result));
    }
  });
  registry.OnFields(CMD_SPR_STORE_MONEY_CHANGE, {}, [](PlayZone& zone, const FieldView& f) {
    // The new stored total is in field 1; field 0 is not read.
    const auto storeMoney = f.Number<std::int32_t>(1);
    if (std::shared_ptr<RoleData> role = GData::RoleData()) role->set_storemoney(storeMoney);
    if (UIPortableBag* window = zone.UIPortableBag.Get()) window->RefreshStoreMoney();
  });

  registry.OnFields(CMD_SPR_EXECUTERECOMMENDPROPADDPOINT, FieldRule::Exactly(2), [](PlayZone& zone, const FieldView& f) {
    // Only -1 is a failure; any other number is told as success. A failure leaves an open dialog
    // untouched.
    if (f.Number(1) == -1) {
      RBGlobal::AddNotification("Cộng điểm tiềm năng thất bại!");
      return;
    }
    RBGlobal::AddNotification("Cộng điểm tiềm năng thành công!");
    // Reopened, the dialog reads the character window's record again; a closed one stays closed.
    if (!zone.UIRoleRemainPoint.IsOpen()) return;
    zone.CloseUIRoleRemainPoint();
    zone.ShowUIRoleRemainPoint();
  });

  registry.OnRecord<BonusDownload>(CMD_RB_GET_BONUS_DOWNLOAD, [](PlayZone& zone, BonusDownload& bonus) {
    // Checked at the moment the message arrives. With no map resource missing, the download window
    // is closed, whatever the bonus holds; otherwise it opens with the bonus and the list of
    // missing files.
    const std::vector<UpdateZipFile> missing = RBResourceChecker::GetListMissingMapResources();
    if (missing.empty()) {
      zone.CloseGameResDownload();
      return;
    }
    zone.OpenGameResDownload(bonus, missing);
  });
}

}  // namespace game
