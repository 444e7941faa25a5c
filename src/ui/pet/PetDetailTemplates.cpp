#include "ui/pet/PetTemplates.h"

namespace game {

void RegisterPetDetailTemplates() {}

}  // namespace game
