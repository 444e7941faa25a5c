/*
 * Registers the companion UI templates: the shared skill cell first, then those of the windows and
 * of the details.
 */
#include "ui/pet/PetTemplates.h"

#include "ui/core/CanvasManager.h"
#include "ui/pet/PetCommon.h"

namespace game {

void RegisterPetCommonTemplates() { CanvasManager::RegisterUITemplate(kPetSkillCellTemplate, PetSkillCell::BuildTemplate); }

void RegisterPetTemplates() {
  RegisterPetCommonTemplates();
  RegisterPetWindowTemplates();
  RegisterPetDetailTemplates();
}

}  // namespace game
