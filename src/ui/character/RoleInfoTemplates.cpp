/*
 * Builds the character windows and their list rows in code and registers the builders under their
 * template names. A builder receives a root object, sizes it, adds the window's component and
 * stores the parts it creates in that component's fields. Places are measured from the parent's
 * lower left corner with y growing upwards, so stacked lines start at a high y and count down.
 * RegisterRoleInfoTemplates is the way in; it registers the shared widget and bag templates first
 * and then the table of builders.
 */
#include <array>
#include <string>
#include <utility>

#include "data/Enum.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIGameResDownload.h"
#include "ui/character/UIOtherRoleInfo.h"
#include "ui/character/UIPlayerInfo.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/character/UIRoleInfo_AttributesTab.h"
#include "ui/character/UIRoleInfo_AttributesTab_PropertyInfo.h"
#include "ui/character/UIRoleInfo_PropertiesTab.h"
#include "ui/character/UIRoleInfo_ReputesTab.h"
#include "ui/character/UIRoleInfo_ReputesTab_ReputeCategory.h"
#include "ui/character/UIRoleInfo_ReputesTab_ReputeCategory_Item.h"
#include "ui/character/UIRoleInfo_TitlesTab.h"
#include "ui/character/UIRoleInfo_TitlesTab_Item.h"
#include "ui/character/UIRoleRemainPoint.h"
#include "ui/character/UISelectAvarta.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIHoverableObject.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UITabPanel.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"
#include "ui/inventory/UIMoneyBox.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kRoleFont = 16;
// Sets the worn slots and the bag cells alike. The preview picture between the slot columns keeps
// a fixed width of 230, so a smaller slot could push the right column into it.
constexpr float kRoleSlot = 56;
// The properties tab stacks 17 lines down from 420, the last at 420 - 16 * 26 = 4. A height of 27
// would already put that line below the tab's edge, at -12.
constexpr float kRoleRow = 26;
constexpr engine::Vector2 kRoleInfoSize{1180, 660};
constexpr engine::Vector2 kRoleAvartaSize{72, 72};
constexpr engine::Color kRoleBarColor{0.7f, 0.15f, 0.15f, 1};

// One line of text in the common font and row height, so callers choose just the position and
// width.
engine::Label* RoleText(engine::SceneObject& parent, const char* name, float x, float y, float width) {
  return P::Text(parent, name, P::Corner(x, y, width, kRoleRow), kRoleFont);
}

// Places a portrait inside a window. The button sits on the portrait object itself, and the
// picture is a child that starts at 0, 0 and takes the size of the place, so the picture covers
// the whole button.
UIRoleAvarta* RolePortrait(engine::SceneObject& parent, const char* name, P::Place place) {
  engine::SceneObject& object = P::Child(parent, name, place);
  auto* portrait = object.AddComponent<UIRoleAvarta>();
  portrait->UIButton = object.AddComponent<engine::Button>();
  portrait->UIImage_Avarta =
      P::Box(object, "UIImage_Avarta", P::Corner(0, 0, place.size.x, place.size.y), P::kPlain).AddComponent<SpriteFromArchive>();
  return portrait;
}

// The stand-alone portrait template has the same parts as RolePortrait, but the component and
// button go on the root itself. A part added to one of the two has to be added to the other as
// well.
void BuildRoleAvarta(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kRoleAvartaSize.x, kRoleAvartaSize.y));
  auto* portrait = root.AddComponent<UIRoleAvarta>();
  portrait->UIButton = root.AddComponent<engine::Button>();
  portrait->UIImage_Avarta = P::Box(root, "UIImage_Avarta", P::Corner(0, 0, kRoleAvartaSize.x, kRoleAvartaSize.y),
                                    P::kPlain).AddComponent<SpriteFromArchive>();
}

