/*
 * Builds the auto-fight settings window in code and registers the builders of its three templates
 * with CanvasManager. The window's builder makes the tabs first, then the toggles that switch
 * them, then the two choosers. Each builder creates scene objects and stores them in the fields of
 * the component they belong to, which is how the window's own code reaches them. Rows are placed
 * by a counter that each tab keeps, so the order of calls decides where a control stands.
 */
#include <string>

#include "autoplay/AutoplayTemplates.h"
#include "autoplay/UIAutoFight.h"
#include "autoplay/UIAutoFight_AutoFarmTab.h"
#include "autoplay/UIAutoFight_AutoPKTab.h"
#include "autoplay/UIAutoFight_AutoPickUpItemTab.h"
#include "autoplay/UIAutoFight_NumberBox.h"
#include "autoplay/UIAutoFight_SelectItem.h"
#include "autoplay/UIAutoFight_SelectSkill.h"
#include "autoplay/UIAutoFight_SkillButton.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kAutoFightFont = 16;
constexpr engine::Vector2 kAutoFightSize{900, 600};
// Rows and skill slots are placed from the top of this area, so a change of its height moves them
// all.
constexpr engine::Vector2 kAutoFightTabArea{860, 440};
constexpr engine::Vector2 kAutoFightTabToggle{160, 34};
// Two columns must fit the tab's width: 10 + 400 + 20 + 400 = 830 of 860.
constexpr engine::Vector2 kAutoFightRow{400, 30};
constexpr engine::Vector2 kAutoFightSlot{56, 56};
constexpr engine::Vector2 kAutoFightChooser{420, 300};
constexpr engine::Color kAutoFightArrowColor{1, 0.85f, 0.2f, 1};
constexpr const char* kAutoFightItemTemplate = "MainGame/UIAutoFight_SelectItem_Item";

// Registration takes the bare name, while a field that names a template to build holds the name
// with the folder in front. Mixing the two would name a different template.
std::string FullAutoFightTemplate(const char* name) { return std::string(CanvasManager::kTemplateFolder) + name; }

// Controls stand in two columns of rows, filled top down.
struct AutoFightRows {
  // Held by reference: the rows serve one tab, while it is being built.
  engine::SceneObject& tab;
  int index = 0;
  // Gives the place of the next row and moves the counter on, so it must be called exactly once
  // for each control. Row 0 stands at x 10, y 330, row 1 at y 296, and row 12 starts the second
  // column at x 430, y 330.
  P::Place Next(float height = kAutoFightRow.y) {
    constexpr int kPerColumn = 12;
    // The division is between integers on purpose: rows 0 to 11 give column 0 and rows 12 to 23
    // give column 1.
    const float x = 10 + static_cast<float>(index / kPerColumn) * (kAutoFightRow.x + 20);
    const float y = kAutoFightTabArea.y - 110 - static_cast<float>(index % kPerColumn) * (kAutoFightRow.y + 4);
    ++index;
    // y is the lower edge, so a taller row is moved down by its extra height and its top stays in
    // line. A row of 56 goes 26 lower.
    return P::Corner(x, y - (height - kAutoFightRow.y), kAutoFightRow.x, height);
  }
};

// These toggles get no group, so each is switched on its own, unlike the tab toggles further down.
engine::Toggle* AutoFightToggle(AutoFightRows& rows, const char* name, const char* text) {
  engine::Toggle* toggle = P::Toggle(rows.tab, name, rows.Next(), P::kButtonFace, nullptr);
  P::Text(toggle->gameObject(), "Label", P::Corner(36, 0, kAutoFightRow.x - 36, kAutoFightRow.y), kAutoFightFont)
      ->SetText(text);
  return toggle;
}

// Makes a caption with a button at its right that carries the current value. The caption is 290
// wide and the button starts at 300, which leaves a gap of 10. The prompt and the limits are only
// stored here, for the component to use.
UIAutoFight_NumberBox* AutoFightNumber(AutoFightRows& rows, const char* name, const char* text, const char* prompt,
                                       std::int32_t minValue, std::int32_t maxValue) {
  engine::SceneObject& row = P::Child(rows.tab, name, rows.Next());
  P::Text(row, "Label", P::Corner(0, 0, kAutoFightRow.x - 110, kAutoFightRow.y), kAutoFightFont)->SetText(text);
  // The component sits on the row itself, while its button and the text on that button are objects
  // below it.
  auto* number = row.AddComponent<UIAutoFight_NumberBox>();
  number->UIButton = P::Button(row, "UIButton", P::Corner(kAutoFightRow.x - 100, 0, 100, kAutoFightRow.y), P::kButtonFace);
  number->UIText_Value =
      P::Text(number->UIButton->gameObject(), "UIText_Value", P::Corner(0, 0, 100, kAutoFightRow.y), kAutoFightFont);
  number->Prompt = prompt;
  number->MinValue = minValue;
  number->MaxValue = maxValue;
  return number;
}

