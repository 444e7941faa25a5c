#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UISpecialChatBox.h"

namespace game::hud_templates {

void RegisterChatTemplates() {
  using P = TemplateParts;
  RegisterPanel<UIChatBoxMini>(P::Anchored({0, 0}, {260, 130}, {340, 100}));
  RegisterPanel<UISpecialChatBox>(P::Anchored({0.5f, 0}, {0, 130}, {480, 40}));
}

}  // namespace game::hud_templates
