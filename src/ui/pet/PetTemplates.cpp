#include "ui/pet/PetTemplates.h"

namespace game {

void RegisterPetTemplates() {
  RegisterPetWindowTemplates();
  RegisterPetDetailTemplates();
}

}  // namespace game
