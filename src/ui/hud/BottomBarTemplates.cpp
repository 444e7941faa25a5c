#include "engine/JoyStick.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIControlButtons.h"
#include "ui/hud/UIJoyStick.h"
#include "ui/hud/UISkillBar.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

void BuildJoyStick(engine::SceneObject& root) {
  P::Window<UIJoyStick>(root, P::Anchored({0, 0}, {40, 40}, {200, 200}), kPanel);
  root.AddComponent<engine::JoyStick>();
}

// The skill bar shows first; the control buttons wait hidden in the same place.
void BuildBottomBar(engine::SceneObject& root) {
  P::Root(root, P::Anchored({0.5f, 0}, {0, 10}, {640, 110}));
  auto* bar = root.AddComponent<UIBottomBar>();
  engine::SceneObject& controls = P::Box(root, "UIControlButtons", P::Centre({0, 0}, {640, 110}), kPanel);
  BuildControlButtons(controls);
  controls.SetActive(false);
  bar->_UIControlButtons = controls.GetComponent<UIControlButtons>();
  bar->_UISkillBar = P::Box(root, "UISkillBar", P::Centre({0, 0}, {640, 110}), kPanel).AddComponent<UISkillBar>();
}

}  // namespace

void RegisterBottomBarTemplates() {
  Register(UIJoyStick::kTemplate, BuildJoyStick);
  Register(UIBottomBar::kTemplate, BuildBottomBar);
}

}  // namespace game::hud_templates
