#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the NPC and item dialogs.
void RegisterDialogHandlers(CommandRegistry&) {}

}  // namespace game
