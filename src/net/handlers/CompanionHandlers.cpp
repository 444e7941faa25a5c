#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the companions.
void RegisterCompanionHandlers(CommandRegistry&) {}

}  // namespace game
