#include "ui/screen/PlayZone.h"

namespace game {

// ---- the forge frame, enhancement and signet windows

// ---- end of the forge frame, enhancement and signet windows

// ---- the crystal-stone synthesis and split windows

// ---- end of the crystal-stone synthesis and split windows

// ---- the soul-stone, equipment and gem refining windows

// ---- end of the soul-stone, equipment and gem refining windows

}  // namespace game