UIItemBox* AutoFightMedicine(AutoFightRows& rows, const char* name, const char* text) {
  // The row gets a name of its own, because the plain name belongs to the slot inside it.
  engine::SceneObject& row = P::Child(rows.tab, std::string(name) + "Row", rows.Next(kAutoFightSlot.y));
  P::Text(row, "Label", P::Corner(0, 0, kAutoFightRow.x - 70, kAutoFightSlot.y), kAutoFightFont)->SetText(text);
  // The slot is flush with the row's right edge, at 400 - 56 = 344, and the caption ends at 330.
  engine::SceneObject& slot = P::Child(row, name, P::Corner(kAutoFightRow.x - kAutoFightSlot.x, 0, kAutoFightSlot.x,
                                                            kAutoFightSlot.y));
  return BuildItemBox<UIItemBox>(slot);
}

// Prepares the strip of skill slots above the rows. No slot is made here: the tab gets the parent
// object and the name of the template. The strip spans y 370 to 434 and the first row ends at 360,
// so the two do not touch.
void AutoFightSkillRow(engine::SceneObject& tab, UIAutoFight_SkillSlotTab& skills) {
  // Room for five slots at 90 each; the slot template is 86 wide.
  engine::SceneObject& root = P::Child(tab, "UI_SkillRoot", P::Corner(10, kAutoFightTabArea.y - 70, 5 * 90, 64));
  root.AddComponent<engine::HorizontalLayoutGroup>();
  skills.UI_SkillRoot = &root;
  skills.SkillButtonTemplate = FullAutoFightTemplate(UIAutoFight_SkillButton::kTemplate);
}

// The tabs share one and the same place, so no more than one may be active at a time. The toggles
// see to that.
engine::SceneObject& AutoFightTab(engine::SceneObject& root, const char* name) {
  return P::Child(root, name, P::Corner(20, 70, kAutoFightTabArea.x, kAutoFightTabArea.y));
}

void BuildAutoFarmTab(engine::SceneObject& root, UIAutoFight& window) {
  engine::SceneObject& tab = AutoFightTab(root, "UI_AutoFarmTab");
  auto* farm = tab.AddComponent<UIAutoFight_AutoFarmTab>();
  // Stored at once, because the tab toggles later read the tab's object from this field.
  window.UI_AutoFarmTab = farm;
  AutoFightSkillRow(tab, *farm);
  // A fresh counter for each tab, so its rows start again at the top left.
  AutoFightRows rows{tab};
  farm->FarmAround = AutoFightToggle(rows, "FarmAround", "Đánh quanh điểm bắt đầu");
  // The last two numbers are the limits of the value, here 0 to 1000.
  farm->ScanRange = AutoFightNumber(rows, "ScanRange", "Phạm vi", "Nhập phạm vi tìm mục tiêu.", 0, 1000);
  farm->SingleTarget = AutoFightToggle(rows, "SingleTarget", "Đánh đơn mục tiêu");
  farm->AutoFireCamp = AutoFightToggle(rows, "AutoFireCamp", "Tự đốt lửa trại");
  farm->IgnoreBoss = AutoFightToggle(rows, "IgnoreBoss", "Bỏ qua thủ lĩnh");
  farm->LowHPTargetPriority = AutoFightToggle(rows, "LowHPTargetPriority", "Ưu tiên mục tiêu ít máu");
  farm->UseNewbieSkill = AutoFightToggle(rows, "UseNewbieSkill", "Dùng võ công cơ bản");
  farm->AutoUseWine = AutoFightToggle(rows, "AutoUseWine", "Tự uống rượu");
  farm->UseSkillByCombo = AutoFightToggle(rows, "UseSkillByCombo", "Dùng võ công theo chuỗi");
}

