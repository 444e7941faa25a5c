#pragma once

namespace game {

// The window templates of the forge windows.
void RegisterForgeTemplates();
void RegisterEnhanceTemplates();
void RegisterCrystalStoneTemplates();
void RegisterRefineTemplates();

}  // namespace game
