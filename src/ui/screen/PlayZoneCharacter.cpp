#include "ui/screen/PlayZone.h"

namespace game {

// ---- the character window, points, player cards and portraits

// ---- end of the character window, points, player cards and portraits

// ---- the skill tree, hand skills, settings and GM console

// ---- end of the skill tree, hand skills, settings and GM console

}  // namespace game
