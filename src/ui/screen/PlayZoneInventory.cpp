#include "ui/screen/PlayZone.h"

namespace game {

// ---- the bag

// ---- end of the bag

// ---- the warehouse

// ---- end of the warehouse

// ---- the NPC and token shops

// ---- end of the NPC and token shops

// ---- the advert, gift code, welcome and welfare windows

// ---- end of the advert, gift code, welcome and welfare windows

}  // namespace game
