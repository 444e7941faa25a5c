#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the forge.
void RegisterEnhancementHandlers(CommandRegistry&) {}

}  // namespace game
