/*
 * Registers the HUD's templates by calling the group functions in turn, then adds the special
 * event buttons' template itself. That builder makes a panel anchored at {1, 1} with three hidden
 * buttons and stores them in the component's members.
 */
#include "ui/hud/HudTemplates.h"

#include "engine/Button.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UISpecialEventButtons.h"

namespace game {

void RegisterHudTemplates() {
  using P = TemplateParts;
  hud_templates::RegisterRolePartTemplates();
  hud_templates::RegisterBottomBarTemplates();
  hud_templates::RegisterRadarAndButtonTemplates();
  hud_templates::RegisterFaceAndTaskTemplates();
  hud_templates::RegisterChatTemplates();
  hud_templates::RegisterNoticeTemplates();
  hud_templates::RegisterNearbyTemplates();
  hud_templates::Register(UISpecialEventButtons::kTemplate, [](engine::SceneObject& root) {
    auto* bar = P::Window<UISpecialEventButtons>(root, P::Anchored({1, 1}, {-240, -10}, {200, 60}), hud_templates::kPanel);
    // Hidden until their event runs.
    const auto button = [&root](const char* name, float x, const char* caption) {
      // Faces 64 wide at steps of 68 leave gaps of 4; the last one ends at 136 + 64 = 200, the
      // panel's width.
      engine::Button* b = P::Button(root, name, P::Corner(x, 4, 64, 52), P::kButtonFace, {caption, 12});
      b->gameObject().SetActive(false);
      return b;
    };
    bar->UIButton_SongJin_OpenRankingBoard = button("UIButton_SongJin_OpenRankingBoard", 0, "Tống Kim");
    bar->UIButton_FactionBattle_OpenBoard = button("UIButton_FactionBattle_OpenBoard", 68, "Môn phái");
    bar->UIButton_ColonyDispute_OpenBoard = button("UIButton_ColonyDispute_OpenBoard", 136, "Lãnh địa");
  });
}

}  // namespace game
