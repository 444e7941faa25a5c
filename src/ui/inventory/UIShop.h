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
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;
class UIBag_Grid;
class UIItemBox;
class UIMoneyBox;
struct ItemData;

enum class LimitType : std::int32_t {
  NoLimit = -1,
  BuyCountPerDay = 0,
  BuyCountPerWeek = 1,
  LimitCount = 2,
  LimitTime = 3,
};

// A shop entry with the tab that sells it: the prices the rows and frames show are worked from both.
struct ShopOffer {
  ShopItem Item;
  std::shared_ptr<const ShopTab> Tab;

  const ItemData* Template() const;
  bool IsDiscount() const { return Tab && Tab->discount() > 0; }
  // The template's price; 0 without a template.
  std::int64_t OldPrice() const;
  // Tokens are priced by the entry; the rest by the template, discounted by whole percents.
  std::int64_t Price() const;
  std::int32_t MoneyType() const { return Tab ? Tab->moneytype() : 0; }
};

// "yyyy-MM-dd HH:mm:ss" of a local time in milliseconds since the start of year 1.
std::string ShopDateTimeText(std::int64_t millisSinceYearOne);
// The price line of an offer (text, whether the money icon shows, and its picture), shared by rows
// and frames; the frames' money kinds above 3 read as points.
struct ShopPriceLine {
  std::string Text;
  bool IconShown = false;
  std::string BundleDir, AtlasName, SpriteName;
};
ShopPriceLine MakeShopPriceLine(const ShopOffer& offer, bool pointsAboveThree);
// The preview a row or frame shows for an offer; null without a template.
std::shared_ptr<GoodsData> MakeShopPreview(const ShopOffer& offer, std::int32_t count, std::int32_t binding);

// A countdown in whole seconds, stepped once a second while shown.
class UIShop_BuyTab_Item_CountDown : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText_Timer;
  float timeLeft = 0;
  bool InvisibleWhenTimeout = false;
  // The token shop's twin steps once more, down to -1.
  bool StepThroughZero = false;
  std::function<void()> Timeout;

  bool Visible() const { return gameObject().activeSelf(); }
  void SetVisible(bool visible);
  void SetTickTime(std::int64_t milliseconds) { timeLeft = static_cast<float>(milliseconds / 1000); }

 protected:
  void Start() override { Restart(); }

 private:
  void Restart();
  static engine::Sequence Run(engine::Handle<UIShop_BuyTab_Item_CountDown> self);
  std::int64_t running_ = 0;
  bool started_ = false;
};

// An entry of the buy tab: item, limits, countdown, price and the buy button.
class UIShop_BuyTab_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIShop_BuyTab_Item";

  engine::Handle<UIItemBox> UIItemBox_Item;
  engine::Handle<engine::SceneObject> UITransform_Limitation;
  engine::Handle<engine::Label> UIText_LimitationType;
  engine::Handle<UIShop_BuyTab_Item_CountDown> UI_Timer;
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::Label> UIText_Price;
  engine::Handle<SpriteFromArchive> UIImage_MoneyIcon;
  engine::Handle<engine::SceneObject> UITransform_LimitCount;
  engine::Handle<engine::Label> UIText_LimitCount;
  engine::Handle<engine::Button> UIButton_Buy;

  std::function<void()> Buy;

  const ShopOffer& Data() const { return data_; }
  // Shows the offer; a missing template destroys the row.
  void SetData(ShopOffer offer);

 protected:
  void Start() override;
  // Where the token shop's twin differs.
  virtual std::int32_t RowBinding() const { return data_.Item.bind(); }
  virtual bool ColouredName() const { return true; }
  virtual const char* LimitCountLabel() const { return "Số lượng"; }
  virtual void StartTimer();
  virtual void OnMissingTemplate();
  ShopOffer data_;
};

// The quantity and total of one purchase.
class UIShop_BuyTab_ConfirmBuyFrame : public NXBehaviour {
 public:
  static constexpr const char* kNoItem = "Vật phẩm không tồn tại trong hệ thống!";
  static constexpr const char* kNotEnough = "Số tiền mang theo không đủ!";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_Buy;
  engine::Handle<UIItemBox> UIItemBox_Item;
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::Label> UIText_Price;
  engine::Handle<SpriteFromArchive> UIImage_MoneyIcon;
  engine::Handle<engine::Label> UIText_TotalPrice;
  engine::Handle<SpriteFromArchive> UIImage_TotalMoneyIcon;
  engine::Handle<engine::Button> UIButton_Sub;
  engine::Handle<engine::Button> UIButton_Add;
  engine::Handle<engine::Button> UIButton_BuyCount;
  engine::Handle<engine::Label> UIText_Quantity;

