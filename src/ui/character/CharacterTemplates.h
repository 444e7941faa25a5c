#pragma once

namespace game {

// The window templates of the character, skill and settings windows.
void RegisterCharacterTemplates();
void RegisterRoleInfoTemplates();
void RegisterSkillAndSettingTemplates();

}  // namespace game
