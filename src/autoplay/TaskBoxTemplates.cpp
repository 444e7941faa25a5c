/*
 * Builds the object trees of the task window, its category blocks and its task rows in code. Each
 * builder lays out a root, adds the UI component that belongs to it and stores the created parts
 * in that component's fields, which is how the component reaches them. RegisterTaskBoxTemplates
 * hands the builders to CanvasManager under their template names and runs none of them itself. The
 * window is built with empty category and award lists.
 */
#include "autoplay/AutoplayTemplates.h"
#include "autoplay/UITaskBox.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIToggleSprite.h"

namespace game {

namespace {

using P = TemplateParts;

// The parts in BuildTaskBox use fixed numbers that fit this size; the close button, for one, ends
// at 856 + 36 = 892 of 900.
constexpr engine::Vector2 kTaskBoxSize{900, 600};
constexpr engine::Vector2 kTaskRowSize{260, 32};
constexpr int kTaskBoxFont = 18;
constexpr engine::Color kTaskMark{0.9f, 0.8f, 0.2f, 1};

// A sprite toggle on the object, reporting its changes.
UIToggleSprite* TaskBoxToggle(engine::SceneObject& object) {
  // Both components sit on the same object, and the sprite must be given its toggle here, since
  // callers keep only the sprite.
  auto* toggle = object.AddComponent<engine::Toggle>();
  auto* sprite = object.AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  return sprite;
}

void BuildTaskRow(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kTaskRowSize.x, kTaskRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<UITaskBox_Task>();
  row->UIToggle = TaskBoxToggle(root);
  // In a row 260 wide the title takes 24 to 228 and the mark 232 to 256, so they don't overlap.
  row->UIText_Title = P::Text(root, "UIText_Title", P::Corner(24, 0, kTaskRowSize.x - 56, kTaskRowSize.y), 16);
  engine::SceneObject& mark = P::Box(root, "UIImage_CompletedMark", P::Corner(kTaskRowSize.x - 28, 4, 24, 24), kTaskMark);
  // Starts hidden, so a new row does not show as completed.
  mark.SetActive(false);
  row->UIImage_CompletedMark = &mark;
}

// The header toggle, then its rows below it.
void BuildTaskCategory(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kTaskRowSize.x, kTaskRowSize.y));
  root.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  auto* category = root.AddComponent<UITaskBox_TaskCategory>();
  // The toggle goes on a header box of its own rather than on the root, so that UIList_Tasks lies
  // outside it.
  engine::SceneObject& header = P::Box(root, "UIToggle", P::Corner(0, 0, kTaskRowSize.x, kTaskRowSize.y), P::kButtonFace);
  category->UIToggle = TaskBoxToggle(header);
  category->UIText_Name = P::Text(header, "UIText_Name", P::Corner(8, 0, kTaskRowSize.x - 16, kTaskRowSize.y), kTaskBoxFont);
  engine::SceneObject& list = P::Child(root, "UIList_Tasks", P::Corner(0, 0, kTaskRowSize.x, kTaskRowSize.y));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  category->UIList_Tasks = &list;
}

void BuildTaskBox(engine::SceneObject& root) {
  auto* box = P::Window<UITaskBox>(root, P::Centre({0, 0}, kTaskBoxSize), P::kPanel);
  box->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(856, 556, 36, 36), P::kButtonFace, {"X", 20});
  // The list ends at x 292 and the details start at 310; rows 260 wide fit in its 280.
  engine::SceneObject& categories = P::Child(root, "UIList_Categories", P::Corner(12, 12, 280, 540));
  categories.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  box->UIList_Categories = &categories;

  box->UIText_TaskName = P::Text(root, "UIText_TaskName", P::Corner(310, 540, 500, 30), 22);
  box->UIText_Requiration = P::Text(root, "UIText_Requiration", P::Corner(310, 508, 300, 26), kTaskBoxFont);
  engine::SceneObject& completed = P::Box(root, "UIImage_QuestCompletedMark", P::Corner(800, 490, 64, 40), kTaskMark);
  completed.SetActive(false);
  box->UIImage_QuestCompletedMark = &completed;
  box->UIText_TaskDescription = P::Text(root, "UIText_TaskDescription", P::Corner(310, 330, 570, 170), kTaskBoxFont);
  // The detail text ends at x 750 and the button beside it runs from 760 to 880, the right edge of
  // the description.
  box->UIText_TaskDetail = P::Text(root, "UIText_TaskDetail", P::Corner(310, 290, 440, 32), kTaskBoxFont);
  box->UIButton_DoTask = P::Button(root, "UIButton_DoTask", P::Corner(760, 290, 120, 36), P::kButtonFace,
                                   {"Thực hiện", kTaskBoxFont});
  box->UIText_TaskProgress = P::Text(root, "UIText_TaskProgress", P::Corner(310, 254, 570, 28), kTaskBoxFont);
  box->UIText_AwardMoneyAndExp = P::Text(root, "UIText_AwardMoneyAndExp", P::Corner(310, 200, 570, 48), kTaskBoxFont);
  engine::SceneObject& awards = P::Child(root, "UIList_AwardItems", P::Corner(310, 100, 570, 88));
  awards.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 8;
  box->UIList_AwardItems = &awards;
  box->UIButton_Abandon = P::Button(root, "UIButton_Abandon", P::Corner(740, 20, 140, 40), P::kButtonFace,
                                    {"Hủy nhiệm vụ", kTaskBoxFont});
}

}  // namespace

// Must run before any of the three templates is asked for by name.
void RegisterTaskBoxTemplates() {
  CanvasManager::RegisterUITemplate(UITaskBox_Task::kTemplate, BuildTaskRow);
  CanvasManager::RegisterUITemplate(UITaskBox_TaskCategory::kTemplate, BuildTaskCategory);
  CanvasManager::RegisterUITemplate("MainGame/UITaskBox", BuildTaskBox);
}

}  // namespace game
