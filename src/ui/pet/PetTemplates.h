#pragma once

namespace game {

// The window templates of the companion windows.
void RegisterPetTemplates();
void RegisterPetWindowTemplates();
void RegisterPetDetailTemplates();
// The parts both kinds share: the skill cell.
void RegisterPetCommonTemplates();

}  // namespace game
