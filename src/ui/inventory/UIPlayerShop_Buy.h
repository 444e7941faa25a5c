#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIItemBox;

// Asks before buying one item of the browsed stall.
class UIPlayerShop_Buy_ConfirmBuyFrame : public NXBehaviour {
 public:
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<::game::UIItemBox> UIItemBox;
  engine::Handle<engine::Label> UIText_ItemPrice;
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::Button> UIButton_Buy;

  GoodsData Data;
  std::int32_t Price = 0;
  std::function<void()> Buy;

  void Set(const GoodsData& item, std::int32_t price);

 protected:
  void Awake() override;
};

// A row of the browsed stall.
class UIPlayerShop_Buy_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/PlayerShop/UIPlayerShop_Buy_Item";
  engine::Handle<::game::UIItemBox> UIItemBox;
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::Label> UIText_ItemPrice;
  engine::Handle<engine::Button> UIButton_Buy;

  GoodsData Data;
  std::int32_t Price = 0;
  std::function<void()> Buy;

  void Set(const GoodsData& item, std::int32_t price);

 protected:
  void Awake() override;
};

// Another player's stall, browsed.
class UIPlayerShop_Buy : public NXBehaviour {
 public:
  engine::Handle<engine::Button> UIButton_Close;
  std::string UIItem_Template;  // full template name of a row
  engine::Handle<engine::SceneObject> UITransform_ItemList;
  engine::Handle<UIPlayerShop_Buy_ConfirmBuyFrame> UI_BuyItemConfirmFrame;

  std::function<void()> Close;
  std::function<void(const GoodsData&)> Buy;

  // Redraws the list from GData's browsed stall one frame later; no stall closes the window.
  void RefreshShop();
  const std::vector<engine::Handle<UIPlayerShop_Buy_Item>>& Rows() const { return rows_; }

 protected:
  void Awake() override;

 private:
  engine::Sequence FillLater();
  void ClearRows();
  std::vector<engine::Handle<UIPlayerShop_Buy_Item>> rows_;
};

}  // namespace game
