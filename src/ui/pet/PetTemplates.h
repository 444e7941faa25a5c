#pragma once

namespace game {

// The window templates of the companion windows.
void RegisterPetTemplates();
void RegisterPetWindowTemplates();
void RegisterPetDetailTemplates();

}  // namespace game
