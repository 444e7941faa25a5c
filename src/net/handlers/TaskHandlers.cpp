#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of tasks.
void RegisterTaskHandlers(CommandRegistry&) {}

}  // namespace game
