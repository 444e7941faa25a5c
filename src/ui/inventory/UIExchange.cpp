/*
 * Runs the trade window, with both sides' offers, their money, the confirmation and the final
 * exchange. Player actions leave the trade record alone and go out through callbacks such as
 * AddItemToExchangeField and Confirm. The display is redrawn from the record in Global::Data
 * whenever RefreshExchangeData is called. PartnerID must name the other role in that record
 * beforehand, or confirming is refused and a refresh does nothing. An offer grid can take items
 * once its Awake has made the slots.
 */
#include "ui/inventory/UIExchange.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

namespace {

// The role's value in one of the record's maps; `fallback` without an entry.
template <class Map>
std::int64_t ExchangeEntry(const Map& map, std::int32_t roleID, std::int64_t fallback = 0) {
  // A role without an entry reads as the fallback, so a missing lock counts as 0, not confirmed.
  auto it = map.find(roleID);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

void UIExchange_ExchangeBagGrid::Awake() {
  engine::SceneObject* list = gridTransform ? gridTransform.get() : &gameObject();
  std::vector<engine::SceneObject*> old;
  // The children are collected first, so that destroying them cannot disturb the walk over the
  // child list.
  for (engine::Transform* child : list->transform().children()) old.push_back(&child->gameObject());
  for (engine::SceneObject* child : old) engine::Destroy(child);
  for (int k = 0; k < BagCapacity; ++k) {
    engine::SceneObject* object = engine::Templates::Instantiate(UI_ItemPrefab, list);
    auto* slot = object ? object->GetComponent<UIItemBox>() : nullptr;
    if (!slot) {
      if (object) engine::Destroy(object);
      engine::Log::Error("offer slot template '" + UI_ItemPrefab + "' is missing or has no item slot");
      // All slots come from the same template, so a failure would just repeat. The grid keeps the
      // slots made so far, and with none AddItem reports a full list.
      break;
    }
    object->SetActive(true);
    engine::Handle<UIExchange_ExchangeBagGrid> self(this);
    engine::Handle<UIItemBox> box(slot);
    // Handles let a late click find out that the grid or the slot is gone and do nothing.
    slot->Click = [self, box] {
      if (!self || !box || !self->ItemClick) return;
      // The callback is copied so that it stays alive if the handler replaces ItemClick or
      // destroys the grid while it runs.
      auto click = self->ItemClick;
      // Null for an empty slot. The record is lent for the length of the call, so a handler that
      // needs it later must copy it.
      click(box->Data().get());
    };
    slots_.emplace_back(slot);
  }
  StartSequence(RebuildLater());
}

engine::Sequence UIExchange_ExchangeBagGrid::RebuildLater() {
  // Waits a frame so that the layout is rebuilt after Awake has replaced the children.
  co_await engine::NextFrame{};
  engine::SceneObject* list = gridTransform ? gridTransform.get() : &gameObject();
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

// Takes the first empty slot and ignores the item's BagIndex. The slot gets its own copy, so it
// does not depend on how long the trade record lives.
void UIExchange_ExchangeBagGrid::AddItem(const GoodsData* item) {
  if (!item) return;
  for (const auto& slot : slots_) {
    if (slot && !slot->Data()) {
      slot->SetData(std::make_shared<GoodsData>(*item));
      return;
    }
  }
  RBGlobal::AddNotification("Danh sách vật phẩm giao dịch đã đầy!");
}

// Matches by record Id. Later items do not move up; the gap is filled by the next AddItem.
void UIExchange_ExchangeBagGrid::RemoveItem(const GoodsData* item) {
  if (!item) return;
  for (const auto& slot : slots_) {
    if (slot && slot->Data() && slot->Data()->id() == item->id()) {
      slot->SetData(nullptr);
      return;
    }
  }
}

void UIExchange_ExchangeBagGrid::Clear() {
  for (const auto& slot : slots_)
    if (slot) slot->SetData(nullptr);
}

void UIExchange::Start() {
  engine::Handle<UIExchange> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
      if (self && self->Close) self->Close();
    });
  if (UIButton_SelfConfirm) UIButton_SelfConfirm->Click = [self] {
      if (self) self->ClickConfirm();
    };
  if (UIButton_InputMoney) UIButton_InputMoney->onClick.Subscribe([self] {
      if (self) self->ClickInputMoney();
    });
  if (UIButton_Exchange) {
    UIButton_Exchange->onClick.Subscribe([self] {
      if (self) self->ClickExchange();
    });
    // Stays off until RefreshExchangeData finds both locks at 1.
    UIButton_Exchange->interactable = false;
  }
  if (UIBagGrid) UIBagGrid->BagItemClicked = [self](const GoodsData& item) {
      if (self) self->ShowBagItem(item);
    };
  if (UIExchangeBag_SelfBag) UIExchangeBag_SelfBag->ItemClick = [self](const GoodsData* item) {
      if (self) self->ShowOfferItem(item, true);
    };
  if (UIExchangeBag_PartnerBag) UIExchangeBag_PartnerBag->ItemClick = [self](const GoodsData* item) {
      if (self) self->ShowOfferItem(item, false);
    };
}

void UIExchange::ShowBagItem(const GoodsData& item) {
  if (!Loader::Items.Find(item.goodsid())) return;
  // The tooltip's button runs after this call has returned, when the caller's reference may be
  // gone, so tooltip and button share a copy.
  auto shown = std::make_shared<GoodsData>(item);
  std::vector<RBGlobal::ToolTipButton> buttons;
  // An item with binding 1 still gets its tooltip, but without the button that offers it.
  if (item.binding() != 1) {
    engine::Handle<UIExchange> self(this);
    buttons.emplace_back("Đặt lên", [self, shown] {
      if (self && self->AddItemToExchangeField) self->AddItemToExchangeField(shown.get());
      RBGlobal::CloseItemInfo();
    });
  }
  RBGlobal::ShowItemInfo(shown, std::move(buttons));
}

void UIExchange::ShowOfferItem(const GoodsData* item, bool own) {
  if (!item || !Loader::Items.Find(item->goodsid())) return;
  auto shown = std::make_shared<GoodsData>(*item);
  std::vector<RBGlobal::ToolTipButton> buttons;
  // The partner's items are for viewing only; taking an item back is offered for the leader's own
  // side.
  if (own) {
    engine::Handle<UIExchange> self(this);
    buttons.emplace_back("Gỡ xuống", [self, shown] {
      if (self && self->RemoveItemFromExchangeField) self->RemoveItemFromExchangeField(shown.get());
      RBGlobal::CloseItemInfo();
    });
  }
  RBGlobal::ShowItemInfo(shown, std::move(buttons));
}

void UIExchange::ClickInputMoney() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // The limit handed to the number box is the money held at the time it opens. A missing role or a
  // negative amount gives 0.
  const std::int32_t money = role ? std::max(role->money(), 0) : 0;
  engine::Handle<UIExchange> self(this);
  RBGlobal::ShowInputNumber("Nhập số tiền bạc giao dịch.", 0, money, 0, [self](std::int32_t amount) {
    if (self && self->AddMoneyToExchangeField) self->AddMoneyToExchangeField(amount);
  });
}

