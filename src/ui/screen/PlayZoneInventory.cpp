/*
 * Opens the bag, warehouse, shop and smaller item windows and gives each its callbacks. A callback
 * checks what the client can know, such as whether the leader can act or the money suffices, shows
 * a notice on refusal, and otherwise sends a request through GameInstance::Game. It doesn't change
 * the item records itself. Callbacks may outlive the screen, so those that need it hold an
 * engine::Handle and test it first. GameInstance::Game is likewise tested before each use.
 */
#include "ui/screen/PlayZone.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/Enum.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/inventory/UIAdvertiseItem.h"
#include "ui/inventory/UIBag.h"
#include "ui/inventory/UIGiftCode.h"
#include "ui/inventory/UIPortableBag.h"
#include "ui/inventory/UIShop.h"
#include "ui/inventory/UITokenShop.h"
#include "ui/inventory/UIWelcomeDialog.h"
#include "ui/inventory/UIWelfare.h"
#include "ui/screen/BagItemActions.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

// ---- the bag

namespace {

// Shown when a record's goodsid has no entry in the item table.
constexpr const char* kBrokenItem = "Vật phẩm bị lỗi, hãy thông báo với hỗ trợ để được xử lý!";

// The leader can act (not stunned or held); else the refusal is shown.
bool BagLeaderCanAct(const std::shared_ptr<GScene>& scene, const char* refusal) {
  // No scene or no leader counts as unable to act and gives the same notice, so callers have one
  // refusal to handle.
  std::shared_ptr<GSprite> leader = scene ? scene->GetLeader() : nullptr;
  if (leader && leader->CanDoLogic()) return true;
  RBGlobal::AddNotification(refusal);
  return false;
}

// Null means the player has already been told, so callers simply return.
const ItemData* BagItemTemplate(const GoodsData& item) {
  const ItemData* data = Loader::Items.Find(item.goodsid());
  if (!data) RBGlobal::AddNotification(kBrokenItem);
  return data;
}

// The place a piece is worn in, by its kind; none for a kind outside the table.
template <std::size_t N>
std::optional<int> BagWearPlace(const std::array<std::int32_t, N>& table, int detailType) {
  // The negative test comes before the cast, which would turn -1 into a huge index. A kind equal
  // to N is already outside, since the last valid one is N - 1.
  if (detailType < 0 || static_cast<std::size_t>(detailType) >= N) return std::nullopt;
  return table[static_cast<std::size_t>(detailType)];
}

}  // namespace

// Handles gear of the player and of the pet, each with its own table of places. Anything else just
// closes the item's popup.
void EquipBagItem(PlayZone& zone, const GoodsData& item) {
  if (!BagLeaderCanAct(zone.scene, "Trong trạng thái bị khống chế không thể thay đổi trang bị!")) return;
  const ItemData* data = BagItemTemplate(item);
  if (!data) return;
  std::optional<int> place;
  if (data->IsEquip()) {
    place = BagWearPlace(Loader::g_anEquipPos, data->DetailType);
    // The reserve set uses the same places moved up by 100: a piece for place 3 goes to 103. Pet
    // gear has no such shift.
    if (place && Global::Data && Global::Data->ShowReserveEquip) *place += 100;
  } else if (RBGlobal::IsPetEquip(data->Genre)) {
    place = BagWearPlace(Loader::g_anEquipPetPos, data->DetailType);
  } else {
    RBGlobal::CloseItemInfo();
    return;
  }
  // A kind the tables lack would wear the piece nowhere; the server is not asked.
  if (!place) {
    engine::Log::Warning("bag: item " + std::to_string(item.goodsid()) + " of kind " +
                         std::to_string(data->DetailType) + " has no place to be worn");
  } else if (GameInstance::Game) {
    // The first argument picks the operation: 1 wears a piece here, while 0 throws away, 3 moves
    // to or from the warehouse and 6 splits a stack.
    GameInstance::Game->SpriteModGoods(1, item.id(), item.goodsid(), *place, item.site(), 1, item.bagindex(), "");
  }
  RBGlobal::CloseItemInfo();
}

