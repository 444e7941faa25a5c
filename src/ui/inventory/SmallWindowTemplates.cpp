/*
 * Builds four windows in code, the item advert, the gift code box, the welcome dialog and the
 * welfare hub. A builder receives a root object, puts the window's component on it through
 * P::Window, then creates the child widgets and stores them in that component's fields. The
 * component finds its widgets through those fields alone, so a widget created without being stored
 * cannot be wired by it. RegisterSmallWindowTemplates hands the builders to CanvasManager under
 * path names.
 */
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIAdvertiseItem.h"
#include "ui/inventory/UIGiftCode.h"
#include "ui/inventory/UIWelcomeDialog.h"
#include "ui/inventory/UIWelfare.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kSmallWindowFont = 20;
constexpr engine::Vector2 kSmallButton{140, 44};
constexpr engine::Color kSmallFieldFace{0.16f, 0.16f, 0.2f, 1};

void BuildAdvertiseItem(engine::SceneObject& root) {
  auto* advert = P::Window<UIAdvertiseItem>(root, P::Centre({0, 0}, {600, 280}), P::kPanel);
  advert->UIText_ItemName = P::Text(root, "UIText_ItemName", P::Centre({0, 90}, {540, 40}), kSmallWindowFont);
  advert->UIInput_Content =
      P::Field(root, "UIInput_Content", P::Centre({0, 20}, {540, 60}), kSmallFieldFace, kSmallWindowFont);
  // UIAdvertiseItem::Start skips a button whose field is null, so a button not stored here would
  // show but do nothing. The two buttons are 140 wide with centres at -90 and 90, which leaves a
  // gap of 40.
  advert->UIButton_Send = P::Button(root, "UIButton_Send", P::Centre({-90, -90}, kSmallButton), P::kButtonFace,
                                    {"Gửi", kSmallWindowFont});
  advert->UIButton_Close = P::Button(root, "UIButton_Close", P::Centre({90, -90}, kSmallButton), P::kButtonFace,
                                     {"Đóng", kSmallWindowFont});
}

void BuildGiftCode(engine::SceneObject& root) {
  auto* box = P::Window<UIGiftCode>(root, P::Centre({0, 0}, {520, 240}), P::kPanel);
  box->UIInput_Code = P::Field(root, "UIInput_Code", P::Centre({0, 30}, {460, 56}), kSmallFieldFace, kSmallWindowFont);
  box->UIButton_Enter = P::Button(root, "UIButton_Enter", P::Centre({-90, -70}, kSmallButton), P::kButtonFace,
                                  {"Nhận", kSmallWindowFont});
  box->UIButton_Close = P::Button(root, "UIButton_Close", P::Centre({90, -70}, kSmallButton), P::kButtonFace,
                                  {"Đóng", kSmallWindowFont});
}

void BuildWelcomeDialog(engine::SceneObject& root) {
  auto* dialog = P::Window<UIWelcomeDialog>(root, P::Centre({0, 0}, {640, 400}), P::kPanel);
  dialog->UIButton_OK = P::Button(root, "UIButton_OK", P::Centre({0, -150}, kSmallButton), P::kButtonFace,
                                  {"OK", kSmallWindowFont});
}

// The tabs are children of one page area; the hub keeps a handle to each.
void BuildWelfare(engine::SceneObject& root) {
  auto* hub = P::Window<UIWelfare>(root, P::Centre({0, 0}, {960, 620}), P::kPanel);
  // In the 960 by 620 window, 916 + 36 and 576 + 36 leave 8 units to the edges. The page area
  // below ends at 12 + 556 = 568, so it stays clear of this button.
  hub->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(916, 576, 36, 36), P::kButtonFace, {"X", 20});
  engine::SceneObject& pages = P::Child(root, "UIPages", P::Corner(12, 12, 936, 556));
  // One rectangle serves the six tabs. It is relative to UIPages, so it starts at 0, 0 and repeats
  // the size of the page area; change both sizes together.
  const P::Place page = P::Corner(0, 0, 936, 556);
  hub->EverydayOnline = P::Add<UIWelfare_EverydayOnline>(pages, "UIWelfare_EverydayOnline", page);
  hub->SeriesLogin = P::Add<UIWelfare_SeriesLogin>(pages, "UIWelfare_SeriesLogin", page);
  hub->LevelUp = P::Add<UIWelfare_LevelUp>(pages, "UIWelfare_LevelUp", page);
  hub->SevenDayLogin = P::Add<UIWelfare_SevenDayLogin>(pages, "UIWelfare_SevenDayLogin", page);
  hub->Recharge = P::Add<UIWelfare_Recharge>(pages, "UIWelfare_Recharge", page);
  hub->MonthCard = P::Add<UIWelfare_MonthCard>(pages, "UIWelfare_MonthCard", page);
}

}  // namespace

// The names are lookup keys, so they must match the path a window is opened by.
void RegisterSmallWindowTemplates() {
  CanvasManager::RegisterUITemplate("MainGame/UIAdvertiseItem", BuildAdvertiseItem);
  CanvasManager::RegisterUITemplate("MainGame/UIGiftCode", BuildGiftCode);
  CanvasManager::RegisterUITemplate("MainGame/WelcomeDialog/UIWelcomeDialog", BuildWelcomeDialog);
  CanvasManager::RegisterUITemplate("MainGame/Welfare/UIWelfare", BuildWelfare);
}

}  // namespace game