// The 21 worn slots in two columns and a row under the preview, as the positions run.
void RoleEquipSlots(engine::SceneObject& parent, RoleEquipView& view, float x, float y) {
  // Indices 0 to 7 run down the left column, 8 to 15 down the right one and 16 to 20 along the
  // bottom. With a pitch of 60, index 10 is column 5, row 2, at x + 300, y + 360; index 20 is
  // column 4, row 8, at x + 240, y.
  for (std::size_t i = 0; i < RoleEquipView::kSlotCount; ++i) {
    const float col = i < 8 ? 0 : (i < 16 ? 5 : static_cast<float>(i - 16));
    const float row = i < 16 ? static_cast<float>(i % 8) : 8;
    P::Place place = P::Corner(x + col * (kRoleSlot + 4), y + (8 - row) * (kRoleSlot + 4), kRoleSlot, kRoleSlot);
    // The index ties three things together: the slot's name, its place and its entry in Slots,
    // which is the position a worn piece is later shown at.
    view.Slots[i] = BuildItemBox<UIItemBox>(P::Child(parent, RoleEquipView::kSlotNames[i], place));
  }
  // The picture spans x + 64 to x + 294, between the left column, which ends at x + 56, and the
  // right one, which begins at x + 300. Its lower edge at y + 64 clears the bottom row, which ends
  // at y + 56.
  view.UIImage_RolePreview =
      P::Add<engine::Image>(parent, "UIImage_RolePreview", P::Corner(x + kRoleSlot + 8, y + kRoleSlot + 8, 230, 420));
}

engine::Label* PropertyLine(engine::SceneObject& tab, const char* caption, const char* name, int line) {
  const float y = 420 - static_cast<float>(line) * kRoleRow;
  P::Text(tab, std::string(name) + "_Caption", P::Corner(10, y, 150, kRoleRow), kRoleFont)->SetText(caption);
  return RoleText(tab, name, 160, y, 110);
}

// Uses the same line numbering as PropertyLine, so bars and plain lines can share a tab without
// overlapping. Two parts are handed back, hence the output handles.
void PropertyBar(engine::SceneObject& tab, const char* caption, const char* text, const char* bar, int line,
                 engine::Handle<engine::Label>& textOut, engine::Handle<engine::Slider>& barOut) {
  const float y = 420 - static_cast<float>(line) * kRoleRow;
  P::Text(tab, std::string(bar) + "_Caption", P::Corner(10, y, 80, kRoleRow), kRoleFont)->SetText(caption);
  // The bar is inset by 4 above and below, which makes it 18 high in a row of 26.
  barOut = P::Child(tab, bar, P::Corner(90, y + 4, 180, kRoleRow - 8)).AddComponent<engine::Slider>();
  P::Box(barOut->gameObject(), "Fill", P::Corner(0, 0, 180, kRoleRow - 8), kRoleBarColor);
  // The text has the same x and width as the bar, so the numbers stand over it. It is created
  // after the bar.
  textOut = RoleText(tab, text, 90, y, 180);
}

