#include "net/handlers/CommandRegistry.h"

namespace game {

void RegisterBulletHandlers(CommandRegistry& registry) { (void)registry; }

}  // namespace game
