#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of gathering and crafting.
void RegisterCraftingHandlers(CommandRegistry&) {}

}  // namespace game