UIRoleInfo_PropertiesTab* PropertiesTab(engine::SceneObject& tab) {
  auto* t = tab.AddComponent<UIRoleInfo_PropertiesTab>();
  PropertyBar(tab, "Sinh lực", "UIText_HPText", "UISlider_HPBar", 0, t->UIText_HPText, t->UISlider_HPBar);
  PropertyBar(tab, "Nội lực", "UIText_MPText", "UISlider_MPBar", 1, t->UIText_MPText, t->UISlider_MPBar);
  PropertyBar(tab, "Thể lực", "UIText_VitalityText", "UISlider_VitalityBar", 2, t->UIText_VitalityText,
              t->UISlider_VitalityBar);
  // Each row ties a field of the tab to its caption and object name. The order of the rows is the
  // order on screen, so inserting one moves those after it down a line.
  const std::pair<engine::Handle<engine::Label> UIRoleInfo_PropertiesTab::*, std::pair<const char*, const char*>> lines[] = {
      {&UIRoleInfo_PropertiesTab::UIText_Potential, {"Tiềm năng", "UIText_Potential"}},
      {&UIRoleInfo_PropertiesTab::UIText_Energy, {"Tinh lực", "UIText_Energy"}},
      {&UIRoleInfo_PropertiesTab::UIText_Damage, {"Sát thương", "UIText_Damage"}},
      {&UIRoleInfo_PropertiesTab::UIText_CritAtk, {"Chí mạng", "UIText_CritAtk"}},
      {&UIRoleInfo_PropertiesTab::UIText_MoveSpeed, {"Tốc chạy", "UIText_MoveSpeed"}},
      {&UIRoleInfo_PropertiesTab::UIText_AtkSpeed, {"Tốc đánh", "UIText_AtkSpeed"}},
      {&UIRoleInfo_PropertiesTab::UIText_Hit, {"Chính xác", "UIText_Hit"}},
      {&UIRoleInfo_PropertiesTab::UIText_Dodge, {"Né tránh", "UIText_Dodge"}},
      {&UIRoleInfo_PropertiesTab::UIText_Def, {"Phòng thủ", "UIText_Def"}},
      {&UIRoleInfo_PropertiesTab::UIText_PoisonRes, {"Kháng độc", "UIText_PoisonRes"}},
      {&UIRoleInfo_PropertiesTab::UIText_LightningRes, {"Kháng lôi", "UIText_LightningRes"}},
      {&UIRoleInfo_PropertiesTab::UIText_IceRes, {"Kháng băng", "UIText_IceRes"}},
      {&UIRoleInfo_PropertiesTab::UIText_FireRes, {"Kháng hỏa", "UIText_FireRes"}},
      {&UIRoleInfo_PropertiesTab::UIText_RemainPoint, {"Điểm chưa cộng", "UIText_RemainPoint"}},
  };
  int line = 3;
  for (const auto& [member, text] : lines) t->*member = PropertyLine(tab, text.first, text.second, line++);
  t->UIButton_OpenRoleRemainPointFrame = P::Button(tab, "UIButton_OpenRoleRemainPointFrame",
                                                   P::Corner(280, 420 - 16 * kRoleRow, 40, kRoleRow), P::kButtonFace,
                                                   {"+", kRoleFont});
  t->UIButton_FixAllEquips =
      P::Button(tab, "UIButton_FixAllEquips", P::Corner(10, 4, 160, 30), P::kButtonFace, {"Sửa tất cả", kRoleFont});
  return t;
}

// A list under the tab that lays its rows out top to bottom.
engine::SceneObject& TabList(engine::SceneObject& tab, P::Place place) {
  engine::SceneObject& list = P::Child(tab, "UITransform_List", place);
  list.AddComponent<engine::VerticalLayoutGroup>();
  return list;
}

// One row of the attributes list. The name takes 220 and the value 100, which together fill the
// row's 320.
void BuildPropertyInfo(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 320, kRoleRow));
  auto* row = root.AddComponent<UIRoleInfo_AttributesTab_PropertyInfo>();
  row->UIText_PropertyName = RoleText(root, "UIText_PropertyName", 0, 0, 220);
  row->UIText_PropertyValue = RoleText(root, "UIText_PropertyValue", 220, 0, 100);
}

void BuildReputeCategory(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 320, kRoleRow));
  root.AddComponent<UIRoleInfo_ReputesTab_ReputeCategory>()->UIText_Name = RoleText(root, "UIText_Name", 0, 0, 320);
}

// A repute row is indented by 16, which sets it off from the category row, whose name starts at 0.
// The columns follow without gaps: 16 + 140 = 156, 156 + 50 = 206, 206 + 114 = 320.
void BuildReputeItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 320, kRoleRow));
  auto* row = root.AddComponent<UIRoleInfo_ReputesTab_ReputeCategory_Item>();
  row->UIText_Name = RoleText(root, "UIText_Name", 16, 0, 140);
  row->UIText_Level = RoleText(root, "UIText_Level", 156, 0, 50);
  row->UIText_Exp = RoleText(root, "UIText_Exp", 206, 0, 114);
}

void BuildTitleItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 320, kRoleRow));
  auto* row = root.AddComponent<UIRoleInfo_TitlesTab_Item>();
  // The toggle covers the whole row, so a click anywhere on it selects the title. It has no group
  // here, as the template is built without a list; the titles list in BuildRoleInfo carries the
  // ToggleGroup.
  row->UIToggle = P::Toggle(root, "UIToggle", P::Corner(0, 0, 320, kRoleRow), P::kButtonFace, nullptr);
  row->UIText_Name = RoleText(root, "UIText_Name", 30, 0, 270);
  // The mark fills x 4 to 20, left of the name at 30, and starts hidden, so a new row does not
  // look like the current title.
  engine::SceneObject& mark = P::Box(root, "UITransform_SetAsCurrentTitle", P::Corner(4, 5, 16, 16), kRoleBarColor);
  mark.SetActive(false);
  row->UITransform_SetAsCurrentTitle = &mark;
}

// Builds the main character window: worn slots on the left, the four tabs in the middle and the
// bag with its money line on the right. The equipment slots are written straight into the window's
// RoleEquipView, and the other parts into its own fields.
void BuildRoleInfo(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, kRoleInfoSize), P::kPanel);
  auto* w = root.AddComponent<UIRoleInfo>();
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1136, 616, 36, 36), P::kButtonFace, {"X", 20});
  RoleEquipSlots(root, w->equips, 16, 70);
  w->UIImage_Avarta = RolePortrait(root, "UIImage_Avarta", P::Corner(16, 580, kRoleAvartaSize.x, kRoleAvartaSize.y));
  w->UIText_RoleName = RoleText(root, "UIText_RoleName", 96, 622, 200);
  w->UIText_RoleFaction = RoleText(root, "UIText_RoleFaction", 96, 596, 120);
  w->UIText_ElementalText = RoleText(root, "UIText_ElementalText", 220, 596, 120);
  w->UIText_RoleLevel = RoleText(root, "UIText_RoleLevel", 300, 622, 60);
  w->UIText_PKValue = RoleText(root, "UIText_PKValue", 96, 570, 80);
  w->UIText_WorldHonorPoint = RoleText(root, "UIText_WorldHonorPoint", 180, 570, 80);
  w->UIText_PerfHonorPoint = RoleText(root, "UIText_PerfHonorPoint", 264, 570, 80);
  w->UIText_FamousPoint = RoleText(root, "UIText_FamousPoint", 348, 570, 80);

  // Each row describes one hide option: the button, its tick picture and the two window fields
  // they are stored in. The member pointers let one loop fill all eight fields.
  const struct {
    const char* button;
    const char* image;
    const char* caption;
    engine::Handle<engine::Button> UIRoleInfo::*toggle;
    engine::Handle<SpriteFromArchive> UIRoleInfo::*tick;
  } hides[] = {
      {"UIToggle_HideGarment", "UIImage_HideGarment", "Ẩn áo", &UIRoleInfo::UIToggle_HideGarment, &UIRoleInfo::UIImage_HideGarment},
      {"UIToggle_HideOuthat", "UIImage_HideOuthat", "Ẩn nón", &UIRoleInfo::UIToggle_HideOuthat, &UIRoleInfo::UIImage_HideOuthat},
      {"UIToggle_HideWind", "UIImage_HideWind", "Ẩn cánh", &UIRoleInfo::UIToggle_HideWind, &UIRoleInfo::UIImage_HideWind},
      {"UIToggle_HideTrangSuc", "UIImage_HideTrangSuc", "Ẩn trang sức", &UIRoleInfo::UIToggle_HideTrangSuc, &UIRoleInfo::UIImage_HideTrangSuc},
  };
  float x = 16;
  for (const auto& h : hides) {
    w->*h.toggle = P::Button(root, h.button, P::Corner(x + 24, 16, 100, 28), P::kButtonFace, {h.caption, 14});
    w->*h.tick = P::Add<SpriteFromArchive>(root, h.image, P::Corner(x, 20, 20, 20));
    // A step of 128 holds the tick of 20, a gap of 4, the button of 100 and another gap of 4. The
    // fourth button ends at 16 + 3 * 128 + 124 = 524.
    x += 128;
  }
  w->UIToggle_SubSet = P::Toggle(root, "UIToggle_SubSet", P::Corner(420, 622, 120, 28), P::kButtonFace, nullptr);
  w->UIButton_ChangeEquip =
      P::Button(root, "UIButton_ChangeEquip", P::Corner(420, 588, 120, 28), P::kButtonFace, {"Đổi trang bị", 14});

  // The bag, asleep until its fields are set.
  engine::SceneObject& grid = P::Child(root, "UIBag_Grid", P::Corner(900, 120, 270, 440));
  grid.SetActive(false);
  auto& slots = P::Child(grid, "UITransform_SlotList", P::Corner(0, 0, 270, 440));
  auto* layout = slots.AddComponent<engine::GridLayoutGroup>();
  // At a width of 270 there is room for four cells: 4 * 56 + 3 * 4 = 236, while a fifth would need
  // 296.
  layout->cellSize = {kRoleSlot, kRoleSlot};
  layout->spacing = {4, 4};
  auto* bag = grid.AddComponent<UIBag_Grid>();
  bag->UITransform_SlotList = &slots;
  // The bag makes its items from a template known by its path, the template folder followed by the
  // item's own template name. The path has to match a registered template, which is why
  // RegisterRoleInfoTemplates registers the bag templates too.
  bag->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  grid.SetActive(true);
  w->UIBag_Grid = bag;
  w->UIButton_SortBag = P::Button(root, "UIButton_SortBag", P::Corner(900, 76, 130, 32), P::kButtonFace, {"Sắp xếp", 14});
  w->UIButton_AddToken = P::Button(root, "UIButton_AddToken", P::Corner(1040, 76, 60, 32), P::kButtonFace, {"+Đồng", 14});
  w->UIButton_AddMoney = P::Button(root, "UIButton_AddMoney", P::Corner(1110, 76, 60, 32), P::kButtonFace, {"+Bạc", 14});
  engine::SceneObject& money = P::Child(root, "UIMoneyBox_BoundMoneyAmount", P::Corner(900, 40, 270, 28));
  // Like the bag, the money box is inactive while it is put together, so its money type and label
  // are set before it becomes active.
  money.SetActive(false);
  auto* moneyBox = money.AddComponent<UIMoneyBox>();
  moneyBox->_Type = Enum::MoneyType::BacKhoa;
  moneyBox->UIText_Amount = RoleText(money, "UIText_Amount", 0, 0, 270);
  money.SetActive(true);
  w->UIMoneyBox_BoundMoneyAmount = moneyBox;

  // The four tabs: headers in a group, contents one above the other; the first shows.
  engine::SceneObject& tabs = P::Child(root, "UITabPanel", P::Corner(560, 40, 330, 580));
  auto* panel = tabs.AddComponent<UITabPanel>();
  // The four headers are created with this one group, which ties them together as a single choice.
  auto* group = tabs.AddComponent<engine::ToggleGroup>();
  const char* names[] = {"UITab_Properties", "UITab_Attributes", "UITab_Reputes", "UITab_Titles"};
  const char* captions[] = {"Thuộc tính", "Chỉ số", "Danh vọng", "Danh hiệu"};
  // Kept beside the panel's own records because the tab components are added after the loop, by
  // index: 0 properties, 1 attributes, 2 reputes, 3 titles. Reordering the names means reordering
  // those uses.
  std::array<engine::SceneObject*, 4> contents{};
  for (std::size_t i = 0; i < 4; ++i) {
    UITab tab;
    tab.Name = names[i];
    // Headers are 80 wide at a pitch of 82, so the fourth ends at 3 * 82 + 80 = 326 of 330. They
    // sit at y 548, above the content's height of 540.
    tab.Header = P::Toggle(tabs, std::string(names[i]) + "_Header", P::Corner(static_cast<float>(i) * 82, 548, 80, 30),
                           P::kButtonFace, group);
    tab.Caption = RoleText(tab.Header->gameObject(), "Text", 0, 0, 80);
    tab.Caption->SetText(captions[i]);
    contents[i] = &P::Child(tabs, names[i], P::Corner(0, 0, 330, 540));
    // Content and header are set by the same test, so exactly one tab is open and its header is
    // the one switched on. Changing one without the other would show a page under the wrong
    // header.
    contents[i]->SetActive(i == 0);
    tab.Header->SetIsOn(i == 0);
    tab.Content = contents[i];
    // The panel stores a copy, so the record must be complete before it is added; later changes to
    // the local one would be lost.
    panel->Tabs.push_back(tab);
  }
  w->UITab_Properties = PropertiesTab(*contents[0]);
  // The contents of tabs 1 to 3 are inactive at this point, so their components get their lists
  // before the pages are first shown.
  auto* attributes = contents[1]->AddComponent<UIRoleInfo_AttributesTab>();
  attributes->UITransform_List = &TabList(*contents[1], P::Corner(0, 0, 330, 540));
  w->UITab_Attributes = attributes;
  auto* reputes = contents[2]->AddComponent<UIRoleInfo_ReputesTab>();
  reputes->UITransform_List = &TabList(*contents[2], P::Corner(0, 0, 330, 540));
  w->UITab_Reputes = reputes;
  auto* titles = contents[3]->AddComponent<UIRoleInfo_TitlesTab>();
  // The title list starts at 160 instead of 0. That leaves the space below for the description,
  // from 50 to 150, and the button, from 8 to 42.
  engine::SceneObject& titleList = TabList(*contents[3], P::Corner(0, 160, 330, 380));
  // Lets the title rows act as one choice; it sits on the list because the rows are made later,
  // from their own template.
  titleList.AddComponent<engine::ToggleGroup>();
  titles->UITransform_List = &titleList;
  titles->UIText_Description = P::Text(*contents[3], "UIText_Description", P::Corner(0, 50, 330, 100), kRoleFont);
  titles->UIButton_SetAsCurrentTitle = P::Button(*contents[3], "UIButton_SetAsCurrentTitle", P::Corner(90, 8, 150, 34),
                                                 P::kButtonFace, {"Sử dụng", kRoleFont});
  w->UITab_Titles = titles;
  w->UITabPanel = panel;
}

