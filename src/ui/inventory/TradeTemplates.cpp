/*
 * Builds the player stall windows, their list rows and the exchange window in code, then registers
 * the builders with CanvasManager. The windows are made once with empty lists; rows, bag slots and
 * offered items are named by template path in fields such as UIItem_Template, for the components
 * to create later. The helpers at the top make the pieces that several windows share, so their
 * size, font and component order stay the same. Widgets are tied to the components only by the
 * handles set here.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"
#include "ui/inventory/UIExchange.h"
#include "ui/inventory/UIPlayerShop_Buy.h"
#include "ui/inventory/UIPlayerShop_Sell.h"
#include "ui/inventory/UIPlayerShop_SetShopName.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kTradeFont = 18;
constexpr engine::Vector2 kTradeSlot{72, 72};
// The 72 unit slot placed at 4, 4 leaves 4 units on each side of the 80 high row. Five rows with
// the list's spacing take 5 * 80 + 4 * 4 = 416 units, which fits the 460 high list of the selling
// window.
constexpr engine::Vector2 kStallRowSize{420, 80};

// Registration takes the bare template name, while creating an object by name, as UIBag_Grid does
// with ItemTemplate, takes the folder in front of it. Use this for fields that hold a template to
// create, not for RegisterUITemplate.
std::string TradeFull(const char* name) { return std::string(CanvasManager::kTemplateFolder) + name; }

engine::Button* TradeButton(engine::SceneObject& parent, const char* name, P::Place place, const char* caption) {
  return P::Button(parent, name, place, P::kButtonFace, {caption, kTradeFont});
}

// The position is the slot's corner within its parent, not its centre.
UIItemBox* TradeSlot(engine::SceneObject& parent, const char* name, engine::Vector2 at) {
  return BuildItemBox<UIItemBox>(P::Child(parent, name, P::Corner(at.x, at.y, kTradeSlot.x, kTradeSlot.y)));
}

// The leader's bag grid under the window, its fields set before it wakes.
UIBag_Grid* TradeBagGrid(engine::SceneObject& root, P::Place place) {
  engine::SceneObject& object = P::Child(root, "UIBagGrid", place);
  // The layout group must sit on the same object as UITransform_SlotList, because the grid looks
  // for it there when it forces a rebuild.
  object.AddComponent<engine::GridLayoutGroup>();
  auto* grid = object.AddComponent<UIBag_Grid>();
  grid->UITransform_SlotList = &object;
  // UIBag_Grid makes its slots in Awake from this name. If it were still empty then, the grid
  // would log an error and stay without slots.
  grid->ItemTemplate = TradeFull(UIBag_Item::kTemplate);
  return grid;
}

void BuildSetShopName(engine::SceneObject& root) {
  auto* dialog = P::Window<UIPlayerShop_SetShopName>(root, P::Centre({0, 0}, {480, 220}), P::kPanel);
  // The title never changes, so no handle to it is kept.
  P::Text(root, "Title", P::Corner(20, 170, 440, 32), 22)->SetText("Tên cửa hàng");
  dialog->UIInput_ShopName = P::Field(root, "UIInput_ShopName", P::Corner(20, 100, 440, 44), P::kButtonFace, kTradeFont);
  dialog->UIButton_Accept = TradeButton(root, "UIButton_Accept", P::Corner(170, 20, 140, 44), "Đồng ý");
  dialog->UIButton_Close = TradeButton(root, "UIButton_Close", P::Corner(436, 176, 36, 36), "X");
}

void BuildSellItem(engine::SceneObject& root) {
  // A row gets a plain root of fixed size and not a window, as the list's layout group decides
  // where it goes.
  P::Root(root, P::Corner(0, 0, kStallRowSize.x, kStallRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<UIPlayerShop_Sell_Item>();
  row->UIItemBox = TradeSlot(root, "UIItemBox", {4, 4});
  row->UIText_ItemName = P::Text(root, "UIText_ItemName", P::Corner(84, 42, 330, 30), kTradeFont);
  row->UIText_ItemPrice = P::Text(root, "UIText_ItemPrice", P::Corner(84, 8, 330, 30), kTradeFont);
}

void BuildBuyItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kStallRowSize.x, kStallRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<UIPlayerShop_Buy_Item>();
  row->UIItemBox = TradeSlot(root, "UIItemBox", {4, 4});
  // Narrower than in the selling row, to make room for the button: the text ends at 84 + 230 =
  // 314, the button runs from 320 to 410 of the 420 units. With 18 below and 44 high, the button
  // is centred in the 80 high row.
  row->UIText_ItemName = P::Text(root, "UIText_ItemName", P::Corner(84, 42, 230, 30), kTradeFont);
  row->UIText_ItemPrice = P::Text(root, "UIText_ItemPrice", P::Corner(84, 8, 230, 30), kTradeFont);
  row->UIButton_Buy = TradeButton(root, "UIButton_Buy", P::Corner(320, 18, 90, 44), "Mua");
}

// The list is an empty object under the window. Callers keep its address, which holds as long as
// the window's object tree does.
engine::SceneObject& StallList(engine::SceneObject& root, P::Place place) {
  engine::SceneObject& list = P::Child(root, "UITransform_ItemList", place);
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  return list;
}

void BuildSell(engine::SceneObject& root) {
  auto* window = P::Window<UIPlayerShop_Sell>(root, P::Centre({0, 0}, {1000, 600}), P::kPanel);
  window->UIButton_Close = TradeButton(root, "UIButton_Close", P::Corner(956, 556, 36, 36), "X");
  window->UIBagGrid = TradeBagGrid(root, P::Corner(20, 20, 480, 520));
  window->UIItem_Template = TradeFull(UIPlayerShop_Sell_Item::kTemplate);
  window->UITransform_ItemList = &StallList(root, P::Corner(540, 80, 440, 460));
  window->UIButton_ToggleStallVisible =
      TradeButton(root, "UIButton_ToggleStallVisible", P::Corner(540, 20, 200, 44), "Ẩn/Hiện");

  // Covers the same rectangle as the item list. The frame for adding an item is its child, so
  // moving this object moves that frame and its widgets along.
  engine::SceneObject& frame = P::Child(root, "UI_Frame", P::Corner(540, 80, 440, 460));
  window->UI_Frame = &frame;
  // The height matches the frame's own place at 540, 80. Read in the same coordinates, 1400 lies
  // beyond the window's width of 1000, so a frame put there is clear of the window.
  window->InvisibleFrameOffset = {1400, 80};
  // Places inside this box count from its own corner, so the numbers below start again from 0 and
  // stay within 440 by 460.
  engine::SceneObject& add = P::Box(frame, "UI_AddItemToSellFrame", P::Corner(0, 0, 440, 460), P::kPanel);
  auto* sell = add.AddComponent<UIPlayerShop_Sell_AddItemToSellFrame>();
  sell->UIButton_Close = TradeButton(add, "UIButton_Close", P::Corner(396, 416, 36, 36), "X");
  sell->UIItemBox = TradeSlot(add, "UIItemBox", {20, 360});
  sell->UIText_ItemName = P::Text(add, "UIText_ItemName", P::Corner(110, 396, 280, 30), kTradeFont);
  sell->UIText_Quantity = P::Text(add, "UIText_Quantity", P::Corner(110, 362, 280, 30), kTradeFont);
  sell->UIButton_SetPrice = TradeButton(add, "UIButton_SetPrice", P::Corner(20, 290, 160, 44), "Đặt giá");
  sell->UIText_Price = P::Text(add, "UIText_Price", P::Corner(200, 290, 220, 44), kTradeFont);
  sell->UIText_Tax = P::Text(add, "UIText_Tax", P::Corner(200, 240, 220, 44), kTradeFont);
  sell->UIText_TrueMoney = P::Text(add, "UIText_TrueMoney", P::Corner(200, 190, 220, 44), kTradeFont);
  sell->UIButton_Sell = TradeButton(add, "UIButton_Sell", P::Corner(150, 30, 140, 44), "Bày bán");
  // The frame starts hidden. The window can reach it only through the handle stored next, so that
  // line must stay.
  add.SetActive(false);
  window->UI_AddItemToSellFrame = sell;
}

void BuildBuy(engine::SceneObject& root) {
  auto* window = P::Window<UIPlayerShop_Buy>(root, P::Centre({0, 0}, {520, 600}), P::kPanel);
  window->UIButton_Close = TradeButton(root, "UIButton_Close", P::Corner(476, 556, 36, 36), "X");
  window->UIItem_Template = TradeFull(UIPlayerShop_Buy_Item::kTemplate);
  window->UITransform_ItemList = &StallList(root, P::Corner(50, 20, 420, 520));

  // Lies over the middle of the window, 400 by 260 inside 520 by 600, and hides part of the list
  // while it is active.
  engine::SceneObject& confirm = P::Box(root, "UI_BuyItemConfirmFrame", P::Centre({0, 0}, {400, 260}), P::kPanel);
  auto* frame = confirm.AddComponent<UIPlayerShop_Buy_ConfirmBuyFrame>();
  frame->UIButton_Close = TradeButton(confirm, "UIButton_Close", P::Corner(356, 216, 36, 36), "X");
  frame->UIItemBox = TradeSlot(confirm, "UIItemBox", {20, 160});
  frame->UIText_ItemName = P::Text(confirm, "UIText_ItemName", P::Corner(110, 196, 240, 30), kTradeFont);
  frame->UIText_ItemPrice = P::Text(confirm, "UIText_ItemPrice", P::Corner(110, 160, 240, 30), kTradeFont);
  frame->UIButton_Buy = TradeButton(confirm, "UIButton_Buy", P::Corner(130, 30, 140, 44), "Mua");
  // Hidden until an item is chosen for buying, and reached through the handle below, like the
  // frame in the selling window.
  confirm.SetActive(false);
  window->UI_BuyItemConfirmFrame = frame;
}

// Serves both sides of the exchange. It names the plain item box as its template and not the bag
// slot, so what lies here has none of the slot's lock handling.
UIExchange_ExchangeBagGrid* OfferGrid(engine::SceneObject& root, const char* name, P::Place place) {
  engine::SceneObject& object = P::Child(root, name, place);
  object.AddComponent<engine::GridLayoutGroup>();
  auto* grid = object.AddComponent<UIExchange_ExchangeBagGrid>();
  grid->UI_ItemPrefab = TradeFull(UIItemBox::kTemplate);
  grid->gridTransform = &object;
  return grid;
}

void BuildExchange(engine::SceneObject& root) {
  auto* window = P::Window<UIExchange>(root, P::Centre({0, 0}, {1100, 620}), P::kPanel);
  window->UIButton_Close = TradeButton(root, "UIButton_Close", P::Corner(1056, 576, 36, 36), "X");
  window->UIBagGrid = TradeBagGrid(root, P::Corner(20, 20, 480, 560));
  // The leader's own side takes the upper half, with the bag from 400 to 560 and the money at 340;
  // the partner's bag from 160 to 320 and money at 110 lie below.
  window->UIExchangeBag_SelfBag = OfferGrid(root, "UIExchangeBag_SelfBag", P::Corner(540, 400, 400, 160));
  window->UIExchangeBag_PartnerBag = OfferGrid(root, "UIExchangeBag_PartnerBag", P::Corner(540, 160, 400, 160));
  window->UIText_SelfMoney = P::Text(root, "UIText_SelfMoney", P::Corner(540, 340, 240, 36), kTradeFont);
  window->UIButton_InputMoney = TradeButton(root, "UIButton_InputMoney", P::Corner(800, 340, 140, 40), "Bạc");
  window->UIText_PartnerMoney = P::Text(root, "UIText_PartnerMoney", P::Corner(540, 110, 240, 36), kTradeFont);
  window->UIText_ExchangeTax = P::Text(root, "UIText_ExchangeTax", P::Corner(800, 110, 240, 36), kTradeFont);

  // Put together by hand, because the window wants a UIButtonSprite, which has its own handles to
  // a button and a text. TradeButton would return a bare button.
  engine::SceneObject& confirm = P::Box(root, "UIButton_SelfConfirm", P::Corner(960, 400, 120, 48), P::kButtonFace);
  auto* self = confirm.AddComponent<UIButtonSprite>();
  // The button goes on the same object as the sprite component, so the whole 120 by 48 box takes
  // the click.
  self->UIButton = confirm.AddComponent<engine::Button>();
  self->UIText = P::Text(confirm, "Text", P::Centre({0, 0}, {120, 48}), kTradeFont);
  self->UIText->SetText("Xác nhận");
  window->UIButton_SelfConfirm = self;
  // A picture without a button: the partner's confirmation can be seen here but not clicked.
  window->UIImage_PartnerConfirm = P::Add<SpriteFromArchive>(root, "UIImage_PartnerConfirm", P::Corner(960, 160, 48, 48));
  window->UIButton_Exchange = TradeButton(root, "UIButton_Exchange", P::Corner(800, 30, 200, 48), "Giao dịch");
  // The pictures come with the trade archive once one is shipped; until then the faces show colour.
  window->ButtonConfirm_NormalSprite = "confirm_normal";
  window->ButtonConfirm_ActiveSprite = "confirm_active";
}

}  // namespace

// The two row templates are registered under the same constants that the windows pass to
// TradeFull, so the names cannot drift apart. The bag slot and item box templates named by the
// grids have to be registered as well, which this function does not do.
void RegisterTradeTemplates() {
  CanvasManager::RegisterUITemplate(UIPlayerShop_Sell_Item::kTemplate, BuildSellItem);
  CanvasManager::RegisterUITemplate(UIPlayerShop_Buy_Item::kTemplate, BuildBuyItem);
  CanvasManager::RegisterUITemplate("MainGame/PlayerShop/UIPlayerShop_SetShopName", BuildSetShopName);
  CanvasManager::RegisterUITemplate("MainGame/PlayerShop/UIPlayerShop_Sell", BuildSell);
  CanvasManager::RegisterUITemplate("MainGame/PlayerShop/UIPlayerShop_Buy", BuildBuy);
  CanvasManager::RegisterUITemplate("MainGame/UIExchange", BuildExchange);
}

}  // namespace game
