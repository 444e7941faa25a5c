#pragma once

namespace game {

// The window templates of the forge windows.
void RegisterForgeTemplates();
void RegisterEnhanceTemplates();
void RegisterCrystalStoneTemplates();
void RegisterRefineTemplates();
void RegisterCraftingTemplates();
void RegisterStoneNangTemplates();
void RegisterSealTemplates();

}  // namespace game
