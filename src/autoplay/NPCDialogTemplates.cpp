/*
 * Builds the quest dialog window and its two row kinds, text choices and item slots, from code.
 * Each builder adds the widgets to the given root and stores them in the component's fields,
 * through which the dialog reaches them later. The builders are handed to CanvasManager by name,
 * and the window starts with empty boxes for the rows.
 */
#include "autoplay/AutoplayTemplates.h"
#include "autoplay/UINPCDialog.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kDialogSize{640, 560};
constexpr engine::Vector2 kDialogRowSize{600, 36};
constexpr engine::Vector2 kDialogSlotSize{80, 80};
// Shared by the content, the choices and the accept button; the title and the close button set
// their own sizes.
constexpr int kDialogFont = 18;
// The content box: as drawn with items and choices, without items, and with neither.
constexpr float kContentOrigin = 200;
constexpr float kContentNoItems = 300;
constexpr float kContentAlone = 400;
constexpr engine::Color kDialogHighlight{0.95f, 0.8f, 0.2f, 0.6f};

void BuildDialogSelection(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kDialogRowSize.x, kDialogRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<UINPCDialog_Selection>();
  row->UIButton = root.AddComponent<engine::Button>();
  // Starts at 10 and is 20 narrower than the row, which leaves a margin of 10 on both sides.
  row->UIText = P::Text(root, "UIText", P::Corner(10, 0, kDialogRowSize.x - 20, kDialogRowSize.y), kDialogFont);
}

void BuildDialogItemSelection(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kDialogSlotSize.x, kDialogSlotSize.y));
  auto* row = root.AddComponent<UINPCDialog_ItemSelection>();
  engine::SceneObject& selected = P::Box(root, "UIImage_Selected", P::Corner(0, 0, kDialogSlotSize.x, kDialogSlotSize.y),
                                         kDialogHighlight);
  // Hidden at first, so a new slot shows as not selected.
  selected.SetActive(false);
  row->UIImage_Selected = &selected;
  // 72 wide at offset 4 in a slot of 80, so 4 units of the highlight's area lie outside it on each
  // side.
  engine::SceneObject& slot = P::Child(root, "UIItemBox", P::Corner(4, 4, 72, 72));
  row->UI_ItemBox = BuildItemBox<UIItemBox>(slot);
}

void BuildDialog(engine::SceneObject& root) {
  auto* dialog = P::Window<UINPCDialog>(root, P::Centre({0, 0}, kDialogSize), P::kPanel);
  dialog->UIText_Title = P::Text(root, "UIText_Title", P::Corner(20, 516, 560, 32), 22);
  dialog->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(596, 516, 36, 36), P::kButtonFace, {"X", 20});

  // Placed from the top edge, unlike the corner-based parts around it, because its height changes
  // with what the dialog shows.
  engine::SceneObject& content = P::Child(root, "UI_ContentBox", P::Anchored({0, 1}, {20, -52}, {600, kContentOrigin}));
  content.AddComponent<engine::VerticalLayoutGroup>();
  dialog->UI_ContentBox = &content;
  dialog->UIText_Content = P::Text(content, "UIText_Content", P::Corner(0, 0, 600, kContentOrigin), kDialogFont);

  dialog->UIText_ItemBoxTitle = P::Text(root, "UIText_ItemBoxTitle", P::Corner(20, 270, 600, 28), kDialogFont);
  engine::SceneObject& items = P::Child(root, "UI_ItemSelections", P::Corner(20, 180, 600, 88));
  // Six slots take 6 * 80 + 5 * 8 = 520 of the 600 width; a seventh would need 608.
  items.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 8;
  dialog->UI_ItemSelections = &items;
  engine::SceneObject& choices = P::Child(root, "UI_Selections", P::Corner(20, 60, 600, 200));
  // Five rows take 5 * 36 + 4 * 4 = 196 of the 200 height.
  choices.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  dialog->UI_Selections = &choices;
  // Centred: 250 plus half of 140 is 320, half the dialog's width.
  dialog->UIButton_Accept =
      P::Button(root, "UIButton_Accept", P::Corner(250, 12, 140, 40), P::kButtonFace, {"Chấp nhận", kDialogFont});

  // Read back from the dialog, so it must come after the content box is built and assigned. The
  // two heights below are fixed and do not follow a change of kContentOrigin.
  dialog->UITextOriginHeight = dialog->ContentBoxHeight();
  dialog->UITextNoItemSelectionHeight = kContentNoItems;
  dialog->UITextNoItemAndSelectionHeight = kContentAlone;
}

}  // namespace

// The rows go in under their classes' own kTemplate names, the window under a literal name that
// its opener must match.
void RegisterNPCDialogTemplates() {
  CanvasManager::RegisterUITemplate(UINPCDialog_Selection::kTemplate, BuildDialogSelection);
  CanvasManager::RegisterUITemplate(UINPCDialog_ItemSelection::kTemplate, BuildDialogItemSelection);
  CanvasManager::RegisterUITemplate("MainGame/UINPCDialog", BuildDialog);
}

}  // namespace game