void UseBagItem(PlayZone& zone, const GoodsData& item) {
  if (!BagLeaderCanAct(zone.scene, "Trong trạng thái bị khống chế không thể sử dụng vật phẩm!")) return;
  // Run before the usability test, so a record without a template gets the notice of a broken item
  // and not that of an unusable one.
  if (!BagItemTemplate(item)) return;
  if (!RBGlobal::IsItemCanUse(item.goodsid())) {
    RBGlobal::AddNotification("Vật phẩm này không thể sử dụng được!");
    return;
  }
  // Sends the id of this very record, not its goodsid, which names the kind of item.
  if (GameInstance::Game) GameInstance::Game->SpriteUseGoods({item.id()});
  RBGlobal::CloseItemInfo();
}

void ThrowAwayBagItem(PlayZone& zone, const GoodsData& item) {
  if (!BagLeaderCanAct(zone.scene, "Trong trạng thái bị khống chế không thể vứt bỏ vật phẩm!")) return;
  const ItemData* data = BagItemTemplate(item);
  if (!data) return;
  // Bound items are refused before the question is asked, so the box opens only for something that
  // may be thrown away.
  if (item.binding() == 1) {
    RBGlobal::AddNotification("Vật phẩm đã khóa, không thể vứt bỏ!");
    return;
  }
  // The box is answered later, when the caller's reference may no longer be valid, so the lambda
  // keeps its own copy of the item. Cancel does nothing.
  RBGlobal::ShowMessageBox(
      "Vứt bỏ", "Xác nhận vứt bỏ vật phẩm <color=yellow>" + data->Name + "</color>?",
      [item] {
        // The connection is tested again on OK, as it may have gone while the box was open. The
        // full gcount is sent, so the whole stack goes.
        if (GameInstance::Game)
          GameInstance::Game->SpriteModGoods(0, item.id(), item.goodsid(), -1, item.site(), item.gcount(),
                                             item.bagindex(), "");
        RBGlobal::CloseItemInfo();
      },
      [] {});
}

void AdvertiseBagItem(PlayZone& zone, const GoodsData& item) {
  RBGlobal::CloseItemInfo();
  zone.ShowUIAdvertiseItem(item);
}

// With no role or an empty bag there is nothing to sort, and the server is not asked.
void SortBag() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || role->goodsdatalist().empty() || !GameInstance::Game) return;
  GameInstance::Game->SpriteSortBag();
}

// Inside PlayZone the name UIBag means the member that holds the window, so the type has to be
// written ::game::UIBag. The other windows follow the same pattern.
void PlayZone::ShowUIBag() {
  ::game::UIBag* bag = UIBag.Open();
  if (!bag) return;
  // A handle in place of a bare this: it tests false once the screen is destroyed, so a late click
  // does nothing.
  engine::Handle<PlayZone> self(this);
  bag->Sort = SortBag;
  bag->OpenMyselfShop = [self] {
    // The role is fetched at the click, because riding may have changed since the bag was opened.
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (role && role->isriding()) {
      RBGlobal::AddNotification("Trong trạng thái cưỡi không thể mở sạp hàng!");
      return;
    }
    if (GameInstance::Game) GameInstance::Game->SpriteGoodsInstall(1, -1, "");
    if (self) self->HideUIBag();
  };
  // No recharge or exchange path is offered here.
  bag->AddToken = [] { RBDebug::Log("bag: the add-token button leads nowhere"); };
  bag->AddMoney = [] { RBDebug::Log("bag: the add-money button leads nowhere"); };
  bag->Use = [self](const GoodsData& item) {
    if (self) UseBagItem(*self, item);
  };
  bag->Equip = [self](const GoodsData& item) {
    if (self) EquipBagItem(*self, item);
  };
  bag->ThrowAway = [self](const GoodsData& item) {
    if (self) ThrowAwayBagItem(*self, item);
  };
  bag->Advertise = [self](const GoodsData& item) {
    if (self) AdvertiseBagItem(*self, item);
  };
  // Sends what stays as the count and what leaves as text: splitting 3 off a stack of 10 sends 7
  // and "3".
  bag->Split = [](const GoodsData& item, std::int32_t count) {
    if (GameInstance::Game)
      GameInstance::Game->SpriteModGoods(6, item.id(), item.goodsid(), -1, item.site(), item.gcount() - count,
                                         item.bagindex(), std::to_string(count));
    RBGlobal::CloseItemInfo();
  };
}

