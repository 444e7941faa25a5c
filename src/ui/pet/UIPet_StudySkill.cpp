/*
 * At start, hands the window to the shared close binding.
 */
#include "ui/pet/UIPet_StudySkill.h"

#include "ui/pet/PetWindowClose.h"

namespace game {

void UIPet_StudySkill::Start() { BindPetWindowClose(*this); }

}  // namespace game
