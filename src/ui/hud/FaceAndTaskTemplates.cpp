#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/hud/UIMonsterFace.h"
#include "ui/hud/UIOtherRoleFace.h"
#include "ui/hud/UIPetFace.h"
#include "ui/hud/UIPetPart.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

}  // namespace

void RegisterFaceAndTaskTemplates() {
  RegisterPanel<UIOtherRoleFace>(P::Anchored({0, 1}, {340, -10}, {260, 90}));
  RegisterPanel<UIMonsterFace>(P::Anchored({0, 1}, {340, -10}, {260, 90}));
  RegisterPanel<UIPetFace>(P::Anchored({0, 1}, {340, -10}, {260, 90}));
  RegisterPanel<UIPetPart>(P::Anchored({0, 1}, {10, -130}, {240, 60}));
  RegisterPanel<UIMiniTaskAndTeamFrame>(P::Anchored({0, 0.5f}, {10, 0}, {260, 220}));
}

}  // namespace game::hud_templates
