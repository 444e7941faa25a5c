#include "ui/pet/PetTemplates.h"

namespace game {

void RegisterPetWindowTemplates() {}

}  // namespace game
