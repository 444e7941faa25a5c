#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/core/WindowRows.h"

namespace game {

class UIBag_Grid;
class UIItemBox;

// Shows an item with its name in its colour, and a price in display form: the rows of both stall
// windows and the buy confirmation.
void ShowStallGoods(UIItemBox* box, engine::Label* name, engine::Label* price, const GoodsData& item,
                    std::int64_t amount);

// The rows of a stall's list redrawn from the stall: one row per priced record, in list order.
// A record already shown (same Id) is updated in place.
template <class Row>
void FillStallRows(engine::SceneObject* list, const std::string& rowTemplate, std::vector<engine::Handle<Row>>& rows,
                   const StallData& stall) {
  for (const GoodsData& g : stall.goodslist()) {
    auto price = stall.goodspricedict().find(g.id());
    if (price == stall.goodspricedict().end()) continue;
    Row* row = nullptr;
    for (const auto& r : rows)
      if (r && r->Data.id() == g.id()) row = r.get();
    if (!row) {
      engine::SceneObject* object = list ? engine::Templates::Instantiate(rowTemplate, list) : nullptr;
      row = object ? object->GetComponent<Row>() : nullptr;
      if (!row) {
        if (object) engine::Destroy(object);
        engine::Log::Error("stall row template '" + rowTemplate + "' is missing");
        return;
      }
      object->SetActive(true);
      rows.emplace_back(row);
    }
    row->Set(g, price->second);
  }
  RelayOutWindowRows(list);
}

// Where a bag item is priced before it goes on sale.
class UIPlayerShop_Sell_AddItemToSellFrame : public NXBehaviour {
 public:
  static constexpr std::int32_t MaxMoney = 10'000'000;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<::game::UIItemBox> UIItemBox;
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::Label> UIText_Quantity;
  engine::Handle<engine::Button> UIButton_SetPrice;
  engine::Handle<engine::Label> UIText_Price;
  engine::Handle<engine::Label> UIText_Tax;
  engine::Handle<engine::Label> UIText_TrueMoney;
  engine::Handle<engine::Button> UIButton_Sell;

  std::int32_t Price = 0;
  std::function<void()> Sell;

  const GoodsData& Data() const { return data_; }
  // Shows the item and resets the price to 0.
  void SetData(const GoodsData& item);
  void SetPrice(std::int32_t price);
  // Shown with its sell button disabled until a price is set.
  void Show();
  void Hide() { gameObject().SetActive(false); }
  void ClickSetPrice();

 protected:
  void Awake() override;

 private:
  GoodsData data_;
};

// A row of the leader's goods on sale.
class UIPlayerShop_Sell_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/PlayerShop/UIPlayerShop_Sell_Item";
  engine::Handle<::game::UIItemBox> UIItemBox;
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::Label> UIText_ItemPrice;

  GoodsData Data;
  std::int32_t Price = 0;
  std::function<void()> ItemClick;

  void Set(const GoodsData& item, std::int32_t price);
};

// The leader's own stall: the bag to put goods on sale from, and the goods on sale.
class UIPlayerShop_Sell : public NXBehaviour {
 public:
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIBag_Grid> UIBagGrid;
  std::string UIItem_Template;  // full template name of a row
  engine::Handle<engine::SceneObject> UITransform_ItemList;
  engine::Handle<UIPlayerShop_Sell_AddItemToSellFrame> UI_AddItemToSellFrame;
  engine::Handle<engine::SceneObject> UI_Frame;
  engine::Handle<engine::Button> UIButton_ToggleStallVisible;
  engine::Vector2 InvisibleFrameOffset;

  std::function<void()> Close;
  std::function<void(const GoodsData&, std::int32_t)> AddItemToSell;
  std::function<void(const GoodsData&)> RemoveItemFromSell;

  // Redraws the list from GData's own stall one frame later; no stall closes the window.
  void RefreshShop();
  void ToggleFrame();
  void ShowBagItem(const GoodsData& item);
  const std::vector<engine::Handle<UIPlayerShop_Sell_Item>>& Rows() const { return rows_; }

 protected:
  void Awake() override;

 private:
  engine::Sequence FillLater();
  void ClearRows();
  engine::Vector2 firstFrameOffset;
  std::vector<engine::Handle<UIPlayerShop_Sell_Item>> rows_;
};

}  // namespace game
