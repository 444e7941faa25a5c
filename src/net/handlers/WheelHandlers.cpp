#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the wheels and the treasure hall.
void RegisterWheelHandlers(CommandRegistry&) {}

}  // namespace game
