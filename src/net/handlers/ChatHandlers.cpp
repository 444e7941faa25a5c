#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of chat.
void RegisterChatHandlers(CommandRegistry&) {}

}  // namespace game
