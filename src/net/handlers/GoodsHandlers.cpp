#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the bag, the portable bag, money and experience.
void RegisterGoodsHandlers(CommandRegistry&) {}

}  // namespace game