// Adds just the root and the component. The parts come from a separate function, so that another
// dialog can have the same layout with its own root.
void BuildRoleRemainPoint(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {420, 360}), P::kPanel);
  BuildRoleRemainPointParts(root, *root.AddComponent<UIRoleRemainPoint>());
}

}  // namespace

// Defined between two anonymous namespaces because the header declares it for use elsewhere;
// inside one of them it could not be linked from other sources. It expects a root of the stated
// size and writes each part into the dialog it is given, which must already exist.
void BuildRoleRemainPointParts(engine::SceneObject& root, UIRoleRemainPoint& dialog) {
  UIRoleRemainPoint* w = &dialog;
  // Each row names the caption, the three objects and the three dialog fields of one stat. A name
  // and its field stand side by side, so a mix-up would make a button change a different stat from
  // the one beside it.
  const struct {
    const char* caption;
    const char* text;
    const char* add;
    const char* sub;
    engine::Handle<engine::Label> UIRoleRemainPoint::*label;
    engine::Handle<engine::Button> UIRoleRemainPoint::*addButton;
    engine::Handle<engine::Button> UIRoleRemainPoint::*subButton;
  } rows[] = {
      {"Sức mạnh", "UIText_Str", "UIButton_AddStr", "UIButton_SubStr", &UIRoleRemainPoint::UIText_Str,
       &UIRoleRemainPoint::UIButton_AddStr, &UIRoleRemainPoint::UIButton_SubStr},
      {"Thân pháp", "UIText_Dex", "UIButton_AddDex", "UIButton_SubDex", &UIRoleRemainPoint::UIText_Dex,
       &UIRoleRemainPoint::UIButton_AddDex, &UIRoleRemainPoint::UIButton_SubDex},
      {"Sinh khí", "UIText_Sta", "UIButton_AddSta", "UIButton_SubSta", &UIRoleRemainPoint::UIText_Sta,
       &UIRoleRemainPoint::UIButton_AddSta, &UIRoleRemainPoint::UIButton_SubSta},
      {"Nội công", "UIText_Int", "UIButton_AddInt", "UIButton_SubInt", &UIRoleRemainPoint::UIText_Int,
       &UIRoleRemainPoint::UIButton_AddInt, &UIRoleRemainPoint::UIButton_SubInt},
  };
  // Rows are 30 high at a pitch of 44: y is 280, 236, 192 and 148.
  float y = 280;
  // Within a row the caption comes first, then minus, value and plus from left to right. Both
  // buttons also get a UIHoverableObject on their own object.
  for (const auto& r : rows) {
    P::Text(root, std::string(r.text) + "_Caption", P::Corner(20, y, 140, 30), kRoleFont)->SetText(r.caption);
    w->*r.subButton = P::Button(root, r.sub, P::Corner(170, y, 40, 30), P::kButtonFace, {"-", 18});
    w->*r.label = P::Text(root, r.text, P::Corner(214, y, 110, 30), kRoleFont);
    w->*r.addButton = P::Button(root, r.add, P::Corner(330, y, 40, 30), P::kButtonFace, {"+", 18});
    (w->*r.subButton)->gameObject().AddComponent<UIHoverableObject>();
    (w->*r.addButton)->gameObject().AddComponent<UIHoverableObject>();
    y -= 44;
  }
  // After four rows y has reached 104, so the remaining points continue the column as a fifth line
  // without buttons. A further stat would push this line down to 60, right onto the upper edge of
  // the two buttons below.
  P::Text(root, "UIText_RemainPoint_Caption", P::Corner(20, y, 140, 30), kRoleFont)->SetText("Còn lại");
  w->UIText_RemainPoint = P::Text(root, "UIText_RemainPoint", P::Corner(214, y, 110, 30), kRoleFont);
  w->UIButton_Accept = P::Button(root, "UIButton_Accept", P::Corner(40, 20, 150, 40), P::kButtonFace, {"Xác nhận", kRoleFont});
  w->UIButton_Cancel = P::Button(root, "UIButton_Cancel", P::Corner(230, 20, 150, 40), P::kButtonFace, {"Làm lại", kRoleFont});
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(376, 316, 36, 36), P::kButtonFace, {"X", 20});
}

