#include "ui/hud/HudTemplates.h"

#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIBrowseOtherRoleInfo.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIShortcutNPCTalk.h"
#include "ui/hud/UISpecialChatBox.h"
#include "ui/hud/UISpecialEventButtons.h"
#include "ui/hud/UIStreakKillNotification.h"

namespace game {

void RegisterHudTemplates() {
  using P = TemplateParts;
  using hud_templates::RegisterPanel;
  hud_templates::RegisterRolePartTemplates();
  hud_templates::RegisterBottomBarTemplates();
  hud_templates::RegisterRadarAndButtonTemplates();
  hud_templates::RegisterFaceAndTaskTemplates();
  RegisterPanel<UIBrowseOtherRoleInfo>(P::Anchored({0, 1}, {340, -110}, {260, 420}));
  RegisterPanel<UIShortcutNPCTalk>(P::Anchored({1, 0.5f}, {-10, -120}, {120, 60}));
  RegisterPanel<UIChatBoxMini>(P::Anchored({0, 0}, {260, 130}, {340, 100}));
  RegisterPanel<UISpecialChatBox>(P::Anchored({0.5f, 0}, {0, 130}, {480, 40}));
  RegisterPanel<UINearbyEnemyPlayer>(P::Anchored({1, 0.5f}, {-10, 60}, {240, 200}));
  // The nearby players and the event board take the task frame's place when they show.
  RegisterPanel<UINearbyPlayer>(P::Anchored({0, 0.5f}, {10, 0}, {260, 220}));
  RegisterPanel<UIEventBroadboardMini>(P::Anchored({0, 0.5f}, {10, 0}, {260, 220}));
  RegisterPanel<UIStreakKillNotification>(P::Anchored({0.5f, 0.5f}, {0, 200}, {300, 60}));
  RegisterPanel<UISpecialEventButtons>(P::Anchored({1, 1}, {-240, -10}, {200, 60}));
}

}  // namespace game