  std::function<void()> Close;
  std::function<void(const ShopItem&, std::int32_t)> ConfirmBuy;

  const std::shared_ptr<ShopOffer>& Data() const { return data_; }
  void SetData(ShopOffer offer) { data_ = std::make_shared<ShopOffer>(std::move(offer)); }
  void Show();
  void Hide();
  void Refresh();
  std::int64_t GetMaxCanBuy() const;
  std::int64_t Quantity() const;
  void AddCount();
  void SubtractCount();
  void AskCount();
  void DoBuy();

 protected:
  void Start() override;
  // The token shop's twin: the preview's count and binding, the unit price with its coupon.
  virtual std::int32_t PreviewCount() const;
  virtual std::int32_t PreviewBinding() const;
  virtual std::int64_t UnitPrice() const;
  virtual void BeforeRefresh() {}
  virtual void RaiseConfirmBuy(std::int64_t count);
  void SetQuantity(std::int64_t count);
  void RefreshTotal();
  void RefreshButtons();
  std::shared_ptr<ShopOffer> data_;
};

// The shop's entries, each opening the confirmation frame.
class UIShop_BuyTab : public NXBehaviour {
 public:
  engine::Handle<engine::SceneObject> UITransform_List;
  engine::Handle<::game::UIMoneyBox> UIMoneyBox;
  engine::Handle<UIShop_BuyTab_ConfirmBuyFrame> UIConfirmBuyFrame;

  std::function<void(const ShopItem&, std::int32_t)> Buy;

  void SetItems(std::shared_ptr<const ShopTab> tab);
  std::vector<UIShop_BuyTab_Item*> Rows() const;

 private:
  void OpenConfirm(const ShopOffer& offer);
  std::shared_ptr<const ShopTab> tab_;
  std::vector<engine::Handle<UIShop_BuyTab_Item>> rows_;
};

// A record sold in this visit, with its buy-back button.
class UIShop_SellAndBuyBackTab_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIShop_SellAndBuyBackTab_Item";

  engine::Handle<UIItemBox> UIItemBox_Item;
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::Label> UIText_Price;
  engine::Handle<SpriteFromArchive> UIImage_MoneyIcon;
  engine::Handle<engine::Button> UIButton_Buy;

  std::function<void()> Buy;
  std::int32_t MoneyType = 0;

  const GoodsData& Data() const { return data_; }
  void SetData(GoodsData data);

 protected:
  void Start() override;

 private:
  GoodsData data_;
};

// The bag to sell from and the buy-back list.
class UIShop_SellAndBuyBackTab : public NXBehaviour {
 public:
  engine::Handle<engine::SceneObject> UITransform_List;
  engine::Handle<::game::UIBag_Grid> UIBag_Grid;

  std::function<void(const GoodsData&)> BuyBack;
  std::function<void(const GoodsData&)> Sell;
  std::int32_t MoneyType = 0;

  const std::vector<GoodsData>& Items() const { return items_; }
  void SetItems(std::vector<GoodsData> items);
  void AddItem(const GoodsData& item);
  void RemoveItem(std::int32_t id);
  std::vector<UIShop_SellAndBuyBackTab_Item*> Rows() const;
  // What a click on a bag item does: its tooltip, with "Bán" when it may be sold.
  void ShowSellToolTip(const GoodsData& item);

 protected:
  void Start() override;

 private:
  void AddRow(const GoodsData& item);
  std::vector<GoodsData> items_;
  std::vector<engine::Handle<UIShop_SellAndBuyBackTab_Item>> rows_;
};

// An NPC's shop: the buy tab and the sell and buy-back tab.
class UIShop : public NXBehaviour {
 public:
  static constexpr const char* kBadData = "Dữ liệu truyền về bị lỗi, hãy thử lại sau!";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIShop_BuyTab> UI_BuyTab;
  engine::Handle<UIShop_SellAndBuyBackTab> UI_SellAndBuyBackTab;
  engine::Handle<engine::Label> UIText_Title;

  std::function<void(const ShopItem&, std::int32_t)> Buy;
  std::function<void(const GoodsData&)> BuyBack;
  std::function<void(const GoodsData&)> Sell;
  std::function<void()> Close;

  const std::shared_ptr<const ShopTab>& Data() const { return data_; }
  // Null (the tab did not decode) shows kBadData.
  void SetData(std::shared_ptr<ShopTab> tab);
  void AddItemToBuyBack(const GoodsData& item);
  void RemoveItemFromBuyBackList(std::int32_t id);

 protected:
  void Start() override;

 private:
  std::shared_ptr<const ShopTab> data_;
};

}  // namespace game
