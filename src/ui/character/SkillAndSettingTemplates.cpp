#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIGMCommand.h"
#include "ui/character/UIGMCommand_Item.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kSkillSettingFont = 18;
constexpr engine::Color kSkillSettingField{0.16f, 0.16f, 0.2f, 1};

// ---- the GM console

constexpr engine::Vector2 kGMSize{1000, 640};
constexpr engine::Vector2 kGMRow{940, 60};

void BuildGMCommandItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kGMRow.x, kGMRow.y), P::kButtonFace);
  auto* row = root.AddComponent<UIGMCommand_Item>();
  row->UIText_Command = P::Text(root, "UIText_Command", P::Corner(10, 30, 800, 28), kSkillSettingFont);
  row->UIText_Description = P::Text(root, "UIText_Description", P::Corner(10, 2, 800, 28), 14);
  row->UIButton_Paste =
      P::Button(root, "UIButton_Paste", P::Corner(830, 10, 100, 40), P::kButtonFace, {"Dán", kSkillSettingFont});
}

void BuildGMCommand(engine::SceneObject& root) {
  auto* w = P::Window<UIGMCommand>(root, P::Centre({0, 0}, kGMSize), P::kPanel);
  w->UIInput_Command =
      P::Field(root, "UIInput_Command", P::Corner(20, 20, 700, 48), kSkillSettingField, kSkillSettingFont);
  w->UIButton_Process = P::Button(root, "UIButton_Process", P::Corner(740, 22, 120, 44), P::kButtonFace,
                                  {"Thực hiện", kSkillSettingFont});
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(956, 596, 36, 36), P::kButtonFace, {"X", 20});
  engine::SceneObject& list = P::Child(root, "UIList_Commands", P::Corner(20, 90, kGMRow.x, 490));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  w->scrollViewTransform = &list;
}

}  // namespace

void RegisterSkillAndSettingTemplates() {
  CanvasManager::RegisterUITemplate(UIGMCommand_Item::kTemplate, BuildGMCommandItem);
  CanvasManager::RegisterUITemplate("MainGame/UIGMCommand", BuildGMCommand);
}

}  // namespace game