// This tab has 18 rows, so it is the one that needs the second column: the first twelve run from
// AutoUseMedicine to AutoReflectAttack, and SeriesConquePriority opens the next. A row added
// before that point pushes a later one across.
void BuildAutoPKTab(engine::SceneObject& root, UIAutoFight& window) {
  engine::SceneObject& tab = AutoFightTab(root, "UI_AutoPKTab");
  auto* pk = tab.AddComponent<UIAutoFight_AutoPKTab>();
  window.UI_AutoPKTab = pk;
  AutoFightSkillRow(tab, *pk);
  AutoFightRows rows{tab};
  pk->AutoUseMedicine = AutoFightToggle(rows, "AutoUseMedicine", "Tự dùng thuốc");
  // The medicine levels are percentages, hence the limits of 0 and 100.
  pk->AutoUseMedicineHP = AutoFightNumber(rows, "AutoUseMedicineHP", "Sinh lực (%)",
                                          "Nhập mức sinh lực tối thiểu sẽ tự dùng thuốc.", 0, 100);
  pk->AutoUseMedicineMP = AutoFightNumber(rows, "AutoUseMedicineMP", "Nội lực (%)",
                                          "Nhập mức nội lực tối thiểu sẽ tự dùng thuốc.", 0, 100);
  // The first string names the slot's object and differs from the field that holds it, so a search
  // by name must use the string.
  pk->UIItemBox_HPMedicine = AutoFightMedicine(rows, "HPMedicineID", "Thuốc sinh lực");
  pk->UIItemBox_MPMedicine = AutoFightMedicine(rows, "MPMedicineID", "Thuốc nội lực");
  pk->AutoEatFood = AutoFightToggle(rows, "AutoEatFood", "Tự ăn thức ăn");
  pk->AutoInviteToTeam = AutoFightToggle(rows, "AutoInviteToTeam", "Tự mời vào đội");
  pk->AutoAcceptTeamInvitation = AutoFightToggle(rows, "AutoAcceptTeamInvitation", "Tự đồng ý vào đội");
  pk->EMAutoBuff = AutoFightToggle(rows, "EMAutoBuff", "Tự hồi máu đồng đội");
  pk->EMAutoHP = AutoFightNumber(rows, "EMAutoHP", "Sinh lực đồng đội (%)",
                                 "Nhập mức nội lực tối thiểu của đồng đội mà Nga My sẽ tự Buff.", 0, 100);
  pk->EMAutoRevive = AutoFightToggle(rows, "EMAutoRevive", "Tự hồi sinh đồng đội");
  pk->AutoReflectAttack = AutoFightToggle(rows, "AutoReflectAttack", "Tự đánh trả");
  pk->SeriesConquePriority = AutoFightToggle(rows, "SeriesConquePriority", "Ưu tiên ngũ hành khắc chế");
  pk->LowHPEnemyPriority = AutoFightToggle(rows, "LowHPEnemyPriority", "Ưu tiên kẻ địch ít máu");
  pk->ShowNearbyEnemy = AutoFightToggle(rows, "ShowNearbyEnemy", "Hiện kẻ địch gần");
  pk->UseNewbieSkill = AutoFightToggle(rows, "UseNewbieSkill", "Dùng võ công cơ bản");
  pk->ChaseTarget = AutoFightToggle(rows, "ChaseTarget", "Đuổi theo mục tiêu");
  pk->UseSkillByCombo = AutoFightToggle(rows, "UseSkillByCombo", "Dùng võ công theo chuỗi");
}