// Both the leader and PartnerID must be among the record's two roles. With roles 5 and 8, leader 5
// and partner 8 pass, while partner 9 fails. A true result also means that the leader and the
// record exist, which RefreshExchangeData relies on.
bool UIExchange::SessionMatches() const {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader || !Global::Data || !Global::Data->ExchangeDataItem) return false;
  const ExchangeData& record = *Global::Data->ExchangeDataItem;
  auto inSession = [&record](std::int32_t id) { return id == record.requestroleid() || id == record.agreeroleid(); };
  return inSession(leader->roleid()) && inSession(PartnerID);
}

void UIExchange::ClickConfirm() {
  if (!Global::Data || !Global::Data->ExchangeDataItem) {
    RBGlobal::AddNotification("Dữ liệu phiên giao dịch không tồn tại!");
    return;
  }
  if (!SessionMatches()) {
    RBGlobal::AddNotification("Dữ liệu phiên giao dịch bị lỗi!");
    return;
  }
  if (Confirm) Confirm();
  // Confirm button and money input go off together, so the amount cannot be changed after
  // confirming. RefreshExchangeData turns them back on while the leader's lock is not 1.
  if (UIButton_SelfConfirm) UIButton_SelfConfirm->SetEnable(false);
  if (UIButton_InputMoney) UIButton_InputMoney->interactable = false;
}

