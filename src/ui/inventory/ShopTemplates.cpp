/*
 * Builds the object trees of the shop and the token shop, with their rows, tabs and purchase
 * frames, and registers them by template name. Both shops share two builders, BuildShopBuyRow and
 * BuildConfirmFrame, which fill fields of the same names in whichever class they are given; the
 * token shop then adds its own parts to the frame. The lists are built empty, since rows and tabs
 * are templates of their own. The sell grid uses the bag's item slot, which RegisterBagTemplates
 * registers.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UISelectItem.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"
#include "ui/inventory/UIMoneyBox.h"
#include "ui/inventory/UIShop.h"
#include "ui/inventory/UITokenShop.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kShopFont = 16;
// All the row templates share this size. In the shop's buy list, 490 high with gaps of 4, four
// rows take 396 and a fifth would need 496.
constexpr engine::Vector2 kShopRowSize{420, 96};

SpriteFromArchive* ShopIcon(engine::SceneObject& parent, const char* name, P::Place place) {
  engine::SceneObject& object = P::Child(parent, name, place);
  // The Image goes on first, so it is already on the object when SpriteFromArchive is added.
  object.AddComponent<engine::Image>();
  return object.AddComponent<SpriteFromArchive>();
}

UIItemBox* ShopSlot(engine::SceneObject& parent, const char* name, P::Place place) {
  return BuildItemBox<UIItemBox>(P::Child(parent, name, place));
}

UIShop_BuyTab_Item_CountDown* BuildShopCountDown(engine::SceneObject& parent) {
  engine::SceneObject& object = P::Child(parent, "UI_Timer", P::Corner(300, 60, 110, 24));
  auto* timer = object.AddComponent<UIShop_BuyTab_Item_CountDown>();
  // The label is a child of the timer's object, so switching that object off hides the text too.
  timer->UIText_Timer = P::Text(object, "UIText_Timer", P::Corner(0, 0, 110, 24), kShopFont);
  return timer;
}

// Row may be any component with these field names. Rename a field in one of the two row classes
// only, and the registration of the other no longer compiles.
template <class Row>
void BuildShopBuyRow(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kShopRowSize.x, kShopRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<Row>();
  row->UIItemBox_Item = ShopSlot(root, "UIItemBox_Item", P::Corner(8, 12, 72, 72));
  // The limit text sits in a holder object, and the row keeps both: the holder to show or hide the
  // part, the label to write it. UITransform_LimitCount works the same way.
  engine::SceneObject& limitation = P::Child(root, "UITransform_Limitation", P::Corner(300, 60, 110, 30));
  row->UITransform_Limitation = &limitation;
  row->UIText_LimitationType = P::Text(limitation, "UIText_LimitationType", P::Corner(0, 0, 110, 30), kShopFont);
  // The timer starts at the same corner as the limitation, 300 by 60, so the two overlap if both
  // are shown.
  row->UI_Timer = BuildShopCountDown(root);
  row->UIText_ItemName = P::Text(root, "UIText_ItemName", P::Corner(90, 60, 200, 28), kShopFont);
  row->UIText_Price = P::Text(root, "UIText_Price", P::Corner(120, 30, 170, 26), kShopFont);
  row->UIImage_MoneyIcon = ShopIcon(root, "UIImage_MoneyIcon", P::Corner(90, 30, 26, 26));
  engine::SceneObject& count = P::Child(root, "UITransform_LimitCount", P::Corner(300, 30, 110, 26));
  row->UITransform_LimitCount = &count;
  row->UIText_LimitCount = P::Text(count, "UIText_LimitCount", P::Corner(0, 0, 110, 26), kShopFont);
  row->UIButton_Buy = P::Button(root, "UIButton_Buy", P::Corner(300, 4, 110, 24), P::kButtonFace, {"Mua", kShopFont});
}

// The same layout as a buy row, less the limit and timer parts. The places are written out in both
// builders, so move a shared part in both to keep the rows alike.
void BuildBuyBackRow(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kShopRowSize.x, kShopRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<UIShop_SellAndBuyBackTab_Item>();
  row->UIItemBox_Item = ShopSlot(root, "UIItemBox_Item", P::Corner(8, 12, 72, 72));
  row->UIText_ItemName = P::Text(root, "UIText_ItemName", P::Corner(90, 60, 200, 28), kShopFont);
  row->UIText_Price = P::Text(root, "UIText_Price", P::Corner(120, 30, 170, 26), kShopFont);
  row->UIImage_MoneyIcon = ShopIcon(root, "UIImage_MoneyIcon", P::Corner(90, 30, 26, 26));
  row->UIButton_Buy = P::Button(root, "UIButton_Buy", P::Corner(300, 4, 110, 24), P::kButtonFace, {"Mua lại", kShopFont});
}

// The frame's parts; the token shop's twin adds the coupon slot and the picker.
template <class Frame>
Frame* BuildConfirmFrame(engine::SceneObject& parent) {
  engine::SceneObject& root = P::Box(parent, "UIConfirmBuyFrame", P::Centre({0, 0}, {420, 360}), P::kPanel);
  // Off before the component is added, and returned still off. The caller can therefore fill in
  // further fields before the frame first wakes, as BuildTokenShop does.
  root.SetActive(false);
  auto* frame = root.AddComponent<Frame>();
  frame->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(380, 320, 36, 36), P::kButtonFace, {"X", 18});
  frame->UIItemBox_Item = ShopSlot(root, "UIItemBox_Item", P::Corner(20, 240, 72, 72));
  frame->UIText_ItemName = P::Text(root, "UIText_ItemName", P::Corner(100, 280, 260, 28), kShopFont);
  frame->UIText_Price = P::Text(root, "UIText_Price", P::Corner(130, 246, 250, 26), kShopFont);
  frame->UIImage_MoneyIcon = ShopIcon(root, "UIImage_MoneyIcon", P::Corner(100, 246, 26, 26));
  frame->UIButton_Sub = P::Button(root, "UIButton_Sub", P::Corner(100, 180, 40, 36), P::kButtonFace, {"-", 20});
  // The button has no caption of its own; the quantity label below is its child and covers its
  // full 120 by 36, so the number serves as the caption.
  frame->UIButton_BuyCount = P::Button(root, "UIButton_BuyCount", P::Corner(150, 180, 120, 36), P::kButtonFace);
  frame->UIText_Quantity =
      P::Text(frame->UIButton_BuyCount->gameObject(), "UIText_Quantity", P::Corner(0, 0, 120, 36), kShopFont);
  frame->UIButton_Add = P::Button(root, "UIButton_Add", P::Corner(280, 180, 40, 36), P::kButtonFace, {"+", 20});
  frame->UIText_TotalPrice = P::Text(root, "UIText_TotalPrice", P::Corner(130, 130, 250, 28), kShopFont);
  frame->UIImage_TotalMoneyIcon = ShopIcon(root, "UIImage_TotalMoneyIcon", P::Corner(100, 130, 26, 26));
  frame->UIButton_Buy = P::Button(root, "UIButton_Buy", P::Corner(150, 20, 120, 40), P::kButtonFace, {"Mua", kShopFont});
  return frame;
}

engine::SceneObject& ShopList(engine::SceneObject& parent, const char* name, P::Place place) {
  engine::SceneObject& list = P::Child(parent, name, place);
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  return list;
}

void BuildShop(engine::SceneObject& root) {
  auto* shop = P::Window<UIShop>(root, P::Centre({0, 0}, {900, 600}), P::kPanel);
  shop->UIText_Title = P::Text(root, "UIText_Title", P::Corner(20, 556, 800, 32), 22);
  shop->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(856, 556, 36, 36), P::kButtonFace, {"X", 20});

  engine::SceneObject& buy = P::Child(root, "UI_BuyTab", P::Corner(10, 10, 440, 540));
  auto* buyTab = buy.AddComponent<UIShop_BuyTab>();
  buyTab->UITransform_List = &ShopList(buy, "UITransform_List", P::Corner(0, 50, 440, 490));
  // Kept off until the label is set, so the box does not wake without it. No money type is chosen
  // here.
  engine::SceneObject& money = P::Child(buy, "UIMoneyBox", P::Corner(0, 0, 440, 40));
  money.SetActive(false);
  auto* box = money.AddComponent<UIMoneyBox>();
  box->UIText_Amount = P::Text(money, "UIText_Amount", P::Corner(0, 0, 440, 40), kShopFont);
  money.SetActive(true);
  buyTab->UIMoneyBox = box;
  // The frame hangs from the window and not from the buy tab, so it is centred on the whole
  // window: 420 by 360 in 900 by 600 leaves 240 at the sides and 120 above and below.
  buyTab->UIConfirmBuyFrame = BuildConfirmFrame<UIShop_BuyTab_ConfirmBuyFrame>(root);
  shop->UI_BuyTab = buyTab;

  // The buy tab ends at 450 and this one runs from 460 to 890, so there is a gap of 10 between
  // them and 10 at the window's right edge.
  engine::SceneObject& sell = P::Child(root, "UI_SellAndBuyBackTab", P::Corner(460, 10, 430, 540));
  auto* sellTab = sell.AddComponent<UIShop_SellAndBuyBackTab>();
  // Two rows of 96 with the gap of 4 take 196 of the 200; the grid starts 10 further on.
  sellTab->UITransform_List = &ShopList(sell, "UITransform_List", P::Corner(0, 0, 430, 200));
  engine::SceneObject& gridObject = P::Child(sell, "UIBag_Grid", P::Corner(0, 210, 430, 330));
  gridObject.SetActive(false);
  auto* grid = gridObject.AddComponent<UIBag_Grid>();
  gridObject.AddComponent<engine::GridLayoutGroup>();
  // The grid's object is its own slot list, which is why the layout group is added to that object.
  grid->UITransform_SlotList = &gridObject;
  grid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  gridObject.SetActive(true);
  sellTab->UIBag_Grid = grid;
  shop->UI_SellAndBuyBackTab = sellTab;
}

void BuildTokenShopTab(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 160, 40), P::kButtonFace);
  // The toggle joins no group here, because the tab is built apart from any window; the group for
  // the tabs is on UITransform_TabList.
  root.AddComponent<engine::Toggle>();
  P::Text(root, "UIText_Name", P::Corner(4, 0, 152, 40), kShopFont);
}

void BuildTokenShop(engine::SceneObject& root) {
  auto* shop = P::Window<UITokenShop>(root, P::Centre({0, 0}, {900, 600}), P::kPanel);
  shop->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(856, 556, 36, 36), P::kButtonFace, {"X", 20});
  // Shared by the two list toggles alone. The tabs have a separate group, so picking a tab leaves
  // the choice of list as it is.
  engine::ToggleGroup* lists = root.AddComponent<engine::ToggleGroup>();
  shop->UIToggle_TokenShop =
      P::Toggle(root, "UIToggle_TokenShop", P::Corner(20, 556, 160, 36), P::kButtonFace, lists);
  shop->UIToggle_BoundTokenShop =
      P::Toggle(root, "UIToggle_BoundTokenShop", P::Corner(190, 556, 160, 36), P::kButtonFace, lists);
  engine::SceneObject& frame = P::Child(root, "UI_MainTokenShop_Frame", P::Corner(10, 10, 880, 540));
  shop->UI_MainTokenShop_Frame = &frame;
  engine::SceneObject& tabs = P::Child(frame, "UITransform_TabList", P::Corner(0, 0, 170, 540));
  tabs.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  tabs.AddComponent<engine::ToggleGroup>();
  shop->UITransform_TabList = &tabs;
  engine::SceneObject& rows = P::Child(frame, "UITransform_List", P::Corner(180, 50, 700, 490));
  rows.AddComponent<engine::GridLayoutGroup>();
  shop->UITransform_List = &rows;
  shop->UIButton_PreviousPage =
      P::Button(frame, "UIButton_PreviousPage", P::Corner(400, 0, 40, 40), P::kButtonFace, {"<", 20});
  shop->UIText_CurrentPageNumber = P::Text(frame, "UIText_CurrentPageNumber", P::Corner(450, 0, 80, 40), kShopFont);
  shop->UIButton_NextPage = P::Button(frame, "UIButton_NextPage", P::Corner(540, 0, 40, 40), P::kButtonFace, {">", 20});
  auto* confirm = BuildConfirmFrame<UITokenShop_ConfirmBuyFrame>(root);
  // The coupon slot is a child of the frame and is shown and hidden with it.
  confirm->UIItem_DiscountCoupon = ShopSlot(confirm->gameObject(), "UIItem_DiscountCoupon", P::Corner(20, 70, 56, 56));
  // The picker is given the window root as its parent, not the frame, so switching the frame off
  // does not switch the picker off.
  confirm->UISelectItem = hud_templates::BuildSelectItem(root, P::Centre({0, 0}, {320, 240}));
  shop->UI_ConfirmBuyFrame = confirm;
}

}  // namespace

void RegisterShopTemplates() {
  // One builder serves both row classes, and each instantiation is registered under its own
  // class's name.
  CanvasManager::RegisterUITemplate(UIShop_BuyTab_Item::kTemplate, BuildShopBuyRow<UIShop_BuyTab_Item>);
  CanvasManager::RegisterUITemplate(UITokenShop_Item::kTemplate, BuildShopBuyRow<UITokenShop_Item>);
  CanvasManager::RegisterUITemplate(UIShop_SellAndBuyBackTab_Item::kTemplate, BuildBuyBackRow);
  CanvasManager::RegisterUITemplate(UITokenShop::kTabTemplate, BuildTokenShopTab);
  // The two windows are registered by literal name, so code that opens them has to use exactly
  // these strings.
  CanvasManager::RegisterUITemplate("MainGame/UIShop", BuildShop);
  CanvasManager::RegisterUITemplate("MainGame/UITokenShop", BuildTokenShop);
}

}  // namespace game
