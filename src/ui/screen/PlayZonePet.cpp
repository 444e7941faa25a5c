#include "ui/screen/PlayZone.h"

namespace game {

// ---- the companion window

// ---- end of the companion window

// ---- the companion details, other companions and condensation

// ---- end of the companion details, other companions and condensation

}  // namespace game
