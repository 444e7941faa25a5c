#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of mail.
void RegisterMailHandlers(CommandRegistry&) {}

}  // namespace game
