#include "net/handlers/CommandRegistry.h"

namespace game {

void RegisterCombatMessageHandlers(CommandRegistry& registry) { (void)registry; }

}  // namespace game
