/*
 * At start, hands the window to the shared close binding.
 */
#include "ui/pet/UISelectPet.h"

#include "ui/pet/PetWindowClose.h"

namespace game {

void UISelectPet::Start() { BindPetWindowClose(*this); }

}  // namespace game
