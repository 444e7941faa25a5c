/*
 * Registers both template groups, so that callers need one call.
 */
#include "ui/character/CharacterTemplates.h"

namespace game {

void RegisterCharacterTemplates() {
  RegisterRoleInfoTemplates();
  RegisterSkillAndSettingTemplates();
}

}  // namespace game
