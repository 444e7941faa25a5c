#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of friends.
void RegisterFriendHandlers(CommandRegistry&) {}

}  // namespace game
