#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of a role's sect change.
void RegisterSectHandlers(CommandRegistry&) {}

}  // namespace game
