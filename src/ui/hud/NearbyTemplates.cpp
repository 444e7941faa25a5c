#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIBrowseOtherRoleInfo.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIShortcutNPCTalk.h"

namespace game::hud_templates {

void RegisterNearbyTemplates() {
  using P = TemplateParts;
  RegisterPanel<UIBrowseOtherRoleInfo>(P::Anchored({0, 1}, {340, -110}, {260, 420}));
  RegisterPanel<UIShortcutNPCTalk>(P::Anchored({1, 0.5f}, {-10, -120}, {120, 60}));
  RegisterPanel<UINearbyEnemyPlayer>(P::Anchored({1, 0.5f}, {-10, 60}, {240, 200}));
  // The nearby players take the task frame's place when they show.
  RegisterPanel<UINearbyPlayer>(P::Anchored({0, 0.5f}, {10, 0}, {260, 220}));
}

}  // namespace game::hud_templates