namespace {

// Prepares an empty grid for the portraits. Its cells have the size of the portrait template, so
// portraits placed there keep their size.
void BuildSelectAvarta(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {640, 440}), P::kPanel);
  auto* w = root.AddComponent<UISelectAvarta>();
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(596, 396, 36, 36), P::kButtonFace, {"X", 20});
  engine::SceneObject& list = P::Child(root, "transformAvartaList", P::Corner(20, 20, 600, 360));
  auto* layout = list.AddComponent<engine::GridLayoutGroup>();
  // With cells of 72 and gaps of 8, the 600 x 360 list has room for seven across, 7 * 80 - 8 =
  // 552, and four down, 4 * 80 - 8 = 312.
  layout->cellSize = kRoleAvartaSize;
  layout->spacing = {8, 8};
  w->transformAvartaList = &list;
}

// A small card about another player: the portrait on the left and five lines beside it, 30 apart
// from y 170 down to 50. With a row height of 26 that leaves a gap of 4 between lines.
void BuildPlayerInfo(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {460, 220}), P::kPanel);
  auto* w = root.AddComponent<UIPlayerInfo>();
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(416, 176, 36, 36), P::kButtonFace, {"X", 20});
  w->UIImage_Avarta = RolePortrait(root, "UIImage_Avarta", P::Corner(16, 130, kRoleAvartaSize.x, kRoleAvartaSize.y));
  w->UIText_Name = RoleText(root, "UIText_Name", 100, 170, 300);
  w->UIText_Level = RoleText(root, "UIText_Level", 100, 140, 120);
  w->UIText_FactionName = RoleText(root, "UIText_FactionName", 100, 110, 300);
  w->UIText_FamilyName = RoleText(root, "UIText_FamilyName", 100, 80, 300);
  w->UIText_GuildName = RoleText(root, "UIText_GuildName", 100, 50, 300);
}

