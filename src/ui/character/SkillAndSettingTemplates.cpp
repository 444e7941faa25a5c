#include "ui/character/CharacterTemplates.h"

namespace game {

void RegisterSkillAndSettingTemplates() {}

}  // namespace game