// This tab has no skill strip, yet its rows start at the same height as in the other tabs. Its ten
// rows fit in one column.
void BuildAutoPickUpItemTab(engine::SceneObject& root, UIAutoFight& window) {
  engine::SceneObject& tab = AutoFightTab(root, "UI_AutoPickUpItemTab");
  auto* pick = tab.AddComponent<UIAutoFight_AutoPickUpItemTab>();
  window.UI_AutoPickUpItemTab = pick;
  AutoFightRows rows{tab};
  pick->AutoPickUpItem = AutoFightToggle(rows, "AutoPickUpItem", "Tự nhặt vật phẩm");
  pick->PickUpRange = AutoFightNumber(rows, "PickUpRange", "Phạm vi nhặt", "Nhập phạm vi nhặt.", 0, 1000);
  pick->PickUpCrystalStone = AutoFightToggle(rows, "PickUpCrystalStone", "Nhặt Huyền Tinh");
  // The level and star limits start at 1, not at 0 as the ranges do.
  pick->PickUpCrystalStoneLevel = AutoFightNumber(rows, "PickUpCrystalStoneLevel", "Cấp Huyền Tinh",
                                                  "Nhập cấp độ Huyền Tinh sẽ nhặt.", 1, 12);
  pick->PickUpEquip = AutoFightToggle(rows, "PickUpEquip", "Nhặt trang bị");
  pick->PickUpEquipStar =
      AutoFightNumber(rows, "PickUpEquipStar", "Số sao trang bị", "Nhập số sao trang bị sẽ nhặt.", 1, 10);
  pick->AutoSortBag = AutoFightToggle(rows, "AutoSortBag", "Tự sắp xếp túi");
  pick->AutoBackAndSellTrashes = AutoFightToggle(rows, "AutoBackAndSellTrashes", "Tự về thành bán đồ");
  pick->AutoSellTrashEquipBelowStar = AutoFightNumber(rows, "AutoSellTrashEquipBelowStar", "Bán trang bị dưới sao",
                                                      "Nhập số sao trang bị sẽ tự bán khi về thành.", 1, 10);
  pick->PickUpOtherItems = AutoFightToggle(rows, "PickUpOtherItems", "Nhặt vật phẩm khác");
}

// A chooser frame over the tabs: a close button and a grid, hidden until asked.
template <class Chooser>
Chooser* BuildAutoFightChooser(engine::SceneObject& root, const char* name, engine::Handle<engine::SceneObject> Chooser::*list,
                               const char* listName) {
  // Shared by the skill and the item chooser. The type decides which component is added, and the
  // pointer to member tells which of its fields receives the grid.
  engine::SceneObject& frame = P::Box(root, name, P::Centre({0, 0}, kAutoFightChooser), P::kPanel);
  auto* chooser = frame.AddComponent<Chooser>();
  chooser->UIButton_Close = P::Button(frame, "UIButton_Close", P::Corner(kAutoFightChooser.x - 40, kAutoFightChooser.y - 40, 36, 36),
                                      P::kButtonFace, {"X", kAutoFightFont});
  // The grid ends at y 250, and the close button begins at 260 above it.
  engine::SceneObject& grid = P::Child(frame, listName, P::Corner(10, 10, kAutoFightChooser.x - 20, kAutoFightChooser.y - 60));
  grid.AddComponent<engine::GridLayoutGroup>();
  chooser->*list = &grid;
  // Hidden when everything inside is in place. The caller can still set fields through the
  // returned pointer, as it does with the template names.
  frame.SetActive(false);
  return chooser;
}

// The tabs' switch: one toggle per tab, training's on.
void BuildAutoFightTabToggles(engine::SceneObject& root, UIAutoFight& window) {
  // The group has an object of its own, but the toggles are children of the root and join it by
  // the argument passed to each. Its width is three toggles with their gaps: 3 * 170 = 510.
  auto* group = P::Child(root, "UIToggleGroup_Tabs", P::Corner(20, kAutoFightSize.y - 60, 3 * (kAutoFightTabToggle.x + 10),
                                                               kAutoFightTabToggle.y))
                    .AddComponent<engine::ToggleGroup>();
  // Reads the tabs through the window's fields, so all three tabs must be built before this runs.
  const struct {
    const char* name;
    const char* text;
    engine::SceneObject* tab;
  } tabs[] = {{"UIToggle_AutoFarm", "Luyện công", &window.UI_AutoFarmTab->gameObject()},
              {"UIToggle_AutoPK", "PK và hỗ trợ", &window.UI_AutoPKTab->gameObject()},
              {"UIToggle_AutoPickUpItem", "Nhặt đồ", &window.UI_AutoPickUpItemTab->gameObject()}};
  float x = 20;
  bool first = true;
  for (const auto& t : tabs) {
    engine::Toggle* toggle = P::Toggle(root, t.name, P::Corner(x, kAutoFightSize.y - 60, kAutoFightTabToggle.x,
                                                               kAutoFightTabToggle.y),
                                       P::kButtonFace, group);
    P::Text(toggle->gameObject(), "Text", P::Centre({0, 0}, kAutoFightTabToggle), kAutoFightFont)->SetText(t.text);
    // The toggles stand at x 20, 190 and 360.
    x += kAutoFightTabToggle.x + 10;
    // The handler keeps a handle and not a plain pointer, so a change that comes after the tab is
    // destroyed is ignored.
    engine::Handle<engine::SceneObject> tab(t.tab);
    // Without this all three tabs would show on top of each other until a toggle was touched,
    // since the handler runs only on a change.
    tab->SetActive(first);
    toggle->onValueChanged.Subscribe([tab](bool on) {
      if (tab) tab->SetActive(on);
    });
    // Set after the handler is subscribed and the tab is active, so the toggle and its tab agree
    // from the start whether or not the change is reported.
    if (first) toggle->SetIsOn(true);
    first = false;
  }
}

