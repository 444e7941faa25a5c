#include "net/handlers/CommandRegistry.h"

namespace game {

void RegisterSkillResultHandlers(CommandRegistry& registry) { (void)registry; }

}  // namespace game