// ---- end of the bag

// ---- the warehouse

namespace {

// Moves the record between the bag (site 0) and the warehouse (site 1) once the leader may act
// and the record is still where its menu found it; the server picks the bag place.
void MoveWarehouseItem(const std::shared_ptr<GScene>& scene, const GoodsData& item, int from, int to) {
  std::shared_ptr<GSprite> leader = scene ? scene->GetLeader() : nullptr;
  if (!leader || !leader->CanDoLogic()) {
    RBGlobal::AddNotification("Trong trạng thái bị khống chế không thể sử dụng vật phẩm!");
    return;
  }
  if (!Loader::Items.Find(item.goodsid())) {
    RBGlobal::AddNotification("Vật phẩm bị lỗi, hãy thông báo với hỗ trợ để được xử lý!");
    return;
  }
  // The record may have moved since its menu opened. Storing expects site 0, so a record already
  // at site 1 gets the notice and no second request goes out.
  if (item.site() != from) {
    RBGlobal::AddNotification("Vật phẩm không tồn tại!");
    return;
  }
  // The target site takes the place of the item's own, the whole stack moves, and -1 leaves the
  // bag place open.
  if (GameInstance::Game) GameInstance::Game->SpriteModGoods(3, item.id(), item.goodsid(), -1, to, item.gcount(), -1, "");
  RBGlobal::CloseItemInfo();
}

}  // namespace

void PlayZone::OpenUIPortableBag() {
  ::game::UIPortableBag* window = UIPortableBag.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUIPortableBag();
  };
  window->Sort = [] {
    // The stored list may be absent as well as empty; in both cases no sort is asked for.
    const auto& stored = Global::Data->PortableGoodsDataList;
    if (stored && !stored->empty() && GameInstance::Game) GameInstance::Game->SpriteSortPortableBag();
  };
  window->AddStoreMoney = [](std::int32_t amount) {
    std::shared_ptr<RoleData> role = GData::RoleData();
    // Having exactly the amount is enough: 500 can be stored from 500 but not from 499. A missing
    // role is treated as having too little.
    if (!role || role->money() < amount) {
      RBGlobal::AddNotification("Số bạc trong túi không đủ!");
      return;
    }
    if (GameInstance::Game) GameInstance::Game->ModifyStoreMoney(1, amount);
  };
  window->WithdrawStoreMoney = [](std::int32_t amount) {
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (!role || role->storemoney() < amount) {
      RBGlobal::AddNotification("Số bạc trong thương khố không đủ!");
      return;
    }
    // The sign gives the direction: -1 takes money out of the warehouse, 1 above puts it in.
    if (GameInstance::Game) GameInstance::Game->ModifyStoreMoney(-1, amount);
  };
  window->AddItemToPortableBag = [self](const GoodsData& item) {
    if (self) MoveWarehouseItem(self->scene, item, 0, 1);
  };
  window->TakeoutItemFromPortableBag = [self](const GoodsData& item) {
    if (self) MoveWarehouseItem(self->scene, item, 1, 0);
  };
  window->Advertise = [self](const GoodsData& item) {
    // Closed outside the test of the handle, so the popup goes away even if the screen no longer
    // exists.
    RBGlobal::CloseItemInfo();
    if (self) self->ShowUIAdvertiseItem(item);
  };
}

// ---- end of the warehouse

// ---- the NPC and token shops

namespace {
// The shop standing for the buy-back list in a purchase.
constexpr int kBuyBackShopID = 9999;
}  // namespace

