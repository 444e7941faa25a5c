#include "ui/screen/PlayZone.h"

namespace game {

// ---- the lucky and seashell wheels

// ---- end of the lucky and seashell wheels

// ---- the prayer wheel and treasure hall

// ---- end of the prayer wheel and treasure hall

}  // namespace game
