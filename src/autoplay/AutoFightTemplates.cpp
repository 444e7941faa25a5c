#include "autoplay/AutoplayTemplates.h"

namespace game {

void RegisterAutoFightTemplates() {}

}  // namespace game
