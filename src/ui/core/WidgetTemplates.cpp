/*
 * Builds the shared widgets in code and registers each builder under a template name. A builder
 * receives an empty root, adds the controls as children, and stores them in the fields of the
 * widget's component, which is how the component finds them later. Widgets that repeat a part,
 * such as stars, buttons or item slots, hold only the part's template name and an empty row or
 * grid for the copies. BuildItemBox also serves windows that place slots themselves.
 */
#include "ui/core/WidgetTemplates.h"

#include <string>
#include <type_traits>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIEquipStarIcon.h"
#include "ui/core/UIHintItemText.h"
#include "ui/core/UIInputItems.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIListItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"

namespace game {

namespace {

using engine::Vector2;
using P = TemplateParts;

constexpr engine::Color kSlot{0.18f, 0.16f, 0.14f, 1};
// Shared by the item slot, its effects, the tooltip's icon and the equipment frame. The slot's
// corner icons are placed for this size: centre 28 plus half of 20 reaches 38 of the 40 units to
// the edge.
constexpr Vector2 kSlotSize{80, 80};

// Fields that name a part for later copying hold the name with the folder; the Register calls at
// the end pass the same name without it.
std::string Full(const char* name) { return std::string(CanvasManager::kTemplateFolder) + name; }

// Returns the loader rather than the object; no picture is chosen here, that is left to whoever
// calls Load on it.
SpriteFromArchive* Picture(engine::SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
  engine::SceneObject& object = P::Child(parent, name, P::Centre(at, size));
  object.AddComponent<engine::Image>();
  return object.AddComponent<SpriteFromArchive>();
}

UIAnimatedImage* Effect(engine::SceneObject& parent, const char* name) {
  SpriteFromArchive* picture = Picture(parent, name, {0, 0}, kSlotSize);
  // Switched off before the animation component is added, so the effect stays hidden until
  // something activates its object.
  picture->gameObject().SetActive(false);
  auto* effect = picture->gameObject().AddComponent<UIAnimatedImage>();
  effect->Image = picture;
  effect->_AutoStart = true;
  effect->_UseOriginPos = true;
  return effect;
}

// The star row's part: one star, its pictures by type from the tooltip archive.
void BuildStar(engine::SceneObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta = {22, 22};
  root.AddComponent<engine::Image>();
  auto* picture = root.AddComponent<SpriteFromArchive>();
  auto* star = root.AddComponent<UIEquipStarIcon>();
  star->Image = picture;
  star->BundleDir = "MainGame/SuperToolTip.rpk";
  star->AtlasName = "SuperToolTip";
  star->AnimationDuration = 1.0f;
  // The position in this list is the EquipStarType value, so the order must follow the enum: half
  // stars at even places, whole ones at odd places. Type 3, for instance, gets "star_blue".
  static const char* kNames[] = {"star_half_basic", "star_basic", "star_half_blue", "star_blue", "star_half_purple",
                                 "star_purple", "star_half_orange", "star_orange", "star_half_yellow", "star_yellow"};
  // The limit must equal the number of names above.
  for (int type = 0; type < 10; ++type) star->SpriteNames.push_back({static_cast<EquipStarType>(type), {kNames[type]}});
}

// The part that a tooltip panel's ButtonTemplate names. Its caption has the same 150 by 44 as the
// face.
void BuildFunctionButton(engine::SceneObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta = {150, 44};
  root.AddComponent<engine::Image>()->color = P::kButtonFace;
  auto* button = root.AddComponent<engine::Button>();
  auto* face = root.AddComponent<UIButtonSprite>();
  face->UIButton = button;
  face->UIText = P::Text(root, "Text", P::Centre({0, 0}, {150, 44}), 18);
}

// Builds the main and the sub tooltip alike, so a control added here appears in both. The caller
// adds the panel component to root first and passes it in to have its fields filled.
void BuildToolTipPanel(engine::SceneObject& root, UISuperToolTip_Component& panel) {
  root.AddComponent<engine::RectTransform>()->sizeDelta = {420, 560};
  root.AddComponent<engine::Image>()->color = P::kPanel;
  // Same place and size as the icon, and created before it, so the icon is the later sibling.
  // Around -160, 230 the 80 units end 10 short of the panel's left and top edges, at -210 and 280.
  panel.UIImage_ItemBoxBackground = P::Add<engine::Image>(root, "ItemBoxBackground", P::Centre({-160, 230}, kSlotSize));
  panel.UIImage_ItemBoxBackground->color = kSlot;
  panel.UIImage_Icon = Picture(root, "Icon", {-160, 230}, kSlotSize);
  panel.UIText_Title = P::Text(root, "Title", P::Centre({50, 250}, {300, 36}), 22);
  engine::SceneObject& stars = P::Child(root, "Stars", P::Centre({50, 215}, {300, 24}));
  stars.AddComponent<engine::HorizontalLayoutGroup>();
  panel.StarRow = &stars;
  panel.StarTemplate = Full("MainGame/UISuperToolTip/Star");
  panel.UIText_ShortDesc = P::Text(root, "ShortDesc", P::Centre({0, 160}, {400, 40}), 18);
  panel.UIText_Content = P::Text(root, "Content", P::Centre({0, 10}, {400, 250}), 18);
  // Author and price are children of this object, so one switch hides both. Their positions count
  // from its centre: the price at -15 lies at -165 in the panel.
  engine::SceneObject& bottom = P::Child(root, "BottomDesc", P::Centre({0, -150}, {400, 60}));
  panel.BottomDesc = &bottom;
  panel.UIText_AuthorName = P::Text(bottom, "AuthorName", P::Centre({0, 15}, {400, 28}), 16);
  panel.UIText_Price = P::Text(bottom, "Price", P::Centre({0, -15}, {400, 28}), 16);
  engine::SceneObject& frame = P::Child(root, "ButtonFrame", P::Centre({0, -235}, {400, 70}));
  panel.ButtonFrame = &frame;
  // The copied buttons go into this inner row, while the frame around it can be shown or hidden as
  // a whole.
  engine::SceneObject& row = P::Child(frame, "Buttons", P::Centre({0, 0}, {400, 60}));
  row.AddComponent<engine::HorizontalLayoutGroup>();
  panel.ButtonRow = &row;
  panel.ButtonTemplate = Full("MainGame/UISuperToolTip/Button");
}

void BuildSuperToolTip(engine::SceneObject& root) {
  P::FillParent(root);
  // Room for both panels side by side: twice 420 is 840, which leaves 20 units.
  engine::SceneObject& tooltips = P::Child(root, "Tooltips", P::Centre({0, 0}, {860, 560}));
  tooltips.AddComponent<engine::HorizontalLayoutGroup>();
  // Created without P::Child, since BuildToolTipPanel adds the RectTransform with the panel's size
  // itself.
  engine::SceneObject& main = *root.scene().CreateObject("UI_MainToolTip", &tooltips);
  auto* mainPanel = main.AddComponent<UISuperToolTip_Component>();
  BuildToolTipPanel(main, *mainPanel);
  engine::SceneObject& sub = *root.scene().CreateObject("UI_SubToolTip", &tooltips);
  auto* subPanel = sub.AddComponent<UISuperToolTip_Component>();
  BuildToolTipPanel(sub, *subPanel);
  // The window starts with the main tooltip alone.
  sub.SetActive(false);
  auto* window = root.AddComponent<UISuperToolTip>();
  window->UI_MainToolTip = mainPanel;
  window->UI_SubToolTip = subPanel;
  // A child of the main panel, not of the window root, so it moves with that panel and the sub
  // tooltip has none. It ends 2 units inside the top right corner: 190 + 18 = 208 of 210.
  engine::SceneObject& close = P::Child(main, "ButtonClose", P::Centre({190, 260}, {36, 36}));
  close.AddComponent<engine::Image>();
  window->UIButton_Close = close.AddComponent<engine::Button>();
}

void BuildHintItemText(engine::SceneObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta = {360, 90};
  root.AddComponent<engine::Image>()->color = P::kPanel;
  auto* hint = root.AddComponent<UIHintItemText>();
  hint->UIImage_Icon = Picture(root, "Icon", {-130, 0}, {70, 70});
  hint->UIText_Name = P::Text(root, "Name", P::Centre({40, 15}, {260, 30}), 20);
  hint->UIText_Quantity = P::Text(root, "Quantity", P::Centre({40, -20}, {260, 30}), 18);
  // Both positions have x at 0, so the way from one to the other is straight up, 140 units.
  hint->_UpPos = {0, 120};
  hint->_EndPos = {0, 260};
  hint->_Delay = 0.2f;
  hint->_ZoomInDuration = 0.3f;
  hint->_ZoomOutDuration = 0.6f;
  hint->_ScaleTo = 1.2f;
}

void BuildListItemBox(engine::SceneObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta = {560, 420};
  root.AddComponent<engine::Image>()->color = P::kPanel;
  auto* box = root.AddComponent<UIListItemBox>();
  box->UIText_Description = P::Text(root, "Description", P::Centre({0, 175}, {520, 40}), 20);
  engine::SceneObject& list = P::Child(root, "Items", P::Centre({0, 0}, {520, 280}));
  list.AddComponent<engine::GridLayoutGroup>();
  // The grid is left empty here; ItemTemplate names the slot to copy into it.
  box->UIList_Items = &list;
  box->ItemTemplate = Full(UIItemBox::kTemplate);
  engine::SceneObject& close = P::Child(root, "ButtonClose", P::Centre({250, 180}, {36, 36}));
  close.AddComponent<engine::Image>();
  box->UIButton_Close = close.AddComponent<engine::Button>();
}

// The input boxes: texts, fifteen material slots in a grid, close and OK; the equipment form has
// its equipment slot's frame above the grid.
template <class Box>
void BuildInputBox(engine::SceneObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta = {620, 560};
  root.AddComponent<engine::Image>()->color = P::kPanel;
  // Every field set below without a condition must exist under the same name in both box classes.
  auto* box = root.AddComponent<Box>();
  box->UIText_Title = P::Text(root, "Title", P::Centre({0, 250}, {580, 36}), 24);
  box->UIText_Description = P::Text(root, "Description", P::Centre({0, 210}, {580, 36}), 18);
  box->UIText_OtherDetail = P::Text(root, "OtherDetail", P::Centre({0, -200}, {580, 30}), 16);
  // Resolved at compile time: the branch is dropped for the other box, whose class therefore needs
  // no UIFrame_Equip.
  if constexpr (std::is_same_v<Box, UIInputEquipAndMaterials>)
    box->UIFrame_Equip = &P::Child(root, "Equip", P::Centre({0, 140}, kSlotSize));
  engine::SceneObject& list = P::Child(root, "Materials", P::Centre({0, -20}, {580, 260}));
  list.AddComponent<engine::GridLayoutGroup>();
  box->UIList_Materials = &list;
  box->ItemTemplate = Full(UIItemBox::kTemplate);
  box->UIButton_Close = P::Button(root, "ButtonClose", P::Centre({290, 260}, {36, 36}), P::kPlain);
  box->UIButton_OK = P::Button(root, "ButtonOK", P::Centre({0, -245}, {170, 48}), P::kButtonFace, {"Đồng ý", 20});
}

// Taking the address with auto works only as long as RegisterUITemplate has a single overload.
constexpr auto Register = &CanvasManager::RegisterUITemplate;

}  // namespace

// Outside the unnamed namespace because the header declares it for other windows.
template <class Slot>
Slot* BuildItemBox(engine::SceneObject& root) {
  // A root that already has a RectTransform keeps its size and place; only a bare one, as from the
  // templates below, becomes 80 by 80. The children keep their fixed sizes in either case.
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>()->sizeDelta = kSlotSize;
  root.AddComponent<engine::Image>()->color = kSlot;
  auto* button = root.AddComponent<engine::Button>();
  auto* slot = root.AddComponent<Slot>();
  slot->UIButton = button;
  slot->UIText_ItemType = P::Text(root, "ItemType", P::Centre({0, 0}, kSlotSize), 16);
  slot->UIImage_ItemIcon = Picture(root, "ItemIcon", {0, 0}, {72, 72});
  slot->UIImage_LockIcon = P::Add<engine::Image>(root, "LockIcon", P::Centre({-28, -28}, {20, 20}));
  slot->UIImage_UnboundIcon = P::Add<engine::Image>(root, "UnboundIcon", P::Centre({-28, 28}, {20, 20}));
  // The bind icon shares the top left corner with the unbound one. UIItemBoxCN gets no such child,
  // and its class needs no such field.
  if constexpr (!std::is_same_v<Slot, UIItemBoxCN>)
    slot->UIImage_BindIcon = P::Add<engine::Image>(root, "BindIcon", P::Centre({-28, 28}, {20, 20}));
  slot->UIImage_UnopenedIcon = P::Add<engine::Image>(root, "UnopenedIcon", P::Centre({28, 28}, {20, 20}));
  // Of the corner icons, only this one starts switched off.
  slot->UIImage_UnopenedIcon->gameObject().SetActive(false);
  slot->UIText_Quantity = P::Text(root, "Quantity", P::Centre({20, -28}, {40, 22}), 16);
  slot->UIText_Durability = P::Text(root, "Durability", P::Centre({0, 0}, {60, 22}), 16);
  slot->UIText_Duration = P::Text(root, "Duration", P::Centre({20, 28}, {40, 22}), 14);
  slot->UIAnimatedImage_EnhanceEffect_1 = Effect(root, "EnhanceEffect_1");
  slot->UIAnimatedImage_EnhanceEffect_2 = Effect(root, "EnhanceEffect_2");
  slot->UIAnimatedImage_EnhanceEffect_3 = Effect(root, "EnhanceEffect_3");
  slot->UIAnimatedImage_EnhanceEffect_4 = Effect(root, "EnhanceEffect_4");
  slot->UIAnimatedImage_UseItemSuccessfully = Effect(root, "UseItemSuccessfully");
  // Effect turns automatic start on for each animation it makes, so this exception has to come
  // after the call.
  slot->UIAnimatedImage_UseItemSuccessfully->_AutoStart = false;
  return slot;
}

// The template's body is visible in this file only, so other files can link just these two forms;
// a further slot class needs its own line here.
template UIItemBox* BuildItemBox<UIItemBox>(engine::SceneObject&);
template UIItemBoxCN* BuildItemBox<UIItemBoxCN>(engine::SceneObject&);

void RegisterWidgetTemplates() {
  // The lambda drops the slot pointer that BuildItemBox returns; the other builders return
  // nothing.
  Register(UIItemBox::kTemplate, [](engine::SceneObject& root) { BuildItemBox<UIItemBox>(root); });
  Register(UIItemBoxCN::kTemplate, [](engine::SceneObject& root) { BuildItemBox<UIItemBoxCN>(root); });
  // These two names must match the ones BuildToolTipPanel puts into StarTemplate and
  // ButtonTemplate, or the panels ask for parts that do not exist.
  Register("MainGame/UISuperToolTip/Star", BuildStar);
  Register("MainGame/UISuperToolTip/Button", BuildFunctionButton);
  Register(UISuperToolTip::kTemplate, BuildSuperToolTip);
  Register(UIHintItemText::kTemplate, BuildHintItemText);
  Register(UIListItemBox::kTemplate, BuildListItemBox);
  Register(UIInputItems::kTemplate, BuildInputBox<UIInputItems>);
  Register(UIInputEquipAndMaterials::kTemplate, BuildInputBox<UIInputEquipAndMaterials>);
}

}  // namespace game
