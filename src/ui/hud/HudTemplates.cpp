#include "ui/hud/HudTemplates.h"

#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UISpecialEventButtons.h"

namespace game {

void RegisterHudTemplates() {
  using P = TemplateParts;
  using hud_templates::RegisterPanel;
  hud_templates::RegisterRolePartTemplates();
  hud_templates::RegisterBottomBarTemplates();
  hud_templates::RegisterRadarAndButtonTemplates();
  hud_templates::RegisterFaceAndTaskTemplates();
  hud_templates::RegisterChatTemplates();
  hud_templates::RegisterNoticeTemplates();
  hud_templates::RegisterNearbyTemplates();
  RegisterPanel<UISpecialEventButtons>(P::Anchored({1, 1}, {-240, -10}, {200, 60}));
}

}  // namespace game
