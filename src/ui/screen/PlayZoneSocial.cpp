#include "ui/screen/PlayZone.h"

namespace game {

// ---- the team window and HUD team list

// ---- end of the team window and HUD team list

// ---- the friends window and player browser

// ---- end of the friends window and player browser

// ---- the guild window

// ---- end of the guild window

// ---- the family windows

// ---- end of the family windows

}  // namespace game