void BuildAutoFight(engine::SceneObject& root) {
  auto* window = P::Window<UIAutoFight>(root, P::Centre({0, 0}, kAutoFightSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, kAutoFightSize.y - 20, 400, 20), 18)->SetText("Thiết lập tự đánh");
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(kAutoFightSize.x - 50, kAutoFightSize.y - 50, 40, 40),
                                     P::kButtonFace, {"X", 18});
  // 900 / 2 - 70 = 380, which centres a button of 140 at the bottom of the window.
  window->UIButton_Save =
      P::Button(root, "UIButton_Save", P::Corner(kAutoFightSize.x / 2 - 70, 15, 140, 40), P::kButtonFace, {"Lưu", 18});
  BuildAutoFarmTab(root, *window);
  BuildAutoPKTab(root, *window);
  BuildAutoPickUpItemTab(root, *window);
  // Must follow the three tab builders, whose fields it dereferences.
  BuildAutoFightTabToggles(root, *window);
  // The choosers are added after the tabs and the toggles, so they come later among the root's
  // children, as frames that lie over them.
  window->UI_SelectSkillFrame =
      BuildAutoFightChooser<UIAutoFight_SelectSkill>(root, "UI_SelectSkillFrame", &UIAutoFight_SelectSkill::UIList_Skills,
                                                     "UIList_Skills");
  // The chooser uses the same button template as the skill strips on the tabs, so a change to that
  // template shows in both.
  window->UI_SelectSkillFrame->SkillButtonTemplate = FullAutoFightTemplate(UIAutoFight_SkillButton::kTemplate);
  window->UI_SelectItemFrame =
      BuildAutoFightChooser<UIAutoFight_SelectItem>(root, "UI_SelectItemFrame", &UIAutoFight_SelectItem::UIList_Items,
                                                    "UIList_Items");
  window->UI_SelectItemFrame->ItemTemplate = FullAutoFightTemplate(kAutoFightItemTemplate);
}

// A slot: the skill's icon on a button, an arrow to its right.
void BuildAutoFightSkillButton(engine::SceneObject& root) {
  // The root is wider than the button by 30, which holds the arrow: 56 + 30 = 86.
  P::Root(root, P::Corner(0, 0, kAutoFightSlot.x + 30, kAutoFightSlot.y));
  auto* button = root.AddComponent<UIAutoFight_SkillButton>();
  button->UIButton = P::Button(root, "UIButton", P::Corner(0, 0, kAutoFightSlot.x, kAutoFightSlot.y), P::kButtonFace);
  // The icon lies inside the button with a margin of 4 on each side, so it is 48 by 48.
  button->UIImage_Icon = P::Box(button->UIButton->gameObject(), "UIImage_Icon",
                                P::Corner(4, 4, kAutoFightSlot.x - 8, kAutoFightSlot.y - 8), P::kPlain)
                             .AddComponent<SpriteFromArchive>();
  // (56 - 16) / 2 = 20 centres the arrow on the slot's height. The field keeps the arrow's object
  // itself, not a component on it.
  button->UIImage_Arrow = &P::Box(root, "UIImage_Arrow", P::Corner(kAutoFightSlot.x + 6, 20, 18, 16), kAutoFightArrowColor);
}

// One entry of the item chooser. The root itself becomes the item box, whereas a medicine row puts
// its box on a child.
void BuildAutoFightItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kAutoFightSlot.x, kAutoFightSlot.y));
  BuildItemBox<UIItemBox>(root);
}

}  // namespace

// Hands over the builder functions and builds nothing itself. It must run before the window is
// asked for, and the skill button and item templates must be registered with it, because the
// window refers to them by name.
void RegisterAutoFightTemplates() {
  CanvasManager::RegisterUITemplate(UIAutoFight::kTemplate, BuildAutoFight);
  CanvasManager::RegisterUITemplate(UIAutoFight_SkillButton::kTemplate, BuildAutoFightSkillButton);
  CanvasManager::RegisterUITemplate(kAutoFightItemTemplate, BuildAutoFightItem);
}

}  // namespace game