// Shares the slot layout and the portrait helper with the character window, so a change to
// RoleEquipSlots shows in both windows.
void BuildOtherRoleInfo(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {560, 660}), P::kPanel);
  auto* w = root.AddComponent<UIOtherRoleInfo>();
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(516, 616, 36, 36), P::kButtonFace, {"X", 20});
  // The top slots end at 40 + 480 + 56 = 576, just under the portrait, which begins at 580.
  RoleEquipSlots(root, w->equips, 16, 40);
  w->UIImage_Avarta = RolePortrait(root, "UIImage_Avarta", P::Corner(16, 580, kRoleAvartaSize.x, kRoleAvartaSize.y));
  w->UIText_Name = RoleText(root, "UIText_Name", 96, 622, 200);
  w->UIText_Level = RoleText(root, "UIText_Level", 300, 622, 60);
  w->UIText_FactionName = RoleText(root, "UIText_FactionName", 96, 596, 150);
  w->UIText_FactionSeries = RoleText(root, "UIText_FactionSeries", 250, 596, 150);
}

// Stacks the progress text, the bar and the award button from top to bottom. The text and bar
// share x 20 and a width of 520, which leaves 20 on both sides of the 560 wide panel.
void BuildGameResDownload(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {560, 240}), P::kPanel);
  auto* w = root.AddComponent<UIGameResDownload>();
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(516, 196, 36, 36), P::kButtonFace, {"X", 20});
  w->UIText_Progress = RoleText(root, "UIText_Progress", 20, 140, 520);
  w->UISlider_Progress = P::Child(root, "UISlider_Progress", P::Corner(20, 100, 520, 24)).AddComponent<engine::Slider>();
  w->UIButton_GetAwards =
      P::Button(root, "UIButton_GetAwards", P::Corner(190, 24, 180, 44), P::kButtonFace, {"Nhận thưởng", kRoleFont});
}

}  // namespace

