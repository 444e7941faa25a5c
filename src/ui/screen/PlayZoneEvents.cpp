#include "ui/screen/PlayZone.h"

namespace game {

// ---- the ranking board and captcha

// ---- end of the ranking board and captcha

// ---- the award races

// ---- end of the award races

// ---- the activity list, sign-up and event boards

// ---- end of the activity list, sign-up and event boards

}  // namespace game
