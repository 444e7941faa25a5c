#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "engine/Toggle.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/inventory/UIShop.h"

namespace game {

class UISelectItem;

// A row of the token shop's page; a row without an entry, or whose template is missing, hides.
class UITokenShop_Item : public UIShop_BuyTab_Item {
 public:
  static constexpr const char* kTemplate = "MainGame/UITokenShop_Item";

  void ClearData();

 protected:
  std::int32_t RowBinding() const override { return data_.MoneyType() == 2 ? 0 : 1; }
  bool ColouredName() const override { return false; }
  const char* LimitCountLabel() const override { return "Giới hạn"; }
  void StartTimer() override;
  void OnMissingTemplate() override { gameObject().SetActive(false); }
};

// The token shop's confirmation frame, which takes a discount coupon from the bag.
class UITokenShop_ConfirmBuyFrame : public UIShop_BuyTab_ConfirmBuyFrame {
 public:
  static constexpr const char* kPickerTitle = "Chọn phiếu giảm giá";

  engine::Handle<UIItemBox> UIItem_DiscountCoupon;
  engine::Handle<::game::UISelectItem> UISelectItem;

  // The entry, the count and the coupon's database identifier (-1 for none).
  std::function<void(const ShopItem&, std::int32_t, std::int32_t)> ConfirmBuyWithCoupon;

  const std::shared_ptr<GoodsData>& Coupon() const { return coupon_; }
  // What the coupon slot's press does: the picker without a coupon, else the coupon's tooltip.
  void CouponClicked();
  void PlaceCoupon(std::shared_ptr<GoodsData> coupon);
  void RemoveCoupon();

 protected:
  void Start() override;
  std::int32_t PreviewCount() const override;
  std::int32_t PreviewBinding() const override { return data_->MoneyType() == 2 ? 0 : 1; }
  std::int64_t UnitPrice() const override;
  void BeforeRefresh() override;
  void RaiseConfirmBuy(std::int64_t count) override;

 private:
  void ShowUnitPrice();
  std::shared_ptr<GoodsData> coupon_;
};

// The shop paid in tokens or bound tokens: tabs of the chosen list, nine entries a page.
class UITokenShop : public NXBehaviour {
 public:
  static constexpr int ItemPerPage = 9;
  static constexpr const char* kTabTemplate = "MainGame/UITokenShop_Tab";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> UI_MainTokenShop_Frame;
  engine::Handle<engine::Toggle> UIToggle_TokenShop;
  engine::Handle<engine::Toggle> UIToggle_BoundTokenShop;
  engine::Handle<engine::SceneObject> UITransform_TabList;
  engine::Handle<engine::SceneObject> UITransform_List;
  engine::Handle<UITokenShop_ConfirmBuyFrame> UI_ConfirmBuyFrame;
  engine::Handle<engine::Button> UIButton_PreviousPage;
  engine::Handle<engine::Button> UIButton_NextPage;
  engine::Handle<engine::Label> UIText_CurrentPageNumber;

  std::int32_t currentPageIndex = 0;
  std::int32_t maxPages = 0;

  // The entry, the count, the tab's ShopID and the coupon (-1 for none).
  std::function<void(const ShopItem&, std::int32_t, std::int32_t, std::int32_t)> Buy;
  std::function<void()> Close;
  // No app store here: raised, it only logs.
  std::function<void(const TokenShopStoreProduct&)> StoreBuyItem;

  const std::shared_ptr<const TokenShop>& Data() const { return data_; }
  void SetData(std::shared_ptr<const TokenShop> data);
  const std::shared_ptr<const ShopTab>& CurrentShop() const { return currentShop_; }

  void SelectList(bool bound);
  void OpenTab(std::size_t index);
  void ShowPage(std::int32_t page);
  void PreviousPage();
  void NextPage();
  std::vector<UITokenShop_Item*> Rows() const;
  std::vector<engine::Toggle*> Tabs() const;

 protected:
  void Start() override;

 private:
  static engine::Sequence OpenFirstTabLater(engine::Handle<UITokenShop> self, std::uint64_t generation);
  std::shared_ptr<const TokenShop> data_;
  std::vector<std::shared_ptr<const ShopTab>> list_;
  std::shared_ptr<const ShopTab> currentShop_;
  std::vector<engine::Handle<UITokenShop_Item>> rows_;
  std::vector<engine::Handle<engine::Toggle>> tabs_;
  std::uint64_t generation_ = 0;
};

}  // namespace game