// The windows here rely on the shared widgets and the bag's item template, so those are registered
// first and a caller need not know about them.
void RegisterRoleInfoTemplates() {
  RegisterWidgetTemplates();
  RegisterBagTemplates();
  // Pairs each class's own template name with its builder. A new window or row needs an entry
  // here, or its name stays unknown to the CanvasManager.
  const std::pair<const char*, void (*)(engine::SceneObject&)> templates[] = {
      {UIRoleAvarta::kTemplate, BuildRoleAvarta},
      {UIRoleInfo_AttributesTab_PropertyInfo::kTemplate, BuildPropertyInfo},
      {UIRoleInfo_ReputesTab_ReputeCategory::kTemplate, BuildReputeCategory},
      {UIRoleInfo_ReputesTab_ReputeCategory_Item::kTemplate, BuildReputeItem},
      {UIRoleInfo_TitlesTab_Item::kTemplate, BuildTitleItem},
      {UIRoleInfo::kTemplate, BuildRoleInfo},
      {UIRoleRemainPoint::kTemplate, BuildRoleRemainPoint},
      {UISelectAvarta::kTemplate, BuildSelectAvarta},
      {UIPlayerInfo::kTemplate, BuildPlayerInfo},
      {UIOtherRoleInfo::kTemplate, BuildOtherRoleInfo},
      {UIGameResDownload::kTemplate, BuildGameResDownload},
  };
  // Only the builder's address is handed over; nothing is built by this loop itself.
  for (const auto& [name, build] : templates) CanvasManager::RegisterUITemplate(name, build);
}

}  // namespace game