void PlayZone::OpenUIShop(std::shared_ptr<ShopTab> tab) {
  // Tested before the window opens, so bad data gives a notice and not an empty shop.
  if (!tab) {
    RBGlobal::AddNotification(::game::UIShop::kBadData);
    return;
  }
  ::game::UIShop* shop = UIShop.Open();
  if (!shop) return;
  shop->SetData(tab);
  // Copied out as a plain number, so the purchase callback doesn't have to keep the whole tab
  // alive.
  const int shopID = tab->shopid();
  shop->Buy = [shopID](const ShopItem& item, std::int32_t count) {
    // The last argument is the coupon; -1 is sent here, while the token shop passes on the one its
    // window gives.
    if (GameInstance::Game) GameInstance::Game->SpriteBuyGoods(item.id(), count, shopID, -1);
  };
  shop->BuyBack = [](const GoodsData& item) {
    // Buying back takes the whole stack and names kBuyBackShopID in place of the open shop.
    if (GameInstance::Game) GameInstance::Game->SpriteBuyGoods(item.id(), item.gcount(), kBuyBackShopID, -1);
  };
  shop->Sell = [](const GoodsData& item) {
    if (GameInstance::Game) GameInstance::Game->SpriteBuyOutGoods(item.id());
    RBGlobal::CloseItemInfo();
  };
}

void PlayZone::OpenTokenShop(std::shared_ptr<TokenShop> record) {
  // A missing record is ignored without a notice, unlike in OpenUIShop.
  if (!record) return;
  ::game::UITokenShop* shop = UITokenShop.Open();
  if (!shop) return;
  // The record is handed over and must not be used after this. The shop id therefore comes from
  // the window with each purchase.
  shop->SetData(std::move(record));
  shop->Buy = [](const ShopItem& item, std::int32_t count, std::int32_t shopID, std::int32_t coupon) {
    if (GameInstance::Game) GameInstance::Game->SpriteBuyGoods(item.id(), count, shopID, coupon);
  };
}

// ---- end of the NPC and token shops

// ---- the advert, gift code, welcome and welfare windows

void PlayZone::ShowUIAdvertiseItem(const GoodsData& item) {
  ::game::UIAdvertiseItem* advert = UIAdvertiseItem.Open();
  if (!advert) return;
  advert->SetItem(item);
  engine::Handle<PlayZone> self(this);
  // The line goes out under the leader's name with the one item attached; the window then closes.
  advert->Send = [self](Enum::ChatChannel channel, const std::string& content, const std::string& addressee) {
    if (!self) return;
    ::game::UIAdvertiseItem* open = self->UIAdvertiseItem.Get();
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (!open || !role || !GameInstance::Game) return;
    // A copy, so the chat line does not depend on the window that is closed right after it.
    const GoodsData advertised = open->Item;
    GameInstance::Game->SpriteSendChat(role->rolename(), addressee, content, static_cast<int>(channel), {advertised});
    self->CloseUIAdvertiseItem();
  };
}

void PlayZone::OpenUIGiftCode() {
  ::game::UIGiftCode* box = UIGiftCode.Open();
  if (!box) return;
  box->Enter = [](const std::string& code) { RB_TCPHandler::SendInputGiftCode(code); };
}

void PlayZone::ShowWelcomeDialog() {
  ::game::UIWelcomeDialog* dialog = UIWelcomeDialog.Open();
  if (!dialog) return;
  engine::Handle<PlayZone> self(this);
  // The dialog is closed through the screen that opened it, if that screen still exists.
  dialog->OnOK = [self] {
    if (self) self->CloseWelcomeDialog();
  };
}

void PlayZone::OpenUIWelfare() {
  // The window opens first and the online data is asked for afterwards. Without a role or a
  // connection it stays open and no query is sent.
  if (!UIWelfare.Open()) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (role && GameInstance::Game) GameInstance::Game->QueryWelfareEverydayOnlineInfo(role->roleid());
}

// ---- end of the advert, gift code, welcome and welfare windows

}  // namespace game
