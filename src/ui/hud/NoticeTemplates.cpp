#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIStreakKillNotification.h"

namespace game::hud_templates {

void RegisterNoticeTemplates() {
  using P = TemplateParts;
  // The event board takes the task frame's place when it shows.
  RegisterPanel<UIEventBroadboardMini>(P::Anchored({0, 0.5f}, {10, 0}, {260, 220}));
  RegisterPanel<UIStreakKillNotification>(P::Anchored({0.5f, 0.5f}, {0, 200}, {300, 60}));
}

}  // namespace game::hud_templates
