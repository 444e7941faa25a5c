#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the guild and its colonies.
void RegisterGuildHandlers(CommandRegistry&) {}

}  // namespace game