void UIExchange::ClickExchange() {
  if (!Global::Data || !Global::Data->ExchangeDataItem) {
    RBGlobal::AddNotification("Dữ liệu phiên giao dịch không tồn tại!");
    return;
  }
  std::shared_ptr<RoleData> leader = GData::RoleData();
  const auto& locks = Global::Data->ExchangeDataItem->lockdict();
  // Both locks must be exactly 1. A role missing from the map reads as 0 and so blocks the
  // exchange.
  if (leader && ExchangeEntry(locks, leader->roleid()) == 1 && ExchangeEntry(locks, PartnerID) == 1) {
    if (Exchange) Exchange();
    // Prevents a second request from a repeated click; the next refresh with both locks at 1
    // enables it again.
    if (UIButton_Exchange) UIButton_Exchange->interactable = false;
    return;
  }
  RBGlobal::AddNotification("Cần cả 2 bên xác nhận mới có thể tiến hành giao dịch!");
}

void UIExchange::RefreshExchangeData() {
  if (!SessionMatches()) return;
  // Neither this nor the role below is tested for null, because SessionMatches has just proved
  // both.
  const ExchangeData& record = *Global::Data->ExchangeDataItem;
  const std::int32_t self = GData::RoleData()->roleid();
  auto fill = [&record](UIExchange_ExchangeBagGrid* grid, std::int32_t roleID) {
    if (!grid) return;
    // Cleared before the look-up, so a role with no goods entry ends up with an empty grid and not
    // with its earlier offer.
    grid->Clear();
    auto it = record.goodsdict().find(roleID);
    if (it == record.goodsdict().end()) return;
    for (const GoodsData& g : it->second.items()) grid->AddItem(&g);
  };
  fill(UIExchangeBag_SelfBag.get(), self);
  if (UIText_SelfMoney) UIText_SelfMoney->SetText(RBGlobal::GetDisplayMoney(ExchangeEntry(record.moneydict(), self)));

  const std::int64_t selfLock = ExchangeEntry(record.lockdict(), self);
  if (UIButton_SelfConfirm) {
    // The active face shows for any lock but 0, while only 1 counts as confirmed: a lock of 2
    // looks active, yet the button stays enabled.
    const std::string& face = selfLock == 0 ? ButtonConfirm_NormalSprite : ButtonConfirm_ActiveSprite;
    UIButton_SelfConfirm->_NormalSpriteName = face;
    // The disabled face is set as well, because ClickConfirm disables the button and the same
    // picture has to show in both states.
    UIButton_SelfConfirm->_DisabledSpriteName = face;
    // A confirmation the server withdrew (its lock back to 0, or any value but 1) must leave the
    // leader able to confirm again, or the trade could never complete.
    if (selfLock != 1) UIButton_SelfConfirm->SetEnable(true);
    UIButton_SelfConfirm->Refresh();
  }
  if (UIButton_InputMoney && selfLock != 1) UIButton_InputMoney->interactable = true;

  fill(UIExchangeBag_PartnerBag.get(), PartnerID);
  auto money = record.moneydict().find(PartnerID);
  const bool hasMoney = money != record.moneydict().end();
  const std::int64_t partnerMoney = hasMoney ? money->second : 0;
  if (UIText_PartnerMoney) UIText_PartnerMoney->SetText(hasMoney ? RBGlobal::GetDisplayMoney(partnerMoney) : "0");
  // The tax is worked out on the partner's money in 64 bits, multiplying before dividing so that
  // small sums are not lost. At a rate of 5, an amount of 1,050 gives 5,250 / 100 = 52, the
  // fraction being dropped.
  if (UIText_ExchangeTax)
    UIText_ExchangeTax->SetText(hasMoney ? RBGlobal::GetDisplayMoney(partnerMoney * ExchangeMoneyTax / 100) : "0");

  const std::int64_t partnerLock = ExchangeEntry(record.lockdict(), PartnerID);
  if (UIImage_PartnerConfirm) {
    UIImage_PartnerConfirm->SpriteName = partnerLock == 0 ? ButtonConfirm_NormalSprite : ButtonConfirm_ActiveSprite;
    UIImage_PartnerConfirm->Load();
  }
  // Set on each refresh, so a lock withdrawn by either side turns the button off again.
  if (UIButton_Exchange) UIButton_Exchange->interactable = selfLock == 1 && partnerLock == 1;
}

}  // namespace game
