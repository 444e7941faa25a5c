/*
 * Wires the close button to the Close callback on start.
 */
#include "ui/pet/UIAdvertisePet.h"

#include "ui/pet/PetWindowClose.h"

namespace game {

void UIAdvertisePet::Start() { BindPetWindowClose(*this); }

}  // namespace game
