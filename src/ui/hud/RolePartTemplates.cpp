#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIRolePart.h"
#include "ui/hud/UIRolePart_BuffList.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

// The buff icons run along the panel's lower edge.
void BuildRolePart(engine::SceneObject& root) {
  auto* part = P::Window<UIRolePart>(root, P::Anchored({0, 1}, {10, -10}, {320, 110}), kPanel);
  part->_UIRolePart_BuffList = P::Add<UIRolePart_BuffList>(root, "BuffList", P::Centre({0, -70}, {320, 30}));
}

}  // namespace

void RegisterRolePartTemplates() { Register(UIRolePart::kTemplate, BuildRolePart); }

}  // namespace game::hud_templates
