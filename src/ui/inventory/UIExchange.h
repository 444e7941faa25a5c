#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class SpriteFromArchive;
class UIBag_Grid;
class UIButtonSprite;
class UIItemBox;

// One side's offer in a trade: a fixed row of item slots filled in order.
class UIExchange_ExchangeBagGrid : public NXBehaviour {
 public:
  static constexpr int BagCapacity = 10;
  // Set in the template: the slot template (full name) and where the slots go.
  std::string UI_ItemPrefab;
  engine::Handle<engine::SceneObject> gridTransform;
  // Run with the clicked slot's record; null for an empty slot.
  std::function<void(const GoodsData*)> ItemClick;

  // Into the first empty slot; a full grid refuses it with a notification.
  void AddItem(const GoodsData* item);
  // Empties the first slot holding a record of that Id.
  void RemoveItem(const GoodsData* item);
  void Clear();
  const std::vector<engine::Handle<UIItemBox>>& Slots() const { return slots_; }

 protected:
  void Awake() override;

 private:
  engine::Sequence RebuildLater();
  std::vector<engine::Handle<UIItemBox>> slots_;
};

// The trade window: the leader's bag, both offers, the money and its tax, and the two-step
// confirm-then-exchange. It shows the session as the server's last record has it.
class UIExchange : public NXBehaviour {
 public:
  static constexpr int ExchangeMoneyTax = 10;  // per cent, shown only

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIBag_Grid> UIBagGrid;
  engine::Handle<UIExchange_ExchangeBagGrid> UIExchangeBag_SelfBag;
  engine::Handle<UIExchange_ExchangeBagGrid> UIExchangeBag_PartnerBag;
  engine::Handle<engine::Label> UIText_SelfMoney;
  engine::Handle<engine::Label> UIText_PartnerMoney;
  engine::Handle<engine::Label> UIText_ExchangeTax;
  engine::Handle<UIButtonSprite> UIButton_SelfConfirm;
  engine::Handle<engine::Button> UIButton_InputMoney;
  engine::Handle<SpriteFromArchive> UIImage_PartnerConfirm;
  engine::Handle<engine::Button> UIButton_Exchange;
  std::string ButtonConfirm_NormalSprite;
  std::string ButtonConfirm_ActiveSprite;

  std::int32_t PartnerID = -1;

  std::function<void()> Close;
  std::function<void()> Confirm;
  std::function<void()> Exchange;
  std::function<void(const GoodsData*)> AddItemToExchangeField;
  std::function<void(const GoodsData*)> RemoveItemFromExchangeField;
  std::function<void(std::int32_t)> AddMoneyToExchangeField;

  // Redraws everything from GData's record; a record of another session changes nothing.
  void RefreshExchangeData();
  void ClickConfirm();
  void ClickExchange();
  void ClickInputMoney();

 protected:
  void Start() override;

 private:
  // The record's roles hold both the leader and the partner.
  bool SessionMatches() const;
  void ShowBagItem(const GoodsData& item);
  void ShowOfferItem(const GoodsData* item, bool own);
};

}  // namespace game
