/*
 * Sets up the forge windows' templates by handing over to six narrower registration functions.
 */
#include "ui/forge/ForgeTemplates.h"

namespace game {

void RegisterForgeTemplates() {
  RegisterEnhanceTemplates();
  RegisterCrystalStoneTemplates();
  RegisterRefineTemplates();
  RegisterCraftingTemplates();
  RegisterStoneNangTemplates();
  RegisterSealTemplates();
}

}  // namespace game
