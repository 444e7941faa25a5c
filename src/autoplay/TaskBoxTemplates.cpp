#include "autoplay/AutoplayTemplates.h"

namespace game {

void RegisterTaskBoxTemplates() {}

}  // namespace game
