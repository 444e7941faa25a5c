#include "ui/character/CharacterTemplates.h"

namespace game {

void RegisterRoleInfoTemplates() {}

}  // namespace game
